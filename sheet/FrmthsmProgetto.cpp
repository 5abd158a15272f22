// The project and its file: Save Project, Save Project as, and what Open
// puts on the sheet. The file's format is model/FileProgetto: the sheet
// gathers a record from its fields and the state and hands it to the safe
// writer, and Open hands the sheet a record only once the whole file was
// read and found sound.
#include <QDate>

#include "model/box/Condotto.h"
#include "model/fields/CampiFoglio.h"
#include "model/files/DatiProgetto.h"
#include "model/state/DesignState.h"
#include "model/files/FileProgetto.h"
#include "model/state/Numeri.h"
#include "model/fields/OpzioniCassa.h"
#include "platform/Colours.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

namespace {

// The red of a port section below the minimum.
constexpr std::uint32_t Rosso = 0x000000FF;

}  // namespace

DialogoFile DialogoProgetto(const StringTable& str)
{
    // Every setting given afresh, so nothing of an earlier dialog carries over.
    DialogoFile d;
    d.filtro = str(466) + " (*.pro)|*.pro|";
    d.indiceFiltro = 1;
    d.estensione = ".pro";
    d.nomeFile.clear();
    d.chiediSovrascrittura = true;
    d.cartella = str(467);
    d.inizio.clear();
    return d;
}

void Frmthsm::CollegaProgetto()
{
    CollegaComando("mnusalvadir", [this] { mnusalvadir_Click(); });
    CollegaComando("mnusalva", [this] { mnusalva_Click(); });
}

// --- Save -------------------------------------------------------------------------

DatiProgetto Frmthsm::DatiDelFoglio()
{
    const DesignState& s = p_.stato;
    DatiProgetto d;
    // The box of the design, whichever page is shown.
    d.blocco = s.CassaProgettata;
    d.LatoB = BloccoReflex(d.blocco) && LatoBDaSalvare(FormaCondottoMostrata(*this));
    for (const CampoProgetto& c : CampiDelFoglio())
        d.*c.testo = Text(c.controllo);
    // An option typed and not applied (the focus still in its combo, or a
    // number of drivers waiting for the wiring dialog) is not the design's:
    // the file gets the value the box was designed with.
    for (auto [testo, combo] : {std::pair{&DatiProgetto::cmballi, ComboOpzione::Allineamento},
                                std::pair{&DatiProgetto::cmbql, ComboOpzione::Perdite},
                                std::pair{&DatiProgetto::cmbnumcond, ComboOpzione::Condotti},
                                std::pair{&DatiProgetto::cmbnumdriver, ComboOpzione::Driver},
                                std::pair{&DatiProgetto::cmbk, ComboOpzione::Riempimento}})
        d.*testo = TestoDaSalvare(combo, d.*testo, s);
    StatoNelProgetto(s, d);
    d.DataModifica = p_.clock.today().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    return d;
}

bool Frmthsm::ScriviProgetto(const std::string& percorso)
{
    const DatiProgetto d = DatiDelFoglio();
    // A field still holding what its leave would refuse (the focus has not
    // left it) is not written: the file would not open again. Nothing is
    // written, the field says why and gets the focus.
    EsitoValore esito;
    if (const CampoProgetto* c = CampoRifiutato(d, esito)) {
        p_.msg.show(p_.str(183) + p_.str(MessaggioValore(esito)), p_.str(108), Icon::Critical, Buttons::OK);
        if (Control* campo = controllo<Control>(c->controllo); campo && focus().canTakeFocus(campo))
            SetFocus(c->controllo);
        return false;
    }
    Motivo errore;
    if (SalvaFileProgetto(percorso, d, p_.str, errore))
        return true;
    // The file on disk is as it was; the project stays modified.
    p_.msg.show(p_.str(183) + errore.Testo(p_.str), p_.str(108), Icon::Critical, Buttons::OK);
    return false;
}

void Frmthsm::ProgettoSalvato()
{
    DesignState& s = p_.stato;
    s.Modificato = false;
    s.Cambiato = false;
    s.AriaCambiata = false;
    SetEnabled("mnusalvadir", false);
}

