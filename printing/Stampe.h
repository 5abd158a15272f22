#pragma once
// The printouts registered by name in the program's commands, for the
// windows whose menus run them: "StampaProgetto" (the design sheet's Print
// Project), "StampaGraficoCassa" and "StampaGraficoImpedenza" (File > Print
// of the box-response and impedance graphs).

namespace bw {

struct Program;

void RegistraStampe(Program& p);

}  // namespace bw
