// SPL, maximum SPL, cone excursion, port air velocity and phase: checked
// against the textbook transfer functions and a lumped circuit of the same
// woofer and box (tests/model/CircuitoCassa.h), and drawn on their pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <complex>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/box/CassaReflex.h"
#include "model/curves/CurveCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "tests/model/BancoCassa.h"
#include "tests/model/CircuitoCassa.h"

namespace bw {
namespace {

using test::Banco;
using test::C25;
using test::Circuito;
using test::Rho25;
using test::Woofer;

constexpr Aria Aria25{Rho25, C25};

// The program's frequency of point i of a grid starting at `inizio`: a
// running sum of 0.7324 Hz.
std::vector<double> Frequenze(int punti, double inizio = 0)
{
    std::vector<double> f(static_cast<std::size_t>(punti));
    double somma = inizio;
    for (auto& v : f)
        v = somma += 0.7324;
    return f;
}

// Level at 1 m, half space, of a driver of efficiency eta0 at 1 W.
double Livello1W(double Fs, double V, double Qes, double rho = Rho25, double c = C25)
{
    const double eta0 = 4 * test::Pi * test::Pi / (c * c * c) * Fs * Fs * Fs * V / Qes;
    return 10 * std::log10(eta0 * rho * c / (2 * test::Pi * 4e-10));
}

std::vector<Segmento> Neri(const Immagine& pic)
{
    std::vector<Segmento> out;
    for (const Segmento& s : pic.segmenti())
        if (s.colore == ColoreNero)
            out.push_back(s);
    return out;
}

// The curve as drawn: the y of each segment's start, back in graph units.
std::vector<double> Disegnata(const Immagine& pic, int H)
{
    std::vector<double> y;
    for (const Segmento& s : Neri(pic))
        y.push_back(H - s.y1);
    return y;
}

struct CurveCassa : ::testing::Test {
    Banco b;
    DesignState& s = b.s;
    Modello& m = b.m;

    CurveCassa()
    {
        s.Collegamento = "biamp";
        // The pictures with the scales their windows' layouts give them;
        // then every graph window closed again.
        Layout("frmspl", "pctgrafspl", {10, 0, 56.02, 100});
        Layout("frmsplMax", "pctgrafspl", {10, 0, 56.02, 100});
        Layout("frmescursione", "pctgrafex", {10, 0, 50, 20});
        Layout("frmairspeed", "pctgrafair", {10, 0, 50, 50});
        Layout("frmFase", "pctgrafFase", {20, 0, 53.96, 360});
        b.w.loaded.clear();
        b.w.events.clear();
        b.foglio();  // the sheet is open
    }
    void Layout(const std::string& f, const std::string& p, Scala sc)
    {
        Immagine& pic = b.w.Picture(f, p);
        pic.SetScaleLeft(sc.left);
        pic.SetScaleWidth(sc.width);
        pic.SetScaleHeight(sc.height);
    }
    Immagine& Pic(const std::string& f, const std::string& p) { return b.w.Picture(f, p); }
    // Nothing drawn on any picture, no graph window loaded.
    bool NienteDisegnato()
    {
        for (const auto& [nome, pic] : b.w.pictures)
            if (!pic->segmenti().empty())
                return false;
        return b.w.loaded == std::set<std::string>{"frmthsm"};
    }
    std::vector<std::string> Messaggi() const
    {
        std::vector<std::string> visti;
        for (const auto& x : b.msg.mostrati)
            visti.push_back(x.testo);
        return visti;
    }
};


// --- SPL ---------------------------------------------------------------------

TEST_F(CurveCassa, ReferenceLevelsFollowTheEfficiencyTheDriversAndTheirWiring)
{
    // 30 Hz, 60 litres, Qes 0.4: eta0 = 0.003859.
    struct Caso {
        int driver;
        const char* collegamento;
        double atteso;
    };
    const Caso casi[] = {
        {1, "biamp", 87.99}, {2, "parallel", 94.01}, {2, "biamp", 94.01}, {2, "series", 87.99}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.collegamento + std::to_string(c.driver));
        s.NumDriver = c.driver;
        s.Collegamento = c.collegamento;
        ASSERT_TRUE(SplCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4));
        EXPECT_NEAR(s.SplRiferimento, c.atteso, 0.005);
        const double driver = std::string(c.collegamento) == "series" ? 0 : 20 * std::log10(c.driver);
        EXPECT_NEAR(s.SplRiferimento, Livello1W(30, 0.06, 0.4) + driver, 1e-9);
    }
    // At 100 W: 20 dB more, and the 1 W level stays.
    s.NumDriver = 1;
    s.Collegamento = "biamp";
    ASSERT_TRUE(SplCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4));
    const double unWatt = s.SplRiferimento;
    ASSERT_TRUE(SplMaxCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4, 100));
    EXPECT_NEAR(s.SplMaxRiferimento, 107.99, 0.005);
    EXPECT_EQ(s.SplRiferimento, unWatt);
    EXPECT_TRUE(b.msg.mostrati.empty());
}

