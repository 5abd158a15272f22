#pragma once
// What every reader of the program's own text files shares: the precise
// error it answers (the line and what was wrong, put into a builder's words
// by the window, after "The file could not be opened. "), and the first
// look at the bytes that tells a damaged or foreign file from a text file
// before any line is taken apart.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/files/Motivo.h"

namespace bw {

class StringTable;

// Why a file was refused. `riga` counts lines from 1; 0 means the file as a
// whole (empty, too large). `motivo` says what was expected or what is
// wrong (model/files/Motivo.h).
struct ErroreFile {
    int riga = 0;
    Motivo motivo;

    // "Line 23: <motivo>", or the reason alone for the file as a whole, in
    // the words of `str`: what follows the command's message ("The file
    // could not be opened. ").
    std::string Testo(const StringTable& str) const;
};

// The largest text file the readers take, and the longest line in the
// file's own bytes (a project file's lines may be longer:
// RigaMassimaProgetto, model/fields/CampiFoglio). Every file the program
// writes of a record it read fits both.
inline constexpr std::size_t DimensioneMassimaFile = 8u * 1024u * 1024u;
inline constexpr std::size_t RigaMassima = 64u * 1024u;

// The text of a file's bytes (DecodificaTesto) when they can be a text file
// of the program: at most DimensioneMassimaFile bytes, text the program
// reads (not UTF-16: MotivoTestoNonLetto), no NUL byte (a binary file), and
// no line longer than `rigaMassima` bytes (RigaMassima unless the reader's
// lines may be longer), counted in the file's own bytes, in the encoding it
// was written in, lines split as every reader splits them (RigheDelTesto).
// Otherwise false with the line that broke the rule in `errore`. An empty
// file passes: each reader says what it lacks.
bool TestoDelFile(std::string_view byte, std::string& testo, ErroreFile& errore,
                  std::size_t rigaMassima = RigaMassima);

// A file's text for an error message: at most `massimo` characters, cut at
// a character boundary and marked with "..." when longer.
std::string CitaTesto(std::string_view testo, std::size_t massimo = 40);

}  // namespace bw
