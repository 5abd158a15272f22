#pragma once
// The box-type dialog: shown when the builder declines the box Compute
// recommends. It shows the driver's EBP and a list of the two box types,
// the one the EBP suits chosen; closing it, by OK, its Close command or its
// close box, designs the box chosen on the sheet that asked.

#include "platform/Form.h"

class QAction;
class QComboBox;

namespace bw {

struct Program;

class Frmbox : public Form {
    Q_OBJECT
public:
    explicit Frmbox(Program& p);

    void Form_Load() override;
    // Whichever way it closes: the sheet that still awaits the choice
    // designs the box of the list's text; otherwise nothing happens.
    void Form_Unload(bool& cancel) override;
    void cmdok_Click();
    void mnuchiudi_Click();

    // A list only: no typed text can leave the project without a box.
    QComboBox* cmbtipobox = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    Program& p_;
};

// Registers the dialog under "frmbox".
void RegistraFrmbox(Program& p);

}  // namespace bw
