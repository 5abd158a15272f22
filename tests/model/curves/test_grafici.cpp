// Curves, grids and whole-graph redraws on a recording picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/curves/DisegnoGrafici.h"
#include "model/state/Finestre.h"
#include "model/curves/Immagine.h"
#include "model/curves/InsiemeGrafici.h"
#include "tests/support/FakeFinestre.h"

namespace bw {
namespace {

constexpr std::uint32_t Grigio = 0xC0C0C0;

struct Livelli {
    std::vector<std::string> captions;
    std::vector<double> tops;
};

Livelli etichette(const Etichette& lbl1)
{
    Livelli out;
    for (const auto& [i, e] : lbl1.membri())
        if (i != 0) {
            EXPECT_TRUE(e.visible);
            out.captions.push_back(e.caption);
            out.tops.push_back(lbl1.Top(i));
        }
    return out;
}

std::vector<double> orizzontali(const Immagine& pic)
{
    std::vector<double> ys;
    for (const Segmento& s : pic.segmenti())
        if (s.y1 == s.y2 && s.x1 == 0)
            ys.push_back(s.y1);
    return ys;
}

int verticali(const Immagine& pic)
{
    int n = 0;
    for (const Segmento& s : pic.segmenti())
        n += s.x1 == s.x2 && s.y1 == 0;
    return n;
}

// The box picture as its window lays it out: x from 20 (10 Hz) over 53.96.
struct GraficoCassa {
    Immagine pic{Scala{20, 0, 53.96, 100}, Grigio};
    Immagine striscia{Scala{0, 0, 600, 100}};
    Etichette lbl1{striscia};
};

TEST(GrigliaCassa, LevelLinesAndLabelsFollowTheGraphHeight)
{
    struct Caso {
        int H;
        std::vector<std::string> captions;
        std::vector<double> tops;
    };
    const Caso casi[] = {
        {90, {"-30", "-20", "-10", " 0", " 10", " 20", " 30", " 40", " 50"}, {80, 70, 60, 50, 40, 30, 20, 10, 0}},
        {170, {"-20", " 0", " 20", " 40", " 60", " 80", " 100", " 120"}, {150, 130, 110, 90, 70, 50, 30, 10}},
        {160, {" 0", " 40", " 80", " 120"}, {120, 80, 40, 0}},  // 160 exactly: one every 40
        {320, {" 0", " 40", " 80", " 120", " 160", " 200", " 240", " 280"}, {280, 240, 200, 160, 120, 80, 40, 0}},
        {330, {"-10", " 20", " 50", " 80", " 110", " 140", " 170", " 200", " 230", " 260", " 290"},
         {300, 270, 240, 210, 180, 150, 120, 90, 60, 30, 0}},
        {10, {"-30"}, {0}},  // one line, at the top edge
        {9, {}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.H);
        GraficoCassa g;
        g.pic.SetScaleHeight(c.H);
        g.striscia.SetScaleHeight(c.H);
        DisegnaGrigliaCassa(c.H, g.lbl1, g.pic);
        Livelli l = etichette(g.lbl1);
        EXPECT_EQ(l.captions, c.captions);
        EXPECT_EQ(l.tops, c.tops);
        EXPECT_EQ(orizzontali(g.pic), c.tops);  // a line at each label
        // 20..100 by 10, 100..1000 by 100, 1000..5000 by 1000: 100 and 1000 twice.
        EXPECT_EQ(verticali(g.pic), 9 + 10 + 5);
        for (const Segmento& s : g.pic.segmenti()) {
            EXPECT_EQ(s.colore, Grigio);  // the foreground colour
            if (s.y1 == s.y2) {
                EXPECT_DOUBLE_EQ(s.x2, 53.96 + 20);
            } else {
                EXPECT_EQ(s.y2, c.H);
            }
        }
        for (const auto& [i, e] : g.lbl1.membri()) {
            if (i != 0) {
                EXPECT_EQ(g.lbl1.Left(i), 35);
            }
        }
    }
}

TEST(GrigliaCassa, ASecondDrawingLeavesOnlyItsOwnLabels)
{
    GraficoCassa g;
    DisegnaGrigliaCassa(200, g.lbl1, g.pic);  // s = 2: ten labels
    ASSERT_EQ(g.lbl1.Count(), 11);
    DisegnaGrigliaCassa(40, g.lbl1, g.pic);
    EXPECT_EQ(g.lbl1.Count(), 5);
    EXPECT_EQ(etichette(g.lbl1).captions, (std::vector<std::string>{"-30", "-20", "-10", " 0"}));
    DisegnaGrigliaCassa(5, g.lbl1, g.pic);
    EXPECT_EQ(g.lbl1.Count(), 1);  // member 0 of the layout stays
}

TEST(Griglie, ImpedanceSplVelocityExcursionAndPhase)
{
    {   // Impedance: ohm labels at 45, lines to the whole width plus 10, down
        // to the whole height.
        Immagine pic{Scala{10, 0, 76.4, 47.6}, Grigio};
        Immagine striscia{Scala{0, 0, 600, 47.6}};
        Etichette lbl1{striscia};
        DisegnaGrigliaImpedenza(47, lbl1, pic);
        EXPECT_EQ(etichette(lbl1).captions, (std::vector<std::string>{" 10", " 20", " 30", " 40"}));
        EXPECT_EQ(lbl1.Left(1), 45);
        EXPECT_EQ(verticali(pic), 10 + 10 + 10);
        EXPECT_EQ(pic.segmenti().front().y2, 47);
        EXPECT_EQ(pic.segmenti().back().x2, 86);
    }
    {   // SPL: sets both scales to H first.
        Immagine pic{Scala{10, 0, 56.02, 50}, Grigio};
        Immagine striscia{Scala{0, 0, 600, 50}};
        Etichette lbl1{striscia};
        DisegnaGrigliaSpl(104, lbl1, pic, striscia);
        EXPECT_EQ(pic.ScaleHeight(), 104);
        EXPECT_EQ(striscia.ScaleHeight(), 104);
        EXPECT_EQ(etichette(lbl1).tops,
                  (std::vector<double>{94, 84, 74, 64, 54, 44, 34, 24, 14, 4}));
        EXPECT_EQ(etichette(lbl1).captions.back(), " 100");
        EXPECT_EQ(lbl1.Left(1), 30);
        EXPECT_EQ(verticali(pic), 10 + 10 + 2);
    }
    {   // Air velocity: the SPL grid with labels at 10, then a red line at
        // 7.5 % and a blue one at 5 % of the speed of sound to 2 kHz.
        Immagine pic{Scala{10, 0, 50, 50}, Grigio};
        Immagine striscia{Scala{0, 0, 600, 50}};
        Etichette lbl1{striscia};
        DisegnaGrigliaVelocita(36, lbl1, pic, striscia, 346.1);
        EXPECT_EQ(lbl1.Left(1), 10);
        const auto& seg = pic.segmenti();
        ASSERT_GE(seg.size(), 2u);
        const Segmento& rosso = seg[seg.size() - 2];
        const Segmento& blu = seg.back();
        EXPECT_EQ(rosso.colore, ColoreRosso);
        EXPECT_DOUBLE_EQ(rosso.y1, 36 - 7.5 * 346.1 / 100);
        EXPECT_NEAR(rosso.x2, 66.02, 0.001);
        EXPECT_EQ(blu.colore, ColoreBlu);
        EXPECT_DOUBLE_EQ(blu.y2, 36 - 5 * 346.1 / 100);
        EXPECT_EQ(rosso.x1, 0);
    }
    {   // Excursion: one line per mm whatever the driver, the red Xmax line
        // to 1 kHz (above the top when Xmax exceeds the height).
        Immagine pic{Scala{10, 0, 50, 20}, Grigio};
        Immagine striscia{Scala{0, 0, 600, 20}};
        Etichette lbl1{striscia};
        DisegnaGrigliaEscursione(20, lbl1, pic, 6.5);
        EXPECT_EQ(orizzontali(pic).size(), 21u);  // 20 levels and the Xmax line
        EXPECT_EQ(lbl1.Count(), 21);
        EXPECT_EQ(lbl1.Caption(20), " 20");
        EXPECT_EQ(verticali(pic), 10 + 10);
        EXPECT_EQ(pic.segmenti().back().colore, ColoreRosso);
        EXPECT_DOUBLE_EQ(pic.segmenti().back().y1, 13.5);
        EXPECT_NEAR(pic.segmenti().back().x2, 60, 1e-9);
        DisegnaGrigliaEscursione(20, lbl1, pic, 25);
        EXPECT_DOUBLE_EQ(pic.segmenti().back().y1, -5);
    }
    {   // Phase: -135 .. +180 every 45 degrees, nothing at the bottom edge.
        Immagine pic{Scala{20, 0, 53.96, 360}, Grigio};
        DisegnaGrigliaFase(pic);
        EXPECT_EQ(orizzontali(pic), (std::vector<double>{315, 270, 225, 180, 135, 90, 45, 0}));
        EXPECT_EQ(verticali(pic), 10 + 10 + 5);
    }
}

TEST(Curve, SegmentsJoinPointZeroToTheOneBeforeTheLast)
{
    // Four points and the spare element: the last point is not joined, so
    // points 0..2 give two segments.
    const Curva X = {20, 30, 40, 50, 0};
    const Curva Y = {10, 20, 15, 5, 0};
    Immagine pic;
    DisegnaCurva(X, Y, 60, pic, 255);
    ASSERT_EQ(pic.segmenti().size(), 2u);
    const Segmento& a = pic.segmenti()[0];
    const Segmento& b = pic.segmenti()[1];
    EXPECT_EQ((std::vector<double>{a.x1, a.y1, a.x2, a.y2}), (std::vector<double>{20, 50, 30, 40}));
    EXPECT_EQ((std::vector<double>{b.x1, b.y1, b.x2, b.y2}), (std::vector<double>{30, 40, 40, 45}));
    EXPECT_EQ(a.colore, 255u);

    // Short and empty arrays draw nothing, whichever of the two names.
    for (const Curva& c : {Curva{}, Curva{0}, Curva{1, 2, 3}}) {
        Immagine vuota;
        DisegnaCurva(c, c, 60, vuota, 0);
        DisegnaCurva2(c, c, 60, vuota, 0);
        DisegnaCurvaLog(c, c, 60, vuota, 0);
        EXPECT_TRUE(vuota.segmenti().empty());
    }
    // A Y shorter than X: only the points both arrays hold.
    Immagine corta;
    DisegnaCurva2(Curva(100, 1.0), Curva(6, 1.0), 10, corta, 0);
    EXPECT_EQ(corta.segmenti().size(), 3u);

    // A full box response: 6827 points, 6825 segments.
    Immagine piena;
    DisegnaCurva2(Curva(6828, 1.0), Curva(6828, 1.0), 10, piena, 0);
    EXPECT_EQ(piena.segmenti().size(), 6825u);
}

TEST(Curve, TheLogarithmicCurveSkipsSegmentsAtZeroHertz)
{
    // The impedance curve in Hz: the segment from 0 Hz and the one to -5 Hz
    // are left out, the rest is drawn at 20 log10 f. Nothing is reported.
    const Curva X = {0, 10, 100, -5, 1000, 10000, 0};
    const Curva Y = {1, 2, 3, 4, 5, 6, 0};
    Immagine pic;
    DisegnaCurvaLog(X, Y, 50, pic, 0);
    ASSERT_EQ(pic.segmenti().size(), 1u);
    const Segmento& s = pic.segmenti()[0];
    EXPECT_NEAR(s.x1, 20, 1e-12);
    EXPECT_NEAR(s.x2, 40, 1e-12);
    EXPECT_EQ(s.y1, 48);
    EXPECT_EQ(s.y2, 47);
}

TEST(Immagine, DrawingStaysWhereItWasWhenTheScaleChanges)
{
    Immagine pic{Scala{20, 0, 54, 100}, Grigio};
    pic.Line(20, 50, 74, 50);
    pic.SetScaleHeight(200);
    pic.Line(20, 50, 74, 50, 255);
    ASSERT_EQ(pic.segmenti().size(), 2u);
    const Segmento& prima = pic.segmenti()[0];
    const Segmento& dopo = pic.segmenti()[1];
    EXPECT_EQ(prima.colore, Grigio);
    EXPECT_DOUBLE_EQ(pic.scalaDi(prima).normaleY(prima.y1), 0.5);   // half-way down
    EXPECT_DOUBLE_EQ(pic.scalaDi(dopo).normaleY(dopo.y1), 0.25);   // a quarter down

    // A zero or unusable extent is ignored; a line that cannot be placed is
    // not drawn; clearing keeps the scale and counts.
    pic.SetScaleHeight(0);
    pic.SetScaleWidth(NAN);
    EXPECT_EQ(pic.ScaleHeight(), 200);
    EXPECT_EQ(pic.ScaleWidth(), 54);
    pic.Line(0, INFINITY, 1, 1);
    EXPECT_EQ(pic.segmenti().size(), 2u);
    pic.Cls();
    EXPECT_TRUE(pic.segmenti().empty());
    EXPECT_EQ(pic.cancellazioni(), 1);
    EXPECT_EQ(pic.scale().size(), 1u);

    // A label keeps its place on the strip too.
    Immagine striscia{Scala{0, 0, 600, 100}};
    Etichette lbl1{striscia};
    lbl1.Load(1);
    lbl1.SetTop(1, 40);
    striscia.SetScaleHeight(50);
    EXPECT_DOUBLE_EQ(lbl1.Top(1), 20);
    lbl1.Unload(0);
    lbl1.Load(1);
    EXPECT_EQ(lbl1.Count(), 2);
}

// --- Whole-graph redraws ----------------------------------------------------

struct NoMessages : MessageService {
    Answer show(const std::string& t, const std::string&, Icon, Buttons) override
    {
        ADD_FAILURE() << "unexpected message " << t;
        return Answer::OK;
    }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override
    {
        return std::nullopt;
    }
};

struct Ridisegno : ::testing::Test {
    DesignState s;
    StringTable str;
    NoMessages msg;
    test::FakeFinestre w;
    Modello m{s, msg, str, w};

