#pragma once
// The box-response and impedance graphs printed by themselves, each on one
// page from its window's File > Print: a header with the title and the time
// stamp, the graph as the window draws it inside a frame, value labels on
// its left, frequency labels under it and the names of the axes. The header
// and the frequency axis's name are Italian in every language.

namespace bw {

struct Program;

// frmgrafcassa's mnugrafstampa: the graph of `pctgraf`, titled by the
// project (TitoloProgetto), levels in dB.
void StampaGraficoCassa(Program& p);
// frmgrafico's mnugrafstampa: the graph of `pctgrafimp`, values in ohm,
// titled by the file of the curve it shows: the project's imported
// measurement (TitoloFileImpedenza) or the file the inductance and
// capacitance tools opened.
void StampaGraficoImpedenza(Program& p);

}  // namespace bw
