// The rules of the box page's port and shape fields: the section a builder
// types, the port of the other shape with the same section, the trapezoid
// from a tilt or from a rear width.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "model/state/Numeri.h"
#include "model/fields/RegoleForma.h"

namespace bw {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr FormaCondotto Tondo = FormaCondotto::Tondo;
constexpr FormaCondotto Rettangolare = FormaCondotto::Rettangolare;

TEST(SezioneCondotto, FromTheFieldsAsTyped)
{
    struct Caso {
        FormaCondotto forma;
        const char *diametro, *latoB;
        std::optional<double> sezione;  // m2
    };
    const Caso casi[] = {
        // A 6.6 cm pipe: pi r^2 with r = 3.3 cm.
        {Tondo, "6.6", "", Pi * 0.033 * 0.033},
        // The hidden side b of an earlier rectangle plays no part in a round port.
        {Tondo, "6.6", "4", Pi * 0.033 * 0.033},
        // A 10 x 2.5 cm slot.
        {Rettangolare, "10", "2.5", 0.0025},
        // No section: no diameter, a rectangle without side b, or a side that reads 0.
        {Tondo, "", "", std::nullopt},
        {Tondo, "", "4", std::nullopt},
        {Rettangolare, "10", "", std::nullopt},
        {Rettangolare, "", "2.5", std::nullopt},
        {Rettangolare, "0.0", "2.5", std::nullopt},
        {Tondo, ".", "", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.diametro) + " / " + c.latoB);
        const std::optional<double> s = SezioneDaiCampi(c.forma, c.diametro, c.latoB);
        ASSERT_EQ(s.has_value(), c.sezione.has_value());
        if (s) {
            EXPECT_NEAR(*s, *c.sezione, 1e-15);
        }
    }
}

TEST(SezioneCondotto, TheOtherShapeKeepsTheSection)
{
    const double S = 0.003525652;
    // The square: side 100 sqrt(S) = 5.93772... cm; the circle: diameter
    // 200 sqrt(S / pi) = 6.6999996... cm, each cut to seven characters.
    EXPECT_EQ(LatoConStessaSezione(Rettangolare, S), "5.93772");
    EXPECT_EQ(LatoConStessaSezione(Tondo, S), "6.69999");
    // Read back, each gives the section again to the digits shown.
    const double lato = Val(LatoConStessaSezione(Rettangolare, S)) / 100;
    EXPECT_NEAR(lato * lato, S, 1e-8);
    const double r = Val(LatoConStessaSezione(Tondo, S)) / 200;
    EXPECT_NEAR(Pi * r * r, S, 2e-8);
}

TEST(FormaCassa, RatiosTiltsAndSection)
{
    EXPECT_TRUE(RapportoStandard("1.62  1  0.62"));
    EXPECT_TRUE(RapportoStandard("1.25  1  0.8"));
    for (const char* t : {"Non standard", "1.62 1 0.62", "", "1.25  1  0.80"})
        EXPECT_FALSE(RapportoStandard(t)) << t;

    struct Angolo {
        double gradi;
        bool ammesso;
    };
    for (const Angolo a : {Angolo{7.5, true}, Angolo{30, true}, Angolo{0.01, true}, Angolo{0, false},
                           Angolo{-5, false}, Angolo{30.01, false}, Angolo{45, false}})
        EXPECT_EQ(AngoloAmmesso(a.gradi), a.ammesso) << a.gradi;

    EXPECT_DOUBLE_EQ(SezioneOrizzontale(50, 59.7), 50000 / 59.7);
    EXPECT_EQ(SezioneOrizzontale(50, 0), 0);
    EXPECT_EQ(SezioneOrizzontale(50, -3), 0);
}

// A 50-litre box in the proportions "1.62  1  0.62": width 10 * 50^(1/3).
struct Cassa50 {
    double L = 10 * std::cbrt(50.0);
    double H = 1.62 * 10 * std::cbrt(50.0);
};

TEST(FormaCassa, TrapezoidFromATilt)
{
    const Cassa50 c;
    struct Caso {
        double altezza, gradi;
        int messaggio;
        double P, LD;  // cm, worked out by hand
        const char *testoP, *testoLD;
    };
    const Caso casi[] = {
        // With the height as shown (59.7) and as stored (59.68...).
        {59.7, 15, 0, 28.7425, 21.4373, "28.7", "21.4"},
        {c.H, 15, 0, 28.7547, 21.4307, "28.8", "21.4"},
        {c.H, 7.5, 0, 24.9689, 30.2659, "25", "30.3"},
        // Too steep: L^2 < 4 tan(tilt) A.
        {c.H, 25, 196, 0, 0, "", ""},
        {c.H, 30, 196, 0, 0, "", ""},
        // No tilt, no box.
        {c.H, 0, 284, 0, 0, "", ""},
        {0, 15, 284, 0, 0, "", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.altezza << " cm, " << k.gradi << " degrees");
        const double A = SezioneOrizzontale(50, k.altezza);
        const PianoTrapezio t = TrapezioDaAngolo(A, c.L, k.gradi);
        ASSERT_EQ(t.messaggio, k.messaggio);
        if (k.messaggio)
            continue;
        EXPECT_NEAR(t.P, k.P, 1e-4);
        EXPECT_NEAR(t.LD, k.LD, 1e-4);
        EXPECT_EQ(t.testoP, k.testoP);
        EXPECT_EQ(t.testoLD, k.testoLD);
        // The box holds its section, and each wall leans by the tilt.
        EXPECT_NEAR((c.L + t.LD) / 2 * t.P, A, 1e-9);
        EXPECT_NEAR(std::atan((c.L - t.LD) / 2 / t.P) * 180 / Pi, k.gradi, 1e-9);
    }
}

