#pragma once
// Colours and lengths as the window layouts give them: colour values in the
// old 0x00BBGGRR order (blue in the highest byte) and lengths in twips.

#include <QColor>
#include <cstdint>

namespace bw {

// 0x00BBGGRR -> QColor. The system colours 0x80000005 (window background)
// and 0x80000008 (window text) map to the palette's own.
QColor ColoreVb(std::uint32_t bgr);

inline constexpr int TwipsPerPixel = 15;
inline constexpr int Twips(int twips) { return twips / TwipsPerPixel; }
inline constexpr int ToTwips(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace bw
