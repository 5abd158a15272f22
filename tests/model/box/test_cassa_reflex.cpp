// Vented box: design, response with losses, and the re-tunings that keep
// the ports as built.
#include <gtest/gtest.h>

#include <cmath>

#include "model/box/CalcoliCassa.h"
#include "model/box/CassaReflex.h"
#include "model/box/Condotto.h"
#include "model/state/Numeri.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

using test::Banco;
using test::Istantanea;
using test::LivelloReflex;

constexpr double Pi = 3.14159265358979323846;

// Textbook Helmholtz tuning length of one port, without end corrections:
// La = c^2 S / (4 pi^2 Fb^2 V), c^2 = gamma P0 / rho.
double LunghezzaAcustica(double S, double Fb, double V, double P0 = 101325, double rho = test::Rho25)
{
    const double c2 = 1.400823478 * P0 / rho;
    return c2 * S / (4 * Pi * Pi * Fb * Fb * V);
}

// A woofer with Xmax 5 mm and Sd 133 cm2 on top of the bench's.
Banco ConXmax()
{
    Banco b;
    b.foglio().c["txtxmax"].text = "5";
    b.foglio().c["txtsd"].text = "0.0133";
    return b;
}

TEST(CassaReflex, WorkedExampleOfAFirstDesign)
{
    // Fs 30 Hz, Vas 50 l, Qts 0.35: Vb = 0.05 * 20 * 0.35^3.3 = 31.2914 l,
    // Fb = 30 * (Vas / Vb)^0.31 = 34.6913 Hz; with the losses QL 7 the
    // response is half the power at 36.2213 Hz (the rule of thumb
    // 30 * (Vas / Vb)^0.44 would say 36.8707, where the curve is not -3 dB).
    Banco b = ConXmax();
    ASSERT_TRUE(ProgettaCassaReflex(b.m));
    EXPECT_TRUE(b.msg.mostrati.empty());
    EXPECT_NEAR(b.s.VbReflex, 0.05 * 20 * std::pow(0.35, 3.3), 1e-15);
    EXPECT_NEAR(b.s.Fb, 34.69128179284756, 1e-9);
    const double F3 = test::MenoTre(
        [&](double f) { return test::LivelloReflex(f, 30, b.s.Fb, 0.35, 7, 0.05 / b.s.VbReflex); }, 1, 500);
    EXPECT_NEAR(b.s.F3Reflex, F3, 1e-6);
    EXPECT_NEAR(F3, 36.2213, 1e-4);
    EXPECT_NEAR(b.s.VolApparenteReflex, b.s.VbReflex, 1e-15);  // empty box
    EXPECT_EQ(b.testo("txtvolnetto"), "31.2913");
    EXPECT_EQ(b.testo("txtvolappa"), "31.2913");
    EXPECT_EQ(b.testo("txtfb"), "34.6912");
    EXPECT_EQ(b.testo("txtfreriso"), "32.2604");
    EXPECT_EQ(b.w["frmgrafcassa"].c["txtF3dB"].text, "36.2213");
    EXPECT_EQ(b.testo("txtboxvolume"), "32.9913");  // 1.2 + 31.2913 + 0.5
    EXPECT_EQ(b.testo("txtl"), "32.1");             // cube root of 32.9913 l

    // The port: the section that keeps the air below 7.5 % of c at Xmax,
    // Sd sqrt(2 pi Fb Xmax / (0.075 c)) = 27.2551 cm2, one round port.
    const double S = 0.0133 * std::sqrt(2 * Pi * b.s.Fb * 0.005 / (0.075 * test::C25));
    EXPECT_NEAR(b.s.SezioneCondotto, S, 1e-12);
    EXPECT_EQ(b.testo("txtminsv"), "27.2551");
    EXPECT_EQ(b.testo("txtareasez"), "27.2551");
    EXPECT_EQ(b.testo("txtseztot"), "27.2551");
    EXPECT_EQ(b.foglio().c["txtareasez"].fore, 0x80000008u);  // at the minimum: not red
    EXPECT_EQ(b.testo("cmbDoa"), "5.89086");                    // 200 sqrt(S / pi) cm
    const double La = LunghezzaAcustica(S, b.s.Fb, b.s.VbReflex);
    const double Le = La - 2 * 0.0589086 / 2 * 8 / (3 * Pi);  // flanged at both ends
    EXPECT_NEAR(Val(b.testo("txtlungappa")), 100 * La, 1e-4);
    EXPECT_NEAR(Val(b.testo("txtlungmis")), 100 * Le, 1e-4);
    EXPECT_EQ(b.testo("txtlungmis"), "16.9506");
    EXPECT_EQ(b.s.OffsetGrafico, 65);
}

