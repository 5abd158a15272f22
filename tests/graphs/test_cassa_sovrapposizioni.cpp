// The red and blue overlays on the box-response window itself, clicked as a
// builder clicks them: what each click leaves on the graph, the overlays
// kept across closing the window, a trace saved and read back, and the
// picture of a measured response and its sum over the box graph.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "model/curves/GraficoCassa.h"
#include "tests/graphs/GraficoCassa.h"

namespace bw {
namespace {

using test::Cassa;
using test::Conta;
using test::DiColore;
using test::SottoLimite;
using test::Sweep;
using test::TestoSweep;

std::string Leggi(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(Cassa, RedAndBlueSnapshotsOfTheBoxResponseThroughTheirControls)
{
    const Curva primo = s.CassaY;
    clic("cmdset1");
    EXPECT_TRUE(w->Visible("chkonoff1"));
    EXPECT_TRUE(w->chkonoff1->isChecked());
    EXPECT_TRUE(w->Enabled("mnusalvatracciatorosso"));
    EXPECT_FALSE(w->Visible("chkonoff2"));
    EXPECT_FALSE(w->Enabled("mnusalvatracciatoblu"));
    EXPECT_EQ(Conta(pic(), ColoreRosso), 6825u);

    // A new design: the red snapshot still shows the first one.
    test::RispostaChiusa(s.CassaX, s.CassaY, 60, 0.5);
    p.finestre.RidisegnaGraficoCassa();
    EXPECT_EQ(s.CassaRossoY, primo);
    EXPECT_EQ(Conta(pic(), ColoreRosso), 6825u);
    clic("cmdset2");
    EXPECT_EQ(Conta(pic(), ColoreBlu), 6825u);

    // Unticking red with blue shown takes red off and nothing else: grid,
    // response, blue and a measured response drawn before stay.
    importa(Scrivi("sweep.txt", TestoSweep(Sweep(50, 0.9, 0, 1.5))));
    const std::size_t verdi = Conta(pic(), ColoreMisura);
    ASSERT_GT(verdi, 0u);
    int pulizie = pic().cancellazioni();
    w->chkonoff1->click();
    EXPECT_EQ(pic().cancellazioni(), pulizie + 1);
    for (const Segmento& seg : pic().segmenti())
        EXPECT_TRUE(seg.colore == ColoreNero || seg.colore == ColoreBlu || seg.colore == ColoreMisura ||
                    seg.colore == 0xC0C0C0u);
    EXPECT_EQ(Conta(pic(), ColoreBlu), 6825u);
    EXPECT_EQ(Conta(pic(), ColoreMisura), verdi);
    EXPECT_FALSE(s.MostraCassaRosso);
    EXPECT_TRUE(s.CassaRossoPresente);
    EXPECT_TRUE(w->Enabled("mnusalvatracciatorosso"));  // it still holds a curve
    // Ticking it again draws it over the graph.
    w->chkonoff1->click();
    EXPECT_EQ(pic().cancellazioni(), pulizie + 1);
    EXPECT_EQ(Conta(pic(), ColoreRosso), 6825u);

    // Storing red again while shown: one full redraw, the sum dropped; the
    // measured response stays on the graph.
    clic("cmdpiu");
    ASSERT_EQ(Conta(pic(), ColoreMisura), verdi);
    pulizie = pic().cancellazioni();
    clic("cmdset1");
    EXPECT_EQ(pic().cancellazioni(), pulizie + 1);
    EXPECT_EQ(Conta(pic(), ColoreMisura), verdi);
    EXPECT_EQ(s.CassaRossoY, s.CassaY);
    EXPECT_EQ(stato(), (Stato{false, false, true, true}));

    // Closed and opened again, the window shows both snapshots as they were.
    w->chkonoff2->click();  // blue hidden
    w->Unload();
    EXPECT_TRUE(s.CassaRossoPresente && s.MostraCassaRosso && s.CassaBluPresente);
    EXPECT_FALSE(s.MostraCassaBlu);
    p.finestre.RidisegnaGraficoCassa();
    w = &finestra<FrmGrafCassa>("frmgrafcassa");
    EXPECT_TRUE(w->Visible("chkonoff1") && w->chkonoff1->isChecked());
    EXPECT_TRUE(w->Visible("chkonoff2") && !w->chkonoff2->isChecked());
    EXPECT_EQ(Conta(pic(), ColoreRosso), 6825u);
    EXPECT_EQ(Conta(pic(), ColoreBlu), 0u);
    EXPECT_TRUE(w->Enabled("mnusalvatracciatorosso"));
    EXPECT_TRUE(w->Enabled("mnusalvatracciatoblu"));
}

TEST_F(Cassa, AnOverlaySavedAndReadBackShowsOnePointFewer)
{
    clic("cmdset1");
    const std::string percorso = (cartella / "rosso.trc").string();
    fx.dialoghi.expectSave(percorso);
    menu("mnusalvatracciatorosso");
    fx.dialoghi.verify();
    const DialogoFile& d = fx.dialoghi.asked.back().d;
    EXPECT_EQ(d.filtro, "Response (*.trc)|*.trc");
    EXPECT_EQ(d.cartella, "\\Response");
    // The colour line and 6826 points: the curve's last point is not written.
    const std::string testo = Leggi(percorso);
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 6827);
    EXPECT_EQ(testo.substr(0, 7), " 255 \r\n");

    // Read back over a clean picture: one segment fewer than the overlay,
    // on the overlay's own points.
    const auto overlay = DiColore(pic(), ColoreRosso);
    std::vector<Segmento> originali;
    for (const Segmento* seg : overlay)
        originali.push_back(*seg);
    pic().Cls();
    fx.dialoghi.expectOpen(percorso);
    menu("mnuimportatracciato");
    const auto tracciato = DiColore(pic(), ColoreRosso);
    ASSERT_EQ(originali.size(), 6825u);
    ASSERT_EQ(tracciato.size(), 6824u);
    for (std::size_t i = 0; i < tracciato.size(); i += 11) {
        EXPECT_NEAR(tracciato[i]->x1, originali[i].x1, 1e-12) << i;
        EXPECT_NEAR(tracciato[i]->y2, originali[i].y2, 1e-12) << i;
    }
    // The trace is not kept: nothing else changed.
    EXPECT_EQ(s.CassaRossoY, s.CassaY);
    EXPECT_FALSE(s.CassaBluPresente);

    // A hidden overlay is still saved, its file byte for byte the same.
    w->chkonoff1->click();
    const std::string altro = (cartella / "nascosto.trc").string();
    fx.dialoghi.expectSave(altro);
    menu("mnusalvatracciatorosso");
    EXPECT_EQ(Leggi(altro), testo);
}

TEST_F(Cassa, ATraceLineOfTwoPointsIsRefusedAtItsLineAndNothingIsDrawn)
{
    // Written by hand or by another tool: the third line holds two points.
    const std::string percorso = Scrivi("due.trc", " 255 \r\n20    1\r\n30 2 40 3\r\n50    4\r\n");
    const std::size_t segmenti = pic().segmenti().size();
    const int pulizie = pic().cancellazioni();
    fx.dialoghi.expectOpen(percorso);
    fx.msg.expect("The file could not be opened. Line 3: \"30 2 40 3\" is not one point: a trace holds one point "
                  "a line, x then y.",
                  "Error", Icon::Critical);
    menu("mnuimportatracciato");
    fx.dialoghi.verify();
    fx.msg.verify();
    EXPECT_EQ(pic().segmenti().size(), segmenti);
    EXPECT_EQ(pic().cancellazioni(), pulizie);
    EXPECT_EQ(Conta(pic(), ColoreRosso), 0u);

    // The same points one a line draw as the trace they are.
    fx.dialoghi.expectOpen(Scrivi("uno.trc", " 255 \r\n20    1\r\n30    2\r\n40    3\r\n50    4\r\n"));
    menu("mnuimportatracciato");
    fx.dialoghi.verify();
    EXPECT_EQ(Conta(pic(), ColoreRosso), 2u);  // four points, the last not drawn
}

// A measured export some 85 dB up, calibrated down onto the box graph, with
// two earlier designs kept in red and blue and the sum of the response and
// the box: on the window's picture and on the picture painted with its
// labels, the box and both kept designs stand where the textbook closed-box
// response puts them, the measurement in green at each record's level less
// the calibration, and the sum in magenta at the box's level plus the
// measurement's, each in its colour wherever no other curve covers it.
// The pictures are left where a person can look at them
// (build/box-measured.png and build/box-measured-window.png).
TEST_F(Cassa, AMeasuredResponseAndItsSumOverTheBoxGraphInTheirColours)
{
    test::RispostaChiusa(s.CassaX, s.CassaY, 35, 1.1);
    p.finestre.RidisegnaGraficoCassa();
    clic("cmdset2");
    test::RispostaChiusa(s.CassaX, s.CassaY, 60, 0.5);
    p.finestre.RidisegnaGraficoCassa();
    clic("cmdset1");
    test::RispostaChiusa(s.CassaX, s.CassaY, 45, 0.707);
    p.finestre.RidisegnaGraficoCassa();
    const std::vector<test::Record> misura = Sweep(50, 0.9, 85, 1.5);
    importa(Scrivi("misura.txt", TestoSweep(misura)));
    w->SetText("txtdbcal", "-85");
    clic("cmdcalibra");
    clic("cmdsomma");
    w->Form_Activate();
    w->container()->resize(1100, 640);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QStringLiteral(BW_BUILD_DIR "/box-measured-window.png")));

