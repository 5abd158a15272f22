#pragma once
// The rules of the box-response window beside its overlays: which of its
// commands are usable after each event, which sum the Sum button draws, and
// the measured response it holds with its calibration.

#include <optional>

#include "model/state/DesignState.h"
#include "model/state/Finestre.h"
#include "model/files/RispostaMisurata.h"

namespace bw {

// What happens to the box graph, in the window or elsewhere.
enum class EventoCassa {
    Caricamento,             // the window loads
    Importazione,            // a measured response is imported
    Somma,                   // the Sum button
    Cancella,                // the Delete button
    Riprogetto,              // the design sheet re-designs the box
    RiprogettoConFiltro,     // the same while the filter tool shows a filter
    SovrapposizioneRifatta,  // a shown overlay is stored again
    FiltroMostrato,          // the filter tool draws a filter
    FiltroTolto,             // the filter tool's Delete, or the tool closed
};

// Which controls an event enables (true) or disables (false); nothing: left
// as they were. `calibrazione` stands for +1 dB, -1 dB, the calibration box
// and Apply together.
struct AbilitazioniCassa {
    std::optional<bool> cmdsomma, cmdcancella, calibrazione, mnuimportaOverlay;
    bool operator==(const AbilitazioniCassa&) const = default;
};

AbilitazioniCassa AbilitazioniDopo(EventoCassa e);

// The four calibration controls.
inline constexpr const char* ControlliCalibrazione[] = {"cmdpiu", "cmdmeno", "txtdbcal", "cmdcalibra"};

// Writes the event's row on the box window's controls.
void ApplicaAbilitazioni(Controlli& w, EventoCassa e);

// For the design sheet's re-designs and the filter tool: the event's row on
// the box window when it is loaded. A re-design also discards the sum
// (SommaX, SommaY), loaded window or not, and the sums on view that do not
// hold the filter shown (all of them when none is); the measured response
// the window holds stays with it. A re-design while a filter is shown
// (FiltroAttivo) leaves Sum and Delete as the box window set them when it
// drew the filter again over the new response.
void EventoGraficoCassa(Modello& m, EventoCassa e);

// A filter is on the box graph: FiltroAttivo, and its curve holds points.
bool FiltroMostrato(const CurveGrafici& s);

// What lies over the box response besides the overlays, drawn over a graph
// just drawn again with the height H: the measured response held (green),
// the filter shown (orange), and each sum on view (magenta), worked out
// again from the curves as they now stand. A sum whose operand is no longer
// there is not drawn. Every redraw of the box graph ends with it
// (RidisegnaGraficoCassa), so that no redraw loses what the graph shows.
void DisegnaSopraCassa(const CurveGrafici& s, int H, Immagine& pic);

// A box designed anew, on an open box window: the sums on view that do not
// hold the filter shown go (all of them when none is shown), then the graph
// is drawn again with all it shows over the new response; while a filter
// is shown Sum and Delete are as the filter and the sums left on view leave
// them.
void RidisegnaCassaRiprogettata(Modello& m);

// The filter tool on the box graph.
// - View: the filter curve (FiltroX, FiltroY) drawn in orange with the
//   height OffsetGrafico over what the graph shows (nothing cleared), Sum
//   and Delete enabled.
void MostraFiltroSulGrafico(Modello& m);
// - Delete: the filter and the sums that hold it discarded, with the
//   shifted phase and both box overlays (their boxes hidden and unticked);
//   FiltroAttivo cleared; the phase graph closed. The graph is drawn again
//   with all it still shows (the box response, the measured response held,
//   a sum of the box and the measured response alone), and the box window's
//   commands are those of what it shows, as when the tool closes.
void TogliFiltroDalGrafico(Modello& m);
// - Closing the tool with a filter shown: the filter and the sums that hold
//   it go, and nothing else. The graph is drawn again with all it still
//   shows (the box response, the overlays shown, which stay stored with
//   their boxes, the measured response held, a sum of the box and the
//   measured response alone); the shifted phase and the filter curve are
//   discarded and FiltroAttivo cleared. The box window's commands are those
//   of what it still shows: with a measured response, as after its import
//   (and as after Sum when its sum with the box is still on view); without
//   one, Sum and Delete disabled and the import enabled. An open phase
//   graph shows the box phase again with its overlays shown. A window that
//   is not open is left closed.
void ChiudiFiltroSulGrafico(Modello& m);

// The sum the Sum button draws (SommaScelta, with the state's curves).
// `filtroDaSommare`: a filter is shown
// (FiltroAttivo) and its curve holds points; `rispostaDaSommare`: a
// measured response is imported and not yet summed (the calibration
// controls enabled); `filtriAperti`: the filter tool is open.
SommaScelta ScegliSomma(bool filtroDaSommare, bool rispostaDaSommare, bool filtriAperti);

}  // namespace bw
