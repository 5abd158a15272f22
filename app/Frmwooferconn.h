#pragma once
// The wiring dialog: how two drivers or more share the amplifier. OK stores
// the wiring chosen and lets the sheet apply its new number of drivers; the
// Close command drops the new number; the window's close box is refused.

#include <string>

#include "platform/Form.h"

class QAction;
class QRadioButton;

namespace bw {

struct Program;

class Frmwooferconn : public Form {
    Q_OBJECT
public:
    explicit Frmwooferconn(Program& p);

    void Form_Load() override;
    // Only the window's close box (or Alt+F4) is refused, with a message.
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override;
    // OK: the wiring of the option chosen, the dialog closed, then the
    // sheet's number of drivers applied. Acts on a sheet that still awaits
    // the answer; otherwise it only closes.
    void Command1_Click();
    // Close: the dialog closed, the sheet's drivers combo back to the
    // number the design uses.
    void mnuchiudi_Click();

    QRadioButton* optbiamp = nullptr;
    QRadioButton* optparallelo = nullptr;
    QRadioButton* optserie = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    Program& p_;
};

// The wiring of the option chosen: "biamp", "parallel" or "series", the
// first selected in that order; `attuale` when none is.
std::string CollegamentoDalleOpzioni(bool biamp, bool parallelo, bool serie, const std::string& attuale);

// Registers the dialog under "frmwooferconn".
void RegistraFrmwooferconn(Program& p);

}  // namespace bw
