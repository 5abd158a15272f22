// The measured impedance on the sheet: Import Impedance Transducer with its
// dialog, progress bar and results checked against a driver's textbook
// free-air impedance, the failures that change nothing, Show Impedance, Undo
// Importing Impedance, and when the import is available on a project made
// from a measurement. Pictures for eyes: build/impedance-import-par.png (the
// Parameters page after an import), build/impedance-import-graph.png.
#include <QAction>
#include <QProgressBar>
#include <QTemporaryDir>
#include <cmath>
#include <complex>
#include <fstream>

#include "graphs/FinestreGrafici.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/state/Numeri.h"
#include "platform/Colours.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

std::string Fixture(const std::string& nome)
{
    return std::string(BW_SOURCE_DIR) + "/tests/fixtures/impedenza/" + nome;
}

std::uintmax_t Lunghezza(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary | std::ios::ate);
    return static_cast<std::uintmax_t>(f.tellg());
}

// A driver in free air, the textbook electrical model: the voice coil's Re
// in series with the motional resonance Res = Re Qms / Qes at Fs.
struct Driver {
    double Re, Fs, Qms, Qes;
    double Z(double f) const
    {
        const std::complex<double> j(0, 1);
        return std::abs(Re + Re * Qms / Qes / (1.0 + j * Qms * (f / Fs - Fs / f)));
    }
    // Where |Z| crosses Re sqrt(r0), r0 = (Re + Res) / Re: |Z|^2 =
    // ((Re + Res)^2 + Re^2 X^2) / (1 + X^2) with X = Qms (f/Fs - Fs/f)
    // equals Re^2 r0 where X^2 = r0, so f = Fs (sqrt(1 + k^2/4) -/+ k/2),
    // k = sqrt(r0) / Qms.
    std::pair<double, double> Incroci(double r0) const
    {
        const double k = std::sqrt(r0) / Qms;
        return {Fs * (std::sqrt(1 + k * k / 4) - k / 2), Fs * (std::sqrt(1 + k * k / 4) + k / 2)};
    }
};

// The fixture woofer_28hz_tre_colonne.txt: this driver's |Z| and phase,
// 48 points per octave from 10 Hz to 20 kHz with 28 Hz on the grid, written
// with four decimals, tab-separated, CR LF, under a two-line header.
const Driver Woofer{6.2, 28, 5.0, 0.45};
constexpr int PerOttava = 48;
constexpr int PrimoK = -71;   // 28 * 2^(-71/48) = 10.04 Hz
constexpr int UltimoK = 455;  // 28 * 2^(455/48) = 19983 Hz
constexpr int Record = UltimoK - PrimoK + 1;

double Arrotonda4(double x) { return std::round(x * 1e4) / 1e4; }
double FrequenzaK(int k) { return Arrotonda4(Woofer.Fs * std::pow(2.0, double(k) / PerOttava)); }

// What the import must derive from that file, by hand: the peak on the grid
// at Fs, Re (1 + Qms / Qes) as the file writes it; each crossing the mean of
// the two records around the textbook crossing of Re sqrt(Zmax / Re).
struct Attesi {
    double Fs, Zmax, Zmin, fA, fB, Banda, Qms;
};
Attesi AttesiWoofer()
{
    Attesi a{};
    a.Fs = Woofer.Fs;
    a.Zmax = Arrotonda4(Woofer.Re * (1 + Woofer.Qms / Woofer.Qes));
    a.Zmin = Arrotonda4(Woofer.Z(FrequenzaK(UltimoK)));
    const auto [f1, f2] = Woofer.Incroci(a.Zmax / Woofer.Re);
    auto media = [](double f) {
        int k = PrimoK + 1;
        while (FrequenzaK(k) < f)
            ++k;
        return (FrequenzaK(k - 1) + FrequenzaK(k)) / 2;
    };
    a.fA = media(f2);
    a.fB = media(f1);
    a.Banda = a.fA - a.fB;
    a.Qms = std::sqrt(a.Zmax / Woofer.Re) * a.Fs / a.Banda;
    return a;
}

