#pragma once
// The copies of projects that an in-place save kept and could not remove
// (ScritturaSulPosto.h): a save cut short, the program killed or stopped by
// the file-size limit in the middle of its write, leaves the project's old
// bytes in a copy with a label beside it that names the project. These are
// found here, for the program to name them at its start and at the Open of
// their project; nothing here writes or deletes a file.
//
// A label is read as every file of the program is read: a regular file of
// this user only, at most DimensioneMassimaEtichetta bytes; a label that is
// damaged or foreign, or a copy that is no regular file of this user, is
// passed over without a word, and a copy without its label (the save was
// stopped before the project was touched) is no kept copy. A copy whose
// project is locked belongs to a save still going on, and is not one
// either.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// One kept copy.
struct CopiaConservata {
    std::string copia;     // the copy's path (or, from CopieNellElenco, its name)
    std::string progetto;  // the full path of the project file it was taken from

    bool operator==(const CopiaConservata&) const = default;
};

// The largest label read: a path of the system's longest and its line end.
inline constexpr std::size_t DimensioneMassimaEtichetta = 8192;

// The project a label's bytes name: one line holding an absolute path (no
// NUL byte, no line break: a project whose path holds one is never named),
// ended by "\n", at most DimensioneMassimaEtichetta bytes in all. False for
// anything else.
bool ProgettoDellEtichetta(std::string_view byte, std::string& progetto);

// The kept copies among the names of one folder's listing (in any order):
// every name of a copy ("<name>.~XXXXXX.bak" or ".~XXXXXX.bak", the Xs six
// letters or digits) whose label ("<copy>.path") is listed too and names a
// project, `etichetta` giving a label's bytes by its name (nothing when it
// cannot be read). Sorted by the copy's name.
std::vector<CopiaConservata> CopieNellElenco(
    const std::vector<std::string>& nomi,
    const std::function<std::optional<std::string>(const std::string& nome)>& etichetta);

// The kept copies of this user in the folders where the in-place save keeps
// them (CartelleCopieDiRiserva), folder by folder; only those of the
// project file `progetto` (as the builder names it: a link, a relative
// path) when it is given.
std::vector<CopiaConservata> CopieConservate(const std::string& progetto = {});

}  // namespace bw