TEST(CassaReflex, TheGraphIsDrawnBeforeTheMinusThreeDecibelFieldIsWritten)
{
    Banco b = ConXmax();
    bool ridisegnatoPrima = false;
    b.w["frmgrafcassa"].onChange["txtF3dB"] = [&] { ridisegnatoPrima = b.ridisegnato(); };
    ASSERT_TRUE(ProgettaCassaReflex(b.m));
    EXPECT_TRUE(ridisegnatoPrima);
}

TEST(CassaReflex, WithoutAUsableMinimumTheDefaultPortOf67MillimetresIsUsed)
{
    struct Caso {
        const char* xmax;
        const char* sd;
    };
    for (const Caso c : {Caso{"", "0.0133"}, Caso{"5", ""}, Caso{"0", "0.0133"}, Caso{"5", "0"},
                         Caso{"-5", "0.0133"}, Caso{"abc", "0.0133"}}) {
        Banco b;
        b.foglio().c["txtxmax"].text = c.xmax;
        b.foglio().c["txtsd"].text = c.sd;
        ASSERT_TRUE(ProgettaCassaReflex(b.m)) << c.xmax << "/" << c.sd;
        EXPECT_DOUBLE_EQ(b.s.SezioneCondotto, 0.003525652);
        EXPECT_EQ(b.testo("txtareasez"), "35.2565");
        EXPECT_EQ(b.testo("cmbDoa"), "6.69999");  // 67 mm
        const double La = LunghezzaAcustica(0.003525652, b.s.Fb, b.s.VbReflex);
        EXPECT_NEAR(Val(b.testo("txtlungappa")), 100 * La, 1e-4);
    }
}

TEST(CassaReflex, TwoDriversDoubleTheVolumeAndTheMinimumSectionAtTheSameTuning)
{
    Banco uno = ConXmax(), due = ConXmax();
    due.s.NumDriver = 2;
    ASSERT_TRUE(ProgettaCassaReflex(uno.m));
    ASSERT_TRUE(ProgettaCassaReflex(due.m));
    EXPECT_NEAR(due.s.VbReflex, 2 * uno.s.VbReflex, 1e-15);
    EXPECT_NEAR(due.s.Fb, uno.s.Fb, 1e-9);
    EXPECT_NEAR(due.s.F3Reflex, uno.s.F3Reflex, 1e-9);
    EXPECT_NEAR(due.s.SezioneCondotto, 2 * uno.s.SezioneCondotto, 1e-15);
}

TEST(CassaReflex, AnImportedFsWinsOverTheTypedOne)
{
    Banco b = ConXmax();
    b.s.FsImpedenza = 30;
    b.foglio().c["txtfs"].text = "45";
    ASSERT_TRUE(ProgettaCassaReflex(b.m));
    EXPECT_NEAR(b.s.Fb, 34.69128179284756, 1e-9);
    EXPECT_EQ(b.testo("txtfreriso"), "32.2604");
}

