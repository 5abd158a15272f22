// The calculator driven key by key, as its window's buttons drive it.
#include "model/tools/Calcolatrice.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using bw::Calcolatrice;

// Presses the keys of a blank-separated sequence ("1 2 + 3 =", "C", "CE",
// ".", "%") and counts the division-by-zero messages the window would show.
struct Tasti {
    Calcolatrice c{"Error"};
    int divisioniPerZero = 0;

    void Premi(const std::string& tasti)
    {
        std::istringstream in(tasti);
        std::string t;
        while (in >> t) {
            if (t == "C")
                c.Cancel();
            else if (t == "CE")
                c.CancelEntry();
            else if (t == ".")
                c.Decimal();
            else if (t == "%")
                c.Percent();
            else if (t.size() == 1 && t[0] >= '0' && t[0] <= '9')
                c.Number(t[0] - '0');
            else if (t.size() == 1 && std::string("+-X/=").find(t[0]) != std::string::npos) {
                if (c.Operator(t[0]) == Calcolatrice::Esito::DivisionePerZero)
                    ++divisioniPerZero;
            } else
                FAIL() << "unknown key " << t;
        }
    }
};

struct Caso {
    const char* tasti;
    const char* readout;
    int divisioniPerZero = 0;
};

TEST(Calcolatrice, KeySequences)
{
    const std::vector<Caso> casi = {
        {"", "0"},
        // Entries: the mark "," ends an entry without decimals.
        {"1", "1,"},
        {"1 2", "12,"},
        {"1 2 .", "12,"},
        {"1 2 . 5", "12,5"},
        {"1 2 . 5 . 7", "12,57"},       // a second point changes nothing
        {".", ","},
        {". 5", ",5"},
        {"1 + . 5 =", "1,5"},           // ",5" reads 0.5
        {"0 0 7", "007,"},
        // Sums and the repeated "=".
        {"1 2 + 3 =", "15"},
        {"1 2 + 3 = =", "15"},
        {"1 2 + 3 = 4", "4,"},          // a digit after "=" starts a new entry
        {"2 + 3 X 4 =", "20"},          // each operator computes the pending one
        {"7 - 1 0 =", "-3"},
        {"6 X . 5 =", "3"},
        {"1 / 3 =", "0,333333333333333"},
        {"2 / 3 =", "0,666666666666667"},
        {"1 . 5 X 2 =", "3"},
        // Negative entries.
        {"-", "-0"},
        {"- 5", "-5,"},
        {"- 5 . 2", "-5,2"},
        {"- 5 . 2 + 1 =", "-4,2"},
        {"- .", "-,"},
        {"- . 5 X 4 =", "-2"},
        {"5 + -", "-"},
        {"5 + - 3", "-3,"},
        {"5 + - 3 =", "2"},
        {"5 = - 2 =", "3"},             // right after "=" a minus subtracts
        // Division by zero: the message, then the first operand as typed.
        {"8 / 0 =", "8,", 1},
        {"8 / 0 = + 2 =", "10", 1},     // "8," stays the running result
        // Clear entry and clear.
        {"5 + 3 CE 4 =", "9"},
        {"5 + CE =", "0"},
        {"1 2 + 3 = C", "0"},
        {"1 2 + 3 C", "0"},
        {"5 + 3 C 2 + 2 =", "4"},       // C forgets the 5 and the pending "+"
        // Percent: divides the entry, then the next operator multiplies.
        {"2 0 0 + 1 0 %", "0,1"},
        {"2 0 0 + 1 0 % =", "20"},
        {"5 0 %", "0,5"},
        // Operands with no digit read 0.
        {". + 3 =", "3"},
        {"8 / . =", "8,", 1},
        {"8 / - =", "-"},               // a sign being entered: "=" waits for digits
        {"8 / - = 2 =", "-4"},          // the 8 survives the "=" pressed mid-sign
        {"5 + - + 3 =", "2"},
        {". %", "0"},
        {"- %", "0"},
        // The percent key never leaves the calculator unable to compute.
        {"5 + 3 % % =", "0,0015"},
        {"5 + 3 % % = 2 + 2 =", "4"},
        {"5 + 3 % 4 =", "20"},
        // Exponent form at the edges of the 15 digits.
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 + 1 =", "1E+15"},
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 + 1 =", "100000000000000"},
        {"1 / 1 0 0 0 0 =", "0,0001"},
        {"1 / 1 0 0 0 0 0 =", "1E-05"},
        {"1 / 1 0 0 0 0 0 X 3 =", "3E-05"},   // the exponent text reads back
        {"3 / 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 =", "1,5E-15"},
        {"2 X - 3 =", "-6"},
    };
    for (const auto& caso : casi) {
        Tasti t;
        t.Premi(caso.tasti);
        EXPECT_EQ(t.c.Readout(), caso.readout) << "keys: " << caso.tasti;
        EXPECT_EQ(t.divisioniPerZero, caso.divisioniPerZero) << "keys: " << caso.tasti;
    }
}

