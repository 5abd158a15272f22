/*
 * Maps the exact text of the filter tool's boxes to plain answers that the window applies. The
 * functions keep no state, and a text that matches no entry yields nothing or, in a combo being
 * left, the default.
 */
#include "model/tools/RegoleFiltri.h"

#include <algorithm>

#include "model/tools/RispostaFiltro.h"

namespace bw {

std::optional<int> OrdineDaPendenza(std::string_view testo)
{
    // The order is the entry's position plus one, so "18 dB/Oct" at index 2 gives 3; reordering
    // VociPendenza would change the orders.
    for (std::size_t i = 0; i < VociPendenza.size(); ++i)
        if (VociPendenza[i] == testo)
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::optional<RigaAllineamento> RegolaAllineamento(std::string_view a)
{
    using T = RigaAllineamento::Tipi;
    if (a == "Butterworth")
        return RigaAllineamento{"0.707", true, T::ConPassaBanda, false, 206, false, true};
    if (a == "Bessel")
        return RigaAllineamento{"0.5", true, T::ConPassaBanda, false, 206, false, true};
    if (a == "Shelving")
        return RigaAllineamento{"0.707", false, T::SenzaPassaBanda, true, 206, false, true};
    if (a == "Peaking")
        return RigaAllineamento{"0.707", false, T::SoloPassaBasso, true, 207, true, false};
    return std::nullopt;
}

std::optional<RigaTipo> RegolaTipo(std::string_view tipo)
{
    if (tipo == "Low Pass")
        return RigaTipo{false, true};
    if (tipo == "Hi Pass")
        return RigaTipo{true, false};
    if (tipo == "Band Pass")
        return RigaTipo{true, true};
    return std::nullopt;
}

UscitaCombo LasciaCombo(std::string_view testo, const std::vector<std::string>& voci,
                        std::string_view predefinito, bool avvisaZero)
{
    if (std::find(voci.begin(), voci.end(), testo) != voci.end())
        return {std::string(testo), 0};
    // Reached only when the text is not in the list, so a list containing "0" would accept it
    // without a warning.
    return {std::string(predefinito), avvisaZero && testo == "0" ? MessaggioValoreZero : 0};
}

bool FrequenzaRifiutata(std::string_view testo) { return testo == "0"; }

}  // namespace bw
