// Air conditions: density and speed of sound against handbook values, the
// temperature and pressure Change and leave rules, and the Default button.
#include <gtest/gtest.h>

#include <cmath>

#include "model/box/Aria.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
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
    AriaDelFoglio prima() { return AriaAttuale(m); }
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
// gas the temperature cancels out), the design's as the field shows it. A Vas the builder typed is the driver's:
// no air touches it, whatever compliance the page shows.
TEST(Aria, ANewAirMovesADerivedVasInDesignAndFieldAndNeverATypedOne)
{
    constexpr double Cas = 5e-8;  // m^5/N
    Impostazioni b;
    b.s.CasVasDerivato = Cas;
    b.s.Vas = Cas * b.s.DensitaAria * b.s.VelSuono * b.s.VelSuono;
    b.foglio().c["txtcas"].text = "0.05E-06";
    b.foglio().c["txtvas"].text = FormattaNumero(b.s.Vas);
    const auto mostrato = [](double Vas) { return Val(FormattaNumero(Vas)); };
    b.scrivi("txttemperatura", "20");
    EXPECT_EQ(b.s.Vas, mostrato(Cas * 1.400823478 * 101325));
    b.scrivi("txtpressione", "90000");
    EXPECT_EQ(b.s.Vas, mostrato(Cas * 1.400823478 * 90000));
    EXPECT_EQ(b.testo("txtvas"), FormattaNumero(Cas * 1.400823478 * 90000));
    EXPECT_EQ(Val(b.testo("txtvas")), b.s.Vas);
    AriaPredefinita(b.m, b.rifT, b.rifP);
    EXPECT_EQ(b.s.Vas, mostrato(Cas * 1.400823478 * 101325));
    EXPECT_EQ(Val(b.testo("txtvas")), b.s.Vas);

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
        const bool esce = c.temperatura ? TemperaturaLasciata(b.m, c.testo, b.rifT, b.prima())
                                        : PressioneLasciata(b.m, c.testo, b.rifP, b.prima());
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
    EXPECT_TRUE(TemperaturaLasciata(b.m, "30", b.rifT, b.prima()));
    EXPECT_FALSE(b.s.AriaCambiata);
    EXPECT_FALSE(b.s.Modificato);
}

// A closed box designed at 6.6 times the drivers' Vas (Fc just above Fs),
// the Vas derived from a compliance, the Settings page showing the air.
struct ChiusaAlLimite : Impostazioni {
    double Cas = 0;
    ChiusaAlLimite()
    {
        // Vas = Cas rho c^2 = Cas gamma P0: 50 litres in this air.
        Cas = 0.05 / (s.DensitaAria * s.VelSuono * s.VelSuono);
        s.CasVasDerivato = Cas;
        s.CoeffK = CoeffKVuota;
        EXPECT_TRUE(ProgettaCassaChiusa(m));
        s.CassaProgettata = TipoBlocco::Chiusa;
        EXPECT_TRUE(RiprogettaChiusaDaVolume(m, 6.6 * s.Vas));
        foglio().c["txtvas"].text = "0.05";
        foglio().c["txtvelocita"].text = "346.031";
        msg.mostrati.clear();
    }
    // The air of t degrees C and P0 Pa by the textbook formulas.
    static CondizioniAria Aria(double t, double P0)
    {
        CondizioniAria a;
        a.TempAria = t;
        a.PressioneAtm = P0;
        a.DensitaAria = P0 * 28.9644 / ((t + 273.15) * 8314.472);
        a.VelSuono = std::sqrt(1.400823478 * P0 / a.DensitaAria);
        return a;
    }
};

