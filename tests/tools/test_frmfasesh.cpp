// The phase-offset tool as a builder uses it: Utility > Phase Offset, two
// measured phase sequences pasted from the clipboard or read from trace
// files, their buttons, the red and blue overlays shared with the phase
// graph, the read-out, Clear and closing. What is drawn is checked at the
// frequencies and phases given, on the axis computed here. Picture for
// eyes: build/phase-offset-tool.png.
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "model/files/FileMisura.h"
#include "model/tools/GraficoSfasamento.h"
#include "model/files/SequenzeFase.h"
#include "tests/support/AsseLetto.h"
#include "tests/tools/BancoSfasamento.h"

namespace bw {
namespace {

using test::BancoSfasamento;
using test::DiColore;
using test::Punti;
using test::TestoSequenza;

const Punti Woofer = {{100, -30}, {200, -60}, {300, -90}, {500, -120}, {800, -150}};
const Punti Tweeter = {{100, 120}, {200, 90}, {300, 60}, {500, 60}, {800, 30}, {1000, 10}};

struct Pulsanti {
    bool incolla, importa, set1, set2, calcola, somma;
    bool operator==(const Pulsanti&) const = default;
};
Pulsanti StatoPulsanti(FrmFaseSh& w)
{
    return {w.cmdimporta->isEnabled(), w.mnuimportafase->isEnabled(), w.cmdset1->isEnabled(),
            w.cmdset2->isEnabled(),    w.cmdcalcola->isEnabled(),     w.cmdsomma->isEnabled()};
}
constexpr Pulsanti Vuoto{true, true, false, false, false, false};
constexpr Pulsanti Una{true, true, true, false, false, false};
constexpr Pulsanti Due{false, false, true, true, true, false};

// A curve drawn by the tool joins its points 0 .. n - 2: each segment
// starts at a point given, on the tool's axis, at y = 180 - phase.
void DisegnataSullAsse(const std::vector<Segmento>& segmenti, const Punti& punti, const char* nome)
{
    ASSERT_EQ(segmenti.size(), punti.size() - 2) << nome;
    for (std::size_t i = 0; i < segmenti.size(); ++i) {
        EXPECT_NEAR(segmenti[i].x1, test::AsseStrumento(punti[i].first), 1e-9) << nome << " " << i;
        EXPECT_NEAR(segmenti[i].y1, 180 - punti[i].second, 1e-9) << nome << " " << i;
    }
}

TEST(FrmFaseSh, OpensFromTheUtilityMenuEmptyWithItsGrid)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    EXPECT_EQ(w.windowTitle().toStdString(), "Phase Offset");
    EXPECT_EQ(w.Caption("cmdimporta"), "&Paste");
    EXPECT_EQ(w.Caption("mnuimportafase"), "Import Pahse &Overlay");
    EXPECT_EQ(StatoPulsanti(w), Vuoto);
    EXPECT_FALSE(w.chkonoff1->isVisibleTo(&w));
    EXPECT_FALSE(w.chkonoff2->isVisibleTo(&w));
    EXPECT_FALSE(w.mnusalvarosso->isEnabled());
    EXPECT_FALSE(w.mnusalvablu->isEnabled());
    // 8 phase lines (+180 at the top, none at the bottom edge) and the
    // frequency lines 10 Hz .. 10 kHz, 10 per decade with 100 and 1000 twice.
    const auto linee = b.grafico().segmenti();
    ASSERT_EQ(linee.size(), 8u + 30u);
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(linee[static_cast<std::size_t>(k)].y1, 315 - 45 * k);
    EXPECT_NEAR(linee[8].x1, 10, 1e-12);                  // 10 Hz, the left edge
    EXPECT_NEAR(linee.back().x1, test::AsseStrumento(10000), 1e-12);
    EXPECT_NEAR(b.grafico().ScaleLeft() + b.grafico().ScaleWidth(), test::AsseStrumento(20000), 0.01);
}

// Two pastes fill sequence 1 (black) and 2 (magenta); after each the
// clipboard that still holds the text pasted is emptied, so the same
// sequence is not pasted twice; the buttons follow.
TEST(FrmFaseSh, PasteFillsSequenceOneThenTwo)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.incolla(TestoSequenza(Woofer));
    EXPECT_EQ(b.s.NumSequenze, 1);
    ASSERT_EQ(b.s.SeqFreq1.size(), Woofer.size() + 1);
    EXPECT_EQ(b.appunti.testo, "");
    EXPECT_EQ(b.appunti.svuotature, 1);
    EXPECT_EQ(StatoPulsanti(w), Una);
    DisegnataSullAsse(DiColore(b.grafico(), ColoreSequenza1), Woofer, "sequence 1");