// The boxes the import writes, and what it leaves in the design.
const char* const Caselle[] = {"txtzmin", "txtzmax", "txtfs", "txtfstrasdu", "txtfl", "txtfh", "txtbw",
                               "txtqmesin"};

struct Istantanea {
    std::vector<std::string> testi;
    Curva X, Y;
    double Fs, Zmax, Banda;
    int H;
    std::string titolo;
    bool grafico, importa, annulla;
    bool operator==(const Istantanea&) const = default;
};

// A program with the main frame, the sheet and the real graph windows.
struct Banco {
    Ambiente a;
    Program& p = a.p;
    DesignState& s = a.s;
    Banco()
    {
        RegistraFinestreGrafici(p);
        a.consegna();
    }
    Frmthsm& foglio() { return a.foglio(); }
    QAction& menu(const char* nome)
    {
        auto* x = dynamic_cast<QAction*>(foglio().control(nome));
        if (!x)
            ADD_FAILURE() << "no menu command " << nome;
        return *x;
    }
    QProgressBar& barra() { return *dynamic_cast<QProgressBar*>(foglio().control("prgbar")); }
    // A new project from an impedance measurement, Re typed with the keys.
    void progetto(const char* re = "6.2")
    {
        a.frame.mnuthisma->trigger();
        a.vai("par", "txtrvc");
        a.digita("txtrvc", re);
    }
    // Import Impedance Transducer from its menu, the dialog answering `file`.
    void importa(const std::string& file)
    {
        a.fx.dialoghi.expectOpen(file);
        menu("mnuimporta").trigger();
        a.fx.dialoghi.verify();
    }
    Istantanea istantanea()
    {
        Istantanea i{};
        for (const char* n : Caselle)
            i.testi.push_back(foglio().Text(n));
        i.X = s.ImpedenzaX;
        i.Y = s.ImpedenzaY;
        i.Fs = s.FsImpedenza;
        i.Zmax = s.ZmaxImpedenza;
        i.Banda = s.BandaImpedenza;
        i.H = s.OffsetGraficoImpedenza;
        i.titolo = s.TitoloFileImpedenza;
        i.grafico = foglio().Enabled("mnugrafico");
        i.importa = foglio().Enabled("mnuimporta");
        i.annulla = foglio().Enabled("mnuannullasequenza");
        return i;
    }
    double valore(const char* casella) { return Val(foglio().Text(casella)); }
    // The impedance window's black curve.
    std::vector<Segmento> curva()
    {
        std::vector<Segmento> out;
        for (const Segmento& seg : p.finestre.Picture("frmgrafico", "pctgrafimp").segmenti())
            if (seg.colore == ColoreNero)
                out.push_back(seg);
        return out;
    }
};

struct Impedenza_ : ::testing::Test, Banco {};

