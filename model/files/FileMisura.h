#pragma once
// The line reader every measurement file goes through: the impedance sweep
// of a driver, a measured frequency response, and (for its point lines) the
// trace file. Measurement programs write these files in many shapes, so the
// reader takes each line by itself, never pairing numbers across lines:
//
// - A line that does not start with a number (a header such as
//   "Freq(Hz) Z(ohm) Phase(deg)", a comment beginning with "*", ";", "#" or a
//   quote, a blank line) is skipped wherever it stands.
// - A data line's first number is the frequency and its second the value
//   (impedance or level); further numbers on the line, such as the phase
//   most programs write as a third column, are ignored.
// - Numbers are separated by blanks, tabs, ";" or ",". On a line whose
//   fields are separated by blanks, tabs or ";", a comma between two digits
//   of a number is its decimal point ("20,5 8,3" is 20.5 and 8.3); a line
//   with no other separator splits at its commas ("20,8.1" is 20 and 8.1).
// - A number is an optional sign, digits with an optional point, and an
//   optional exponent ("1.25e+03").
// - A data line with a single number, a number too large for a double, a
//   line longer than MassimaRigaMisura characters or a file holding binary
//   bytes refuses the file with the line where it happened; a file larger
//   than MassimoByteMisura bytes or longer than MassimoRigheMisura lines is
//   refused before any line is read.
//
// The text is decoded as every file of the program is (UTF-8 or
// Windows-1252, a byte-order mark dropped); a line ends at CR LF, LF or a
// CR alone, as every reader of the program splits lines (RigheDelTesto),
// mixed as they may be. A UTF-16 text is refused as such, before any line
// is read.
//
// Plain C++: no Qt.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/files/ControlloFile.h"
#include "model/files/FileTesto.h"

namespace bw {

// The largest measurement file read (a 100 000-point sweep with its phase
// column is about 4 MB), the most lines it may have, and the longest line.
inline constexpr std::size_t MassimoByteMisura = 16u * 1024 * 1024;
inline constexpr std::size_t MassimoRigheMisura = 1000000;
inline constexpr std::size_t MassimaRigaMisura = 4096;
// The largest height a graph's 16-bit scale holds: a reader that sets a
// graph's height from its data refuses a file that would need more.
inline constexpr int AltezzaMassimaGrafico = 32767;

// Why a file was refused: the line (counted from 1; 0 when the fault is the
// file as a whole) and the reason, a sentence a builder understands.

// One data line: its frequency, its value and the line it stood on.
struct RecordMisura {
    double f = 0;
    double valore = 0;
    int riga = 0;
};

// The numbers at the start of one data line, as the reader splits it.
struct NumeriRiga {
    int quanti = 0;        // numbers read, at most 2
    double numero[2] = {0, 0};
    std::string_view primo, secondo;  // their texts as written
};

enum class TipoRiga {
    Commento,  // not a data line: skipped
    Dati,      // a data line: `NumeriRiga` holds its first one or two numbers
    Errore,    // a data line whose first or second item is not a usable number
};

// Splits one line (without its line end) by the rules above. On Errore,
// `motivo` says why (without the line number).
TipoRiga LeggiRiga(std::string_view riga, NumeriRiga& n, Motivo& motivo);

// A number as a reason quotes it: as the program shows numbers on the
// screen (FormattaNumero: "5.36656", "-12", "1.0000E+20").
std::string NumeroNelMotivo(double x);

// Why a data line of one number is refused: "only one number (25): a data
// line needs a frequency and its value."
Motivo MotivoUnNumero(const NumeriRiga& n);

// Reads a measurement file's bytes data line by data line.
//
//   LettoreMisura l(byte, true);   // the first line is a header
//   RecordMisura r;
//   while (l.Prossimo(r)) { ... }
//   if (l.Fallito()) ... l.Errore() ...
//
// The bytes are looked at once, whole (the bounds, binary bytes, the
// encoding), then walked line by line as they stand: text in UTF-8 is read
// in place, only a Windows-1252 text is decoded into a copy. The reader
// keeps a view of `byte`, which must outlive it.
class LettoreMisura {
public:
    // `primaRigaIntestazione`: line 1 is a header whatever it holds, and is
    // never read (the impedance import and the measured responses).
    LettoreMisura(std::string_view byte, bool primaRigaIntestazione);
    LettoreMisura(const LettoreMisura&) = delete;
    LettoreMisura& operator=(const LettoreMisura&) = delete;

    // The next data record, lines that are not data skipped. False at the end
    // of the file or at an error (then Fallito()).
    bool Prossimo(RecordMisura& r);

    // The next data line as text (for lines of another shape, such as a
    // trace's colour line), with its number; false at the end or an error.
    bool ProssimaRigaDati(std::string_view& testo, int& numero);

    // Refuses the file at a line, for a rule of the reader built on this one.
    // Always returns false, so that a reader can `return l.Rifiuta(...)`.
    bool Rifiuta(int riga, Motivo motivo);

    // The file's lines, data or not (a bound on its records).
    std::size_t Righe() const { return righe_; }

    // The number of the line taken last (1 once a header was passed over).
    int RigaLetta() const { return riga_; }

    // The lines not yet taken, in at most `quante` parts of about equal
    // length, each but the last ending just after an LF, none empty: a
    // long file's lines split among threads, each part read by a reader
    // of its own (below). Nothing when the file was refused or is read.
    std::vector<std::string_view> PartiRestanti(std::size_t quante) const;

    // A reader of one part of a file another reader looked at whole
    // (PartiRestanti): its lines numbered from 1 within the part, every
    // rule of a line as above.
    struct Parte {
        std::string_view testo;
    };
    explicit LettoreMisura(Parte parte);

    bool Fallito() const { return fallito_; }
    const ErroreFile& Errore() const { return errore_; }

    // Why a file gave no record although it was read to its end: "The file
    // is empty.", "The file holds only its header line." or "The file holds
    // no data: no line starts with a number."
    Motivo MotivoSenzaDati() const;

private:
    // The next line (its end removed) and its number; false at the end.
    bool ProssimaRiga(std::string_view& riga, int& numero);

    std::string_view testo_;     // the text: `byte` itself, or decodificato_
    std::string decodificato_;   // a Windows-1252 file's text in UTF-8
    std::size_t righe_ = 0;
    ScorriRighe righeTesto_{std::string_view{}};  // the lines of testo_, walked once
    int riga_ = 0;               // the number of the line taken last
    bool intestazione_ = false;
    bool fallito_ = false;
    ErroreFile errore_;
};

}  // namespace bw
