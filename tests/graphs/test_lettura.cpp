// The read-out under the mouse on the seven graph windows, driven by mouse
// events sent to the main frame's window as a user's would come: what it
// shows, where it stands, and how it follows the button.
#include <QApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QTest>
#include <cmath>

#include "graphs/FrmGrafCassa.h"
#include "graphs/FrmGrafico.h"
#include "model/curves/DisegnoGrafici.h"
#include "platform/Colours.h"
#include "tests/graphs/Grafici.h"
#include "tests/support/RisposteCassa.h"

namespace bw {
namespace {

struct Lettura : test::Grafici {
    Lettura()
    {
        QLocale::setDefault(QLocale::c());
        s.OffsetGraficoImpedenza = 60;
    }
    ~Lettura() override { QLocale::setDefault(QLocale::system()); }

    // Mouse events through the frame's window, routed by Qt as a user's.
    QPoint nelFrame(QWidget& w, QPoint p) { return w.mapTo(&frame, p); }
    void premi(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(frame.windowHandle(), b, {}, nelFrame(w, p));
    }
    void rilascia(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(frame.windowHandle(), b, {}, nelFrame(w, p));
    }
    void muovi(QWidget& w, QPoint p) { QTest::mouseMove(frame.windowHandle(), nelFrame(w, p)); }