TEST_F(Impedenza_, AWoofersMeasurementGivesItsParametersOnTheParametersPage)
{
    progetto();
    ASSERT_TRUE(foglio().Enabled("mnuimporta"));
    foglio().TabStrip1->Select(std::string("gen"));  // the import goes to its page itself
    const std::string file = Fixture("woofer_28hz_tre_colonne.txt");
    importa(file);

    // The Open dialog as the import asks for it.
    ASSERT_EQ(a.fx.dialoghi.asked.size(), 1u);
    const DialogoFile& d = a.fx.dialoghi.asked[0].d;
    EXPECT_FALSE(a.fx.dialoghi.asked[0].save);
    EXPECT_EQ(d.filtro, "Impedance Measurement (*.ovl)|*.ovl|File di testo (*.txt)|*.txt");
    EXPECT_EQ(d.indiceFiltro, 1);
    EXPECT_EQ(d.estensione, ".ovl");
    EXPECT_EQ(d.nomeFile, "");
    EXPECT_EQ(d.inizio, "");  // nothing chosen yet: the program's folder of impedance curves
    EXPECT_EQ(d.cartella, "\\Impedances");

    // Every number against the hand formulas, as the boxes show it.
    const Attesi x = AttesiWoofer();
    EXPECT_EQ(foglio().Text("txtfs"), "28");
    EXPECT_EQ(foglio().Text("txtfstrasdu"), "28");
    EXPECT_EQ(foglio().Text("txtzmax"), "75.0889");
    EXPECT_NEAR(valore("txtzmin"), x.Zmin, 1e-9);
    EXPECT_NEAR(valore("txtfh"), x.fA, 1e-4);
    EXPECT_NEAR(valore("txtfl"), x.fB, 1e-4);
    EXPECT_NEAR(valore("txtbw"), x.Banda, 1e-4);
    EXPECT_NEAR(valore("txtqmesin"), x.Qms, 1e-5);
    // And the driver comes back: the crossings within half a grid step of
    // the textbook ones, so Qms within what that allows of 5.
    const double passo = std::pow(2.0, 1.0 / PerOttava) - 1;
    EXPECT_NEAR(valore("txtqmesin"), Woofer.Qms, Woofer.Qms * passo * 2);
    // The design: the curve, its file, the values Compute and Save read.
    ASSERT_EQ(s.ImpedenzaX.size(), std::size_t(Record) + 1);
    ASSERT_EQ(s.ImpedenzaY.size(), std::size_t(Record) + 1);
    EXPECT_EQ(s.ImpedenzaX.front(), FrequenzaK(PrimoK));
    EXPECT_EQ(s.ImpedenzaX[Record - 1], FrequenzaK(UltimoK));
    EXPECT_EQ(s.ImpedenzaX.back(), 0);  // the spare element
    EXPECT_EQ(s.ImpedenzaY.back(), 0);
    EXPECT_EQ(s.FsImpedenza, 28);
    EXPECT_EQ(s.ZmaxImpedenza, x.Zmax);
    EXPECT_NEAR(s.BandaImpedenza, x.Banda, 1e-9);
    EXPECT_EQ(s.OffsetGraficoImpedenza, 85);  // whole part of 75.09, plus 10
    EXPECT_EQ(s.PercorsoUltimoFile, file);
    EXPECT_EQ(s.TitoloFileImpedenza, "woofer_28hz_tre_colonne.txt");

    // The page, the focus, the bar and the menus.
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "par");
    EXPECT_EQ(a.focus(), "txtrvc");
    EXPECT_FALSE(foglio().Visible("prgbar"));
    EXPECT_TRUE(foglio().Enabled("mnugrafico"));
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    EXPECT_TRUE(foglio().Enabled("mnuannullasequenza"));
    EXPECT_EQ(a.fx.msg.shown(), 0u);

    // The next dialog starts at the file chosen.
    a.fx.dialoghi.expectOpen(std::nullopt);
    foglio().mnuimporta_Click();
    EXPECT_EQ(a.fx.dialoghi.asked.back().d.inizio, file);

    QCoreApplication::processEvents();
    EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/impedance-import-par.png")));
    menu("mnugrafico").trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/impedance-import-graph.png")));
}

