/*
 * Sets the design's change flags and resets the open-window flags.
 */
#include "model/state/DesignState.h"

#include "model/state/Finestre.h"
#include "model/state/NomiFinestre.h"

namespace bw {

void SegnaModificato(Modello& m)
{
    m.s.Modificato = true;
    // Asked first because sheet() would itself load a window not yet loaded.
    if (m.finestre.Caricata(NomeFinestra::frmthsm))
        m.sheet().SetEnabled("mnusalvadir", true);
}

void SegnaCambiato(StatoProgetto& p, bool cambiato)
{
    if (cambiato)
        p.Cambiato = true;
}

void AzzeraFlagGrafici(FinestreAperte& f)
{
    f = FinestreAperte{};
}

}  // namespace bw
