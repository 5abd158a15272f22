// The impedance window: its Load, the measured curve drawn from the design
// against a driver's free-air impedance worked out here, the redraw of an
// open window with a new curve, Print and Close, and the window as painted.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <cmath>
#include <complex>

#include "graphs/FrmGrafico.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "platform/Colours.h"
#include "tests/graphs/Grafici.h"

namespace bw {
namespace {

// A driver in free air, the textbook electrical model without the voice
// coil's inductance: Z(f) = Re + Res / (1 + j Qms (f / Fs - Fs / f)), with
// Res = Re Qms / Qes; the peak Re + Res stands at Fs.
struct Driver {
    double Re, Fs, Qms, Qes;
    double Res() const { return Re * Qms / Qes; }
    double Zmax() const { return Re + Res(); }
    double Z(double f) const
    {
        const std::complex<double> mozione(1, Qms * (f / Fs - Fs / f));
        return std::abs(Re + Res() / mozione);
    }
};

// The driver's impedance as a measurement file gives it: `punti` records
// log-spaced from 10 Hz to 20 kHz, then the spare element; and the graph
// height an import sets from it, the whole part of the highest impedance
// plus 10.
void Misura(DesignState& s, const Driver& d, int punti = 400)
{
    s.ImpedenzaX.assign(punti + 1, 0);
    s.ImpedenzaY.assign(punti + 1, 0);
    double zmax = 0;
    for (int i = 0; i < punti; ++i) {
        const double f = 10 * std::pow(2000.0, double(i) / (punti - 1));
        s.ImpedenzaX[i] = f;
        s.ImpedenzaY[i] = d.Z(f);
        zmax = std::max(zmax, s.ImpedenzaY[i]);
    }
    s.OffsetGraficoImpedenza = int(zmax) + 10;
}

const Driver Woofer{6.2, 32, 4.1, 0.42};  // Zmax = 66.72 ohm
const Driver Midwoofer{3.4, 55, 2.8, 0.55};  // Zmax = 20.71 ohm

struct Impedenza : test::Grafici {
    Impedenza() { QLocale::setDefault(QLocale::c()); }
    ~Impedenza() override { QLocale::setDefault(QLocale::system()); }