TEST(ImportaImpedenza, AFileThatCannotBeReadOrAnalysedChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto scrivi = [&](const char* nome, const std::string& testo) {
        const std::string percorso = dir.filePath(QString::fromUtf8(nome)).toStdString();
        std::ofstream(percorso, std::ios::binary) << testo;
        return percorso;
    };
    struct Caso {
        std::string file;
        const char* re;  // Re typed before the import
        std::string motivo;  // after "The file could not be opened. "
    };
    const Caso casi[] = {
        {Fixture("discendente.txt"), "6.2",
         "Line 4: the frequency 25 Hz is lower than the one before (32 Hz): the sweep must run in rising "
         "frequency."},
        {Fixture("solo_intestazione.txt"), "6.2", "The file holds only its header line, no data."},
        {Fixture("binario.bin"), "6.2",
         "Line 3: the file holds binary data: it is not a text file of numbers."},
        {dir.filePath("missing.ovl").toStdString(), "6.2", "No such file or directory"},
        // Read, but no analysis: a tweeter's sweep has no peak in the bass.
        {scrivi("tweeter.txt", "Freq Z\n1000 5.1\n2000 6.8\n4000 4.9\n"), "6.2",
         "No impedance peak between 10 and 300 Hz."},
        // Re typed larger than the peak.
        {Fixture("woofer_28hz_tre_colonne.txt"), "80",
         "Re must be smaller than Zmax (Re 80 ohm, Zmax 75.0889 ohm)."},
        // Above the peak the impedance never falls back through
        // sqrt(6.25 x 64) = 20 ohm: no upper crossing.
        {scrivi("nessun_incrocio.txt", "h\n20 8\n30 40\n40 64\n20000 70\n"), "6.25",
         "No upper crossing: above Fs the impedance does not fall back to Re*sqrt(Zmax/Re) = 20 ohm "
         "up to 20000 Hz."},
        // The crossing level sqrt(3.6 x 8) = 5.3665631... ohm, shown as the
        // screen shows numbers (seven characters, cut).
        {scrivi("incrocio_decimale.txt", "h\n20 4\n30 6\n40 8\n20000 7\n"), "3.6",
         "No upper crossing: above Fs the impedance does not fall back to Re*sqrt(Zmax/Re) = 5.36656 ohm "
         "up to 20000 Hz."},
        // Re that reads 0: the import's own check.
        {Fixture("woofer_28hz_tre_colonne.txt"), "0.",
         "Re must be greater than 0: type the voice-coil resistance first."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        Banco b;
        // A first, sound import: its curve and values are what must stay.
        b.progetto("3.4");
        b.importa(Fixture("midwoofer_55hz_due_colonne.txt"));
        ASSERT_EQ(b.s.FsImpedenza, 55);
        b.menu("mnugrafico").trigger();
        const std::vector<Segmento> disegnata = b.curva();
        ASSERT_FALSE(disegnata.empty());
        // Another import by code (the menu is off after a success), Re as
        // the case types it.
        b.foglio().SetText("txtrvc", c.re);
        const Istantanea prima = b.istantanea();
        b.a.fx.msg.expect("The file could not be opened. " + c.motivo, "Error", Icon::Critical);
        b.a.fx.dialoghi.expectOpen(c.file);
        b.foglio().mnuimporta_Click();
        b.a.fx.msg.verify();
        b.a.fx.dialoghi.verify();
        EXPECT_TRUE(b.istantanea() == prima);
        EXPECT_EQ(b.curva().size(), disegnata.size());
        EXPECT_EQ(b.curva().front().x1, disegnata.front().x1);
        EXPECT_FALSE(b.foglio().Visible("prgbar"));
        // The dialog remembers where the builder looked all the same.
        EXPECT_EQ(b.s.PercorsoUltimoFile, c.file);
    }
}

TEST_F(Impedenza_, CancelEndsSilentlyAfterTheReminderAboutImportedData)
{
    progetto();
    s.DatiImportati = true;
    a.vai("par", "txtbl");
    const Istantanea prima = istantanea();
    // The reminder comes before the dialog, also when it is then cancelled.
    a.fx.msg.expect("You must import the impedance of the transducer for which you have already imported the Data",
                    "Warning!", Icon::Exclamation);
    a.fx.dialoghi.expectOpen(std::nullopt);
    menu("mnuimporta").trigger();
    a.fx.msg.verify();
    a.fx.dialoghi.verify();
    EXPECT_TRUE(istantanea() == prima);
    EXPECT_TRUE(s.PercorsoUltimoFile.empty());
    // The Parameters page was already there: not selected again, so the
    // focus stays where the builder left it.
    EXPECT_EQ(a.focus(), "txtbl");
    EXPECT_FALSE(foglio().Visible("prgbar"));
}

// Notes the value the bar paints each time it is painted.
class Pitture : public QObject {
public:
    std::vector<int> valori;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            valori.push_back(static_cast<QProgressBar*>(o)->value());
        return false;
    }
};

