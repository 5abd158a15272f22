#pragma once
// What the filter tool's tests share: a closed box designed on the sheet
// and drawn on the box graph, the tool opened from the graph's Insert
// Filters, the user's hand on its boxes, and the textbook transfer functions
// of the filters it draws, worked out here as complex responses.
#include <QAction>

#include <cmath>
#include <complex>
#include <stdexcept>

#include "graphs/FrmGrafCassa.h"
#include "model/DisegnoGrafici.h"
#include "tests/tools/BancoStrumenti.h"
#include "tools/FrmFiltri.h"

namespace bw::test {

using cplx = std::complex<double>;
inline constexpr double PiFiltri = 3.14159265358979323846;

// Low pass of order n normalised to its corner, at s = j f / corner:
// Butterworth (poles on the unit circle) or n coincident real poles.
inline cplx PassaBassoRif(bool butterworth, int n, cplx s)
{
    cplx d = 1;
    for (int k = 1; k <= n; ++k) {
        const cplx polo = butterworth ? std::polar(1.0, PiFiltri * (2.0 * k + n - 1) / (2.0 * n)) : cplx(-1, 0);
        d *= (s - polo);
    }
    return 1.0 / d;
}
// The high pass: the low pass with s turned into 1 / s.
inline cplx PassaAltoRif(bool butterworth, int n, cplx s) { return PassaBassoRif(butterworth, n, 1.0 / s); }

inline cplx ScaffaleBassoRif(double G, double Q, cplx s)
{
    const double A = std::pow(10, G / 40), r = std::sqrt(A);
    return A * (s * s + r / Q * s + A) / (A * s * s + r / Q * s + 1.0);
}
inline cplx ScaffaleAltoRif(double G, double Q, cplx s)
{
    const double A = std::pow(10, G / 40), r = std::sqrt(A);
    return A * (A * s * s + r / Q * s + 1.0) / (s * s + r / Q * s + A);
}
inline cplx PiccoRif(double G, double Q, cplx s)
{
    const double A = std::pow(10, G / 40);
    return (s * s + A / Q * s + 1.0) / (s * s + s / (A * Q) + 1.0);
}
inline cplx jf(double f, double angolo) { return cplx(0, f / angolo); }
inline double DbDi(cplx h) { return 20 * std::log10(std::abs(h)); }
inline double GradiDi(cplx h) { return std::arg(h) * 180 / PiFiltri; }
// Difference of two phases on the circle, in degrees (-180 .. 180).
inline double DifferenzaFase(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

struct BancoFiltri : ::testing::Test {
    BancoStrumenti b;
    Program& p = b.p;
    DesignState& s = b.s;
    FrmGrafCassa* grafico = nullptr;

    BancoFiltri()
    {
        b.progettaChiusa();
        grafico = dynamic_cast<FrmGrafCassa*>(p.windows.findByName("frmgrafcassa"));
        if (!grafico)
            throw std::runtime_error("the design drew no box graph");
    }

    FrmFiltri* aperto() { return dynamic_cast<FrmFiltri*>(p.windows.findByName("frmfiltri")); }
    // Insert Filters on the box graph.
    FrmFiltri& apri()
    {
        QAction* a = grafico->findChild<QAction*>("mnufiltri");
        if (!a)
            throw std::runtime_error("no Insert Filters on the box graph");
        a->trigger();
        b.consegna();
        if (!aperto())
            throw std::runtime_error("Insert Filters opened no window named frmfiltri");
        return *aperto();
    }
    template <class C = Control>
    C& ctl(const char* nome)
    {
        auto* c = dynamic_cast<C*>(aperto()->Controllo(nome));
        if (!c)
            throw std::runtime_error(std::string("no control ") + nome + " on the filter tool");
        return *c;
    }
    // A choice from a combo's list.
    void scegli(const char* combo, const std::string& voce)
    {
        Combo& c = ctl<Combo>(combo);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == voce) {
                c.SetListIndex(i);
                b.consegna();
                return;
            }
        throw std::runtime_error(voce + " is not in the list of " + combo);
    }
    // Enters a box, types over all it holds, leaves it with Tab.
    void scrivi(const char* nome, const char* testo)
    {
        Control& c = ctl(nome);
        ASSERT_TRUE(c.SetFocus()) << nome;
        if (QLineEdit* l = c.editLine())
            l->selectAll();
        if (*testo)
            b.digita(c, testo);
        else
            b.premi(c, Qt::Key_Backspace);
        b.premi(c, Qt::Key_Tab);
    }
    void clicca(const char* nome) { b.clicca(ctl(nome)); }
    void menu(const char* nome)
    {
        QAction* a = aperto()->findChild<QAction*>(nome);
        if (!a)
            throw std::runtime_error(std::string("no menu ") + nome);
        a->trigger();
        b.consegna();
    }
    Immagine& pic() { return grafico->grafico().immagine(); }
    std::vector<const Segmento*> diColore(std::uint32_t colore)
    {
        std::vector<const Segmento*> out;
        for (const Segmento& g : pic().segmenti())
            if (g.colore == colore)
                out.push_back(&g);
        return out;
    }
};

}  // namespace bw::test
