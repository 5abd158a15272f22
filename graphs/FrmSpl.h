#pragma once
// The SPL window: the level at 1 W / 1 m of the designed box, which the SPL
// opener computes and draws. A measured response imported here is added at
// once to the SPL curve at its frequencies; "Add Graphics" draws the sum and
// "Delete" takes the measured response and the sum away again. The window
// keeps its own sum: the box graph's and the filter tool's commands never
// reach it, and Add Graphics draws only a sum this window made.
//
// Whatever is drawn over the graph already on the screen (the measured
// response, an overlay ticked, a trace) takes the height its grid was drawn
// with; the import's new height serves the next full drawing. Closing the
// window erases the SPL curve and both overlays.

#include <memory>

#include "graphs/FinestraGrafico.h"
#include "graphs/SovrapposizioniFinestra.h"
#include "model/files/RispostaMisurata.h"

namespace bw {

class CommandButton;

class FrmSpl : public FinestraGrafico {
public:
    FrmSpl(Program& p, ApritoriGrafici& a);
    ~FrmSpl() override;

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void mnuimportaOverlay_Click();
    void cmdsommaspl_Click();
    void cmdcancellaspl_Click();

    SovrapposizioniFinestra& sovrapposizioni() { return *sovrapposizioni_; }
    // The sum waiting for Add Graphics, if any.
    bool SommaInAttesa() const { return sommaInAttesa_; }

private:
    std::unique_ptr<SovrapposizioniFinestra> sovrapposizioni_;
    CommandButton* cmdsommaspl_ = nullptr;
    CommandButton* cmdcancellaspl_ = nullptr;
    // The last import: measured response, its sum with the SPL curve of that
    // moment, and the height they are drawn with.
    ImportazioneSpl importazione_;
    bool sommaInAttesa_ = false;
};

}  // namespace bw
