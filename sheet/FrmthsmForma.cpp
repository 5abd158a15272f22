// The box's shape and inner dimensions on the box page: prismatic or
// trapezoidal, the side ratio, the side-wall tilt or the rear width of a
// trapezoid, the volume that bracing and the rest take inside, and the
// inner-dimension editor on a double click. The dimensions are
// model/DimensioniCassa, the trapezoid's rules model/RegoleForma.
#include "model/box/CalcoliCassa.h"
#include "model/state/DesignState.h"
#include "model/box/DimensioniCassa.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "model/fields/RegoleCampi.h"
#include "model/fields/RegoleForma.h"
#include "platform/Colours.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

namespace {

// Spelled exactly like the first entry of the cmbrappo list in CostruisciCassa, double spaces
// included.
constexpr const char* RapportoNormale = "1.62  1  0.62";

}  // namespace

// A control that is not found by its name is skipped, so its handlers stay unwired without an
// error.
void Frmthsm::CollegaForma()
{
    if (auto* c = controllo<Combo>("cmbforma")) {
        c->Change = [this] { cmbforma_Change(); };
        c->Click = [this] { cmbforma_Click(); };
        c->LostFocus = [this] { cmbforma_LostFocus(); };
    }
    if (auto* c = controllo<Combo>("cmbrappo")) {
        c->Change = [this] { cmbrappo_Change(); };
        c->Click = [this] { cmbrappo_Click(); };
        c->LostFocus = [this] { cmbrappo_LostFocus(); };
    }
    if (auto* c = controllo<Combo>("cmbgradi")) {
        c->Change = [this] { cmbgradi_Change(); };
        c->GotFocus = [this] { cmbgradi_GotFocus(); };
        c->Click = [this] { cmbgradi_Click(); };
        c->LostFocus = [this] { cmbgradi_LostFocus(); };
    }
    if (auto* t = controllo<TextBox>("txtld")) {
        t->Change = [this] { txtld_Change(); };
        t->GotFocus = [this] { txtld_GotFocus(); };
        t->LostFocus = [this] { txtld_LostFocus(); };
    }
    if (auto* t = controllo<TextBox>("txtingombro")) {
        t->GotFocus = [this] { txtingombro_GotFocus(); };
        t->LostFocus = [this] { txtingombro_LostFocus(); };
    }
    if (auto* t = controllo<TextBox>("txtl"))
        t->DblClick = [this] { txtl_DblClick(); };
    if (auto* t = controllo<TextBox>("txth"))
        t->DblClick = [this] { txth_DblClick(); };
    if (auto* t = controllo<TextBox>("txtp")) {
        t->GotFocus = [this] { txtp_GotFocus(); };
        t->DblClick = [this] { txtp_DblClick(); };
    }
}

// --- Edits that change the project ---------------------------------------------------

void Frmthsm::cmbforma_Change()
{
    Modello m = p_.modello();
    SegnaModificato(m);
}

void Frmthsm::cmbrappo_Change()
{
    // Unlike the tilt and the rear width, a new ratio does not set DimensioniCambiate:
    // cmbrappo_Click and cmbrappo_LostFocus do the recalculation.
    Modello m = p_.modello();
    SegnaModificato(m);
}

void Frmthsm::cmbgradi_Change()
{
    // Marks a pending edit. The LostFocus handlers of the tilt and of the rear width recalculate
    // while this is set and clear it once the box has been worked out.
    p_.stato.DimensioniCambiate = true;
    Modello m = p_.modello();
    SegnaModificato(m);
}

void Frmthsm::txtld_Change()
{
    p_.stato.DimensioniCambiate = true;
    Modello m = p_.modello();
    SegnaModificato(m);
}

// --- The trapezoid ------------------------------------------------------------------

bool Frmthsm::Trapezio(double A, double gradi)
{
    // Works out depth and rear width from the horizontal section A, the box width in the state and
    // the tilt. On false the state and both fields keep their former values, and callers must
    // leave DimensioniCambiate alone.
    DesignState& s = p_.stato;
    const PianoTrapezio t = TrapezioDaAngolo(A, s.LarghezzaCassa, gradi);
    if (t.messaggio) {
        p_.msg.show(p_.str(t.messaggio), p_.str(108), Icon::Critical, Buttons::OK);
        // The refused tilt gives way to the one last stored in AngoloPrecedente, which is why most
        // callers store a new tilt after success, not before.
        SetText("cmbgradi", FormattaNumero(AngoloPrecedente));
        return false;
    }
    // Texts and numbers come from the same plan, so the page and the state describe the same
    // trapezoid.
    SetText("txtp", t.testoP);
    SetText("txtld", t.testoLD);
    s.ProfonditaTrapezio = t.P;
    s.LarghezzaPosteriore = t.LD;
    return true;
}

