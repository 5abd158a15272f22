#pragma once
// The chart of twelve classic vented-box alignments. Each row fixes the net
// volume to the drivers' total compliance volume (a = Vb / (NumDriver Vas)),
// the tuning to the driver's resonance (h = Fb / Fs) and the -3 dB point to
// the resonance (k = F3 / Fs).
//
// At opening the chart shows where the current vented design stands and
// ticks the row it matches on ratios rounded to 4 decimals; its OK sets the
// net volume, tuning and -3 dB frequency of the ticked row before the sheet
// re-designs the box from them (CalcFbVbAlfa). The chart is a window of its
// own: the box it applies to is the design's vented box, whichever page the
// sheet shows when OK comes, and a row that cannot apply is said why.
//
// Fs is the one of an imported impedance (FsImpedenza) when there is one,
// else the sheet's `txtfs`; Vas is the sheet's `txtvas` (one driver, m3),
// both read with Val. The program-wide Vas is not used.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/DesignState.h"
#include "model/state/Messaggi.h"

namespace bw {

struct RigaAllineamento {
    const char* opzione;     // the option button
    const char* didascalia;  // its caption, the same in every language
    double a, h, k;          // Vb / (NumDriver Vas), Fb / Fs, F3 / Fs
    int a4, h4;              // a and h times 10000, as the tick rule compares them
    const char* etichetta;   // the family label to the left of the button
    const char* famiglia;    // its text, the same in every language
};

inline constexpr int RigheAllineamento = 12;
// The rows in the window's order, top to bottom.
extern const std::array<RigaAllineamento, RigheAllineamento> TabellaAllineamenti;

// Shown in both ratio fields when a ratio has no value.
inline constexpr const char* TestoRapportoIndefinito = "****";

// The Fs of the chart.
double FsAllineamenti(const Trasduttore& s, std::string_view txtfs);

// The row ticked for the ratios Vb / (NumDriver Vas) and Fb / Fs: the first
// row, in table order, whose a and h equal the ratios rounded to 4 decimals
// (a half to the even neighbour, judged on ratio * 10000); -1 for none.
int RigaDaRapporti(double rapportoVbVas, double rapportoFbFs);

// What the chart shows at opening.
struct AperturaAllineamenti {
    bool definita = false;    // N Vas and Fs are positive numbers
    std::string txtVbsuVas;   // the unrounded ratios by FormattaNumero, or "****"
    std::string txtFbSuFs;
    double RapportoVbVas = 0;  // the ratios rounded to 4 decimals (when definita)
    double RapportoFbFs = 0;
    int riga = -1;             // the row to tick; -1: all unticked
};
AperturaAllineamenti ApriAllineamenti(const Trasduttore& driver, const ValoriCassa& cassa, std::string_view txtvas,
                                      std::string_view txtfs);
// Stores the rounded ratios of a defined opening (RapportoVbVas,
// RapportoFbFs); an undefined one leaves them as they were.
void ApplicaApertura(StatoStrumenti& s, const AperturaAllineamenti& a);

// Why a ticked row does not apply.
enum class RifiutoAllineamento {
    Nessuno,      // it applies, or no row is ticked (OK only closes)
    NonReflex,    // the design's box is no longer a vented box (or none)
    SenzaDriver,  // `txtvas` is empty, or N Vas or Fs is not a positive number
};

// What OK does with the ticked row (-1: none).
struct PianoAllineamento {
    // False: nothing is written and the sheet re-designs nothing; the chart
    // says why (`rifiuto`) and closes, or only closes with no row ticked.
    bool applica = false;
    RifiutoAllineamento rifiuto = RifiutoAllineamento::Nessuno;
    double VbReflex = 0;  // Vas * NumDriver * a (m3)
    double Fb = 0;        // Fs * h
    double F3Reflex = 0;  // Fs * k
    // The fields, to write in this order before CalcFbVbAlfa: the sheet's
    // tuning, the box graph's -3 dB frequency, the sheet's net volume (litres).
    std::string txtfb, txtF3dB, txtvolnetto;
};
// `cassa` is the design's box.
PianoAllineamento PianificaAllineamento(const Trasduttore& s, int riga, TipoBlocco cassa,
                                        std::string_view txtvas, std::string_view txtfs);
// The message of a refused row: a box that is not vented, message 187
// (information, title 188) as its right button says it; no Vas or Fs,
// message 284 (critical, title 108). Nothing for a row that applies.
std::optional<Avviso> AvvisoAllineamento(RifiutoAllineamento r, const StringTable& str);
// Sets VbReflex, Fb and F3Reflex of an applicable plan.
void ApplicaAllineamento(ValoriCassa& s, const PianoAllineamento& p);

}  // namespace bw
