// The box-response window's rules beside its overlays: the sum the Sum
// button chooses, the calibration of a measured response, and what the
// design sheet's re-designs and the filter tool do to the window's commands.
#include <gtest/gtest.h>

#include <optional>

#include "model/curves/GraficoCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/curves/Sovrapposizioni.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

TEST(GraficoCassa, TheSumButtonChoosesItsSum)
{
    struct Caso {
        bool filtroDaSommare, rispostaDaSommare, filtriAperti;
        SommaScelta somma;
    };
    const Caso casi[] = {
        {true, true, true, SommaScelta::Tutto},      // a filter shown and a response waiting
        {true, true, false, SommaScelta::Tutto},     // the filter flag decides, not the open tool
        {false, true, true, SommaScelta::Risposta},  // the tool open but no filter drawn
        {true, false, true, SommaScelta::Filtro},    // the response already summed once
        {false, false, true, SommaScelta::Risposta},  // the tool open, no filter: nothing of it added
        {true, false, false, SommaScelta::Risposta},
        {false, false, false, SommaScelta::Risposta},
        {false, true, false, SommaScelta::Risposta},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ScegliSomma(c.filtroDaSommare, c.rispostaDaSommare, c.filtriAperti), c.somma)
            << c.filtroDaSommare << c.rispostaDaSommare << c.filtriAperti;
}

TEST(GraficoCassa, TheCalibrationHoldsTheTotalShiftSinceTheImport)
{
    RispostaMisurata r;
    r.X = {20, 30, 40, 0};
    r.Y = {80.5, 82, 79.25, 0};  // level + 40 and the spare element
    MisuraCassa m;
    m.Importa(r);
    auto spostata = [&](double dB) {
        return Curva{80.5 + dB, 82 + dB, 79.25 + dB, dB};
    };
    EXPECT_EQ(m.ImportY, spostata(0));
    EXPECT_EQ(m.Calibrazione, 0);

    // Apply 3, Apply 3 again: 3 dB in all, not 6.
    m.Calibra(3);
    EXPECT_EQ(m.ImportY, spostata(3));
    m.Calibra(3);
    EXPECT_EQ(m.ImportY, spostata(3));
    EXPECT_EQ(m.Calibrazione, 3);
    // "+" goes on from the total: 4 dB.
    m.Sposta(+1);
    EXPECT_EQ(m.Calibrazione, 4);
    EXPECT_EQ(m.ImportY, spostata(4));
    // Apply -2.5: the response now 2.5 dB below the file.
    m.Calibra(-2.5);
    EXPECT_EQ(m.ImportY, spostata(-2.5));
    // A thousand steps up and back leave the levels exactly as read.
    for (int i = 0; i < 1000; ++i)
        m.Sposta(+1);
    for (int i = 0; i < 1000; ++i)
        m.Sposta(-1);
    EXPECT_EQ(m.ImportY, spostata(-2.5));
    EXPECT_EQ(m.ImportX, r.X);

    // A new import starts from 0 again.
    r.Y = {60, 61, 62, 0};
    m.Importa(r);
    EXPECT_EQ(m.Calibrazione, 0);
    EXPECT_EQ(m.ImportY, r.Y);

    // Delete: no response; the calibration total waits for the next import.
    m.Calibra(2);
    m.Svuota();
    EXPECT_FALSE(m.Presente());
    EXPECT_TRUE(m.ImportY.empty());
    EXPECT_EQ(m.Calibrazione, 2);
    m.Calibra(5);  // nothing to shift
    EXPECT_TRUE(m.ImportY.empty());
}

