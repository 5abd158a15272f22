// The rules of the sheet's fields on entry and leave: zero refused before
// the focus may leave, the text "0" refused after it left, the readiness of
// Compute and the two Next buttons, the cone's diameter and area derived
// from each other, the transducer volume, the net-volume field, and the
// user's edits that change the project. The rules themselves are in
// model/RegoleCampi; the table of which field carries which is model/CampiFoglio.
#include "model/state/DesignState.h"
#include "model/files/ImportaImpedenza.h"
#include "model/state/Numeri.h"
#include "platform/Program.h"
#include "model/fields/CampiFoglio.h"
#include "model/state/NomiFinestre.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::CollegaCampi()
{
    for (const CampoFoglio& campo : CampiFoglio()) {
        Control* c = controllo<Control>(campo.nome);
        if (!c)
            continue;
        const CampoFoglio* riga = &campo;
        // A field with a leave rule of its own gets it from its handler.
        if (campo.zero != RegolaZero::Nessuna && !campo.uscitaPropria)
            c->Validate = [this, riga](bool& Cancel) { Campo_Validate(*riga, Cancel); };
        if (campo.zeroDopoUscita && !campo.uscitaPropria)
            c->LostFocus = [this, riga] { Campo_LostFocus(*riga); };
        if (campo.prove != NessunaProva) {
            const unsigned prove = campo.prove;
            if (auto* t = dynamic_cast<TextBox*>(c))
                t->Change = [this, prove] { Prontezza(prove); };
        }
        if (campo.progetto)
            c->Edited = [this] {
                Modello m = p_.modello();
                SegnaModificato(m);
            };
    }
    // The fields with rules of their own.
    if (auto* t = controllo<TextBox>("txtrvc"))
        t->Validate = [this](bool& Cancel) { txtrvc_Validate(Cancel); };
    if (auto* t = controllo<TextBox>("txtsd")) {
        t->Validate = [this](bool& Cancel) { txtsd_Validate(Cancel); };
        t->Change = [this] { txtsd_Change(); };
        t->LostFocus = [this] { txtsd_LostFocus(); };
    }
    if (auto* t = controllo<TextBox>("txtd")) {
        t->Change = [this] { txtd_Change(); };
        t->LostFocus = [this] { txtd_LostFocus(); };
    }
    if (auto* t = controllo<TextBox>("txtvolume")) {
        t->GotFocus = [this] { txtvolume_GotFocus(); };
        t->Change = [this] { txtvolume_Change(); };
    }
    if (auto* t = controllo<TextBox>("txtvolnetto")) {
        t->GotFocus = [this] { txtvolnetto_GotFocus(); };
        t->LostFocus = [this] { txtvolnetto_LostFocus(); };
        t->MouseDown = [this](int Button, int Shift, double X, double Y) {
            txtvolnetto_MouseDown(Button, Shift, X, Y);
        };
    }
    // Before any other leave rule of a numeric field: a text the file
    // readers would refuse in it ("." alone, a number beyond a double)
    // keeps the focus, so that no project is saved that cannot be opened.
    for (const CampoFoglio& campo : CampiFoglio()) {
        Control* c = controllo<Control>(campo.nome);
        if (!c || campo.tasti != Tasti::Numerici)
            continue;
        const CampoFoglio* riga = &campo;
        c->Validate = [this, riga, poi = std::move(c->Validate)](bool& Cancel) {
            Campo_ValidateNumero(*riga, Cancel);
            if (!Cancel && poi)
                poi(Cancel);
        };
    }
}

void Frmthsm::Campo_ValidateNumero(const CampoFoglio& c, bool& Cancel)
{
    if (const int messaggio = MessaggioAllUscita(c, Text(c.nome), Locked(c.nome))) {
        p_.msg.show(p_.str(messaggio), p_.str(108), Icon::Critical, Buttons::OK);
        Cancel = true;
    }
}

void Frmthsm::RifiutaZero()
{
    p_.msg.show(p_.str(125), p_.str(108), Icon::Critical, Buttons::OK);
}

// --- Zero refused ----------------------------------------------------------

void Frmthsm::Campo_Validate(const CampoFoglio& c, bool& Cancel)
{
    const RegolaZero regola =
        c.misurato ? RegolaCampoMisurato(c.zero, p_.stato.ProgettoDaImpedenza, p_.stato.FsImpedenza) : c.zero;
    if (ZeroRifiutato(regola, Text(c.nome), Locked(c.nome))) {
        RifiutaZero();
        Cancel = true;
    }
}

void Frmthsm::Campo_LostFocus(const CampoFoglio& c)
{
    // A field whose page was hidden by code cannot take the focus back.
    Control* campo = controllo<Control>(c.nome);
    if (!campo || !focus().canTakeFocus(campo))
        return;
    if (ZeroDopoUscita(Text(c.nome), Locked(c.nome))) {
        RifiutaZero();
        SetFocus(c.nome);
    }
}

