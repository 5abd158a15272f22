#pragma once
// Curves and grids on the graph pictures. Every graph is drawn in its
// picture's user coordinates: x = 20 log10 f to the right, y downwards from
// 0 at the top, so that a value v of a graph of height H stands at y = H - v.
// None of these procedures clears the picture: a redraw clears it first.
//
// The grids draw their lines in the picture's foreground colour and put the
// level labels into the window's label array `lbl1`, whose strip beside the
// graph has the same vertical scale as the graph.

#include <cstdint>
#include <string>

#include "model/state/DesignState.h"
#include "model/curves/Immagine.h"

namespace bw {

inline constexpr std::uint32_t ColoreNero = 0x000000;
inline constexpr std::uint32_t ColoreRosso = 0x0000FF;  // red overlay, 0x00BBGGRR
inline constexpr std::uint32_t ColoreBlu = 0xFF0000;    // blue overlay
inline constexpr std::uint32_t ColoreMisura = 0x00FF00;  // a measured response, green
inline constexpr std::uint32_t ColoreFiltro = 0x0080FF;  // a filter, orange
inline constexpr std::uint32_t ColoreSomma = 0xFF00FF;   // a sum, magenta

// A curve whose X are already 20 log10 f: segments from point 0 to point
// N - 2 of a curve of N points with its spare element (the last point is
// not joined). An array of fewer than four elements draws nothing; when Y
// is shorter than X only the points both hold are drawn.
void DisegnaCurva(const Curva& X, const Curva& Y, int H, Immagine& pic, std::uint32_t colore);
// The same drawing under the name the windows use for a graph's main curve.
void DisegnaCurva2(const Curva& X, const Curva& Y, int H, Immagine& pic, std::uint32_t colore);
// A curve whose X are frequencies in Hz (the measured impedance). A segment
// with an end at 0 Hz or below has no place on a logarithmic axis and is
// left out; the rest of the curve is drawn.
void DisegnaCurvaLog(const Curva& X, const Curva& Y, int H, Immagine& pic, std::uint32_t colore);

// Spacing of the level labels of the box-response and impedance grids: one
// line every 10 * s units.
int PassoEtichette(int H);
// A level as a label shows it: a leading blank for 0 or more, "-" below.
std::string TestoLivello(int v);

// Box response, 10 Hz to 5 kHz, levels in dB (plot value - 40).
void DisegnaGrigliaCassa(int H, Etichette& lbl1, Immagine& pic);
// Measured impedance, 10 Hz to 10 kHz, levels in ohm.
void DisegnaGrigliaImpedenza(int H, Etichette& lbl1, Immagine& pic);
// SPL and maximum SPL, 10 Hz to 2 kHz, dB; sets the scale height of the
// picture and of its label strip to H first.
void DisegnaGrigliaSpl(int H, Etichette& lbl1, Immagine& pic, Immagine& striscia);
// Port air velocity, 10 Hz to 2 kHz, m/s, with a red line at 7.5 % and a
// blue one at 5 % of the speed of sound; sets both scale heights to H.
void DisegnaGrigliaVelocita(int H, Etichette& lbl1, Immagine& pic, Immagine& striscia,
                            double velSuono);
// Cone excursion, 10 Hz to 1 kHz, one line per mm, with a red line at the
// driver's maximum excursion xmax (mm).
void DisegnaGrigliaEscursione(int H, Etichette& lbl1, Immagine& pic, double xmax);
// Phase, 10 Hz to 5 kHz, a line every 45 degrees on the fixed height 180
// (scale height 360); no labels.
void DisegnaGrigliaFase(Immagine& pic);

}  // namespace bw