    b.incolla(TestoSequenza(Tweeter));
    EXPECT_EQ(b.s.NumSequenze, 2);
    ASSERT_EQ(b.s.SeqFreq2.size(), Tweeter.size() + 1);
    for (std::size_t i = 0; i < Tweeter.size(); ++i) {
        EXPECT_EQ(b.s.SeqFreq2[i], Tweeter[i].first);
        EXPECT_EQ(b.s.SeqFase2[i], Tweeter[i].second);
        EXPECT_NEAR(b.s.SeqX2[i], test::AsseStrumento(Tweeter[i].first), 1e-12);
    }
    EXPECT_EQ(StatoPulsanti(w), Due);
    DisegnataSullAsse(DiColore(b.grafico(), ColoreSequenza2), Tweeter, "sequence 2");
}

// A text that cannot be read, or an empty clipboard, shows its message and
// changes nothing: sequence 1, the count, the drawing, the buttons and the
// user's clipboard stay; the next good paste fills sequence 2.
TEST(FrmFaseSh, ARefusedPasteChangesNothing)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.incolla(TestoSequenza(Woofer));
    const std::size_t disegnati = b.grafico().segmenti().size();
    struct Caso {
        const char* nome;
        std::string testo;
        const char* motivo;  // the reason on the message's second line
    };
    const std::vector<Caso> casi = {
        {"wrong header", "Freq;Phase\r\n100 20\r\n", "Line 1: it does not begin with ;Freq(Hz)"},
        {"header in other case", ";FREQ(HZ)\r\n100 20\r\n", "Line 1: it does not begin with ;Freq(Hz)"},
        {"blank line before the header", "\r\n;Freq(Hz)\r\n100 20\r\n",
         "Line 1: it does not begin with ;Freq(Hz)"},
        {"header only", ";Freq(Hz)\r\n", "There is no pair of frequency and phase"},
        {"a frequency of 0", ";Freq(Hz)\r\n100 20\r\n0 10\r\n",
         "Line 3: the frequency is zero, negative or out of range"},
        {"letters", ";Freq(Hz)\r\n100 abc\r\n", "Line 2: \"abc\" is not a number"},
        {"phase missing", ";Freq(Hz)\r\n100 20\r\n200\r\n", "Line 3: the phase of the last frequency is missing"},
        {"a phase beyond a double", ";Freq(Hz)\r\n100 1e400\r\n", "Line 2: \"1e400\" is too large"},
        {"a text larger than a sequence may be",
         ";Freq(Hz)\r\n" + std::string(MassimoByteMisura, '1') + " 2\r\n",
         "the text is larger than 16 MB or longer than 1000000 lines"},
    };
    for (const Caso& c : casi) {
        b.fx.msg.expect("Warning. The clipboard data are not consistent\n" + std::string(c.motivo),
                        "Values are not consistent", Icon::Information);
        b.incolla(c.testo);
        b.fx.msg.verify();
        EXPECT_EQ(b.s.NumSequenze, 1) << c.nome;
        EXPECT_EQ(b.appunti.testo, c.testo) << c.nome << ": the user's clipboard is left as it is";
        EXPECT_EQ(b.grafico().segmenti().size(), disegnati) << c.nome;
        EXPECT_EQ(StatoPulsanti(w), Una) << c.nome;
    }
    b.fx.msg.expect("The clipboard is empty. Copy a sequence and try again", "There are no data",
                    Icon::Information);
    b.incolla("");
    b.fx.msg.verify();
    EXPECT_EQ(b.s.NumSequenze, 1);
    EXPECT_EQ(b.s.SeqFreq1.size(), Woofer.size() + 1);
    EXPECT_EQ(StatoPulsanti(w), Una);

    b.incolla(TestoSequenza(Tweeter));
    EXPECT_EQ(b.s.NumSequenze, 2);
    EXPECT_EQ(b.s.SeqFreq2.size(), Tweeter.size() + 1);
}