    // A graph window in front, at its designed size.
    FinestraGrafico& apri(const char* nome)
    {
        auto& f = dynamic_cast<FinestraGrafico&>(tocca(nome));
        f.Show();
        QCoreApplication::processEvents();
        return f;
    }
};

// "100.00 Hz ; 40.00 dB" -> 100, 40, " dB".
struct Letto {
    double f = 0, v = 0;
    std::string unita;
};
Letto leggi(const QString& testo)
{
    const std::string t = testo.toStdString();
    Letto l;
    const auto hz = t.find(" Hz ; ");
    if (hz == std::string::npos)
        return l;
    l.f = std::stod(t.substr(0, hz));
    std::size_t fine = 0;
    l.v = std::stod(t.substr(hz + 6), &fine);
    l.unita = t.substr(hz + 6 + fine);
    return l;
}

TEST_F(Lettura, EachGraphReadsTheFrequencyAndItsValueUnderThePointer)
{
    // The heights the windows' grids set when they draw.
    s.OffsetGraficoImpedenza = 47;
    struct Caso {
        const char* finestra;
        const char* box;
        double altezza;  // the picture's scale height, 0: as the window sets it
        std::string unita;
        // Where a value stands: y of v on this graph.
        double (*y)(double H, double v);
        double hz, valore;
    };
    auto sopra = [](double H, double v) { return H - v; };
    auto cassa = [](double H, double v) { return H - (v + 40); };
    auto fase = [](double, double v) { return 180 - v; };
    const Caso casi[] = {
        {"frmgrafcassa", "txtpos", 0, " dB", cassa, 100, 0},
        {"frmgrafico", "txtpos", 0, " ohm", sopra, 30, 12},
        {"frmescursione", "txtpos", 0, " mm", [](double, double v) { return 20 - v; }, 200, 7.5},
        {"frmsplMax", "txtpos", 112, " dB", sopra, 1000, 96},
        {"frmspl", "txtpos", 95, " dB", sopra, 40, 81},
        {"frmFase", "txtposFase", 0, " \xC2\xB0", fase, 2000, -60},
        {"frmairspeed", "txtpos", 40, " m/s", sopra, 25, 12.5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        FinestraGrafico& f = apri(c.finestra);
        PictureBox& pic = f.grafico();
        if (c.altezza)
            pic.image().SetScaleHeight(c.altezza);
        const Scala& sc = pic.image().scala();
        QLineEdit& box = f.lettura();
        EXPECT_EQ(box.objectName().toStdString(), c.box);
        EXPECT_FALSE(box.isVisible());

        const QPoint punto = test::PixelDi(pic, 20 * std::log10(c.hz), c.y(sc.height, c.valore));
        premi(pic, punto);
        ASSERT_TRUE(box.isVisible());
        EXPECT_EQ(f.Visible(c.box), true);
        const Letto l = leggi(box.text());
        EXPECT_EQ(l.unita, c.unita);
        // Within a pixel of the point pressed, and the rounding of the text.
        const double unX = sc.width / (pic.width() - 2), unY = sc.height / (pic.height() - 2);
        EXPECT_NEAR(20 * std::log10(l.f), 20 * std::log10(c.hz), unX + 0.01) << l.f;
        EXPECT_NEAR(l.v, c.valore, unY + 0.01);

        // The whole text fits its box.
        EXPECT_LE(QFontMetricsF(box.font()).horizontalAdvance(box.text()) + 4, box.width());
        rilascia(pic, punto);
        EXPECT_FALSE(box.isVisible());
        f.Unload();
    }
}

TEST_F(Lettura, TheBoxStandsBesideThePointerAwayFromTheGraphsMiddle)
{
    p.finestre.RidisegnaGraficoCassa();
    auto& f = dynamic_cast<FrmGrafCassa&>(apri("frmgrafcassa"));
    PictureBox& pic = f.grafico();
    QLineEdit& box = f.lettura();
    const double H = pic.image().ScaleHeight();
    const double pxUnita = (pic.width() - 2) / pic.image().ScaleWidth();
    const double twips = double(TwipsPerPixel);

    // Left half of the picture (x <= 34, about 50 Hz), upper half: right
    // of and 60 twips below the pointer.
    QPoint punto = test::PixelDi(pic, 30, H / 4);
    premi(pic, punto);
    EXPECT_NEAR(box.x() - punto.x(), pxUnita, 2);
    EXPECT_NEAR(box.y() - punto.y(), 60 / twips, 1.5);
    rilascia(pic, punto);

    // Right part, lower half: its right edge one unit left of the pointer,
    // 320 twips above it; its height as designed, 335 twips.
    punto = test::PixelDi(pic, 60, H * 3 / 4);
    premi(pic, punto, Qt::RightButton);  // every button shows it
    ASSERT_TRUE(box.isVisible());
    EXPECT_NEAR(punto.x() - (box.x() + box.width()), pxUnita, 2);
    EXPECT_NEAR(punto.y() - box.y(), 320 / twips, 1.5);
    EXPECT_EQ(box.height(), 335 / TwipsPerPixel);
    // Its width is one graph unit per character of the two numbers.
    const QString testo = box.text();
    const int corte = int(testo.size()) - int(QStringLiteral(" Hz ; ").size()) + 1 -
                      int(QStringLiteral(" dB").size());
    EXPECT_NEAR(box.width(), corte * pxUnita, 2);
    rilascia(pic, punto, Qt::RightButton);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(Lettura, WhileTheButtonIsHeldTheBoxStaysAndTheReleaseHidesItAnywhere)
{
    p.finestre.RidisegnaGraficoCassa();
    FinestraGrafico& f = apri("frmgrafcassa");
    PictureBox& pic = f.grafico();
    QLineEdit& box = f.lettura();

    const QPoint primo = test::PixelDi(pic, 40, 20);
    premi(pic, primo);
    const QString testo = box.text();
    const QRect posto = box.geometry();
    EXPECT_TRUE(testo.startsWith("100.0") || testo.startsWith("99.9")) << testo.toStdString();

    // Moving with the button held changes nothing.
    muovi(pic, test::PixelDi(pic, 60, 50));
    muovi(pic, QPoint(pic.width() + 40, pic.height() + 30));  // out of the picture
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), testo);
    EXPECT_EQ(box.geometry(), posto);

    // Released outside the picture: the picture still gets the release.
    rilascia(pic, QPoint(pic.width() + 40, pic.height() + 30));
    EXPECT_FALSE(box.isVisible());
    // Text and place stay until the next press, which replaces them.
    EXPECT_EQ(box.text(), testo);
    premi(pic, test::PixelDi(pic, 60, 50));
    EXPECT_NE(box.text(), testo);
    EXPECT_NE(box.geometry(), posto);
    rilascia(pic, test::PixelDi(pic, 60, 50));
}

TEST_F(Lettura, APressOnAGraphBehindAnotherWindowReadsThatGraph)
{
    FinestraGrafico& impedenza = apri("frmgrafico");
    p.finestre.RidisegnaGraficoCassa();  // the box graph now in front, over its right part
    QCoreApplication::processEvents();
    ASSERT_EQ(pila().back(), "frmgrafcassa");
    PictureBox& pic = impedenza.grafico();
    const QPoint punto = test::PixelDi(pic, 20, 10);  // 10 Hz, left of the box window
    ASSERT_EQ(QApplication::widgetAt(frame.mapToGlobal(nelFrame(pic, punto))), &pic);
    premi(pic, punto);
    EXPECT_TRUE(impedenza.lettura().isVisible());
    const Letto l = leggi(impedenza.lettura().text());
    EXPECT_EQ(l.unita, " ohm");
    EXPECT_NEAR(l.f, 10, 0.2);
    rilascia(pic, punto);
    EXPECT_FALSE(impedenza.lettura().isVisible());
}

TEST_F(Lettura, TheSystemsDecimalSeparatorAndTheImpedanceWindowsOwnBox)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    s.OffsetGraficoImpedenza = 50;
    FinestraGrafico& f = apri("frmgrafico");
    PictureBox& pic = f.grafico();
    QLineEdit& box = f.lettura();
    premi(pic, test::PixelDi(pic, 60, 10));
    EXPECT_TRUE(box.text().contains(",")) << box.text().toStdString();
    EXPECT_FALSE(box.text().contains("."));
    EXPECT_TRUE(box.text().endsWith(" ohm"));
    // Its height as designed, 285 twips, and its text in the window colour.
    EXPECT_EQ(box.height(), 285 / TwipsPerPixel);
    EXPECT_EQ(f.ForeColor("txtpos"), 0x80000005u);
    EXPECT_EQ(f.BackColor("txtpos"), 0x80000002u);
    EXPECT_EQ(dynamic_cast<FinestraGrafico&>(tocca("frmspl")).ForeColor("txtpos"), 0x80000004u);
    rilascia(pic, test::PixelDi(pic, 60, 10));
}

TEST_F(Lettura, OnASmallWindowTheTextStillFits)
{
    p.finestre.RidisegnaGraficoCassa();
    FinestraGrafico& f = apri("frmgrafcassa");
    f.container()->resize(420, 300);
    QCoreApplication::processEvents();
    PictureBox& pic = f.grafico();
    QLineEdit& box = f.lettura();
    for (double x : {25.0, 70.0}) {
        const QPoint punto = test::PixelDi(pic, x, 30);
        premi(pic, punto);
        EXPECT_LE(QFontMetricsF(box.font()).horizontalAdvance(box.text()) + 4, box.width());
        // Still beside the pointer, not over it.
        EXPECT_TRUE(box.x() > punto.x() || box.x() + box.width() < punto.x()) << x;
        rilascia(pic, punto);
    }
}

// The read-out as the box-response window shows it: pressed where the
// fixture's closed box (45 Hz, Qtc 0.707) passes -3 dB, the picture shows
// the box response under the pointer and, beside it, the read-out box
// painted in its colours with its text, which reads that frequency and
// level. The picture is left where a person can look at it
// (build/readout-box.png).
TEST_F(Lettura, TheReadOutOnTheBoxGraphIsPaintedBesideTheCurveItReads)
{
    p.finestre.RidisegnaGraficoCassa();
    FinestraGrafico& f = apri("frmgrafcassa");
    f.container()->resize(1000, 620);
    QCoreApplication::processEvents();
    PictureBox& pic = f.grafico();
    const double H = pic.image().ScaleHeight();
    const double x = 20 * std::log10(45.0), y = H - (test::LivelloChiusa(45, 45, 0.707) + 40);
    const QPoint punto = test::PixelDi(pic, x, y);
    premi(pic, punto);
    QCoreApplication::processEvents();
    const QImage finestra = f.grab().toImage();
    EXPECT_TRUE(finestra.save(QStringLiteral(BW_BUILD_DIR "/readout-box.png")));

    // The curve under the pointer, as painted.
    const test::Dipinto grafico{finestra, pic.image().scala(),
                                QRectF(QPointF(pic.mapTo(&f, QPoint(1, 1))), QSizeF(pic.width() - 2, pic.height() - 2))};
    EXPECT_TRUE(grafico.Colore(x, y, ColoreNero));

    // The box beside it: its own background all round its text, and its
    // text in its own colour.
    QLineEdit& box = f.lettura();
    ASSERT_TRUE(box.isVisible());
    const QRect posto(box.mapTo(&f, QPoint(0, 0)), box.size());
    EXPECT_FALSE(posto.contains(pic.mapTo(&f, punto)));
    EXPECT_LT((posto.center() - pic.mapTo(&f, punto)).manhattanLength(), box.width());
    const QColor sfondo = ColourOf(f.BackColor("txtpos")), testo = ColourOf(f.ForeColor("txtpos"));
    ASSERT_NE(sfondo, testo);
    int diSfondo = 0, diTesto = 0;
    for (int py = posto.top() + 2; py <= posto.bottom() - 2; ++py)
        for (int px = posto.left() + 2; px <= posto.right() - 2; ++px) {
            const QColor c = finestra.pixelColor(px, py);
            diSfondo += c == sfondo;
            diTesto += c == testo;
        }
    const int area = (posto.width() - 4) * (posto.height() - 4);
    EXPECT_GT(diSfondo, area / 2);
    EXPECT_GT(diTesto, 10);

    const Letto l = leggi(box.text());
    EXPECT_NEAR(l.f, 45, 0.5);
    EXPECT_NEAR(l.v, -3.01, 0.2);
    EXPECT_EQ(l.unita, " dB");
    rilascia(pic, punto);
}

}  // namespace
}  // namespace bw
