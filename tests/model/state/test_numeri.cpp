// Tests of the number and text helpers.
#include "model/state/Numeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using bw::ContienePunto;
using bw::FormattaNumero;
using bw::Log10;
using bw::NumeroEsatto;
using bw::NumeroInTesto;
using bw::OltreIlDouble;
using bw::TogliACapo;
using bw::Val;
using bw::VirgolaPunto;

// One row for the three number-to-text functions: the value and the exact text it must give.
struct CasoNumero {
    double input;
    const char* expected;
};

// The text is cut to 7 characters, with the point and the sign counted. A positive value from
// 1e-11 up to 0.001 is first multiplied by 1e6 and the suffix is added after the cut:
// 0.000123456789 becomes 123.456789, then "123.456", then "123.456E-06".
TEST(FormattaNumero, DisplayTexts)
{
    const std::vector<CasoNumero> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {12.3456789, "12.3456"},     // truncated, not rounded
        {-12.3456789, "-12.345"},    // the sign counts among the 7
        {0.001, "0.001"},
        {0.0012345678, "0.00123"},
        {-0.0001, "-0.0001"},        // negatives never take the E-06 form
        {-0.25, "-0.25"},
        {0.000123456789, "123.456E-06"},
        {0.0000001, "0.1E-06"},      // 1e-7 * 1e6 rounded to 15 digits
        {0.0009999, "999.9E-06"},
        {0.00001, "10E-06"},
        {1e-11, "0.00001E-06"},      // last positive value the E-06 form still shows
        {1234567, "1234567"},
        {1234567.89, "1234567"},     // exactly 7 characters: only the point cut
        {-123456.78, "-123456"},
        {100, "100"},
        {2.5, "2.5"},
        {-1, "-1"},
        {0.99999999, "0.99999"},
        {99999.999999, "99999.9"},
        {1.0 / 3, "0.33333"},
        {-2.0 / 3, "-0.6666"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormattaNumero(c.input), c.expected) << "input " << c.input;
}

// The sign and the exponent take their room from the mantissa, so that the whole stays within 10
// characters: "1.2345E+07" has five digits, "-1.234E+06" four, and "-1.23E-200" only three. Plain
// form ends at 1e7 for positives but at -1e6 for negatives, whose sign uses up one of the 7
// places. The zero in "4.940E-324" stays because the cut falls right after it.
TEST(FormattaNumero, ExponentFormWhereTheCutWouldLoseTheMagnitude)
{
    // Where the 7-character cut would lose the magnitude or show only zeros.
    const std::vector<CasoNumero> cases = {
        {12345678.9, "1.2345E+07"},    // a plain cut would give "1234567"
        {10000000, "1E+07"},
        {99999999.99, "9.9999E+07"},
        {123456789012.0, "1.2345E+11"},
        {-1234567, "-1.234E+06"},      // a plain cut would give "-123456"
        {-1000000, "-1E+06"},
        {-0.000001234, "-1.234E-06"},  // a plain cut would give "-0.0000"
        {-0.00001, "-1E-05"},
        {-0.0000999, "-9.99E-05"},
        {9.9e-12, "9.9E-12"},          // the E-06 form would give "0.00000E-06"
        {1.23456789e-20, "1.2345E-20"},
        {1e200, "1E+200"},
        {-1.23456789e-200, "-1.23E-200"},
        {std::numeric_limits<double>::max(), "1.797E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.940E-324"},
    };
    for (const auto& c : cases) {
        const std::string text = FormattaNumero(c.input);
        EXPECT_EQ(text, c.expected) << "input " << c.input;
        EXPECT_LE(text.size(), 10u) << text;
    }
    // Read back within the truncation.
    EXPECT_NEAR(Val(FormattaNumero(12345678.9)), 12345678.9, 1e-4 * 12345678.9);
    // Ten times the relative bound of the positive case, since the minus sign costs one mantissa
    // digit. There 12345678.9 reads back as 12345000, off by 678.9 where about 1234.6 is allowed.
    EXPECT_NEAR(Val(FormattaNumero(-0.000001234)), -0.000001234, 1e-3 * 0.000001234);
}