    QImage img(1200, 800, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter painter(&img);
    const QRectF area(60, 10, 1130, 760);
    PaintPicture(painter, pic(), area);
    painter.setPen(Qt::black);
    PaintLabels(painter, *w->striscia().labels(), QRectF(0, 10, 56, 760));
    painter.end();
    EXPECT_TRUE(img.save(QStringLiteral(BW_BUILD_DIR "/box-measured.png")));

    // Levels in dB at a record's frequency; on the graph a level L stands
    // at y = H - (L + 40).
    const double H = pic().ScaleHeight();
    struct Curva {
        const char* nome;
        std::uint32_t colore;
        std::function<double(const test::Record&)> livello;
    };
    auto chiusa = [](double fc, double qtc) {
        return [fc, qtc](const test::Record& r) { return test::LivelloChiusa(r.f, fc, qtc); };
    };
    const Curva curve[] = {
        {"box", ColoreNero, chiusa(45, 0.707)},
        {"red", ColoreRosso, chiusa(60, 0.5)},
        {"blue", ColoreBlu, chiusa(35, 1.1)},
        {"measured", ColoreMisura, [](const test::Record& r) { return r.L - 85; }},
        {"sum", ColoreSomma,
         [](const test::Record& r) { return r.L - 85 + test::LivelloChiusa(r.f, 45, 0.707) + 40 - 39.99999; }},
    };
    for (const test::Dipinto& d : {test::Dipinto::DiFinestra(w->grafico()), test::Dipinto{img, pic().scala(), area}}) {
        SCOPED_TRACE(d.area.width());
        std::map<std::string, int> visti;
        for (const test::Record& r : misura) {
            if (r.f < 15 || r.f > 120)
                continue;
            for (const Curva& c : curve) {
                const double L = c.livello(r);
                // Below the graph's floor the curve is cut off; a curve
                // within a dB of another may lie under it.
                bool coperta = L + 40 < 1;
                for (const Curva& altra : curve)
                    coperta = coperta || (&altra != &c && std::abs(altra.livello(r) - L) < 1);
                if (coperta)
                    continue;
                EXPECT_TRUE(d.Colore(20 * std::log10(r.f), H - (L + 40), c.colore)) << c.nome << " at " << r.f;
                ++visti[c.nome];
            }
        }
        for (const Curva& c : curve)
            EXPECT_GE(visti[c.nome], 10) << c.nome;
    }
}

}  // namespace
}  // namespace bw