void Frmthsm::cmbforma_Click()
{
    DesignState& s = p_.stato;
    Modello m = p_.modello();
    // The shape is recognised by its caption in the string table, 504 prismatic and 503
    // trapezoidal. Other text falls through both branches and is dealt with in cmbforma_LostFocus.
    const std::string forma = Text("cmbforma");
    if (forma == p_.str(504)) {
        // Back to the prismatic box of the side ratio.
        DimensioniCassa(m);
        s.DimensioniCambiate = false;
    } else if (forma == p_.str(503)) {
        SetVisible("imgbox(0)", false);
        SetVisible("imgbox(1)", true);
        for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
            SetEnabled(n, true);
        // Comes after the enabling above, because a disabled Qt widget cannot take the focus.
        SetFocus("cmbgradi");
        // On the height as shown.
        const double A = SezioneOrizzontale(Val(Text("txtboxvolume")), Val(Text("txth")));
        const double gradi = Val(Text("cmbgradi"));
        if (Trapezio(A, gradi)) {
            AngoloPrecedente = gradi;
            // Cleared after Trapezio has written its fields, so a Change raised by those writes
            // leaves no edit pending.
            s.DimensioniCambiate = false;
        }
    }
}

void Frmthsm::cmbforma_LostFocus()
{
    const std::string forma = Text("cmbforma");
    if (forma != p_.str(504) && forma != p_.str(503)) {
        // The combo is editable, so free text can be left in it. It becomes prismatic, and the
        // click handler is called directly to recalculate the box as if the entry had been picked.
        SetText("cmbforma", p_.str(504));
        cmbforma_Click();
    }
}

void Frmthsm::cmbgradi_GotFocus()
{
    const double gradi = Val(Text("cmbgradi"));
    // An empty or zero field must not replace the tilt that Trapezio falls back on.
    if (gradi > 0)
        AngoloPrecedente = gradi;
}

void Frmthsm::cmbgradi_Click()
{
    // DimensioniCambiate is not cleared here, so if the pick set it through Change,
    // cmbgradi_LostFocus works the trapezoid out again.
    const double A = SezioneOrizzontale(Val(Text("txtboxvolume")), p_.stato.AltezzaCassa);
    const double gradi = Val(Text("cmbgradi"));
    if (Trapezio(A, gradi))
        AngoloPrecedente = gradi;
}

void Frmthsm::cmbgradi_LostFocus()
{
    DesignState& s = p_.stato;
    if (RifiutaZeroCampo("cmbgradi", true))
        return;
    const double A = SezioneOrizzontale(Val(Text("txtboxvolume")), s.AltezzaCassa);
    double gradi = Val(Text("cmbgradi"));
    // Merely passing through the field leaves the present dimensions untouched.
    if (!s.DimensioniCambiate)
        return;
    // A tilt out of range (none, or steeper than 30 degrees) becomes the
    // usual 15 without a word.
    if (!AngoloAmmesso(gradi)) {
        // For example, a typed 40 is replaced by 15 and the trapezoid is worked out from 15.
        gradi = AngoloNormale;
        SetText("cmbgradi", FormattaNumero(gradi));
    }
    // After a refusal the edit stays pending, and leaving the field again makes another attempt.
    if (Trapezio(A, gradi)) {
        AngoloPrecedente = gradi;
        s.DimensioniCambiate = false;
    }
}

void Frmthsm::txtld_GotFocus()
{
    // Kept for txtld_LostFocus, which puts this text back when the new width is refused.
    larghezzaPosterioreEntrata_ = Text("txtld");
}

