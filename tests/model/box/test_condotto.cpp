// Ports: sizing for a tuning, tuning from a typed length, minimum section.
#include <gtest/gtest.h>

#include <cmath>

#include "model/box/CassaReflex.h"
#include "model/box/Condotto.h"
#include "model/state/Numeri.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

using test::Banco;
using test::Istantanea;

constexpr double Pi = 3.14159265358979323846;

// Speed of sound of the bench's air as the box compliance sees it.
double C2() { return 1.400823478 * 101325 / test::Rho25; }

// A designed vented box (default 67 mm round port), ready for port work.
Banco Progettata(int driver = 1)
{
    Banco b;
    b.s.NumDriver = driver;
    EXPECT_TRUE(ProgettaCassaReflex(b.m));
    b.w.events.clear();
    b.foglio().writes.clear();
    return b;
}

void Rettangolare(Banco& b, const char* a, const char* lb)
{
    auto& f = b.foglio();
    f.c["imgforma(0)"].visible = false;
    f.c["imgforma(1)"].visible = true;
    f.c["cmbDoa"].text = a;
    f.c["txtb"].text = lb;
    b.s.SezioneCondotto = Val(a) * Val(lb) / 10000;
}

TEST(Condotto, TheLengthShownTypedBackGivesTheSameTuning)
{
    struct Caso {
        const char* nome;
        int driver, porte;
        const char *a, *lb;  // sides of a rectangular port, or none
        bool quadrato;
    };
    const Caso casi[] = {
        {"one round port", 1, 1, nullptr, nullptr, false},
        {"three round ports", 1, 3, nullptr, nullptr, false},
        {"two drivers, two round ports", 2, 2, nullptr, nullptr, false},
        {"a slot 12 x 3 cm", 1, 1, "12", "3", false},
        {"two slots made square", 1, 2, "12", "3", true},
    };
    for (const auto& c : casi) {
        Banco b = Progettata(c.driver);
        b.s.NumCondotti = c.porte;
        if (c.a)
            Rettangolare(b, c.a, c.lb);
        b.s.CondottoQuadrato = c.quadrato;
        ASSERT_TRUE(DimensionaCondotto(b.m)) << c.nome;
        b.s.CondottoQuadrato = false;
        const double Fb = b.s.Fb;
        const std::string fb = b.testo("txtfb");
        const std::string mostrata = b.testo("txtlungmis");
        ASSERT_NE(mostrata, "Troppo corto") << c.nome;
        b.foglio().c["txtlungmis"].text = mostrata;  // typed back
        ASSERT_TRUE(AggiornaCondotto(b.m)) << c.nome;
        // Within one unit of the last digit the box frequency shows: the
        // length shown is cut, not rounded, so "34.6912" may come back as
        // "34.6913" when the tuning lies a hair below the next digit.
        EXPECT_NEAR(b.s.Fb, Fb, 1e-4) << c.nome;
        EXPECT_NEAR(Val(b.testo("txtfb")), Val(fb), 1.01e-4) << c.nome;
        EXPECT_EQ(b.testo("txtlungmis"), mostrata);  // the user's length stays
    }
}

TEST(Condotto, LengthFollowsTheHelmholtzFormulaWithFlangedEnds)
{
    // Three ports of 67 mm share the mass: each is three times as long as a
    // single one would be, less the same two end corrections.
    Banco b = Progettata();
    b.s.NumCondotti = 3;
    ASSERT_TRUE(DimensionaCondotto(b.m));
    const double S = 0.003525652;
    const double La = 3 * C2() * S / (4 * Pi * Pi * b.s.Fb * b.s.Fb * b.s.VolApparenteReflex);
    const double Le = La - 2 * 0.0669999 / 2 * 8 / (3 * Pi);
    EXPECT_NEAR(Val(b.testo("txtlungappa")), 100 * La, 1e-4);
    EXPECT_NEAR(Val(b.testo("txtlungmis")), 100 * Le, 1e-4);
    EXPECT_EQ(b.testo("txtareasez"), "35.2565");
    EXPECT_EQ(b.testo("txtseztot"), "105.769");  // 3 x 35.2565 as displayed
}