TEST_F(CurveCassa, ClosedBoxSplIsTheSecondOrderHighPassOnTheReferenceDrawnOnItsGrid)
{
    ASSERT_TRUE(SplCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4));
    const double R = s.SplRiferimento;
    const auto f = Frequenze(PuntiSpl);
    ASSERT_EQ(s.SplX.size(), 2733u);
    ASSERT_EQ(s.SplY.size(), 2733u);
    EXPECT_EQ(s.SplY.back(), 0);  // the spare element
    double massimo = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_NEAR(s.SplX[i], 20 * std::log10(f[i]), 1e-9);
        ASSERT_NEAR(s.SplY[i], test::LivelloChiusa(f[i], 45, 0.707) + R, 1e-9) << f[i];
        massimo = std::max(massimo, s.SplY[i]);
    }
    EXPECT_NEAR(s.SplY[f.size() - 1], R, 0.01);  // far above Fc: the reference
    const int H = static_cast<int>(std::nearbyint(massimo)) + 10;
    EXPECT_EQ(s.OffsetGraficoSpl, H);

    // The grid at that height, then the curve: 2732 points, 2730 segments.
    Immagine& pic = Pic("frmspl", "pctgrafspl");
    EXPECT_EQ(pic.ScaleHeight(), H);
    EXPECT_EQ(Pic("frmspl", "pctvalori").ScaleHeight(), H);
    EXPECT_EQ(b.w.Labels("frmspl", "lbl1").Count(), H / 10 + 1);
    const auto& seg = pic.segmenti();
    ASSERT_FALSE(seg.empty());
    EXPECT_NE(seg.front().colore, ColoreNero);
    const std::vector<double> y = Disegnata(pic, H);
    ASSERT_EQ(y.size(), 2730u);
    for (std::size_t i = 0; i < y.size(); ++i)
        ASSERT_NEAR(y[i], s.SplY[i], 1e-9);
    EXPECT_EQ(seg.back().colore, ColoreNero);
    EXPECT_FALSE(b.w.Caricata("frmsplMax"));
}

