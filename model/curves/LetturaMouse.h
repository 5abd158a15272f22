#pragma once
// The read-out under the mouse on the graphs. While a button is held down
// on a graph picture, a small box beside the pointer shows the frequency and
// the graph's value at the pointer: "100.00 Hz ; 40.00 dB". It reads the
// pointer's position only, not the curve, so it tells the coordinates of the
// point under the pointer whether or not a curve passes there.
//
// Plain C++: no Qt.

#include <string>

#include "model/curves/Immagine.h"

namespace bw {

// The seven graphs; each reads its own value at the pointer, in its unit.
enum class TipoGrafico {
    Cassa,       // box response, dB (the curve is drawn as level + 40)
    Impedenza,   // measured impedance, ohm
    Escursione,  // cone excursion, mm, fixed height 20
    SplMax,      // maximum SPL, dB
    Spl,         // SPL at 1 W / 1 m, dB
    Fase,        // phase, degrees, +180 at the top to -180 at the bottom
    Velocita,    // port air velocity, m/s
    Sequenze,    // the phase-offset tool: phase as Fase, on the axis x = 20 log10(f) - 10
};

// A number as every graph read-out shows it (the pattern "#####0.00"):
// rounded to two decimals, a half away from zero, as the value's shortest
// decimal text has it; at least one digit before the decimal separator and
// exactly two after it; no thousands separators; "-" before a negative
// number (one that rounds to zero shows "0.00"). `separatore` is the
// system's decimal separator. The float form rounds a single-precision
// value from its own shortest text (37.655f shows 37.66, its double 37.65).
// A value that is not a finite number shows "0.00".
std::string FormatoLettura(double v, char separatore = '.');
std::string FormatoLettura(float v, char separatore = '.');

// The box and what it shows, for one press.
struct LetturaMouse {
    std::string testo;  // "100.00 Hz ; 40.00 dB"
    // The box's place in the picture's user scale (the scale's own units:
    // x = 20 log10 f, y downwards from the top), and its width in
    // horizontal units: one per character of the two numbers and the blank
    // between them.
    double left = 0, top = 0, width = 0;
};

// The read-out of a press at (X, Y), the pointer in the user scale of a
// graph picture of kind `tipo` whose scale is `scala` and whose height on
// the screen is `altezzaTwips`. The value at the pointer takes the graph's
// height from the picture's scale (the box and impedance windows set it to
// their graph height when they draw), so that it always matches the grid
// on the screen. The box stands one unit beside the pointer: to its left
// past the middle of the picture (X > sw / 2 + 7, sw the scale width
// rounded), else to its right; above it (320 twips) in the lower half,
// else below it (60 twips; 50 on the excursion and air-velocity graphs).
LetturaMouse LeggiSottoMouse(TipoGrafico tipo, const Scala& scala, double altezzaTwips, float X,
                             float Y, char separatore = '.');

}  // namespace bw
