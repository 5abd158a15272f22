#pragma once
// The design sheet: the window that holds the one open project. Its pages
// (General, Parameters, Dimensions, the box once designed, Settings) are
// frames lying on top of one another over the tab strip; selecting a tab
// shows one frame and hides the others. The controls carry the names the
// rest of the program reaches them by ("txtfs", "cmbDoa", "imgforma(0)").

#include <string>
#include <vector>

#include "platform/Form.h"

class QGroupBox;

namespace bw {

struct Program;

class Frmthsm : public Form {
    Q_OBJECT
public:
    explicit Frmthsm(Program& p);
    ~Frmthsm() override;

    void Form_Load() override;

    // The two Next buttons: both lead to the Parameters page.
    void cmdnext_Click();
    void cmdnext1_Click();
    // Runs whenever a tab becomes selected, by the user or by code.
    void TabStrip1_Click();

    // Settings page: the air.
    void txttemperatura_Change();
    void txtpressione_Change();
    // False when the text is refused and the focus must stay in the field.
    bool txttemperatura_LostFocus();
    bool txtpressione_LostFocus();
    void cmddefault_Click();

    // The temperature and pressure texts against which leaving those fields
    // decides whether the air changed: the texts shown when the Settings
    // page was last selected, or before the last Default.
    std::string TemperaturaPrecedente;
    std::string PressionePrecedente;

    // The key of the selected tab ("gen", "par", "dim", "imp", "chi", "ref").
    std::string ChiaveSelezionata();
    // Selects a tab by its index (1 = the first) or by its key; the tab
    // handler runs before this returns.
    void SelezionaScheda(int indice);
    void SelezionaScheda(const std::string& chiave);
    // The captions of the tabs, in order.
    std::vector<std::string> Schede();
    // The box tab: inserted at index 4 (before Settings) with the key "chi"
    // (closed box) or "ref" (vented box) and selected; removed again when the
    // design is dropped.
    void AggiungiSchedaCassa(const std::string& chiave);
    void RimuoviSchedaCassa();
    // Gives a control the focus by name.
    void Focus(const std::string& nome);

    // Locking: a locked field refuses typing only; it keeps its text and
    // colour and still takes the focus.
    bool Locked(const std::string& nome);
    void SetLocked(const std::string& nome, bool bloccato);

private:
    void CaricaDidascalie();
    void CaricaDidascalieMenu();

    void CostruisciMenu();
    void CostruisciGenerale();
    void CostruisciParametri();
    void CostruisciDimensioni();
    void CostruisciCassa();
    void CostruisciImpostazioni();
    void OrdineTabulazione();
    void Collega();

    // The box tab's page display: frames, box shape and port shape by key.
    void MostraPaginaCassa(const std::string& chiave);
    // Shows one page frame (visible and enabled) and hides the others.
    void MostraPagina(const char* frame);

    Program& p_;
};

// Registers the sheet under "frmthsm" so that the model and the other
// windows reach it by name; touching it creates and loads it.
void RegistraFoglio(Program& p);
// The sheet, created and loaded on first touch.
Frmthsm& Foglio(Program& p);

}  // namespace bw