TEST_F(CurveCassa, TheMaximumSplIsTheOneWattCurveRaisedByThePower)
{
    s.NumDriver = 2;
    s.Collegamento = "parallel";
    ASSERT_TRUE(SplCassaReflex(m, 30, 0.05, 0.35, 32, 0.06, 0.4));
    const Curva unWatt = s.SplY;
    const int H1 = s.OffsetGraficoSpl;

    // At 1 W point for point the 1 W curve, on the same grid; each window
    // keeps its own height.
    ASSERT_TRUE(SplMaxCassaReflex(m, 30, 0.05, 0.35, 1, 32, 0.06, 0.4));
    EXPECT_EQ(s.OffsetGraficoSplMax, H1);
    const auto& a = Pic("frmspl", "pctgrafspl").segmenti();
    const auto& c = Pic("frmsplMax", "pctgrafspl").segmenti();
    ASSERT_EQ(a.size(), c.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].x1, c[i].x1);
        ASSERT_EQ(a[i].y1, c[i].y1);
        ASSERT_EQ(a[i].y2, c[i].y2);
    }
    EXPECT_TRUE(s.SplMaxX.empty());
    EXPECT_TRUE(s.SplMaxY.empty());

    // At 250 W, 23.98 dB higher on a taller graph; the 1 W curve stays.
    Pic("frmsplMax", "pctgrafspl").Cls();  // the window's Redraw clears first
    ASSERT_TRUE(SplMaxCassaReflex(m, 30, 0.05, 0.35, 250, 32, 0.06, 0.4));
    const int H = s.OffsetGraficoSplMax;
    EXPECT_EQ(s.OffsetGraficoSpl, H1);
    const double salto = 10 * std::log10(250.0);
    EXPECT_EQ(H, static_cast<int>(std::nearbyint(*std::max_element(unWatt.begin(), unWatt.end()) +
                                                  salto)) + 10);
    const std::vector<double> y = Disegnata(Pic("frmsplMax", "pctgrafspl"), H);
    ASSERT_EQ(y.size(), 2730u);
    for (std::size_t i = 0; i < y.size(); ++i)
        ASSERT_NEAR(y[i], unWatt[i] + salto, 1e-9);
    EXPECT_EQ(s.SplY, unWatt);
    EXPECT_TRUE(s.SplMaxY.empty());
}

TEST_F(CurveCassa, VentedSplOfTwoDriversIsTheBoxResponseOnTheReferenceAndTheCircuitsLevel)
{
    // Two drivers side by side, each at 1 W, in 60 litres tuned to 32 Hz.
    const Woofer w = Woofer::DaTS(30, 0.05, 0.4, 4, 0.0133, 6, Rho25, C25);
    const double Fs = w.Fs(), Qts = w.Qts(), Vb = 0.06, Fb = 32;
    s.NumDriver = 2;
    s.Collegamento = "parallel";
    s.QL = 7;
    ASSERT_TRUE(SplCassaReflex(m, Fs, 0.05, Qts, Fb, Vb, 0.4));
    const double R = s.SplRiferimento;
    EXPECT_NEAR(R, Livello1W(Fs, 0.05, 0.4) + 20 * std::log10(2.0), 1e-9);

    // The box response the design drew for the same box, shifted.
    ASSERT_TRUE(RispostaCassaReflex(m, Vb, Fs, Qts, Fb, 2 * 0.05));
    Circuito c{w, 2, std::sqrt(w.Re * 1.0)};
    c.Reflex(Vb, Fb, s.QL, 0, 0, Rho25, C25);
    const auto f = Frequenze(PuntiSpl);
    for (std::size_t i = 0; i < f.size(); ++i) {
        ASSERT_EQ(s.SplX[i], s.CassaX[i]);
        ASSERT_NEAR(s.SplY[i], s.CassaY[i] - 40 + R, 1e-9) << f[i];
        ASSERT_NEAR(s.SplY[i], c.Spl(f[i], Rho25), 1e-6) << f[i];
    }

    // With other losses the curve follows the state's QL, as the box response.
    s.QL = 20;
    ASSERT_TRUE(SplCassaReflex(m, Fs, 0.05, Qts, Fb, Vb, 0.4));
    c.Reflex(Vb, Fb, 20, 0, 0, Rho25, C25);
    for (std::size_t i = 0; i < f.size(); i += 7)
        ASSERT_NEAR(s.SplY[i], c.Spl(f[i], Rho25), 1e-6) << f[i];
}

// --- Cone excursion ------------------------------------------------------------

