// The air on the Settings page: its fields follow the rules of model/Aria.
#include "sheet/Frmthsm.h"

#include "model/box/Aria.h"
#include "model/state/Numeri.h"
#include "platform/Program.h"

namespace bw {

void Frmthsm::CollegaAria()
{
    txttemperatura->Change = [this] { txttemperatura_Change(); };
    txtpressione->Change = [this] { txtpressione_Change(); };
    txttemperatura->GotFocus = [this] { txttemperatura_GotFocus(); };
    txtpressione->GotFocus = [this] { txtpressione_GotFocus(); };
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

// The air as it stands on entry; a field entered again after its leave
// refused a text without a value keeps the air of its last good entry.
void Frmthsm::txttemperatura_GotFocus()
{
    const std::string t = Text("txttemperatura");
    if (t == "0" || SenzaValore(t))
        return;
    Modello m = p_.modello();
    AriaAllIngresso = AriaAttuale(m);
}

void Frmthsm::txtpressione_GotFocus()
{
    if (Val(Text("txtpressione")) == 0)
        return;
    Modello m = p_.modello();
    AriaAllIngresso = AriaAttuale(m);
}

void Frmthsm::txttemperatura_LostFocus()
{
    Modello m = p_.modello();
    const AriaDelFoglio prima = AriaAllIngresso.value_or(AriaAttuale(m));
    if (!TemperaturaLasciata(m, Text("txttemperatura"), TemperaturaPrecedente, prima))
        txttemperatura->SetFocus();
}

void Frmthsm::txtpressione_LostFocus()
{
    Modello m = p_.modello();
    const AriaDelFoglio prima = AriaAllIngresso.value_or(AriaAttuale(m));
    if (!PressioneLasciata(m, Text("txtpressione"), PressionePrecedente, prima))
        txtpressione->SetFocus();
}

void Frmthsm::cmddefault_Click()
{
    Modello m = p_.modello();
    AriaPredefinita(m, TemperaturaPrecedente, PressionePrecedente);
}

}  // namespace bw
