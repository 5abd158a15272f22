// The air on the Settings page: its fields follow the rules of model/Aria.
#include "sheet/Frmthsm.h"

#include "model/box/Aria.h"
#include "platform/Program.h"

namespace bw {

void Frmthsm::CollegaAria()
{
    txttemperatura->Change = [this] { txttemperatura_Change(); };
    txtpressione->Change = [this] { txtpressione_Change(); };
    txttemperatura->LostFocus = [this] { txttemperatura_LostFocus(); };
    txtpressione->LostFocus = [this] { txtpressione_LostFocus(); };
    if (auto* b = controllo<CommandButton>("cmddefault"))
        b->Click = [this] { cmddefault_Click(); };
}

void Frmthsm::txttemperatura_Change()
{
    Modello m = p_.modello();
    TemperaturaCambiata(m, Text("txttemperatura"));
}

void Frmthsm::txtpressione_Change()
{
    Modello m = p_.modello();
    PressioneCambiata(m, Text("txtpressione"));
}

void Frmthsm::txttemperatura_LostFocus()
{
    Modello m = p_.modello();
    if (!TemperaturaLasciata(m, Text("txttemperatura"), TemperaturaPrecedente))
        txttemperatura->SetFocus();
}

void Frmthsm::txtpressione_LostFocus()
{
    Modello m = p_.modello();
    if (!PressioneLasciata(m, Text("txtpressione"), PressionePrecedente))
        txtpressione->SetFocus();
}

void Frmthsm::cmddefault_Click()
{
    Modello m = p_.modello();
    AriaPredefinita(m, TemperaturaPrecedente, PressionePrecedente);
}

}  // namespace bw
