// The tab strip and the pages it shows, the box tab, and the two Next
// buttons.
#include "sheet/Frmthsm.h"

#include "model/box/CalcoliCassa.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
#include "model/box/Condotto.h"
#include "model/curves/GraficoCassa.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/files/DatiProgetto.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "platform/Program.h"

namespace bw {

void Frmthsm::CollegaPagine()
{
    TabStrip1->Click = [this] { TabStrip1_Click(); };
    if (auto* b = controllo<CommandButton>("cmdnext"))
        b->Click = [this] { cmdnext_Click(); };
    if (auto* b = controllo<CommandButton>("cmdnext1"))
        b->Click = [this] { cmdnext1_Click(); };
}

void Frmthsm::cmdnext_Click()
{
    TabStrip1->Select(2);
}

void Frmthsm::cmdnext1_Click()
{
    TabStrip1->Select(2);
}

void Frmthsm::NascondiPagine(const char* tranne)
{
    for (const char* n : {"frathsm", "fradim", "fragenerale", "frabox", "fraimpo"})
        if (std::string(n) != tranne) {
            SetVisible(n, false);
            SetEnabled(n, false);
        }
}

void Frmthsm::MostraPagina(const char* frame)
{
    SetVisible(frame, true);
    SetEnabled(frame, true);
    NascondiPagine(frame);
}

void Frmthsm::TabStrip1_Click()
{
    Modello m = p_.modello();
    const std::string chiave = TabStrip1->SelectedKey();
    if (chiave == "gen") {
        MostraPagina("fragenerale");
        SetFocus("txtproduttore");
        SetEnabled("mnusalvadir", false);
        NascondiGrafici(m);
    } else if (chiave == "par") {
        MostraPagina("frathsm");
        SetFocus(Locked("txtzmax") ? "txtfs" : "txtzmax");
        SetEnabled("mnusalvadir", false);
        NascondiGrafici(m);
    } else if (chiave == "dim") {
        MostraPagina("fradim");
        SetFocus("txtforo");
        SetLocked("txtvolume", true);
        SetEnabled("mnusalvadir", false);
        NascondiGrafici(m);
    } else if (chiave == "imp") {
        // The page comes into view only once its fields hold the air: the
        // other pages go first, the Settings frame last.
        NascondiPagine("fraimpo");
        // Writing the fields runs their Change rules: from here on the air
        // follows the fields' formula, and the speed of sound written last
        // is the one they computed.
        const DesignState& s = p_.stato;
        SetText("txttemperatura", FormattaNumero(s.TempAria));
        SetText("txtpressione", FormattaNumero(s.PressioneAtm));
        SetText("txtvelocita", FormattaNumero(s.VelSuono));
        SetVisible("fraimpo", true);
        SetEnabled("fraimpo", true);
        SetFocus("txttemperatura");
        SetEnabled("mnusalvadir", false);
        TemperaturaPrecedente = Text("txttemperatura");
        PressionePrecedente = Text("txtpressione");
        NascondiGrafici(m);
    } else if (BloccoDellaChiave(chiave) != TipoBlocco::Nessuno) {
        SchedaCassa_Click();
    }
}

bool Frmthsm::MostraSchedaCassa()
{
    const char* chiave = ChiaveDelBlocco(p_.stato.CassaProgettata);
    if (*chiave == '\0')
        return false;
    if (TabStrip1->SelectedKey() != chiave)
        TabStrip1->Select(std::string(chiave));
    return true;
}

void Frmthsm::SchedaCassa_Click()
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    Modello m = p_.modello();
    // The box of the design, which its tab stands for.
    bool chiusa = false;
    switch (s.CassaProgettata) {
    case TipoBlocco::Nessuno:
        return;
    case TipoBlocco::Chiusa:
        chiusa = true;
        break;
    case TipoBlocco::Reflex:
        break;
    }

    // The page for the box type, its shape and its port.
    MostraPaginaCassa(chiusa);

