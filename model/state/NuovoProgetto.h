#pragma once
// The values a project starts from, written once: the design state of a
// freshly loaded sheet, what Reset returns it to, and the project options
// (the wiring of the drivers, the amplifier's output resistance, the wall
// thickness) that belong to a new project.

#include "model/state/DesignState.h"

namespace bw {

// The project options of a new project: "biamp", Rs 0.1 ohm, 18 mm walls.
// The main frame sets them at start-up, Reset restores them.
void OpzioniProgettoIniziali(ImpostazioniProgetto& s);

// What a freshly loaded sheet starts from: air at 25 degrees C and
// 101325 Pa (AriaIniziale), the filling factor of an empty box, one driver,
// one round port of 67 mm, losses QL 7, no box designed, no box or SPL
// overlay (the box overlays cut to one element), nothing imported, nothing
// changed.
// The sheet's Load: the combos it reads these from show "1", "1" and "7".
void StatoFoglioCaricato(DesignState& s);

// The design values Reset returns to: no impedance curve, no box designed
// (its type none; volumes, tunings, EBP, curves and overlays cleared), one driver, one
// port of 67 mm, QL 7, an empty box's k, the project options of a new
// project, nothing changed or opened. Reset leaves the air, Vas, Qts, the
// inner dimensions and the paths as they are, and so does this.
void StatoAzzerato(DesignState& s);

// The whole design state of a new project: a fresh state, the loaded
// sheet's values and Reset's, the project options included. A headless
// caller starts here.
DesignState StatoNuovoProgetto();

}  // namespace bw
