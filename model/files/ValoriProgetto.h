#pragma once
// The last check of a project file read whole: every value it gave, held to
// what it is. A field's text must be what the field would take
// (model/CampiFoglio), but the text the writer puts for an empty field; a
// full number of the design state must be a finite number, within the
// doubles, and not negative but where a level may be.

#include <limits>
#include <string>
#include <vector>

#include "model/files/ControlloFile.h"
#include "model/files/DatiProgetto.h"

namespace bw {

// The largest full number the file holds: the largest double, which the
// writer puts down in the digits that read back to it (NumeroEsatto). A
// text whose value lies beyond it is refused as too large.
inline constexpr double NumeroPienoMassimo = std::numeric_limits<double>::max();

// A value as the reader took it from its line.
struct ValoreLetto {
    int riga = 0;
    std::string chiave;  // "Pe=", "Side b=", ...
    // A field's text: where it went in the record (null for a full number),
    // and what the writer puts there for an empty field (or null).
    const std::string* campo = nullptr;
    const char* predefinito = nullptr;
    // A full number's text, and whether it may be negative.
    std::string numero;
    bool negativoAmmesso = false;
};

// Whether a text is a full number as any program writes one: an optional
// sign, digits with at most one point, an optional exponent.
bool NumeroPieno(std::string_view testo);

// The values in the order of their lines; true when all hold, else false
// with the first that does not, its line and why ("\"Rvc=\" cannot be 0,
// which its field refuses; the file gives \"0\"").
bool ControllaValoriProgetto(const DatiProgetto& d, const std::vector<ValoreLetto>& letti, ErroreFile& errore);

}  // namespace bw
