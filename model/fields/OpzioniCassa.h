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

#include "model/state/DesignState.h"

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

// Whether a combo's text stands for the value the design uses: its value
// equals the design's (Qtc, the filling factor, the ports, the drivers, the
// losses), or it is that value as FormattaNumero shows it ("0.81234" for a
// Qtc worked out from a volume). A text that is typed but not applied does
// not. The voice coils have no design value: every text stands.
bool TestoApplicato(ComboOpzione c, std::string_view testo, const DesignState& s);

// The text that shows the value the design uses: the list item of that
// value ("1.0" for a Qtc of 1), else FormattaNumero of it.
std::string TestoDelProgetto(ComboOpzione c, const DesignState& s);

// What leaving a combo with `testo` puts back: nothing while the text
// stands for the value the design uses (and for the voice coils while it
// is "1" or "2"); otherwise the text to show instead: the design's value
// (TestoDelProgetto) for the alignment, the ports, the drivers and the
// losses, "1.40" for a filling factor no item begins with, "1" for the
// voice coils. Only the filling factor applies the text put back; its
// other texts are applied by their choice from the list, and leaving one
// of them keeps it.
std::optional<std::string> TestoAllUscita(ComboOpzione c, std::string_view testo,
                                          const DesignState& s);

// What a save writes for a combo: its text while it stands for the value
// the design uses, else the text of that value. A count or an option typed
// and not applied never reaches the file beside a box designed without it.
std::string TestoDaSalvare(ComboOpzione c, std::string_view testo, const DesignState& s);

// The alignment of a first closed design: the combo's text while the
// driver can reach it in a closed box, else the smallest item of the list
// it can reach (a driver of Qts 0.718 gets "1.0"); nothing when none can.
std::optional<std::string> QtcPrimaCassa(std::string_view testo, double Qts);

}  // namespace bw
