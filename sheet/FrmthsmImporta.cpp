// Import Data Transducer and Undo Importing Data: a transducer data file
// (".wdr") read into the General, Parameters and Dimensions pages, in the
// sheet's units, and taken back again. The file is read and checked whole
// first (model/DatiTrasduttore); the boxes change only when it is sound.
#include "model/files/DatiTrasduttore.h"
#include "model/state/DesignState.h"
#include "model/state/NomiFinestre.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::CollegaImporta()
{
    CollegaComando("mnuimportadati", [this] { mnuimportadati_Click(); });
    CollegaComando("mnuannulla", [this] { mnuannulla_Click(); });
}

DialogoFile Frmthsm::DialogoDatiTrasduttore() const
{
    DialogoFile d;
    d.filtro = p_.str(474) + " (*.wdr)|*.wdr|";
    d.indiceFiltro = 1;
    d.estensione = ".wdr";
    d.cartella.clear();  // the program's documents folder itself
    return d;
}

void Frmthsm::mnuimportadati_Click()
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    // The data are meant for the transducer whose impedance this project
    // already holds: a reminder, then the dialog.
    if (s.ZmaxImpedenza != 0)
        p_.msg.show(str(185), str(186), Icon::Exclamation, Buttons::OK);
    const std::optional<std::string> percorso = p_.dialoghi.Apri(DialogoDatiTrasduttore());
    if (!percorso)
        return;
    s.PercorsoUltimoFile = *percorso;

    DatiTrasduttore dati;
    ErroreFile errore;
    if (!ApriFileDatiTrasduttore(*percorso, dati, errore)) {
        // Short, damaged or unreadable: said with its line, nothing changed.
        SetVisible("prgbar", false);
        p_.msg.show(str(135) + errore.Testo(str), str(108), Icon::Critical, Buttons::OK);
        return;
    }
    // The boxes in the order of the file's lines; the page frames carry the
    // model as soon as it is there.
    for (const ValoreTrasduttore& v : dati.valori) {
        SetText(v.casella, v.testo);
        if (v.casella == "txtmodello")
            TitoloPagine(Text("txtmodello"));
    }
    s.DatiImportati = true;
    SetEnabled("mnuannulla", true);
    SetEnabled("mnuimportadati", false);
    SetEnabled("mnuimporta", true);
    SegnaImportazione();
}

void Frmthsm::mnuannulla_Click()
{
    // Emptied fields must not hold the focus on the way to the General page.
    FocusController::WithoutValidation quieto(focus());
    p_.stato.DatiImportati = false;
    SetEnabled("mnuannulla", false);
    // Every box the data file fills, the date of creation kept.
    for (const RigaTrasduttore& r : TabellaDatiTrasduttore())
        SetText(r.casella, std::string(r.casella) == "cmbnumvc" ? "1" : "");
    SetEnabled("mnuimportadati", true);
    // No box designed from the data any more.
    RimuoviSchedaCassa();
    TabStrip1->Select(std::string("gen"));
    p_.finestre.Unload(NomeFinestra::frmgrafcassa);
}

}  // namespace bw