TEST_F(Impedenza_, TheProgressBarIsPaintedAsTheImportGoesWithoutLettingEventsIn)
{
    progetto();
    a.consegna();
    const std::string file = Fixture("woofer_28hz_tre_colonne.txt");
    Posta posta;
    Pitture pitture;
    barra().installEventFilter(&pitture);
    // An event waiting in the queue, as a click would: it must still be
    // waiting when the import is over.
    QCoreApplication::postEvent(&posta, new QEvent(QEvent::User));
    importa(file);
    EXPECT_FALSE(posta.arrivata);
    barra().removeEventFilter(&pitture);

    // Painted when it appears, after the reading and after the analysis.
    // The total is the file's length / 10. Each record read is a step; so
    // is each record the analysis visits: all of them for Zmin, and for
    // each crossing those up to the record that closes it.
    const long long totale = static_cast<long long>(Lunghezza(file) / 10);
    const Attesi x = AttesiWoofer();
    auto chiude = [](double f) {  // index of the first record above f
        int k = PrimoK;
        while (FrequenzaK(k) <= f)
            ++k;
        return k - PrimoK;
    };
    const long long letti = Record;
    const long long analizzati = letti + Record + (chiude(x.fA) + 1) + (chiude(x.fB) + 1);
    auto percento = [&](long long n) { return static_cast<int>(std::nearbyint(n * 100.0 / double(totale))); };
    ASSERT_LT(percento(analizzati), 100);
    EXPECT_EQ(pitture.valori, (std::vector<int>{0, percento(letti), percento(analizzati)}));
    EXPECT_FALSE(foglio().Visible("prgbar"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(posta.arrivata);
}

TEST_F(Impedenza_, ShowImpedanceDrawsTheCurveAndAnOpenWindowFollowsANewImport)
{
    progetto();
    EXPECT_FALSE(foglio().Enabled("mnugrafico"));  // nothing to show yet
    importa(Fixture("woofer_28hz_tre_colonne.txt"));
    menu("mnugrafico").trigger();
    ASSERT_TRUE(p.windows.isLoaded("frmgrafico"));
    // Every record joined to the next but the last: Record - 2 segments, at
    // the height the import set, the peak at 28 Hz and 75.0889 ohm.
    std::vector<Segmento> c = curva();
    ASSERT_EQ(c.size(), std::size_t(Record - 2));
    EXPECT_EQ(p.finestre.Picture("frmgrafico", "pctgrafimp").ScaleHeight(), 85);
    const auto picco = std::min_element(c.begin(), c.end(), [](auto& u, auto& v) { return u.y1 < v.y1; });
    EXPECT_NEAR(picco->x1, 20 * std::log10(28.0), 1e-9);
    EXPECT_NEAR(85 - picco->y1, 75.0889, 1e-9);

    // Show Impedance again: the same window, the curve drawn once.
    menu("mnugrafico").trigger();
    EXPECT_EQ(p.windows.loadCount("frmgrafico"), 1);
    EXPECT_EQ(curva().size(), std::size_t(Record - 2));

    // Another measurement imported while the window is open (the menu comes
    // back with the next data import; here by code): the window shows it.
    foglio().SetText("txtrvc", "3.4");
    a.fx.dialoghi.expectOpen(Fixture("midwoofer_55hz_due_colonne.txt"));
    foglio().mnuimporta_Click();
    EXPECT_EQ(s.FsImpedenza, 55);
    EXPECT_EQ(p.windows.loadCount("frmgrafico"), 1);
    c = curva();
    EXPECT_EQ(c.size(), s.ImpedenzaX.size() - 3);
    EXPECT_EQ(p.finestre.Picture("frmgrafico", "pctgrafimp").ScaleHeight(), s.OffsetGraficoImpedenza);
    EXPECT_EQ(c.front().x1, 20 * std::log10(s.ImpedenzaX[0]));
}

TEST_F(Impedenza_, UndoImportingImpedanceClearsTheMeasurementAndClosesItsWindow)
{
    progetto();
    importa(Fixture("woofer_28hz_tre_colonne.txt"));
    menu("mnugrafico").trigger();
    a.digita("txtbl", "12.1");
    a.digita("txtd", "260");
    ASSERT_TRUE(foglio().Enabled("cmdcalcola"));

    menu("mnuannullasequenza").trigger();
    EXPECT_FALSE(p.windows.isLoaded("frmgrafico"));
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "gen");
    EXPECT_EQ(a.focus(), "txtproduttore");
    for (const char* n : Caselle)
        EXPECT_EQ(foglio().Text(n), "") << n;
    EXPECT_TRUE(s.ImpedenzaX.empty());
    EXPECT_TRUE(s.ImpedenzaY.empty());
    EXPECT_EQ(s.FsImpedenza, 0);
    EXPECT_EQ(s.ZmaxImpedenza, 0);
    EXPECT_EQ(s.BandaImpedenza, 0);
    EXPECT_FALSE(foglio().Enabled("cmdcalcola"));
    EXPECT_FALSE(foglio().Enabled("mnugrafico"));
    EXPECT_FALSE(foglio().Enabled("mnuannullasequenza"));
    // What the builder typed stays, and the measurement can be imported again.
    EXPECT_EQ(foglio().Text("txtrvc"), "6.2");
    EXPECT_EQ(foglio().Text("txtbl"), "12.1");
    EXPECT_TRUE(s.ProgettoDaImpedenza);
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
    EXPECT_EQ(a.fx.msg.shown(), 0u);
    importa(Fixture("woofer_28hz_tre_colonne.txt"));
    EXPECT_EQ(foglio().Text("txtfs"), "28");
    EXPECT_TRUE(foglio().Enabled("cmdcalcola"));

    // Undone with Re emptied: no import until Re is typed again.
    foglio().SetText("txtrvc", "");
    menu("mnuannullasequenza").trigger();
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
}

// --- When Import Impedance Transducer is available ---------------------------------

TEST_F(Impedenza_, OnAnImpedanceProjectTheImportFollowsRe)
{
    a.frame.mnuthisma->trigger();
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));  // a fresh sheet: no Re
    a.vai("par", "txtrvc");
    a.digita("txtrvc", "6");
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
    a.premi("txtrvc", Qt::Key_Backspace);
    EXPECT_EQ(foglio().Text("txtrvc"), "");
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    a.digita("txtrvc", "0.");  // reads 0
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    a.digita("txtrvc", "2");
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
    a.premi("txtrvc", Qt::Key_Backspace);
    a.premi("txtrvc", Qt::Key_Backspace);
    a.premi("txtrvc", Qt::Key_Backspace);
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    a.digita("txtrvc", "6.2");
    ASSERT_TRUE(foglio().Enabled("mnuimporta"));

    // A successful import turns it off, and editing Re does not bring it back.
    importa(Fixture("woofer_28hz_tre_colonne.txt"));
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    a.premi("txtrvc", Qt::Key_End);
    a.digita("txtrvc", "5");
    EXPECT_EQ(foglio().Text("txtrvc"), "6.25");
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    EXPECT_EQ(a.fx.msg.shown(), 0u);
}

