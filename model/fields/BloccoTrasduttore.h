#pragma once
// The transducer's fields on the design sheet, locked together once a box is
// designed for it (so the driver the box was worked out for cannot be typed
// over) and unlocked by Reset. The two Undo Importing menus follow: an
// import cannot be undone under a designed box.

#include <span>

namespace bw {

struct Modello;

// The 23 controls of the set, in the order both procedures treat them: the
// Parameters page's measured values, the Dimensions page, the General
// page's ratings and voice coils, and the rim.
std::span<const char* const> CampiTrasduttore();

// Locks every control of the set, then disables both Undo Importing menus.
// Texts, colours, visibility and the focus are left alone.
void BloccaCampiTrasduttore(Modello& m);
// Unlocks every control of the set, then enables both Undo Importing menus.
void SbloccaCampiTrasduttore(Modello& m);

}  // namespace bw