TEST_F(CurveCassa, ClosedBoxExcursionIsThePeakMillimetresOfTheDriverInItsBox)
{
    // 60 litres of Vas in a box that lifts 30 Hz to 45 Hz: alpha = 1.5875.
    const double V = 0.06, Qes = 0.4, Sd = 0.05, Fs = 30, P = 100, alfa = 1.5 * 1.5 * 1.15 - 1;
    s.Fc = 45;
    s.Qtc = 0.707;
    s.VolApparenteChiusa = V / alfa;
    b.foglio().c["txtxmax"].text = "6.5";
    ASSERT_TRUE(EscursioneCassaChiusa(m, V, Qes, Sd, Fs, P));
    // e = 1000 sqrt(2) k1 k2 / (1 + alpha) / sqrt(x / Qtc^2 + (1 - x)^2).
    auto atteso = [&](double f, double p) {
        const double k1 = std::sqrt(p / (2 * test::Pi)) / Sd;
        const double k2 = std::sqrt(V / (C25 * C25 * Qes * Fs * Rho25));
        const double x = (f / 45) * (f / 45);
        return 1000 * std::sqrt(2.0) * k1 * k2 / (1 + alfa) / std::sqrt(x / (0.707 * 0.707) + (1 - x) * (1 - x));
    };
    Immagine& pic = Pic("frmescursione", "pctgrafex");
    const std::vector<double> y = Disegnata(pic, 20);
    ASSERT_EQ(y.size(), 1364u);
    EXPECT_NEAR(y[0], 8.18, 0.01);
    const auto f = Frequenze(PuntiEscursione);
    for (std::size_t i = 0; i < y.size(); ++i)
        ASSERT_NEAR(y[i], std::min(atteso(f[i], P), 20.0), 1e-9) << f[i];
    // The grid first, with the driver's Xmax in red, then the curve.
    const auto& seg = pic.segmenti();
    const auto rosso = std::find_if(seg.begin(), seg.end(), [](const Segmento& x) { return x.colore == ColoreRosso; });
    ASSERT_NE(rosso, seg.end());
    EXPECT_DOUBLE_EQ(rosso->y1, 20 - 6.5);
    EXPECT_LT(rosso - seg.begin(), seg.end() - seg.begin() - 1364);
    EXPECT_EQ(b.w.Labels("frmescursione", "lbl1").Caption(20), " 20");

    // The power is the one each driver receives: two drivers in the same
    // box ratio give the same excursion whatever their wiring (the caller
    // works the wiring out), and half the power gives 1 / sqrt(2) of it.
    s.NumDriver = 2;
    s.VolApparenteChiusa = 2 * V / alfa;
    for (const char* collegamento : {"biamp", "series", "parallel"}) {
        s.Collegamento = collegamento;
        pic.Cls();
        ASSERT_TRUE(EscursioneCassaChiusa(m, V, Qes, Sd, Fs, P));
        EXPECT_NEAR(Disegnata(pic, 20)[0], y[0], 1e-9) << collegamento;
    }
    pic.Cls();
    ASSERT_TRUE(EscursioneCassaChiusa(m, V, Qes, Sd, Fs, P / 2));
    EXPECT_NEAR(Disegnata(pic, 20)[0], y[0] / std::sqrt(2.0), 1e-9);
}

TEST_F(CurveCassa, ClosedBoxExcursionAgreesWithTheCircuitAndStopsAtTheTopOfTheGraph)
{
    const Woofer w = Woofer::DaTS(30, 0.05, 0.4, 4, 0.0133, 6, Rho25, C25);
    const double Vapp = 0.03, alfa = 0.05 / Vapp;
    s.VolApparenteChiusa = Vapp;
    s.Fc = w.Fs() * std::sqrt(1 + alfa);
    s.Qtc = w.Qts() * std::sqrt(1 + alfa);
    const auto f = Frequenze(PuntiEscursione);
    Immagine& pic = Pic("frmescursione", "pctgrafex");
    for (double P : {10.0, 400.0}) {
        SCOPED_TRACE(P);
        pic.Cls();
        ASSERT_TRUE(EscursioneCassaChiusa(m, 0.05, 0.4, w.Sd, w.Fs(), P));
        const Circuito c{w, 1, std::sqrt(w.Re * P), 0, Vapp / (Rho25 * C25 * C25)};
        const std::vector<double> y = Disegnata(pic, 20);
        ASSERT_EQ(y.size(), 1364u);
        int inCima = 0;
        for (std::size_t i = 0; i < y.size(); ++i) {
            const double e = c.Escursione(f[i]);
            if (e < 20) {
                ASSERT_NEAR(y[i], e, 1e-6 * e) << f[i];
            } else {
                ASSERT_EQ(y[i], 20) << f[i];  // along the top edge, never above it
                ++inCima;
            }
        }
        EXPECT_EQ(inCima > 0, P > 100);
        for (const Segmento& x : Neri(pic))
            ASSERT_GE(x.y2, 0);
    }
}

