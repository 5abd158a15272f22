// The end of a project: Project Exit and every other closing of the sheet
// with the question whether to save, Reset, and the model's name that
// titles the project and the page frames. None of these moves of the focus
// judges a field: what the user left half typed is dropped, not refused.
#include "model/fields/BloccoTrasduttore.h"
#include "model/state/DesignState.h"
#include "model/state/NomiFinestre.h"
#include "model/state/NuovoProgetto.h"
#include "platform/Colours.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

namespace {

constexpr std::uint32_t Bianco = 0x00FFFFFF;

// The windows Reset closes, in its order.
const char* const FinestreDelProgetto[] = {NomeFinestra::frmgrafcassa, NomeFinestra::frmescursione,   NomeFinestra::frmspl,  NomeFinestra::frmsplMax,
                                           NomeFinestra::frmFase,      NomeFinestra::frmfiltri,       NomeFinestra::frmdimensioni,
                                           NomeFinestra::frmcalcolatrice, NomeFinestra::frmairspeed, NomeFinestra::frmalfa};

}  // namespace

void Frmthsm::CollegaChiusura()
{
    CollegaComando("mnuesci", [this] { mnuesci_Click(); });
    if (auto* b = controllo<CommandButton>("cmdreset")) {
        b->Click = [this] { cmdreset_Click(); };
        // Reset empties the fields whatever they hold: pressing it does not
        // judge the field being left, so a refused or empty value cannot
        // keep it away (Tab onto it still does).
        b->PressCausesValidation = false;
    }
    if (auto* t = controllo<TextBox>("txtmodello"))
        t->LostFocus = [this] { txtmodello_LostFocus(); };
}

// --- Closing ----------------------------------------------------------------------

Frmthsm::EsitoDomanda Frmthsm::ChiediSalvataggio()
{
    const StringTable& str = p_.str;
    const Answer a = p_.msg.show(str(180) + "\n\n" + str(181), str(182), Icon::None, Buttons::YesNoCancel);
    if (a == Answer::No) {
        p_.stato.Modificato = false;
        return EsitoDomanda::Chiudi;
    }
    if (a != Answer::Yes)
        return EsitoDomanda::Resta;
    // Only a project that is on disk now may close: a cancelled or failed
    // save keeps the sheet open and modified.
    if (mnusalva_Click() != EsitoSalva::Riuscito)
        return EsitoDomanda::Resta;
    p_.stato.Modificato = false;
    return EsitoDomanda::Chiudi;
}

void Frmthsm::PassiChiusura()
{
    DesignState& s = p_.stato;
    cmdreset_Click();
    mnuannulla_Click();
    s.ProgettoAperto = false;
    s.AriaCambiata = false;
    AzzeraFlagGrafici(s);
    // The project's measured impedance goes with it; a curve of the
    // inductance and capacitance tools stays with them.
    if (s.GraficoImpedenza == CurvaImpedenza::Progetto)
        p_.finestre.Unload(NomeFinestra::frmgrafico);
}

void Frmthsm::Form_Unload(bool& Cancel)
{
    // An import under way is abandoned before anything else: it writes
    // nothing into a sheet that is going, nor while the question is asked.
    FermaImportazione();
    FocusController::WithoutValidation quieto(focus());
    if (p_.stato.Modificato && ChiediSalvataggio() == EsitoDomanda::Resta) {
        Cancel = true;
        return;
    }
    PassiChiusura();
}

void Frmthsm::mnuesci_Click()
{
    FocusController::WithoutValidation quieto(focus());
    if (p_.stato.Modificato && ChiediSalvataggio() == EsitoDomanda::Resta)
        return;
    // Its Unload finds the project unmodified and closes without asking.
    Unload();
}

// --- Reset ------------------------------------------------------------------------

