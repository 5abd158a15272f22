#pragma once
// The two twin tools that read a component off a measured impedance curve:
// `frmvalf` gives an inductance and its series resistance, `frmvalc` a
// capacitance. Each is a small separate window with an instruction, two
// frequency boxes F1 < F2 in Hz, Next, and Close on its menu bar. The frame's
// Utility commands fill the tools' own impedance curve and show the impedance
// graph first; Next computes from that curve (model/InduttanzaCapacita) and
// shows the outcome's message. The window closes after a result; after a
// refusal or a failure it stays, for two other frequencies.

#include <string>

#include "model/state/Messaggi.h"
#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

// What the two windows share: layout, key filters, Validate, Next's checks
// and Close. Each twin gives its captions and its computation.
class FrmValori : public Form {
public:
    // Placed on the frame, captioned, both boxes empty, the focus in txtf1.
    void Form_Load() override;

    // Next: the two boxes checked (F2 above F1, neither empty), Freq1 and
    // Freq2 set, then the window's computation.
    void cmdavanti_Click();
    void mnuchiudi_Click();
    // The numeric key filter; Enter moves on (txtf1 to txtf2 to Next).
    void txtf1_KeyPress(int& KeyAscii);
    void txtf2_KeyPress(int& KeyAscii);
    // Leaving a box that reads 0 (or is empty) is refused with message 125.
    void txtf1_Validate(bool& Cancel);
    void txtf2_Validate(bool& Cancel);

    Label* lbldescriz = nullptr;
    Label* lblf1 = nullptr;
    TextBox* txtf1 = nullptr;
    Label* Label3 = nullptr;  // "Hz"
    Label* lblf2 = nullptr;
    TextBox* txtf2 = nullptr;
    Label* Label4 = nullptr;  // "Hz"
    CommandButton* cmdavanti = nullptr;
    QAction* mnuchiudi = nullptr;

protected:
    // `titolo` and `descrizione`: the string ids of the window's caption and
    // instruction.
    FrmValori(Program& p, const char* nome, int titolo, int descrizione);

    // The window's computation from the tools' curve at Freq1 and Freq2: the
    // message of its outcome, and whether a value was found so the window
    // may close.
    struct Esito {
        Avviso avviso;
        bool chiudi = false;
    };
    virtual Esito Calcola() = 0;

    Program& p_;

private:
    void Disponi();  // the layout (FrmValoriLayout.cpp)
    void Collega();
    void AltreFrequenze();

    int titolo_, descrizione_;
};

// Inductance and series resistance.
class FrmValf : public FrmValori {
public:
    explicit FrmValf(Program& p);
    void Form_Load() override;  // also Resistenza := 0

protected:
    Esito Calcola() override;
};

// Capacitance.
class FrmValc : public FrmValori {
public:
    explicit FrmValc(Program& p);

protected:
    Esito Calcola() override;
};

// Registers the two tools under "frmvalf" and "frmvalc"; showing one by
// that name creates it on first use and brings the same window up, its
// boxes as they were, while it is open.
void RegistraValori(Program& p);

}  // namespace bw