// A clipboard whose text changed after it was read (the user copied
// something else meanwhile) is not emptied.
TEST(FrmFaseSh, PasteEmptiesOnlyTheTextItPasted)
{
    struct AppuntiCambiati : Clipboard {
        std::string testo;
        int letture = 0, svuotature = 0;
        unsigned long versione = 1;
        std::string text(std::size_t) override
        {
            ++letture;
            ++versione;  // the user copies something else right after
            return testo;
        }
        unsigned long version() override { return versione; }
        void clear() override { ++svuotature; }
    } cambiati;
    BancoSfasamento b;
    b.apri();
    cambiati.testo = TestoSequenza(Woofer);
    b.p.clipboard = &cambiati;
    b.clicca(*b.strumento().cmdimporta);
    EXPECT_EQ(b.s.NumSequenze, 1);
    EXPECT_EQ(cambiati.svuotature, 0);
    EXPECT_EQ(cambiati.letture, 1);
    b.p.clipboard = &b.appunti;
}

// A paste reads the clipboard once, and no more of it than a sequence may
// have: a text of hundreds of megabytes is refused at once, and a sequence
// of many points draws no more than the picture can show.
TEST(FrmFaseSh, PasteReadsTheClipboardOnceAndBoundedAndDrawsWhatShows)
{
    BancoSfasamento b;
    b.apri();
    const std::size_t griglia = b.grafico().segmenti().size();
    b.incolla(TestoSequenza(Woofer));
    EXPECT_EQ(b.appunti.letture, 1);

    // 200 000 points, 20 Hz to 20 kHz.
    std::string lunga = ";Freq(Hz)\r\n";
    for (int i = 0; i < 200000; ++i)
        lunga += std::to_string(20 * std::pow(1000.0, i / 199999.0)) + " " + std::to_string(i % 360 - 180) +
                 "\r\n";
    const int letture = b.appunti.letture;
    b.incolla(lunga);
    EXPECT_EQ(b.appunti.letture, letture + 1);
    ASSERT_EQ(b.s.NumSequenze, 2);
    EXPECT_EQ(b.s.SeqFreq2.size(), 200001u);
    const std::size_t segmenti = DiColore(b.grafico(), ColoreSequenza2, griglia).size();
    EXPECT_GT(segmenti, 1000u);
    EXPECT_LE(segmenti, 3 * (ColonneSequenza + 2));
}

// Import Phase Overlay reads a trace file as a sequence: x on the tool's
// axis as it stands. Its dialog; a cancel; a file refused (135 and the
// reason, nothing changed); then a paste becomes sequence 2.
TEST(FrmFaseSh, TraceImportThenPaste)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    QTemporaryDir cartella;
    auto scrivi = [&](const char* nome, const std::string& testo) {
        const std::string percorso = cartella.filePath(QString::fromLatin1(nome)).toStdString();
        std::ofstream(percorso, std::ios::binary) << testo;
        return percorso;
    };
    std::string traccia = "255\r\n";
    for (const auto& [f, fase] : Woofer)
        traccia += std::to_string(test::AsseStrumento(f)) + "    " + std::to_string(fase) + "\r\n";
    const std::string buona = scrivi("woofer.trc", traccia);
    const std::string cattiva = scrivi("cattiva.trc", "255\r\n30    x\r\n");

    b.fx.dialoghi.expectOpen(std::nullopt);
    w.mnuimportafase->trigger();
    b.fx.dialoghi.verify();
    const DialogoFile& d = b.fx.dialoghi.asked.back().d;
    EXPECT_EQ(d.filtro, "Tracciato (*.trc)|*.trc|");
    EXPECT_EQ(d.cartella, "\\Response");
    EXPECT_EQ(b.s.NumSequenze, 0);

    b.fx.dialoghi.expectOpen(cattiva);
    b.fx.msg.expect("The file could not be opened. Line 2: \"x\" is not a number", "Error", Icon::Critical);
    w.mnuimportafase->trigger();
    b.fx.msg.verify();
    EXPECT_EQ(b.s.NumSequenze, 0);
    EXPECT_EQ(StatoPulsanti(w), Vuoto);
    // A point written with a decimal comma on line 4 ("1,5" read as two
    // numbers) is refused there, not at the last line where the pairs it
    // put out of step run out.
    std::string virgola = traccia;
    std::size_t inizio = 0;
    for (int riga = 1; riga < 4; ++riga)
        inizio = virgola.find("\r\n", inizio) + 2;
    virgola.replace(inizio, virgola.find("\r\n", inizio) - inizio, "1,5    -30");
    b.fx.dialoghi.expectOpen(scrivi("virgola.trc", virgola));
    b.fx.msg.expect("The file could not be opened. Line 4: \"1,5    -30\" is not one point: a point of a trace "
                    "is one line of two numbers, x and the phase, with \".\" as the decimal point",
                    "Error", Icon::Critical);
    w.mnuimportafase->trigger();
    b.fx.msg.verify();
    EXPECT_EQ(b.s.NumSequenze, 0);
    EXPECT_EQ(StatoPulsanti(w), Vuoto);

    b.fx.dialoghi.expectOpen(buona);
    w.mnuimportafase->trigger();
    ASSERT_EQ(b.s.NumSequenze, 1);
    for (std::size_t i = 0; i < Woofer.size(); ++i)
        EXPECT_NEAR(b.s.SeqFreq1[i], Woofer[i].first, 1e-3);
    EXPECT_EQ(StatoPulsanti(w), Una);

    b.incolla(TestoSequenza(Tweeter));
    EXPECT_EQ(b.s.NumSequenze, 2);
    EXPECT_EQ(StatoPulsanti(w), Due);
}

