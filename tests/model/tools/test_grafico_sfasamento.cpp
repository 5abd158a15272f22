// The phase-offset tool's drawing of a sequence: thinned to what the
// picture can show, so that a pasted sequence of a million points draws a
// few thousand segments, and the same picture as all the points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "model/curves/DisegnoGrafici.h"
#include "model/tools/GraficoSfasamento.h"

namespace bw {
namespace {

// The lowest and highest y of the points in each column, and of the
// segments joining consecutive points where both ends lie in one column:
// what the eye sees of a polyline column by column (a segment crossing
// columns shows in each, so its ends are what matters).
struct Estremi {
    double basso, alto;
};
std::map<long, Estremi> PerColonna(const Curva& X, const Curva& Y, const std::vector<std::size_t>& punti,
                                   double sinistra, double larghezza, double colonne)
{
    std::map<long, Estremi> m;
    for (std::size_t i : punti) {
        long k = static_cast<long>(std::floor((X[i] - sinistra) / larghezza * colonne));
        k = std::clamp(k, -1L, static_cast<long>(colonne));
        auto [it, nuovo] = m.try_emplace(k, Estremi{Y[i], Y[i]});
        if (!nuovo) {
            it->second.basso = std::min(it->second.basso, Y[i]);
            it->second.alto = std::max(it->second.alto, Y[i]);
        }
    }
    return m;
}

std::vector<std::size_t> Tutti(std::size_t n)
{
    std::vector<std::size_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = i;
    return v;
}

TEST(PuntiDaDisegnare, ASparseSequenceKeepsEveryPoint)
{
    // 31 points from 20 Hz to 20 kHz on the tool's axis: far apart.
    Curva X, Y;
    for (int i = 0; i < 31; ++i) {
        X.push_back(20 * std::log10(20 * std::pow(1000.0, i / 30.0)) - 10);
        Y.push_back(std::fmod(87.12 - 12.5 * i, 360.0) - 180);
    }
    EXPECT_EQ(PuntiDaDisegnare(X, Y, 31, 10, 66.02, ColonneSequenza), Tutti(31));
    // Points out of order, each in another column than the one before.
    const Curva Xz = {30, 50, 31, 49, 32, 48}, Yz = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(PuntiDaDisegnare(Xz, Yz, 6, 10, 66.02, ColonneSequenza), Tutti(6));
    EXPECT_TRUE(PuntiDaDisegnare(Xz, Yz, 0, 10, 66.02, ColonneSequenza).empty());
}

TEST(PuntiDaDisegnare, ADenseSequenceKeepsWhatEachColumnShows)
{
    // A million points of a wrapped phase with a ripple, 20 Hz to 20 kHz,
    // and stretches left and right of the picture.
    const std::size_t n = 1000000;
    Curva X(n), Y(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double f = 5 * std::pow(8000.0, double(i) / double(n - 1));  // 5 Hz .. 40 kHz
        X[i] = 20 * std::log10(f) - 10;
        Y[i] = std::remainder(-0.2 * f, 360.0) + 3 * std::sin(double(i));
    }
    const std::vector<std::size_t> punti = PuntiDaDisegnare(X, Y, n, 10, 66.02, 1000);
    // The first and the last point, in order, each once; at most four per
    // column and the two sides.
    ASSERT_FALSE(punti.empty());
    EXPECT_EQ(punti.front(), 0u);
    EXPECT_EQ(punti.back(), n - 1);
    EXPECT_TRUE(std::is_sorted(punti.begin(), punti.end()));
    EXPECT_EQ(std::set<std::size_t>(punti.begin(), punti.end()).size(), punti.size());
    EXPECT_LE(punti.size(), 4u * 1002u);
    // Each column shows the same lowest and highest phase as all the points.
    const auto tutti = PerColonna(X, Y, Tutti(n), 10, 66.02, 1000);
    const auto scelti = PerColonna(X, Y, punti, 10, 66.02, 1000);
    ASSERT_EQ(scelti.size(), tutti.size());
    for (const auto& [k, e] : tutti) {
        EXPECT_EQ(scelti.at(k).basso, e.basso) << "column " << k;
        EXPECT_EQ(scelti.at(k).alto, e.alto) << "column " << k;
    }
}

TEST(DisegnaSequenza, DrawsAsTheCurveDrawingDoesAndThinsALongOne)
{
    // A short sequence: the very segments of the curve drawing, its last
    // point and spare element not joined.
    const Curva X = {20, 30, 40, 50, 0}, Y = {10, -20, 30, -40, 0};
    Immagine a(ScalaSfasamento()), b(ScalaSfasamento());
    DisegnaSequenza(X, Y, 180, a, 0xFF00FF);
    DisegnaCurva(X, Y, 180, b, 0xFF00FF);
    ASSERT_EQ(a.segmenti().size(), 2u);
    ASSERT_EQ(a.segmenti().size(), b.segmenti().size());
    for (std::size_t i = 0; i < a.segmenti().size(); ++i) {
        EXPECT_EQ(a.segmenti()[i].x1, b.segmenti()[i].x1);
        EXPECT_EQ(a.segmenti()[i].y1, b.segmenti()[i].y1);
        EXPECT_EQ(a.segmenti()[i].x2, b.segmenti()[i].x2);
        EXPECT_EQ(a.segmenti()[i].y2, b.segmenti()[i].y2);
    }
    // Fewer than four elements draw nothing, as the curve drawing.
    DisegnaSequenza({20, 30, 0}, {1, 2, 0}, 180, a, 0);
    EXPECT_EQ(a.segmenti().size(), 2u);

    // A pasted sequence of 200 000 points: a few thousand segments, none
    // joining the last point.
    Curva Xl, Yl;
    for (int i = 0; i < 200000; ++i) {
        Xl.push_back(10 + 66.02 * i / 199999.0);
        Yl.push_back(i % 2 ? 170 : -170);
    }
    Xl.push_back(0);
    Yl.push_back(0);
    Immagine c(ScalaSfasamento());
    DisegnaSequenza(Xl, Yl, 180, c, 0);
    EXPECT_LE(c.segmenti().size(), 3 * (ColonneSequenza + 2));
    EXPECT_GT(c.segmenti().size(), ColonneSequenza);
    EXPECT_EQ(c.segmenti().back().x2, Xl[199998]);
    EXPECT_EQ(c.segmenti().front().x1, Xl[0]);
}

}  // namespace
}  // namespace bw
