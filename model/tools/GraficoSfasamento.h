#pragma once
// The phase-offset tool's graph and its share of the phase overlays.
//
// The tool draws on its own axis, x = 20 log10(f) - 10 (10 Hz at x = 10, 20
// kHz at x = 76.02), a phase p at y = 180 - p on a picture 360 high. The red
// and blue phase overlays are shared with the phase graph, whose axis is
// x = 20 log10(f): they are kept in memory on the phase graph's axis, and
// the tool converts when it stores a sequence into one and when it draws or
// saves one, so a curve stored on either window appears at its true
// frequencies on both. A trace file saved by the tool keeps the tool's axis.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/state/DesignState.h"
#include "model/curves/Immagine.h"
#include "model/curves/Sovrapposizioni.h"

namespace bw {

// The tool's axis lies this many units left of the phase graph's.
inline constexpr double ScartoAsseSequenze = 10;

inline constexpr std::uint32_t ColoreSequenza1 = 0x000000;  // black
inline constexpr std::uint32_t ColoreSequenza2 = 0xFF00FF;  // magenta

// The tool's picture: 10 Hz at the left edge, 20 kHz at the right, +180
// degrees at the top and -180 at the bottom.
Scala ScalaSfasamento();

// How many columns a sequence is thinned to across the picture: more than
// any screen gives the picture pixels, so the thinning never shows.
inline constexpr std::size_t ColonneSequenza = 4096;

// The points of a polyline that are worth drawing on a picture whose user
// scale spans x from `sinistra` over `larghezza`, cut into `colonne` equal
// columns: of each run of consecutive points that fall into one column,
// the first, the lowest, the highest and the last (points left or right of
// the picture fall into one column on each side). Drawn joined in order
// they cover the same pixels as all the points, with at most three
// segments per column however many points the polyline has. The indices
// of the first `n` points of X and Y, increasing, each once.
std::vector<std::size_t> PuntiDaDisegnare(const Curva& X, const Curva& Y, std::size_t n, double sinistra,
                                          double larghezza, std::size_t colonne);

// A sequence (or an overlay on the tool's axis) drawn as DisegnaCurva
// draws a curve, its last point and the spare element not joined, but
// thinned by PuntiDaDisegnare across the picture's scale: a pasted
// sequence of a million points draws a few thousand segments.
void DisegnaSequenza(const Curva& X, const Curva& Y, int H, Immagine& pic, std::uint32_t colore);

// The grid, without clearing: horizontal lines every 45 degrees from -135
// to +180 (none on the bottom edge), vertical lines at 10, 20 .. 100, 200
// .. 1000, 2000 .. 10000 Hz (none at 20 kHz, the right edge).
void DisegnaGrigliaSfasamento(Immagine& pic);

// A sequence's x on the tool's axis to the overlay's (phase graph's) axis,
// and back; every element, the spare one included.
Curva AsseSovrapposizioneDaSequenza(const Curva& x);
Curva AsseSequenzaDaSovrapposizione(const Curva& x);

// Set 1 / Set 2: the red / blue overlay becomes a copy of sequence 1 / 2,
// on the overlays' axis; stored and shown. Returns whether it was shown
// already (then the caller redraws the whole graph to replace it).
bool MemorizzaSequenza(const StatoStrumenti& strumenti, CurveGrafici& curve, Sovrapposizione c);

// An overlay drawn over the tool's graph in its colour, at its frequencies.
void DisegnaSovrapposizioneSfasamento(const CurveGrafici& s, Sovrapposizione c, Immagine& pic);

// The whole graph: cleared, the grid, sequence 1 in black, sequence 2 in
// magenta when both are loaded, then the overlays shown. `fase1` and
// `fase2`, when given, take the place of a sequence's own phase (the
// add-delay window's delayed phase); `sovrapposizioni` false leaves the
// overlays out (the add-delay window's drawing).
void RidisegnaSfasamento(const StatoStrumenti& strumenti, const CurveGrafici& curve, Immagine& pic,
                         const Curva* fase1 = nullptr, const Curva* fase2 = nullptr,
                         bool sovrapposizioni = true);

}  // namespace bw