void Frmthsm::cmdreset_Click()
{
    DesignState& s = p_.stato;
    Modello m = p_.modello();
    FocusController::WithoutValidation quieto(focus());
    // An answer still awaited from a dialog, or a key queued for a field,
    // belongs to the project that is being reset.
    AnnullaAttese();

    // The Parameters page's frame shown and usable again.
    SetVisible("frathsm", true);
    SetEnabled("frathsm", true);
    // The fields emptied, Zmax first and Fs second: from then on no field's
    // rule can enable Compute.
    auto svuota = [this](const char* nome) { SetText(nome, ""); };
    auto libera = [this](const char* nome) {
        SetBackColor(nome, Bianco);
        SetLocked(nome, false);
    };
    svuota("txtzmax");
    svuota("txtfs");
    if (!s.DatiImportati)
        svuota("txtrvc");
    svuota("txtqmesin");
    libera("txtqmesin");
    for (const char* n : {"txtbw", "txtlces", "txtcmes", "txtrmes", "txtqmes", "txtqes", "txtqts", "txtzmin",
                          "txtfh", "txtfl"})
        svuota(n);
    if (!s.DatiImportati)
        svuota("txtd");
    libera("txtd");
    for (const char* n : {"txtcms", "txtmms", "txtrms"})
        svuota(n);
    if (!s.DatiImportati)
        svuota("txtbl");
    for (const char* n : {"txtcas", "txtmas", "txtras", "txtsd"})
        svuota(n);
    libera("txtsd");
    svuota("txtminsv");
    SetText("txtingombro", "0");
    svuota("txtvas");
    // Nothing to compute, go on from, save, print, show or import until the
    // driver is entered again.
    for (const char* n : {"cmdcalcola", "cmdnext", "cmdnext1"})
        SetEnabled(n, false);
    SbloccaCampiTrasduttore(m);
    for (const char* n : {"mnusalvadir", "mnustampa", "mnugrafico", "mnuimporta"})
        SetEnabled(n, false);
    // A project of entered parameters from now on: its fields as such a
    // project has them, so that Compute can be reached again.
    s.ProgettoDaImpedenza = false;
    CaselleParametriInseriti();
    // The box page's options show what the state returns to (written as
    // text: no option's Click runs).
    svuota("txtvolnetto");
    SetText("cmballi", "0.707");
    SetText("cmbnumdriver", "1");
    SetText("cmbnumcond", "1");
    SetText("cmbql", "7");
    SetText("cmbk", "1.40");
    // The windows of the design.
    for (const char* f : FinestreDelProgetto)
        p_.finestre.Unload(f);
    // No box any more.
    if (TabStrip1->Count() > 4) {
        RimuoviSchedaCassa();
        TabStrip1->Select(std::string("par"));
    }
    // A measured impedance may be imported again.
    SetEnabled("mnuimporta", true);
    // The design state as a reset project has it.
    StatoAzzerato(s);
    p_.finestre.OpzioniProgettoCambiate();
}

void Frmthsm::CaselleParametriInseriti()
{
    // Qes, Qts, Mms and Vas are typed; the rest of the derived values and
    // the impedance peak and bandwidth are computed.
    constexpr std::uint32_t Grigio = GrigioCampoDerivato;
    constexpr std::uint32_t Finestra = ColoreSfondoFinestra;
    struct Casella {
        const char* nome;
        bool bloccata;
        std::uint32_t colore;  // 0: left as it is
    };
    static const Casella caselle[] = {
        {"txtzmax", true, Grigio},    {"txtlces", true, 0},        {"txtcmes", true, 0},
        {"txtrmes", true, 0},         {"txtqmes", true, 0},        {"txtzmin", true, 0},
        {"txtqes", false, Finestra},  {"txtqts", false, Finestra}, {"txtcms", true, 0},
        {"txtmms", false, Finestra},  {"txtrms", true, 0},         {"txtlungappa", true, 0},
        {"txtareasez", true, 0},      {"txtcas", true, 0},         {"txtmas", true, 0},
        {"txtras", true, 0},          {"txtvas", false, Finestra}, {"txtfl", true, 0},
        {"txtfh", true, 0},           {"txtbw", true, Grigio},
    };
    for (const Casella& c : caselle) {
        SetLocked(c.nome, c.bloccata);
        if (c.colore)
            SetBackColor(c.nome, c.colore);
    }
}

// --- The model's name -------------------------------------------------------------

void Frmthsm::TitoloPagine(const std::string& modello)
{
    const std::string titolo = p_.str(198) + "-" + modello + "-";
    for (const char* frame : {"fragenerale", "frathsm", "fradim", "frabox"})
        SetCaption(frame, titolo);
}

void Frmthsm::txtmodello_LostFocus()
{
    p_.stato.TitoloProgetto = Text("txtmodello");
    TitoloPagine(p_.stato.TitoloProgetto);
}

}  // namespace bw
