#pragma once
// The one open design: air, transducer, closed and vented box, ports, inner
// dimensions, project options, curves, overlays, graph heights, change
// flags, the tools' state and the graph windows open. The application owns
// one DesignState and hands it to every window by reference; nothing here is
// a global, so each test starts from a fresh one.
//
// Units inside are SI (m3, m2, m, Hz, Pa, kg/m3, m/s) except the inner
// dimensions of the box (cm), the wall thickness (mm) and levels (dB).
// Names are the program's own; they are used unchanged by every window.

#include "model/state/CurveGrafici.h"
#include "model/state/StatoProgetto.h"
#include "model/state/StatoStrumenti.h"
#include "model/state/ValoriProgetto.h"

namespace bw {

struct Modello;

// The whole state is its parts, by concern: the design's values (air,
// transducer, box, inner dimensions, project settings), the graphs' curves
// and heights, the project's flags and paths, the tools' state and the graph
// windows open. Every field is reached by its own name (`s.VbChiusa`); a
// procedure that needs only some parts takes those parts.
struct DesignState : CondizioniAria,
                     Trasduttore,
                     ValoriCassa,
                     DimensioniInterneCassa,
                     ImpostazioniProgetto,
                     CurveGrafici,
                     AltezzeGrafici,
                     StatoProgetto,
                     StatoStrumenti,
                     FinestreAperte {};

// Marks the design as modified since it was last saved and enables the
// sheet's Save Project menu when the sheet is loaded.
void SegnaModificato(Modello& m);

// A box option, the net volume or the number of drivers left with a new
// value (`cambiato`): the box tab re-designs at its next selection. Leaving
// one unchanged clears nothing: a change still pending from another field is
// kept until the box tab's re-design, saving, opening or Reset clears it.
void SegnaCambiato(StatoProgetto& p, bool cambiato);

// Clears the six graph-window-open flags.
void AzzeraFlagGrafici(FinestreAperte& f);

}  // namespace bw
