// The two dialogs the sheet hands part of its work to, both modeless: the
// box-type dialog (Compute's recommendation declined) and the wiring dialog
// (two drivers or more). The sheet notes that it awaits an answer; a dialog
// that closes acts on the sheet only while it still does, so an answer
// that comes after Reset, Open or the sheet's closing changes nothing.
#include "model/fields/BloccoTrasduttore.h"
#include "model/state/NomiFinestre.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::ChiediTipoCassa()
{
    attendeTipoCassa_ = true;
    p_.finestre.Show(NomeFinestra::frmbox);
}

void Frmthsm::TipoCassaScelto(const std::string& tipo)
{
    attendeTipoCassa_ = false;
    const TipoBlocco cassa = tipo == "Closed"   ? TipoBlocco::Chiusa
                             : tipo == "Reflex" ? TipoBlocco::Reflex
                                                : TipoBlocco::Nessuno;
    if (cassa != TipoBlocco::Nessuno && ProgettaPrimaCassa(cassa))
        return;
    // No box: Compute comes back, and the transducer it would be computed
    // from may be corrected.
    Modello m = p_.modello();
    SbloccaCampiTrasduttore(m);
    SetEnabled("cmdcalcola", true);
}

void Frmthsm::ChiediCollegamento()
{
    attendeCollegamento_ = true;
    p_.finestre.Show(NomeFinestra::frmwooferconn);
}

void Frmthsm::CollegamentoScelto()
{
    attendeCollegamento_ = false;
    SelNumDriver();
}

void Frmthsm::CollegamentoAnnullato()
{
    attendeCollegamento_ = false;
    // Code writes the text: the combo's Click, which would ask again, does not run.
    RipristinaNumDriver();
}

void Frmthsm::AnnullaAttese()
{
    FermaImportazione();
    attendeTipoCassa_ = false;
    attendeCollegamento_ = false;
    runtime().discardKeys();
    for (const char* dialogo : {NomeFinestra::frmbox, NomeFinestra::frmwooferconn})
        p_.finestre.Unload(dialogo);
}

}  // namespace bw
