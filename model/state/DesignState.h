#pragma once
// The one open design: air, transducer, closed and vented box, ports, inner
// dimensions, curves, overlays, graph heights, change flags and project
// options. The application owns one DesignState and hands it to every window
// by reference; nothing here is a global, so each test starts from a fresh one.
//
// Units inside are SI (m3, m2, m, Hz, Pa, kg/m3, m/s) except the inner
// dimensions of the box (cm), the wall thickness (mm) and levels (dB).
// Names are the program's own; they are used unchanged by every window.

#include <string>
#include <vector>

namespace bw {

struct Modello;

// A curve array: lower bound 0, empty until first dimensioned. A curve of N
// points fills indexes 0 .. N-1 and keeps one spare element (0) at index N.
using Curva = std::vector<double>;

// Upper bound of a curve array as the drawing and file code counts it:
// the last index, -1 for an array with no elements.
inline long UBound(const Curva& a) { return static_cast<long>(a.size()) - 1; }

// The cut-to-one-element state of the box overlays (0 To 0): draws nothing.
inline Curva CurvaVuotaUnElemento() { return Curva(1, 0.0); }

// Which measured impedance the impedance window draws: a project's imported
// one, or the inductance and capacitance tools' own.
enum class CurvaImpedenza { Progetto, Strumenti };

// Default port: a round port of 67 mm internal diameter (m2).
inline constexpr double SezioneCondottoIniziale = 0.003525652;
// Filling factor of an empty box (the adiabatic ratio of air).
inline constexpr double CoeffKVuota = 1.400823478;

struct DesignState {
    // --- Air -------------------------------------------------------------
    double TempAria = 0;       // degrees C
    double PressioneAtm = 0;   // Pa
    double DensitaAria = 0;    // kg/m3
    double VelSuono = 0;       // m/s

    // --- Transducer ------------------------------------------------------
    double Vas = 0;            // m3, compliance volume of ONE driver
    double Qts = 0;            // total Q, amplifier output resistance included
    double R0 = 0;             // Zmax / Re
    double EBP = 0;            // Hz, Fs / Qes
    double FsImpedenza = 0;    // Hz, 0 = no imported impedance curve
    double ZmaxImpedenza = 0;  // ohm
    double BandaImpedenza = 0; // Hz, width of the impedance peak
    int NumDriver = 0;         // drivers in the box, 1 .. 4
    bool DatiImportati = false;

    // --- Box, both types -------------------------------------------------
    double CoeffK = 0;         // filling factor k
    std::string TipoCassa;     // "ClosedBox"/"VentedBox" from a file, then the box tab's caption

    // --- Closed box ------------------------------------------------------
    double Qtc = 0;
    double VbChiusa = 0;            // m3, net volume
    double VolApparenteChiusa = 0;  // m3
    double Fc = 0;                  // Hz
    double F3Chiusa = 0;            // Hz

    // --- Vented box and ports -------------------------------------------
    double Fb = 0;                  // Hz, tuning
    double F3Reflex = 0;            // Hz
    double VbReflex = 0;            // m3, net volume
    double VolApparenteReflex = 0;  // m3
    double VolApparente = 0;        // m3, worked out by the sheet's own re-designs
    double QL = 0;                  // leakage losses: 5, 7, 10, 15 or 20
    int NumCondotti = 0;            // ports, 1 .. 6
    double SezioneCondotto = 0;     // m2, section of ONE port
    bool CondottoQuadrato = false;  // a re-design makes a rectangular port square

    // --- Inner dimensions (cm) -------------------------------------------
    double LarghezzaCassa = 0;
    double AltezzaCassa = 0;
    double ProfonditaCassa = 0;
    double ProfonditaTrapezio = 0;
    double LarghezzaPosteriore = 0;

    // --- Curves and overlays (x = 20 log10 f unless noted) ---------------
    Curva CassaX, CassaY;                 // box response, level dB + 40, 6827 points
    Curva CassaRossoX, CassaRossoY;       // red overlay of the box response
    Curva CassaBluX, CassaBluY;           // blue overlay of the box response
    Curva SplX, SplY;                     // SPL at 1 W / 1 m, 2732 points
    Curva SplRossoX, SplRossoY, SplBluX, SplBluY;
    Curva SplMaxX, SplMaxY;               // maximum SPL, 2732 points
    Curva VelocitaX, VelocitaY;           // port air velocity m/s, 2732 points
    Curva FaseX, FaseY;                   // phase, degrees, 6827 points
    Curva FaseRossoX, FaseRossoY, FaseBluX, FaseBluY;  // shared with the phase-offset tool
    Curva FiltroX, FiltroY;               // filter level dB + 40
    Curva FiltroFaseX, FiltroFase;        // filter phase, degrees
    Curva FaseSpostata;                   // a phase curve with an added phase
    Curva SommaX, SommaY;                 // sum curve of the box-response or SPL graph
    Curva ImportSplX, ImportSplY;         // measured response on the SPL graph
    Curva ImpedenzaX, ImpedenzaY;         // frequency in Hz (linear), impedance ohm

