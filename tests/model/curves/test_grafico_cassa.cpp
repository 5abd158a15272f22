// The box-response window's rules beside its overlays: the sum the Sum
// button chooses, the calibration of a measured response, and what the
// design sheet's re-designs and the filter tool do to the window's commands.
#include <gtest/gtest.h>

#include <optional>

#include "model/curves/GraficoCassa.h"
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

}  // namespace
}  // namespace bw