TEST(Condotto, APortShorterThanTheWallIsThickIsReportedTooShort)
{
    Banco misura = Progettata();
    misura.s.SpessoreLegno = 0;
    ASSERT_TRUE(DimensionaCondotto(misura.m));
    const double mm = 10 * Val(misura.testo("txtlungmis"));  // about 227 mm
    for (const bool corto : {false, true}) {
        Banco b = Progettata();
        b.s.SpessoreLegno = static_cast<int>(corto ? std::ceil(mm) : std::floor(mm));
        b.foglio().c["txtareasez"].text = "";
        ASSERT_TRUE(DimensionaCondotto(b.m));
        EXPECT_EQ(b.testo("txtlungmis") == "Troppo corto", corto);
        EXPECT_EQ(b.testo("txtlungappa") == "Troppo corto", corto);
        EXPECT_EQ(b.testo("txtareasez"), "35.2565");  // still written
        EXPECT_FALSE(b.testo("txtminsv").empty());
    }
}

TEST(Condotto, OneSectionTurnsRedOnlyWhenTheMinimumShownIsAbove)
{
    // The minimum for Xmax 5 mm, Sd 133 cm2 at the designed tuning.
    struct Caso {
        double fattore;  // section / minimum
        bool rosso;
    };
    for (const Caso c : {Caso{1.0, false}, Caso{1 - 1e-9, false}, Caso{0.99, true}, Caso{1.5, false}}) {
        Banco b = Progettata();
        b.foglio().c["txtxmax"].text = "5";
        b.foglio().c["txtsd"].text = "0.0133";
        const double minima = SezioneMinimaCondotto(b.s, "5", "0.0133");
        b.s.SezioneCondotto = minima * c.fattore;
        ASSERT_TRUE(DimensionaCondotto(b.m));
        EXPECT_EQ(b.foglio().c["txtareasez"].fore, c.rosso ? 0x0000FFu : 0x80000008u) << c.fattore;
    }
}

TEST(Condotto, MinimumSectionKeepsTheAirBelowSevenAndAHalfPercentOfC)
{
    // One driver, one port: Sd sqrt(2 pi Fb Xmax / (0.075 c)); 133 cm2,
    // 5 mm, 40 Hz, 346.031 m/s give 29.27 cm2. Twice the drivers, twice the
    // section; twice the ports, each half.
    struct Caso {
        int driver, porte;
        double c;
        const char* xmax;
        double atteso;
    };
    const double una = 0.0133 * std::sqrt(2 * Pi * 40 * 0.005 / (0.075 * 346.031));
    EXPECT_NEAR(una, 0.0029266, 1e-7);
    for (const Caso c : {Caso{1, 1, 346.031, "5", una}, Caso{2, 1, 346.031, "5", 2 * una},
                         Caso{1, 2, 346.031, "5", una / 2}, Caso{4, 4, 346.031, "5", una},
                         Caso{1, 1, 0, "5", 0}, Caso{1, 0, 346.031, "5", 0}, Caso{1, 1, 346.031, "", 0},
                         Caso{1, 1, 346.031, "-5", 0}}) {
        DesignState s;
        s.NumDriver = c.driver;
        s.NumCondotti = c.porte;
        s.VelSuono = c.c;
        s.Fb = 40;
        EXPECT_NEAR(SezioneMinimaCondotto(s, c.xmax, "0.0133"), c.atteso, 1e-12)
            << c.driver << " " << c.porte << " " << c.c << " " << c.xmax;
    }
}

