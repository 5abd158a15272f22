#pragma once
// The three graphs a builder draws again at another amplifier power: cone
// excursion, maximum SPL and port air velocity. Each window has the power
// box `txtpot` (W rms) and Redraw (`cmdcalc`). Its Load fills the box from
// the design sheet's power (the amplifier power: N times one driver's
// rating with N drivers in parallel; the maximum SPL shows the sheet's text
// unchanged); Redraw draws the curve again with the power typed and puts it
// in the graph's title. The sheet's own power is never changed here.
//
// The power rule is model/FunzioniGrafici's, the same as the openers': a
// Redraw with the power its Load showed draws the opener's curve in every
// wiring and box type.

#include <string>

#include "graphs/FinestraGrafico.h"
#include "model/curves/FunzioniGrafici.h"

namespace bw {

class CommandButton;
class TextBox;

class FinestraPotenza : public FinestraGrafico {
public:
    void Form_Load() override;

    void cmdcalc_Click();
    // A power box left reading 0 is refused (message 125): no curve is drawn
    // at no power.
    void txtpot_Validate(bool& Cancel);

protected:
    // `titolo` names the graph's title label, `frequenza` its axis label.
    FinestraPotenza(Program& p, ApritoriGrafici& a, DescrizioneGrafico d, GraficoPotenza g,
                    const char* titolo, const char* frequenza);
    // The window's own labels and the captions of its Load.
    virtual void CaricaEtichette() = 0;

    GraficoPotenza g_;
    const char* titolo_;

private:
    TextBox* txtpot_ = nullptr;
    CommandButton* cmdcalc_ = nullptr;
    // The power text the Load showed, put back when Redraw refuses a power.
    std::string potenzaCaricata_;
};

// Cone excursion, with the driver's Xmax as a red line.
class FrmEscursione : public FinestraPotenza {
public:
    FrmEscursione(Program& p, ApritoriGrafici& a);

protected:
    void CaricaEtichette() override;
};

// Maximum SPL at the amplifier's power.
class FrmSplMax : public FinestraPotenza {
public:
    FrmSplMax(Program& p, ApritoriGrafici& a);

protected:
    void CaricaEtichette() override;
};

// Port air velocity, against 5 % and 7.5 % of the speed of sound.
class FrmAirspeed : public FinestraPotenza {
public:
    FrmAirspeed(Program& p, ApritoriGrafici& a);

protected:
    void CaricaEtichette() override;
};

}  // namespace bw
