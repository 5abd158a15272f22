#pragma once
// The design tools' windows, registered by name so that every menu that
// offers a tool shows it with `finestre.Show(name)`.

namespace bw {

struct Program;

// Registers each tool window of this folder ("frmcalcolatrice",
// "frmdimensioni", "frmalfa", ...).
void RegistraStrumenti(Program& p);

}  // namespace bw
