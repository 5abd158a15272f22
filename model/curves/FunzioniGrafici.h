#pragma once
// The openers of the predicted graphs beyond the box response: cone
// excursion, port air velocity, phase, SPL at 1 W / 1 m and maximum SPL.
// Each reads the design sheet and the design state, picks the vented
// formulas when the design's box is vented and the closed ones otherwise
// (whichever page of the sheet is shown), shows its graph window and has
// the curve procedure of CurveCassa compute the curve and draw it there.
// The graph windows' Show menus call them; the power windows' Redraw draws
// the same curves at another amplifier power through CurvaAPotenza.
//
// Power, one rule for both box types and for the openers and Redraw alike:
// the sheet's power P is the rating of one driver; the amplifier delivers
// P' = N P with N drivers in parallel and P otherwise (the power the
// excursion and air-velocity windows show); each driver receives P' / N in
// series and in parallel, and P' when bi-amplified.

#include <string>

#include "model/state/DesignState.h"
#include "model/state/Finestre.h"

namespace bw {

// The amplifier power for the sheet's power P of one driver.
double PotenzaAmplificatore(double P, int NumDriver, const std::string& Collegamento);
// What each driver receives of the amplifier power Pamp.
double PotenzaPerDriver(double Pamp, int NumDriver, const std::string& Collegamento);

// The box phase with the filter's phase added, point by point over the
// phase grid's 6827 points, each sum wrapped into [-180, 180) (AvvolgiFase:
// 190 gives -170, 180 gives -180); one spare element 0 after the last point.
// A point either curve lacks is 0.
Curva FaseConFiltro(const Curva& FiltroFase, const Curva& FaseY);

// What the openers read of the sheet and of the state. Empty or
// non-numeric texts read 0.
struct IngressiGrafici {
    bool reflex = false;  // the design's box is vented
    double P = 0;         // txtpotenza: one driver's power, W rms
    double Fs = 0;        // FsImpedenza when not 0, else txtfs
    double Fb = 0;        // txtfb
    double Sd = 0;        // txtsd, m2
    double Qes = 0;       // txtqes
    double Cms = 0, Bl = 0, Re = 0;  // txtcms, txtbl, txtrvc
};
IngressiGrafici LeggiIngressiGrafici(Modello& m);

// The five openers (the closed box's air velocity shows message 132 and
// opens nothing).
void MostraGraficoEscursione(Modello& m);
void MostraGraficoVelocita(Modello& m);
void MostraGraficoFase(Modello& m);
void MostraGraficoSpl(Modello& m);
void MostraGraficoSplMax(Modello& m);

// The graphs drawn at a power.
enum class GraficoPotenza { Escursione, SplMax, Velocita };
// The window of each.
const char* NomeFinestraPotenza(GraficoPotenza g);
// Draws the graph on its window (shown first) for the amplifier power Pamp
// (the maximum SPL: the power as the sheet gives it), the other inputs read
// as the openers read them. True when drawn; the air velocity of a closed
// box shows message 132 and draws nothing.
bool CurvaAPotenza(Modello& m, GraficoPotenza g, double Pamp);
// Whether the graph can be drawn for the design's box: not the air velocity
// of a box that is not vented, which shows message 132 (title 133) instead.
bool GraficoPossibile(Modello& m, GraficoPotenza g);
// The graph's title for the power text `potenza`: as the window's Load sets
// it (`caricamento`) or as Redraw does (the maximum SPL's without " @ ").
std::string TitoloPotenza(GraficoPotenza g, const StringTable& str, const std::string& potenza, bool caricamento);
// The power a window of the family shows when it opens, from the sheet's:
// P' for the excursion and the air velocity, P itself for the maximum SPL.
double PotenzaIniziale(GraficoPotenza g, double P, int NumDriver, const std::string& Collegamento);

}  // namespace bw