TEST(CassaReflex, ResponseFollowsSmallsLossyVentedBox)
{
    struct Caso {
        double Vb, Fs, Qts, Fb, VasT, QL;
    };
    for (const Caso c : {Caso{0.0312914, 30, 0.35, 34.6913, 0.05, 7}, Caso{0.040, 25, 0.4, 25, 0.1, 5},
                         Caso{0.010, 50, 0.3, 60, 0.02, 20}, Caso{0.080, 20, 0.5, 18, 0.16, 10}}) {
        Banco b;
        b.s.QL = c.QL;
        ASSERT_TRUE(RispostaCassaReflex(b.m, c.Vb, c.Fs, c.Qts, c.Fb, c.VasT));
        ASSERT_EQ(b.s.CassaY.size(), 6828u);
        EXPECT_EQ(b.s.CassaY.back(), 0);
        double massimo = 0;
        for (std::size_t i = 0; i < 6827; ++i) {
            const double f = 0.7324 * (i + 1.0);
            const double y = LivelloReflex(f, c.Fs, c.Fb, c.Qts, c.QL, c.VasT / c.Vb) + 40;
            massimo = std::max(massimo, y);
            if (i % 50 == 0) {
                ASSERT_NEAR(b.s.CassaY[i], y, 1e-8) << i;
                ASSERT_NEAR(b.s.CassaX[i], 20 * std::log10(f), 1e-9) << i;
            }
        }
        EXPECT_EQ(b.s.OffsetGrafico, static_cast<int>(std::nearbyint(massimo)) + 25);
        EXPECT_GE(b.s.OffsetGrafico, 65);
    }
}

// The -3 dB frequency of a vented box is where its response is half the
// power of the pass band, whatever the box: on an alignment, off it, with
// heavy or light losses.
TEST(CassaReflex, MinusThreeDecibelsWhereTheResponseIsHalfThePower)
{
    struct Caso {
        const char* nome;
        double Fs, Fb, Qts, QL, a;  // a = VasT / Vb
    };
    const double primo = 1 / (20 * std::pow(0.49, 3.3));  // the first design's VasT / Vb
    const Caso casi[] = {
        {"8-inch, first design", 45.9, 45.9 * std::pow(primo, 0.31), 0.49, 7, primo},
        {"8-inch, fourth-order Butterworth row", 45.9, 45.9, 0.49, 7, 1 / 0.7071},
        {"12-inch, Qts 0.40", 30, 30.2618, 0.40, 7, 1 / (20 * std::pow(0.4, 3.3))},
        {"car subwoofer, light losses", 35, 19.4, 0.718, 20, 1.5},
        {"car subwoofer, heavy losses", 35, 19.4, 0.718, 5, 1.5},
        {"small box tuned high", 40, 80, 0.3, 10, 6},
    };
    for (const Caso& c : casi) {
        const double F3 = test::MenoTre([&](double f) { return LivelloReflex(f, c.Fs, c.Fb, c.Qts, c.QL, c.a); },
                                        1, 500);
        EXPECT_NEAR(TaglioReflex(c.Fs, c.Fb, c.Qts, c.QL, c.a), F3, 1e-9 * F3) << c.nome;
    }
    // No response, or one that does not fall 3 dB above the grid's first
    // frequency (0.7324 Hz): no -3 dB frequency to show.
    EXPECT_EQ(TaglioReflex(0, 30, 0.35, 7, 1), 0);
    EXPECT_EQ(TaglioReflex(30, 30, 0.35, 0, 1), 0);
    EXPECT_EQ(TaglioReflex(30, 30, 0.35, 7, -1), 0);
    EXPECT_EQ(TaglioReflex(0.1, 0.1, 0.4, 7, 1), 0);
}

TEST(CassaReflex, ValuesThatCannotMakeABoxChangeNothing)
{
    struct Caso {
        const char* nome;
        void (*prepara)(Banco&);
    };
    const Caso casi[] = {
        {"Qts 0", [](Banco& b) { b.s.Qts = 0; }},
        {"Vas 0", [](Banco& b) { b.s.Vas = 0; }},
        {"Fs empty", [](Banco& b) { b.foglio().c["txtfs"].text = ""; }},
        {"losses 0", [](Banco& b) { b.s.QL = 0; }},
        {"no pressure", [](Banco& b) { b.s.PressioneAtm = 0; }},
        {"no air density", [](Banco& b) { b.s.DensitaAria = 0; }},
        {"no port", [](Banco& b) { b.s.NumCondotti = 0; }},
    };
    for (const auto& c : casi) {
        Banco b = ConXmax();
        c.prepara(b);
        const std::string prima = Istantanea(b);
        EXPECT_FALSE(ProgettaCassaReflex(b.m)) << c.nome;
        ASSERT_EQ(b.msg.mostrati.size(), 1u) << c.nome;
        EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);
        EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");
        EXPECT_EQ(Istantanea(b), prima) << c.nome;
    }
}