// A result that is not a finite number shows the error text, and the
// calculator is then as C leaves it: the next keys start afresh.
TEST(Calcolatrice, ANonFiniteResultShowsTheErrorAndResetsLikeC)
{
    std::string grande;  // a 200-digit entry, about 1E+200
    for (int i = 0; i < 200; ++i)
        grande += "9 ";
    const std::string overflow = grande + "X " + grande + "=";

    struct CasoErrore {
        std::string dopo;
        const char* readout;
    };
    const std::vector<CasoErrore> casi = {
        {"", "Error"},
        {"5", "5,"},
        {"-", "-0"},            // the sign starts from the zero text, not the error
        {".", ","},
        {"%", "0"},
        {"=", "0"},
        {"CE", "0"},
        {"5 + 2 =", "7"},       // no operand of before survives
        {"+ 5 =", "5,"},        // nor a pending operator
        {"C", "0"},
    };
    for (const auto& caso : casi) {
        Tasti t;
        t.Premi(overflow + " " + caso.dopo);
        EXPECT_EQ(t.c.Readout(), caso.readout) << "after the overflow: " << caso.dopo;
    }

    Tasti quoziente;  // 1E+200 divided by 1E-200
    std::string piccolo = ". ";
    for (int i = 0; i < 199; ++i)
        piccolo += "0 ";
    quoziente.Premi("1 " + grande + "/ " + piccolo + "1 =");
    EXPECT_EQ(quoziente.c.Readout(), "Error");
    EXPECT_EQ(quoziente.divisioniPerZero, 0);

    Tasti percento;  // an entry too large for a double reads as the largest one
    std::string enorme;
    for (int i = 0; i < 400; ++i)
        enorme += "9 ";
    percento.Premi(enorme + "% X 2 0 0 =");
    EXPECT_EQ(percento.c.Readout(), "Error");
}

TEST(Calcolatrice, OpeningAgainKeepsNothingButTheOperands)
{
    Tasti t;
    t.Premi("1 2 + 3");
    t.c.Apri();
    EXPECT_EQ(t.c.Readout(), "0");
    t.Premi("4 =");  // no operand counted since the opening: 4 becomes the first
    EXPECT_EQ(t.c.Readout(), "4,");
    t.Premi("+ 1 =");
    EXPECT_EQ(t.c.Readout(), "5");
}

// A calculator closed while it showed the error opens again on "0".
TEST(Calcolatrice, OpeningAgainEndsTheErrorShown)
{
    Tasti t;
    std::string grande;
    for (int i = 0; i < 200; ++i)
        grande += "9 ";
    t.Premi(grande + "X " + grande + "=");
    ASSERT_EQ(t.c.Readout(), "Error");
    t.c.Apri();
    EXPECT_EQ(t.c.Readout(), "0");
    t.Premi("2 + 3 =");
    EXPECT_EQ(t.c.Readout(), "5");
}

TEST(Readout, ReadingAndWritingNumbers)
{
    struct Lettura {
        const char* testo;
        double valore;
    };
    for (const auto& l : std::vector<Lettura>{{"12,", 12},
                                               {",5", 0.5},
                                               {"12,5", 12.5},
                                               {"-0", 0},
                                               {"-12,25", -12.25},
                                               {"0", 0},
                                               {",", 0},
                                               {"-,", 0},
                                               {"-", 0},
                                               {"1,5E+20", 1.5e20},
                                               {"1E-05", 1e-5}})
        EXPECT_DOUBLE_EQ(bw::LeggiReadout(l.testo), l.valore) << l.testo;

    struct Scrittura {
        double valore;
        const char* testo;
    };
    for (const auto& s : std::vector<Scrittura>{{15, "15"},
                                                 {2.5, "2,5"},
                                                 {-2.5, "-2,5"},
                                                 {0, "0"},
                                                 {-0.0, "0"},
                                                 {1000, "1000"},
                                                 {1234567.125, "1234567,125"},
                                                 {0.1 + 0.2, "0,3"},  // 15 digits
                                                 {0.0001, "0,0001"},
                                                 {0.00001, "1E-05"},
                                                 {-0.000025, "-2,5E-05"},
                                                 {999999999999999, "999999999999999"},
                                                 {1e15, "1E+15"},
                                                 {1.5e20, "1,5E+20"},
                                                 {1e100, "1E+100"},
                                                 {std::numeric_limits<double>::max(),
                                                  "1,79769313486232E+308"}})
        EXPECT_EQ(bw::ScriviReadout(s.valore), s.testo) << s.valore;
}

}  // namespace