TEST_F(Impedenza_, ReFromADataFileAndTheOtherKindOfProject)
{
    // A data file's Re, written into the field as the data import does, on
    // an impedance project: the import is available at once.
    a.frame.mnuthisma->trigger();
    foglio().SetText("txtrvc", "5.8");
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
    foglio().SetText("txtrvc", "");
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));

    // An entered-parameters project keeps the menu as its New command set
    // it, typed Re or not.
    a.frame.mnuinsmanuale->trigger();
    a.vai("par", "txtrvc");
    a.digita("txtrvc", "6.2");
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    EXPECT_FALSE(foglio().Enabled("mnuimportadati"));

    // New Project with Imported Impedance on the open sheet that still
    // holds Re: available straight away.
    a.frame.mnuthisma->trigger();
    EXPECT_EQ(foglio().Text("txtrvc"), "6.2");
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
}

TEST_F(Impedenza_, BeforeTheImportZmaxFsAndQmsMayBeLeftEmpty)
{
    a.frame.mnuthisma->trigger();
    // The Parameters page puts the focus in Zmax; the builder clicks Re.
    QTest::mouseClick(foglio().TabStrip1, Qt::LeftButton, {}, foglio().TabStrip1->tabRect(1).center());
    ASSERT_EQ(a.focus(), "txtzmax");
    QTest::mouseClick(a.tastiera("txtrvc"), Qt::LeftButton);
    EXPECT_EQ(a.focus(), "txtrvc");
    for (const char* campo : {"txtfs", "txtqmesin"}) {
        a.vai("par", campo);
        a.premi(campo, Qt::Key_Tab);
        EXPECT_NE(a.focus(), campo);
    }
    // A zero is refused as ever.
    a.vai("par", "txtzmax");
    a.digita("txtzmax", "0");
    a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    QTest::mouseClick(a.tastiera("txtrvc"), Qt::LeftButton);
    a.fx.msg.verify();
    EXPECT_EQ(a.focus(), "txtzmax");
    a.premi("txtzmax", Qt::Key_Backspace);

    // Once the measurement is imported the fields hold what it gave, and
    // emptying one is refused again.
    a.vai("par", "txtrvc");
    a.digita("txtrvc", "6.2");
    importa(Fixture("woofer_28hz_tre_colonne.txt"));
    a.vai("par", "txtzmax");
    foglio().SetText("txtzmax", "");
    a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    QTest::mouseClick(a.tastiera("txtrvc"), Qt::LeftButton);
    a.fx.msg.verify();
    EXPECT_EQ(a.focus(), "txtzmax");
}

