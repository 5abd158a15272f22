#pragma once
// The inner-dimension editor's Modify: the builder types the width, height or
// depth the room allows and the others follow for the same gross volume,
// by the side ratio of a prismatic box or by the side-wall tilt of a
// trapezoidal one.
//
// PianificaModifica is the whole computation: from the editor's edited
// flags and values, the sheet's volume, shape, ratio and tilt, and the stored
// dimensions, it gives the sheet fields to write (in the order the sheet
// expects them), the stored dimensions, and how Modify ends; or a refusal
// with its message, in which case nothing is written and the editor stays
// open with what was typed. The window writes the fields, moves the focus,
// then calls ApplicaModifica.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/DesignState.h"

namespace bw {

// The sheet's `cmbforma`, compared by the window with strings 504
// ("Prismatic") and 503 ("Trapezoidal") of the current language.
enum class FormaCassa { Prismatica, Trapezoidale, Nessuna };

// What Modify reads. Numbers are the fields' texts read with Val.
struct DatiModifica {
    FormaCassa forma = FormaCassa::Nessuna;
    // The editor's edited flags (a box whose text the user changed) and the
    // values of its three boxes, cm; a value is read only when flagged.
    bool LarghezzaModificata = false, AltezzaModificata = false, ProfonditaModificata = false;
    double L = 0, H = 0, P = 0;
    double volumeLordo = 0;  // Val(txtboxvolume), litres
    std::string rapporto;    // the text of `cmbrappo`, compared exactly
    double gradi = 0;        // Val(cmbgradi): tilt of each side wall, degrees
};

// String ids of the refusals.
inline constexpr int MessaggioDimensioneZero = 125;  // a flagged box holding 0 or nothing
inline constexpr int MessaggioAngoloTroppoElevato = 196;
inline constexpr int MessaggioCassaNonCalcolabile = 284;

struct ScritturaCampo {
    std::string campo;  // a field of the design sheet
    std::string testo;
};

enum class EsitoModifica {
    Scrivi,   // write `campi`, then the stored dimensions; the editor closes
    Niente,   // no case applies: nothing is written; the editor closes
    Rifiuto,  // show `messaggio` (critical icon, title 108); nothing is written; the editor stays open
};

struct PianoModifica {
    EsitoModifica esito = EsitoModifica::Niente;
    int messaggio = 0;
    std::string campo;  // Rifiuto with 125: the editor's box that keeps the focus
    // Sheet fields, in the order to write them: the dimensions (each
    // FormattaNumero of the value rounded to one decimal, half to even), then
    // "cmbrappo" := "Non standard".
    std::vector<ScritturaCampo> campi;
    // Stored dimensions to write, unrounded; the others stay as they are.
    std::optional<double> LarghezzaCassa, AltezzaCassa, ProfonditaCassa, ProfonditaTrapezio,
        LarghezzaPosteriore;
    // How Modify ends: a trapezoidal box gives the sheet's tilt box
    // (`cmbgradi`) the focus; a prismatic or trapezoidal box then clears
    // DimensioniCambiate, whether or not a case computed.
    bool fuocoGradi = false;
    bool azzeraDimensioniCambiate = false;
};

// The cases, by the edited flags (l width, h height, p depth), V the gross
// volume in cm3:
//
// Prismatic (V = L H P):
//   l and h -> P = V / (L H); l and p -> H = V / (L P); h and p -> L = V / (H P);
//   one alone -> s = sqrt(V / x), and the other two by the side ratio with
//   the factors r, R of "1.62  1  0.62" (0.62, 1.62) or "1.25  1  0.8"
//   (0.8, 1.25), chosen by whether x grew or shrank against its stored value:
//     width or height grew:   the other of the two s / r, depth s * r
//     width or height shrank: the other of the two s * R, depth s / R
//     depth grew:             width s * r, height s / r
//     depth shrank:           width s / R, height s * R
//   Nothing when x equals its stored value or the ratio is another text.
//   Writes txtl, txth, txtp; stores LarghezzaCassa, AltezzaCassa, ProfonditaCassa.
//
// Trapezoidal (front width L, rear width LD, depth P, each side wall tilted
// by a: L - LD = 2 P tan a; section A = V / H = P (L + LD) / 2):
//   l and h -> A = V / H, P the smaller root of tan(a) P^2 - L P + A = 0,
//              LD = 2 A / P - L;                writes txtl, txth, txtp, txtld
//   h and p -> LD1 from the depth change, Lw = 2 V / (H P) - LD1, half of
//              Lw - L0 to the front, half to the rear;  txtl, txth, txtp, txtld
//   l alone -> as l and h with the stored height;       txtl, txtp, txtld
//   h alone -> as l and h with the stored width;        txth, txtld, txtp
//   p alone -> LD from the depth change, H = 2 V / ((LD + L0) P); txth, txtp, txtld
//   l and p without h, or none -> nothing.
//   The rear width from a depth change keeps the tilt: LD0 - 2 tan(a) (P - P0).
//   Stores LarghezzaCassa, AltezzaCassa, ProfonditaTrapezio, LarghezzaPosteriore
//   as the case computes them.
//
// Refusals, checked before anything is computed, and only for a case that
// computes: a gross volume of 0 (no designed box), a stored dimension the
// case reads that is 0, or (trapezoid) a tilt of 0 or one whose tangent is
// not positive: 284. A flagged value of 0: 125 on its box. No depth for the
// width, section and tilt, or a depth typed so large that the rear width (or
// the front width, or the height) would come out 0 or less: 196.
PianoModifica PianificaModifica(const DatiModifica& d, const DimensioniInterneCassa& s);

// The locking rule run when one of the editor's boxes ("txtLmanual",
// "txtHmanual", "txtPmanual") is left: which boxes become read-only, given
// which boxes now differ from the sheet's `txtl`, `txth`, `txtp` (texts
// compared exactly). So a prismatic box never has all three typed, and a
// trapezoidal one never both the width and the depth:
//   width left:  trapezoid and width differs -> depth; else prism, width and
//                height differ -> depth; else prism, width and depth differ -> height
//   depth left:  trapezoid and depth differs -> width; else prism, depth and
//                height differ -> width; else prism, depth and width differ -> height
//   height left: width and height differ -> depth; and also, depth and
//                height differ -> width (any shape)
// An unknown box locks nothing.
std::vector<std::string> BoxDaBloccare(std::string_view lasciato, FormaCassa forma, bool differisceL,
                                       bool differisceH, bool differisceP);

// The end of an accepted Modify, after the window has written the fields
// (whose change rules set DimensioniCambiate) and moved the focus: the
// stored dimensions of the plan, then DimensioniCambiate cleared when the
// plan says so.
void ApplicaModifica(DimensioniInterneCassa& dim, StatoProgetto& progetto, const PianoModifica& p);

}  // namespace bw
