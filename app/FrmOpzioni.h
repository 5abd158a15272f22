#pragma once
// The Project Options dialog: how several drivers are wired to the
// amplifier, the amplifier's output resistance and the wall thickness of
// the box. A separate window, modeless; OK writes the three values only
// when both numbers pass, its Close command and its close box write
// nothing. The rule of OK is model/OpzioniProgetto. A new amplifier
// resistance reaches the design on the sheet at once (Frmthsm::RsCambiata),
// so that the project saves the Rs of the box it shows.

#include "model/fields/OpzioniProgetto.h"
#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;

namespace bw {

struct Program;

class FrmOpzioni : public Form {
public:
    explicit FrmOpzioni(Program& p);

    // Centred on the frame, the captions, the state's options shown.
    void Form_Load() override;

    void cmdok_Click();
    void mnuchiudi_Click();
    // Leaving a box holding 0, or nothing, is refused (message 125).
    void txtrs_Validate(bool& Cancel);
    void txtspessore_Validate(bool& Cancel);

    // Shows the options of the design state: the wiring's option button
    // (none for a wiring it does not know), Rs and the thickness. Load runs
    // it; so does a change of the options elsewhere while the dialog is open.
    void MostraOpzioni();

    Frame* fracollegamento = nullptr;
    Label* lblcollegamento = nullptr;
    OptionButton* optbiamp = nullptr;
    OptionButton* optparallelo = nullptr;
    OptionButton* optserie = nullptr;
    Frame* fraRsorgente = nullptr;
    Label* lblrs = nullptr;
    TextBox* txtrs = nullptr;
    Label* Label1 = nullptr;
    Frame* fraspessore = nullptr;
    Label* lblspessore = nullptr;
    TextBox* txtspessore = nullptr;
    Label* lblmm = nullptr;
    CommandButton* cmdok = nullptr;
    QAction* mnuchiudi = nullptr;

private:
    void Disponi();  // the layout (FrmOpzioniLayout.cpp)
    void Collega();
    void CaricaDidascalie();
    // The wiring the option buttons show: "" when none is selected.
    std::string CollegamentoScelto() const;
    void RifiutaZero(TextBox& box, bool& Cancel);
    // Of the three wirings only the chosen one (the first while none is)
    // is a stop of the Tab key.
    void FermataTab();

    Program& p_;
    // What the dialog showed for the state's options.
    TestiOpzioni mostrati_;
};

// Registers the dialog under "frmopzioni"; showing it by that name creates
// it on first use and brings the same dialog up, as it is, while it is
// open. Also makes Finestre::OpzioniProgettoCambiate refresh it.
void RegistraOpzioni(Program& p);

}  // namespace bw