TEST(FormattaNumero, NonFiniteIsDefensive)
{
    EXPECT_EQ(FormattaNumero(std::numeric_limits<double>::quiet_NaN()), "0");
    // Infinity is shown as the largest double, 1.7976...E+308, which then goes through the usual
    // cut; the negative one loses one more digit to its sign.
    EXPECT_EQ(FormattaNumero(std::numeric_limits<double>::infinity()), "1.797E+308");
    EXPECT_EQ(FormattaNumero(-std::numeric_limits<double>::infinity()), "-1.79E+308");
}

// The value is rounded to 15 significant digits and written in plain decimals, with no exponent at
// any size. 123456789012345678 keeps 123456789012346, rounded up by the 678 that follows, and
// three zeros hold the magnitude.
TEST(NumeroInTesto, Table)
{
    const double noisy = 0.1 + 0.2 - 0.2;  // 0.10000000000000003
    // Without real noise in the sum, its row would only repeat the one for 0.1.
    ASSERT_NE(noisy, 0.1);
    const std::vector<CasoNumero> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {-0.5, "-0.5"},
        {0.5, "0.5"},
        {1000000, "1000000"},
        {1.0 / 10, "0.1"},
        {noisy, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {-1.0 / 3, "-0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0000001, "0.0000001"},
        {0.00001, "0.00001"},
        {-2.705, "-2.705"},
        {2.5, "2.5"},
        {100, "100"},
        {-100, "-100"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1234.5678, "1234.5678"},
        {-0.000123, "-0.000123"},
        {1e-20, "0.00000000000000000001"},
        {999999999999999.9, "1000000000000000"},  // rounding carries over
        {0.30000000000000004, "0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumeroInTesto(c.input), c.expected) << "input " << c.input;
}

TEST(NumeroInTesto, BeyondTheDecimalRangeAndNonFinite)
{
    // 2^96 and above: still plain digits, 15 significant, read back by Val.
    const double big = std::ldexp(1.0, 100);  // 1267650600228229401496703205376
    EXPECT_EQ(NumeroInTesto(big), "1267650600228230000000000000000");
    EXPECT_EQ(NumeroInTesto(-1e30), "-1000000000000000000000000000000");
    const double dmax = std::numeric_limits<double>::max();
    const std::string maxText = NumeroInTesto(dmax);
    EXPECT_EQ(maxText.size(), 309u);
    // Rounding 17976931348623157 to 15 digits goes up, so this text names a number above the
    // largest double. The other 294 of its 309 digits are zeros.
    EXPECT_EQ(maxText.substr(0, 15), "179769313486232");
    EXPECT_EQ(Val(maxText), dmax);  // 1.79769313486232e308 overflows: clamped
    EXPECT_EQ(NumeroInTesto(std::numeric_limits<double>::infinity()), maxText);
    EXPECT_EQ(NumeroInTesto(-std::numeric_limits<double>::infinity()), "-" + maxText);
    EXPECT_EQ(NumeroInTesto(std::numeric_limits<double>::quiet_NaN()), "0");
    // Fifteen digits are more than enough for the smallest subnormal, whose neighbours are 0 and
    // twice its value.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Val(NumeroInTesto(tiny)), tiny);
}

// Only the first comma becomes a point; later commas and all blanks stay as they were.
TEST(VirgolaPunto, Table)
{
    struct Caso {
        const char* input;
        const char* expected;
    };
    const std::vector<Caso> cases = {
        {"  12,5", "  12.5"},
        {"1,2,3", "1.2,3"},
        {"", ""},
        {"12.5", "12.5"},
        {",", "."},
        {"  12  ,5", "  12  .5"},  // the whole text is searched
        {"1 ,", "1 ."},           // a comma past the trimmed length too
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirgolaPunto(c.input), c.expected) << "input '" << c.input << "'";
}

// Each CR and each LF becomes one blank of its own, so "\r\n" leaves two blanks and the length
// never changes.
TEST(TogliACapo, Table)
{
    struct Caso {
        std::string input;
        std::string expected;
    };
    const std::vector<Caso> cases = {
        {"  note\r\n", "  note  "},
        {"", ""},
        {"a\nb\rc", "a b c"},
        {"\n\n", "  "},
        {"no breaks", "no breaks"},
        {"tab\tstays", "tab\tstays"},
    };
    for (const auto& c : cases) {
        const std::string out = TogliACapo(c.input);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(out.size(), c.input.size());
    }
}

// Only a point counts. "1,5" gives false until VirgolaPunto has changed its comma.
TEST(ContienePunto, Table)
{
    struct Caso {
        const char* input;
        bool expected;
    };
    const std::vector<Caso> cases = {
        {"", false},   {"12", false}, {"12.5", true}, {".", true},
        {"1,5", false}, {"1.2.3", true}, {" ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContienePunto(c.input), c.expected) << "input '" << c.input << "'";
}

// Val drops blanks, tabs and line breaks wherever they stand, then reads the longest number at the
// start and ignores the rest. One sign is allowed, and E or D in either case starts an exponent.
// An exponent without digits is ignored, so "1E+" is 1, and a text with no number in front gives
// 0.
TEST(Val, Table)
{
    struct Caso {
        const char* input;
        double expected;
    };
    const std::vector<Caso> cases = {
        {"", 0.0},
        {"12", 12.0},
        {" 1 2 ", 12.0},
        {"\t1\n2\r", 12.0},
        {"-3.5", -3.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"123.456E-06", 123.456e-6},
        {"0.1E-06", 0.1e-6},
        {"1.2.3", 1.2},
        {"12abc", 12.0},
        {"abc", 0.0},
        {"1E", 1.0},
        {"1E+", 1.0},
        {"1E-x", 1.0},
        {"1e3", 1000.0},
        {"1D2", 100.0},
        {"1d-2", 0.01},
        {"1 E - 0 3", 0.001},
        {"+4", 4.0},
        {"- 5", -5.0},
        {"1,5", 1.0},
        {".", 0.0},
        {"-", 0.0},
        {"+", 0.0},
        {"--5", 0.0},
        {"+-5", 0.0},
        {"E5", 0.0},
        {"0", 0.0},
        {"007", 7.0},
        {"1.5e2x", 150.0},
        {"1.2345E+07", 12345000.0},
        {"-1.234E-06", -1.234e-6},
        {"0.1", 0.1},
        {"0.333333333333333", 0.333333333333333},
    };
    // The comparison is exact, so "0.1" must give the very double of the literal 0.1. It does not
    // tell 0 from -0.
    for (const auto& c : cases)
        EXPECT_EQ(Val(c.input), c.expected) << "input '" << c.input << "'";
}

TEST(Val, OutOfRange)
{
    const double dmax = std::numeric_limits<double>::max();
    EXPECT_EQ(Val("1e400"), dmax);
    EXPECT_EQ(Val("-1e400"), -dmax);
    // This exponent does not fit even a 64-bit integer, so reading it must not wrap round to a
    // small or negative one.
    EXPECT_EQ(Val("1e99999999999999999999999"), dmax);
    EXPECT_EQ(Val("0.000001e-400"), 0.0);
    EXPECT_EQ(Val("1e-400"), 0.0);
    EXPECT_EQ(Val("-1e-400"), 0.0);
    // -0.0 compares equal to 0.0, so only the sign bit shows that the sign outlives the underflow.
    EXPECT_TRUE(std::signbit(Val("-1e-400")));
    // A zero mantissa wins over the exponent, however large: the result is 0 and not the clamped
    // maximum.
    EXPECT_EQ(Val("0e99999"), 0.0);
    EXPECT_EQ(Val(std::string(400, '9')), dmax);
    EXPECT_EQ(Val("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(Val("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
}

// Val returns the largest double in both cases, so OltreIlDouble is what tells a clamped text from
// an exact one. What counts is the value after rounding to the nearest double, not the digits as
// written.
TEST(Val, TellsAValueBeyondTheLargestDoubleFromTheLargestItself)
{
    struct Caso {
        const char* testo;
        bool oltre;
    };
    // 17 digits and 292 zeros, or 15 and 294, both make 309 digits. The strings are named because
    // the table keeps only their c_str() pointers, which must stay valid until the loop ends.
    const std::string massimo = "17976931348623157" + std::string(292, '0');
    const std::string quindici = "179769313486232" + std::string(294, '0');
    const Caso casi[] = {
        {"1.7976931348623157e308", false},
        {"1.7976931348623158e308", false},  // rounds to the largest double
        {"1.7976931348623159e308", true},   // rounds past it
        {massimo.c_str(), false},
        {quindici.c_str(), true},           // the largest double to 15 digits
        {"-1e400", true},
        {"1e-400", false},                  // too small: 0, not beyond
        {"0", false},
        {"", false},
        {"abc", false},
        {"12", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(OltreIlDouble(c.testo), c.oltre) << c.testo;
}

TEST(Log10, Values)
{
    ASSERT_TRUE(Log10(100).has_value());
    EXPECT_EQ(*Log10(100), 2.0);
    ASSERT_TRUE(Log10(1000).has_value());
    EXPECT_EQ(*Log10(1000), 2.9999999999999996);  // ln(1000)/ln(10), not 3
    EXPECT_EQ(*Log10(1), 0.0);
    EXPECT_EQ(*Log10(0.7324), std::log(0.7324) / std::log(10.0));
    // Zero, negative values and NaN have no logarithm here, and the caller gets an empty optional.
    // The NaN case matters because a bare x <= 0 test is false for it.
    EXPECT_FALSE(Log10(0).has_value());
    EXPECT_FALSE(Log10(-0.0).has_value());
    EXPECT_FALSE(Log10(-1).has_value());
    EXPECT_FALSE(Log10(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(Log10(-std::numeric_limits<double>::infinity()).has_value());
}

// A spread of values across magnitudes, both signs.
std::vector<double> Spread()
{
    // All lie from 1 up to 10, so e alone sets the decade. The 1.0 puts values at or right beside
    // the limits where FormattaNumero changes form, such as 1e-11, 0.001 and 1e7.
    const double mantissas[] = {1.0, 1.2345678912345, 2.5, 3.14159265358979,
                                5.55555555555, 7.0000001, 9.87654321098765};
    std::vector<double> values;
    for (int e = -15; e <= 15; ++e) {
        for (double m : mantissas) {
            const double x = m * std::pow(10.0, e);
            values.push_back(x);
            values.push_back(-x);
        }
    }
    return values;  // 434 values
}

// x rounded to 15 significant digits, by the C library (an oracle
// independent of the code under test; the tests never set a locale).
double Rounded15(double x)
{
    char buf[64];
    // One digit before the point and 14 after it make 15. The longest result, with sign and
    // three-digit exponent, is far shorter than the buffer.
    std::snprintf(buf, sizeof buf, "%.14e", x);
    return std::strtod(buf, nullptr);
}

TEST(NumeroInTesto, ValReadsBackFifteenDigits)
{
    for (double x : Spread()) {
        const std::string text = NumeroInTesto(x);
        const double back = Val(text);
        const double r = Rounded15(x);
        // Rounding to 15 digits moves a value by at most 5e-15 of itself, so 1e-14 leaves room for
        // the last bit of the conversions.
        EXPECT_NEAR(back, r, 1e-14 * std::fabs(r)) << x << " -> " << text;
        EXPECT_NEAR(back, x, 1e-14 * std::fabs(x)) << x << " -> " << text;
        EXPECT_EQ(text.find_first_of("eE "), std::string::npos) << text;
        EXPECT_NE(text.front(), '.');
        // Trailing zeros are wrong only after a point; in "100" they carry the magnitude.
        if (text.find('.') != std::string::npos) {
            EXPECT_NE(text.back(), '0') << text;
        }
    }
}

TEST(FormattaNumero, ValReadsBackWithinTheTruncation)
{
    for (double x : Spread()) {
        const std::string text = FormattaNumero(x);
        const double back = Val(text);
        const double ax = std::fabs(x);
        const bool hasExp = text.find('E') != std::string::npos;
        SCOPED_TRACE(text);

        // Truncation: the text never shows more than the value, and never
        // shows a non-zero value as 0.
        EXPECT_LE(std::fabs(back), ax * (1 + 1e-14)) << x;
        EXPECT_GT(std::fabs(back), 0.0) << x;
        EXPECT_EQ(std::signbit(back), std::signbit(x)) << x;

        // Bound on the error, by the shape the text must take.
        double bound;
        // Each bound below is one unit of the last character that can be shown, scaled up as the
        // digits before the point grow and push decimals out.
        const double err = std::fabs(back - x);
        if (x > 0 && x >= 1e-11 && x < 0.001) {
            // The E-06 form: the value times 1e6, cut to 7 characters.
            ASSERT_TRUE(hasExp);
            EXPECT_EQ(text.substr(text.size() - 4), "E-06");
            EXPECT_LE(text.size(), 11u);
            // This is 1e-5 on the scaled value, taken back by 1e-6. For 1.2345678912345e-4 the
            // text is "123.456E-06", off by about 7.9e-10, and the bound is about 1.23e-9.
            bound = 1e-11 * std::fmax(1.0, ax * 1e6);
        } else if ((x >= 0.001 && x < 1e7) || (x < 0 && x > -1e6 && x <= -1e-4)) {
            // The plain form, 7 characters at most.
            EXPECT_FALSE(hasExp) << x;
            EXPECT_LE(text.size(), 7u);
            // With one digit before the point, 7 characters leave five decimals, or four after a
            // minus sign. 12.345678912345 gives "12.3456", off by 7.9e-5 against a bound of
            // 1.23e-4.
            bound = (x > 0 ? 1e-5 : 1e-4) * std::fmax(1.0, ax);
        } else {
            // Exponent form, at most 10 characters, 5 significant
            // digits for positives and 4 for negatives (2-digit exponents).
            ASSERT_TRUE(hasExp) << x;
            EXPECT_LE(text.size(), 10u);
            bound = (x > 0 ? 1e-4 : 1e-3) * ax;
        }
        // The added terms absorb the rounding of the double arithmetic itself, so a cut that just
        // meets its bound does not fail by a last bit.
        EXPECT_LT(err, bound * (1 + 1e-9) + 1e-14 * ax) << x;
    }
}

}  // namespace

namespace {

// The fewest significant digits that read back to x, found with the C
// library alone: the first precision of printf's %e that strtod gives back
// exactly.
int CifreMinime(double x)
{
    // 17 digits are enough for every finite double, so the loop ends there. 0.1 returns 1, while
    // 0.10000000000000003 needs all 17.
    for (int n = 1; n <= 17; ++n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", n - 1, x);
        if (std::strtod(buf, nullptr) == x)
            return n;
    }
    return 17;
}

// Zeros at both ends are dropped because they only place the point: "-0.00123" counts 3 and "100"
// counts 1. That matches CifreMinime, which finds 1e+02 for 100.
int CifreSignificative(const std::string& testo)
{
    std::string cifre;
    for (char ch : testo)
        if (ch >= '0' && ch <= '9')
            cifre += ch;
    const auto primo = cifre.find_first_not_of('0');
    // This must come before substr, which throws when it is given npos as its start.
    if (primo == std::string::npos)
        return 0;
    cifre = cifre.substr(primo);
    const auto ultimo = cifre.find_last_not_of('0');
    return static_cast<int>(ultimo + 1);
}

}  // namespace

// NumeroEsatto writes the fewest digits that still read back to the same double. Where
// NumeroInTesto gives 0.666666666666667 for 2.0 / 3, this one gives 16 digits ending in 6, and it
// keeps the noise that the other rounds away.
TEST(NumeroEsatto, Table)
{
    const double dmax = std::numeric_limits<double>::max();
    const std::vector<CasoNumero> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.1, "0.1"},
        {0.1 + 0.2 - 0.2, "0.10000000000000003"},  // the noise is the value
        {1.0 / 3, "0.3333333333333333"},
        {2.0 / 3, "0.6666666666666666"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012345680"},
        {0.0000001, "0.0000001"},
        {-2.705, "-2.705"},
        {1.18389083932371, "1.18389083932371"},
        {1.1838908393237058, "1.1838908393237058"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumeroEsatto(c.input), c.expected) << "input " << c.input;

    const std::string maxText = NumeroEsatto(dmax);
    EXPECT_EQ(maxText, "17976931348623157" + std::string(292, '0'));
    EXPECT_EQ(Val(maxText), dmax);
    // Unlike the 15-digit text, this one names the largest double itself, so Val reads it without
    // clamping.
    EXPECT_FALSE(OltreIlDouble(maxText));
    EXPECT_EQ(NumeroEsatto(std::numeric_limits<double>::infinity()), maxText);
    EXPECT_EQ(NumeroEsatto(-dmax), "-" + maxText);
    EXPECT_EQ(NumeroEsatto(std::numeric_limits<double>::quiet_NaN()), "0");
    const double tiny = std::numeric_limits<double>::denorm_min();
    // A single 5 in the 324th decimal is enough, since the nearest double to 5e-324 is the
    // smallest subnormal.
    EXPECT_EQ(NumeroEsatto(tiny), "0." + std::string(323, '0') + "5");
    EXPECT_EQ(Val(NumeroEsatto(tiny)), tiny);
}

// Every double comes back from its text, the text holds no more digits
// than the C library needs for it, and a text of up to 15 digits (as the
// files of earlier saves hold) is written again as itself.
TEST(NumeroEsatto, ReadsBackToTheSameDoubleInTheFewestDigits)
{
    std::vector<double> valori = Spread();
    // A fixed seed makes a failing value come back on the next run with the same C library.
    std::srand(20240611);
    for (int i = 0; i < 3000; ++i) {
        // Random bits of every magnitude, normal and subnormal alike.
        unsigned long long bit = 0;
        // rand() promises no more than 15 bits, so the 64 bits are put together from four calls.
        for (int k = 0; k < 4; ++k)
            bit = (bit << 16) ^ static_cast<unsigned long long>(std::rand() & 0xFFFF);
        double x;
        std::memcpy(&x, &bit, sizeof x);
        // Infinities come back as the largest double and a NaN never equals itself, so neither
        // could pass the round trip.
        if (std::isfinite(x))
            valori.push_back(x);
    }
    for (double x : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::denorm_min(), 1.7976931348623153e308, 1e-307})
        valori.push_back(x);
    for (double x : valori) {
        const std::string testo = NumeroEsatto(x);
        ASSERT_EQ(Val(testo), x) << testo;
        EXPECT_EQ(testo.find_first_of("eE "), std::string::npos) << testo;
        // Zero is left out because the helpers disagree on it: CifreSignificative counts 0 digits
        // and CifreMinime returns 1.
        if (x != 0) {
            EXPECT_EQ(CifreSignificative(testo), CifreMinime(x)) << testo;
        }
    }
    for (double x : Spread()) {
        if (std::fabs(x) < 2.3e-308)
            continue;
        const std::string quindici = NumeroInTesto(x);
        // A double in the normal range keeps any 15-digit decimal apart from its neighbours, so
        // the shortest text is that decimal again: "0.333333333333333" does not grow a sixteenth
        // 3.
        EXPECT_EQ(NumeroEsatto(Val(quindici)), quindici) << x;
    }
}
