#pragma once
// The filter laid over the box response: a low pass, high pass or band pass
// of Butterworth or Bessel alignment and order 1 to 4, a low or high shelf,
// or a peaking section, as level (dB + 40, the box graph's units) and phase
// (degrees) on the 6827 points of the box-response grid.
//
// The filter tool's View works in two stages, like the box procedures:
// PianificaFiltro checks the inputs and computes the four curves without
// touching anything; only when it succeeds does the window close the phase
// graph, draw, and store the curves with ApplicaFiltro. A refusal carries the
// message to show (critical icon, title 108) and the box to give the focus to.
//
// The responses are those of the analog prototypes:
// - Butterworth of order n: |H|^2 = 1 / (1 + w^2n), its phase that of the
//   cascade of one first-order section (odd n) and second-order sections of
//   damping 2 sin((2k - 1) pi / 2n);
// - "Bessel": n coincident real poles at the corner, |H|^2 = 1 / (1 + w^2)^n
//   and phase n times that of one pole, so that it falls at 6 n dB/octave
//   and lies 3.0103 n dB down at the corner;
// - shelving and peaking: the analog shelf and peaking biquads with
//   A = 10^(G/40), the shelf halfway (G/2) at its corner, the peak G at its
//   centre.
// A high pass is the low pass with w = Finf / f; a band pass is the high pass
// at Finf followed by the low pass at Ft, the gain counted once.

#include <optional>
#include <string>
#include <string_view>

#include "model/state/DesignState.h"

namespace bw {

// The inputs the filter tool remembers (its fields `Allineamento`,
// `TipoFiltro`, `OrdineFiltro`, `Guadagno`, `Ft`, `Finf`) and the Q its View
// reads from the Q box. Gain and corners are single precision, as the
// window keeps them.
struct DatiFiltro {
    std::string Allineamento = "Butterworth";  // "Butterworth", "Bessel", "Shelving", "Peaking"
    std::string TipoFiltro = "Low Pass";       // "Low Pass", "Hi Pass", "Band Pass"
    int OrdineFiltro = 2;                      // 1 .. 4 (6 to 24 dB/Oct)
    float Guadagno = 0;                        // dB
    float Ft = 50;                             // Hz: low-pass corner, low shelf, peak centre
    float Finf = 20;                           // Hz: high-pass corner, high shelf
    double Q = 0.707;                          // shelving and peaking only
};

enum class GenereFiltro {
    ButterworthPassaBasso,
    ButterworthPassaAlto,
    ButterworthPassaBanda,
    BesselPassaBasso,
    BesselPassaAlto,
    BesselPassaBanda,
    ScaffaleBasso,  // "Shelving" with "Low Pass": low shelf at Ft
    ScaffaleAlto,   // "Shelving" with "Hi Pass": high shelf at Finf
    Picco,          // "Peaking" with any type: centre Ft
};

// The filter a type and an alignment select, tested exactly and
// case-sensitively in the tool's order; "Peaking" goes with any type.
// Nothing for a pair that selects no filter ("Band Pass" with "Shelving").
std::optional<GenereFiltro> GenereDelFiltro(std::string_view TipoFiltro,
                                            std::string_view Allineamento);

// Level (dB + 40, the gain included) and phase (degrees, from -180 up to
// but not including 180) of one filter at the frequency f (Hz). The inputs
// must be those PianificaFiltro accepts; the result may be no number when
// they are not.
struct PuntoFiltro {
    double livello = 0;
    double fase = 0;
};
PuntoFiltro RispostaFiltro(GenereFiltro genere, const DatiFiltro& d, double f);

// String ids of the refusals.
inline constexpr int MessaggioValoreZero = 125;     // "Please enter a non zero value"
inline constexpr int MessaggioTaglioInvertito = 137;  // upper cutoff not above the lower
inline constexpr int MessaggioFiltroNonCalcolabile = 286;

enum class EsitoFiltro {
    Ok,
    ValoreZero,       // a corner in use or the Q of a shelf or peak is 0 or empty (125)
    TaglioInvertito,  // band pass with Ft not above Finf (137)
    NessunFiltro,     // the type and alignment select no filter: nothing to show, no message
    Valori,           // a level or phase that is no number, e.g. a gain of thousands of dB (286)
};

// What View computes before it changes anything.
struct PianoFiltro {
    EsitoFiltro esito = EsitoFiltro::Ok;
    int messaggio = 0;   // string id to show (critical icon, title 108); 0: none
    std::string campo;   // the tool's box that takes the focus after the message: "cmbQ", "txtft", "txtFinf"
    // The four filter curves: 6827 points each and the spare element (0).
    Curva FiltroX, FiltroY, FiltroFaseX, FiltroFase;
};

// Checks and computes, in this order:
// 1. the Q (shelving and peaking) and the corners the filter uses (Ft before
//    Finf) must be positive numbers: else ValoreZero on "cmbQ", "txtft" or
//    "txtFinf";
// 2. a "Band Pass" type with any alignment but "Peaking" needs Ft > Finf:
//    else TaglioInvertito;
// 3. a type and alignment that select no filter give NessunFiltro, as does
//    a Butterworth or Bessel order outside 1 .. 4;
// 4. the curves on the grid f = 0.7324 (i + 1) Hz (a running sum):
//    X = 20 log10 f, level and phase by RispostaFiltro; a point that is no
//    number gives Valori.
PianoFiltro PianificaFiltro(const DatiFiltro& d);

// Stores an accepted plan: the four filter curves, and the box graph's height
// OffsetGrafico again from the box response (its largest level from 0,
// rounded half to even, plus 25), so the filter is drawn on the scale of the
// graph it lies on. The sum arrays and FiltroAttivo are left to the window.
void ApplicaFiltro(CurveGrafici& curve, AltezzeGrafici& altezze, PianoFiltro&& p);

}  // namespace bw
