// A long impedance sweep on the sheet: read off the window's thread, the
// bar moving and the window answering meanwhile, nothing of the design
// written until the whole file is read and analysed; its refusals as a
// short sweep's; and the project, the sheet or the program closed while it
// is read, which leaves nothing half loaded.
#include <QAction>
#include <QGuiApplication>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "graphs/FinestreGrafici.h"
#include "model/files/ImportaImpedenza.h"
#include "model/state/Numeri.h"
#include "platform/BackgroundWork.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

// The textbook driver in free air: Re in series with the motional
// resonance Res = Re Qms / Qes at Fs.
constexpr double Re = 6.2, Fs = 28, Qms = 5.0, Qes = 0.45;
double Z(double f)
{
    const std::complex<double> j(0, 1);
    return std::abs(Re + Re * Qms / Qes / (1.0 + j * Qms * (f / Fs - Fs / f)));
}
double Arrotonda4(double x) { return std::round(x * 1e4) / 1e4; }

// Its sweep every 0.1 Hz from 10 Hz to 20 kHz, four decimals, under a
// header: 199 901 records, about 2.6 MB, far more than a frame's reading.
// `rotta`: the frequency of record `rotta` goes back below the one before.
constexpr int PrimoDecimo = 100, UltimoDecimo = 200000;
constexpr int Record = UltimoDecimo - PrimoDecimo + 1;
std::string Sweep(int rotta = -1)
{
    std::string t = "Freq Z\n";
    char riga[64];
    for (int k = PrimoDecimo; k <= UltimoDecimo; ++k) {
        const int decimi = (k - PrimoDecimo == rotta) ? k - 20 : k;
        std::snprintf(riga, sizeof riga, "%d.%d %.4f\n", decimi / 10, decimi % 10, Z(k / 10.0));
        t += riga;
    }
    return t;
}