TEST_F(CurveCassa, VentedBoxExcursionIsTheConeExcursionOfTheCircuit)
{
    // The cone moves least at the tuning, where the port does the work; how
    // little depends on the losses, and every driver in the box counts.
    struct Caso {
        int driver;
        double QL, Vapp, P;
    };
    const Caso casi[] = {{1, 7, 0.05, 100}, {2, 7, 0.1, 50}, {1, 20, 0.05, 100}, {2, 5, 0.08, 30}};
    // The driver: 30 Hz, Vas 60 litres, Qes 0.4, Qts 0.35, Sd 500 cm2; tuned to 32 Hz.
    const Woofer w = Woofer::DaTS(30, 0.06, 0.4, 2.8, 0.05, 6, Rho25, C25);
    const auto f = Frequenze(PuntiEscursione, 10);
    Immagine& pic = Pic("frmescursione", "pctgrafex");
    // The curve takes one acoustic watt as 112 dB at 1 m; the circuit radiates
    // into the real air, where a watt is 10 log10(rho c / (2 pi p0^2)).
    const double wattVero = 10 * std::log10(Rho25 * C25 / (2 * std::numbers::pi * 4e-10));
    const double scala = std::pow(10.0, (wattVero - 112) / 20);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.QL);
        s.NumDriver = k.driver;
        s.QL = k.QL;
        pic.Cls();
        ASSERT_TRUE(EscursioneCassaReflex(m, 0.06, w.Qts(), w.Sd, 32, w.Fs(), k.Vapp, k.P, 0.4));
        Circuito c{w, k.driver, std::sqrt(w.Re * k.P)};
        c.Reflex(k.Vapp, 32, k.QL, 0, 0, Rho25, C25);
        const std::vector<double> y = Disegnata(pic, 20);
        ASSERT_EQ(y.size(), 1364u);
        EXPECT_NEAR(Neri(pic).front().x1, 20 * std::log10(10.7324), 1e-9);
        std::size_t minimo = 0;  // the dip between 20 and 60 Hz
        for (std::size_t i = 0; i < y.size(); ++i) {
            ASSERT_NEAR(y[i], std::min(scala * c.Escursione(f[i]), 20.0), 1e-6 * y[i]) << f[i];
            if (f[i] > 20 && f[i] < 60 && (minimo == 0 || y[i] < y[minimo]))
                minimo = i;
        }
        EXPECT_NEAR(f[minimo], 32, 1);
    }
    // The example driver alone at 100 W in the start-up air: 17.09 mm at
    // 10.73 Hz, 1.879 mm at 31.97 Hz.
    s.NumDriver = 1;
    s.QL = 7;
    CurvaCalcolata c;
    DatiEscursioneReflex d{0.06, 1, 0.35, 0.05, 32, 30, 0.05, 100, 7, 0.4};
    ASSERT_EQ(CalcolaEscursioneReflex(Aria{1.1854132477839954, 346.0310925914028}, d, c),
              EsitoCurva::Ok);
    EXPECT_NEAR(c.y[0], 17.09, 0.005);
    EXPECT_NEAR(c.y[29], 1.879, 0.0005);
}

// --- Port air velocity -----------------------------------------------------------

