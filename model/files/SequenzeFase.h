#pragma once
// The phase sequences of the phase-offset tool: two measured phase
// responses, read from a pasted text or from a trace file, kept on the
// tool's own axis x = 20 log10(f) - 10 (10 units left of the phase graph's
// axis for the same frequency).
//
// The pasted text: a first line beginning ";Freq(Hz)" (exactly, case
// included; anything after it on the line is ignored), then records of two
// numbers, the frequency in Hz and the phase in degrees, to the end of the
// text. Items are separated by blanks, tabs, commas or line ends (a run of
// them is one separator); only the count of items makes the records, one
// record per line being the usual layout. "." is the decimal point. Lines end
// with CR LF, LF or a CR alone (the program's own line split, RigheDelTesto).
//
// A trace file read as a sequence: the first line (the curve's colour) is
// ignored whatever it holds; then one point a line, x and its phase (blank
// lines skipped), x taken as it stands on the tool's axis, the frequency
// being 10 ^ ((x + 10) / 20). A line of one number followed by more points,
// or of three numbers or more (a decimal comma: "1,5    -30"), is refused at
// that line: read as items it would pair every x after it with the wrong
// phase.
//
// Both are bounded as the measurement files are: a text larger than
// MassimoByteMisura bytes or of more than MassimoRigheMisura lines is
// refused before a line is read. A number beyond a double ("1e400") is
// refused as too large, and so is a phase beyond +/-FaseMassimaSequenza
// degrees: no graph shows it, and the trace a sequence is saved as could
// not be read back.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/state/DesignState.h"
#include "model/files/LetturaTracciato.h"
#include "model/state/Messaggi.h"

namespace bw {

// One sequence of n points: three arrays of n + 1 elements each, point i
// being (Freq[i], X[i], Fase[i]) and element n a spare element holding 0.
// The points keep the order of the text: nothing sorts or wraps them.
struct SequenzaFase {
    Curva X, Freq, Fase;
    std::size_t Punti() const { return X.empty() ? 0 : X.size() - 1; }
};

enum class MotivoSequenza {
    Nessuno,
    Intestazione,        // the first line does not begin with ";Freq(Hz)"
    NonNumero,           // an item is not a number
    FrequenzaNonValida,  // a frequency of 0 or less, or beyond a double (traces)
    NessunaCoppia,       // not one record after the first line
    FaseMancante,        // the last record ends after its frequency
    RigaTroppoLunga,     // a line longer than LunghezzaMassimaRiga
    NumeroTroppoGrande,  // an item is a number beyond a double
    FaseFuoriScala,      // a phase beyond +/-FaseMassimaSequenza degrees
    TestoTroppoGrande,   // more bytes or lines than a sequence may have
    PuntoNonValido,      // a trace's line that is not one point of two numbers
};

// Why a text cannot be read, and where: the line (1 = the first; 0 when no
// line applies) and, for an item that is not a number, the item (for a
// trace's line that is not one point, the line) as shown in the message (at most 24 characters, non-printable bytes as "?").
struct ErroreSequenza {
    MotivoSequenza motivo = MotivoSequenza::Nessuno;
    long riga = 0;
    std::string elemento;
};

// A text read whole, or its first fault. Nothing is returned half-read.
struct LetturaSequenza {
    SequenzaFase sequenza;
    ErroreSequenza errore;
    bool ok() const { return errore.motivo == MotivoSequenza::Nessuno; }
};

// No line of a sequence is longer than this (characters, line end excluded):
// a measurement program writes short lines; a longer one is refused.
inline constexpr std::size_t LunghezzaMassimaRiga = 4096;

// The largest phase a sequence may hold, in degrees either way: what a
// trace file may hold, so that a sequence saved as a trace reads back.
inline constexpr double FaseMassimaSequenza = ValoreMassimoTracciato;

// The pasted text (Paste).
LetturaSequenza LeggiSequenzaFase(std::string_view testo);

// A trace file read as a phase sequence (Import Phase Overlay): the file's
// bytes, decoded as the program decodes every text file.
LetturaSequenza LeggiTracciatoFase(std::string_view byte);

// The reason of a refused text in the table's language:
// "Line 3: "abc" is not a number", "Line 4: "1e400" is too large".
std::string TestoErroreSequenza(const ErroreSequenza& e, const StringTable& str);

// The refusals as message boxes: a paste shows message 140 and the reason
// on its next line (title 141, information icon); a trace import shows
// message 135 followed by the reason (title 108, critical icon).
Avviso AvvisoSequenzaIncollata(const ErroreSequenza& e, const StringTable& str);
Avviso AvvisoTracciatoFase(const ErroreSequenza& e, const StringTable& str);

// The tool's axis: x = 20 log10(f) - 10 for f > 0, and back.
double AsseSequenza(double f);
double FrequenzaAsse(double x);

// Puts a sequence just read into the next free place (sequence 1 when none
// is loaded, else sequence 2) and only then counts it in NumSequenze.
// Returns the number of the sequence filled, or 0 when both are loaded
// already (nothing changes).
int CaricaSequenza(StatoStrumenti& s, SequenzaFase seq);

// Erases both sequences, the count and the name of the delayed sequence.
void SvuotaSequenze(StatoStrumenti& s);

}  // namespace bw
