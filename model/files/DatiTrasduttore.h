#pragma once
// The transducer data file (".wdr"), written by another program: 55 lines,
// each a key and a value, read by position. The key is never looked at; the
// value runs from a fixed character to the end of the line, untrimmed. Of
// the 55 lines, 24 fill the design sheet's boxes: identity and comment as
// text, the nominal impedance, power, sensitivity, Re and Bl with a decimal
// comma made a point, and lengths, inductance, efficiency and volume scaled
// from SI units to the sheet's (m to mm, H to mH, a fraction to %, m3 to
// litres).
//
// Import Data Transducer reads the whole file first and fills the boxes only
// when it is sound: all 55 lines there, and every value meant for a numeric
// box a number (after the comma rule), possibly followed by a blank and a
// unit ("0.0065 m"); a numeric box gets the number alone, without the
// blanks or the unit around it. Every box's text is then held to what the
// box would take (model/CampiFoglio): no "-", no zero where the box refuses
// it, a scaled value that stays a number, a number of voice coils of the
// list, a text within the box's length. An empty value is no number but no
// error either: a point-text box stays empty, a scaled one shows "0".

#include <string>
#include <string_view>
#include <vector>

#include "model/files/ControlloFile.h"

namespace bw {

enum class Conversione {
    Testo,  // the value unchanged
    Punto,  // the first "," made "." (VirgolaPunto), otherwise unchanged
    Scala   // the comma rule, the number times the factor, FormattaNumero
};

// One line of the file that fills a box.
struct RigaTrasduttore {
    int riga;          // 1 .. 55
    int colonna;       // the value's first character, from 1
    const char* casella;
    Conversione conversione;
    double fattore;    // Scala only
    bool numerica;     // the box holds a number: the value must be one
    int grandezza;     // what the value is, for a reason: its string id (800-823)
};

// The 24 lines that fill boxes, in the order of the file. Undo Importing
// Data empties the same boxes (cmbnumvc goes back to "1").
const std::vector<RigaTrasduttore>& TabellaDatiTrasduttore();

inline constexpr int RigheDatiTrasduttore = 55;

// A box and the text it gets.
struct ValoreTrasduttore {
    int riga;
    std::string casella;
    std::string testo;
};

struct DatiTrasduttore {
    std::vector<ValoreTrasduttore> valori;  // the table's boxes, in the order of the lines
    // The text for a box, empty for a box the file does not fill.
    std::string Testo(std::string_view casella) const;
};

// Whether a value can stand in a numeric box: blanks, or a number that Val
// reads (blanks inside skipped as Val skips them) ending the text or
// followed by a blank and anything else (a unit).
bool NumeroConUnita(std::string_view testo);

// The box text of a scaled value: Val(value) * factor rounded to 15
// significant digits, so that the binary product does not show as a
// truncated 0.45999 where the file says 0.0046 (x 100), then FormattaNumero.
std::string ValoreInScala(std::string_view valore, double fattore);

// Reads a transducer data file's bytes. True with `d` filled; otherwise
// false, `d` untouched, and the line and reason in `errore`.
bool LeggiDatiTrasduttore(std::string_view byte, DatiTrasduttore& d, ErroreFile& errore);

// The whole file from disk (at most DimensioneMassimaFile bytes), then
// LeggiDatiTrasduttore. False with the reason to show after message 135
// (the system's at line 0, or the file's line and what is wrong there).
bool ApriFileDatiTrasduttore(const std::string& percorso, DatiTrasduttore& d, ErroreFile& errore);

}  // namespace bw