    FrmGrafico& mostra()
    {
        Modello m = p.modello();
        MostraGraficoImpedenza(m);
        QCoreApplication::processEvents();
        return finestra<FrmGrafico>("frmgrafico");
    }
    const Immagine& grafico() { return p.finestre.Picture("frmgrafico", "pctgrafimp"); }
    // The black curve's segments.
    std::vector<Segmento> curva()
    {
        std::vector<Segmento> out;
        for (const Segmento& seg : grafico().segmenti())
            if (seg.colore == ColoreNero)
                out.push_back(seg);
        return out;
    }
    // The curve's highest point as drawn: x and the impedance there.
    std::pair<double, double> picco()
    {
        const double H = grafico().ScaleHeight();
        double x = 0, y = 1e9;
        for (const Segmento& seg : curva())
            if (seg.y1 < y) {
                x = seg.x1;
                y = seg.y1;
            }
        return {x, H - y};
    }
    std::vector<std::string> livelli()
    {
        std::vector<std::string> out;
        const Etichette& lbl1 = p.finestre.Labels("frmgrafico", "lbl1");
        for (const auto& [i, e] : lbl1.membri())
            if (i != 0 && e.visible)
                out.push_back(e.caption);
        return out;
    }
};

TEST_F(Impedenza, TheWindowLoadsItsCaptionsAndDrawsTheMeasuredCurve)
{
    Misura(s, Woofer);
    ASSERT_EQ(s.OffsetGraficoImpedenza, 76);
    FrmGrafico& w = mostra();
    EXPECT_EQ(w.windowTitle(), " Impedance Transducer");
    EXPECT_EQ(w.Caption("lblnomegraf"), "Frequency - Impedance");
    EXPECT_EQ(w.Caption("lblfrequenza"), "Frequency Hz");
    EXPECT_EQ(w.Text("Text1"), "O\nh\nm");
    EXPECT_TRUE(w.container()->isVisible());
    EXPECT_EQ(w.container()->pos(), QPoint(Twips(300), Twips(1500)));

    // The graph's height on the graph and on its label strip, a level line
    // and label every 10 ohm, the frequency lines 10 Hz to 10 kHz.
    EXPECT_EQ(grafico().ScaleHeight(), 76);
    EXPECT_EQ(grafico().ScaleLeft(), 10);
    EXPECT_EQ(grafico().ScaleWidth(), 76);
    EXPECT_EQ(p.finestre.Picture("frmgrafico", "pctvalori").ScaleHeight(), 76);
    EXPECT_EQ(livelli(),
              (std::vector<std::string>{" 10", " 20", " 30", " 40", " 50", " 60", " 70"}));

    // 400 records: the last one is not joined, 398 segments.
    EXPECT_EQ(curva().size(), 398u);
    // The peak at Fs and Re + Res, within the measurement's spacing
    // (1.9 % in frequency, which costs 0.3 % of the peak).
    const auto [x, z] = picco();
    EXPECT_NEAR(x, 20 * std::log10(Woofer.Fs), 20 * std::log10(1.0192) / 2 + 1e-9);
    EXPECT_NEAR(z, Woofer.Zmax(), 0.25);
    // Far above resonance the impedance falls back to Re.
    EXPECT_NEAR(s.OffsetGraficoImpedenza - curva().back().y2, Woofer.Re, 0.01);

    // No open flag: showing and hiding the graphs together leaves it alone.
    EXPECT_FALSE(s.GraficoCassaAperto || s.FaseAperto || s.SplAperto);
}

TEST_F(Impedenza, ItsReadOutReadsTheResonancePeak)
{
    Misura(s, Woofer);
    FrmGrafico& w = mostra();
    PictureBox& pic = w.grafico();
    const Scala& sc = pic.image().scala();
    const double x = 20 * std::log10(Woofer.Fs);
    const QPoint punto = test::PixelDi(pic, x, sc.height - Woofer.Zmax());
    const QPoint nelFrame = pic.mapTo(&frame, punto);
    QTest::mousePress(frame.windowHandle(), Qt::LeftButton, {}, nelFrame);
    const QString testo = w.lettura().text();
    ASSERT_TRUE(w.lettura().isVisible());
    ASSERT_TRUE(testo.endsWith(" ohm")) << testo.toStdString();
    const double f = testo.section(" Hz ; ", 0, 0).toDouble();
    const double z = testo.section(" Hz ; ", 1).section(' ', 0, 0).toDouble();
    const double unX = sc.width / (pic.width() - 2), unY = sc.height / (pic.height() - 2);
    EXPECT_NEAR(20 * std::log10(f), x, unX + 0.01) << testo.toStdString();
    EXPECT_NEAR(z, Woofer.Zmax(), unY + 0.01) << testo.toStdString();
    // About 178 Hz and the upper half: right of and below the pointer.
    EXPECT_GT(w.lettura().x(), punto.x());
    EXPECT_GT(w.lettura().y(), punto.y());
    QTest::mouseRelease(frame.windowHandle(), Qt::LeftButton, {}, nelFrame);
    EXPECT_FALSE(w.lettura().isVisible());
}

TEST_F(Impedenza, ARecordAtZeroHertzOrAnEmptyCurveDrawsWithoutFailing)
{
    // A 0 Hz record has no place on the axis: its segment is left out and
    // the rest of the curve is drawn.
    Misura(s, Woofer, 50);
    s.ImpedenzaX[0] = 0;
    mostra();
    EXPECT_EQ(curva().size(), 47u);
    finestra("frmgrafico").Unload();

    // No curve at all (nothing imported yet): the grid, no curve, and the
    // window paints.
    s.ImpedenzaX.clear();
    s.ImpedenzaY.clear();
    s.OffsetGraficoImpedenza = 0;
    FrmGrafico& w = mostra();
    EXPECT_TRUE(curva().empty());
    EXPECT_FALSE(grafico().segmenti().empty());
    EXPECT_GT(grafico().ScaleHeight(), 0);
    EXPECT_FALSE(w.grab().isNull());
}

TEST_F(Impedenza, AnOpenWindowIsRedrawnWithTheNewCurve)
{
    Misura(s, Woofer);
    FrmGrafico& w = mostra();
    w.container()->resize(700, 420);  // the builder's own size
    tocca("frmescursione");            // another graph now in front
    ASSERT_EQ(pila().back(), "frmescursione");
    const int cancellate = grafico().cancellazioni();

    // Another driver imported: showing the impedance redraws the same
    // window with the new curve at the new height, and brings it forward.
    Misura(s, Midwoofer);
    ASSERT_EQ(s.OffsetGraficoImpedenza, 30);
    EXPECT_EQ(&mostra(), &w);
    EXPECT_EQ(p.windows.loadCount("frmgrafico"), 1);
    EXPECT_EQ(grafico().cancellazioni(), cancellate + 1);
    EXPECT_EQ(grafico().ScaleHeight(), 30);
    EXPECT_EQ(p.finestre.Picture("frmgrafico", "pctvalori").ScaleHeight(), 30);
    EXPECT_EQ(livelli(), (std::vector<std::string>{" 10", " 20", " 30"}));
    EXPECT_EQ(curva().size(), 398u);  // only the new curve
    const auto [x, z] = picco();
    EXPECT_NEAR(x, 20 * std::log10(Midwoofer.Fs), 20 * std::log10(1.0192) / 2 + 1e-9);
    EXPECT_NEAR(z, Midwoofer.Zmax(), 0.1);
    EXPECT_EQ(pila().back(), "frmgrafico");
    EXPECT_EQ(w.container()->size(), QSize(700, 420));
}

TEST_F(Impedenza, PrintGoesToThePrintingCodeAndCloseKeepsTheCurve)
{
    Misura(s, Woofer);
    FrmGrafico& w = mostra();
    // The printout registered by name shows the printer dialog (cancelled).
    fx.stampa.expectDialog(std::nullopt);
    azione(w, "mnugrafstampa")->trigger();
    EXPECT_EQ(fx.stampa.dialoghi, 1);
    EXPECT_TRUE(fx.stampa.documenti.empty());
    int stampe = 0;
    p.links.StampaGraficoImpedenza.provide([&] { ++stampe; });
    azione(w, "mnugrafstampa")->trigger();
    EXPECT_EQ(stampe, 1);

    const Curva prima = s.ImpedenzaY;
    azione(w, "mnuchiudigraf")->trigger();
    test::flush();
    EXPECT_FALSE(p.windows.isLoaded("frmgrafico"));
    EXPECT_EQ(s.ImpedenzaY, prima);
    EXPECT_EQ(s.OffsetGraficoImpedenza, 76);
}

TEST_F(Impedenza, ItalianCaptions)
{
    test::Fixture it(Language::Italian);
    Mdithsm cornice(it.p());
    RegistraFinestreGrafici(it.p());
    Misura(it.p().stato, Woofer);
    Modello m = it.p().modello();
    MostraGraficoImpedenza(m);
    auto& w = dynamic_cast<Form&>(it.p().finestre.Finestra("frmgrafico"));
    EXPECT_EQ(w.windowTitle(), " Impedenza Trasduttore");
    EXPECT_EQ(w.Caption("lblnomegraf"), "Frequenza - Impedenza");
    EXPECT_EQ(w.Caption("lblfrequenza"), "Frequenza Hz");
    EXPECT_EQ(w.Caption("mnuchiudigraf"), "&Chiudi");
    test::flush();
}

// The impedance window as it shows a woofer's free-air impedance: the curve
// painted where the textbook impedance puts it, and the read-out pressed at
// the resonance's peak painted beside it, reading Fs and Zmax. The pictures
// are left where a person can look at them (build/impedance-window.png,
// build/readout-impedance.png).
TEST_F(Impedenza, TheWindowPaintsTheImpedanceWhereTheDriverPutsItAndReadsItsPeak)
{
    Misura(s, Woofer);
    FrmGrafico& w = mostra();
    w.container()->resize(1100, 620);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QStringLiteral(BW_BUILD_DIR "/impedance-window.png")));

