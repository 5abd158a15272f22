#pragma once
// Colours and lengths as the window layouts give them: colour values in the
// old 0x00BBGGRR order (blue in the highest byte) and lengths in twips.

#include <QColor>
#include <cstdint>

namespace bw {

// The system colours of the window background and the window text: what a
// control reports before its colour is set.
inline constexpr std::uint32_t ColoreSfondoFinestra = 0x80000005u;
inline constexpr std::uint32_t ColoreTestoFinestra = 0x80000008u;
// The system colours of the active window's title bar and of the menus.
inline constexpr std::uint32_t ColoreBarraTitoloAttiva = 0x80000002u;
inline constexpr std::uint32_t ColoreMenu = 0x80000004u;
// The system colour of a button's face: the background of a field that
// can no longer be typed into.
inline constexpr std::uint32_t ColoreFacciaPulsante = 0x8000000Fu;

// 0x00BBGGRR -> QColor. The system colours map to the palette's own.
QColor ColourOf(std::uint32_t bgr);

inline constexpr int TwipsPerPixel = 15;
inline constexpr int Twips(int twips) { return twips / TwipsPerPixel; }
inline constexpr int ToTwips(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace bw
