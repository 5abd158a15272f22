#pragma once
// The predicted curves of the designed box beyond its response: the SPL at
// 1 W / 1 m and at full power, the cone excursion against Xmax, the air
// velocity in the ports against the chuffing limits, and the phase.
//
// Each curve is computed by a pure function (no state, no window) that
// fills a CurvaCalcolata, so that it can be checked and timed on its own;
// the procedures below it take their values from the design state, refuse
// what cannot give a curve with one message, and only then store the curve
// and draw it with its grid on its graph window's picture.
//
// All curves take the box losses from the state's QL (the losses the box
// response was drawn with), and the vented box's compliance ratio from the
// total compliance NumDriver * Vas, as the box response does.

#include <string>

#include "model/state/DesignState.h"

namespace bw {

struct Modello;

// The curve grids: f = 0.7324 (i + 1) Hz, the frequency accumulated point
// by point as on the box-response grid.
inline constexpr int PuntiSpl = 2732;          // to about 2 kHz: SPL, maximum SPL, air velocity
inline constexpr int PuntiEscursione = 1366;   // to about 1 kHz
inline constexpr int PuntiFase = 6827;         // to about 5 kHz
// The vented-box excursion starts 10 Hz up: f = 10 + 0.7324 (i + 1).
inline constexpr double InizioEscursioneReflex = 10;
// Fixed heights of the excursion graph (mm) and of the phase graph (degrees).
inline constexpr int AltezzaEscursione = 20;
inline constexpr int AltezzaFase = 180;
// The usual port losses of the air-velocity graph: absorption and port.
inline constexpr double QAssorbimento = 20;
inline constexpr double QCondotto = 80;

// Why a curve was not computed.
enum class EsitoCurva {
    Ok,
    Potenza,    // a power of 0 or less (message 136)
    Logaritmo,  // a logarithm of 0 or less (message 191)
    Valori,     // a value that would divide by zero, or a result that is no number (284)
    Condotto,   // no port area (285)
};

// A computed curve: X = 20 log10 f, Y in the graph's units, each array with
// its spare element (0) after the last point; `massimo` is the largest Y,
// starting from 0.
struct CurvaCalcolata {
    Curva x, y;
    double massimo = 0;
};

// The air the curves are computed in.
struct Aria {
    double densita = 0;   // kg/m3
    double velSuono = 0;  // m/s
};

// Half-space level at 1 m for 1 W of one driver (dB), from its reference
// efficiency eta0 = 4 pi^2 / c^3 * Fs^3 * V / Qes (V of one driver, Qes
// without the amplifier's resistance).
EsitoCurva LivelloUnWatt(const Aria& aria, double Fs, double V, double Qes, double& livello);
// What the drivers add to the reference level: 20 log10 NumDriver, but
// nothing when they are wired in series.
double LivelloDriver(int NumDriver, const std::string& Collegamento);

// SPL curves (dB) for the reference level R: the closed box's second-order
// high-pass of Qtc and Fc, the vented box's fourth-order high-pass of tuning
// Fb, net volume Vb, total compliance VasT and losses QL.
EsitoCurva CalcolaSplChiusa(double Qtc, double Fc, double R, CurvaCalcolata& c);
EsitoCurva CalcolaSplReflex(double Fs, double VasT, double Qts, double Fb, double Vb, double QL,
                            double R, CurvaCalcolata& c);

// Closed-box cone excursion, mm peak, for a driver of compliance volume V,
// Qes, cone area Sd (m2) and resonance Fs driven with the power Pdriver (W),
// in a box of resonance Fc, total Q Qtc and compliance ratio alfa =
// VasT / apparent volume: the driver's static excursion
// sqrt(2) Bl Eg Cms / Re shrunk by the box's stiffness (1 + alfa), through the
// second-order low-pass of Fc and Qtc. Values above the 20 mm of the graph
// are kept at 20.
struct DatiEscursioneChiusa {
    double V = 0, Qes = 0, Sd = 0, Fs = 0, Pdriver = 0, Fc = 0, Qtc = 0, alfa = 0;
};
EsitoCurva CalcolaEscursioneChiusa(const Aria& aria, const DatiEscursioneChiusa& d,
                                   CurvaCalcolata& c);

// Vented-box cone excursion, mm peak, from 10.7 Hz: the acoustic power the
// box radiates at the power P of one driver, less what the port and the
// leaks radiate. V is one driver's compliance volume; the box has NumDriver
// drivers in the apparent volume Vapp, tuned to Fb, with the losses QL.
struct DatiEscursioneReflex {
    double V = 0;
    int NumDriver = 1;
    double Qts = 0, Sd = 0, Fb = 0, Fs = 0, Vapp = 0, P = 0, QL = 0, Qes = 0;
};
EsitoCurva CalcolaEscursioneReflex(const Aria& aria, const DatiEscursioneReflex& d,
                                   CurvaCalcolata& c);

// Peak air velocity in the ports (m/s) of a vented box with leakage (QL),
// absorption (QA) and port (QP) losses, for the power P of one driver.
struct DatiVelocita {
    double Fs = 0, V = 0;   // one driver's resonance and compliance volume
    double Cms = 0;         // m/N
    double Bl = 0;          // T m
    double Qts = 0;
    double QL = 0, QA = QAssorbimento, QP = QCondotto;
    double P = 0;           // W per driver
    double Sd = 0;          // m2, one driver
    double Re = 0, Rs = 0;  // ohm
    int NumDriver = 1;
    double Fb = 0;          // Hz, tuning
    double Vb = 0;          // m3, net volume
    int NumCondotti = 1;
    double SezioneCondotto = 0;  // m2, one port
};
EsitoCurva CalcolaVelocitaCondotto(const DatiVelocita& d, CurvaCalcolata& c);

// Phase of the box response in degrees. Closed box: from 180 down through
// 90 at Fc towards 0. Vented box: from 0 down to -180 below the tuning and
// from +180 down to 0 above it.
EsitoCurva CalcolaFaseChiusa(double Qtc, double Fc, CurvaCalcolata& c);
EsitoCurva CalcolaFaseReflex(double Vb, double Fs, double Qts, double Fb, double VasT, double QL,
                             CurvaCalcolata& c);

// --- The procedures of the graph windows --------------------------------
// Each returns true when it drew its curve, and false when it refused (one
// message shown, nothing drawn or stored). Fs is the driver's resonance in
// use, V the compliance volume of one driver, Qes without the amplifier's
// resistance; the number of drivers, their wiring, the air and the losses
// QL come from the state.

// SPL at 1 W / 1 m on frmspl: stores SplX / SplY, SplRiferimento and
// OffsetGraficoSpl (largest level rounded + 10), then draws grid and curve.
bool SplCassaChiusa(Modello& m, double Qtc, double Fc, double Fs, double V, double Qes);
bool SplCassaReflex(Modello& m, double Fs, double V, double Qts, double Fb, double Vb, double Qes);
// SPL at the power P on frmsplMax: stores SplMaxRiferimento and
// OffsetGraficoSplMax, draws, and leaves SplMaxX / SplMaxY empty.
bool SplMaxCassaChiusa(Modello& m, double Qtc, double Fc, double Fs, double V, double Qes, double P);
bool SplMaxCassaReflex(Modello& m, double Fs, double V, double Qts, double P, double Fb, double Vb,
                       double Qes);

// Cone excursion on frmescursione, with the Xmax of the sheet as a red line,
// for the power P each driver receives (the caller applies the wiring,
// model/FunzioniGrafici). The closed box takes Fc, Qtc and the apparent
// volume from the state.
bool EscursioneCassaChiusa(Modello& m, double V, double Qes, double Sd, double Fs, double P);
bool EscursioneCassaReflex(Modello& m, double V, double Qts, double Sd, double Fb, double Fs,
                           double Vapp, double P, double Qes);

// Port air velocity on frmairspeed, for the ports, the tuning and the net
// volume of the state, at the power P per driver, with the absorption and
// port losses qa and qp; sets OffsetGraficoVelocita and leaves VelocitaX /
// VelocitaY empty.
bool VelocitaAriaCondotto(Modello& m, double Fs, double V, double Cms, double Bl, double Qts,
                          double qa, double qp, double P, double Sd, double Re, double Rs);

// Phase on frmFase: stores FaseX / FaseY (kept for the overlays and the
// filter's phase) and draws grid and curve on the height 180.
bool FaseCassaChiusa(Modello& m, double Qtc, double Fc);
bool FaseCassaReflex(Modello& m, double Vb, double Fs, double Qts, double Fb, double VasT);

}  // namespace bw
