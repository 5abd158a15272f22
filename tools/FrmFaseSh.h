#pragma once
// The phase-offset tool: two measured phase sequences (model/SequenzeFase),
// pasted from the clipboard or read from trace files, drawn on the tool's
// frequency-phase graph; either stored as the red or blue phase overlay it
// shares with the phase graph (model/GraficoSfasamento); the phase shift
// and time offset at a frequency (`frmfasecompl`) and a delay added to one
// sequence (`frmsommadelay`).
//
// A child window of the frame, at most one, shown by the frame's Utility >
// Phase Offset. Clear (`CancellaTutto`) returns it to the empty state; it
// runs from Cancel and whenever the window closes. Nothing is written to
// disk and the user's clipboard is never emptied by Clear or closing.

#include "model/curves/Sovrapposizioni.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Picture.h"

class QAction;
class QLineEdit;

namespace bw {

struct Program;

class FrmFaseSh : public Form {
public:
    explicit FrmFaseSh(Program& p);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // Clear: both sequences, the phase overlays, the delayed phase and the
    // offset windows gone; the buttons as after Load.
    void CancellaTutto();

    // Paste and Import Phase Overlay (FrmFaseShSequenze.cpp).
    void cmdimporta_Click();
    void mnuimportafase_Click();

    // The overlays (FrmFaseShSovrapposizioni.cpp).
    void cmdset1_Click();
    void cmdset2_Click();
    void chkonoff1_Click();
    void chkonoff2_Click();
    void mnusalvarosso_Click();
    void mnusalvablu_Click();

    void pctgrafFase_MouseDown(int Button, int Shift, float X, float Y);
    void pctgrafFase_MouseUp(int Button, int Shift, float X, float Y);
    void cmdcancella_Click();
    void cmdchiudi_Click();
    void mnuchiudifase_Click();
    void cmdcalcola_Click();
    void cmdsomma_Click();
    void mnucalcolatrice_Click();
    void mnuguida_Click();
    void mnuinformazioni_Click();

    PictureBox* pctgrafFase = nullptr;
    QLineEdit* txtposFase = nullptr;
    CommandButton* cmdset1 = nullptr;
    CommandButton* cmdset2 = nullptr;
    CheckBox* chkonoff1 = nullptr;
    CheckBox* chkonoff2 = nullptr;
    CommandButton* cmdimporta = nullptr;
    CommandButton* cmdcalcola = nullptr;
    CommandButton* cmdsomma = nullptr;
    CommandButton* cmdcancella = nullptr;
    CommandButton* cmdchiudi = nullptr;
    QAction* mnuimportafase = nullptr;
    QAction* mnusalvarosso = nullptr;
    QAction* mnusalvablu = nullptr;
    QAction* mnuchiudifase = nullptr;
    QAction* mnucalcolatrice = nullptr;
    QAction* mnuguida = nullptr;
    QAction* mnuinformazioni = nullptr;

private:
    void Disponi();  // the layout (FrmFaseShLayout.cpp)
    void Collega();
    void CaricaDidascalieMenu();
    // The loading commands, Set and Find Offset by the sequences loaded.
    void AggiornaPulsanti();
    // A sequence just loaded, drawn over the graph in its colour.
    void DisegnaSequenza(int n);
    void Memorizza(Sovrapposizione c);
    void Spunta(Sovrapposizione c);
    void Salva(Sovrapposizione c);
    // The phase graph's check boxes and save menus follow the shared flags.
    void SeguiGraficoFase();

    Program& p_;
};

// Registers the tool under "frmFaseSh".
void RegistraFaseSh(Program& p);

}  // namespace bw
