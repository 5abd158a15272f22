#pragma once
// Text files as the program reads and writes them: whole files read with a
// size limit, written without ever destroying the file they replace, and
// their bytes decoded and encoded.
//
// Encoding: a file is read as UTF-8 when its bytes are valid UTF-8 (after a
// byte-order mark, if any), otherwise as Windows-1252, the 8-bit code page
// the program's files have always been written in. Inside, texts are UTF-8.
// A file is written in Windows-1252 when every character fits, otherwise in
// UTF-8, so that no character a user typed is ever lost.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/files/Descrittore.h"
#include "model/files/Motivo.h"

namespace bw {

// The system's reason for an errno value ("Permission denied"): a text of
// the tables for those a builder meets when opening and saving files, the
// system's own words for the rest.
Motivo MotivoDiSistema(int codice);

// Reads the whole file into `byte`. False, with the system's reason (or
// "the file is larger than N bytes") in `errore`, when it cannot be opened
// or read or is longer than `massimo` bytes. Only a regular file is read: a
// folder, a named pipe or a device is refused at once with what it is,
// never opened in a way that could wait; the size is checked before any
// byte is read.
bool LeggiFileIntero(const std::string& percorso, std::size_t massimo, std::string& byte,
                     Motivo& errore);

// The same in two halves, for a reading that may go on elsewhere: the file
// opened, looked at and its size checked (every refusal of LeggiFileIntero
// but a failing read), then read whole. A FileAperto closes its file when
// it goes; it may be moved, not copied.
class FileAperto {
public:
    bool Aperto() const { return fd_.fd >= 0; }
    // Its size in bytes when it was opened.
    std::size_t Dimensione() const { return dimensione_; }

private:
    friend bool ApriFileIntero(const std::string&, std::size_t, FileAperto&, Motivo&);
    friend bool LeggiFileAperto(FileAperto&, std::size_t, std::string&, Motivo&);
    Descrittore fd_;  // closed when the file goes, unless read to its end
    std::size_t dimensione_ = 0;
};
bool ApriFileIntero(const std::string& percorso, std::size_t massimo, FileAperto& file, Motivo& errore);
// Reads the file to its end (it may have grown since it was opened) and
// closes it.
bool LeggiFileAperto(FileAperto& file, std::size_t massimo, std::string& byte, Motivo& errore);

// Writes `contenuto` to `percorso` without ever destroying what is there:
// the text goes to a new temporary file of a short unique name beside it,
// which replaces the target only once it is completely written, on the disk
// and closed. A path that is a symbolic link saves into the file the link
// leads to, in that file's folder; the link stays. A file that may not be
// written is refused as writing into it would be ("Permission denied"),
// and so is one that nobody may write (mode 0444), for root too. The
// replaced file's permissions are kept. A file the user may write in a
// folder that cannot take the temporary (a folder the user may not write)
// is written in place, a copy of its old bytes kept meanwhile in the user's
// cache folder (ScritturaSulPosto.h); a new file there is refused with a
// reason that names the folder. On failure the old file is as it was, no
// temporary file is left, and `errore` holds the system's reason.
bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      Motivo& errore);

// The text of a file's bytes, as UTF-8 (see the rule above).
std::string DecodificaTesto(std::string_view byte);
// The bytes to write for a UTF-8 text (see the rule above).
std::string CodificaTesto(std::string_view testo);
// Whether the bytes are valid UTF-8 (overlong forms and surrogates are not).
bool UTF8Valido(std::string_view byte);

// Why a file's bytes, text as they may be, are not text the program reads:
// UTF-16 or UTF-32 text (told by its byte-order mark, or by the zero bytes
// of every other place that text in those encodings has). Empty when they
// are not. The reason is a phrase for after "The file could not be opened. ",
// without a final stop; its one value is the encoding ("UTF-16").
Motivo MotivoTestoNonLetto(std::string_view byte);

// The one line split of every reader. A line ends at CR LF, at a lone LF or
// at a lone CR (files of old Macintosh programs, and files pieced together
// from several programs, mix the three): the same data gives the same lines
// whatever its line ends. The end is removed; a last line without an end
// counts when it is not empty.
std::vector<std::string_view> RigheDelTesto(std::string_view testo);

// How many lines RigheDelTesto finds, without keeping them.
std::size_t ContaRighe(std::string_view testo);

// The lines of a text one at a time, split as above, without keeping them:
//   ScorriRighe r(testo); std::string_view riga;
//   while (r.Prossima(riga)) ...
class ScorriRighe {
public:
    explicit ScorriRighe(std::string_view testo) : testo_(testo) {}
    // The next line, its end removed; false at the end of the text. Defined
    // below, inline: a reader walks a long file by it line by line.
    bool Prossima(std::string_view& riga);
    // Where the next line starts.
    std::size_t Posizione() const { return posizione_; }

private:
    std::string_view testo_;
    std::size_t posizione_ = 0;
    // The first LF at or after posizione_ (testo_.size() when none), kept
    // between lines: a text of lone CRs is searched for LF once, not once
    // a line.
    std::size_t lf_ = 0;
    bool lfCercato_ = false;
};

inline bool ScorriRighe::Prossima(std::string_view& riga)
{
    const std::size_t n = testo_.size();
    const std::size_t inizio = posizione_;
    if (inizio >= n)
        return false;
    const char* base = testo_.data();
    // The first LF, then the first CR before it: memchr both, each byte
    // looked at about once over the whole text.
    if (!lfCercato_ || lf_ < inizio) {
        const auto* lf = static_cast<const char*>(std::memchr(base + inizio, '\n', n - inizio));
        lf_ = lf ? static_cast<std::size_t>(lf - base) : n;
        lfCercato_ = true;
    }
    std::size_t fine = lf_, prossima = lf_ < n ? lf_ + 1 : n;
    if (const auto* cr = static_cast<const char*>(std::memchr(base + inizio, '\r', lf_ - inizio))) {
        // CR LF, or a lone CR.
        fine = static_cast<std::size_t>(cr - base);
        prossima = fine + 1 < n && base[fine + 1] == '\n' ? fine + 2 : fine + 1;
    }
    riga = testo_.substr(inizio, fine - inizio);
    posizione_ = prossima;
    return true;
}

}  // namespace bw
