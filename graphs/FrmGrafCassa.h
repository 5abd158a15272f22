#pragma once
// The box-response window: the predicted transfer function of the designed
// box, its -3 dB frequency, the red and blue overlays, a measured response
// laid over it (green) with its calibration, the sum of the box response
// with the measured response and/or the filter (magenta), and the legend of
// those curves. The box design creates it on first use and redraws it.
//
// One class in three files:
//   FrmGrafCassa.cpp        layout, Load, Activate, Unload, wiring
//   FrmGrafCassaMisura.cpp  the measured-response import, +1 / -1 dB, Apply
//                           and the calibration box's keys
//   FrmGrafCassaSomme.cpp   Sum and its three sums, Delete, Insert Filters
// The overlays are the family's (SovrapposizioniFinestra); the rules behind
// the handlers are in model/GraficoCassa and model/RispostaMisurata.

#include <memory>

#include "graphs/FinestraGrafico.h"
#include "graphs/SovrapposizioniFinestra.h"
#include "model/curves/GraficoCassa.h"

namespace bw {

class CheckBox;
class CommandButton;
class TextBox;

class FrmGrafCassa : public FinestraGrafico {
public:
    FrmGrafCassa(Program& p, ApritoriGrafici& a);
    ~FrmGrafCassa() override;

    void Form_Load() override;
    void Form_Look() override;
    // Shows the -3 dB frequency of the design's box.
    void Form_Activate() override;
    // Closes the filter tool with the graph it draws on; the measured
    // response and the sums on view go with the window.
    void Form_Unload(bool& cancel) override;
    // File > Print: hands the graph to the printing code.
    void mnugrafstampa_Click();

    void mnuimportaOverlay_Click();
    void cmdpiu_Click();
    void cmdmeno_Click();
    void cmdcalibra_Click();
    void txtdbcal_KeyPress(int& KeyAscii);
    void cmdsomma_Click();
    void cmdcancella_Click();
    void mnufiltri_Click();

    // The three sums of the Sum button, each into SommaX and SommaY.
    void SommaTutto();
    void SommaFiltro();
    void SommaRisposta();

    // A box designed anew: the graph drawn again with all it shows over the
    // new response (RidisegnaCassaRiprogettata): the overlays shown, the
    // measured response held, the filter shown, and a sum with that filter
    // worked out again; a sum with the measured response alone goes.
    void RidisegnaNuovaCassa();

    // The measured response held while the window is open (ImportX,
    // ImportY, Calibrazione): gone when it closes.
    const MisuraCassa& misura() const;

    CheckBox* chkonoff1 = nullptr;
    CheckBox* chkonoff2 = nullptr;
    SovrapposizioniFinestra& sovrapposizioni() { return *sovrapposizioni_; }

private:
    void CollegaMisura();
    void CollegaSomme();
    MisuraCassa& Misura();
    // Height of whatever is laid over the graph now on the picture.
    int AltezzaSopra();

    std::unique_ptr<SovrapposizioniFinestra> sovrapposizioni_;
    CommandButton* cmdsomma_ = nullptr;
    CommandButton* cmdcancella_ = nullptr;
    CommandButton* cmdpiu_ = nullptr;
    CommandButton* cmdmeno_ = nullptr;
    TextBox* txtdbcal_ = nullptr;
    CommandButton* cmdcalibra_ = nullptr;
};

// The -3 dB text of the design's box, whichever page of the sheet is shown:
// the vented box's or the closed box's, "****" when that box has none or
// there is no box.
std::string TestoF3dB(const ValoriCassa& s);

}  // namespace bw
