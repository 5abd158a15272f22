#pragma once
// The measured frequency response (".ovl") a builder lays over the box
// response or the SPL curve: a header line, then frequency (Hz) and level
// (dB) on each line, as a measurement program exports it. It is read by the
// line reader of FileMisura.h (line 1 is the header and is never read), then:
//
// - a frequency of 0 Hz or less refuses the whole file at its line (there is
//   no logarithm of it to draw);
// - reading stops at the first record at or above the window's upper
//   frequency (6826 Hz on the box graph, 2000 Hz on the SPL graph): that
//   record and the rest of the file are not read;
// - a level beyond +/-1000 dB refuses the file (no graph could hold it);
// - a file that yields no record is refused; when records below the upper
//   frequency follow a first one above it, the reason says that the
//   frequencies must rise.
// Frequencies need not rise otherwise: a file is drawn in its own order.
//
// Each record becomes a point in the graphs' units: x = 20 log10 f (by the
// program's Log10) and y = the level plus the window's offset (+40 on the box
// graph, as the box response is drawn; 0 on the SPL graph).
//
// The sums lay a measured response over a predicted curve, which lies on the
// program's 0.7324 Hz grid. A measurement rarely does (a log-spaced sweep, a
// 1/3-octave file), so the predicted curve is taken at each measured
// frequency, interpolated in x between its two neighbouring points; a
// measured frequency on a grid point takes that point's value exactly, so a
// file on the grid gives the same sum as pairing the two point by point.
// Measured points outside the predicted curve's range are left out of the
// sum: a short operand never makes a sum read past its end.

#include <string_view>

#include "model/state/DesignState.h"
#include "model/files/FileMisura.h"
#include "model/state/Finestre.h"

namespace bw {

// The Open dialog both graphs ask for a measured response with: ".ovl"
// files, starting in the program's "\Overlay" folder (string 505).
DialogoFile DialogoRispostaMisurata(const StringTable& str);

inline constexpr double FrequenzaMassimaCassa = 6826;  // Hz, box-response graph
inline constexpr double FrequenzaMassimaSpl = 2000;    // Hz, SPL graph
inline constexpr double LivelloMassimoMisura = 1000;   // dB, either sign
// The plot units of the box graph: level dB + 40.
inline constexpr double SpostamentoCassa = 40;
// The constants the box graph's sums take off, one per +40 added in excess.
inline constexpr double CostanteSommaDue = 39.99999;
inline constexpr double CostanteSommaTre = 79.99998;

// A measured response in a graph's units: the n points (x = 20 log10 f,
// y = level + offset) in file order, then one spare element 0 in each array.
struct RispostaMisurata {
    Curva X, Y;
    std::size_t Punti() const { return X.empty() ? 0 : X.size() - 1; }
};

// Reads a measured response for a window whose graph ends at `fMassima` and
// whose y is the level plus `spostamento`. On failure `r` is untouched and
// `e` holds the line and the reason (for message 135).
bool LeggiRispostaMisurata(std::string_view byte, double fMassima, double spostamento, RispostaMisurata& r,
                           ErroreFile& e);

// The box-response window's import: `ImportX`, `ImportY` (level + 40),
// records below 6826 Hz.
bool LeggiRispostaCassa(std::string_view byte, RispostaMisurata& r, ErroreFile& e);

// The SPL window's import: everything it stores, computed before anything
// is written.
struct ImportazioneSpl {
    Curva ImportSplX, ImportSplY;  // the measured response, level in dB
    Curva SommaX, SommaY;          // measured level + SPL at the same frequency
    int OffsetGraficoSpl = 0;      // the largest sum (from 0) rounded half to even, + 10
};
// Records below 2000 Hz summed with the SPL curve `SplX`, `SplY` (spare
// element included). Refused, beside the reader's refusals: no record below
// 2000 Hz; no measured point within the SPL curve's range; a height that
// would not fit the graph's 16-bit scale. On failure `r` is untouched.
bool ImportaRispostaSpl(std::string_view byte, const Curva& SplX, const Curva& SplY, ImportazioneSpl& r,
                        ErroreFile& e);

// The value of a predicted curve (points 0 .. UBound - 1, X rising; the spare
// element is no point) at x: Y(i) where x is X(i) (within 1e-6), else linear
// in x between the two points around it. False when x lies outside the
// curve's first and last point, or the curve has no point.
bool ValoreSullaCurva(const Curva& X, const Curva& Y, double x, double& y);

// The box graph's sums, each into `SommaX`, `SommaY` with its spare element:
// - measured response + box response: (Cassa + Import) - 39.99999 at each
//   measured point within the box response's range, x from the measured point;
// - measured response + filter + box response: ((Filtro + Import) + Cassa)
//   - 79.99998 at each measured point within both curves' range;
// - filter + box response: (Cassa(i) + Filtro(i)) - 39.99999, x from the
//   filter, point by point (both on the grid) over the points both hold.
void CalcolaSommaRisposta(const Curva& CassaX, const Curva& CassaY, const Curva& ImportX, const Curva& ImportY,
                          Curva& SommaX, Curva& SommaY);
void CalcolaSommaTutto(const Curva& CassaX, const Curva& CassaY, const Curva& FiltroX, const Curva& FiltroY,
                       const Curva& ImportX, const Curva& ImportY, Curva& SommaX, Curva& SommaY);
void CalcolaSommaFiltro(const Curva& CassaY, const Curva& FiltroX, const Curva& FiltroY, Curva& SommaX,
                        Curva& SommaY);
// The SPL graph's sum: Import + Spl at each measured point within the SPL
// curve's range, x from the measured point.
void CalcolaSommaSpl(const Curva& SplX, const Curva& SplY, const Curva& ImportSplX, const Curva& ImportSplY,
                     Curva& SommaX, Curva& SommaY);

}  // namespace bw
