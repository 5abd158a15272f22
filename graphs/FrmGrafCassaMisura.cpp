// The box graph's measured response: its import from a file, +1 dB, -1 dB,
// Apply and the keys of the calibration box.
#include <string>

#include "graphs/FrmGrafCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/files/FileTesto.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/Numeri.h"
#include "model/files/RispostaMisurata.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/NumericKeys.h"

namespace bw {

void FrmGrafCassa::CollegaMisura()
{
    SuMenu("mnuimportaOverlay", [this] { mnuimportaOverlay_Click(); });
    cmdpiu_->Click = [this] { cmdpiu_Click(); };
    cmdmeno_->Click = [this] { cmdmeno_Click(); };
    cmdcalibra_->Click = [this] { cmdcalibra_Click(); };
    txtdbcal_->KeyPress = [this](int& KeyAscii) { txtdbcal_KeyPress(KeyAscii); };
    txtdbcal_->Paste = [this](const std::string& prima, std::string& inserito, const std::string& dopo,
                             bool caduto, bool& Cancel) {
        PasteNumeric(Variante::ConSegno, prima, inserito, dopo, caduto, Cancel, p_.msg, p_.str);
    };
}

void FrmGrafCassa::mnuimportaOverlay_Click()
{
    const StringTable& str = p_.str;
    const auto percorso = p_.dialoghi.Apri(DialogoRispostaMisurata(str));
    if (!percorso)
        return;
    // The whole file is read before anything changes: a file refused leaves
    // the response held before, the graph and the controls as they were.
    std::string byte;
    RispostaMisurata letta;
    ErroreFile e;
    if (!LeggiFileIntero(*percorso, MassimoByteMisura, byte, e.motivo) || !LeggiRispostaCassa(byte, letta, e)) {
        p_.msg.show(str(135) + e.Testo(str), str(108), Icon::Critical);
        return;
    }
    // A sum with the response held before is not worked out again with
    // this one.
    std::erase_if(p_.stato.SommeCassa, [](SommaScelta c) { return c != SommaScelta::Filtro; });
    Misura().Importa(std::move(letta));
    DisegnaCurva(misura().ImportX, misura().ImportY, AltezzaSopra(), grafico().image(), ColoreMisura);
    ApplicaAbilitazioni(*this, EventoCassa::Importazione);
}

void FrmGrafCassa::cmdpiu_Click()
{
    Misura().Sposta(+1);
    SetText("txtdbcal", FormattaNumero(misura().Calibrazione));
    Modello m = p_.modello();
    RidisegnaGraficoCassa(m);
}

void FrmGrafCassa::cmdmeno_Click()
{
    Misura().Sposta(-1);
    SetText("txtdbcal", FormattaNumero(misura().Calibrazione));
    Modello m = p_.modello();
    RidisegnaGraficoCassa(m);
}

void FrmGrafCassa::cmdcalibra_Click()
{
    // The box holds the total shift wanted: the response moves by what is
    // missing, and pressing Apply again moves it no further.
    Misura().Calibra(Val(Text("txtdbcal")));
    Modello m = p_.modello();
    RidisegnaGraficoCassa(m);
}

void FrmGrafCassa::txtdbcal_KeyPress(int& KeyAscii)
{
    // Signed, no rule for a box holding "0"; Enter goes on to Apply.
    TastoNumerico(*txtdbcal_, Variante::ConSegno, nullptr, p_.msg, p_.str, KeyAscii);
}

}  // namespace bw
