#pragma once
// Add Delay: one phase sequence delayed by a time (model/Sfasamento,
// FaseRitardata), drawn on the phase-offset tool's graph in place of its
// own phase so the user sees whether the two sequences line up. Add draws
// the delayed phase, Cancel the sequence's own again; Close keeps the
// delayed phase as the sequence's phase (only after an Add in this window).
//
// A child window of the frame, one at a time, centred in it; shown by the
// tool's Add Delay and closed by the tool's Clear. It keeps its own
// delayed-phase array: no other window's curve is touched.

#include "model/state/DesignState.h"
#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

class FrmSommaDelay : public Form {
public:
    explicit FrmSommaDelay(Program& p);

    void Form_Load() override;
    void opt1_Click();
    void opt2_Click();
    void txtfase1_Validate(bool& Cancel);
    void txtfase2_Validate(bool& Cancel);
    void txtfase1_LostFocus();
    void txtfase2_LostFocus();
    void cmdsfasadelay_Click();
    void cmdannulla_Click();
    void cmdchiudi_Click();
    void mnuchiudi_Click();

    // The delayed phase of the last Add (or the sequence's own after
    // Cancel), and the sequence it belongs to (0: no Add yet).
    const Curva& FaseRitardata() const { return faseRitardata_; }
    int SequenzaRitardata() const { return sequenza_; }

    OptionButton* opt1 = nullptr;
    TextBox* txtfase1 = nullptr;
    Label* Label1 = nullptr;
    OptionButton* opt2 = nullptr;
    TextBox* txtfase2 = nullptr;
    Label* Label2 = nullptr;
    CommandButton* cmdsfasadelay = nullptr;
    CommandButton* cmdannulla = nullptr;
    CommandButton* cmdchiudi = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    void Disponi();  // the layout (FrmSommaDelayLayout.cpp)
    void Collega();
    // Chooses sequence `s` (1 or 2): its field enabled, white and showing
    // the delay; the other disabled, grey and empty.
    void Scegli(int s);
    void LostFocus(TextBox& t);
    // The tool's graph with both sequences, `sostituita` (when given) in
    // place of the phase of sequence `sequenza_`.
    void Ridisegna(const Curva* sostituita);

    Program& p_;
    Curva faseRitardata_;
    int sequenza_ = 0;
};

// Registers the window under "frmsommadelay".
void RegistraSommaDelay(Program& p);

}  // namespace bw