// The road of a builder who has only an impedance measurement, with real
// keys and the menus, up to Compute.
TEST_F(Impedenza_, FromANewImpedanceProjectToCompute)
{
    a.frame.mnuthisma->trigger();
    ASSERT_EQ(a.focus(), "txtproduttore");
    a.digita("txtproduttore", "Fabbrica");
    // To the Parameters page with the mouse, then into Re.
    QTest::mouseClick(foglio().TabStrip1, Qt::LeftButton, {}, foglio().TabStrip1->tabRect(1).center());
    QTest::mouseClick(a.tastiera("txtrvc"), Qt::LeftButton);
    ASSERT_EQ(a.focus(), "txtrvc");
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    a.digita("txtrvc", "6.2");
    importa(Fixture("woofer_28hz_tre_colonne.txt"));
    ASSERT_EQ(foglio().Text("txtfs"), "28");
    ASSERT_EQ(a.focus(), "txtrvc");
    // Enter from Re goes on past the imported Qms to Bl.
    a.premi("txtrvc", Qt::Key_Return);
    EXPECT_EQ(a.focus(), "txtbl");
    a.digita("txtbl", "12.1");
    EXPECT_FALSE(foglio().Enabled("cmdcalcola"));  // the cone still missing
    a.premi("txtbl", Qt::Key_Return);
    EXPECT_EQ(a.focus(), "txtd");
    a.digita("txtd", "260");
    EXPECT_TRUE(foglio().Enabled("cmdcalcola"));
    EXPECT_EQ(a.fx.msg.shown(), 0u);
}

}  // namespace
}  // namespace bw::test
