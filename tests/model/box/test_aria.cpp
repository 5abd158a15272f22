// Air conditions: density and speed of sound against handbook values, the
// temperature and pressure Change and leave rules, and the Default button.
#include <gtest/gtest.h>

#include <cmath>

#include "model/box/Aria.h"
#include "model/state/Numeri.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

using test::Banco;

// A sheet whose Settings page shows t and P0 with their references, and
// whose temperature and pressure fields run the air Change rules.
struct Impostazioni : Banco {
    std::string rifT = "25", rifP = "101325";
    Impostazioni()
    {
        auto& f = foglio();
        f.c["txttemperatura"].text = "25";
        f.c["txtpressione"].text = "101325";
        f.onChange["txttemperatura"] = [this] { TemperaturaCambiata(m, testo("txttemperatura")); };
        f.onChange["txtpressione"] = [this] { PressioneCambiata(m, testo("txtpressione")); };
        AriaIniziale(s);
    }
    void scrivi(const char* campo, const char* t) { foglio().SetText(campo, t); }
};

TEST(Aria, DensityAndSpeedOfSoundMatchHandbookAir)
{
    // Dry air at sea-level pressure, from the specific gas constant 287.05
    // J/(kg K) and the handbook speeds of sound.
    struct Caso {
        double t, P0, rho, c;
    };
    const Caso casi[] = {
        {0, 101325, 101325 / (287.05 * 273.15), 331.3},
        {20, 101325, 101325 / (287.05 * 293.15), 343.2},
        {25, 101325, 101325 / (287.05 * 298.15), 346.3},
        {20, 90000, 90000 / (287.05 * 293.15), 343.2},  // the speed does not depend on pressure
    };
    for (const Caso& c : casi) {
        const double rho = DensitaDellAria(c.t, c.P0);
        EXPECT_NEAR(rho, c.rho, c.rho * 2e-4) << c.t << " C " << c.P0 << " Pa";
        EXPECT_NEAR(VelocitaDelSuono(c.P0, rho), c.c, 0.2) << c.t << " C " << c.P0 << " Pa";
    }
    // One standard air: a fresh sheet starts from the very air Default
    // returns to and the fields work out, so that the first look at the
    // Settings page moves no number.
    DesignState s;
    AriaIniziale(s);
    EXPECT_EQ(s.TempAria, 25);
    EXPECT_EQ(s.PressioneAtm, 101325);
    EXPECT_NEAR(s.DensitaAria, 1.1838908393237058, 1e-15);
    EXPECT_NEAR(s.VelSuono, 346.2535080618973, 1e-12);
    DesignState d;
    AriaStandard(d);
    EXPECT_EQ(d.DensitaAria, s.DensitaAria);
    EXPECT_EQ(d.VelSuono, s.VelSuono);
    EXPECT_EQ(DensitaDellAria(25, 101325), s.DensitaAria);
    EXPECT_EQ(VelocitaDelSuono(101325, DensitaDellAria(25, 101325)), s.VelSuono);
}

TEST(Aria, ChangeRulesFollowEachKeystrokeAndIgnoreWhatIsNoAir)
{
    struct Caso {
        const char* campo;
        const char* testo;
        bool preso;  // the state takes the value
        double t, P0;
    };
    const Caso casi[] = {
        {"txttemperatura", "2", true, 2, 101325},
        {"txttemperatura", "20", true, 20, 101325},
        {"txttemperatura", "0", true, 0, 101325},      // 0 degrees C is air
        {"txttemperatura", "-273", true, -273, 101325},
        {"txttemperatura", "-273.5", false, 25, 101325},
        {"txttemperatura", "", false, 25, 101325},     // blank: not 0 degrees C
        {"txttemperatura", "  ", false, 25, 101325},
        {"txttemperatura", ".", false, 25, 101325},     // the first key of ".5"
        {"txttemperatura", ".5", true, 0.5, 101325},
        {"txtpressione", "90000", true, 25, 90000},
        {"txtpressione", "0", false, 25, 101325},
        {"txtpressione", "0.0", false, 25, 101325},
        {"txtpressione", "", false, 25, 101325},
        // Texts whose air would overflow: no infinite speed of sound.
        {"txttemperatura", "1e308", false, 25, 101325},
        {"txtpressione", "1e307", false, 25, 101325},
        {"txtpressione", "1e999", false, 25, 101325},
    };
    for (const Caso& c : casi) {
        Impostazioni b;
        b.s.DensitaAria = DensitaDellAria(25, 101325);
        b.s.VelSuono = VelocitaDelSuono(101325, b.s.DensitaAria);
        b.foglio().c["txtvelocita"].text = "346.253";
        const double rho0 = b.s.DensitaAria;
        b.scrivi(c.campo, c.testo);
        EXPECT_EQ(b.s.TempAria, c.t) << c.campo << " '" << c.testo << "'";
        EXPECT_EQ(b.s.PressioneAtm, c.P0) << c.campo << " '" << c.testo << "'";
        if (c.preso) {
            const double rho = c.P0 / (287.05 * (c.t + 273.15));
            EXPECT_NEAR(b.s.DensitaAria, rho, rho * 2e-4) << c.testo;
            EXPECT_EQ(b.testo("txtvelocita"), FormattaNumero(b.s.VelSuono)) << c.testo;
        } else {
            EXPECT_EQ(b.s.DensitaAria, rho0) << c.testo;
            EXPECT_EQ(b.testo("txtvelocita"), "346.253") << c.testo;
        }
        EXPECT_FALSE(b.s.AriaCambiata);  // only leaving the field tells
        EXPECT_TRUE(b.msg.mostrati.empty());
    }
}

