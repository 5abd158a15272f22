// The box-response and impedance graphs printed from their windows' File >
// Print, recorded page by page: the header with its title and time stamp,
// the window's own picture framed, the value and frequency labels, the
// names of the axes, in drawing order.
#include <cmath>

#include "printing/DataStampa.h"
#include "tests/printing/Banco.h"

namespace bw {
namespace {

using test::Disegno;
using test::DocumentoRegistrato;

// Shared ground for the page tests. Each print is scripted first, by queuing the dialog's answer
// (and a message, if one is due), then started from the graph window and read back from the
// recorded documents.
struct Grafici : ::testing::Test {
    // Stands first because stampa and s below are references into it, and members are initialised
    // in the order of declaration.
    test::Banco b;
    test::StampaFinta& stampa = b.fx.stampa;
    DesignState& s = b.s;

    // Queues the dialog answer before starting the print, then returns the first recorded page.
    // The size check counts all the documents held, not just the new ones, so the list must be
    // empty beforehand. The reference dies when documenti is cleared.
    const DocumentoRegistrato& stampaCassa(int copie = 1)
    {
        stampa.expectDialog(copie);
        b.StampaDalGrafico("frmgrafcassa");
        EXPECT_EQ(int(stampa.documenti.size()), copie);
        return stampa.documenti.front();
    }
    void mostraImpedenza()
    {
        // The peak is 6.2 x (1 + 4.1 / 0.42) = 66.7. Showing the curve gives the graph height 76,
        // so a test that wants another height must assign it after this call.
        test::Impedenza(s, 6.2, 32, 4.1, 0.42);  // peak 66.7 ohm: H = 76
        Modello m = b.p.modello();
        MostraGraficoImpedenza(m);
    }
};

// Built with TestoDataOra rather than typed out, so the expected titles follow whatever date
// format is in force; the DataStampa test at the end pins the format itself.
const std::string Ora = TestoDataOra(QDateTime(QDate(2026, 12, 12), QTime(15, 4, 5)));

TEST_F(Grafici, BoxResponsePageInDrawingOrder)
{
    b.Progetta("ref");
    s.OffsetGrafico = 66;
    const DocumentoRegistrato& d = stampaCassa();
    EXPECT_TRUE(d.finito);
    EXPECT_FALSE(d.formato.portrait);

    // Holds just the seven texts drawn before the picture, the title and six levels, in order.
    // Everything after them is checked by index.
    std::vector<Disegno> atteso;
    auto testo = [&](int x, int y, const std::string& t) {
        Disegno e;
        e.x = x;
        e.y = y;
        e.testo = t;
        atteso.push_back(e);
    };
    testo(2000, 580, "Funzione di trasferimento. Diffusore: W300  " + Ora);
    // H 66: k 1, n 682 (from 681.8); -30 dB at the bottom.
    const int y[] = {4608, 3926, 3244, 2562, 1880, 1198};
    const char* livelli[] = {"-30", "-20", "-10", "0", "10", "20"};
    // The step between levels is 45000 / H, here 45000 / 66 = 681.8, rounded to 682. The lowest
    // label stands one step above 5290, at 4608, and each further 10 dB goes up by one step.
    for (int j = 0; j < 6; ++j)
        testo(500, y[j], livelli[j]);
    // Title and levels, picture and frame, frequencies, axis names: 24 items. It is an ASSERT
    // because the fixed indexes up to 23 below rely on it.
    ASSERT_EQ(d.disegni.size(), 7u + 2 + 13 + 2);
    for (std::size_t i = 0; i < atteso.size(); ++i) {
        EXPECT_EQ(d.disegni[i].tipo, Disegno::Testo) << i;
        EXPECT_EQ(d.disegni[i].testo, atteso[i].testo) << i;
        EXPECT_EQ(d.disegni[i].x, atteso[i].x) << i;
        EXPECT_EQ(d.disegni[i].y, atteso[i].y) << i;
    }
    // The window's own picture, as drawn, framed exactly.
    const Disegno& g = d.disegni[7];
    EXPECT_EQ(g.tipo, Disegno::Grafico);
    EXPECT_EQ(g.immagine, &b.p.finestre.Picture("frmgrafcassa", "pctgraf"));
    EXPECT_FALSE(g.immagine->segmenti().empty());
    // The picture is given by position and size, the frame by two opposite corners: 900 + 7372 =
    // 8272 and 800 + 4536 = 5336. A change to one must be carried to the other.
    EXPECT_EQ(std::tie(g.x, g.y, g.w, g.h), std::make_tuple(900, 800, 7372, 4536));
    const Disegno& r = d.disegni[8];
    EXPECT_EQ(r.tipo, Disegno::Riquadro);
    EXPECT_EQ(std::tie(r.x, r.y, r.x2, r.y2), std::make_tuple(900, 800, 8272, 5336));
    // The frequencies, each under its place on the pasted graph: 10 Hz at
    // its left edge, 5 kHz at its right (x = 20 log10 f from 20 to 73.96).
    const struct {
        const char* testo;
        int x;
        double hz;
    } frequenze[] = {{"10", 800, 10},     {"20", 1625, 20},   {"30", 2120, 30},   {"40", 2460, 40},
                     {"50", 2730, 50},    {"100", 3510, 100}, {"200", 4330, 200}, {"300", 4810, 300},
                     {"1k", 6280, 1000},  {"2k", 7110, 2000}, {"3k", 7600, 3000}, {"4k", 7940, 4000},
                     {"5k", 8180, 5000}};
    for (int i = 0; i < 13; ++i) {
        const Disegno& f = d.disegni[9 + i];
        EXPECT_EQ(f.testo, frequenze[i].testo);
        EXPECT_EQ(f.x, frequenze[i].x);
        EXPECT_EQ(f.y, 5380);
        // Maps a frequency to its place on the logarithmic axis. For 100 Hz, (40 - 20) / 53.96 x
        // 7372 + 900 gives about 3632, while the text starts at 3510. The 122 twips between them
        // let the label straddle its place, within the 160 allowed.
        const double sotto = 900 + (20 * std::log10(frequenze[i].hz) - 20) / 53.96 * 7372;
        EXPECT_NEAR(f.x, sotto, 160) << f.testo;  // its text stands across the place
    }
    EXPECT_EQ(d.disegni[22].testo, "Frequenza Hz");
    EXPECT_EQ(std::tie(d.disegni[22].x, d.disegni[22].y), std::make_tuple(4247, 5600));
    EXPECT_EQ(d.disegni[23].testo, "dB");
    EXPECT_EQ(std::tie(d.disegni[23].x, d.disegni[23].y), std::make_tuple(100, 2550));
}

TEST_F(Grafici, TitleOfTheBoxResponsePage)
{
    b.Progetta("chi");
    const struct {
        const char* titolo;
        const char* stampato;
    } casi[] = {
        {"Test.pro", "Test"},
        {"W18EX001", "W18EX001"},  // a model name typed on the sheet
        {"W18E", "W18E"},
        {"ab", "ab"},              // one to three characters never fail
        {".pro", ""},
        {"", ""},                  // three blanks between the colon and the date
    };
    for (const auto& c : casi) {
        stampa.documenti.clear();
        // Set after the design, which leaves a title of its own. A project extension is dropped,
        // but a name without one must stay whole: cutting four characters blindly would turn
        // W18EX001 into W18E, and W18E into nothing.
        s.TitoloProgetto = c.titolo;
        const DocumentoRegistrato& d = stampaCassa();
        EXPECT_EQ(d.disegni.front().testo,
                  std::string("Funzione di trasferimento. Diffusore: ") + c.stampato + "  " + Ora)
            << c.titolo;
    }
}

TEST_F(Grafici, EachCopyCarriesTheTimeItWasDrawn)
{
    b.Progetta("ref");
    // The clock now moves on one second per reading. The stamps 15:04:05 and 15:04:06 therefore
    // show one reading for each copy: a single reading for the whole job would repeat the first
    // stamp, and extra ones would push the second later.
    b.fx.clock.passo = 1;
    stampaCassa(2);
    const std::string primo = stampa.documenti[0].disegni.front().testo;
    const std::string secondo = stampa.documenti[1].disegni.front().testo;
    EXPECT_EQ(primo, "Funzione di trasferimento. Diffusore: W300  " + Ora);
    EXPECT_EQ(secondo, "Funzione di trasferimento. Diffusore: W300  " +
                           TestoDataOra(QDateTime(QDate(2026, 12, 12), QTime(15, 4, 6))));
    EXPECT_TRUE(stampa.documenti[1].finito);
}

TEST_F(Grafici, ImpedancePage)
{
    mostraImpedenza();
    // The extension goes even in capitals, and the blanks inside the name stay.
    s.TitoloFileImpedenza = "woofer free air.OVL";
    // Replaces the 76 left by showing the curve. The step is then 45000 / 60 = 750 and the lowest
    // label stands at 5290 - 750 = 4540.
    s.OffsetGraficoImpedenza = 60;
    stampa.expectDialog(1);
    b.StampaDalGrafico("frmgrafico");
    ASSERT_EQ(stampa.documenti.size(), 1u);
    const DocumentoRegistrato& d = stampa.documenti[0];
    EXPECT_EQ(d.disegni[0].testo, "Grafico impedenza. Trasduttore: woofer free air  " + Ora);
    EXPECT_EQ(std::tie(d.disegni[0].x, d.disegni[0].y), std::make_tuple(2000, 580));
    // H 60: k 1, n 750; the values themselves, in ohm.
    const int y[] = {4540, 3790, 3040, 2290, 1540, 790};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(d.disegni[1 + j].testo, std::to_string(10 * (j + 1)));
        EXPECT_EQ(std::tie(d.disegni[1 + j].x, d.disegni[1 + j].y), std::make_tuple(500, y[j]));
    }
    EXPECT_EQ(d.disegni[7].immagine, &b.p.finestre.Picture("frmgrafico", "pctgrafimp"));
    EXPECT_EQ(d.disegni[8].tipo, Disegno::Riquadro);
    const struct {
        const char* testo;
        int x;
    } frequenze[] = {{"10", 1800}, {"20", 2377}, {"100", 3680}, {"200", 4247},
                     {"1k", 5700}, {"2k", 6267}, {"10k", 7620}, {"20k", 8230}};
    // Title, six values, picture and frame make nine, then eight frequencies and two axis names.
    ASSERT_EQ(d.disegni.size(), 9u + 8 + 2);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d.disegni[9 + i].testo, frequenze[i].testo);
        EXPECT_EQ(std::tie(d.disegni[9 + i].x, d.disegni[9 + i].y), std::make_tuple(frequenze[i].x, 5380));
    }
    EXPECT_EQ(d.disegni[17].testo, "Frequenza Hz");
    EXPECT_EQ(d.disegni[18].testo, "Ohm");
    EXPECT_EQ(std::tie(d.disegni[18].x, d.disegni[18].y), std::make_tuple(100, 2550));
}