TEST_F(CurveCassa, PortAirVelocityAgreesWithTheCircuitAndPeaksNearTheTuning)
{
    const double Rs = 0.1, P = 100;
    const Woofer w = Woofer::DaTS(30, 0.05, 0.4, 4, 0.0133, 6, Rho25, C25);
    s.Fb = 32;
    s.VbReflex = 0.04;
    s.QL = 7;
    s.NumCondotti = 1;
    s.SezioneCondotto = SezioneCondottoIniziale;
    ASSERT_TRUE(VelocitaAriaCondotto(m, w.Fs(), 0.05, w.Cms, w.Bl, w.Qts(Rs), 20, 80, P, w.Sd, w.Re, Rs));
    const int H = s.OffsetGraficoVelocita;
    Immagine& pic = Pic("frmairspeed", "pctgrafair");
    const std::vector<double> v = Disegnata(pic, H);
    ASSERT_EQ(v.size(), 2730u);
    EXPECT_TRUE(s.VelocitaX.empty());
    EXPECT_TRUE(s.VelocitaY.empty());

    // The same box as a circuit with Small's three losses; the box's air
    // as the port sees it is the net volume enlarged by the absorption.
    Circuito c{w, 1, std::sqrt((w.Re + Rs) * P), Rs};
    c.Reflex(0.04 * (1 + 0.9 / std::pow(20, 0.9)), 32, 7, 20, 80, Rho25, C25);
    const auto f = Frequenze(PuntiSpl);
    std::size_t picco = 0, piccoCircuito = 0;
    double massimo = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double atteso = c.Velocita(f[i], SezioneCondottoIniziale);
        if (f[i] > 10 && f[i] < 150) {
            ASSERT_NEAR(v[i], atteso, 0.025 * atteso) << f[i];
        }
        if (v[i] > v[picco])
            picco = i;
        if (atteso > c.Velocita(f[piccoCircuito], SezioneCondottoIniziale))
            piccoCircuito = i;
        massimo = std::max(massimo, v[i]);
    }
    EXPECT_GT(f[picco], 0.8 * 32);
    EXPECT_LT(f[picco], 1.1 * 32);
    EXPECT_NEAR(f[picco], f[piccoCircuito], 0.03 * 32);
    EXPECT_EQ(H, static_cast<int>(std::nearbyint(massimo)) + 10);
    // The grid at that height with the chuffing limits at 7.5 % and 5 % of c.
    EXPECT_EQ(pic.ScaleHeight(), H);
    int limiti = 0;
    for (const Segmento& x : pic.segmenti())
        limiti += x.colore == ColoreRosso || x.colore == ColoreBlu;
    EXPECT_EQ(limiti, 2);

    // Twice the ports: half the velocity everywhere, and a lower graph.
    s.NumCondotti = 2;
    pic.Cls();
    ASSERT_TRUE(VelocitaAriaCondotto(m, w.Fs(), 0.05, w.Cms, w.Bl, w.Qts(Rs), 20, 80, P, w.Sd, w.Re, Rs));
    const std::vector<double> meta = Disegnata(pic, s.OffsetGraficoVelocita);
    for (std::size_t i = 0; i < v.size(); ++i)
        ASSERT_NEAR(meta[i], v[i] / 2, 1e-9);
    EXPECT_EQ(s.OffsetGraficoVelocita, static_cast<int>(std::nearbyint(massimo / 2)) + 10);
}

// --- Phase -------------------------------------------------------------------------

TEST_F(CurveCassa, ClosedBoxPhaseIsTheArgumentOfItsHighPass)
{
    // Put Fc on a point of the grid so that the curve passes through it.
    const auto f = Frequenze(PuntiFase);
    const double Fc = f[60];
    ASSERT_TRUE(FaseCassaChiusa(m, 0.707, Fc));
    ASSERT_EQ(s.FaseY.size(), 6828u);
    for (std::size_t i = 0; i < f.size(); ++i) {
        const std::complex<double> sT(0, f[i] / Fc);
        const double arg = std::arg(sT * sT / (sT * sT + sT / 0.707 + 1.0)) * 180 / test::Pi;
        ASSERT_NEAR(s.FaseY[i], arg, 1e-9) << f[i];
    }
    EXPECT_NEAR(s.FaseY[60], 90, 1e-12);
    ASSERT_TRUE(FaseCassaChiusa(m, 0.707, 45));
    EXPECT_NEAR(s.FaseY[0], 178.68, 0.005);
    EXPECT_NEAR(s.FaseY[6826], 0.73, 0.005);

    // Drawn after the phase grid on the height 180: 90 degrees at y = 90.
    const Immagine& pic = Pic("frmFase", "pctgrafFase");
    EXPECT_EQ(pic.segmenti().front().colore, 0xC0C0C0u);
    const std::vector<double> y = Disegnata(pic, 180);
    ASSERT_EQ(y.size(), 2 * 6825u);  // drawn twice, no clearing between
    EXPECT_NEAR(y[60], 90, 1e-12);
}