TEST(Condotto, RectangularPortsKeepTheirSidesUnlessARedesignSquaresThem)
{
    // 10 x 2.5 cm = 25 cm2: squared, a side of 5 cm in both fields.
    Banco q = Progettata();
    Rettangolare(q, "10", "2.5");
    q.s.CondottoQuadrato = true;
    ASSERT_TRUE(DimensionaCondotto(q.m));
    EXPECT_EQ(q.testo("cmbDoa"), "5");
    EXPECT_EQ(q.testo("txtb"), "5");
    // A square of half side r gets the correction of a round port of radius r.
    const double La = C2() * 0.0025 / (4 * Pi * Pi * q.s.Fb * q.s.Fb * q.s.VolApparenteReflex);
    EXPECT_NEAR(Val(q.testo("txtlungmis")), 100 * (La - 2 * 0.025 * 8 / (3 * Pi)), 1e-4);

    // Without the flag the sides stay and the lengths come from a x b, even
    // when the section in the state differs (the area field shows that one).
    Banco r = Progettata();
    Rettangolare(r, "10", "2.5");
    r.s.SezioneCondotto = 0.003;
    ASSERT_TRUE(DimensionaCondotto(r.m));
    EXPECT_EQ(r.testo("cmbDoa"), "10");
    EXPECT_EQ(r.testo("txtb"), "2.5");
    EXPECT_NEAR(Val(r.testo("txtlungappa")), 100 * La, 1e-4);
    EXPECT_EQ(r.testo("txtareasez"), "30");

    // No side b: nothing at all is written.
    Banco v = Progettata();
    Rettangolare(v, "10", "");
    EXPECT_TRUE(DimensionaCondotto(v.m));
    EXPECT_TRUE(v.foglio().writes.empty());
    EXPECT_TRUE(v.msg.mostrati.empty());
}

TEST(Condotto, AllSectionsAreThePortsTimesTheOneSectionShown)
{
    Banco b = Progettata();
    b.s.NumCondotti = 3;
    b.s.SezioneCondotto = 0.00123456789;
    ASSERT_TRUE(DimensionaCondotto(b.m));
    EXPECT_EQ(b.testo("txtareasez"), "12.3456");
    EXPECT_EQ(b.testo("txtseztot"), "37.0368");  // not the 37.037 of the exact section
}

TEST(Condotto, ATypedLengthSetsTheTuningAndItsMinusThreeDecibels)
{
    Banco b = Progettata();
    b.s.FsImpedenza = 30;
    b.foglio().c["txtfs"].text = "45";  // ignored: the imported Fs wins
    b.foglio().c["txtlungmis"].text = "10";
    ASSERT_TRUE(AggiornaCondotto(b.m));
    const double L = 0.10 + 2 * 0.0669999 / 2 * 8 / (3 * Pi);
    const double Fb = std::sqrt(C2() * 0.003525652 / (b.s.VolApparenteReflex * L)) / (2 * Pi);
    EXPECT_NEAR(b.s.Fb, Fb, 1e-9);
    // The -3 dB frequency of the box as now tuned: where the textbook
    // response is half the power.
    const double a = 0.05 / b.s.VbReflex;
    const double F3 = test::MenoTre([&](double f) { return test::LivelloReflex(f, 30, Fb, 0.35, 7, a); }, 1, 500);
    EXPECT_NEAR(b.s.F3Reflex, F3, 1e-6);
    EXPECT_EQ(b.w["frmgrafcassa"].c["txtF3dB"].text, FormattaNumero(b.s.F3Reflex));
    EXPECT_EQ(b.testo("txtfb"), FormattaNumero(Fb));
    EXPECT_EQ(b.testo("txtfreriso"), FormattaNumero(std::sqrt(Fb * 30)));
    EXPECT_NEAR(Val(b.testo("txtlungappa")), 100 * L, 1e-4);
    EXPECT_EQ(b.testo("txtlungmis"), "10");
    EXPECT_TRUE(b.ridisegnato());
    EXPECT_NEAR(b.s.CassaY[60], test::LivelloReflex(0.7324 * 61, 30, Fb, 0.35, 7, 0.05 / b.s.VbReflex) + 40,
                1e-8);
}

