// The inner-dimension editor's handlers: the boxes' key, zero and locking
// rules, and Modify, which asks model/ModificaDimensioni for the whole plan
// before it writes anything.
#include "tools/FrmDimensioni.h"

#include <QAction>

#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "model/fields/TastoNumerico.h"
#include "platform/NumericKeys.h"
#include "platform/Placement.h"
#include "platform/Colours.h"
#include "platform/Program.h"

namespace bw {

namespace {

// Each box and the sheet's field it edits.
const char* CampoDelFoglio(const std::string& box)
{
    if (box == "txtLmanual")
        return "txtl";
    if (box == "txtHmanual")
        return "txth";
    return "txtp";
}

}  // namespace

FrmDimensioni::FrmDimensioni(Program& p) : Form(p.windows, NomeFinestra::frmdimensioni, FormKind::TopLevel), p_(p)
{
    Disponi();
    Collega();
}

void FrmDimensioni::Collega()
{
    for (TextBox* box : {txtLmanual, txtHmanual, txtPmanual}) {
        // A text written by code is no edit: only what the user types,
        // pastes or deletes counts as a change.
        box->Edited = [this, box] { txtmanual_Change(*box); };
        box->KeyPress = [this, box](int& KeyAscii) { txtmanual_KeyPress(*box, KeyAscii); };
        box->Paste = [this](const std::string& prima, std::string& inserito, const std::string& dopo,
                            bool caduto, bool& Cancel) {
            // Pasted or dropped text goes in only when the box could hold the result.
            PasteNumeric(Variante::Standard, prima, inserito, dopo, caduto, Cancel, p_.msg, p_.str);
        };
        box->Validate = [this, box](bool& Cancel) { txtmanual_Validate(*box, Cancel); };
        box->LostFocus = [this, box] { txtmanual_LostFocus(*box); };
    }
    cmdinserisci->Click = [this] { cmdinserisci_Click(); };
    cmdannulla->Click = [this] { cmdannulla_Click(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmDimensioni::Form_Load()
{
    const StringTable& str = p_.str;
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
    setWindowTitle(QString::fromStdString(str(225)));
    SetCaption("lblLmanual", str(226));
    SetCaption("lblHmanual", str(227));
    SetCaption("lblPmanual", str(228));
    SetCaption("cmdinserisci", str(229));
    SetCaption("cmdannulla", str(230));
    SetCaption("mnuchiudi", str(452));
    // The sheet's dimensions as they stand; copying them is no edit, so
    // opening the editor changes neither the project nor DimensioniCambiate.
    Controlli& foglio = p_.finestre.Finestra(NomeFinestra::frmthsm);
    const std::string L = foglio.Text("txtl"), H = foglio.Text("txth"), P = foglio.Text("txtp");
    if (!L.empty() || !H.empty() || !P.empty()) {
        SetText("txtLmanual", L);
        SetText("txtHmanual", H);
        SetText("txtPmanual", P);
    }
    AzzeraModificate();
}

bool& FrmDimensioni::Modificata(const TextBox& box)
{
    if (&box == txtLmanual)
        return LarghezzaModificata;
    if (&box == txtHmanual)
        return AltezzaModificata;
    return ProfonditaModificata;
}

void FrmDimensioni::AzzeraModificate()
{
    LarghezzaModificata = AltezzaModificata = ProfonditaModificata = false;
}

FormaCassa FrmDimensioni::Forma()
{
    const std::string forma = p_.finestre.Finestra(NomeFinestra::frmthsm).Text("cmbforma");
    if (forma == p_.str(504))
        return FormaCassa::Prismatica;
    if (forma == p_.str(503))
        return FormaCassa::Trapezoidale;
    return FormaCassa::Nessuna;
}

// --- The three boxes ---------------------------------------------------------------

void FrmDimensioni::txtmanual_Change(TextBox& box)
{
    DesignState& s = p_.stato;
    s.DimensioniCambiate = true;
    Modello m = p_.modello();
    SegnaModificato(m);
    Modificata(box) = true;
}

void FrmDimensioni::txtmanual_KeyPress(TextBox& box, int& KeyAscii)
{
    TastoNumerico(box, Variante::Standard, nullptr, p_.msg, p_.str, KeyAscii);
}

void FrmDimensioni::txtmanual_Validate(TextBox& box, bool& Cancel)
{
    if (Val(box.Text()) == 0) {
        p_.msg.show(p_.str(MessaggioDimensioneZero), p_.str(108), Icon::Critical, Buttons::OK);
        Cancel = true;
    }
}

void FrmDimensioni::txtmanual_LostFocus(TextBox& box)
{
    Controlli& foglio = p_.finestre.Finestra(NomeFinestra::frmthsm);
    const auto differisce = [&](const TextBox* b) {
        return b->Text() != foglio.Text(CampoDelFoglio(b->Name()));
    };
    for (const std::string& nome : BoxDaBloccare(box.Name(), Forma(), differisce(txtLmanual),
                                                 differisce(txtHmanual), differisce(txtPmanual))) {
        SetLocked(nome, true);
        SetBackColor(nome, ColoreFacciaPulsante);
    }
}

// --- Modify, Cancel, Close ---------------------------------------------------------

void FrmDimensioni::cmdinserisci_Click()
{
    Controlli& foglio = p_.finestre.Finestra(NomeFinestra::frmthsm);
    DatiModifica d;
    d.forma = Forma();
    d.LarghezzaModificata = LarghezzaModificata;
    d.AltezzaModificata = AltezzaModificata;
    d.ProfonditaModificata = ProfonditaModificata;
    d.L = Val(Text("txtLmanual"));
    d.H = Val(Text("txtHmanual"));
    d.P = Val(Text("txtPmanual"));
    d.volumeLordo = Val(foglio.Text("txtboxvolume"));
    d.rapporto = foglio.Text("cmbrappo");
    d.gradi = Val(foglio.Text("cmbgradi"));
    const PianoModifica piano = PianificaModifica(d, p_.stato);

    if (piano.esito == EsitoModifica::Rifiuto) {
        // Nothing is written; what was typed stays, to be corrected.
        p_.msg.show(p_.str(piano.messaggio), p_.str(108), Icon::Critical, Buttons::OK);
        if (!piano.campo.empty())
            SetFocus(piano.campo);
        return;
    }
    for (const ScritturaCampo& w : piano.campi)
        foglio.SetText(w.campo, w.testo);
    if (piano.fuocoGradi)
        FuocoAlleInclinazioni();
    ApplicaModifica(p_.stato, p_.stato, piano);
    AzzeraModificate();
    Unload();
}

void FrmDimensioni::FuocoAlleInclinazioni()
{
    // The tilt, which the new dimensions follow, is where the builder goes
    // on, in the sheet's window; on a page that hides it the focus stays
    // where it is.
    Form* foglio = p_.windows.findByName(NomeFinestra::frmthsm);
    Control* gradi = foglio ? AsControl(foglio->control("cmbgradi")) : nullptr;
    if (!gradi || !foglio->focus().canTakeFocus(gradi))
        return;
    gradi->SetFocus();
    if (QWidget* frame = FrameWindow(p_.windows))
        frame->activateWindow();
}

void FrmDimensioni::cmdannulla_Click()
{
    Unload();
}

void FrmDimensioni::mnuchiudi_Click()
{
    Unload();
}

void RegistraDimensioni(Program& p)
{
    p.finestre.add(NomeFinestra::frmdimensioni, [&p]() -> Form& {
        return p.windows.get<FrmDimensioni>([&p] { return new FrmDimensioni(p); });
    });
}

}  // namespace bw
