#pragma once
// The text rules of the printed pages (project sheet, box-response and
// impedance graphs): the title a graph printout carries, a field's text cut
// to a table's width, and where an item of a row goes when the row is set
// in Tab columns.
//
// Plain C++: no Qt. Texts are UTF-8.

#include <string>

namespace bw {

// The title of a graph printout from the project's or the impedance file's
// title: a file title loses its extension (".pro", ".ovl" or ".txt", in any
// case); anything else, such as a model name typed on the sheet
// ("W18EX001") or a title of a few characters, is printed whole.
std::string TitoloStampa(const std::string& titolo);

// The file title of a path: its name and extension, without the folder.
std::string TitoloFile(const std::string& percorso);

// The first `m` characters of a text (all of it when shorter); a character
// is never split.
std::string PrimiCaratteri(const std::string& testo, int m);

// Where the next item of a row begins, twips. The page is divided into
// columns of equal width `colonna` (the font's average character width),
// column 1 at the left edge of the printable area, so column c begins at
// (c - 1) * colonna. An item goes to its column; when the text already on
// the line (ending at `fine`) reaches that column, or stops closer to it than
// one blank (`spazio`), the item follows one blank after that text on the
// same line, so that it never runs into the text before it nor drops onto
// the next row.
double PosizioneTab(double fine, int c, double colonna, double spazio);

}  // namespace bw