EsitoSalva Frmthsm::mnusalvadir_Click()
{
    DesignState& s = p_.stato;
    s.EsitoSalvataggio = 0;
    std::string percorso = s.PercorsoProgetto;
    if (!s.ProgettoSuFile) {
        const std::optional<std::string> scelto = p_.dialoghi.Salva(DialogoProgetto(p_.str));
        if (!scelto) {
            s.EsitoSalvataggio = EsitoAnnullato;
            return EsitoSalva::Annullato;
        }
        percorso = *scelto;
        s.PercorsoUltimoFile = percorso;
    }
    if (!ScriviProgetto(percorso))
        return EsitoSalva::Fallito;
    // The project has a file of its own once it was written there, so a
    // first save that failed asks for a name again next time.
    s.PercorsoProgetto = percorso;
    s.ProgettoSuFile = true;
    ProgettoSalvato();
    return EsitoSalva::Riuscito;
}

EsitoSalva Frmthsm::mnusalva_Click()
{
    DesignState& s = p_.stato;
    s.EsitoSalvataggio = 0;
    const std::optional<std::string> scelto = p_.dialoghi.Salva(DialogoProgetto(p_.str));
    if (!scelto) {
        s.EsitoSalvataggio = EsitoAnnullato;
        return EsitoSalva::Annullato;
    }
    s.PercorsoUltimoFile = *scelto;
    if (!ScriviProgetto(*scelto))
        return EsitoSalva::Fallito;
    ProgettoSalvato();
    return EsitoSalva::Riuscito;
}

void Frmthsm::SegnaImportazione()
{
    // A designed box, or a project on disk, no longer matches what the
    // import changed; a fresh sheet's data are in the file they came from.
    if (p_.stato.CassaProgettata != TipoBlocco::Nessuno || p_.stato.ProgettoSuFile) {
        Modello m = p_.modello();
        SegnaModificato(m);
    }
}

// --- Open -------------------------------------------------------------------------

void Frmthsm::CaricaProgetto(const DatiProgetto& d)
{
    DesignState& s = p_.stato;
    // Nothing the user typed before is judged, no dialog's answer and no
    // queued key of the old project lands on this one.
    FocusController::WithoutValidation quieto(focus());
    AnnullaAttese();

    TabStrip1->Select(std::string("gen"));
    // A project read from a file is one of entered parameters, whatever the
    // project before it was: its fields are locked and coloured as New
    // Project with Entered Parameters has them, and Compute takes that road.
    s.ProgettoDaImpedenza = false;
    CaselleParametriInseriti();
    // The file's Vas is the driver's, as a typed one: the air the file
    // brings never replaces it.
    s.CasVasDerivato = 0;
    // The fields in the order of the file's lines; each runs its Change rule.
    for (const CampoProgetto& c : CampiDelFoglio()) {
        if (!CampoNelFile(d, c))
            continue;
        const std::string& testo = d.*c.testo;
        const std::string nome = c.controllo;
        if (nome == "txtdatacreaz" && testo.empty())
            continue;  // no date in the file: the sheet keeps its own
        SetText(nome, testo);
        if (c.anche)
            SetText(c.anche, testo);
        if (nome == "txtmodello")
            TitoloPagine(testo);
        else if (nome == "txtvelocita")
            s.AriaCambiata = false;
    }
    // The ports and the box shape the file describes, for the box tab to show.
    if (BloccoReflex(d.blocco)) {
        SetForeColor("txtareasez",
                     Val(d.txtminsv) <= Val(d.txtareasez) ? ColoreTestoFinestra : Rosso);
        MostraFiguraCondotto(*this, d.LatoB ? FormaCondotto::Rettangolare : FormaCondotto::Tondo);
    }
    if (d.blocco != TipoBlocco::Nessuno) {
        const bool trapezio = FormaTrapezoidale(d.cmbforma);
        SetVisible("imgbox(0)", !trapezio);
        SetVisible("imgbox(1)", trapezio);
    }
    ApplicaStatoProgetto(d, s);
    p_.finestre.OpzioniProgettoCambiate();
    s.AriaCambiata = false;
    s.Cambiato = false;
    s.ProgettoAperto = true;
    s.ProgettoSuFile = true;

    // The box tab: its selection re-designs the box from the values read.
    if (d.blocco != TipoBlocco::Nessuno)
        AggiungiSchedaCassa(ChiaveDelBlocco(d.blocco));

    SetEnabled("mnuimporta", false);
    SetEnabled("mnuimportadati", false);
    SetEnabled("mnustampa", true);
    s.DimensioniCambiate = false;
    s.Cambiato = false;
    SetEnabled("cmdcalcola", false);
    s.Modificato = false;
    SetEnabled("mnusalvadir", false);
}

}  // namespace bw