    if (s.AriaCambiata || s.Cambiato) {
        // The air or an option changed since the box was designed.
        if (chiusa ? AggiornaCassaChiusa(m) : AggiornaCassaReflex(m)) {
            p_.finestre.Show(NomeFinestra::frmgrafcassa);
            p_.msg.show(str(186) + "\n" + str(chiusa ? 189 : 190), str(188), Icon::Information,
                        Buttons::OK);
            s.AriaCambiata = false;
            s.Cambiato = false;
            ScaricaGrafici(m);
        } else {
            // The re-design refused (its message said why): the change stays
            // pending for the next selection, the graphs as they were.
            MostraGrafici(m);
        }
    } else {
        // An opened project: the box from the values read.
        if (s.ProgettoAperto) {
            if (chiusa) {
                if (RicalcolaCassaChiusa(m))
                    s.TestoPrecedente = Text("cmballi");
            } else {
                ImpostaSezioneCondotto(m);
            }
        }
        MostraGrafici(m);
    }

    // The box type named for the project sheet; the project may be saved.
    s.TipoCassa = str(chiusa ? 210 : 211);
    SetEnabled("mnusalvadir", true);
    // The box window, loaded again if it was closed (when there is a
    // box response to show), with its -3 dB frequency for this box type as
    // its Activate shows it (a window that came up before the tab, as the
    // first design draws it, would otherwise keep "****"); then a
    // re-design's Delete and Sum off, Import Overlay on, and the sum of the
    // box as it was discarded.
    if (!s.CassaX.empty()) {
        Controlli& grafico = p_.finestre.Finestra(NomeFinestra::frmgrafcassa);
        const double F3 = chiusa ? s.F3Chiusa : s.F3Reflex;
        grafico.SetText("txtF3dB", F3 != 0 ? FormattaNumero(F3) : "****");
    }
    EventoGraficoCassa(m, EventoCassa::Riprogetto);
}

void Frmthsm::MostraPaginaCassa(bool chiusa)
{
    const StringTable& str = p_.str;
    const bool reflex = !chiusa;
    MostraPagina("frabox");
    SetVisible("fravented", reflex);
    SetEnabled("fravented", reflex);
    // The box shape: prismatic unless the trapezoid is shown or has a rear side.
    const bool prismatica = Visible("imgbox(0)") && Text("txtld").empty();
    SetVisible("imgbox(0)", prismatica);
    SetVisible("imgbox(1)", !prismatica);
    for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
        SetEnabled(n, !prismatica);
    SetText("cmbforma", str(prismatica ? 504 : 503));
    // The port of a vented box, displayed as its shape is, side a's label
    // included.
    if (reflex) {
        Modello m = p_.modello();
        interno::MostraCondotto(m, FormaCondottoMostrata(*this));
    }
    SetVisible("fratiporispo", !reflex);
    SetVisible("fraql", reflex);
}

void Frmthsm::AggiungiSchedaCassa(const std::string& chiave)
{
    // One box tab at a time: a new design replaces the tab of the last one.
    RimuoviSchedaCassa();
    const TipoBlocco cassa = BloccoDellaChiave(chiave);
    if (cassa == TipoBlocco::Nessuno)
        return;
    // The design's box from here on, before its tab's selection shows it.
    p_.stato.CassaProgettata = cassa;
    TabStrip1->Add(4, chiave, p_.str(cassa == TipoBlocco::Chiusa ? 210 : 211));
    TabStrip1->Select(chiave);
}

void Frmthsm::RimuoviSchedaCassa()
{
    for (const TipoBlocco cassa : {TipoBlocco::Chiusa, TipoBlocco::Reflex})
        while (TabStrip1->IndexOf(ChiaveDelBlocco(cassa)) != 0)
            TabStrip1->Remove(ChiaveDelBlocco(cassa));
    p_.stato.CassaProgettata = TipoBlocco::Nessuno;
}

}  // namespace bw