TEST(FormaCassa, TheSteepestTiltLeavesNoRearPanelAndIsRefused)
{
    // At the tilt where L^2 = 4 tan(tilt) A the walls meet at the rear: what
    // is left there would show as 0.
    const double L = 40, A = 800;
    const double tMax = L * L / (4 * A);
    const double gradiMax = std::atan(tMax) * 180 / Pi;
    const PianoTrapezio chiusa = TrapezioDaAngolo(A, L, gradiMax);
    EXPECT_EQ(chiusa.messaggio, 196);
    // Just below it there is a narrow rear panel.
    const PianoTrapezio stretta = TrapezioDaAngolo(A, L, gradiMax - 0.5);
    ASSERT_EQ(stretta.messaggio, 0);
    EXPECT_GT(stretta.LD, 0);
    EXPECT_LT(stretta.LD, L / 4);
}

TEST(FormaCassa, TrapezoidFromARearWidth)
{
    using Caso = PianoLarghezzaPosteriore::Caso;
    const Cassa50 c;
    const double A = SezioneOrizzontale(50, c.H);
    // 20 cm at the rear: depth 2 A / (L + 20) = 29.478, each wall leaning
    // atan(8.42 / 29.478) = 15.94 degrees.
    const PianoLarghezzaPosteriore p = TrapezioDaLarghezzaPosteriore(A, c.L, 20);
    ASSERT_EQ(p.caso, Caso::DallaLarghezza);
    EXPECT_NEAR(p.P, 29.4785, 1e-4);
    EXPECT_EQ(p.testoP, "29.5");
    EXPECT_NEAR(p.gradi, 15.9413, 1e-4);
    EXPECT_EQ(p.testoGradi, "15.94");
    EXPECT_NEAR((c.L + 20) / 2 * p.P, A, 1e-9);

    // As wide at the rear as at the front, or wider: no tilt follows.
    for (double ld : {c.L, c.L + 0.1, 80.0})
        EXPECT_EQ(TrapezioDaLarghezzaPosteriore(A, c.L, ld).caso, Caso::AngoloNormale) << ld;
    // A hair narrower: a tilt below 0.005 degrees, which the tilt field
    // would show as "0", is no tilt either. From the textbook: the walls
    // lean atan(((L - LD) / 2) / P) with P = 2 A / (L + LD).
    struct Stretta {
        double meno;  // cm less than the front width
        bool inclinata;
    };
    for (const Stretta& k : {Stretta{1e-12, false}, Stretta{0.001, false}, Stretta{0.003, false},
                             Stretta{0.01, true}, Stretta{0.5, true}}) {
        const double ld = c.L - k.meno;
        const double P = 2 * A / (c.L + ld);
        const double gradi = std::atan((k.meno / 2) / P) * 180 / Pi;
        ASSERT_EQ(std::nearbyint(gradi * 100) > 0, k.inclinata) << k.meno << " cm: " << gradi;
        const PianoLarghezzaPosteriore r = TrapezioDaLarghezzaPosteriore(A, c.L, ld);
        if (!k.inclinata) {
            EXPECT_EQ(r.caso, Caso::AngoloNormale) << k.meno;
            continue;
        }
        ASSERT_EQ(r.caso, Caso::DallaLarghezza) << k.meno;
        EXPECT_NEAR(r.gradi, gradi, 1e-12);
        EXPECT_NE(r.testoGradi, "0");
        EXPECT_GT(Val(r.testoGradi), 0);
    }
    // Nothing at the rear, or less: refused as a tilt that cannot be built.
    for (double ld : {0.0, -20.0}) {
        const PianoLarghezzaPosteriore r = TrapezioDaLarghezzaPosteriore(A, c.L, ld);
        EXPECT_EQ(r.caso, Caso::Rifiuto) << ld;
        EXPECT_EQ(r.messaggio, 196) << ld;
    }
    // No box to shape.
    EXPECT_EQ(TrapezioDaLarghezzaPosteriore(0, c.L, 20).messaggio, 284);
    EXPECT_EQ(TrapezioDaLarghezzaPosteriore(A, 0, 20).messaggio, 284);
}

}  // namespace
}  // namespace bw
