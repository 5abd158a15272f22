#pragma once
// A fixed closed-box response for drawing tests, the picture for eyes and
// the paint benchmark: the second-order high-pass of a sealed box on the
// program's frequency grid (f = 0.7324 (i + 1) Hz, 6827 points and the spare
// element), level in dB + 40.

#include <algorithm>
#include <cmath>

#include "model/state/DesignState.h"

namespace bw::test {

inline void RispostaChiusa(Curva& X, Curva& Y, double fc, double qtc, int punti = 6827)
{
    X.assign(punti + 1, 0);
    Y.assign(punti + 1, 0);
    for (int i = 0; i < punti; ++i) {
        const double f = 0.7324 * (i + 1);
        const double r2 = (f / fc) * (f / fc);
        const double h2 = r2 * r2 / ((1 - r2) * (1 - r2) + r2 / (qtc * qtc));
        X[i] = 20 * std::log10(f);
        Y[i] = 10 * std::log10(h2) + 40;
    }
}

// The graph height a design gives its response: the largest level rounded
// (a half to the even neighbour) plus 25.
inline int AltezzaGrafico(const Curva& Y)
{
    double massimo = 0;
    for (double y : Y)
        massimo = std::max(massimo, y);
    return static_cast<int>(std::nearbyint(massimo)) + 25;
}

}  // namespace bw::test