// Set 1 stores sequence 1 as the red overlay at its true frequencies (kept
// on the phase graph's axis, 20 log10 f), ticks and draws it; the box hides
// and shows it again; the save menu follows; Set 2 likewise in blue.
TEST(FrmFaseSh, OverlaysSetTickedAndUnticked)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.dueSequenze(Woofer, Tweeter);
    b.clicca(*w.cmdset1);
    EXPECT_TRUE(b.s.FaseRossoPresente);
    EXPECT_TRUE(b.s.MostraFaseRosso);
    ASSERT_EQ(b.s.FaseRossoX.size(), Woofer.size() + 1);
    for (std::size_t i = 0; i < Woofer.size(); ++i)
        EXPECT_NEAR(b.s.FaseRossoX[i], 20 * std::log10(Woofer[i].first), 1e-12);
    EXPECT_TRUE(w.chkonoff1->isVisibleTo(&w));
    EXPECT_EQ(w.chkonoff1->Value(), 1);
    EXPECT_TRUE(w.mnusalvarosso->isEnabled());
    DisegnataSullAsse(DiColore(b.grafico(), ColoreRosso), Woofer, "red overlay");

    b.clicca(*w.chkonoff1);
    EXPECT_FALSE(b.s.MostraFaseRosso);
    EXPECT_TRUE(DiColore(b.grafico(), ColoreRosso).empty());
    EXPECT_EQ(DiColore(b.grafico(), ColoreSequenza1).size(), Woofer.size() - 2);
    EXPECT_EQ(DiColore(b.grafico(), ColoreSequenza2).size(), Tweeter.size() - 2);
    EXPECT_FALSE(w.mnusalvarosso->isEnabled());
    b.clicca(*w.chkonoff1);
    DisegnataSullAsse(DiColore(b.grafico(), ColoreRosso), Woofer, "red overlay again");

    b.clicca(*w.cmdset2);
    DisegnataSullAsse(DiColore(b.grafico(), ColoreBlu), Tweeter, "blue overlay");
    // Set 1 again while shown: the graph redrawn with one red copy.
    b.clicca(*w.cmdset1);
    DisegnataSullAsse(DiColore(b.grafico(), ColoreRosso), Woofer, "red overlay replaced");
    b.consegna();
    b.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/phase-offset-tool.png"));
}

// All sixteen frequency marks under the tool's graph are drawn, "50" and
// "400" included, each under its frequency and none touching the next: at
// the tool's own size, at a smaller one and at the least it can be given.
TEST(FrmFaseSh, EveryFrequencyMarkIsDrawnNoneTouchingItsNeighbour)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    auto* asse = w.findChild<FrequencyAxis*>();
    ASSERT_TRUE(asse);
    const std::vector<std::string> marche = {"10",  "20", "30", "40", "50", "100", "200", "300",
                                             "400", "1k", "2k", "3k", "5k", "7k",  "10k", "20k"};
    // The least is the width the window's edges stop at when dragged.
    for (const int larghezza : {0, 520, w.container()->minimumSizeHint().width()}) {
        SCOPED_TRACE(larghezza);
        if (larghezza > 0)
            w.container()->resize(larghezza, w.container()->height());
        b.consegna();
        w.grab();
        test::ControllaAsse(*asse, marche);
    }
}