TEST_F(Grafici, ImpedanceTitleAndHeightAsTheyAre)
{
    mostraImpedenza();
    // Graph height 76 from the curve's peak: k 1, n 592 (from 592.1), seven labels.
    s.TitoloFileImpedenza = "misura.txt";
    stampa.expectDialog(1);
    b.StampaDalGrafico("frmgrafico");
    const DocumentoRegistrato& d = stampa.documenti[0];
    EXPECT_EQ(d.disegni[0].testo, "Grafico impedenza. Trasduttore: misura  " + Ora);
    EXPECT_EQ(d.disegni[1].y, 5290 - 592);
    EXPECT_EQ(d.disegni[7].testo, "70");
    // The seventh label moves the picture from index 7, where six labels leave it, to 8.
    EXPECT_EQ(d.disegni[8].tipo, Disegno::Grafico);
}

TEST_F(Grafici, TheToolsCurveIsTitledByItsOwnFile)
{
    // A project's imported measurement, then the inductance tool's own file
    // shown over it: the page carries the curve shown, its height and its
    // file's title.
    mostraImpedenza();
    s.TitoloFileImpedenza = "woofer.ovl";
    // The helper fills the project's own curve, so the tool's curve is made there, copied across,
    // and the project's is then made again. Without that second call both curves would be the same
    // and the test could not tell them apart.
    test::Impedenza(s, 3.4, 55, 2.8, 0.55);  // peak 20.7 ohm
    s.ImpedenzaStrumentiX = s.ImpedenzaX;
    s.ImpedenzaStrumentiY = s.ImpedenzaY;
    s.OffsetGraficoImpedenzaStrumenti = 30;
    // The title comes from a full path here: the folders and the extension are dropped, leaving
    // "Midwoofer sweep".
    s.PercorsoImpedenzaStrumenti = "/home/me/Impedance/Midwoofer sweep.TXT";
    test::Impedenza(s, 6.2, 32, 4.1, 0.42);
    Modello m = b.p.modello();
    MostraGraficoImpedenza(m, CurvaImpedenza::Strumenti);
    stampa.expectDialog(1);
    b.StampaDalGrafico("frmgrafico");
    const DocumentoRegistrato& d = stampa.documenti.at(0);
    EXPECT_EQ(d.disegni[0].testo, "Grafico impedenza. Trasduttore: Midwoofer sweep  " + Ora);
    // H 30: k 1, n 1500, labels 10, 20, 30.
    EXPECT_EQ(d.disegni[1].testo, "10");
    EXPECT_EQ(d.disegni[1].y, 3790);
    EXPECT_EQ(d.disegni[3].testo, "30");
    // Three labels put the picture at index 4, which also shows that no fourth level was printed.
    EXPECT_EQ(d.disegni[4].tipo, Disegno::Grafico);

    // The project's curve shown again: its own title and height.
    MostraGraficoImpedenza(m, CurvaImpedenza::Progetto);
    stampa.expectDialog(1);
    b.StampaDalGrafico("frmgrafico");
    const DocumentoRegistrato& e = stampa.documenti.at(1);
    EXPECT_EQ(e.disegni[0].testo, "Grafico impedenza. Trasduttore: woofer  " + Ora);
    // A seventh label needs a height of at least 70, so the tool's 30 has not stayed behind in the
    // project's graph.
    EXPECT_EQ(e.disegni[7].testo, "70");  // H 76
}