    PictureBox& pic = w.grafico();
    const double H = pic.image().ScaleHeight();
    const test::Dipinto d = test::Dipinto::DiFinestra(pic);
    for (const double f : {15.0, 25.0, 32.0, 40.0, 60.0, 150.0, 1000.0})
        EXPECT_TRUE(d.Colore(20 * std::log10(f), H - Woofer.Z(f), ColoreNero)) << f;
    // Nothing black where the curve is not: halfway up the peak's flanks at
    // a level the impedance never reaches there.
    for (const double f : {25.0, 40.0})
        EXPECT_FALSE(d.Colore(20 * std::log10(f), H - (Woofer.Z(f) + 10), ColoreNero)) << f;

    const QPoint punto = test::PixelDi(pic, 20 * std::log10(Woofer.Fs), H - Woofer.Zmax());
    QTest::mousePress(frame.windowHandle(), Qt::LeftButton, {}, pic.mapTo(&frame, punto));
    QCoreApplication::processEvents();
    const QImage finestra = w.grab().toImage();
    EXPECT_TRUE(finestra.save(QStringLiteral(BW_BUILD_DIR "/readout-impedance.png")));
    QLineEdit& box = w.lettura();
    ASSERT_TRUE(box.isVisible());
    const QRect posto(box.mapTo(&w, QPoint(0, 0)), box.size());
    EXPECT_FALSE(posto.contains(pic.mapTo(&w, punto)));
    const QColor sfondo = ColourOf(w.BackColor("txtpos")), testo = ColourOf(w.ForeColor("txtpos"));
    int diSfondo = 0, diTesto = 0;
    for (int py = posto.top() + 2; py <= posto.bottom() - 2; ++py)
        for (int px = posto.left() + 2; px <= posto.right() - 2; ++px) {
            diSfondo += finestra.pixelColor(px, py) == sfondo;
            diTesto += finestra.pixelColor(px, py) == testo;
        }
    EXPECT_GT(diSfondo, (posto.width() - 4) * (posto.height() - 4) / 2);
    EXPECT_GT(diTesto, 10);
    // "32.00 Hz ; 66.72 ohm", within a pixel of the peak.
    const QString letto = box.text();
    const auto hz = letto.indexOf(QStringLiteral(" Hz ; "));
    ASSERT_GT(hz, 0) << letto.toStdString();
    EXPECT_NEAR(letto.left(hz).toDouble(), Woofer.Fs, 0.5);
    EXPECT_NEAR(letto.mid(hz + 6).section(QLatin1Char(' '), 0, 0).toDouble(), Woofer.Zmax(), 0.3);
    EXPECT_TRUE(letto.endsWith(QStringLiteral(" ohm")));
    QTest::mouseRelease(frame.windowHandle(), Qt::LeftButton, {}, pic.mapTo(&frame, punto));
}

}  // namespace
}  // namespace bw
