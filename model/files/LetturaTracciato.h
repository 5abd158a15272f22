#pragma once
// Reading a trace file back (the format is in Tracciato.h): the box-response,
// SPL and phase graphs draw it once in its stored colour. The first line that
// is not a comment or blank holds the colour alone, a whole number from 0 to
// 0xFFFFFF (0x00BBGGRR); every data line after it is one point, x then y,
// read by the line reader of FileMisura.h (blanks, tabs, ";" or "," between
// the two, a decimal comma understood). A trace holds one point a line: a
// line with anything after its y (a third number, a second point "30 2 40
// 3") is refused at that line, as the phase-offset tool refuses it, never
// read as its first point with the rest dropped.
//
// The points come back as the graph draws them: the n points, then one spare
// element 0, so that drawing (which stops two elements before the end) shows
// the first n - 1 points. A trace saved from an overlay of N points holds
// N - 1 of them, and so reads back with one point fewer shown than the overlay.
//
// Refused, with the line and the reason: no colour line, a colour line that
// holds anything but the colour, a colour out of range, a point line with one
// number or with more than one point, a value beyond +/-1e6 (no graph's units
// reach it), a file with the colour and no point; and what the line reader
// refuses.

#include <cstdint>
#include <string_view>

#include "model/state/DesignState.h"
#include "model/files/FileMisura.h"

namespace bw {

inline constexpr double ValoreMassimoTracciato = 1e6;
inline constexpr std::uint32_t ColoreMassimoTracciato = 0xFFFFFF;

struct TracciatoLetto {
    std::uint32_t colore = 0;  // 0x00BBGGRR
    Curva X, Y;                // the n points, then the spare element 0
    std::size_t Punti() const { return X.empty() ? 0 : X.size() - 1; }
};

// On failure `t` is untouched and `e` holds the line and the reason (for
// message 135).
bool LeggiTracciato(std::string_view byte, TracciatoLetto& t, ErroreFile& e);

}  // namespace bw