TEST_F(Grafici, AGraphHeightOfOneStopsBeforeAnyPage)
{
    mostraImpedenza();
    // The step would be 45000 / 1, which is reported as too large. The dialog is answered before
    // the failure, so its answer must still be queued.
    s.OffsetGraficoImpedenza = 1;
    stampa.expectDialog(1);
    b.fx.msg.expect("An error occurred while printing. The result is too large", "Error",
                    Icon::Exclamation);
    b.StampaDalGrafico("frmgrafico");
    EXPECT_TRUE(stampa.documenti.empty());
}

TEST_F(Grafici, CancelLeavesTheWindowAsItWas)
{
    b.Progetta("ref");
    // Counted before the print, so that a picture cleared or redrawn differently by a cancelled
    // dialog would show up.
    const std::size_t segmenti = b.p.finestre.Picture("frmgrafcassa", "pctgraf").segmenti().size();
    stampa.expectDialog(std::nullopt);
    b.StampaDalGrafico("frmgrafcassa");
    EXPECT_TRUE(stampa.documenti.empty());
    EXPECT_TRUE(b.p.windows.isLoaded("frmgrafcassa"));
    EXPECT_EQ(b.p.finestre.Picture("frmgrafcassa", "pctgraf").segmenti().size(), segmenti);
}

