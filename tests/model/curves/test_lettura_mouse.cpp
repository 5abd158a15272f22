// The read-out under the mouse: its number format and, on each kind of
// graph, the text and the place of the box for a press.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/curves/LetturaMouse.h"

namespace bw {
namespace {

TEST(FormatoLettura, TwoDecimalsAHalfAwayFromZero)
{
    struct Caso {
        double v;
        const char* testo;
    };
    const Caso casi[] = {
        {0, "0.00"},
        {5, "5.00"},
        {100, "100.00"},
        {1234567.891, "1234567.89"},  // no thousands separator
        {0.125, "0.13"},              // an exact half goes away from zero
        {-0.125, "-0.13"},
        {2.675, "2.68"},  // as written, although the double lies just below
        {99.995, "100.00"},
        {0.004999, "0.00"},
        {0.005, "0.01"},
        {-0.004, "0.00"},  // no "-0.00"
        {-0.005, "-0.01"},
        {-45, "-45.00"},
        {1e-7, "0.00"},
        {1e20, "100000000000000000000.00"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00"},
        {std::numeric_limits<double>::infinity(), "0.00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FormatoLettura(c.v), c.testo) << c.v;

    // The system's decimal separator.
    EXPECT_EQ(FormatoLettura(-1234.5, ','), "-1234,50");
    // A single-precision value rounds from its own short text: 37.655f is
    // 37.65499877... as a double.
    EXPECT_EQ(FormatoLettura(37.655f), "37.66");
    EXPECT_EQ(FormatoLettura(double(37.655f)), "37.65");
}

// Twips per vertical unit of each picture below, for the hand formulas.
double unita(const Scala& s, double altezzaTwips)
{
    return std::nearbyint(s.height) / altezzaTwips;
}

TEST(LetturaMouse, TextAndPlaceOnEveryKindOfGraph)
{
    // The pictures of the windows: left edge, scale width, height.
    const Scala cassa{20, 0, 53.96, 110};
    const Scala impedenza{10, 0, 76, 60};
    const Scala escursione{10, 0, 50, 20};
    const Scala spl{10, 0, 56.02, 95};
    const Scala spl60{10, 0, 56.02, 60};
    const Scala fase{20, 0, 53.96, 360};
    const Scala velocita{10, 0, 50, 40};
    const double tw = 6015;  // picture height on the screen, twips
    const double cassaTw = 6600;  // 60 twips per unit of the box graph

    struct Caso {
        const char* cosa;
        TipoGrafico tipo;
        Scala scala;
        double altezzaTw;
        float X, Y;
        const char* testo;
        double left, top, width;
    };
    const Caso casi[] = {
        // 100 Hz and 110 - (30 + 40) dB; past the middle (40 > 54 / 2 + 7 =
        // 34), so it ends a unit left of the pointer; upper half, so 60
        // twips below it.
        {"box, right half", TipoGrafico::Cassa, cassa, cassaTw, 40, 30, "100.00 Hz ; 40.00 dB",
         27, 31, 12},
        {"box, left half", TipoGrafico::Cassa, cassa, cassaTw, 30, 30, "31.62 Hz ; 40.00 dB", 31,
         31, 11},
        // Below 0 dB: the minus sign widens the box by one unit; lower half
        // (80 > 55), so 320 twips above the pointer.
        {"box, negative level", TipoGrafico::Cassa, cassa, cassaTw, 40, 80,
         "100.00 Hz ; -10.00 dB", 26, 80 - 320.0 / 60, 13},
        // Exactly on both thresholds: right of and below the pointer.
        {"box, on the thresholds", TipoGrafico::Cassa, cassa, cassaTw, 34, 55,
         "50.12 Hz ; 15.00 dB", 35, 56, 11},
        {"box, just past the middle", TipoGrafico::Cassa, cassa, cassaTw, 34.5f, 55.5f,
         "53.09 Hz ; 14.50 dB", 34.5 - 12, 55.5 - 320.0 / 60, 11},
        // Impedance: 60 - 20 ohm; its middle is 76 / 2 + 7 = 45.
        {"impedance", TipoGrafico::Impedenza, impedenza, 6975, 60, 20, "1000.00 Hz ; 40.00 ohm",
         60 - 14, 20 + 60 * unita(impedenza, 6975), 13},
        {"impedance, left half", TipoGrafico::Impedenza, impedenza, 6975, 44, 50,
         "158.49 Hz ; 10.00 ohm", 45, 50 - 320 * unita(impedenza, 6975), 12},
        // The impedance is a single-precision value: 60 - 12.345f is
        // 47.655 in single precision, 47.6549997... in double.
        {"impedance, single precision", TipoGrafico::Impedenza, impedenza, 6975, 20, 12.345f,
         "10.00 Hz ; 47.66 ohm", 21, 12.345f + 60 * unita(impedenza, 6975), 11},
        {"SPL, double precision", TipoGrafico::Spl, spl60, tw, 20, 12.345f, "10.00 Hz ; 47.65 dB",
         21, 12.345f + 60 * unita(spl60, tw), 11},
        // Excursion: 20 - Y mm, 50 twips below, its middle at 50 / 2 + 7 = 32.
        {"excursion, upper half", TipoGrafico::Escursione, escursione, tw, 20, 4,
         "10.00 Hz ; 16.00 mm", 21, 4 + 50 * unita(escursione, tw), 11},
        {"excursion, lower half", TipoGrafico::Escursione, escursione, tw, 33, 15,
         "44.67 Hz ; 5.00 mm", 33 - 11, 15 - 320 * unita(escursione, tw), 10},
        // SPL and maximum SPL read the picture's height; middle 56 / 2 + 7.
        {"maximum SPL", TipoGrafico::SplMax, spl, tw, 40, 10, "100.00 Hz ; 85.00 dB", 40 - 13,
         10 + 60 * unita(spl, tw), 12},
        {"SPL, on its middle", TipoGrafico::Spl, spl, tw, 35, 50, "56.23 Hz ; 45.00 dB", 36,
         50 - 320 * unita(spl, tw), 11},
        // Phase: 180 - Y degrees on a picture 360 high.
        {"phase", TipoGrafico::Fase, fase, tw, 60, 225, "1000.00 Hz ; -45.00 \xC2\xB0", 60 - 15,
         225 - 320 * unita(fase, tw), 14},
        {"phase, top", TipoGrafico::Fase, fase, tw, 26, 0, "19.95 Hz ; 180.00 \xC2\xB0", 27,
         60 * unita(fase, tw), 12},
        // Air velocity: 40 - Y m/s, 50 twips below, middle at 32.
        {"air velocity", TipoGrafico::Velocita, velocita, tw, 30, 5, "31.62 Hz ; 35.00 m/s", 31,
         5 + 50 * unita(velocita, tw), 11},
    };
    for (const Caso& c : casi) {
        const LetturaMouse l = LeggiSottoMouse(c.tipo, c.scala, c.altezzaTw, c.X, c.Y);
        EXPECT_EQ(l.testo, c.testo) << c.cosa;
        EXPECT_NEAR(l.left, c.left, 1e-6) << c.cosa;
        EXPECT_NEAR(l.top, c.top, 1e-6) << c.cosa;
        EXPECT_EQ(l.width, c.width) << c.cosa;
    }
}

TEST(LetturaMouse, DecimalSeparatorAndDegenerateHeights)
{
    const Scala cassa{20, 0, 53.96, 110};
    EXPECT_EQ(LeggiSottoMouse(TipoGrafico::Cassa, cassa, 6600, 40, 30, ',').testo,
              "100,00 Hz ; 40,00 dB");

    // A picture under half a unit high, or with no height on the screen:
    // finite places, never a division by zero.
    const LetturaMouse bassa =
        LeggiSottoMouse(TipoGrafico::Spl, Scala{10, 0, 56, 0.3}, 6015, 40, 0.2f);
    EXPECT_TRUE(std::isfinite(bassa.top));
    EXPECT_EQ(bassa.testo, "100.00 Hz ; 0.10 dB");
    const LetturaMouse vuota = LeggiSottoMouse(TipoGrafico::Spl, Scala{10, 0, 56, 60}, 0, 40, 50);
    EXPECT_EQ(vuota.top, 50);
}

}  // namespace
}  // namespace bw
