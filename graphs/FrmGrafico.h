#pragma once
// The impedance window: the transducer's measured impedance in ohm against
// frequency, drawn from the impedance curve of the design (ImpedenzaX in Hz,
// ImpedenzaY in ohm) at the height OffsetGraficoImpedenza. It has no open
// flag, so the graphs shown and hidden together never include it, and
// opening it leaves the stacking order alone.
//
// Whoever fills the impedance curve shows it with MostraGraficoImpedenza
// (model/curves/InsiemeGrafici.h): a window already open is redrawn with the new
// curve. It shows the curve of whoever showed it last
// (DesignState::GraficoImpedenza): a project's imported impedance or the
// inductance and capacitance tools' own. Its File > Print runs
// Program::links.StampaGraficoImpedenza (provided by the printing code).

#include "graphs/FinestraGrafico.h"

namespace bw {

class FrmGrafico : public FinestraGrafico {
public:
    FrmGrafico(Program& p, ApritoriGrafici& a);

    // Places and captions the window, then draws the grid and the curve.
    void Form_Load() override;
    // File > Print: hands the graph to the printing code.
    void mnugrafstampa_Click();
};

}  // namespace bw
