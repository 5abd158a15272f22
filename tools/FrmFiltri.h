#pragma once
// The filter tool: the builder who plans an active filter or an equaliser
// in front of the woofer picks its alignment, type, slope, corners, Q and
// gain, and View lays its level over the box response (orange) and its
// phase into the phase graph; Delete takes it away again.
//
// A separate window, one at a time, shown by the box graph's Insert Filters.
// While a filter is shown its inputs are locked (`Blocca`); Delete and the
// box graph's own Delete put it back to editing (`Sblocca`). Every redraw
// of the box graph (a re-design, an overlay ticked, unticked or stored, a
// calibration) draws the filter shown again, so the tool never claims a
// filter the graph no longer shows.
//
// One class in three files:
//   FrmFiltriLayout.cpp   the rows, buttons and menus as designed
//   FrmFiltri.cpp         Load, the boxes' rules (alignment, type, slope,
//                         gain, leaving a box, keys), the menus
//   FrmFiltriComandi.cpp  View, Delete, Cancel, closing, Blocca / Sblocca,
//                         and what the box graph asks of the tool
// The rules are in model/RegoleFiltri, the filter in model/RispostaFiltro,
// its effects on the box graph in model/GraficoCassa.

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

class QAction;
class QMenu;

namespace bw {

struct Program;

class FrmFiltri : public Form {
public:
    explicit FrmFiltri(Program& p);

    void Form_Load() override;
    // Closing with a filter shown takes the filter and the sums that hold it
    // away, and nothing else (the overlays and a measured response stay).
    void Form_Unload(bool& cancel) override;

    void cmballineamento_Click();
    void cmballineamento_LostFocus();
    void cmbtipo_Click();
    void cmbtipo_LostFocus();
    void cmbpendenza_Click();
    void cmbpendenza_LostFocus();
    void cmbgain_Change();
    void txtfrequenza_Validate(TextBox& box, bool& Cancel);

    void cmdvisualizza_Click();  // View
    void cmdcanc_Click();        // Delete
    void cmdannulla_Click();     // Cancel
    void mnuchiudi_Click();
    void mnucalcolatrice_Click();
    void mnuguida_Click();
    void mnuinformazioni_Click();

    // The seven inputs locked on grey, or unlocked on the window colour.
    void Blocca();
    void Sblocca();
    // The box graph's Delete took the filter away: back to editing.
    void DopoCancellaGrafico();

    // The remembered inputs.
    std::string Allineamento;
    std::string TipoFiltro;
    int OrdineFiltro = 2;
    float Guadagno = 0;
    float Ft = 50;
    float Finf = 20;

    Label* lblallineamento = nullptr;
    Combo* cmballineamento = nullptr;
    Label* lbltipo = nullptr;
    Combo* cmbtipo = nullptr;
    Label* lblQ = nullptr;
    Combo* cmbQ = nullptr;
    Label* lblpendenza = nullptr;
    Combo* cmbpendenza = nullptr;
    Label* lblft = nullptr;
    TextBox* txtft = nullptr;
    Label* lblfl = nullptr;
    Label* lblFh = nullptr;
    TextBox* txtFinf = nullptr;
    Label* lblfhi = nullptr;
    Label* lblboost = nullptr;
    Combo* cmbgain = nullptr;
    CommandButton* cmdvisualizza = nullptr;
    CommandButton* cmdcanc = nullptr;
    CommandButton* cmdannulla = nullptr;
    QMenu* mnufile = nullptr;
    QAction* mnuchiudi = nullptr;
    QMenu* mnusintesi = nullptr;
    QMenu* mnupassivo = nullptr;
    QAction* mnulowpass = nullptr;
    QAction* mnuhipass = nullptr;
    QAction* mnuattivo = nullptr;
    QAction* mnucalcolatrice = nullptr;
    QMenu* mnuinfo = nullptr;
    QAction* mnuguida = nullptr;
    QAction* mnuinformazioni = nullptr;

private:
    void Disponi();          // FrmFiltriLayout.cpp
    void CollegaCampi();     // FrmFiltri.cpp
    void CollegaComandi();   // FrmFiltriComandi.cpp
    // A combo's text after it is left, and the rule of the entry it holds
    // when that is not the entry in use (`inUso`).
    void LasciaCombo(Combo& box, const char* predefinito, bool avvisaZero, void (FrmFiltri::*regola)(),
                     const std::string& inUso);
    // Buttons and Synthesis menu of the editing state (true) or of a shown
    // filter (false).
    void StatoModifica(bool modifica);

    Program& p_;
    bool filtroMostrato_ = false;
};

// Registers the tool under "frmfiltri" and provides what the box graph asks
// of it (`Program::links`: MostraFiltri, FiltriDopoSomma,
// FiltriDopoCancella).
void RegistraFiltri(Program& p);

}  // namespace bw
