/*
 * Marks the design as changed, telling the sheet if one is attached, and clears the six graph-open
 * flags without closing any window.
 */
#include "model/DesignState.h"

namespace bw {

void SegnaModificato(DesignState& s)
{
    s.Modificato = true;
    if (s.sheet)
        s.sheet->AbilitaSalvaProgetto();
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
