#pragma once
// The phase shift at a frequency: reads the two phase sequences at the
// frequency typed (model/Sfasamento) and tells the shift in degrees, the
// time offset in ms and in samples at 48 and 44.1 kHz; the offset becomes
// the delay the add-delay window proposes, and Add Delay is enabled.
//
// A separate window, one at a time, centred on the frame; shown by the
// tool's Find Offset, closed by a successful OK, its Close menu or the
// tool's Clear.

#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

class FrmFaseCompl : public Form {
public:
    explicit FrmFaseCompl(Program& p);

    void Form_Load() override;
    void txtfrequenza_Validate(bool& Cancel);
    void cmdok_Click();
    void mnuchiudi_Click();

    Frame* fraandamento = nullptr;
    OptionButton* optrelativa = nullptr;
    OptionButton* optcomplessiva = nullptr;
    Frame* frafrequenza = nullptr;
    Label* lblfrequanza = nullptr;
    TextBox* txtfrequenza = nullptr;
    Label* lblHz = nullptr;
    CommandButton* cmdok = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    void Disponi();  // the layout (FrmFaseComplLayout.cpp)
    void Collega();

    Program& p_;
};

// Registers the window under "frmfasecompl".
void RegistraFaseCompl(Program& p);

}  // namespace bw