    // --- Graph heights ---------------------------------------------------
    int OffsetGrafico = 0;
    // The SPL, maximum-SPL and air-velocity windows each keep the height of
    // their own last full drawing (the SPL window also the one its import
    // sets for the next): a redraw of one never takes another's scale.
    int OffsetGraficoSpl = 0;
    int OffsetGraficoSplMax = 0;
    int OffsetGraficoVelocita = 0;
    int OffsetGraficoImpedenza = 0;

    // --- Reference levels (dB) -------------------------------------------
    double SplRiferimento = 0;
    double SplMaxRiferimento = 0;

    // --- Change flags and overlay flags ----------------------------------
    bool Modificato = false;
    bool Cambiato = false;
    bool AriaCambiata = false;
    bool DimensioniCambiate = false;
    bool ProgettoAperto = false;
    bool ProgettoSuFile = false;
    bool ProgettoDaImpedenza = false;
    bool FiltroAttivo = false;
    bool CassaRossoPresente = false, CassaBluPresente = false;
    bool MostraCassaRosso = false, MostraCassaBlu = false;
    bool SplRossoPresente = false, SplBluPresente = false;
    bool MostraSplRosso = false, MostraSplBlu = false;
    bool FaseRossoPresente = false, FaseBluPresente = false;
    bool MostraFaseRosso = false, MostraFaseBlu = false;

    // --- Project options (saved with the project) ------------------------
    std::string Collegamento;  // "biamp", "parallel" or "series"
    double Rs = 0;             // ohm, amplifier output resistance
    int SpessoreLegno = 0;     // mm, wall thickness

    // --- Paths, titles and dialog results --------------------------------
    std::string PercorsoUltimoFile;
    std::string PercorsoProgetto;
    std::string TitoloProgetto;
    std::string TitoloFileImpedenza;
    std::string TestoPrecedente;
    long EsitoSalvataggio = 0;  // 32755 = the user cancelled the save dialog

    // --- Tool values -----------------------------------------------------
    double RapportoVbVas = 0;
    double RapportoFbFs = 0;
    double Freq1 = 0, Freq2 = 0;  // Hz
    double Resistenza = 0;        // ohm

    // --- Inductance and capacitance tools --------------------------------
    // Their own impedance measurement, never a project's imported one: the
    // n records of the file their command opened, then a spare element 0;
    // its graph height; and that file's path. Both tools compute from it.
    Curva ImpedenzaStrumentiX, ImpedenzaStrumentiY;  // Hz, ohm
    int OffsetGraficoImpedenzaStrumenti = 0;
    std::string PercorsoImpedenzaStrumenti;
    // The curve the impedance window draws: that of whoever showed it last.
    CurvaImpedenza GraficoImpedenza = CurvaImpedenza::Progetto;

    // --- Phase-offset tool -------------------------------------------------
    // Two measured phase sequences, each n points and one spare element (0):
    // x on the tool's own axis 20 log10(f) - 10, frequency Hz, phase degrees.
    Curva SeqX1, SeqFase1, SeqFreq1;
    Curva SeqX2, SeqFase2, SeqFreq2;
    int NumSequenze = 0;          // sequences loaded: 0, 1 or 2
    double SfasamentoGradi = 0;   // degrees, the last offset found
    double RitardoMs = 0;         // ms, the offset found or the delay typed
    std::string CurvaSpostata;    // the sequence the last Add delayed: "Nero", "Magenta" or ""

    // --- Graph windows open ----------------------------------------------
    bool GraficoCassaAperto = false;
    bool FaseAperto = false;
    bool SplAperto = false;
    bool SplMaxAperto = false;
    bool EscursioneAperto = false;
    bool VelocitaAperto = false;
};

// Marks the design as modified since it was last saved and enables the
// sheet's Save Project menu when the sheet is loaded.
void SegnaModificato(Modello& m);

// A box option, the net volume or the number of drivers left with a new
// value (`cambiato`): the box tab re-designs at its next selection. Leaving
// one unchanged clears nothing: a change still pending from another field is
// kept until the box tab's re-design, saving, opening or Reset clears it.
void SegnaCambiato(DesignState& s, bool cambiato);

// Clears the six graph-window-open flags.
void AzzeraFlagGrafici(DesignState& s);

}  // namespace bw
