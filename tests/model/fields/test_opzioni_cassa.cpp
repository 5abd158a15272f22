// The rules of the box-option combos: the filling factor a text selects,
// the count a text stands for, and what leaving each combo puts back.
#include "model/fields/OpzioniCassa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/box/CassaChiusa.h"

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

// A design of 2 drivers, 3 ports, QL 10, k for 20 % filling and a Qtc
// worked out from a volume.
DesignState Progetto()
{
    DesignState s;
    s.Qtc = 0.8123456;
    s.QL = 10;
    s.NumDriver = 2;
    s.NumCondotti = 3;
    s.CoeffK = 1.166666666;
    return s;
}

TEST(OpzioniCassa, LeavingAComboShowsTheValueTheDesignUses)
{
    const DesignState s = Progetto();
    using C = ComboOpzione;
    struct Caso {
        C combo;
        const char* testo;
        std::optional<std::string> indietro;
    };
    const Caso casi[] = {
        // The alignment: the design's Qtc, as FormattaNumero cuts it.
        {C::Allineamento, "0.81234", std::nullopt},
        {C::Allineamento, "0.8123456", std::nullopt},
        {C::Allineamento, "1.0", "0.81234"},  // a list item not applied
        {C::Allineamento, "1.00", "0.81234"},
        {C::Allineamento, "0.7", "0.81234"},
        {C::Allineamento, "", "0.81234"},
        // The losses: a list value typed is not applied either.
        {C::Perdite, "10", std::nullopt},
        {C::Perdite, "10.0", std::nullopt},  // stands for 10
        {C::Perdite, "15", "10"},
        {C::Perdite, "12", "10"},
        // The ports and the drivers: the count the design uses, not one it
        // would round to.
        {C::Condotti, "3", std::nullopt},
        {C::Condotti, "2", "3"},
        {C::Condotti, "3.4", "3"},
        {C::Condotti, "9", "3"},
        {C::Driver, "2", std::nullopt},
        {C::Driver, "3", "2"},
        {C::Driver, "2.4", "2"},
        {C::Driver, "0.5", "2"},
        {C::Driver, "", "2"},
        // The filling factor: the first four characters, "1.40" applied
        // in place of a text of no factor.
        {C::Riempimento, "1.3", "1.40"},
        {C::Riempimento, "1.125", std::nullopt},
        {C::Riempimento, "1.05(33%)", std::nullopt},
        // The voice coils: "1" or "2".
        {C::Bobine, "2", std::nullopt},
        {C::Bobine, "3", "1"},
        {C::Bobine, "2.0", "1"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoAllUscita(c.combo, c.testo, s), c.indietro)
            << static_cast<int>(c.combo) << " " << c.testo;
}

// What a save writes: the text shown while it is the design's, else the
// design's value, a list item when it is one.
TEST(OpzioniCassa, ASaveWritesOnlyValuesTheDesignUses)
{
    DesignState s = Progetto();
    using C = ComboOpzione;
    struct Caso {
        C combo;
        const char* testo;
        const char* scritto;
    };
    const Caso casi[] = {
        {C::Allineamento, "0.81234", "0.81234"}, {C::Allineamento, "2.0", "0.81234"},
        {C::Perdite, "15", "10"},                {C::Perdite, "10", "10"},
        {C::Condotti, "3", "3"},                 {C::Condotti, "6", "3"},
        {C::Driver, "3", "2"},                   {C::Driver, "2", "2"},
        {C::Riempimento, "1.17(20%)", "1.17(20%)"}, {C::Riempimento, "1.17", "1.17"},
        {C::Riempimento, "1.27(10%)", "1.17(20%)"},
        {C::Bobine, "2", "2"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoDaSalvare(c.combo, c.testo, s), c.scritto) << static_cast<int>(c.combo) << " " << c.testo;
    // A Qtc of the list is written as the list shows it.
    s.Qtc = 1;
    EXPECT_EQ(TestoDaSalvare(C::Allineamento, "0.707", s), "1.0");
    EXPECT_EQ(TestoDelProgetto(C::Allineamento, s), "1.0");
    // No closed box designed (Qtc 0): there is no value to differ from.
    s.Qtc = 0;
    EXPECT_TRUE(TestoApplicato(C::Allineamento, "0.707", s));
}

// A closed box resonates above the driver: Fc / Fs = Qtc / Qts > 1. The
// lowest alignment is Qts itself, refused; the first closed design takes
// the combo's Qtc while it is above Qts, else the smallest item above.
TEST(OpzioniCassa, TheLowestQtcAndTheFirstClosedDesignsQtc)
{
    struct Caso {
        double Qts;
        std::vector<const char*> ammessi, rifiutati;
        std::optional<std::string> primo;  // from the default "0.707"
    };
    const Caso casi[] = {
        {0.40, {"0.5", "0.707", "1.0", "0.41"}, {"0.4", "0.39", "0.3727"}, "0.707"},
        {0.70, {"0.707", "1.0"}, {"0.5", "0.7", "0.65"}, "0.707"},
        {0.718, {"1.0", "1.4", "0.72"}, {"0.5", "0.707", "0.718"}, "1.0"},
        {0.9, {"1.0", "2.0", "0.91"}, {"0.707", "0.9", "0.85"}, "1.0"},
        {1.4, {"2.0"}, {"1.4", "1.0"}, "2.0"},
        {2.0, {"2.1"}, {"2.0", "1.4"}, std::nullopt},  // no item a closed box reaches
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(QtcMinimo(c.Qts), c.Qts);
        for (const char* q : c.ammessi)
            EXPECT_TRUE(QtcAmmesso(std::stod(q), c.Qts)) << c.Qts << " " << q;
        for (const char* q : c.rifiutati)
            EXPECT_FALSE(QtcAmmesso(std::stod(q), c.Qts)) << c.Qts << " " << q;
        EXPECT_EQ(QtcPrimaCassa("0.707", c.Qts), c.primo) << c.Qts;
    }
    // A Qtc the builder chose and the driver reaches stays; one it cannot
    // reach gives way to the first item it can.
    EXPECT_EQ(QtcPrimaCassa("1.4", 0.40), "1.4");
    EXPECT_EQ(QtcPrimaCassa("0.5", 0.6), "0.707");
    // No driver, no closed box.
    EXPECT_FALSE(QtcAmmesso(0.707, 0));
    EXPECT_FALSE(QtcAmmesso(std::nan(""), 0.4));
    EXPECT_EQ(QtcPrimaCassa("0.707", 0), std::nullopt);
}

}  // namespace
}  // namespace bw