// Save Red Overlay writes the trace on the tool's axis: read back by the
// tool's import it lands at the frequencies measured.
TEST(FrmFaseSh, SavedOverlayComesBackAtItsFrequencies)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.dueSequenze(Woofer, Tweeter);
    b.clicca(*w.cmdset1);
    QTemporaryDir cartella;
    const std::string percorso = cartella.filePath(QStringLiteral("rosso.trc")).toStdString();
    b.fx.dialoghi.expectSave(percorso);
    w.mnusalvarosso->trigger();
    b.fx.dialoghi.verify();
    std::ifstream in(percorso, std::ios::binary);
    const std::string byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(QString::fromStdString(byte.substr(0, byte.find('\n'))).trimmed().toStdString(), "255");
    const LetturaSequenza l = LeggiTracciatoFase(byte);
    ASSERT_TRUE(l.ok());
    ASSERT_EQ(l.sequenza.Punti(), Woofer.size() - 1);  // the last point is not written
    for (std::size_t i = 0; i + 1 < Woofer.size(); ++i) {
        EXPECT_NEAR(l.sequenza.Freq[i], Woofer[i].first, 1e-6 * Woofer[i].first);
        EXPECT_NEAR(l.sequenza.Fase[i], Woofer[i].second, 1e-9);
    }
}

// The overlay stored on the tool is drawn on the phase graph at the same
// frequency: its x there is the tool's x + 10.
TEST(FrmFaseSh, SharedOverlayAtTheSameFrequencyOnThePhaseGraph)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.dueSequenze(Woofer, Tweeter);
    b.clicca(*w.cmdset1);
    b.p.finestre.Show("frmFase");
    Modello m = b.p.modello();
    SovrapposizioniFase().ridisegna(m);
    const auto suFase = DiColore(b.p.finestre.Picture("frmFase", "pctgrafFase"), ColoreRosso, 0);
    const auto suStrumento = DiColore(b.grafico(), ColoreRosso);
    ASSERT_EQ(suFase.size(), suStrumento.size());
    for (std::size_t i = 0; i < suFase.size(); ++i) {
        EXPECT_NEAR(suFase[i].x1, 20 * std::log10(Woofer[i].first), 1e-9);
        EXPECT_NEAR(suFase[i].y1, suStrumento[i].y1, 1e-12);
    }
}

// The phase graph's check boxes follow what the tool does to the shared
// flags: Set 1 shows the red box ticked there and the curve drawn at its
// frequencies; unticking on the tool hides it there; Clear hides the box.
// A curve the phase graph stores comes onto the tool's graph at its true
// frequencies when the tool's box is ticked.
TEST(FrmFaseSh, ThePhaseGraphFollows)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.dueSequenze(Woofer, Tweeter);
    b.p.finestre.Show("frmFase");
    Controlli& fase = b.p.finestre.Finestra("frmFase");
    Immagine& picFase = b.p.finestre.Picture("frmFase", "pctgrafFase");
    b.clicca(*w.cmdset1);
    EXPECT_TRUE(fase.Visible("chkonoff1"));
    EXPECT_EQ(fase.Value("chkonoff1"), 1);
    EXPECT_TRUE(fase.Enabled("mnusalvarosso"));
    const auto rossi = DiColore(picFase, ColoreRosso, 0);
    ASSERT_EQ(rossi.size(), Woofer.size() - 2);
    for (std::size_t i = 0; i < rossi.size(); ++i)
        EXPECT_NEAR(rossi[i].x1, 20 * std::log10(Woofer[i].first), 1e-9);

    // The phase graph stores its own curve as the red overlay; the tool's
    // box, unticked and ticked, draws it at its frequencies.
    b.s.FaseX = {20 * std::log10(100.0), 20 * std::log10(1000.0), 20 * std::log10(5000.0), 0};
    b.s.FaseY = {10, 20, 30, 0};
    auto* set1 = b.p.windows.findByName("frmFase")->findChild<CommandButton*>(QStringLiteral("cmdset1"));
    ASSERT_NE(set1, nullptr);
    b.clicca(*set1);
    b.clicca(*w.chkonoff1);
    EXPECT_EQ(fase.Value("chkonoff1"), 0);
    EXPECT_TRUE(DiColore(picFase, ColoreRosso, 0).empty());
    EXPECT_FALSE(fase.Enabled("mnusalvarosso"));
    b.clicca(*w.chkonoff1);
    EXPECT_EQ(fase.Value("chkonoff1"), 1);
    const auto suStrumento = DiColore(b.grafico(), ColoreRosso);
    ASSERT_EQ(suStrumento.size(), 1u);  // the last point is not joined
    EXPECT_NEAR(suStrumento[0].x1, test::AsseStrumento(100), 1e-9);
    EXPECT_NEAR(suStrumento[0].x2, test::AsseStrumento(1000), 1e-9);
    EXPECT_NEAR(suStrumento[0].y2, 180 - 20, 1e-12);
    b.clicca(*w.cmdset2);

    b.clicca(*w.cmdcancella);
    EXPECT_FALSE(fase.Visible("chkonoff1"));
    EXPECT_FALSE(fase.Visible("chkonoff2"));
    EXPECT_EQ(fase.Value("chkonoff2"), 0);
    EXPECT_TRUE(DiColore(picFase, ColoreBlu, 0).empty());
}

