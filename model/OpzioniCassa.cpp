/*
 * Supplies the lists of the box-option combos, turns their texts into numbers and decides what
 * replaces a rejected text. TestoAllUscita picks the check by combo: alignment, losses and coils
 * must match a list item exactly, the filling text must select a factor, and the driver text must
 * round to an allowed count. Nothing here changes the design state; results go back to the caller.
 */
#include "model/OpzioniCassa.h"

#include <algorithm>
#include <cmath>

#include "model/Numeri.h"

namespace bw {

namespace {

constexpr const char* Allineamenti[] = {"0.5", "0.707", "1.0", "1.4", "2.0"};
constexpr const char* Riempimenti[] = {"1.40(0%)", "1.27(10%)", "1.17(20%)", "1.12(25%)",
                                       "1.05(33%)"};
constexpr const char* Condotti[] = {"1", "2", "3", "4", "5", "6"};
constexpr const char* Driver[] = {"1", "2", "3", "4"};
constexpr const char* Bobine[] = {"1", "2"};
constexpr const char* Perdite[] = {"5", "7", "10", "15", "20"};

// The filling factors by the first four characters of their item. The
// factors are the ratio of the apparent volume to the net volume of a box
// filled to the percentage shown (1.400823478 empty).
struct Riempimento {
    const char* prefisso;
    double k;
};
constexpr Riempimento Fattori[] = {
    {"1.40", 1.400823478}, {"1.27", 1.27272727}, {"1.17", 1.166666666},
    {"1.12", 1.120658782}, {"1.05", 1.050617609},
};

bool InLista(std::string_view testo, std::span<const char* const> lista)
{
    return std::any_of(lista.begin(), lista.end(),
                       [&](const char* voce) { return testo == voce; });
}

}  // namespace

std::span<const char* const> VociOpzione(ComboOpzione c)
{
    switch (c) {
    case ComboOpzione::Allineamento:
        return Allineamenti;
    case ComboOpzione::Riempimento:
        return Riempimenti;
    case ComboOpzione::Condotti:
        return Condotti;
    case ComboOpzione::Driver:
        return Driver;
    case ComboOpzione::Bobine:
        return Bobine;
    case ComboOpzione::Perdite:
        return Perdite;
    }
    return {};
}

std::optional<double> CoeffKDaTesto(std::string_view testo)
{
    // Taking four characters from a shorter text is harmless: "1.4" stays "1.4" and matches no
    // prefix, while "1.27(10%)" becomes "1.27" and selects 1.27272727.
    const std::string_view inizio = testo.substr(0, 4);
    for (const Riempimento& r : Fattori)
        if (inizio == r.prefisso)
            return r.k;
    return std::nullopt;
}

int NumeroDaTesto(std::string_view testo)
{
    const double n = std::nearbyint(Val(testo));
    // The negated comparison also catches NaN, and the limit keeps the cast below within the range
    // of int.
    if (!(std::fabs(n) < 1e9))
        return 0;
    return static_cast<int>(n);
}

std::optional<std::string> TestoAllUscita(ComboOpzione c, std::string_view testo,
                                          const DesignState& s)
{
    switch (c) {
    case ComboOpzione::Allineamento:
        if (!InLista(testo, Allineamenti))
            return FormattaNumero(s.Qtc);
        break;
    case ComboOpzione::Perdite:
        if (!InLista(testo, Perdite))
            return FormattaNumero(s.QL);
        break;
    case ComboOpzione::Riempimento:
        // Only the prefix counts, so "1.17" without its percentage passes.
        if (!CoeffKDaTesto(testo))
            return std::string("1.40");
        break;
    case ComboOpzione::Driver: {
        const int n = NumeroDaTesto(testo);
        // The rounded number is tested, not the text: 4.4 becomes 4 and passes, 4.6 becomes 5 and
        // is replaced.
        if (n < 1 || n > 4)
            return FormattaNumero(s.NumDriver);
        break;
    }
    case ComboOpzione::Bobine:
        if (!InLista(testo, Bobine))
            return std::string("1");
        break;
    // The number of ports has no check, so whatever was typed stays.
    case ComboOpzione::Condotti:
        break;
    }
    return std::nullopt;
}

}  // namespace bw
