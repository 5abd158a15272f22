/*
 * Places value labels from the bottom of a printed scale upwards: H picks the step and the
 * spacing, and the loop then lowers y by that spacing for each label. An overflow returns an error
 * and no labels.
 */
#include "model/print/EtichetteStampa.h"

#include <cmath>
#include <cstdint>

namespace bw {

namespace {

constexpr long long Min16 = INT16_MIN, Max16 = INT16_MAX;

bool In16(long long v) { return v >= Min16 && v <= Max16; }
bool In16(double v) { return v >= static_cast<double>(Min16) && v <= static_cast<double>(Max16); }

constexpr int XEtichette = 500;
constexpr long long YBase = 5290;

}  // namespace

EtichetteValori EtichetteValoriStampa(int H, int dy, TestoEtichette testo)
{
    EtichetteValori r;
    if (!In16(static_cast<long long>(H))) {
        r.errore = ErroreEtichette::Overflow;
        return r;
    }
    if (H == 0) {
        r.errore = ErroreEtichette::DivisioneZero;
        return r;
    }
    r.k = H < 160 ? 1 : H < 320 ? 2 : H < 480 ? 3 : 4;
    // H = 200 gives k = 2 and 45000 / 100 = 450; H = 1 gives 45000, beyond 16 bits. The range is
    // tested before the cast to int.
    const double spaziatura = std::nearbyint(45000.0 / (static_cast<double>(H) / r.k));
    if (!In16(spaziatura)) {
        r.errore = ErroreEtichette::Overflow;
        r.k = 0;
        return r;
    }
    r.n = static_cast<int>(spaziatura);

    const long long passo = 10LL * r.k;
    long long y = YBase - r.n;
    for (long long i = passo; i <= H; i += passo) {
        const long long valore = testo == TestoEtichette::Livello ? i - 40 : i;
        r.etichette.push_back({XEtichette, static_cast<int>(y + dy), std::to_string(valore)});
        // Tested after the last label too: H = 32767 steps by 40, and 32760 + 40 overflows, so
        // every label is dropped.
        y -= r.n;
        // The label position and the value counter are 16-bit.
        if (!In16(y) || !In16(i + passo)) {
            r.errore = ErroreEtichette::Overflow;
            r.etichette.clear();
            return r;
        }
    }
    return r;
}

}  // namespace bw
