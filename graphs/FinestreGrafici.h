#pragma once
// The seven graph windows and their registration by name.

#include "graphs/FinestraGrafico.h"
#include "graphs/FrmFase.h"
#include "graphs/FrmPotenza.h"
#include "graphs/FrmSpl.h"
#include "graphs/FrmGrafico.h"

namespace bw {

// Registers the seven graph windows by name, so that the model and the other
// windows reach them (each created and loaded on first touch), and lets the
// model redraw the box graph. Returns the openers table the windows' Show
// menus call, for the code that provides the openers to fill in; it lives as
// long as the program.
ApritoriGrafici& RegistraFinestreGrafici(Program& p);

// The box-response window built ahead while the program waits for the
// builder, and again a while after each one taken: the first box designed
// only loads and draws it. `apritori` is what the registration returned.
void PreparaGraficoCassa(Program& p, ApritoriGrafici& apritori);

}  // namespace bw