void Frmthsm::txtld_LostFocus()
{
    using Caso = PianoLarghezzaPosteriore::Caso;
    DesignState& s = p_.stato;
    if (RifiutaZeroCampo("txtld", true))
        return;
    const double LD = Val(Text("txtld"));
    const double A = SezioneOrizzontale(Val(Text("txtboxvolume")), s.AltezzaCassa);
    // The reverse of Trapezio: here the rear width is given, and depth and tilt follow from it.
    // The plan is made in any case but changes the box only when an edit is pending.
    const PianoLarghezzaPosteriore p = TrapezioDaLarghezzaPosteriore(A, s.LarghezzaCassa, LD);
    if (s.DimensioniCambiate && p.caso == Caso::Rifiuto) {
        // No rear panel is no box: the rear width it had comes back.
        p_.msg.show(p_.str(p.messaggio), p_.str(108), Icon::Critical, Buttons::OK);
        SetText("txtld", larghezzaPosterioreEntrata_);
        s.DimensioniCambiate = false;
        return;
    }
    s.LarghezzaPosteriore = LD;
    if (!s.DimensioniCambiate)
        return;
    if (p.caso == Caso::DallaLarghezza) {
        // The tilt follows from the rear width.
        s.ProfonditaTrapezio = p.P;
        SetText("txtp", p.testoP);
        // The derived tilt also becomes the fallback, so a later refused tilt returns to the one
        // belonging to this rear width.
        AngoloPrecedente = p.gradi;
        SetText("cmbgradi", p.testoGradi);
    } else {
        // As wide at the rear as at the front: the usual tilt instead.
        SetText("cmbgradi", FormattaNumero(AngoloNormale));
        AngoloPrecedente = AngoloNormale;
        // Trapezio replaces the rear width just typed and stored with the one the usual tilt
        // gives. If it refuses, the edit stays pending.
        if (!Trapezio(A, AngoloNormale))
            return;
    }
    // Last on purpose: writing cmbgradi or txtld above may raise their Change handlers, which set
    // the flag again.
    s.DimensioniCambiate = false;
}

void Frmthsm::txtp_GotFocus()
{
    // TestoPrecedente is a single slot that txtingombro_LostFocus also reads, so it is meaningful
    // just for the field entered last.
    p_.stato.TestoPrecedente = Text("txtp");
}

// --- Occupied volume ------------------------------------------------------------------

void Frmthsm::txtingombro_GotFocus()
{
    TestoInEntrata("txtingombro");
}

void Frmthsm::txtingombro_LostFocus()
{
    DesignState& s = p_.stato;
    // Compares text, not values: going from "5" to "5.0" counts as a change and recalculates the
    // box.
    const bool cambiato = Text("txtingombro") != s.TestoPrecedente;
    SegnaCambiato(s, cambiato);
    if (!cambiato)
        return;
    // "0" is a valid occupied volume: nothing but the box.
    Modello m = p_.modello();
    // The gross volume is written first, so that DimensioniCassa runs with the new occupied volume
    // already taken into account.
    interno::ScriviVolumeLordo(m);
    DimensioniCassa(m);
    SegnaModificato(m);
}

// --- Side ratio ---------------------------------------------------------------------------

void Frmthsm::cmbrappo_Click()
{
    Modello m = p_.modello();
    if (RapportoStandard(Text("cmbrappo"))) {
        DimensioniCassa(m);
        SetLocked("txtld", false);
        SetBackColor("txtld", ColoreSfondoFinestra);
    } else {
        // Text that is not a standard ratio is replaced before DimensioniCassa runs, so the
        // calculation does not meet it.
        SetText("cmbrappo", RapportoNormale);
        DimensioniCassa(m);
    }
    // The box has just been recalculated, so an earlier edit of tilt or rear width must not
    // trigger another calculation when its field is left.
    p_.stato.DimensioniCambiate = false;
}

void Frmthsm::cmbrappo_LostFocus()
{
    // An accepted ratio passes without recalculating; otherwise the usual one is written and the
    // box recalculated from it.
    if (RapportoStandard(Text("cmbrappo")))
        return;
    SetText("cmbrappo", RapportoNormale);
    Modello m = p_.modello();
    DimensioniCassa(m);
}

// --- The inner-dimension editor -------------------------------------------------------

void Frmthsm::txtl_DblClick()
{
    MostraEditorDimensioni();
}

void Frmthsm::txth_DblClick()
{
    MostraEditorDimensioni();
}

void Frmthsm::txtp_DblClick()
{
    MostraEditorDimensioni();
}

void Frmthsm::MostraEditorDimensioni()
{
    // Length, height and depth are locked on the page (CostruisciCassa), so a double click on any
    // of the three opens this same window to edit them.
    p_.finestre.Show(NomeFinestra::frmdimensioni);
}

}  // namespace bw