TEST_F(CurveCassa, VentedBoxPhaseIsTheArgumentOfTheBoxResponse)
{
    // The phase belongs to the response drawn for the same box: from 0 down
    // to -180 below the tuning, then from +180 down to 0.
    struct Caso {
        double Vb, Fs, Qts, Fb, VasT, QL;
    };
    const Caso casi[] = {{0.05, 30, 0.35, 32, 0.06, 7}, {0.12, 25, 0.4, 28, 0.1, 20}, {0.02, 40, 0.3, 50, 0.03, 5}};
    const auto f = Frequenze(PuntiFase);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.Fb);
        s.QL = k.QL;
        ASSERT_TRUE(FaseCassaReflex(m, k.Vb, k.Fs, k.Qts, k.Fb, k.VasT));
        const double h = k.Fb / k.Fs, rh = std::sqrt(h), a = k.VasT / k.Vb;
        const double a1 = (k.QL + h * k.Qts) / (rh * k.QL * k.Qts);
        const double a2 = (h + (a + 1 + h * h) * k.QL * k.Qts) / (h * k.QL * k.Qts);
        const double a3 = (h * k.QL + k.Qts) / (rh * k.QL * k.Qts);
        int salti = 0;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const std::complex<double> sT(0, f[i] / std::sqrt(k.Fs * k.Fb));
            const auto s2 = sT * sT;
            const double arg = std::arg(s2 * s2 / (s2 * s2 + a1 * s2 * sT + a2 * s2 + a3 * sT + 1.0)) * 180 / test::Pi;
            double d = s.FaseY[i] - arg;
            d -= 360 * std::round(d / 360);  // -180 and +180 are one phase
            ASSERT_NEAR(d, 0, 1e-8) << f[i];
            ASSERT_GE(s.FaseY[i], -180);
            ASSERT_LE(s.FaseY[i], 180);
            if (i > 0 && s.FaseY[i] > s.FaseY[i - 1]) {
                ++salti;
                EXPECT_NEAR(f[i], k.Fb, 0.2 * k.Fb);
            }
        }
        EXPECT_EQ(salti, 1);
    }
}

// --- Refusals ------------------------------------------------------------------------