void Frmthsm::txtrvc_Validate(bool& Cancel)
{
    if (Locked("txtrvc"))
        return;  // nobody could correct it: it never keeps the focus
    if (Val(Text("txtrvc")) == 0) {
        RifiutaZero();
        Cancel = true;
        return;
    }
    // On the way to Qms, a Qms already there (from an impedance or typed
    // before) is skipped: the focus goes on to Bl.
    if (!Text("txtqmesin").empty() && focus().heading() == controllo<Control>("txtqmesin"))
        SetFocus("txtbl");
}

void Frmthsm::txtsd_Validate(bool& Cancel)
{
    if (Locked("txtsd"))
        return;
    if (Val(Text("txtd")) == 0 && Val(Text("txtsd")) == 0) {
        RifiutaZero();
        Cancel = true;
    }
}

// --- Readiness ---------------------------------------------------------------

void Frmthsm::Prontezza(unsigned prove)
{
    const auto testo = [this](const std::string& nome) { return Text(nome); };
    const bool daImpedenza = p_.stato.ProgettoDaImpedenza;
    // The tests only ever enable.
    if ((prove & ProvaCalcolaImpedenza) && ProvaSuperata(Prova::Impedenza, daImpedenza, testo))
        SetEnabled("cmdcalcola", true);
    if ((prove & ProvaCalcolaInserimento) && ProvaSuperata(Prova::Inserimento, daImpedenza, testo))
        SetEnabled("cmdcalcola", true);
    if ((prove & ProvaAvanti) && ProvaSuperata(Prova::Avanti, daImpedenza, testo))
        SetEnabled("cmdnext", true);
}

void Frmthsm::txtvolume_Change()
{
    SetEnabled("cmdnext1", true);
}

// --- Cone diameter and area ----------------------------------------------------

void Frmthsm::Accoppia(const char* campo, const char* partner)
{
    // The partner stays grey and locked until the sheet's Reset.
    if (!Text(campo).empty() && Text(partner).empty()) {
        SetBackColor(partner, GrigioCampoDerivato);
        SetLocked(partner, true);
    }
}

void Frmthsm::txtd_Change()
{
    Accoppia("txtd", "txtsd");
    Prontezza(ProvaCalcolaImpedenza | ProvaCalcolaInserimento);
}

void Frmthsm::txtsd_Change()
{
    Accoppia("txtsd", "txtd");
    Prontezza(ProvaCalcolaImpedenza | ProvaCalcolaInserimento);
}

void Frmthsm::txtd_LostFocus()
{
    // A typed Sd is never overwritten.
    if (Text("txtsd").empty() && !Text("txtd").empty())
        SetText("txtsd", FormattaNumero(AreaDaDiametro(Val(Text("txtd")))));
}

void Frmthsm::txtsd_LostFocus()
{
    if (Text("txtd").empty() && !Text("txtsd").empty())
        SetText("txtd", FormattaNumero(DiametroDaArea(Val(Text("txtsd")))));
}

// --- Transducer volume -----------------------------------------------------------

bool Frmthsm::ScriviVolume()
{
    const MisureTrasduttore m{Text("txtprof"),      Text("txtforo"),      Text("txtlagmagne"),
                              Text("txtprofmag"),   Text("txtspesbordo"), Text("txtdiambob")};
    if (!MisureComplete(m))
        return false;
    const double litri = VolumeTrasduttore(m);
    if (litri <= 0) {
        // The magnet and the rim deeper than the transducer: no volume a
        // box could be designed with.
        p_.msg.show(p_.str(173), p_.str(174), Icon::Critical, Buttons::OK);
        return true;
    }
    const std::string testo = FormattaNumero(litri);
    if (testo != Text("txtvolume")) {
        SetText("txtvolume", testo);
        Modello mod = p_.modello();
        SegnaModificato(mod);
    }
    return true;
}

void Frmthsm::txtvolume_GotFocus()
{
    // Locked or not, the field shows the volume of the dimensions there.
    ScriviVolume();
}

// --- Net volume ---------------------------------------------------------------------

void Frmthsm::txtvolnetto_GotFocus()
{
    // The text on entry, the empty text too: a volume typed into an emptied
    // field is a change.
    p_.stato.TestoPrecedente = Text("txtvolnetto");
}

void Frmthsm::txtvolnetto_LostFocus()
{
    VolnettoLostfocus();
}

void Frmthsm::txtvolnetto_MouseDown(int Button, int, double, double)
{
    if (Button != MouseRight)
        return;
    if (p_.stato.CassaProgettata == TipoBlocco::Reflex)
        MostraCartaAllineamenti();
    else
        p_.msg.show(p_.str(187), p_.str(188), Icon::Information, Buttons::OK);
}

void Frmthsm::MostraCartaAllineamenti()
{
    p_.finestre.Show(NomeFinestra::frmalfa);
}

}  // namespace bw
