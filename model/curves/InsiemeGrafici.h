#pragma once
// Whole-graph redraws from the design state, and the six graph windows as
// one set, through their open flags: the design sheet shows them while its
// box tab is selected and hides them otherwise; an option change that makes
// the secondary curves stale closes those.

#include "model/state/DesignState.h"

namespace bw {

struct Modello;

// The box response: clears the picture, sets the graph's height from
// OffsetGrafico on the picture and its label strip (so that a taller peak
// after a re-design is not cut off), draws the grid, the response in black,
// the red and blue overlays that are shown, and then all else the graph
// shows (the measured response, the filter, the sums on view:
// DisegnaSopraCassa); then brings the box window in front and sends the
// design sheet behind it. Whatever takes something off the graph changes
// the state first and then redraws: no redraw forgets what is shown.
void RidisegnaGraficoCassa(Modello& m);
// The SPL at 1 W / 1 m with its shown overlays, at OffsetGraficoSpl: the SPL
// window's own height, whatever the maximum-SPL and air-velocity windows drew.
void RidisegnaGraficoSpl(Modello& m);
// The phase with its shown overlays, on the fixed height 180.
void RidisegnaGraficoFase(Modello& m);

// The measured impedance the window is to show (GraficoImpedenza): a
// project's (ImpedenzaX in Hz, ImpedenzaY in ohm, at OffsetGraficoImpedenza)
// or the inductance and capacitance tools' own (ImpedenzaStrumentiX, ...Y,
// at OffsetGraficoImpedenzaStrumenti). Clears the picture of the impedance
// window, sets the graph's height on the picture and its label strip, draws
// the grid and the curve in black. Segments with an end at 0 Hz or below are
// left out; an empty curve draws the grid only. The window's Load draws
// with it.
void RidisegnaGraficoImpedenza(Modello& m);
// Shows the impedance graph with the curve `quale` as it now stands in the
// state, for every command that has just filled a curve or wants it shown
// (Show Impedance and an impedance import: the project's; the inductance
// and capacitance tools: theirs). The window shows the curve of whoever
// showed it last: a window not yet open loads, which draws the curve; an
// open window is redrawn with it and brought to the front.
void MostraGraficoImpedenza(Modello& m, CurvaImpedenza quale = CurvaImpedenza::Progetto);

// Closes the phase, SPL, maximum-SPL, excursion and air-velocity windows;
// the box-response window stays.
void ScaricaGrafici(Modello& m);
// Shows each graph window whose open flag is set, box response first.
void MostraGrafici(Modello& m);
// Hides each graph window whose open flag is set; they stay loaded.
void NascondiGrafici(Modello& m);

}  // namespace bw
