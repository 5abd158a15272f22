#pragma once
// The chart of twelve classic vented-box alignments (model/AllineamentiReflex).
// At opening it shows where the current vented design stands, Vb/Vas and
// Fb/Fs, and ticks the row the design lies on; OK applies the ticked row:
// the net volume, tuning and -3 dB frequency of the row go into the design
// and into the sheet's and the box graph's fields, and the sheet re-designs
// the box from them (`Program::links.CalcFbVbAlfa`), its box page
// brought into view first. The box is the design's vented box, whichever
// page the sheet shows when OK comes; a row that cannot apply is said why.
//
// A separate window, one at a time, closed (and forgotten) by OK or Close;
// the sheet shows it by name ("frmalfa") on the right button of its net
// volume when the box is vented.

#include <array>

#include "model/box/AllineamentiReflex.h"
#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

class FrmAlfa : public Form {
public:
    explicit FrmAlfa(Program& p);

    // Placed on the frame, captioned, the current ratios shown and the
    // matching row ticked.
    void Form_Load() override;
    // Applies the ticked row and has the sheet re-design the box; a row
    // that cannot apply is said why, and with no row ticked it only closes.
    void cmdok_Click();
    void mnuchiudi_Click();

    // The ticked row (0 .. 11), or -1.
    int RigaSpuntata() const;

    // The rows in the table's order: family label and option button.
    std::array<Label*, RigheAllineamento> etichette{};
    std::array<OptionButton*, RigheAllineamento> opzioni{};
    Label* lblVbSuVas = nullptr;
    TextBox* txtVbsuVas = nullptr;
    Label* lblFbsuFs = nullptr;
    TextBox* txtFbSuFs = nullptr;
    CommandButton* cmdok = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    void Disponi();  // the layout (FrmAlfaLayout.cpp)
    void Collega();

    Program& p_;
};

// Registers the chart under "frmalfa".
void RegistraAllineamenti(Program& p);

}  // namespace bw