// A Vas Compute derived from the compliance follows the air, in the design
// and in its field together: Vas = Cas rho c^2 = Cas gamma P0 (in an ideal
// gas the temperature cancels out). A Vas the builder typed is the driver's:
// no air touches it, whatever compliance the page shows.
TEST(Aria, ANewAirMovesADerivedVasInDesignAndFieldAndNeverATypedOne)
{
    constexpr double Cas = 5e-8;  // m^5/N
    Impostazioni b;
    b.s.CasVasDerivato = Cas;
    b.s.Vas = Cas * b.s.DensitaAria * b.s.VelSuono * b.s.VelSuono;
    b.foglio().c["txtcas"].text = "0.05E-06";
    b.foglio().c["txtvas"].text = FormattaNumero(b.s.Vas);
    b.scrivi("txttemperatura", "20");
    EXPECT_NEAR(b.s.Vas, Cas * 1.400823478 * 101325, 1e-12 * b.s.Vas);
    b.scrivi("txtpressione", "90000");
    EXPECT_NEAR(b.s.Vas, Cas * 1.400823478 * 90000, 1e-12 * b.s.Vas);
    EXPECT_EQ(b.testo("txtvas"), FormattaNumero(b.s.Vas));
    AriaPredefinita(b.m, b.rifT, b.rifP);
    EXPECT_NEAR(b.s.Vas, Cas * 1.400823478 * 101325, 1e-12 * b.s.Vas);
    EXPECT_EQ(b.testo("txtvas"), FormattaNumero(b.s.Vas));

    Impostazioni digitato;
    digitato.s.Vas = 0.0096;
    digitato.foglio().c["txtcas"].text = "0.05911E-06";
    digitato.foglio().c["txtvas"].text = "0.0096";
    digitato.scrivi("txttemperatura", "20");
    digitato.scrivi("txtpressione", "90000");
    AriaPredefinita(digitato.m, digitato.rifT, digitato.rifP);
    EXPECT_EQ(digitato.testo("txtvas"), "0.0096");
    EXPECT_EQ(digitato.s.Vas, 0.0096);

    Impostazioni vuota;  // no Vas yet: the field stays empty for Compute to derive
    vuota.foglio().c["txtcas"].text = "0.05911E-06";
    vuota.scrivi("txtpressione", "90000");
    EXPECT_EQ(vuota.testo("txtvas"), "");
}

// A text that reads as the air the state already has (the page writing
// the state's own value, "25.0" for 25) works nothing out again: the air a
// project file gave, to its last digit, stays.
TEST(Aria, TheAirAlreadySetIsNotWorkedOutAgain)
{
    Impostazioni b;
    b.s.DensitaAria = 1.18389083932371;  // as a project file keeps it
    b.s.VelSuono = VelocitaDelSuono(101325, b.s.DensitaAria);
    const double c = b.s.VelSuono;
    b.scrivi("txttemperatura", "25.0");
    b.scrivi("txtpressione", "101325.");
    EXPECT_EQ(b.s.DensitaAria, 1.18389083932371);
    EXPECT_EQ(b.s.VelSuono, c);
}

