#pragma once
// Provides the printouts to the windows whose menus run them
// (`Program::links`): StampaProgetto (the design sheet's Print
// Project), StampaGraficoCassa and StampaGraficoImpedenza (File > Print of
// the box-response and impedance graphs).

namespace bw {

struct Program;

void RegistraStampe(Program& p);

}  // namespace bw