TEST(Condotto, ALengthThatIsNoNumberKeepsTheTuningAndResizesThePort)
{
    for (const char* lunghezza : {"Troppo corto", "", "cm"}) {
        Banco b = Progettata();
        const double Fb = b.s.Fb, F3 = b.s.F3Reflex;
        const std::string giusta = b.testo("txtlungmis");
        b.foglio().c["txtlungmis"].text = lunghezza;
        ASSERT_TRUE(AggiornaCondotto(b.m)) << lunghezza;
        EXPECT_DOUBLE_EQ(b.s.Fb, Fb);
        EXPECT_EQ(b.testo("txtlungmis"), giusta);
        EXPECT_DOUBLE_EQ(b.s.F3Reflex, F3);  // the tuning, so its -3 dB, stands
        EXPECT_NE(b.w["frmgrafcassa"].c["txtF3dB"].text, "****");
        EXPECT_TRUE(b.ridisegnato());
        EXPECT_TRUE(b.msg.mostrati.empty());
    }
}

// A round port with no diameter has no dimensions, also with a side b left
// hidden by an earlier rectangle: the shape shown decides what is read.
TEST(Condotto, APortWithoutDimensionsKeepsTheTuningAndWritesNoLength)
{
    for (const char* latoB : {"", "5"}) {
        SCOPED_TRACE(latoB);
        Banco b = Progettata();
        b.foglio().c["cmbDoa"].text = "";
        b.foglio().c["txtb"].text = latoB;
        b.foglio().c["txtlungappa"].text = "28.3951";
        const double Fb = b.s.Fb;
        ASSERT_TRUE(AggiornaCondotto(b.m));
        EXPECT_TRUE(b.msg.mostrati.empty());
        EXPECT_DOUBLE_EQ(b.s.Fb, Fb);
        EXPECT_EQ(b.testo("txtlungappa"), "28.3951");
        EXPECT_EQ(b.testo("txtfb"), FormattaNumero(Fb));
        EXPECT_TRUE(b.ridisegnato());
    }
}

TEST(Condotto, PortsThatCannotBeComputedChangeNothing)
{
    struct Caso {
        const char* nome;
        bool (*procedura)(Modello&);
        void (*prepara)(Banco&);
    };
    const Caso casi[] = {
        {"diameter 0.0", &AggiornaCondotto, [](Banco& b) { b.foglio().c["cmbDoa"].text = "0.0"; }},
        {"side b 00", &AggiornaCondotto, [](Banco& b) { Rettangolare(b, "10", "00"); }},
        {"rectangle without side a", &AggiornaCondotto, [](Banco& b) { Rettangolare(b, "", "5"); }},
        {"no port", &AggiornaCondotto, [](Banco& b) { b.s.NumCondotti = 0; }},
        {"length below both corrections", &AggiornaCondotto,
         [](Banco& b) { b.foglio().c["txtlungmis"].text = "-500"; }},
        {"no box", &AggiornaCondotto, [](Banco& b) { b.s.VolApparenteReflex = 0; }},
        {"no tuning", &DimensionaCondotto, [](Banco& b) { b.s.Fb = 0; }},
        {"section 0", &DimensionaCondotto, [](Banco& b) { b.s.SezioneCondotto = 0; }},
        {"no air density", &DimensionaCondotto, [](Banco& b) { b.s.DensitaAria = 0; }},
        {"square of no section", &DimensionaCondotto,
         [](Banco& b) {
             Rettangolare(b, "10", "4");
             b.s.SezioneCondotto = -1;
             b.s.CondottoQuadrato = true;
         }},
    };
    for (const auto& c : casi) {
        Banco b = Progettata();
        c.prepara(b);
        const std::string prima = Istantanea(b);
        EXPECT_FALSE(c.procedura(b.m)) << c.nome;
        ASSERT_EQ(b.msg.mostrati.size(), 1u) << c.nome;
        EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);
        EXPECT_EQ(Istantanea(b), prima) << c.nome;
    }
}

}  // namespace
}  // namespace bw