TEST(Aria, LeavingRefusesNoValueAndMarksAChangedAir)
{
    struct Caso {
        bool temperatura;
        const char* testo;
        bool rifiutato, cambiata;
    };
    const Caso casi[] = {
        {true, "25", false, false},
        {true, "20", false, true},
        {true, "0", true, false},
        {true, "", true, false},
        {true, ".", true, false},
        {true, "0.0", false, true},  // 0 degrees C written otherwise is a temperature
        {false, "101325", false, false},
        {false, "90000", false, true},
        {false, "0", true, false},
        {false, "0.0", true, false},
        {false, "", true, false},
    };
    for (const Caso& c : casi) {
        Impostazioni b;
        b.foglio().c["mnusalvadir"].enabled = false;
        const bool esce = c.temperatura ? TemperaturaLasciata(b.m, c.testo, b.rifT)
                                        : PressioneLasciata(b.m, c.testo, b.rifP);
        EXPECT_EQ(esce, !c.rifiutato) << c.testo;
        if (c.rifiutato) {
            ASSERT_EQ(b.msg.mostrati.size(), 1u) << c.testo;
            EXPECT_EQ(b.msg.mostrati[0].testo, "Please enter a non zero value");
            EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");
            EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);
        } else {
            EXPECT_TRUE(b.msg.mostrati.empty()) << c.testo;
        }
        EXPECT_EQ(b.s.AriaCambiata, c.cambiata) << c.testo;
        EXPECT_EQ(b.s.Modificato, c.cambiata) << c.testo;
        EXPECT_EQ(b.foglio().c["mnusalvadir"].enabled, c.cambiata) << c.testo;
    }
}

TEST(Aria, DefaultOverStandardFieldsRunsNoChangeRuleAndClearsTheChange)
{
    Impostazioni b;
    b.s.AriaCambiata = true;
    b.foglio().writes.clear();
    const double rho = b.s.DensitaAria, c = b.s.VelSuono;
    AriaPredefinita(b.m, b.rifT, b.rifP);
    EXPECT_EQ(b.s.DensitaAria, rho);  // nothing worked out again
    EXPECT_EQ(b.s.VelSuono, c);
    EXPECT_EQ(b.testo("txtvelocita"), "346.253");
    EXPECT_FALSE(b.s.AriaCambiata);
    EXPECT_FALSE(b.s.Modificato);
    EXPECT_EQ(b.rifT, "25");
    EXPECT_EQ(b.rifP, "101325");

    // The standard air as a project file keeps it (15 significant digits)
    // is the standard air: Default leaves it to the last digit. An air of
    // another density under the same texts (an older file's) is not: the
    // box is designed again in the standard air.
    struct Caso {
        double rho;
        bool cambiata;
    };
    for (const Caso caso : {Caso{1.18389083932371, false}, Caso{1.1854132477839954, true}}) {
        Impostazioni f;
        f.s.DensitaAria = caso.rho;
        f.s.VelSuono = VelocitaDelSuono(101325, caso.rho);
        AriaPredefinita(f.m, f.rifT, f.rifP);
        EXPECT_EQ(f.s.DensitaAria, caso.cambiata ? DensitaDellAria(25, 101325) : caso.rho) << caso.rho;
        EXPECT_EQ(f.s.AriaCambiata, caso.cambiata) << caso.rho;
    }
}

TEST(Aria, DefaultAfterAChangedTemperatureKeepsTheChangeAndMarksTheProject)
{
    Impostazioni b;
    b.scrivi("txttemperatura", "30");
    AriaPredefinita(b.m, b.rifT, b.rifP);
    EXPECT_EQ(b.testo("txttemperatura"), "25");
    EXPECT_EQ(b.s.TempAria, 25);
    // Back in the standard air, by the fields' formula.
    EXPECT_NEAR(b.s.DensitaAria, 1.1838908393237058, 1e-15);
    EXPECT_TRUE(b.s.AriaCambiata);
    EXPECT_TRUE(b.s.Modificato);  // the changed air must not be lost on exit
    EXPECT_EQ(b.rifT, "30");

    // The reference now holds 30: leaving the field with 30 again is no change.
    b.s.AriaCambiata = b.s.Modificato = false;
    b.scrivi("txttemperatura", "30");
    EXPECT_TRUE(TemperaturaLasciata(b.m, "30", b.rifT));
    EXPECT_FALSE(b.s.AriaCambiata);
    EXPECT_FALSE(b.s.Modificato);
}

}  // namespace
}  // namespace bw
