#pragma once
// What the printing tests share: a program with its main frame shown, the
// real design sheet and graph windows, the printouts registered, and a
// woofer whose box is designed through the model's own procedures and
// whose data stand in the sheet's fields, as Compute leaves them.

#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
#include "model/curves/InsiemeGrafici.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Copione.h"

namespace bw::test {

inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A 12-inch woofer: every field of the General, Parameters and Dimensions
// pages, as a builder would have them after Compute.
inline const std::vector<std::pair<const char*, const char*>>& CampiWoofer()
{
    static const std::vector<std::pair<const char*, const char*>> campi = {
        {"txtmodello", "W300"},     {"txtimpedenza", "8"},      {"txtpotenza", "150"},
        {"txtsensibilita", "89.5"}, {"txthg", "8"},             {"txtxmax", "6.5"},
        {"txtrendimento", "0.4218"}, {"cmbnumvc", "1"},          {"txtle", "0.92"},
        {"txtforo", "282"},         {"txtprof", "132"},         {"txtlagmagne", "120"},
        {"txtprofmag", "40"},       {"txtesterno", "305"},      {"txtspesbordo", "8"},
        {"txtdiambob", "50"},       {"txtvolume", "2.1"},       {"txtzmax", "58.3"},
        {"txtzmin", "6.4"},         {"txtfs", "30"},            {"txtfl", "26.2"},
        {"txtfh", "34.3"},          {"txtbw", "8.1"},           {"txtrvc", "5.8"},
        {"txtbl", "11.2"},          {"txtvas", "0.05"},         {"txtd", "260"},
        {"txtsd", "0.0531"},        {"txtqmesin", "3.7"},       {"txtqes", "0.3857"},
        {"txtqts", "0.35"},         {"txtlces", "44.12"},       {"txtcmes", "296.4"},
        {"txtrmes", "49.9"},        {"txtcms", "0.000129"},     {"txtmms", "0.2185"},
        {"txtrms", "11.13"},        {"txtcas", "3.646E-07"},    {"txtmas", "77.5"},
        {"txtras", "3947.5"},
    };
    return campi;
}

// A driver's free-air impedance, the textbook model without the voice
// coil's inductance: Z = Re + Res / (1 + j Qms (f/Fs - Fs/f)); the peak
// Re + Re Qms / Qes stands at Fs. 400 points from 10 Hz to 20 kHz and the
// graph height an import gives it (the peak's whole part plus 10).
inline void Impedenza(DesignState& s, double Re, double Fs, double Qms, double Qes)
{
    const int punti = 400;
    s.ImpedenzaX.assign(punti + 1, 0);
    s.ImpedenzaY.assign(punti + 1, 0);
    const double Res = Re * Qms / Qes;
    for (int i = 0; i < punti; ++i) {
        const double f = 10 * std::pow(2000.0, double(i) / (punti - 1));
        const double x = Qms * (f / Fs - Fs / f);
        s.ImpedenzaX[i] = f;
        s.ImpedenzaY[i] = std::hypot(Re + Res / (1 + x * x), -Res * x / (1 + x * x));
    }
    s.OffsetGraficoImpedenza = int(Re + Res) + 10;
}

struct Banco {
    Fixture fx;
    // A program printing on `stampa` (the desktop's printing) instead of
    // the recording double.
    std::unique_ptr<Program> altro;
    Program& p;
    DesignState& s;
    Mdithsm frame;
    ApritoriGrafici& apritori;

    explicit Banco(Language lingua = Language::English, PrintService* stampa = nullptr)
        : fx(lingua),
          altro(stampa ? std::make_unique<Program>(fx.msg, fx.dialoghi, lingua, fx.screen, fx.registry,
                                                   fx.help, fx.clock, fx.processi, *stampa,
                                                   "/opt/basswright", "")
                       : nullptr),
          p(altro ? *altro : fx.p()), s(p.stato), frame(p), apritori(RegistraFinestreGrafici(p))
    {
        frame.resize(1300, 900);
        frame.show();
        EXPECT_TRUE(frame.MDIForm_Load());
    }
    ~Banco() { flush(); }

    Frmthsm& foglio() { return Foglio(p); }
    std::string campo(const char* nome) { return foglio().Text(nome); }

    // The woofer in the fields and in the design state (Vas 50 litres, Qts
    // 0.35, Fs 30 Hz), with a fresh sheet's air.
    void Woofer()
    {
        Frmthsm& f = foglio();
        for (const auto& [nome, testo] : CampiWoofer())
            f.SetText(nome, testo);
        s.Vas = 0.05;
        s.Qts = 0.35;
        s.NumDriver = 1;
        s.TitoloProgetto = "W300";
    }

    // The box tab of that kind, as Compute adds it, and its first design.
    void Progetta(const std::string& chiave)
    {
        Woofer();
        Frmthsm& f = foglio();
        f.AggiungiSchedaCassa(chiave);
        s.TipoCassa = p.str(chiave == "ref" ? 211 : 210);
        Modello m = p.modello();
        ASSERT_TRUE(chiave == "ref" ? ProgettaCassaReflex(m) : ProgettaCassaChiusa(m));
        f.SetEnabled("mnustampa", true);
    }

    // The trapezoidal box: its picture, its three fields enabled.
    void Trapezio(const char* ld = "24.5", const char* gradi = "15")
    {
        Frmthsm& f = foglio();
        f.SetVisible("imgbox(0)", false);
        f.SetVisible("imgbox(1)", true);
        for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
            f.SetEnabled(n, true);
        f.SetText("cmbforma", p.str(503));
        f.SetText("txtld", ld);
        f.SetText("cmbgradi", gradi);
    }

    // A rectangular port of sides a and b.
    void Rettangolo(const char* a = "10.2", const char* b = "4.75")
    {
        Frmthsm& f = foglio();
        f.SetVisible("imgforma(0)", false);
        f.SetVisible("imgforma(1)", true);
        f.SetVisible("txtb", true);
        f.SetText("cmbDoa", a);
        f.SetText("txtb", b);
    }

    // File > Print Project on the sheet.
    void StampaDalFoglio()
    {
        QAction* a = foglio().findChild<QAction*>(QStringLiteral("mnustampa"));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    // File > Print on a graph window.
    void StampaDalGrafico(const char* finestra)
    {
        auto& w = dynamic_cast<Form&>(p.finestre.Finestra(finestra));
        QAction* a = w.findChild<QAction*>(QStringLiteral("mnugrafstampa"));
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
};

// The texts of a recorded page standing on one line (y), left to right.
inline std::vector<Disegno> Riga(const DocumentoRegistrato& d, int y)
{
    std::vector<Disegno> out;
    for (const Disegno& t : d.testi())
        if (t.y == y)
            out.push_back(t);
    std::sort(out.begin(), out.end(), [](const Disegno& a, const Disegno& b) { return a.x < b.x; });
    return out;
}

}  // namespace bw::test
