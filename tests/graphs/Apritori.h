#pragma once
// What the tests of the graph openers and of the windows they open share: a
// woofer and its two boxes written into the design sheet's fields and the
// design state as a finished design leaves them, the box type the design's
// (the stand-in sheet's tab strip shows no box tab, as when the builder has
// turned to another page: the graphs go by the design), and the lumped circuit of the same woofer and box
// (tests/model/CircuitoCassa.h) for an independent value at a frequency.

#include <cmath>
#include <complex>
#include <cstdio>
#include <string>

#include "model/curves/CurveCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "platform/Program.h"
#include "tests/graphs/GraficoCassa.h"
#include "tests/model/CircuitoCassa.h"

namespace bw::test {

inline constexpr double Rho = 1.1854132477839954;  // an air of 25 degrees, 101325 Pa (an older, rounded formula)
inline constexpr double Vel = 346.0310925914028;

// A number written with every digit the field needs.
inline std::string Testo(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.12g", v);
    return b;
}

// The curve as drawn on a picture: the start of each segment of a colour,
// back in the graph's units (H - y).
inline std::vector<std::pair<double, double>> Tracciata(const Immagine& pic, std::uint32_t colore, double H)
{
    std::vector<std::pair<double, double>> out;
    for (const Segmento* s : DiColore(pic, colore))
        out.emplace_back(s->x1, H - s->y1);
    return out;
}

// The drawn point nearest to frequency f (x = 20 log10 f) of a curve.
inline const std::pair<double, double>& PuntoA(const std::vector<std::pair<double, double>>& c, double f)
{
    const double x = 20 * std::log10(f);
    std::size_t k = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
        if (std::abs(c[i].first - x) < std::abs(c[k].first - x))
            k = i;
    return c.at(k);
}
// Its value.
inline double ValoreA(const std::vector<std::pair<double, double>>& c, double f) { return PuntoA(c, f).second; }
// Its frequency.
inline double FrequenzaA(const std::vector<std::pair<double, double>>& c, double f)
{
    return std::pow(10.0, PuntoA(c, f).first / 20);
}

// Phase in degrees of the closed box's second-order high-pass.
inline double FaseChiusaAttesa(double f, double Fc, double Qtc)
{
    const std::complex<double> s(0, f / Fc);
    return std::arg(s * s / (s * s + s / Qtc + 1.0)) * 180 / Pi;
}
// Phase in degrees of the vented box's fourth-order high-pass with the
// leaks QL (Small's alignment polynomial), brought into [-180, 180).
inline double FaseReflexAttesa(double f, double Vb, double Fs, double Qts, double Fb, double VasT, double QL)
{
    const double h = Fb / Fs, rh = std::sqrt(h), a = VasT / Vb;
    const double a1 = (QL + h * Qts) / (rh * QL * Qts);
    const double a2 = (h + (a + 1 + h * h) * QL * Qts) / (h * QL * Qts);
    const double a3 = (h * QL + Qts) / (rh * QL * Qts);
    const std::complex<double> s(0, f / std::sqrt(Fs * Fb));
    const auto s2 = s * s;
    double g = std::arg(s2 * s2 / (s2 * s2 + a1 * s2 * s + a2 * s2 + a3 * s + 1.0)) * 180 / Pi;
    return g >= 180 ? g - 360 : g;
}

struct Progetto : Grafici {
    // 30 Hz, Vas 50 litres, Qes 0.4, Qms 4, Sd 133 cm2, Re 6 ohm.
    Woofer woofer = Woofer::DaTS(30, 0.05, 0.4, 4, 0.0133, 6, Rho, Vel);
    double alfaChiusa = 1.25;  // Fc = 1.5 Fs

    Progetto()
    {
        s.DensitaAria = Rho;
        s.VelSuono = Vel;
        s.Vas = 0.05;
        s.Qts = woofer.Qts();
        s.NumDriver = 1;
        s.Collegamento = "biamp";
        s.QL = 7;
        s.Rs = 0;
        // The closed box: 40 litres of apparent volume.
        s.VolApparenteChiusa = s.Vas / alfaChiusa;
        s.Fc = 30 * std::sqrt(1 + alfaChiusa);
        s.Qtc = s.Qts * std::sqrt(1 + alfaChiusa);
        // The vented box: 40 litres net tuned to 32 Hz, one port.
        s.VbReflex = 0.04;
        s.VolApparenteReflex = 0.04;
        s.Fb = 32;
        s.NumCondotti = 1;
        s.SezioneCondotto = SezioneCondottoIniziale;
        s.FsImpedenza = 0;
        Form& foglio = tocca("frmthsm");
        for (const auto& [nome, v] : {std::pair<const char*, double>{"txtpotenza", 100},
                                      {"txtfs", 30},
                                      {"txtfb", 32},
                                      {"txtsd", woofer.Sd},
                                      {"txtqes", 0.4},
                                      {"txtcms", woofer.Cms},
                                      {"txtbl", woofer.Bl},
                                      {"txtrvc", woofer.Re},
                                      {"txtxmax", 6}})
            foglio.SetText(nome, Testo(v));
        Chiusa();
    }
    Form& foglio() { return tocca("frmthsm"); }
    void Chiusa() { s.CassaProgettata = TipoBlocco::Chiusa; }
    void Reflex() { s.CassaProgettata = TipoBlocco::Reflex; }
    // The closed box as a circuit, every driver at Eg volts.
    Circuito CircuitoChiuso(double Eg) const
    {
        Circuito c{woofer, s.NumDriver, Eg};
        c.Cab = s.VolApparenteChiusa / (Rho * Vel * Vel);
        return c;
    }
    // The vented box as a circuit, with the leaks of QL.
    Circuito CircuitoReflex(double Eg) const
    {
        Circuito c{woofer, s.NumDriver, Eg};
        c.Reflex(s.VolApparenteReflex, s.Fb, s.QL, 0, 0, Rho, Vel);
        return c;
    }
    // The graph picture of a window (loading it).
    Immagine& picture(const char* finestra)
    {
        return dynamic_cast<FinestraGrafico&>(tocca(finestra)).grafico().image();
    }
};

}  // namespace bw::test
