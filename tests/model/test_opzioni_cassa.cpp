// The rules of the box-option combos: the filling factor a text selects,
// the count a text stands for, and what leaving each combo puts back.
#include "model/OpzioniCassa.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bw {
namespace {

TEST(OpzioniCassa, FillingFactorByTheFirstFourCharacters)
{
    struct Caso {
        const char* testo;
        std::optional<double> k;
    };
    const Caso casi[] = {
        {"1.40(0%)", 1.400823478},  {"1.40", 1.400823478},     {"1.27(10%)", 1.27272727},
        {"1.17(20%)", 1.166666666}, {"1.12(25%)", 1.120658782}, {"1.05(33%)", 1.050617609},
        {"1.125", 1.120658782},  // the percentage is never read, nor what follows the prefix
        {"1.27 anything", 1.27272727},
        {"1.3", std::nullopt},      {"1.4", std::nullopt},   {"", std::nullopt},
        {"1,40", std::nullopt},     {" 1.40", std::nullopt}, {"2.00", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CoeffKDaTesto(c.testo), c.k) << c.testo;
    // Every list item selects a factor.
    for (const char* voce : VociOpzione(ComboOpzione::Riempimento))
        EXPECT_TRUE(CoeffKDaTesto(voce)) << voce;
}

TEST(OpzioniCassa, CountsTakeTheNearestWholeNumberHalvesToEven)
{
    struct Caso {
        const char* testo;
        int n;
    };
    const Caso casi[] = {
        {"2", 2}, {"2.4", 2}, {"2.5", 2}, {"3.5", 4}, {"0.5", 0}, {"1.5", 2}, {"4.6", 5},
        {"", 0},  {"x", 0},   {"1e99", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NumeroDaTesto(c.testo), c.n) << c.testo;
}

TEST(OpzioniCassa, LeavingAComboPutsBackOnlyATextThatFailsItsCheck)
{
    DesignState s;
    s.Qtc = 0.8123456;
    s.QL = 7;
    s.NumDriver = 2;
    using C = ComboOpzione;
    struct Caso {
        C combo;
        const char* testo;
        std::optional<std::string> indietro;
    };
    const Caso casi[] = {
        // The alignment and the losses: whole texts of the list only.
        {C::Allineamento, "1.0", std::nullopt},
        {C::Allineamento, "1.00", "0.81234"},  // the design's Qtc, cut to seven characters
        {C::Allineamento, "0.7", "0.81234"},
        {C::Allineamento, "0.81234", "0.81234"},
        {C::Allineamento, "", "0.81234"},
        {C::Perdite, "15", std::nullopt},
        {C::Perdite, "12", "7"},
        {C::Perdite, "15.0", "7"},
        // The filling factor: the first four characters.
        {C::Riempimento, "1.3", "1.40"},
        {C::Riempimento, "1.125", std::nullopt},
        {C::Riempimento, "1.05(33%)", std::nullopt},
        // The drivers: a number that rounds into 1 .. 4.
        {C::Driver, "2.4", std::nullopt},
        {C::Driver, "4.4", std::nullopt},
        {C::Driver, "0.5", "2"},
        {C::Driver, "4.6", "2"},
        {C::Driver, "", "2"},
        // The voice coils: "1" or "2".
        {C::Bobine, "2", std::nullopt},
        {C::Bobine, "3", "1"},
        {C::Bobine, "2.0", "1"},
        // The ports have no check on leaving.
        {C::Condotti, "9", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoAllUscita(c.combo, c.testo, s), c.indietro)
            << static_cast<int>(c.combo) << " " << c.testo;
}

}  // namespace
}  // namespace bw
