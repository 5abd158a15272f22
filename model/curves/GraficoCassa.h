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
// (SommaX, SommaY), loaded window or not; the measured response the window
// holds stays with it. A re-design while a filter is shown
// (FiltroAttivo) leaves Sum and Delete as the box window set them when it
// drew the filter again over the new response.
void EventoGraficoCassa(Modello& m, EventoCassa e);

// The filter tool on the box graph.
// - View: the filter curve (FiltroX, FiltroY) drawn in orange with the
//   height OffsetGrafico over what the graph shows (nothing cleared), Sum
//   and Delete enabled.
void MostraFiltroSulGrafico(Modello& m);
// - Delete: the graph back to its grid and box response, Sum and Delete
//   disabled and the measured-response import enabled; the sum, the shifted
//   phase, both box overlays (their boxes hidden and unticked) and the
//   filter curve discarded; FiltroAttivo cleared; the phase graph closed.
//   The measured response the window holds stays with it. A box graph that
//   is not open is left closed.
void TogliFiltroDalGrafico(Modello& m);
// - Closing the tool with a filter shown: the filter and its sum go, and
//   nothing else. The graph is drawn again with its grid, the box response
//   and the overlays shown, which stay stored with their boxes; Sum and
//   Delete disabled and the measured-response import enabled; the sum, the
//   shifted phase and the filter curve discarded; FiltroAttivo cleared. An
//   open phase graph shows the box phase again with its overlays shown. A
//   window that is not open is left closed.
void ChiudiFiltroSulGrafico(Modello& m);

// The sum the Sum button draws. `filtroDaSommare`: a filter is shown
// (FiltroAttivo) and its curve holds points; `rispostaDaSommare`: a
// measured response is imported and not yet summed (the calibration
// controls enabled); `filtriAperti`: the filter tool is open.
enum class SommaScelta {
    Tutto,     // box + filter + measured response
    Filtro,    // box + filter
    Risposta,  // box + measured response
};
SommaScelta ScegliSomma(bool filtroDaSommare, bool rispostaDaSommare, bool filtriAperti);

// The measured response the box window holds, in its units: ImportX
// (20 log10 f) and ImportY (level + 40 + the calibration), each with its
// spare element, and the calibration `Calibrazione` (dB) shown in the
// calibration box. ImportY is always worked out afresh from the levels as
// imported plus the calibration, so that shifting it up and down never
// wears the levels away.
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

}  // namespace bw
