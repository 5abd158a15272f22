// The SPL window and its opener: the level at 1 W / 1 m of either box type
// checked against the lumped circuit, a measured response imported and
// summed with it, Add Graphics, Delete and the heights they draw with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphs/FrmSpl.h"
#include "tests/graphs/Apritori.h"

namespace bw::test {
namespace {

struct Spl : Progetto, CartellaFile {
    FrmSpl& w() { return finestra<FrmSpl>("frmspl"); }
    Immagine& pic() { return picture("frmspl"); }
    void apri() { azione(tocca("frmgrafcassa"), "mnuspl")->trigger(); }
    void clic(const char* nome) { dynamic_cast<QAbstractButton&>(*w().control(nome)).click(); }
    void importa(const std::string& percorso)
    {
        fx.dialoghi.expectOpen(percorso);
        azione(w(), "mnuimportaOverlay")->trigger();
        fx.dialoghi.verify();
    }
    struct Comandi {
        bool somma, cancella, importa;
        bool operator==(const Comandi&) const = default;
    };
    Comandi comandi()
    {
        return {w().Enabled("cmdsommaspl"), w().Enabled("cmdcancellaspl"), w().Enabled("mnuimportaOverlay")};
    }
    // A measured response on the curves' grid: one record per grid point
    // from 0.7324 Hz, `livello(f)` dB, up to `fine` Hz.
    template <class L>
    std::string SulGriglia(const std::string& nome, double fine, L livello)
    {
        std::string t = "Freq SPL\r\n";
        double f = 0;
        char riga[64];
        while ((f += 0.7324) < fine) {
            std::snprintf(riga, sizeof riga, "%.6f %.6f\r\n", f, livello(f));
            t += riga;
        }
        return Scrivi(nome, t);
    }
};

inline std::ostream& operator<<(std::ostream& o, const Spl::Comandi& c)
{
    return o << "{Add " << c.somma << ", Delete " << c.cancella << ", import " << c.importa << "}";
}

TEST_F(Spl, EachBoxTypesLevelAtOneWattAgreesWithTheCircuit)
{
    // Closed, one driver at 1 W (Eg = sqrt(Re)).
    apri();
    EXPECT_EQ(w().windowTitle(), "Spl @ 1W/1m");
    int H = s.OffsetGraficoSpl;
    auto nera = Tracciata(pic(), ColoreNero, H);
    ASSERT_EQ(nera.size(), 2730u);
    const Circuito chiusa = CircuitoChiuso(std::sqrt(woofer.Re));
    for (double f : {25.0, 45.0, 200.0})
        EXPECT_NEAR(ValoreA(nera, f), chiusa.Spl(FrequenzaA(nera, f), Rho), 0.01) << f;
    EXPECT_EQ(pic().ScaleHeight(), H);

    // Vented, two drivers in parallel, the sheet's Fs empty and an imported
    // impedance's in its place: +6 dB for the second driver.
    Reflex();
    s.NumDriver = 2;
    s.Collegamento = "parallel";
    s.VolApparenteReflex = s.VbReflex = 0.08;
    foglio().SetText("txtfs", "");
    s.FsImpedenza = 30;
    pic().Cls();
    apri();
    H = s.OffsetGraficoSpl;
    nera = Tracciata(pic(), ColoreNero, H);
    ASSERT_EQ(nera.size(), 2730u);
    const Circuito reflex = CircuitoReflex(std::sqrt(woofer.Re));
    for (double f : {20.0, 32.0, 60.0, 300.0})
        EXPECT_NEAR(ValoreA(nera, f), reflex.Spl(FrequenzaA(nera, f), Rho), 0.01) << f;
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(Spl, LoadStartsWithoutSumOrOverlays)
{
    apri();
    EXPECT_EQ(comandi(), (Comandi{false, false, true}));
    EXPECT_EQ(w().Caption("lblnomegrafspl"), "Frequency - dB Spl");
    EXPECT_EQ(w().Caption("cmdsommaspl"), "&Add Graphics");
    EXPECT_EQ(w().Caption("cmdcancellaspl"), "&Delete");
    EXPECT_EQ(w().Caption("lblfrequenzaspl"), "Frequency Hz");
    EXPECT_FALSE(w().Enabled("mnusalvasplRosso"));
    EXPECT_FALSE(w().Enabled("mnusalvaSplBlu"));
    EXPECT_FALSE(w().Visible("chkonoff1"));
    EXPECT_TRUE(s.SplAperto);
}

TEST_F(Spl, AnImportIsSummedWithTheCurveAndAddGraphicsDrawsTheSum)
{
    apri();
    const int H0 = s.OffsetGraficoSpl;
    const std::size_t neri = Conta(pic(), ColoreNero);
    // A measurement 3 dB above the 1 W level, to 2 kHz and beyond.
    const auto percorso = SulGriglia("misura.ovl", 2500, [](double) { return 3.0; });
    importa(percorso);
    // Green over the graph as it stands, on its grid's height.
    EXPECT_EQ(pic().ScaleHeight(), H0);
    const auto verde = Tracciata(pic(), ColoreMisura, H0);
    ASSERT_EQ(verde.size(), 2728u);  // 2730 records below 2000 Hz, the last not joined
    EXPECT_NEAR(ValoreA(verde, 100), 3, 1e-9);
    EXPECT_EQ(comandi(), (Comandi{true, true, false}));
    EXPECT_EQ(Conta(pic(), ColoreSomma), 0u);

    // Add Graphics: the picture cleared, the grid at the sum's height, the
    // curve, the sum and the measured response.
    clic("cmdsommaspl");
    const int H = s.OffsetGraficoSpl;
    EXPECT_EQ(pic().ScaleHeight(), H);
    EXPECT_EQ(Conta(pic(), ColoreNero), neri);
    const auto somma = Tracciata(pic(), ColoreSomma, H);
    ASSERT_EQ(somma.size(), 2728u);
    const Circuito c = CircuitoChiuso(std::sqrt(woofer.Re));
    for (double f : {30.0, 45.0, 500.0})
        EXPECT_NEAR(ValoreA(somma, f), 3 + c.Spl(FrequenzaA(somma, f), Rho), 0.01) << f;
    EXPECT_EQ(Conta(pic(), ColoreMisura), 2728u);
    EXPECT_EQ(comandi(), (Comandi{false, true, false}));

    // Nothing left to add: a second Add draws nothing, nor after Delete,
    // whatever another window has left in the program's sum.
    const std::size_t prima = pic().segmenti().size();
    w().cmdsommaspl_Click();
    EXPECT_EQ(pic().segmenti().size(), prima);
    clic("cmdcancellaspl");
    s.SommaX = s.SplX;
    s.SommaY = s.SplY;
    w().cmdsommaspl_Click();
    EXPECT_EQ(Conta(pic(), ColoreSomma), 0u);
    EXPECT_EQ(comandi(), (Comandi{false, false, true}));

    // Storing a shown overlay again drops an imported sum: back to no import.
    w().sovrapposizioni().cmdset1_Click();
    importa(percorso);
    w().sovrapposizioni().cmdset1_Click();
    EXPECT_EQ(comandi(), (Comandi{false, false, true}));
    w().cmdsommaspl_Click();
    EXPECT_EQ(Conta(pic(), ColoreSomma), 0u);
    EXPECT_EQ(Conta(pic(), ColoreRosso), 2730u);
}

TEST_F(Spl, TheHeightIsTheLargestSumRoundedHalfToEvenPlusTen)
{
    apri();
    // A flat SPL curve at 0 dB: the sum is the measurement itself.
    std::fill(s.SplY.begin(), s.SplY.end(), 0.0);
    struct Caso {
        double picco;
        int H;
    };
    for (const Caso k : {Caso{84.5, 94}, Caso{85.5, 96}, Caso{-3, 10}}) {
        SCOPED_TRACE(k.picco);
        const auto percorso = SulGriglia("h.ovl", 1000, [&](double f) {
            return k.picco < 0 ? k.picco - f / 1000 : (f > 99 && f < 101 ? k.picco : 40.0);
        });
        importa(percorso);
        EXPECT_EQ(s.OffsetGraficoSpl, k.H);
        clic("cmdsommaspl");
        EXPECT_EQ(pic().ScaleHeight(), k.H);
        // Delete: the height of the SPL curve alone (all 0: 10).
        clic("cmdcancellaspl");
        EXPECT_EQ(s.OffsetGraficoSpl, 10);
        EXPECT_EQ(pic().ScaleHeight(), 10);
    }
}

TEST_F(Spl, AFileWithNothingBelow2kHzIsRefusedAndChangesNothing)
{
    apri();
    const int H = s.OffsetGraficoSpl;
    const std::size_t segmenti = pic().segmenti().size();
    std::string testo = "header\r\n";
    for (int f = 2000; f < 3000; f += 100)
        testo += std::to_string(f) + " 80\r\n";
    const auto percorso = Scrivi("alto.ovl", testo);
    std::string messaggio;
    fx.msg.capture(&messaggio, "Error", Icon::Critical);
    importa(percorso);
    fx.msg.verify();
    EXPECT_EQ(messaggio.rfind("The file could not be opened. ", 0), 0u) << messaggio;
    EXPECT_EQ(s.OffsetGraficoSpl, H);
    EXPECT_EQ(pic().segmenti().size(), segmenti);
    EXPECT_EQ(comandi(), (Comandi{false, false, true}));
    // A cancelled dialog does nothing at all.
    fx.dialoghi.expectOpen(std::nullopt);
    azione(w(), "mnuimportaOverlay")->trigger();
    EXPECT_EQ(comandi(), (Comandi{false, false, true}));
}

TEST_F(Spl, EachGraphDrawsOverItsPictureWithItsOwnHeight)
{
    apri();
    const int H0 = s.OffsetGraficoSpl;
    w().sovrapposizioni().cmdset1_Click();  // red overlay shown
    w().sovrapposizioni().chkonoff1->setChecked(false);
    const auto percorso = SulGriglia("m.ovl", 2100, [](double) { return 30.0; });
    importa(percorso);
    const int Hsomma = s.OffsetGraficoSpl;
    ASSERT_NE(Hsomma, H0);
    // The maximum-SPL graph draws meanwhile on a height of its own.
    azione(w(), "mnusplmax")->trigger();
    ASSERT_NE(s.OffsetGraficoSplMax, Hsomma);
    EXPECT_EQ(s.OffsetGraficoSpl, Hsomma);
    // Ticking the red overlay draws it on the SPL grid as drawn.
    w().sovrapposizioni().chkonoff1->setChecked(true);
    const auto rossa = Tracciata(pic(), ColoreRosso, H0);
    ASSERT_FALSE(rossa.empty());
    EXPECT_NEAR(ValoreA(rossa, 45), ValoreA(Tracciata(pic(), ColoreNero, H0), 45), 1e-9);
    // Add Graphics draws at the import's height.
    clic("cmdsommaspl");
    EXPECT_EQ(pic().ScaleHeight(), Hsomma);
}

// SPL, air velocity, SPL, air velocity; then on the SPL window a shown
// overlay stored again and an overlay unticked, each a full redraw: the
// SPL graph is drawn on the height of its own last drawing, its curve and
// overlays at their levels, never on the air velocity's scale (0 to 40 m/s)
// with the curve off the top.
TEST_F(Spl, ItsRedrawsKeepItsOwnHeightWhateverTheOtherGraphsDrew)
{
    Reflex();
    for (int volta = 0; volta < 2; ++volta) {
        apri();
        azione(w(), "mnuairspeed")->trigger();
    }
    const Circuito c = CircuitoReflex(std::sqrt(woofer.Re));
    double picco = 0;
    for (double f = 0.7324; f < 2000; f += 0.7324)
        picco = std::max(picco, c.Spl(f, Rho));
    const int H = static_cast<int>(std::nearbyint(picco)) + 10;
    ASSERT_LT(picture("frmairspeed").ScaleHeight(), H / 2) << "the air velocity drew last, far lower";
    // The curve of a colour lies where the circuit's level is.
    auto alSuoPosto = [&](const char* passo, std::uint32_t colore) {
        EXPECT_EQ(pic().ScaleHeight(), H) << passo;
        const auto curva = Tracciata(pic(), colore, H);
        ASSERT_EQ(curva.size(), 2730u) << passo;
        for (double f : {20.0, 32.0, 300.0})
            EXPECT_NEAR(ValoreA(curva, f), c.Spl(FrequenzaA(curva, f), Rho), 0.02) << passo << " at " << f;
    };

    w().sovrapposizioni().cmdset1_Click();  // the red overlay stored and shown
    w().sovrapposizioni().cmdset1_Click();  // stored again while shown: drawn anew
    alSuoPosto("Set", ColoreNero);
    alSuoPosto("Set", ColoreRosso);

    w().sovrapposizioni().cmdset2_Click();
    w().sovrapposizioni().chkonoff1->setChecked(false);  // the red one off: drawn anew
    alSuoPosto("untick", ColoreNero);
    alSuoPosto("untick", ColoreBlu);
    EXPECT_EQ(Conta(pic(), ColoreRosso), 0u);

    // The other two keep theirs: the air velocity's Redraw at the power it
    // showed draws on the height it had.
    const int Hvelocita = static_cast<int>(picture("frmairspeed").ScaleHeight());
    azione(w(), "mnusplmax")->trigger();
    EXPECT_EQ(s.OffsetGraficoVelocita, Hvelocita);
    EXPECT_EQ(s.OffsetGraficoSpl, H);
}

TEST_F(Spl, ClosingErasesTheCurveAndTheOverlays)
{
    apri();
    w().sovrapposizioni().cmdset2_Click();
    ASSERT_TRUE(s.SplBluPresente);
    azione(w(), "mnuchiudi")->trigger();
    flush();
    EXPECT_FALSE(s.SplAperto);
    EXPECT_TRUE(s.SplY.empty());
    EXPECT_TRUE(s.SplBluY.empty());
    EXPECT_FALSE(s.SplBluPresente || s.MostraSplBlu);
    apri();
    EXPECT_FALSE(w().Visible("chkonoff2"));
    EXPECT_FALSE(s.SplY.empty());
}

}  // namespace
}  // namespace bw::test
