#pragma once
// The design's own values, each concern a part of the design state: the air,
// the transducer, the box (closed and vented, with its ports), the inner
// dimensions and the project's settings. A procedure that reads or writes
// only some of them takes those parts, so its signature says what it touches.
//
// Units are SI (m3, m2, m, Hz, Pa, kg/m3, m/s) except the inner dimensions of
// the box (cm) and the wall thickness (mm).

#include <string>

namespace bw {

// Default port: a round port of 67 mm internal diameter (m2).
inline constexpr double SezioneCondottoIniziale = 0.003525652;
// Filling factor of an empty box (the adiabatic ratio of air).
inline constexpr double CoeffKVuota = 1.400823478;

// The type of the box designed: none (no box yet, or its design dropped),
// a closed box or a vented box. The design holds it (`CassaProgettata`) and
// every choice between the two boxes reads it there, whichever page of the
// sheet is shown; a project file's box block is of the same type. Every
// choice over it is a switch without `default`: a new type stops the build
// until it says what it does.
enum class TipoBlocco { Nessuno, Chiusa, Reflex };

// The air the box works in.
struct CondizioniAria {
    double TempAria = 0;       // degrees C
    double PressioneAtm = 0;   // Pa
    double DensitaAria = 0;    // kg/m3
    double VelSuono = 0;       // m/s
};

// The driver, as the sheet computed or imported it.
struct Trasduttore {
    double Vas = 0;            // m3, compliance volume of ONE driver
    // m^5/N: the acoustic compliance a derived Vas was worked out from, so
    // that Vas follows the air (Vas = Cas rho c^2); 0 when the builder typed
    // Vas or a project file gave it, and the air never touches it.
    double CasVasDerivato = 0;
    double Qts = 0;            // total Q, amplifier output resistance included
    double R0 = 0;             // Zmax / Re
    double EBP = 0;            // Hz, Fs / Qes
    double FsImpedenza = 0;    // Hz, 0 = no imported impedance curve
    double ZmaxImpedenza = 0;  // ohm
    double BandaImpedenza = 0; // Hz, width of the impedance peak
    int NumDriver = 0;         // drivers in the box, 1 .. 4
    bool DatiImportati = false;
};

// The box designed: what both types share, the closed box, the vented box
// and its ports.
struct ValoriCassa {
    // --- Box, both types -------------------------------------------------
    double CoeffK = 0;         // filling factor k
    // The box designed: set with its box tab (a first design, Open), none
    // again when the design is dropped (Reset, Undo Importing Data, the
    // sheet's closing).
    TipoBlocco CassaProgettata = TipoBlocco::Nessuno;
    // What the sheet names the box for the project sheet: "ClosedBox" or
    // "VentedBox" from a file, then the box tab's caption.
    std::string TipoCassa;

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
};

// The inner dimensions of the box (cm).
struct DimensioniInterneCassa {
    double LarghezzaCassa = 0;
    double AltezzaCassa = 0;
    double ProfonditaCassa = 0;
    double ProfonditaTrapezio = 0;
    double LarghezzaPosteriore = 0;
};

// The project options, saved with the project.
struct ImpostazioniProgetto {
    std::string Collegamento;  // "biamp", "parallel" or "series"
    double Rs = 0;             // ohm, amplifier output resistance
    int SpessoreLegno = 0;     // mm, wall thickness
};

}  // namespace bw
