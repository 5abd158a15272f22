#pragma once
// The box-response window: the predicted transfer function of the designed
// box, its -3 dB frequency, the legend of the curves that can be laid over
// it (measured response, filter, sum) and the calibration of a measured
// response. The box design creates it on first use and redraws it.

#include "graphs/FinestraGrafico.h"

class QCheckBox;

namespace bw {

class FrmGrafCassa : public FinestraGrafico {
public:
    FrmGrafCassa(Program& p, ApritoriGrafici& a);

    void Form_Load() override;
    // Shows the -3 dB frequency of the box type on the sheet's selected tab.
    void Form_Activate() override;
    // Closes the filter tool with the graph it draws on.
    void Form_Unload(bool& cancel) override;
    // File > Print: hands the graph to the printing code.
    void mnugrafstampa_Click();

    QCheckBox* chkonoff1 = nullptr;
    QCheckBox* chkonoff2 = nullptr;
};

// The -3 dB text for the box type of the sheet's selected tab: the vented
// box's when the tab is "ref", the closed box's when it is "chi", "****"
// when that box has none or another tab is selected.
std::string TestoF3dB(const DesignState& s, const std::string& chiaveScheda);

}  // namespace bw
