#pragma once
// The project around the design (what changed, where it lives, what a
// dialog answered) and which graph windows are open: two parts of the
// design state.

#include <string>

namespace bw {

// Change flags, paths, titles and a dialog's result.
struct StatoProgetto {
    // --- Change flags ----------------------------------------------------
    bool Modificato = false;
    bool Cambiato = false;
    bool AriaCambiata = false;
    bool DimensioniCambiate = false;
    bool ProgettoAperto = false;
    bool ProgettoSuFile = false;
    bool ProgettoDaImpedenza = false;

    // --- Paths, titles and dialog results --------------------------------
    std::string PercorsoUltimoFile;
    std::string PercorsoProgetto;
    std::string TitoloProgetto;
    std::string TitoloFileImpedenza;
    std::string TestoPrecedente;
    long EsitoSalvataggio = 0;  // 32755 = the user cancelled the save dialog
};

// The graph windows open.
struct FinestreAperte {
    bool GraficoCassaAperto = false;
    bool FaseAperto = false;
    bool SplAperto = false;
    bool SplMaxAperto = false;
    bool EscursioneAperto = false;
    bool VelocitaAperto = false;
};

}  // namespace bw
