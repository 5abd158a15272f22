// The placing of an axis's labels: far apart they stand on their marks;
// labels that would touch move apart, sharing the move; at the ends of the
// axis they are held inside and push their neighbours; too many for the
// axis are refused, for the window to draw them smaller.
#include <gtest/gtest.h>

#include "model/curves/EtichetteAsse.h"

namespace bw {
namespace {

TEST(DisponiEtichette, EachLabelAsNearItsMarkAsTheOthersAllow)
{
    struct Caso {
        const char* nome;
        std::vector<EtichettaAsse> etichette;
        double lunghezza;
        std::vector<double> sinistra;  // expected left edges; empty: does not fit
    };
    const double d = 4;  // the least room between two labels
    const Caso casi[] = {
        {"far apart: each centred on its mark", {{20, 10}, {60, 14}, {150, 20}}, 200, {15, 53, 140}},
        // Wanted lefts 94 and 104, 10 apart where 12 + 4 are needed: each
        // gives way by 3.
        {"two that would touch share the move", {{100, 12}, {110, 12}}, 200, {91, 107}},
        // Wanted 94, 102, 110, 8 apart where 16 are needed: the middle one
        // stays, the outer ones give 8.
        {"three in a row spread about the middle", {{100, 12}, {108, 12}, {116, 12}}, 300, {86, 102, 118}},
        // Exactly 16 apart: no move at all.
        {"just clear of each other", {{100, 12}, {116, 12}}, 200, {94, 110}},
        // The last mark 1 unit inside the end: the label is held inside
        // (left 188, not 193), and pushes its neighbour from 174 to 172.
        {"at the end: held inside, the neighbour pushed", {{180, 12}, {199, 12}}, 200, {172, 188}},
        {"at the start: held inside", {{2, 12}, {40, 12}}, 200, {0, 34}},
        // A pair crowded at one end, another far off untouched.
        {"a crowd moves only its own", {{20, 12}, {28, 12}, {150, 12}}, 200, {10, 26, 144}},
        // 3 x 12 + 2 x 4 = 44: fits 44 exactly, not 43.
        {"filling the axis exactly", {{10, 12}, {20, 12}, {30, 12}}, 44, {0, 16, 32}},
        {"wider than the axis", {{10, 12}, {20, 12}, {30, 12}}, 43, {}},
        {"no label", {}, 10, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::vector<double> s = DisponiEtichette(c.etichette, c.lunghezza, d);
        ASSERT_EQ(s.size(), c.sinistra.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_NEAR(s[i], c.sinistra[i], 1e-9) << i;
            EXPECT_GE(s[i], -1e-9);
            EXPECT_LE(s[i] + c.etichette[i].larghezza, c.lunghezza + 1e-9);
            if (i > 0) {
                EXPECT_GE(s[i] - (s[i - 1] + c.etichette[i - 1].larghezza), d - 1e-9) << i;
            }
        }
    }
}

}  // namespace
}  // namespace bw