// The plan of a new air: what the box tab would do, worked out from the
// Vas that follows the air, and nothing written or shown.
TEST(Aria, ANewAirIsPlannedAgainstTheBoxOnTheSheetWithoutWritingAnything)
{
    struct Caso {
        const char* nome;
        double t, P0;
        bool vasDigitato;
        bool rifiutata;
    };
    const Caso casi[] = {
        // Vas follows P0: 50 l * 90000 / 101325 = 44.41 l, whose closed box
        // ends at 44.41 / 0.15 = 296.1 l, below the 330 l designed.
        {"lower pressure, derived Vas", 25, 90000, false, true},
        {"higher pressure, derived Vas", 25, 110000, false, false},
        // The speed of sound changes with t, Vas = Cas gamma P0 does not.
        {"another temperature, derived Vas", 40, 101325, false, false},
        {"lower pressure, typed Vas", 25, 90000, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ChiusaAlLimite b;
        if (c.vasDigitato)
            b.s.CasVasDerivato = 0;
        const std::string prima = test::Istantanea(b);
        const double Vas = b.s.Vas, Vb = b.s.VbChiusa;
        ASSERT_NEAR(Vb, 0.33, 1e-12);
        const CondizioniAria aria = ChiusaAlLimite::Aria(c.t, c.P0);
        const auto rifiuto = PianificaAria(b.m, aria);
        ASSERT_EQ(rifiuto.has_value(), c.rifiutata);
        if (rifiuto) {
            // The new Vas as its field would show it.
            const double VasNuovo = Val(FormattaNumero(b.Cas * 1.400823478 * c.P0));
            EXPECT_EQ(FormattaNumero(VasNuovo), FormattaNumero(0.05 * 90000 / 101325));
            // The largest closed box: VasT / Vab = 0.15, Vab = Vb in an empty box.
            EXPECT_EQ(rifiuto->testo, b.str(292) + FormattaNumero(VasNuovo / 0.15 * 1000));
            EXPECT_EQ(rifiuto->titolo, "Error");
            EXPECT_EQ(rifiuto->icona, Icon::Critical);
        }
        EXPECT_TRUE(b.msg.mostrati.empty());
        EXPECT_EQ(test::Istantanea(b), prima);
        EXPECT_EQ(b.s.Vas, Vas);
        EXPECT_EQ(b.s.PressioneAtm, 101325);
        // No box on the sheet: nothing to refuse.
        b.s.CassaProgettata = TipoBlocco::Nessuno;
        EXPECT_FALSE(PianificaAria(b.m, aria));
    }
}

// Leaving a field with an air the box cannot follow, or one without a
// density or speed of sound: the message, and the air, the Vas and every
// text as they were on entry; AriaCambiata as it was.
TEST(Aria, ALeaveTheBoxCannotFollowPutsTheAirBack)
{
    struct Caso {
        const char* campo;
        std::string testo;
        bool conCassa;
        int messaggio;
    };
    const std::string enorme = "1" + std::string(308, '0');  // 1e308 Pa
    const Caso casi[] = {
        {"txtpressione", "90000", true, 292},
        {"txtpressione", enorme, false, 620},
        // 1e308 degrees C leaves no density: rho = P0 M / (R T) = 0 in a double.
        {"txttemperatura", enorme, false, 620},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.testo.substr(0, 12));
        ChiusaAlLimite b;
        b.s.AriaCambiata = false;
        b.s.Modificato = false;
        const AriaDelFoglio prima = b.prima();
        const double Vas = b.s.Vas, rho = b.s.DensitaAria, vel = b.s.VelSuono;
        b.scrivi(c.campo, c.testo.c_str());
        const bool temperatura = std::string(c.campo) == "txttemperatura";
        if (!c.conCassa)
            b.s.CassaProgettata = TipoBlocco::Nessuno;
        const bool esce = temperatura ? TemperaturaLasciata(b.m, c.testo, b.rifT, prima)
                                      : PressioneLasciata(b.m, c.testo, b.rifP, prima);
        EXPECT_FALSE(esce);
        ASSERT_EQ(b.msg.mostrati.size(), 1u);
        EXPECT_EQ(b.msg.mostrati[0].testo.substr(0, b.str(c.messaggio).size()), b.str(c.messaggio));
        EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");
        EXPECT_EQ(b.testo("txttemperatura"), "25");
        EXPECT_EQ(b.testo("txtpressione"), "101325");
        EXPECT_EQ(b.testo("txtvelocita"), "346.031");
        EXPECT_EQ(b.testo("txtvas"), "0.05");
        EXPECT_EQ(b.s.TempAria, 25);
        EXPECT_EQ(b.s.PressioneAtm, 101325);
        EXPECT_EQ(b.s.DensitaAria, rho);
        EXPECT_EQ(b.s.VelSuono, vel);
        EXPECT_EQ(b.s.Vas, Vas);
        EXPECT_FALSE(b.s.AriaCambiata);
        EXPECT_FALSE(b.s.Modificato);
    }
    // A pressure the box can follow is taken as before.
    ChiusaAlLimite b;
    const AriaDelFoglio prima = b.prima();
    b.scrivi("txtpressione", "110000");
    EXPECT_TRUE(PressioneLasciata(b.m, "110000", b.rifP, prima));
    EXPECT_TRUE(b.msg.mostrati.empty());
    EXPECT_TRUE(b.s.AriaCambiata);
    EXPECT_EQ(b.s.Vas, Val(FormattaNumero(b.Cas * 1.400823478 * 110000)));
}

// Default over an air the box was designed in, when the box could not
// follow the standard air: its message, and nothing changes.
TEST(Aria, DefaultTheBoxCannotFollowChangesNothing)
{
    ChiusaAlLimite b;
    // The box designed in 110000 Pa at 6.6 times the Vas of that air.
    b.scrivi("txtpressione", "110000");
    ASSERT_TRUE(RiprogettaChiusaDaVolume(b.m, 6.6 * b.s.Vas));
    b.rifP = "110000";
    b.s.AriaCambiata = false;
    b.s.Modificato = false;
    b.msg.mostrati.clear();
    const std::string prima = test::Istantanea(b);
    const double Vas = b.s.Vas;
    EXPECT_FALSE(AriaPredefinita(b.m, b.rifT, b.rifP));
    ASSERT_EQ(b.msg.mostrati.size(), 1u);
    EXPECT_EQ(b.msg.mostrati[0].testo.substr(0, b.str(292).size()), b.str(292));
    EXPECT_EQ(test::Istantanea(b), prima);
    EXPECT_EQ(b.s.Vas, Vas);
    EXPECT_EQ(b.s.PressioneAtm, 110000);
    EXPECT_EQ(b.rifP, "110000");
    EXPECT_FALSE(b.s.AriaCambiata);
    EXPECT_FALSE(b.s.Modificato);
}

}  // namespace
}  // namespace bw
