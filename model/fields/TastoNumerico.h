#pragma once
// The key rule of the numeric fields: what a typed key may do to a field's
// text, decided on the text and selection before the key, and whether a
// pasted or dropped text may go in. Plain C++, no window: the sheet's key
// handlers ask here and act on the answer.

#include <string>
#include <string_view>

namespace bw {

// The kinds of numeric field.
enum class Variante {
    Standard,          // digits, one point, "," becomes "."; a field holding "0" takes only "." ("," too) or Backspace
    SenzaGuardiaZero,  // the same without the rule for a field holding "0" (the occupied volume)
    ConSegno,          // also "-", and no rule for a field holding "0" (levels and gains)
    Intera,            // digits and one point; "," and other keys refused with the integer message
};

// Character codes with a rule of their own.
inline constexpr int TastoBackspace = 8;
inline constexpr int TastoInvio = 13;
inline constexpr int TastoVirgola = 44;
inline constexpr int TastoMeno = 45;
inline constexpr int TastoPunto = 46;

// String ids of the refusals: "Warning: Inputs must be a number" and the
// integer field's "Warning! Enter a integer numeric value".
inline constexpr int MessaggioNumero = 114;
inline constexpr int MessaggioIntero = 160;
// "Please enter a non zero value" and "The entered value is too large\nTry
// a smaller value": what a field says of zero and of a number beyond a
// double.
inline constexpr int MessaggioZero = 125;
inline constexpr int MessaggioTroppoGrande = 122;

// A field's selection, in characters: where it starts and how long it is
// (0 for a caret).
struct Selezione {
    int inizio = 0;
    int lunghezza = 0;
};

// What a key does.
struct Decisione {
    enum Esito {
        Passa,        // the field applies the key as typed
        Sostituisci,  // the field types `tasto` in its place
        Rifiuta,      // the key is dropped, the message `messaggio` shown and the selection collapsed to its start
        Avanti,       // Enter: the focus moves on (the field's own target, or the next in the tab order)
    };
    Esito esito = Passa;
    int tasto = 0;
    int messaggio = 0;
};

// The decision for the key `tasto` (its character code) on a field holding
// `testo` with the selection `sel`, the first matching step deciding:
//   1. the text is exactly "0" and the key is neither "." nor Backspace
//      (nor "," in the standard variant, where it stands for "."):
//      refused (not in the variants without that rule);
//   2. a digit or Backspace: passes;
//   3. Enter: Avanti;
//   4. ",": turned into "." when a point may stand in the text that the
//      selection leaves, else refused (the integer field refuses it);
//   5. ".": refused when the text holds a point anywhere, even inside the
//      selection, else passes;
//   6. "-" in the signed variant: passes;
//   7. any other key, control characters included: refused.
Decisione GiudicaTasto(std::string_view testo, Selezione sel, int tasto, Variante v);

// The text a field would hold once `inserito` replaced its selection.
std::string TestoConInserimento(std::string_view testo, Selezione sel, std::string_view inserito);

// Pasted or dropped text, before it is judged: commas become points, as a
// typed comma does (not in the integer field, which refuses commas).
std::string TestoIncollato(std::string_view incollato, Variante v);

// Whether a field's text reads as a number beyond a double (400 digits, or
// the largest double itself), which no file reader takes: such a text is
// refused by the paste or drop that would make it, by the field's leave and
// by the readers.
bool OltreUnDouble(std::string_view testo);

// Whether a field of this variant may hold `testo` after a paste or a drop:
// only characters its keys let through (digits, ".", and "-" in the signed
// variant) and at most one point. The empty text may.
bool TestoAmmesso(std::string_view testo, Variante v);

}  // namespace bw