// A vented box designed with the default round port, ready for re-tuning.
Banco Progettata()
{
    Banco b;
    EXPECT_TRUE(ProgettaCassaReflex(b.m));
    b.w.events.clear();
    b.foglio().writes.clear();
    return b;
}

TEST(CassaReflex, NewNetVolumeRetunesThePortsAsBuilt)
{
    // Fb goes as 1 / sqrt(compliance): twice the apparent volume, the
    // tuning falls by sqrt(2) (to the precision of the displayed length).
    Banco b = Progettata();
    const double Fb = b.s.Fb;
    const double sezione = b.s.SezioneCondotto;
    b.s.VolApparenteReflex *= 2;
    ASSERT_TRUE(FbDaVolumeNetto(b.m));
    EXPECT_NEAR(b.s.Fb, Fb / std::sqrt(2.0), 1e-4);
    EXPECT_DOUBLE_EQ(b.s.SezioneCondotto, sezione);
    EXPECT_EQ(b.testo("txtfreriso"), FormattaNumero(std::sqrt(b.s.Fb * 30)));
    const double La = Val(b.testo("txtlungmis")) / 100 + 2 * 0.0669999 / 2 * 8 / (3 * Pi);
    EXPECT_NEAR(Val(b.testo("txtlungappa")), 100 * La, 1e-4);
    for (const auto& w : b.foglio().writes)
        EXPECT_NE(w.rfind("txtfb=", 0), 0u) << "the box frequency field is the caller's";
    EXPECT_FALSE(b.ridisegnato());
}

TEST(CassaReflex, NewNetVolumeWithARectangularPortTakesItsSectionFromTheSides)
{
    Banco b = Progettata();
    auto& f = b.foglio();
    f.c["imgforma(0)"].visible = false;
    f.c["cmbDoa"].text = "10";
    f.c["txtb"].text = "4";
    f.c["txtlungmis"].text = "20";
    ASSERT_TRUE(FbDaVolumeNetto(b.m));
    EXPECT_DOUBLE_EQ(b.s.SezioneCondotto, 0.1 * 0.04);
    // Textbook: Fb = c / (2 pi) sqrt(S / (V L)), L with the corrections of
    // a 10 x 4 cm duct: 16 / (9 pi) (x^2 + x y + y^2) / (x + y) per end.
    const double x = 0.05, y = 0.02;
    const double L = 0.20 + 2 * 16 / (9 * Pi) * (x * x + x * y + y * y) / (x + y);
    const double c = std::sqrt(1.400823478 * 101325 / test::Rho25);
    EXPECT_NEAR(b.s.Fb, c / (2 * Pi) * std::sqrt(0.004 / (b.s.VolApparenteReflex * L)), 1e-9);
    // Neither a diameter on a round port nor a side b: nothing to tune by.
    Banco vuota = Progettata();
    vuota.foglio().c["cmbDoa"].text = "";
    vuota.foglio().c["txtb"].text = "";
    const std::string prima = Istantanea(vuota);
    EXPECT_TRUE(FbDaVolumeNetto(vuota.m));
    EXPECT_EQ(Istantanea(vuota), prima);
}

TEST(CassaReflex, APortLengthThatIsNoNumberKeepsTheTuningAndResizesThePort)
{
    for (const char* lunghezza : {"Troppo corto", "", "abc"}) {
        Banco b = Progettata();
        const double Fb = b.s.Fb;
        const std::string giusta = b.testo("txtlungmis");
        b.foglio().c["txtlungmis"].text = lunghezza;
        ASSERT_TRUE(FbDaVolumeNetto(b.m)) << lunghezza;
        EXPECT_DOUBLE_EQ(b.s.Fb, Fb);
        EXPECT_EQ(b.testo("txtlungmis"), giusta) << lunghezza;
        EXPECT_TRUE(b.msg.mostrati.empty());
    }
}

