// The box graph's measured response: the import of a measurement export
// through the window's menu and dialog, what a refused file leaves behind,
// the calibration by +1 dB, -1 dB and Apply, and the calibration box's keys.
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "model/curves/GraficoCassa.h"
#include "tests/graphs/GraficoCassa.h"

namespace bw {
namespace {

using test::Cassa;
using test::DiColore;
using test::Record;
using test::SottoLimite;
using test::Sweep;
using test::TestoSweep;

// Every point of the green curve and of ImportY: the level read plus 40
// plus `totale` dB, drawn with the picture's height; the last point of the
// response is stored but not joined.
void VerdeSpostato(Cassa& t, const std::vector<Record>& tenuti, double totale)
{
    const MisuraCassa& m = t.w->misura();
    ASSERT_EQ(m.Punti(), tenuti.size());
    for (std::size_t k = 0; k < tenuti.size(); ++k)
        ASSERT_NEAR(m.ImportY[k], tenuti[k].L + 40 + totale, 1e-9) << k;
    const auto verdi = DiColore(t.pic(), ColoreMisura);
    ASSERT_EQ(verdi.size(), tenuti.size() - 2);
    const double H = t.pic().ScaleHeight();
    for (std::size_t k = 0; k < verdi.size(); ++k) {
        ASSERT_NEAR(verdi[k]->x1, 20 * std::log10(tenuti[k].f), 1e-9) << k;
        ASSERT_NEAR(verdi[k]->y1, H - (tenuti[k].L + 40 + totale), 1e-9) << k;
    }
}

TEST_F(Cassa, AnImportedResponseIsDrawnInGreenOverTheGraphAsItWasDrawn)
{
    const std::vector<Record> sweep = Sweep(50, 0.9, 0, 1.5);
    const std::vector<Record> tenuti = SottoLimite(sweep);
    ASSERT_EQ(tenuti.size(), 226u);  // 10 Hz to 6639.8 Hz
    clic("cmdset1");                 // a red overlay on the graph
    w->SetText("txtdbcal", "2");
    // The design's height changed since the graph was drawn (as the filter
    // tool changes it): what is laid over the graph keeps the graph's own.
    EXPECT_EQ(pic().ScaleHeight(), 65);
    s.OffsetGrafico = 90;
    const int pulizie = pic().cancellazioni();
    const std::size_t prima = pic().segmenti().size();

    importa(Scrivi("sweep.txt", TestoSweep(sweep)));
    const DialogoFile& d = fx.dialoghi.asked.back().d;
    EXPECT_EQ(d.filtro, "Risposta in Frequenza (*.ovl)|*.ovl|");
    EXPECT_EQ(d.indiceFiltro, 1);
    EXPECT_EQ(d.estensione, ".ovl");
    EXPECT_EQ(d.cartella, "\\Overlay");

    // x = 20 log10 f, y = level + 40, in file order, and a spare element.
    const MisuraCassa& m = w->misura();
    ASSERT_EQ(m.ImportX.size(), 227u);
    for (std::size_t k = 0; k < tenuti.size(); ++k)
        ASSERT_NEAR(m.ImportX[k], 20 * std::log10(tenuti[k].f), 1e-12) << k;
    EXPECT_EQ(m.ImportX.back(), 0);
    EXPECT_EQ(m.ImportY.back(), 0);
    VerdeSpostato(*this, tenuti, 0);
    // Over the graph: nothing cleared, the red overlay still there.
    EXPECT_EQ(pic().cancellazioni(), pulizie);
    EXPECT_EQ(pic().segmenti().size(), prima + tenuti.size() - 2);
    EXPECT_EQ(stato(), (Stato{true, true, true, false}));
    EXPECT_EQ(m.Calibrazione, 0);
    EXPECT_EQ(w->Text("txtdbcal"), "2");  // the box keeps its text
}

TEST_F(Cassa, ARefusedFileLeavesTheHeldResponseTheGraphAndTheCommandsAsTheyWere)
{
    const std::vector<Record> tenuti = SottoLimite(Sweep(50, 0.9, 0, 1.5));
    importa(Scrivi("sweep.txt", TestoSweep(Sweep(50, 0.9, 0, 1.5))));
    w->SetText("txtdbcal", "-3");
    clic("cmdcalibra");
    // A re-design keeps the response and opens the import again.
    p.finestre.RidisegnaGraficoCassa();
    Modello m = p.modello();
    EventoGraficoCassa(m, EventoCassa::Riprogetto);
    const MisuraCassa prima = w->misura();
    const std::size_t segmenti = pic().segmenti().size();
    const int pulizie = pic().cancellazioni();
    const Stato comandi = stato();

    struct Caso {
        const char* nome;
        std::string testo;
        const char* motivo;
    };
    const Caso casi[] = {
        {"vuoto.txt", "", "The file is empty."},
        {"intestazione.txt", "* Freq(Hz) SPL(dB)\r\n", "The file holds only its header line, no data."},
        {"zero.txt", "h\r\n0 80\r\n10 81\r\n", "Line 2: the frequency must be above 0 Hz (it reads 0)."},
        {"negativa.txt", "h\r\n20 80\r\n-10 81\r\n", "Line 3: the frequency must be above 0 Hz (it reads -10)."},
        {"enorme.txt", "h\r\n20 80\r\n30 1e6\r\n",
         "Line 3: the level 1000000 dB is out of range (more than 1000 dB)."},
        {"infinito.txt", "h\r\n20 80\r\n30 1e999\r\n",
         "Line 3: the number '1e999' is too large."},
        {"oltre.txt", "h\r\n7000 80\r\n", "The file holds no record below 6826 Hz, where the graph ends."},
        {"binario.bin", std::string("h\r\n20 80\r\n\x01\x02\0\x03 1\r\n", 16),
         "Line 3: the file holds binary data: it is not a text file of numbers."},
        {"riga.txt", "h\r\n20 80\r\n" + std::string(5000, '1') + " 2\r\n",
         "Line 3: the line is longer than 4096 characters."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fx.msg.expect(std::string("The file could not be opened. ") + c.motivo, "Error", Icon::Critical);
        importa(Scrivi(c.nome, c.testo));
        fx.msg.verify();
        EXPECT_EQ(w->misura().ImportX, prima.ImportX);
        EXPECT_EQ(w->misura().ImportY, prima.ImportY);
        EXPECT_EQ(w->misura().Calibrazione, -3);
        EXPECT_EQ(pic().segmenti().size(), segmenti);
        EXPECT_EQ(pic().cancellazioni(), pulizie);
        EXPECT_EQ(stato(), comandi);
    }
    // A file that cannot be opened at all.
    fx.msg.expect("The file could not be opened. No such file or directory", "Error", Icon::Critical);
    importa((cartella / "assente.ovl").string());
    fx.msg.verify();
    EXPECT_EQ(w->misura().ImportY, prima.ImportY);
    // A cancelled dialog: nothing at all.
    importa(std::nullopt);
    EXPECT_EQ(pic().segmenti().size(), segmenti);
    // The response held is the one calibrated before: Apply 0 brings it
    // back where the file has it.
    w->SetText("txtdbcal", "0");
    clic("cmdcalibra");
    VerdeSpostato(*this, tenuti, 0);

    // With no response held (the window closed and opened again), a refused
    // file enables nothing.
    w->Unload();
    p.finestre.RidisegnaGraficoCassa();
    w = &finestra<FrmGrafCassa>("frmgrafcassa");
    EXPECT_FALSE(w->misura().Presente());
    fx.msg.expect("The file could not be opened. The file is empty.", "Error", Icon::Critical);
    importa(Scrivi("vuoto.txt", ""));
    EXPECT_EQ(stato(), (Stato{false, false, false, true}));
    EXPECT_FALSE(w->misura().Presente());
}

TEST_F(Cassa, TheCalibrationBoxHoldsTheTotalShiftSinceTheImport)
{
    // A real export, some 85 dB up: above the graph until calibrated down.
    const std::vector<Record> sweep = Sweep(50, 0.9, 85, 1.5);
    const std::vector<Record> tenuti = SottoLimite(sweep);
    clic("cmdset1");
    w->SetText("txtdbcal", "2");
    importa(Scrivi("sweep.txt", TestoSweep(sweep)));
    EXPECT_EQ(w->misura().Calibrazione, 0);

    // The first "+" after an import starts from 0, whatever the box showed.
    int pulizie = pic().cancellazioni();
    clic("cmdpiu");
    EXPECT_EQ(w->Text("txtdbcal"), "1");
    EXPECT_EQ(pic().cancellazioni(), pulizie + 1);  // the graph again, the response over it
    EXPECT_EQ(test::Conta(pic(), ColoreNero), 6825u);
    EXPECT_EQ(test::Conta(pic(), ColoreRosso), 6825u);  // the overlay shown stays
    VerdeSpostato(*this, tenuti, 1);

    // Apply 3 twice: 3 dB in all, the box still "3"; "+" then gives 4.
    w->SetText("txtdbcal", "3");
    clic("cmdcalibra");
    VerdeSpostato(*this, tenuti, 3);
    clic("cmdcalibra");
    VerdeSpostato(*this, tenuti, 3);
    EXPECT_EQ(w->Text("txtdbcal"), "3");
    clic("cmdpiu");
    EXPECT_EQ(w->Text("txtdbcal"), "4");
    VerdeSpostato(*this, tenuti, 4);
    clic("cmdmeno");
    clic("cmdmeno");
    EXPECT_EQ(w->Text("txtdbcal"), "2");
    VerdeSpostato(*this, tenuti, 2);
    w->SetText("txtdbcal", "-85.5");
    clic("cmdcalibra");
    VerdeSpostato(*this, tenuti, -85.5);

    // With a filter shown, each calibration draws it again in orange.
    s.FiltroX = s.CassaX;
    s.FiltroY = Curva(s.CassaX.size(), 37.0);
    s.FiltroAttivo = true;
    clic("cmdpiu");
    EXPECT_EQ(test::Conta(pic(), ColoreFiltro), 6825u);
    VerdeSpostato(*this, tenuti, -84.5);

    // A re-design draws the graph again with the response held over it,
    // where its calibration puts it; the next "+" draws it one more dB up.
    s.FiltroAttivo = false;
    p.finestre.RidisegnaGraficoCassa();
    Modello m = p.modello();
    EventoGraficoCassa(m, EventoCassa::Riprogetto);
    VerdeSpostato(*this, tenuti, -84.5);
    EXPECT_EQ(test::Conta(pic(), ColoreFiltro), 0u);
    EXPECT_EQ(stato(), (Stato{false, false, true, true}));
    clic("cmdpiu");
    VerdeSpostato(*this, tenuti, -83.5);
}

TEST_F(Cassa, TheCalibrationBoxTakesSignedNumbersAndEnterGoesToApply)
{
    importa(Scrivi("sweep.txt", TestoSweep(Sweep(50, 0.9, 0, 1.5))));
    auto& box = dynamic_cast<TextBox&>(*w->control("txtdbcal"));
    ASSERT_TRUE(box.SetFocus());
    struct Caso {
        const char* prima;
        const char* tasti;
        const char* dopo;
        bool messaggio;
    };
    const Caso casi[] = {
        {"0", "5", "05", false},  // no rule for a box holding "0"
        {"", "--", "--", false},  // "-" anywhere, any number of times
        {"12", "-", "12-", false},
        {"3", ",", "3.", false},  // a comma is a point
        {"", "-2,5", "-2.5", false},
        {"3.5", ",", "3.5", true},  // but not a second one
        {"3.5", ".", "3.5", true},
        {"1", "a", "1", true},
        {"1", " ", "1", true},
        {"1", "+", "1", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.prima) + " + " + c.tasti);
        box.SetText(c.prima);
        box.SetSelStart(int(std::string(c.prima).size()));
        if (c.messaggio)
            fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
        digita(c.tasti);
        fx.msg.verify();
        EXPECT_EQ(box.Text(), c.dopo);
        EXPECT_EQ(w->focus().current(), &box);
    }

    // Enter goes on to Apply without pressing it.
    const Curva prima = w->misura().ImportY;
    box.SetText("7");
    premi(Qt::Key_Return);
    ASSERT_TRUE(w->focus().current());
    EXPECT_EQ(w->focus().current()->Name(), "cmdcalibra");
    EXPECT_EQ(w->misura().ImportY, prima);
    // "--" reads as 0.
    box.SetText("--");
    clic("cmdcalibra");
    EXPECT_EQ(w->misura().Calibrazione, 0);

    // Pasted text: a comma becomes a point; anything the keys refuse is
    // refused whole.
    ASSERT_TRUE(box.SetFocus());
    box.SetText("");
    QApplication::clipboard()->setText(QStringLiteral("-1,5"));
    QTest::keyClick(&box.keyWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "-1.5");
    box.SetText("");
    QApplication::clipboard()->setText(QStringLiteral("3 dB"));
    fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    QTest::keyClick(&box.keyWidget(), Qt::Key_V, Qt::ControlModifier);
    fx.msg.verify();
    EXPECT_EQ(box.Text(), "");
}

}  // namespace
}  // namespace bw
