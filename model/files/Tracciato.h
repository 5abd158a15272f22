#pragma once
// The trace file (".trc"): a stored overlay curve of the box-response, SPL
// or phase graph, or of the phase-offset tool, saved as text so that a graph
// can draw it again later.
//
// Layout: 8-bit text, every line ended by CR LF, no header. Line 1 is the
// curve's colour (0x00BBGGRR) in decimal between two blanks (" 255 " for
// the red overlay); then one line per point, the X value, four blanks and
// the Y value, each as NumeroInTesto writes it ("." as decimal point, no
// exponent). The points are 0 .. N - 2 of a curve of N points with its
// spare element: the last point is not written. LeggiTracciato
// (LetturaTracciato.h) reads it back.

#include <cstdint>
#include <string>

#include "model/state/DesignState.h"
#include "model/files/FileTesto.h"

namespace bw {

struct Modello;

// The text of a trace file; empty when the curve holds no point to write.
std::string TestoTracciato(std::uint32_t colore, const Curva& X, const Curva& Y);

// Save Red / Blue Overlay: refuses an overlay that holds no points (message
// 139); otherwise asks for the file name in the Save dialog of the window
// `finestra` (its "CommonDialog1", starting in the program's trace folder,
// asking before replacing a file) and writes the trace file. A cancelled
// dialog writes nothing; a failure shows message 183 with the reason and
// leaves any old file as it was. True when the file was written.
bool SalvaTracciato(Modello& m, const std::string& finestra, std::uint32_t colore, const Curva& X,
                    const Curva& Y);

}  // namespace bw