TEST(GraficoCassa, ReDesignsAndTheFilterToolSetTheBoxWindowsCommands)
{
    struct Caso {
        EventoCassa evento;
        bool somma, cancella;
        std::optional<bool> importa;  // nothing: left as it was
        bool sommaScartata;
    };
    // The calibration controls are never touched from outside the window;
    // each case runs with them (and an import menu left alone) on and off.
    const Caso casi[] = {
        {EventoCassa::Riprogetto, false, false, true, true},
        {EventoCassa::FiltroMostrato, true, true, std::nullopt, false},
        {EventoCassa::FiltroTolto, false, false, true, false},
    };
    for (const Caso& c : casi) {
        for (bool prima : {false, true}) {
            SCOPED_TRACE(static_cast<int>(c.evento) * 10 + prima);
            test::Banco b;
            b.s.SommaX = b.s.SommaY = Curva(4, 1.0);
            test::ControlliMappa& w = b.w["frmgrafcassa"];
            w.c["cmdsomma"].enabled = !c.somma;
            w.c["cmdcancella"].enabled = !c.cancella;
            w.c["mnuimportaOverlay"].enabled = c.importa ? !*c.importa : prima;
            for (const char* n : ControlliCalibrazione)
                w.c[n].enabled = prima;
            EventoGraficoCassa(b.m, c.evento);
            EXPECT_EQ(w.c["cmdsomma"].enabled, c.somma);
            EXPECT_EQ(w.c["cmdcancella"].enabled, c.cancella);
            EXPECT_EQ(w.c["mnuimportaOverlay"].enabled, c.importa.value_or(prima));
            for (const char* n : ControlliCalibrazione)
                EXPECT_EQ(w.c[n].enabled, prima) << n;
            EXPECT_EQ(b.s.SommaX.empty(), c.sommaScartata);
            EXPECT_EQ(b.s.SommaY.empty(), c.sommaScartata);
        }
    }

    // A re-design while the filter tool shows a filter: the box window has
    // drawn the filter again over the new response and set Sum and Delete
    // for it, and they stay so; the old sum goes all the same.
    for (bool prima : {false, true}) {
        SCOPED_TRACE(prima);
        test::Banco b;
        b.s.FiltroAttivo = true;
        b.s.SommaX = b.s.SommaY = Curva(4, 1.0);
        test::ControlliMappa& w = b.w["frmgrafcassa"];
        w.c["cmdsomma"].enabled = prima;
        w.c["cmdcancella"].enabled = prima;
        w.c["mnuimportaOverlay"].enabled = false;
        EventoGraficoCassa(b.m, EventoCassa::Riprogetto);
        EXPECT_EQ(w.c["cmdsomma"].enabled, prima);
        EXPECT_EQ(w.c["cmdcancella"].enabled, prima);
        EXPECT_TRUE(w.c["mnuimportaOverlay"].enabled);
        EXPECT_TRUE(b.s.SommaX.empty() && b.s.SommaY.empty());
    }

    // A re-design with the box window closed drops the sum and opens nothing.
    test::Banco b;
    b.s.SommaX = b.s.SommaY = Curva(4, 1.0);
    EventoGraficoCassa(b.m, EventoCassa::Riprogetto);
    EXPECT_TRUE(b.s.SommaX.empty() && b.s.SommaY.empty());
    EXPECT_FALSE(b.w.Caricata("frmgrafcassa"));
}

