#pragma once
// The red and blue overlays on a graph window of the family (box response,
// SPL, phase): the buttons "1" and "2" that store the window's curve, the
// check boxes that show and hide the copies, and the window's Save Red /
// Save Blue Overlay and trace-import menus. The rules are those of
// model/Sovrapposizioni; the handlers here only call them.
//
// A window joins the family by making one in its constructor and placing
// its group in the layout:
//
//     sovrapposizioni_ = std::make_unique<SovrapposizioniFinestra>(*this, p_, SovrapposizioniSpl());
//     pannello()->addWidget(sovrapposizioni_->riquadro());
//
// and, when it keeps overlays across closing (the box graph), by calling
// RipristinaSovrapposizioni in its Load.

#include "model/curves/Sovrapposizioni.h"

class QGroupBox;

namespace bw {

class CheckBox;
class CommandButton;
class FinestraGrafico;
struct Program;

class SovrapposizioniFinestra {
public:
    SovrapposizioniFinestra(FinestraGrafico& w, Program& p, const FamigliaSovrapposizioni& f);

    // The group of the overlay controls, for the window's layout.
    QGroupBox* riquadro() const { return riquadro_; }
    const FamigliaSovrapposizioni& famiglia() const { return f_; }

    void cmdset1_Click();
    void cmdset2_Click();
    void chkonoff1_Click();
    void chkonoff2_Click();
    void mnusalvaRosso_Click();
    void mnusalvaBlu_Click();
    void mnuimportatracciato_Click();

    CommandButton* cmdset1 = nullptr;
    CommandButton* cmdset2 = nullptr;
    CheckBox* chkonoff1 = nullptr;
    CheckBox* chkonoff2 = nullptr;

private:
    Program& p_;
    const FamigliaSovrapposizioni& f_;
    QGroupBox* riquadro_ = nullptr;
};

}  // namespace bw
