#include "model/fields/OpzioniCassa.h"

#include <algorithm>
#include <cmath>

#include "model/box/CassaChiusa.h"
#include "model/state/Numeri.h"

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
    const std::string_view inizio = testo.substr(0, 4);
    for (const Riempimento& r : Fattori)
        if (inizio == r.prefisso)
            return r.k;
    return std::nullopt;
}

int NumeroDaTesto(std::string_view testo)
{
    const double n = std::nearbyint(Val(testo));
    if (!(std::fabs(n) < 1e9))
        return 0;
    return static_cast<int>(n);
}

namespace {

// The value the design uses for a combo; nothing for the voice coils.
std::optional<double> ValoreDelProgetto(ComboOpzione c, const DesignState& s)
{
    switch (c) {
    case ComboOpzione::Allineamento:
        return s.Qtc;
    case ComboOpzione::Riempimento:
        return s.CoeffK;
    case ComboOpzione::Condotti:
        return s.NumCondotti;
    case ComboOpzione::Driver:
        return s.NumDriver;
    case ComboOpzione::Perdite:
        return s.QL;
    case ComboOpzione::Bobine:
        break;
    }
    return std::nullopt;
}

// The value a text stands for: the filling factor of its prefix, the
// number of the others.
std::optional<double> ValoreDelTesto(ComboOpzione c, std::string_view testo)
{
    if (c == ComboOpzione::Riempimento)
        return CoeffKDaTesto(testo);
    return Val(testo);
}

}  // namespace

bool TestoApplicato(ComboOpzione c, std::string_view testo, const DesignState& s)
{
    // Without a value of the design (no box of this kind designed) there is
    // nothing a text could differ from.
    const std::optional<double> progetto = ValoreDelProgetto(c, s);
    if (!progetto || !(*progetto > 0))
        return true;
    if (ValoreDelTesto(c, testo) == *progetto)
        return true;
    return c != ComboOpzione::Riempimento && testo == FormattaNumero(*progetto);
}

std::string TestoDelProgetto(ComboOpzione c, const DesignState& s)
{
    const std::optional<double> progetto = ValoreDelProgetto(c, s);
    if (!progetto)
        return VociOpzione(c).front();
    for (const char* voce : VociOpzione(c))
        if (ValoreDelTesto(c, voce) == *progetto)
            return voce;
    if (c == ComboOpzione::Riempimento)
        return VociOpzione(c).front();
    return FormattaNumero(*progetto);
}

std::optional<std::string> TestoAllUscita(ComboOpzione c, std::string_view testo,
                                          const DesignState& s)
{
    switch (c) {
    case ComboOpzione::Riempimento:
        if (!CoeffKDaTesto(testo))
            return std::string("1.40");
        break;
    case ComboOpzione::Bobine:
        if (!InLista(testo, Bobine))
            return std::string("1");
        break;
    case ComboOpzione::Allineamento:
    case ComboOpzione::Condotti:
    case ComboOpzione::Driver:
    case ComboOpzione::Perdite:
        if (!TestoApplicato(c, testo, s))
            return TestoDelProgetto(c, s);
        break;
    }
    return std::nullopt;
}

std::string TestoDaSalvare(ComboOpzione c, std::string_view testo, const DesignState& s)
{
    if (TestoApplicato(c, testo, s))
        return std::string(testo);
    return TestoDelProgetto(c, s);
}

std::optional<std::string> QtcPrimaCassa(std::string_view testo, double Qts)
{
    if (QtcAmmesso(Val(testo), Qts))
        return std::string(testo);
    // The list runs from the lowest alignment up.
    for (const char* voce : Allineamenti)
        if (QtcAmmesso(Val(voce), Qts))
            return std::string(voce);
    return std::nullopt;
}

}  // namespace bw