// Every redraw of the box graph draws what the graph shows: the overlays
// shown, the measured response held, the filter shown and each sum on
// view worked out again from its operands as they stand. Taking something
// off is a change of the state before the redraw: closing the filter tool
// takes the filter and the sums that hold it, and nothing else.
TEST(GraficoCassa, EveryRedrawKeepsWhatTheBoxGraphShows)
{
    test::Banco b;
    DesignState& s = b.s;
    // Six points of the box, the filter and the red overlay, five of the
    // measurement, each with its spare element. A curve of n points is drawn
    // as its first n - 2 segments.
    const Curva x = {20, 21, 22, 23, 24, 25, 0};
    s.CassaX = x;
    s.CassaY = {30, 34, 38, 40, 40, 39, 0};
    s.CassaRossoX = x;
    s.CassaRossoY = {31, 35, 39, 41, 41, 40, 0};
    s.CassaRossoPresente = s.MostraCassaRosso = true;
    s.FiltroX = x;
    s.FiltroY = {46, 44, 42, 40, 38, 37, 0};
    s.FiltroAttivo = true;
    RispostaMisurata r;
    r.X = {20, 21, 22, 23, 24, 0};
    r.Y = {70, 72, 74, 73, 71, 0};
    s.MisuraGraficoCassa.Importa(r);
    s.MisuraGraficoCassa.Calibra(-30);
    s.OffsetGrafico = 100;
    s.SommeCassa = {SommaScelta::Risposta, SommaScelta::Filtro, SommaScelta::Tutto};
    Immagine& pic = b.w.Picture("frmgrafcassa", "pctgraf");

    // The level of each segment's first point drawn in a colour, in order.
    auto livelli = [&](std::uint32_t colore) {
        std::vector<double> y;
        for (const Segmento& seg : pic.segmenti())
            if (seg.colore == colore)
                y.push_back(100 - seg.y1);
        return y;
    };
    using V = std::vector<double>;
    const V verde = {40, 42, 44};
    const V arancio = {46, 44, 42, 40};
    // Box + response, box + filter, all three, in plot units, on a box curve.
    auto somme = [](const V& cassa) {
        V v;
        for (int i = 0; i < 3; ++i)
            v.push_back(cassa[i] + V{40, 42, 44}[i] - 39.99999);
        for (int i = 0; i < 4; ++i)
            v.push_back(cassa[i] + V{46, 44, 42, 40}[i] - 39.99999);
        for (int i = 0; i < 3; ++i)
            v.push_back(V{46, 44, 42}[i] + V{40, 42, 44}[i] + cassa[i] - 79.99998);
        return v;
    };
    auto uguali = [](const V& a, const V& atteso) {
        ASSERT_EQ(a.size(), atteso.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], atteso[i], 1e-9) << i;
    };
    const V tutte = somme({30, 34, 38, 40});

    RidisegnaGraficoCassa(b.m);
    uguali(livelli(ColoreRosso), {31, 35, 39, 41});
    uguali(livelli(ColoreMisura), verde);
    uguali(livelli(ColoreFiltro), arancio);
    uguali(livelli(ColoreSomma), tutte);

    // The red overlay unticked: the graph again without it, all else kept.
    b.w["frmgrafcassa"].c["chkonoff1"].value = 0;
    SpuntaSovrapposizione(b.m, SovrapposizioniCassa(), Sovrapposizione::Rossa);
    EXPECT_TRUE(livelli(ColoreRosso).empty());
    uguali(livelli(ColoreMisura), verde);
    uguali(livelli(ColoreFiltro), arancio);
    uguali(livelli(ColoreSomma), tutte);

    // A new box response: the sums are worked out again on it, the one
    // without the filter dropped as a re-design drops it.
    s.CassaY = {20, 24, 28, 30, 30, 29, 0};
    RidisegnaCassaRiprogettata(b.m);
    uguali(livelli(ColoreMisura), verde);
    uguali(livelli(ColoreFiltro), arancio);
    const V nuove = somme({20, 24, 28, 30});
    uguali(livelli(ColoreSomma), V(nuove.begin() + 3, nuove.end()));

    // The filter tool closed: the filter and both of its sums go; the
    // measured response stays, its commands back as after its import.
    s.SommeCassa.insert(s.SommeCassa.begin(), SommaScelta::Risposta);
    ChiudiFiltroSulGrafico(b.m);
    EXPECT_FALSE(s.FiltroAttivo);
    EXPECT_EQ(s.SommeCassa, std::vector<SommaScelta>{SommaScelta::Risposta});
    EXPECT_TRUE(livelli(ColoreFiltro).empty());
    uguali(livelli(ColoreMisura), verde);
    uguali(livelli(ColoreSomma), V(nuove.begin(), nuove.begin() + 3));
    test::ControlliMappa& w = b.w["frmgrafcassa"];
    EXPECT_FALSE(w.c["cmdsomma"].enabled);  // the response is summed already
    EXPECT_TRUE(w.c["cmdcancella"].enabled);
    EXPECT_FALSE(w.c["mnuimportaOverlay"].enabled);
    for (const char* n : ControlliCalibrazione)
        EXPECT_FALSE(w.c[n].enabled) << n;
}

}  // namespace
}  // namespace bw
