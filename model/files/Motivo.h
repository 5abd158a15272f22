#pragma once
// Why the program refuses a file, a value or a save, as the model hands it
// to a window: the id of the reason's text in the string table and the
// values it names. The window turns it into words with the table of the
// language in use (Testo), so that a builder reads the whole reason in the
// program's language, its line, numbers and quoted file text filled in.
//
// A table text names its values "%1" to "%9", in the order the reason gives
// them; a value is either said as it is (a number as the screen shows it, a
// file's text in quotes, a path, the system's own words for an error it has
// no text of the tables for) or is a reason of its own, put into words
// first. The model never writes a reason's words itself: a reason made of a
// C string does not compile.
//
// Plain C++: no Qt.

#include <string>
#include <string_view>
#include <vector>

namespace bw {

class StringTable;

class Motivo {
public:
    // No reason at all.
    Motivo() = default;
    // The table's text `id` with its values.
    explicit Motivo(int id, std::vector<Motivo> valori = {}) : id_(id), valori_(std::move(valori)) {}
    // A value said as it is, in every language.
    Motivo(std::string testo) : testo_(std::move(testo)) {}
    Motivo(const char*) = delete;

    bool Vuoto() const { return id_ == 0 && testo_.empty(); }
    // The table's id, 0 for a value said as it is.
    int Id() const { return id_; }
    // A value's own text ("" for a table's text).
    const std::string& Letterale() const { return testo_; }
    const std::vector<Motivo>& Valori() const { return valori_; }

    // The reason in the words of `str`, its values filled in.
    std::string Testo(const StringTable& str) const;

    bool operator==(const Motivo&) const = default;

private:
    int id_ = 0;
    std::string testo_;
    std::vector<Motivo> valori_;
};

// A text of the tables with "%1" to "%9" replaced by `valori` in one pass
// (a value holding "%2" stays as it is); a "%" before anything else, or a
// number with no value, is left as written.
std::string RiempiTesto(std::string_view modello, const std::vector<std::string>& valori);

// A reason about one line of a file: "Line 23: " (string 115, the line, ":
// ") before it; the reason alone when `riga` is 0 or less (the file as a
// whole).
std::string TestoConRiga(long riga, const std::string& motivo, const StringTable& str);

// "a, b or c": the items joined by ", " and, before the last, by the word
// "or" of the tables; an item alone is itself.
Motivo ElencoAlternative(std::vector<Motivo> voci);

}  // namespace bw