// Clear: sequences, overlays, delayed phase and the offset windows gone,
// the buttons as after opening; the user's clipboard untouched.
TEST(FrmFaseSh, ClearReturnsToEmpty)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.dueSequenze(Woofer, Tweeter);
    b.clicca(*w.cmdset1);
    b.s.CurvaSpostata = "Magenta";
    b.s.FaseSpostata = {1, 2, 3};
    b.p.finestre.Show("frmfasecompl");
    b.appunti.testo = "the user's own text";
    const int svuotature = b.appunti.svuotature;
    b.clicca(*w.cmdcancella);
    EXPECT_EQ(b.s.NumSequenze, 0);
    EXPECT_TRUE(b.s.SeqX1.empty() && b.s.SeqFase2.empty() && b.s.SeqFreq2.empty());
    EXPECT_TRUE(b.s.FaseRossoX.empty() && b.s.FaseSpostata.empty());
    EXPECT_FALSE(b.s.FaseRossoPresente || b.s.MostraFaseRosso);
    EXPECT_EQ(b.s.CurvaSpostata, "");
    EXPECT_EQ(StatoPulsanti(w), Vuoto);
    EXPECT_FALSE(w.chkonoff1->isVisibleTo(&w));
    EXPECT_EQ(w.chkonoff1->Value(), 0);
    EXPECT_FALSE(w.mnusalvarosso->isEnabled());
    EXPECT_FALSE(b.p.finestre.Caricata("frmfasecompl"));
    EXPECT_EQ(b.grafico().segmenti().size(), test::LineeGriglia);  // the grid only
    EXPECT_EQ(b.appunti.testo, "the user's own text");
    EXPECT_EQ(b.appunti.svuotature, svuotature);
}

// The frame's closing closes the tool, which clears and closes Add Delay.
TEST(FrmFaseSh, TheFrameClosingClearsTheTool)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    b.dueSequenze(Woofer, Tweeter);
    b.clicca(*w.cmdset1);
    b.p.finestre.Show("frmsommadelay");
    b.s.Modificato = false;
    EXPECT_TRUE(b.frame.close());
    test::flush();
    EXPECT_FALSE(b.p.finestre.Caricata("frmFaseSh"));
    EXPECT_FALSE(b.p.finestre.Caricata("frmsommadelay"));
    EXPECT_EQ(b.s.NumSequenze, 0);
    EXPECT_TRUE(b.s.FaseRossoX.empty());
}

// Close and the File menu's Close clear.
TEST(FrmFaseSh, ClosingClears)
{
    for (int modo = 0; modo < 2; ++modo) {
        BancoSfasamento b;
        FrmFaseSh& w = b.apri();
        b.dueSequenze(Woofer, Tweeter);
        if (modo == 0)
            b.clicca(*w.cmdchiudi);
        else
            w.mnuchiudifase->trigger();
        test::flush();
        EXPECT_FALSE(b.p.finestre.Caricata("frmFaseSh")) << modo;
        EXPECT_EQ(b.s.NumSequenze, 0) << modo;
        EXPECT_TRUE(b.s.SeqFase1.empty()) << modo;
        // Shown again: opens empty.
        FrmFaseSh& ancora = b.apri();
        EXPECT_EQ(StatoPulsanti(ancora), Vuoto) << modo;
    }
}

// The read-out: the frequency and phase under the pointer on the tool's
// axis; x = 30 is 100 Hz, y = 90 is +90 degrees.
TEST(FrmFaseSh, ReadOutUnderTheMouse)
{
    BancoSfasamento b;
    FrmFaseSh& w = b.apri();
    w.pctgrafFase_MouseDown(1, 0, 30, 90);
    EXPECT_TRUE(w.txtposFase->isVisible());
    EXPECT_EQ(w.txtposFase->text().toStdString(), "100.00 Hz ; 90.00 \u00B0");
    w.pctgrafFase_MouseUp(1, 0, 30, 90);
    EXPECT_FALSE(w.txtposFase->isVisible());
}

}  // namespace
}  // namespace bw
