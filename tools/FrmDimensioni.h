#pragma once
// The inner-dimension editor: the builder types the width, height or depth
// the room allows, and Modify works out the others for the same gross
// volume, by the side ratio of a prismatic box or the side-wall tilt of a
// trapezoidal one (model/ModificaDimensioni), writes them on the design
// sheet and into the stored dimensions, and closes.
//
// A separate window, one at a time; the sheet shows it by name
// ("frmdimensioni") on a double click on its width, height or depth. The
// boxes open with the sheet's three dimensions; only the user's edits count
// as changes (they mark the project modified and DimensioniCambiate). A
// Modify the solver refuses shows its message and leaves the editor open
// with what was typed.

#include "model/box/ModificaDimensioni.h"
#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

class FrmDimensioni : public Form {
public:
    explicit FrmDimensioni(Program& p);

    // Placed on the frame, captioned, the boxes filled from the sheet.
    void Form_Load() override;

    // Modify: solves, writes the sheet's fields and the stored dimensions,
    // closes; or shows why it cannot and stays open.
    void cmdinserisci_Click();
    // Cancel and the Close menu close the window, writing nothing.
    void cmdannulla_Click();
    void mnuchiudi_Click();

    // The three boxes share one rule per event, each on its own box. Change
    // runs for the user's edits only (the texts Load copies in are none).
    void txtmanual_Change(TextBox& box);
    void txtmanual_KeyPress(TextBox& box, int& KeyAscii);
    void txtmanual_Validate(TextBox& box, bool& Cancel);
    // The locking rule: the box that must follow the edited ones turns
    // read-only, on the button-face colour, until the window closes.
    void txtmanual_LostFocus(TextBox& box);

    // Which boxes the user changed since Load (Modify's case follows them).
    bool LarghezzaModificata = false;
    bool AltezzaModificata = false;
    bool ProfonditaModificata = false;

    // The controls, by the names the window is known by.
    Label* lblLmanual = nullptr;
    TextBox* txtLmanual = nullptr;
    Label* lblHmanual = nullptr;
    TextBox* txtHmanual = nullptr;
    Label* lblPmanual = nullptr;
    TextBox* txtPmanual = nullptr;
    CommandButton* cmdinserisci = nullptr;
    CommandButton* cmdannulla = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    void Disponi();  // the layout (FrmDimensioniLayout.cpp)
    void Collega();
    // The sheet's shape, by the texts of the current language.
    FormaCassa Forma();
    bool& Modificata(const TextBox& box);
    // The end of a trapezoid's Modify: the sheet's tilt box takes the focus.
    void FuocoAlleInclinazioni();
    void AzzeraModificate();

    Program& p_;
};

// Registers the editor under "frmdimensioni"; showing it by that name
// creates it on first use and only brings an open one forward.
void RegistraDimensioni(Program& p);

}  // namespace bw
