#pragma once
// The phase window: the phase of the designed box's response, +180 degrees
// at the top to -180 at the bottom, with the filter's phase and the sum of
// both laid over it while a filter is shown (the phase opener draws them),
// and the red and blue overlays. The overlays are shared with the
// phase-offset tool: the tool stores its sequences into them and redraws
// this graph through RidisegnaGraficoFase (model/InsiemeGrafici); it reads
// and writes none of this window's controls. Closing the window erases the
// phase curve, both overlays and the phase with the filter, for the tool
// as well.

#include <memory>

#include "graphs/FinestraGrafico.h"
#include "graphs/SovrapposizioniFinestra.h"

namespace bw {

class FrmFase : public FinestraGrafico {
public:
    FrmFase(Program& p, ApritoriGrafici& a);
    ~FrmFase() override;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    SovrapposizioniFinestra& sovrapposizioni() { return *sovrapposizioni_; }

private:
    std::unique_ptr<SovrapposizioniFinestra> sovrapposizioni_;
};

}  // namespace bw
