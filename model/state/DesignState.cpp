#include "model/state/DesignState.h"

#include "model/state/Finestre.h"
#include "model/state/NomiFinestre.h"

namespace bw {

void SegnaModificato(Modello& m)
{
    m.s.Modificato = true;
    if (m.finestre.Caricata(NomeFinestra::frmthsm))
        m.sheet().SetEnabled("mnusalvadir", true);
}

void SegnaCambiato(DesignState& s, bool cambiato)
{
    if (cambiato)
        s.Cambiato = true;
}

void AzzeraFlagGrafici(DesignState& s)
{
    s.GraficoCassaAperto = false;
    s.FaseAperto = false;
    s.SplAperto = false;
    s.SplMaxAperto = false;
    s.EscursioneAperto = false;
    s.VelocitaAperto = false;
}

}  // namespace bw