TEST(CassaReflex, NewAirRetunesThePortsAsBuiltAndRedraws)
{
    // The port's acoustic mass goes with the air density: Fb ~ 1 / sqrt(rho)
    // while the box compliance stays VbReflex / (P0 k).
    Banco b = Progettata();
    const double Fb = b.s.Fb;
    b.s.DensitaAria = test::Rho25 * 1.1;
    b.s.AriaCambiata = true;
    ASSERT_TRUE(AggiornaCassaReflex(b.m));
    EXPECT_NEAR(b.s.Fb, Fb / std::sqrt(1.1), 1e-4);
    EXPECT_TRUE(b.ridisegnato());
    EXPECT_EQ(b.testo("txtfb"), FormattaNumero(b.s.Fb));
    EXPECT_EQ(b.testo("txtfreriso"), FormattaNumero(std::sqrt(b.s.Fb * 30)));
    EXPECT_NEAR(b.s.CassaY[40], LivelloReflex(0.7324 * 41, 30, b.s.Fb, 0.35, 7, 0.05 / b.s.VbReflex) + 40,
                1e-8);
    EXPECT_TRUE(b.s.AriaCambiata);  // the flags are the caller's
    // An option change only: the tuning stays, the response is redrawn.
    Banco o = Progettata();
    o.s.QL = 20;
    o.s.Cambiato = true;
    const double Fbo = o.s.Fb;
    ASSERT_TRUE(AggiornaCassaReflex(o.m));
    EXPECT_DOUBLE_EQ(o.s.Fb, Fbo);
    EXPECT_NEAR(o.s.CassaY[40], LivelloReflex(0.7324 * 41, 30, Fbo, 0.35, 20, 0.05 / o.s.VbReflex) + 40,
                1e-8);
    EXPECT_TRUE(o.ridisegnato());
}

TEST(CassaReflex, UpdateRestoresTheShapesAndTheVolumesForTheFilling)
{
    Banco b = Progettata();
    auto& f = b.foglio();
    f.c["txtld"].text = "20";
    f.c["imgforma(0)"].visible = false;
    f.c["txtb"].text = "3";
    f.c["txtb"].visible = false;
    f.c["cmbDoa"].text = "10";
    b.s.CoeffK = 1.050617609;
    b.s.Cambiato = true;
    ASSERT_TRUE(AggiornaCassaReflex(b.m));
    EXPECT_FALSE(f.c["imgbox(0)"].visible);
    EXPECT_TRUE(f.c["imgbox(1)"].visible);
    EXPECT_EQ(f.c["cmbforma"].text, "Trapezoidal");
    EXPECT_TRUE(f.c["txtb"].visible);
    EXPECT_TRUE(f.c["imgforma(1)"].visible);
    EXPECT_EQ(f.c["lblDoL"].caption, "Side a");
    EXPECT_EQ(f.c["lblUoX"].caption, "Side b");
    EXPECT_EQ(f.c["lblUoX"].align, Allineamento::Destra);
    // 31.2913677 l with a third of the box filled looks 4/3 as large.
    EXPECT_NEAR(b.s.VolApparenteReflex, b.s.VbReflex * 1.400823478 / 1.050617609, 1e-15);
    EXPECT_EQ(b.testo("txtvolappa"), "41.7218");
}

TEST(CassaReflex, NewAirWithNoLengthToTuneByKeepsTheTuningAndResizesThePort)
{
    Banco b = Progettata();
    const double Fb = b.s.Fb;
    b.foglio().c["txtlungmis"].text = "Troppo corto";
    b.s.DensitaAria = test::Rho25 * 1.1;
    b.s.AriaCambiata = true;
    ASSERT_TRUE(AggiornaCassaReflex(b.m));
    EXPECT_DOUBLE_EQ(b.s.Fb, Fb);
    // Sized for the new air: La grows with 1 / rho at the same tuning.
    const double La = LunghezzaAcustica(0.003525652, Fb, b.s.VbReflex, 101325, test::Rho25 * 1.1);
    EXPECT_NEAR(Val(b.testo("txtlungappa")), 100 * La, 1e-4);
    EXPECT_TRUE(b.ridisegnato());
}

