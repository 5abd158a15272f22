#pragma once
// The rules of the box-option combos of the design sheet (alignment Qtc,
// filling factor, number of ports, of drivers, of voice coils, box losses):
// their lists, the filling factor a text selects, and what leaving a combo
// puts back in place of a text that fails its check. Plain functions of the
// texts and the design state; the sheet's handlers only read and apply.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/DesignState.h"

namespace bw {

enum class ComboOpzione { Allineamento, Riempimento, Condotti, Driver, Bobine, Perdite };

// The items of a combo's list, in order.
std::span<const char* const> VociOpzione(ComboOpzione c);

// The filling factor selected by the first four characters of a `cmbk` text
// ("1.40", "1.27", "1.17", "1.12", "1.05"); the percentage after them is
// shown only. Nothing for any other text.
std::optional<double> CoeffKDaTesto(std::string_view testo);

// The whole number a combo's text stands for: its value, taken to the
// nearest integer with a half going to the even neighbour (2.5 -> 2). A
// text beyond any count reads as 0.
int NumeroDaTesto(std::string_view testo);

// What leaving a combo with `testo` puts back: nothing while the text
// passes the combo's check; otherwise the text to show instead (the design
// value of the alignment, losses or drivers as shown by FormattaNumero,
// "1.40" for the filling factor, "1" for the voice coils). Only the
// filling factor applies the text put back.
std::optional<std::string> TestoAllUscita(ComboOpzione c, std::string_view testo,
                                          const DesignState& s);

}  // namespace bw
