#pragma once
// The phase-offset tool's two computations on the sequences of
// SequenzeFase.h: the phase shift and time offset between the two sequences
// at one frequency (Find Offset), and a sequence's phase with a delay added
// (Add Delay).

#include <string>
#include <string_view>

#include "model/state/DesignState.h"
#include "model/state/Messaggi.h"

namespace bw {

// --- Phase shift at a frequency -------------------------------------------

struct RisultatoSfasamento {
    enum class Esito {
        Calcolato,
        FrequenzaMancante,  // the field is empty: message 142, title 143
        TroppoPiccola,      // below the first point of sequence 1: message 144
        TroppoGrande,       // at or above the last point of a sequence: message 122
    };
    Esito esito = Esito::Calcolato;
    double F = 0;               // Hz, the frequency typed
    double p1 = 0, p2 = 0;      // degrees, the phase of each sequence at F
    double SfasamentoGradi = 0; // |p1 - p2|
    double RitardoMs = 0;       // SfasamentoGradi / (F * 360) * 1000
    double Campioni48 = 0;      // the offset in samples at 48 kHz, to 2 decimals
    double Campioni441 = 0;     // the offset in samples at 44.1 kHz, to 2 decimals
};

// OK of the phase-at-frequency window. `testo` is the frequency field's text
// (read by Val), `tieniContoGiri` the option "Take into Account".
//
// Each sequence is read at F between its two points around F: the point
// i - 1 at or below F and the first point i above it, the phase taken on the
// straight line (in frequency) between them, so that a delay between the
// sequences reads the same at F whatever their points. A step between the
// two that wraps a falling phase through -180 (from a negative phase to one
// above +170) is taken away first: the line goes on below -180. Below the
// first point of sequence 2 that point's phase is taken. A frequency below
// the first point of sequence 1, or at or above the last point of either
// sequence, is refused: there is no point above it to read towards. With
// "Take into Account" the phase is unwrapped as well by one turn (360
// degrees) for each such wrap between consecutive points up to the point
// i - 1; the count is never bounded by an integer width.
// Sets nothing: on Calcolato the window stores SfasamentoGradi and
// RitardoMs in the design state, enables Add Delay and closes.
RisultatoSfasamento CalcolaSfasamento(const StatoStrumenti& s, std::string_view testo,
                                      bool tieniContoGiri);

// The message for the outcome: the result (degrees, ms and the two sample
// counts, each group on its own line with a blank line between them; title
// 147, no icon) or the refusal (critical icon).
Avviso AvvisoSfasamento(const RisultatoSfasamento& r, const StringTable& str);

// x rounded to 2 decimals for the sample counts, the tie judged on x * 100
// as computed in double precision (a half goes to the even neighbour), like
// ArrotondaUnDecimale: 0.125 gives 0.12, 0.375 gives 0.38.
double ArrotondaDueDecimali(double x);

// --- Add delay -----------------------------------------------------------

// A phase in degrees brought into [-180, 180) by whole turns: -180 and 180
// both give -180, 0 gives 0. A value that is not finite gives 0.
double AvvolgiFase(double gradi);

// The phase of a sequence delayed by `ritardoMs`: for every element (the
// spare one included) Fase(i) - ritardoMs / 1000 * 360 * Freq(i), wrapped by
// AvvolgiFase. The result has the length of `fase`.
Curva FaseRitardata(const Curva& freq, const Curva& fase, double ritardoMs);

// Close of the add-delay window after an Add: the delayed phase becomes the
// phase of `sequenza` (1 or 2) when it has that sequence's length. False,
// and nothing changed, otherwise.
bool TieniRitardo(StatoStrumenti& s, int sequenza, const Curva& faseRitardata);

}  // namespace bw