// What the import must find, by hand: the peak at Fs; the crossings of
// Re sqrt(r0), r0 = Zmax / Re, where X^2 = r0 with X = Qms (f/Fs - Fs/f),
// so f = Fs (sqrt(1 + k^2/4) -/+ k/2), k = sqrt(r0) / Qms; each crossing
// the mean of the two records around it.
struct Attesi {
    double Zmax, Zmin, fA, fB, Banda, Qms;
};
Attesi Calcola()
{
    Attesi a{};
    a.Zmax = Arrotonda4(Re * (1 + Qms / Qes));
    a.Zmin = Arrotonda4(Z(20000));  // |Z| falls all the way above Fs
    const double k = std::sqrt(a.Zmax / Re) / Qms;
    auto media = [](double f) {
        const double sopra = std::ceil(f * 10) / 10;
        return sopra - 0.05;
    };
    a.fA = media(Fs * (std::sqrt(1 + k * k / 4) + k / 2));
    a.fB = media(Fs * (std::sqrt(1 + k * k / 4) - k / 2));
    a.Banda = a.fA - a.fB;
    a.Qms = std::sqrt(a.Zmax / Re) * Fs / a.Banda;
    return a;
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

struct BancoLungo {
    QTemporaryDir dir;
    Ambiente a;
    Program& p = a.p;
    DesignState& s = a.s;
    // The reading waits after its first progress until `libera` (or until
    // it is stopped), so that a test sees the window meanwhile.
    std::atomic<bool> libera{true};
    BancoLungo()
    {
        RegistraFinestreGrafici(p);
        a.consegna();
        lavoro().pauseForTests = [this](std::stop_token fermo) {
            while (!libera && !fermo.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    Frmthsm& foglio() { return a.foglio(); }
    BackgroundWork& lavoro()
    {
        auto* l = dynamic_cast<BackgroundWork*>(foglio().findChild<QObject*>(QStringLiteral("lavoroImpedenza")));
        if (!l)
            throw std::runtime_error("the sheet has no reading of its own");
        return *l;
    }
    std::string file(const char* nome, const std::string& testo)
    {
        const std::string percorso = dir.filePath(QString::fromUtf8(nome)).toStdString();
        std::ofstream(percorso, std::ios::binary) << testo;
        return percorso;
    }
    void progetto()
    {
        a.frame.mnuthisma->trigger();
        a.vai("par", "txtrvc");
        a.digita("txtrvc", "6.2");
    }
    void importa(const std::string& percorso)
    {
        a.fx.dialoghi.expectOpen(percorso);
        foglio().findChild<QAction*>("mnuimporta")->trigger();
        a.fx.dialoghi.verify();
    }
    // The event loop runs until the reading is over, as it would.
    void attendi()
    {
        const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (foglio().ImportazioneInCorso() && std::chrono::steady_clock::now() < fine) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(foglio().ImportazioneInCorso());
    }
    double valore(const char* casella) { return Val(foglio().Text(casella)); }
};

struct Lunga : ::testing::Test, BancoLungo {};

TEST_F(Lunga, IsReadAwayFromTheWindowWithItsBarMovingAndWritesOnlyAtTheEnd)
{
    progetto();
    const std::string percorso = file("woofer_lungo.txt", Sweep());
    ASSERT_GT(Sweep().size(), ByteImportazioneInSfondo);
    Pitture pitture;
    auto* barra = dynamic_cast<QProgressBar*>(foglio().control("prgbar"));
    barra->installEventFilter(&pitture);
    libera = false;
    importa(percorso);

    // The menu's handler has returned with the file still being read: the
    // bar shows, nothing is written yet, the event loop runs.
    ASSERT_TRUE(foglio().ImportazioneInCorso());
    EXPECT_TRUE(foglio().Visible("prgbar"));
    Posta posta;
    QCoreApplication::postEvent(&posta, new QEvent(QEvent::User));
    for (int i = 0; i < 60000 && barra->value() == 0; ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(posta.arrivata);
    EXPECT_GT(barra->value(), 0);  // the records read so far
    EXPECT_TRUE(s.ImpedenzaX.empty());
    EXPECT_EQ(foglio().Text("txtfs"), "");
    EXPECT_EQ(s.FsImpedenza, 0);
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
    // The builder's keys and clicks wait, as under a progress box: Re,
    // which the analysis is about to read, cannot change.
    QTest::keyClicks(a.tastiera("txtrvc"), QStringLiteral("99"));
    EXPECT_EQ(foglio().Text("txtrvc"), "6.2");
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);

    libera = true;
    attendi();
    barra->removeEventFilter(&pitture);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Every number against the hand formulas.
    const Attesi x = Calcola();
    EXPECT_EQ(foglio().Text("txtfs"), "28");
    EXPECT_EQ(foglio().Text("txtfstrasdu"), "28");
    EXPECT_EQ(foglio().Text("txtzmax"), "75.0889");
    EXPECT_NEAR(valore("txtzmin"), x.Zmin, 1e-9);
    EXPECT_NEAR(valore("txtfh"), x.fA, 1e-4);
    EXPECT_NEAR(valore("txtfl"), x.fB, 1e-4);
    EXPECT_NEAR(valore("txtbw"), x.Banda, 1e-4);
    EXPECT_NEAR(valore("txtqmesin"), x.Qms, 1e-4);
    ASSERT_EQ(s.ImpedenzaX.size(), std::size_t(Record) + 1);
    EXPECT_EQ(s.ImpedenzaX[Record - 1], 20000);
    EXPECT_EQ(s.ImpedenzaX.back(), 0);  // the spare element
    EXPECT_EQ(s.FsImpedenza, 28);
    EXPECT_EQ(s.ZmaxImpedenza, x.Zmax);
    EXPECT_NEAR(s.BandaImpedenza, x.Banda, 1e-9);
    EXPECT_EQ(s.OffsetGraficoImpedenza, 85);
    EXPECT_EQ(s.TitoloFileImpedenza, "woofer_lungo.txt");
    EXPECT_EQ(s.PercorsoUltimoFile, percorso);
    EXPECT_EQ(a.focus(), "txtrvc");
    EXPECT_FALSE(foglio().Visible("prgbar"));
    EXPECT_TRUE(foglio().Enabled("mnugrafico"));
    EXPECT_FALSE(foglio().Enabled("mnuimporta"));
    EXPECT_TRUE(foglio().Enabled("mnuannullasequenza"));
    EXPECT_EQ(a.fx.msg.shown(), 0u);

    // The bar went up as the records came, never back, and never reached
    // its end (the total is the length / 10.7; the reading is one step a
    // record, the analysis goes on counting past it).
    ASSERT_GE(pitture.valori.size(), 3u);
    EXPECT_EQ(pitture.valori.front(), 0);
    EXPECT_TRUE(std::is_sorted(pitture.valori.begin(), pitture.valori.end()));
    EXPECT_LT(pitture.valori.back(), 100);
}

TEST_F(Lunga, ADamagedFileIsRefusedAfterItsReadingAndChangesNothing)
{
    progetto();
    // The frequency goes back at record 150 000 (line 150 002 with the header).
    const std::string percorso = file("rotto.txt", Sweep(150000));
    const std::vector<std::string> prima{foglio().Text("txtfs"), foglio().Text("txtzmax"), foglio().Text("txtqmesin")};
    importa(percorso);
    ASSERT_TRUE(foglio().ImportazioneInCorso());
    // The message comes when the reading is over, not before.
    EXPECT_EQ(a.fx.msg.shown(), 0u);
    a.fx.msg.expect("The file could not be opened. Line 150002: the frequency 15008 Hz is lower than the one "
                    "before (15009.9 Hz): the sweep must run in rising frequency.",
                    "Error", Icon::Critical);
    attendi();
    a.fx.msg.verify();
    EXPECT_TRUE(s.ImpedenzaX.empty());
    EXPECT_EQ(s.FsImpedenza, 0);
    EXPECT_EQ((std::vector<std::string>{foglio().Text("txtfs"), foglio().Text("txtzmax"), foglio().Text("txtqmesin")}),
              prima);
    EXPECT_FALSE(foglio().Visible("prgbar"));
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
    EXPECT_EQ(s.PercorsoUltimoFile, percorso);
}

// Whatever the reading throws on its own thread (memory short, or any other
// fault) is a refusal with its reason once the reading is over, never the
// program's end: nothing of the file is written, the bar, the pointer and
// the builder's input are back, and the same file imports afterwards.
TEST(ImportaImpedenzaLunga, AnExceptionOfTheReadingIsARefusalWithItsReason)
{
    struct Caso {
        const char* cosa;
        std::function<void()> lancia;
        std::string motivo;
    };
    const Caso casi[] = {
        {"a fault of the reading", [] { throw std::runtime_error("the records could not be kept"); },
         "the records could not be kept"},
        {"a system error", [] { throw std::system_error(EIO, std::generic_category()); },
         std::error_code(EIO, std::generic_category()).message()},
        {"memory short", [] { throw std::bad_alloc(); }, "Cannot allocate memory"},
        {"something that is no exception class", [] { throw 42; },
         "the work stopped on an error it did not name"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        BancoLungo t;
        t.progetto();
        const std::string percorso = t.file("woofer_lungo.txt", Sweep());
        // The reading throws at its first progress, on its own thread.
        std::atomic<bool> lancia{true};
        t.lavoro().pauseForTests = [&](std::stop_token) {
            if (lancia.exchange(false))
                c.lancia();
        };
        const std::vector<std::string> prima{t.foglio().Text("txtfs"), t.foglio().Text("txtzmax"),
                                             t.foglio().Text("txtqmesin"), t.foglio().Text("txtbw")};
        t.importa(percorso);
        ASSERT_TRUE(t.foglio().ImportazioneInCorso());
        t.a.fx.msg.expect("The file could not be opened. " + c.motivo, "Error", Icon::Critical);
        t.attendi();
        t.a.fx.msg.verify();
        EXPECT_TRUE(t.s.ImpedenzaX.empty());
        EXPECT_EQ(t.s.FsImpedenza, 0);
        EXPECT_EQ(t.s.ZmaxImpedenza, 0);
        EXPECT_TRUE(t.s.TitoloFileImpedenza.empty());
        EXPECT_EQ((std::vector<std::string>{t.foglio().Text("txtfs"), t.foglio().Text("txtzmax"),
                                            t.foglio().Text("txtqmesin"), t.foglio().Text("txtbw")}),
                  prima);
        EXPECT_FALSE(t.foglio().Visible("prgbar"));
        EXPECT_TRUE(t.foglio().Enabled("mnuimporta"));
        EXPECT_FALSE(t.foglio().Enabled("mnugrafico"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        // The next import of the same file reads it whole.
        t.importa(percorso);
        t.attendi();
        EXPECT_EQ(t.foglio().Text("txtfs"), "28");
        EXPECT_EQ(t.s.ImpedenzaX.size(), std::size_t(Record) + 1);
        EXPECT_EQ(t.a.fx.msg.shown(), 1u);
    }
}

// The project or the program closed while the file is being read: the
// reading stops, nothing of it arrives later, no message, the pointer and
// the builder's input are back.
TEST(ImportaImpedenzaLunga, ClosingWhileTheFileIsReadLeavesNothingHalfLoaded)
{
    enum class Come { Esci, Reset, Programma };
    for (const Come come : {Come::Esci, Come::Reset, Come::Programma}) {
        SCOPED_TRACE(static_cast<int>(come));
        BancoLungo t;
        t.progetto();
        t.libera = false;
        t.importa(t.file("woofer_lungo.txt", Sweep()));
        ASSERT_TRUE(t.foglio().ImportazioneInCorso());
        QCoreApplication::processEvents();
        switch (come) {
        case Come::Esci:
            // Re was typed: the question to save, answered No.
            t.a.fx.msg.expect("The project has been modified\n\nDo you want to save the project?", "Exit",
                              Icon::None, Buttons::YesNoCancel, Answer::No);
            t.foglio().findChild<QAction*>("mnuesci")->trigger();
            break;
        case Come::Reset:
            t.foglio().cmdreset_Click();
            break;
        case Come::Programma:
            // The frame's close box: the sheet goes, then the frame.
            t.s.Modificato = false;
            EXPECT_TRUE(t.a.frame.close());
            break;
        }
        flush();
        QCoreApplication::processEvents();
        t.a.fx.msg.verify();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(t.s.ImpedenzaX.empty());
        EXPECT_EQ(t.s.FsImpedenza, 0);
        EXPECT_TRUE(t.s.TitoloFileImpedenza.empty());
        if (come == Come::Reset) {
            // The sheet stays, empty of the measurement, and takes the
            // builder's keys again.
            ASSERT_TRUE(t.p.windows.isLoaded("frmthsm"));
            EXPECT_FALSE(t.foglio().ImportazioneInCorso());
            EXPECT_FALSE(t.foglio().Visible("prgbar"));
            EXPECT_EQ(t.foglio().Text("txtfs"), "");
            t.a.vai("par", "txtrvc");
            t.foglio().SetText("txtrvc", "");
            t.a.digita("txtrvc", "7");
            EXPECT_EQ(t.foglio().Text("txtrvc"), "7");
        } else {
            EXPECT_FALSE(t.p.windows.isLoaded("frmthsm"));
        }
    }
}

}  // namespace
}  // namespace bw::test
