// The state a new project starts from, and what Reset keeps and clears.
#include <gtest/gtest.h>

#include <cmath>

#include "model/state/NuovoProgetto.h"

namespace bw {
namespace {

TEST(StatoNuovoProgetto, StartsFromTheFreshSheetsValuesAndTheProjectOptions)
{
    const DesignState s = StatoNuovoProgetto();
    // Air at 25 degrees C and 1 atm: dry air as an ideal gas, the
    // adiabatic speed of sound (the air the Settings page shows).
    EXPECT_EQ(s.TempAria, 25);
    EXPECT_EQ(s.PressioneAtm, 101325);
    EXPECT_NEAR(s.DensitaAria, 101325.0 * 28.9644 / (298.15 * 8314.472), 1e-15);
    EXPECT_NEAR(s.VelSuono, 346.2535080618973, 1e-12);
    // An empty box: k is the adiabatic exponent of air.
    EXPECT_EQ(s.CoeffK, 1.400823478);
    EXPECT_EQ(s.NumDriver, 1);
    EXPECT_EQ(s.NumCondotti, 1);
    EXPECT_EQ(s.QL, 7);
    // One round port of 67 mm.
    EXPECT_NEAR(s.SezioneCondotto, M_PI * 0.0335 * 0.0335, 1e-8);
    EXPECT_EQ(s.Collegamento, "biamp");
    EXPECT_EQ(s.Rs, 0.1);
    EXPECT_EQ(s.SpessoreLegno, 18);
    // Box overlays of one element draw nothing; nothing is designed.
    EXPECT_EQ(s.CassaRossoX.size(), 1u);
    EXPECT_EQ(s.CassaBluY.size(), 1u);
    EXPECT_TRUE(s.CassaX.empty());
    EXPECT_EQ(s.VbChiusa + s.VbReflex + s.Fb + s.Fc + s.EBP + s.FsImpedenza, 0);
    EXPECT_FALSE(s.Modificato || s.Cambiato || s.AriaCambiata || s.ProgettoAperto || s.DatiImportati ||
                 s.FiltroAttivo || s.MostraCassaRosso || s.SplRossoPresente);
}

TEST(StatoNuovoProgetto, ResetClearsTheDesignAndKeepsAirTransducerDimensionsAndPaths)
{
    DesignState s = StatoNuovoProgetto();
    s.TempAria = 18;
    s.DensitaAria = 1.2;
    s.Vas = 0.05;
    s.Qts = 0.38;
    s.F3Chiusa = 41;
    s.LarghezzaCassa = 30;
    s.PercorsoProgetto = "/home/a/w300.pro";
    s.TitoloProgetto = "W300";
    s.NumDriver = 3;
    s.NumCondotti = 4;
    s.QL = 15;
    s.CoeffK = 1.050617609;
    s.VbReflex = 0.08;
    s.Fb = 31;
    s.EBP = 67;
    s.FsImpedenza = 27;
    s.ZmaxImpedenza = 54;
    s.Collegamento = "series";
    s.Rs = 0.5;
    s.SpessoreLegno = 25;
    s.CassaX.assign(10, 1);
    s.SplMaxX.assign(10, 1);
    s.ImpedenzaY.assign(10, 1);
    s.CassaRossoX.assign(10, 1);
    s.MostraFaseBlu = s.Modificato = s.ProgettoAperto = s.ProgettoDaImpedenza = true;
    s.DatiImportati = s.ProgettoSuFile = true;
    s.EsitoSalvataggio = 32755;
    StatoAzzerato(s);
    EXPECT_EQ(s.TempAria, 18);
    EXPECT_EQ(s.DensitaAria, 1.2);
    EXPECT_EQ(s.Vas, 0.05);
    EXPECT_EQ(s.Qts, 0.38);
    EXPECT_EQ(s.F3Chiusa, 41);
    EXPECT_EQ(s.LarghezzaCassa, 30);
    EXPECT_EQ(s.PercorsoProgetto, "/home/a/w300.pro");
    EXPECT_TRUE(s.DatiImportati && s.ProgettoSuFile);
    EXPECT_EQ(s.TitoloProgetto, "");
    EXPECT_EQ(s.NumDriver, 1);
    EXPECT_EQ(s.NumCondotti, 1);
    EXPECT_EQ(s.QL, 7);
    EXPECT_EQ(s.CoeffK, 1.400823478);
    EXPECT_EQ(s.VbReflex + s.Fb + s.EBP + s.FsImpedenza + s.ZmaxImpedenza, 0);
    EXPECT_EQ(s.Collegamento, "biamp");
    EXPECT_EQ(s.Rs, 0.1);
    EXPECT_EQ(s.SpessoreLegno, 18);
    EXPECT_TRUE(s.CassaX.empty() && s.SplMaxX.empty() && s.ImpedenzaY.empty());
    EXPECT_EQ(s.CassaRossoX.size(), 1u);
    EXPECT_FALSE(s.MostraFaseBlu || s.Modificato || s.ProgettoAperto || s.ProgettoDaImpedenza);
    EXPECT_EQ(s.EsitoSalvataggio, 0);
}

}  // namespace
}  // namespace bw
