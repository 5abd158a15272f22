#pragma once
// The calculator: a small separate window of digit, operator and clear keys
// under a readout that cannot be typed into. Each key is one call on the
// state machine `Calcolatrice`; the window shows its readout and, on a
// division by zero, the message the machine asks for.

#include <array>
#include <memory>

#include "model/tools/Calcolatrice.h"
#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

class FrmCalcolatrice : public Form {
public:
    // The calculator outlives its window: the operands stay from one
    // opening to the next, as only C forgets them.
    FrmCalcolatrice(Program& p, std::shared_ptr<Calcolatrice> calcolo);

    // Placed by the frame, captioned, and the readout at "0".
    void Form_Load() override;

    void Number_Click(int Index);    // the digit Index
    void Decimal_Click();
    void Operator_Click(int Index);  // acts by the key's caption
    void Percent_Click();
    void CancelEntry_Click();
    void Cancel_Click();
    void mnuchiudi_Click();

    // The controls, by the names the window is known by ("Number(7)").
    Label* Readout = nullptr;
    std::array<CommandButton*, 10> Number{};
    std::array<CommandButton*, 5> Operator{};  // "/", "+", "X", "-", "="
    CommandButton* Decimal = nullptr;
    CommandButton* Percent = nullptr;
    CommandButton* Cancel = nullptr;
    CommandButton* CancelEntry = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    void Disponi();  // the layout (FrmCalcolatriceLayout.cpp)
    void Collega();
    // The opening steps, run by Load and again by C.
    void Apertura();
    void MostraReadout();

    Program& p_;
    std::shared_ptr<Calcolatrice> calcolo_;
};

// Registers the calculator under "frmcalcolatrice"; showing it by that name
// creates it on first use.
void RegistraCalcolatrice(Program& p);

}  // namespace bw
