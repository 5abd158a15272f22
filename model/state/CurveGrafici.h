#pragma once
// The curves the graph windows draw, their red and blue overlays, and the
// heights the graphs were last drawn at: two parts of the design state.

#include <cstddef>
#include <vector>

namespace bw {

// A curve array: lower bound 0, empty until first dimensioned. A curve of N
// points fills indexes 0 .. N-1 and keeps one spare element (0) at index N.
using Curva = std::vector<double>;

// Upper bound of a curve array as the drawing and file code counts it:
// the last index, -1 for an array with no elements.
inline long UBound(const Curva& a) { return static_cast<long>(a.size()) - 1; }

// The cut-to-one-element state of the box overlays (0 To 0): draws nothing.
inline Curva CurvaVuotaUnElemento() { return Curva(1, 0.0); }

struct RispostaMisurata;

// The measured response laid over the box graph, in its units: ImportX
// (20 log10 f) and ImportY (level + 40 + the calibration), each with its
// spare element, and the calibration `Calibrazione` (dB) shown in the
// calibration box. ImportY is always worked out afresh from the levels as
// imported plus the calibration, so that shifting it up and down never
// wears the levels away. Held while the box window is open, gone when it
// closes (and emptied by its Delete).
class MisuraCassa {
public:
    bool Presente() const { return !ImportX.empty(); }
    std::size_t Punti() const { return ImportX.empty() ? 0 : ImportX.size() - 1; }

    // A new response, with the calibration back at 0.
    void Importa(RispostaMisurata r);
    // Apply: the response shifted so that its total shift is `v` dB, the
    // calibration now `v` (applying the same value twice shifts it once).
    void Calibra(double v);
    // +1 dB / -1 dB: the calibration and the response shifted by `passo`.
    void Sposta(double passo) { Calibra(Calibrazione + passo); }
    // Delete: no response. The calibration stays until the next import.
    void Svuota();

    Curva ImportX, ImportY;
    double Calibrazione = 0;

private:
    Curva livelli_;  // level + 40 as imported
};

// The sums the box graph's Sum button draws.
enum class SommaScelta {
    Tutto,     // box + filter + measured response
    Filtro,    // box + filter
    Risposta,  // box + measured response
};

// Each graph's curves, overlays and overlay flags (x = 20 log10 f unless
// noted).
struct CurveGrafici {
    // --- Box response ----------------------------------------------------
    Curva CassaX, CassaY;                 // box response, level dB + 40, 6827 points
    Curva CassaRossoX, CassaRossoY;       // red overlay of the box response
    Curva CassaBluX, CassaBluY;           // blue overlay of the box response
    bool CassaRossoPresente = false, CassaBluPresente = false;
    bool MostraCassaRosso = false, MostraCassaBlu = false;
    // Laid over the box response besides the overlays: the measured
    // response, and the sums on view in the order Sum drew them (each
    // worked out again from its operands whenever the graph is redrawn).
    MisuraCassa MisuraGraficoCassa;
    std::vector<SommaScelta> SommeCassa;

    // --- SPL -------------------------------------------------------------
    Curva SplX, SplY;                     // SPL at 1 W / 1 m, 2732 points
    Curva SplRossoX, SplRossoY, SplBluX, SplBluY;
    bool SplRossoPresente = false, SplBluPresente = false;
    bool MostraSplRosso = false, MostraSplBlu = false;
    Curva ImportSplX, ImportSplY;         // measured response on the SPL graph

    // --- Sum of a measured and a predicted curve -------------------------
    Curva SommaX, SommaY;                 // sum curve of the box-response or SPL graph

    // --- Maximum SPL and port air velocity --------------------------------
    Curva SplMaxX, SplMaxY;               // maximum SPL, 2732 points
    Curva VelocitaX, VelocitaY;           // port air velocity m/s, 2732 points

    // --- Reference levels (dB) -------------------------------------------
    double SplRiferimento = 0;
    double SplMaxRiferimento = 0;

    // --- Phase -----------------------------------------------------------
    Curva FaseX, FaseY;                   // phase, degrees, 6827 points
    Curva FaseRossoX, FaseRossoY, FaseBluX, FaseBluY;  // shared with the phase-offset tool
    bool FaseRossoPresente = false, FaseBluPresente = false;
    bool MostraFaseRosso = false, MostraFaseBlu = false;
    Curva FaseSpostata;                   // a phase curve with an added phase

    // --- Filter ----------------------------------------------------------
    Curva FiltroX, FiltroY;               // filter level dB + 40
    Curva FiltroFaseX, FiltroFase;        // filter phase, degrees
    bool FiltroAttivo = false;

    // --- Impedance -------------------------------------------------------
    Curva ImpedenzaX, ImpedenzaY;         // frequency in Hz (linear), impedance ohm
};

// The height each graph was last drawn at.
struct AltezzeGrafici {
    int OffsetGrafico = 0;
    // The SPL, maximum-SPL and air-velocity windows each keep the height of
    // their own last full drawing (the SPL window also the one its import
    // sets for the next): a redraw of one never takes another's scale.
    int OffsetGraficoSpl = 0;
    int OffsetGraficoSplMax = 0;
    int OffsetGraficoVelocita = 0;
    int OffsetGraficoImpedenza = 0;
};

}  // namespace bw
