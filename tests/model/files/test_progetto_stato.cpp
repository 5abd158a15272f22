// The project record and the design state: the driver an opened project
// designs with (what Compute derives from the fields the file carries, with
// the file's amplifier resistance), its box losses and tuning, its air, and what
// Save writes of the state: only what belongs to the design the file
// carries, the rest as a new project writes it.
#include <gtest/gtest.h>

#include <cmath>

#include "model/box/Aria.h"
#include "model/state/Numeri.h"
#include "model/state/DesignState.h"
#include "tests/model/ProgettoProva.h"

namespace bw {
namespace {

using test::ProgettoReflex;
using D = DatiProgetto;

constexpr double DuePi = 2 * 3.14159265358979;

// Qes with the amplifier's output resistance in series with the voice coil,
// Qes' = Qes (Re + Rs) / Re, and the total Qts = Qms Qes' / (Qms + Qes').
double QtsConRs(double Qms, double Qes, double Re, double Rs)
{
    const double QesRs = Qes * (Re + Rs) / Re;
    return Qms * QesRs / (Qms + QesRs);
}

// Vas from the moving mass and the cone: Cms = 1 / ((2 pi Fs)^2 Mms),
// Cas = Sd^2 Cms, Vas = rho c^2 Cas.
double VasDaMassa(double Fs, double Mms, double Sd, double rho, double c)
{
    const double w = DuePi * Fs;
    return rho * c * c * Sd * Sd / (w * w * Mms);
}

DesignState StatoConAria()
{
    DesignState s;
    AriaIniziale(s);
    return s;
}

// The fixture's driver: Qms 4.12, Qes 0.41, Re 5.6, Fs 27.5, Mms 0.0322,
// Sd 0.0330, Vas typed 0.0953, Qts shown 0.373 (its own, without Rs).
TEST(ProgettoStato, AnOpenedProjectDesignsWithTheDriverComputeDerives)
{
    struct Caso {
        const char* nome;
        void (*cambia)(D&);
        double Qts, Vas;  // expected
    };
    // The air of the file (its density; the speed of sound of that air at
    // the pressure in use).
    const double rho = ProgettoReflex().DensitaAria;
    const double c = std::sqrt(1.400823478 * StatoConAria().PressioneAtm / rho);
    const Caso casi[] = {
        {"the project's Rs", [](D&) {}, QtsConRs(4.12, 0.41, 5.6, 0.1), 0.0953},
        {"another Rs", [](D& d) { d.Rs = 0.5; }, QtsConRs(4.12, 0.41, 5.6, 0.5), 0.0953},
        {"Vas not typed", [](D& d) { d.txtvas.clear(); }, QtsConRs(4.12, 0.41, 5.6, 0.1),
         VasDaMassa(27.5, 0.0322, 0.0330, rho, c)},
        // No moving mass: Compute could not run; the file's own values.
        {"nothing to derive from", [](D& d) { d.txtmms.clear(); }, 0.373, 0.0953},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        D d = ProgettoReflex();
        k.cambia(d);
        DesignState s = StatoConAria();
        ApplicaStatoProgetto(d, s);
        EXPECT_NEAR(s.Qts, k.Qts, 1e-12);
        // A Vas derived as its field would show it.
        EXPECT_NEAR(s.Vas, Val(FormattaNumero(k.Vas)), 1e-12 * k.Vas);
        // EBP as the file carries it, Compute's Fs / Qes in full.
        EXPECT_EQ(s.EBP, d.EBP);
    }
}

// A vented box comes back with the losses its combo shows and the tuning
// its Fb field shows (kept when no port length tunes it again); a closed
// box touches neither.
TEST(ProgettoStato, AVentedBoxComesBackWithItsLossesAndTuning)
{
    D d = ProgettoReflex();
    d.cmbql = "15";
    DesignState s = StatoConAria();
    s.QL = 7;
    s.Fb = 0;
    ApplicaStatoProgetto(d, s);
    EXPECT_EQ(s.QL, 15);
    EXPECT_EQ(s.Fb, 31.2);

    d.blocco = TipoBlocco::Chiusa;
    DesignState c = StatoConAria();
    c.QL = 7;
    c.Fb = 0;
    ApplicaStatoProgetto(d, c);
    EXPECT_EQ(c.QL, 7);
    EXPECT_EQ(c.Fb, 0);
}

// The air the design was made in comes back with it: the density the file
// carries in full, the speed of sound of that air at the pressure in use,
// c = sqrt(1.400823478 P0 / rho). A file without it leaves the air alone.
TEST(ProgettoStato, TheAirComesBackAsTheDesignHadIt)
{
    D d = ProgettoReflex();
    d.DensitaAria = 1.1854132477839954;
    DesignState s = StatoConAria();
    s.PressioneAtm = 100800;
    s.DensitaAria = 1.17;
    ApplicaStatoProgetto(d, s);
    EXPECT_EQ(s.DensitaAria, 1.1854132477839954);
    EXPECT_NEAR(s.VelSuono, std::sqrt(1.400823478 * 100800 / 1.1854132477839954), 1e-9);

    d.DensitaAria = 0;
    DesignState t = StatoConAria();
    const DesignState prima = t;
    ApplicaStatoProgetto(d, t);
    EXPECT_EQ(t.DensitaAria, prima.DensitaAria);
    EXPECT_EQ(t.VelSuono, prima.VelSuono);
}

// Save writes of the state only what belongs to the design the file
// carries: the reference levels while their graphs are open, the -3 dB
// frequency for a vented box, the inner dimensions with a box; and without
// a box no apparent volume and no trapezoid from the box page.
TEST(ProgettoStato, SaveWritesOnlyWhatBelongsToTheDesign)
{
    DesignState s;
    s.SplRiferimento = 88.7;
    s.SplMaxRiferimento = 110.5;
    s.F3Reflex = 37.7;
    s.LarghezzaCassa = 34.2;
    s.AltezzaCassa = 55.3;
    s.ProfonditaCassa = 21.2;
    s.ProfonditaTrapezio = 24.1;
    s.LarghezzaPosteriore = 28.3;
    struct Caso {
        TipoBlocco blocco;
        bool spl, splMax;
        double USPL, SPLmax, F3;
        bool cassa;
    };
    const Caso casi[] = {
        {TipoBlocco::Reflex, true, true, 88.7, 110.5, 37.7, true},
        {TipoBlocco::Reflex, false, true, 0, 110.5, 37.7, true},
        {TipoBlocco::Reflex, true, false, 88.7, 0, 37.7, true},
        {TipoBlocco::Chiusa, true, true, 88.7, 110.5, 0, true},
        {TipoBlocco::Nessuno, false, false, 0, 0, 0, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(static_cast<int>(k.blocco) * 10 + k.spl * 2 + k.splMax);
        s.SplAperto = k.spl;
        s.SplMaxAperto = k.splMax;
        D d = ProgettoReflex();
        d.blocco = k.blocco;
        StatoNelProgetto(s, d);
        EXPECT_EQ(d.SplRiferimento, k.USPL);
        EXPECT_EQ(d.SplMaxRiferimento, k.SPLmax);
        EXPECT_EQ(d.F3Reflex, k.F3);
        EXPECT_EQ(d.LarghezzaCassa, k.cassa ? 34.2 : 0);
        EXPECT_EQ(d.AltezzaCassa, k.cassa ? 55.3 : 0);
        EXPECT_EQ(d.ProfonditaCassa, k.cassa ? 21.2 : 0);
        EXPECT_EQ(d.ProfonditaTrapezio, k.cassa ? 24.1 : 0);
        EXPECT_EQ(d.LarghezzaPosteriore, k.cassa ? 28.3 : 0);
        EXPECT_EQ(d.txtvolappa, k.cassa ? "92.3" : "");
        EXPECT_EQ(FormaTrapezoidale(d.cmbforma), k.cassa);
    }
}

}  // namespace
}  // namespace bw