    // A curve of n points of level `livello`, on x = 20 .. 20 + n - 1.
    static void curva(Curva& X, Curva& Y, int n, double livello)
    {
        X.assign(n + 1, 0);
        Y.assign(n + 1, 0);
        for (int i = 0; i < n; ++i) {
            X[i] = 20 + i;
            Y[i] = livello;
        }
    }
    // The colours of the segments drawn after the grid, in order, each once.
    static std::vector<std::uint32_t> coloriCurve(const Immagine& pic)
    {
        std::vector<std::uint32_t> out;
        for (const Segmento& seg : pic.segmenti())
            if (seg.colore != 0xC0C0C0 && seg.x1 != 0 && (out.empty() || out.back() != seg.colore))
                out.push_back(seg.colore);
        return out;
    }
};

TEST_F(Ridisegno, TheBoxGraphDrawsGridResponseAndShownOverlaysThenComesToTheFront)
{
    curva(s.CassaX, s.CassaY, 6, 40);
    curva(s.CassaRossoX, s.CassaRossoY, 6, 35);
    curva(s.CassaBluX, s.CassaBluY, 6, 30);
    s.OffsetGrafico = 65;
    s.MostraCassaRosso = s.MostraCassaBlu = true;
    w["frmthsm"];
    Immagine& pic = w.Picture("frmgrafcassa", "pctgraf");
    pic.SetForeColor(0xC0C0C0);
    pic.Line(0, 0, 1, 1, 0x00FF00);  // a measured response drawn earlier
    w.events.clear();

    RidisegnaGraficoCassa(m);
    EXPECT_EQ(pic.cancellazioni(), 1);
    EXPECT_EQ(pic.ScaleHeight(), 65);
    EXPECT_EQ(w.Picture("frmgrafcassa", "pctvalori").ScaleHeight(), 65);
    EXPECT_EQ(coloriCurve(pic), (std::vector<std::uint32_t>{ColoreNero, ColoreRosso, ColoreBlu}));
    // Each curve of 6 points gives 4 segments, at y = 65 - level.
    int neri = 0;
    for (const Segmento& seg : pic.segmenti())
        if (seg.colore == ColoreNero) {
            ++neri;
            EXPECT_EQ(seg.y1, 25);
        }
    EXPECT_EQ(neri, 4);
    EXPECT_EQ(w.Labels("frmgrafcassa", "lbl1").Caption(6), " 20");
    EXPECT_EQ(w.events, (std::vector<std::string>{"front frmgrafcassa", "back frmthsm"}));

    // Overlays not shown are not drawn; a taller response after a re-design
    // sets the taller height.
    s.MostraCassaRosso = s.MostraCassaBlu = false;
    s.OffsetGrafico = 140;
    RidisegnaGraficoCassa(m);
    EXPECT_EQ(coloriCurve(pic), (std::vector<std::uint32_t>{ColoreNero}));
    EXPECT_EQ(pic.ScaleHeight(), 140);
    EXPECT_EQ(w.Picture("frmgrafcassa", "pctvalori").ScaleHeight(), 140);
}

TEST_F(Ridisegno, ABoxRedrawWithoutTheSheetLeavesTheSheetAlone)
{
    s.OffsetGrafico = 50;
    RidisegnaGraficoCassa(m);  // no curve yet: grid only
    EXPECT_FALSE(w.Caricata("frmthsm"));
    EXPECT_EQ(coloriCurve(w.Picture("frmgrafcassa", "pctgraf")), std::vector<std::uint32_t>{});
}

TEST_F(Ridisegno, SplAndPhaseRedrawTheirOwnGraphOnly)
{
    curva(s.SplX, s.SplY, 5, 80);
    curva(s.SplRossoX, s.SplRossoY, 5, 82);
    curva(s.FaseX, s.FaseY, 5, -90);
    curva(s.FaseBluX, s.FaseBluY, 5, -90);
    s.OffsetGraficoSpl = 92;
    s.MostraSplRosso = true;
    s.MostraCassaBlu = true;  // the box graph's flags do not matter here
    s.MostraFaseBlu = true;

    RidisegnaGraficoFase(m);
    EXPECT_FALSE(w.Caricata("frmspl"));
    const Immagine& fase = w.Picture("frmFase", "pctgrafFase");
    EXPECT_EQ(coloriCurve(fase), (std::vector<std::uint32_t>{ColoreNero, ColoreBlu}));
    for (const Segmento& seg : fase.segmenti()) {
        if (seg.colore == ColoreNero || seg.colore == ColoreBlu) {
            EXPECT_EQ(seg.y1, 270);  // the blue overlay lies on the curve
        }
    }

    RidisegnaGraficoSpl(m);
    const Immagine& spl = w.Picture("frmspl", "pctgrafspl");
    EXPECT_EQ(coloriCurve(spl), (std::vector<std::uint32_t>{ColoreNero, ColoreRosso}));
    EXPECT_EQ(spl.ScaleHeight(), 92);
    EXPECT_EQ(w.Picture("frmspl", "pctvalori").ScaleHeight(), 92);
    EXPECT_EQ(w.Labels("frmspl", "lbl1").Count(), 10);
    EXPECT_FALSE(w.Caricata("frmgrafcassa"));
}

TEST_F(Ridisegno, TheImpedanceGraphDrawsItsCurveInHertzFromACleanPicture)
{
    // Four records and the spare element; the 0 Hz record (a leading record
    // a reader let through) is no point of a logarithmic axis.
    s.ImpedenzaX = {0, 20, 50, 200, 1000, 0};
    s.ImpedenzaY = {7, 9, 30, 8, 10, 0};
    s.OffsetGraficoImpedenza = 40;
    Immagine& pic = w.Picture("frmgrafico", "pctgrafimp");
    pic.SetForeColor(Grigio);
    pic.Line(0, 0, 1, 1, ColoreNero);  // the curve of an earlier import

    RidisegnaGraficoImpedenza(m);
    EXPECT_EQ(pic.cancellazioni(), 1);
    EXPECT_EQ(pic.ScaleHeight(), 40);
    EXPECT_EQ(w.Picture("frmgrafico", "pctvalori").ScaleHeight(), 40);
    // The grid's levels every 10 ohm, labelled in ohm.
    EXPECT_EQ(etichette(w.Labels("frmgrafico", "lbl1")).captions,
              (std::vector<std::string>{" 10", " 20", " 30", " 40"}));
    // Segments 20-50 and 50-200 Hz; the one from 0 Hz is left out and the
    // last record is not joined.
    std::vector<std::vector<double>> neri;
    for (const Segmento& seg : pic.segmenti())
        if (seg.colore == ColoreNero)
            neri.push_back({seg.x1, seg.y1, seg.x2, seg.y2});
    ASSERT_EQ(neri.size(), 2u);
    const double x20 = 20 * std::log10(20.0), x50 = 20 * std::log10(50.0);
    const double x200 = 20 * std::log10(200.0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(neri[0][k], (std::vector<double>{x20, 31, x50, 10})[k], 1e-9) << k;
        EXPECT_NEAR(neri[1][k], (std::vector<double>{x50, 10, x200, 32})[k], 1e-9) << k;
    }

    // An empty curve (no import yet): the grid and no curve.
    s.ImpedenzaX.clear();
    s.ImpedenzaY.clear();
    RidisegnaGraficoImpedenza(m);
    EXPECT_EQ(pic.cancellazioni(), 2);
    EXPECT_FALSE(pic.segmenti().empty());
    for (const Segmento& seg : pic.segmenti())
        EXPECT_EQ(seg.colore, Grigio);
}

TEST_F(Ridisegno, ShowingTheImpedanceRedrawsOnlyAnOpenWindow)
{
    s.ImpedenzaX = {10, 20, 30, 40, 0};
    s.ImpedenzaY = {5, 25, 5, 5, 0};
    s.OffsetGraficoImpedenza = 35;

    // Not open: shown, and its own Load draws (the double's Load draws
    // nothing, so nothing is drawn here).
    MostraGraficoImpedenza(m);
    EXPECT_EQ(w.events, (std::vector<std::string>{"load frmgrafico", "show frmgrafico"}));
    EXPECT_TRUE(w.Picture("frmgrafico", "pctgrafimp").segmenti().empty());

    // Open: a new curve is drawn on a clean picture, then the window shown.
    w.events.clear();
    s.ImpedenzaY = {6, 30, 6, 6, 0};
    MostraGraficoImpedenza(m);
    const Immagine& pic = w.Picture("frmgrafico", "pctgrafimp");
    EXPECT_EQ(pic.cancellazioni(), 1);
    EXPECT_EQ(w.events, (std::vector<std::string>{"show frmgrafico"}));
    std::vector<double> ys;
    for (const Segmento& seg : pic.segmenti())
        if (seg.colore == ColoreNero)
            ys.push_back(seg.y1);
    EXPECT_EQ(ys, (std::vector<double>{29, 5}));
}

}  // namespace
}  // namespace bw