TEST(GraficiItaliano, TheHeaderAndAxisNameAreItalianInEveryLanguageTheMessageIsNot)
{
    test::Banco b(Language::Italian);
    b.Progetta("ref");
    b.fx.stampa.expectDialog(1);
    b.StampaDalGrafico("frmgrafcassa");
    const DocumentoRegistrato& d = b.fx.stampa.documenti.at(0);
    EXPECT_EQ(d.disegni[0].testo.rfind("Funzione di trasferimento. Diffusore: W300  ", 0), 0u);
    EXPECT_NE(d.testo("Frequenza Hz"), nullptr);
    EXPECT_NE(d.testo("dB"), nullptr);

    // A height of zero makes the step a division by zero. It is set after the first print, which
    // needs a valid height.
    b.s.OffsetGrafico = 0;
    b.fx.stampa.expectDialog(1);
    b.fx.msg.expect("La stampa non è andata a buon fine. Divisione per zero", "Errore",
                    Icon::Exclamation);
    b.StampaDalGrafico("frmgrafcassa");
    // The one document is that of the first print; the failed one adds none.
    EXPECT_EQ(b.fx.stampa.documenti.size(), 1u);
}

TEST(DataStampa, ShortDateAndTimeWithSecondsDateAloneAtMidnight)
{
    // The locales are passed explicitly so that the results do not depend on the machine's
    // settings.
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const QLocale it(QLocale::Italian, QLocale::Italy);
    const QDate data(2026, 3, 7);
    EXPECT_EQ(TestoData(data, gb), "07/03/2026");
    EXPECT_EQ(TestoDataOra(QDateTime(data, QTime(9, 5, 2)), gb), "07/03/2026 09:05:02");
    EXPECT_EQ(TestoDataOra(QDateTime(data, QTime(9, 5, 2)), it), "07/03/26 09:05:02");
    // Exactly midnight prints the date alone; one second later, in the next check, the time is
    // back.
    EXPECT_EQ(TestoDataOra(QDateTime(data, QTime(0, 0, 0)), gb), "07/03/2026");
    EXPECT_EQ(TestoDataOra(QDateTime(data, QTime(0, 0, 1)), gb), "07/03/2026 00:00:01");
}

}  // namespace
}  // namespace bw