TEST_F(CurveCassa, WhatCannotGiveACurveIsRefusedBeforeAnythingIsDrawnOrStored)
{
    // A drawn SPL and phase, and a vented box with its port.
    ASSERT_TRUE(SplCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4));
    ASSERT_TRUE(FaseCassaChiusa(m, 0.707, 45));
    s.Fb = 32;
    s.VbReflex = 0.04;
    s.Fc = 45;
    s.Qtc = 0.707;
    s.VolApparenteChiusa = 0.03;
    for (auto& [nome, pic] : b.w.pictures)
        pic->Cls();
    b.w.loaded = {"frmthsm"};
    const DesignState prima = s;

    const std::string potenza = b.str(136), valori = b.str(284), condotto = b.str(285),
                      logaritmo = b.str(191);
    struct Caso {
        const char* nome;
        std::function<bool()> chiama;
        std::string messaggio;
    };
    const Woofer w = Woofer::DaTS(30, 0.05, 0.4, 4, 0.0133, 6, Rho25, C25);
    auto velocita = [&](double P, double Re, double Rs) {
        return VelocitaAriaCondotto(m, 30, 0.05, w.Cms, w.Bl, 0.35, 20, 80, P, 0.0133, Re, Rs);
    };
    const std::vector<Caso> casi = {
        {"max SPL closed, 0 W", [&] { return SplMaxCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4, 0); }, potenza},
        {"max SPL vented, -5 W", [&] { return SplMaxCassaReflex(m, 30, 0.05, 0.35, -5, 32, 0.06, 0.4); }, potenza},
        {"max SPL, NaN W", [&] { return SplMaxCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4, NAN); }, potenza},
        {"closed excursion, 0 W", [&] { return EscursioneCassaChiusa(m, 0.06, 0.4, 0.05, 30, 0); }, potenza},
        {"vented excursion, 0 W", [&] { return EscursioneCassaReflex(m, 0.06, 0.35, 0.05, 32, 30, 0.05, 0, 0.4); }, potenza},
        {"air velocity, 0 W", [&] { return velocita(0, 6, 0.1); }, potenza},
        {"SPL without Qes", [&] { return SplCassaChiusa(m, 0.707, 45, 30, 0.06, 0); }, valori},
        {"SPL without net volume", [&] { return SplCassaReflex(m, 30, 0.05, 0.35, 32, 0, 0.4); }, valori},
        {"SPL far below Fc", [&] { return SplCassaChiusa(m, 0.707, 1e200, 30, 0.06, 0.4); }, logaritmo},
        {"closed excursion without Sd", [&] { return EscursioneCassaChiusa(m, 0.06, 0.4, 0, 30, 100); }, valori},
        {"vented excursion without apparent volume", [&] { return EscursioneCassaReflex(m, 0.06, 0.35, 0.05, 32, 30, 0, 100, 0.4); }, valori},
        {"air velocity without resistance", [&] { return velocita(100, 0, 0); }, valori},
        {"closed phase without Qtc", [&] { return FaseCassaChiusa(m, 0, 45); }, valori},
        {"vented phase without tuning", [&] { return FaseCassaReflex(m, 0.05, 30, 0.35, 0, 0.06); }, valori},
    };
    auto stessoStato = [&] {
        return s.SplX == prima.SplX && s.SplY == prima.SplY && s.FaseX == prima.FaseX &&
               s.FaseY == prima.FaseY && s.SplMaxX == prima.SplMaxX && s.VelocitaX == prima.VelocitaX &&
               s.OffsetGraficoSpl == prima.OffsetGraficoSpl && s.OffsetGraficoSplMax == prima.OffsetGraficoSplMax &&
               s.OffsetGraficoVelocita == prima.OffsetGraficoVelocita && s.SplRiferimento == prima.SplRiferimento &&
               s.SplMaxRiferimento == prima.SplMaxRiferimento;
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        b.msg.mostrati.clear();
        EXPECT_FALSE(c.chiama());
        EXPECT_EQ(Messaggi(), std::vector<std::string>{c.messaggio});
        EXPECT_EQ(b.msg.mostrati.front().icona, Icon::Critical);
        EXPECT_TRUE(NienteDisegnato());
        EXPECT_TRUE(stessoStato());
    }
    // Losses, air, ports and drivers of the state count the same way.
    struct CasoStato {
        const char* nome;
        std::function<void(DesignState&)> cambia;
        std::function<bool()> chiama;
        std::string messaggio;
    };
    const std::vector<CasoStato> stati = {
        {"no losses", [](DesignState& x) { x.QL = 0; }, [&] { return FaseCassaReflex(m, 0.05, 30, 0.35, 32, 0.06); }, valori},
        {"no air", [](DesignState& x) { x.DensitaAria = 0; }, [&] { return SplCassaChiusa(m, 0.707, 45, 30, 0.06, 0.4); }, valori},
        {"no port", [](DesignState& x) { x.NumCondotti = 0; }, [&] { return velocita(100, 6, 0.1); }, condotto},
        {"no drivers", [](DesignState& x) { x.NumDriver = 0; }, [&] { return EscursioneCassaChiusa(m, 0.06, 0.4, 0.05, 30, 100); }, valori},
        {"no closed box", [](DesignState& x) { x.VolApparenteChiusa = 0; }, [&] { return EscursioneCassaChiusa(m, 0.06, 0.4, 0.05, 30, 100); }, valori},
    };
    for (const CasoStato& c : stati) {
        SCOPED_TRACE(c.nome);
        b.msg.mostrati.clear();
        c.cambia(s);
        EXPECT_FALSE(c.chiama());
        EXPECT_EQ(Messaggi(), std::vector<std::string>{c.messaggio});
        EXPECT_TRUE(NienteDisegnato());
        EXPECT_TRUE(stessoStato());
        s = prima;
    }
}

}  // namespace
}  // namespace bw