TEST(CassaReflex, ReTuningsThatCannotBeComputedChangeNothing)
{
    struct Caso {
        const char* nome;
        bool (*procedura)(Modello&);
        void (*prepara)(Banco&);
    };
    const Caso casi[] = {
        {"update, no net volume", &AggiornaCassaReflex,
         [](Banco& b) {
             b.s.VbReflex = 0;
             b.s.Cambiato = true;
         }},
        {"update, new air, diameter 0", &AggiornaCassaReflex,
         [](Banco& b) {
             b.foglio().c["cmbDoa"].text = "0";
             b.s.AriaCambiata = true;
         }},
        {"update, losses 0", &AggiornaCassaReflex,
         [](Banco& b) {
             b.s.QL = 0;
             b.s.Cambiato = true;
         }},
        {"new volume 0", &FbDaVolumeNetto, [](Banco& b) { b.s.VolApparenteReflex = 0; }},
        {"new volume, no port", &FbDaVolumeNetto, [](Banco& b) { b.s.NumCondotti = 0; }},
    };
    for (const auto& c : casi) {
        Banco b = Progettata();
        c.prepara(b);
        const std::string prima = Istantanea(b);
        EXPECT_FALSE(c.procedura(b.m)) << c.nome;
        EXPECT_EQ(b.msg.mostrati.size(), 1u) << c.nome;
        EXPECT_EQ(Istantanea(b), prima) << c.nome;
    }
}

TEST(CassaReflex, OpenedProjectTakesItsTuningFromThePortAsSaved)
{
    Banco b;
    auto& f = b.foglio();
    b.s.VbReflex = b.s.VolApparenteReflex = 0.03;
    b.s.Fb = 40;
    b.s.F3Reflex = 33;
    // A rectangular port saved with the project: Open shows its picture.
    f.c["imgforma(0)"].visible = false;
    f.c["imgforma(1)"].visible = true;
    f.c["cmbDoa"].text = "8";
    f.c["txtb"].text = "5";
    f.c["txtlungmis"].text = "15";
    b.w["frmgrafcassa"].c["txtF3dB"].text = "33";
    ASSERT_TRUE(ImpostaSezioneCondotto(b.m));
    EXPECT_FALSE(f.c["imgforma(0)"].visible);
    EXPECT_EQ(f.c["lblUoX"].caption, "Side b");
    EXPECT_EQ(b.testo("txtfstrasdu"), "30");
    EXPECT_DOUBLE_EQ(b.s.SezioneCondotto, 0.08 * 0.05);
    const double x = 0.04, y = 0.025;
    const double L = 0.15 + 2 * 16 / (9 * Pi) * (x * x + x * y + y * y) / (x + y);
    const double c = std::sqrt(1.400823478 * 101325 / test::Rho25);
    const double Fb = c / (2 * Pi) * std::sqrt(0.004 / (0.03 * L));
    EXPECT_NEAR(b.s.Fb, Fb, 1e-9);
    // The -3 dB frequency of the box as reopened, not the one saved.
    const double F3 = test::MenoTre(
        [&](double f) { return test::LivelloReflex(f, 30, Fb, 0.35, 7, 0.05 / 0.03); }, 1, 500);
    EXPECT_NEAR(b.s.F3Reflex, F3, 1e-6);
    EXPECT_EQ(b.w["frmgrafcassa"].c["txtF3dB"].text, FormattaNumero(b.s.F3Reflex));
    EXPECT_TRUE(b.ridisegnato());
    // A port that cannot tune (side a reads 0) changes nothing, not even the display.
    Banco z;
    z.foglio().c["imgforma(0)"].visible = false;
    z.foglio().c["imgforma(1)"].visible = true;
    z.foglio().c["cmbDoa"].text = "0.0";
    z.foglio().c["txtb"].text = "5";
    z.foglio().c["txtlungmis"].text = "15";
    z.s.VbReflex = z.s.VolApparenteReflex = 0.03;
    const std::string prima = Istantanea(z);
    EXPECT_FALSE(ImpostaSezioneCondotto(z.m));
    EXPECT_EQ(z.msg.mostrati.at(0).testo, z.str(285));
    EXPECT_EQ(Istantanea(z), prima);
}

}  // namespace
}  // namespace bw
