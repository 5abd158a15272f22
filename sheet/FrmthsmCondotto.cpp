// The ports of the vented box on the box page: the shape picture, the
// diameter or side a, side b and the effective length. A new section keeps
// the tuning and gives new port lengths; a new length keeps the section and
// gives a new tuning with its response. The port design is model/Condotto,
// the section from the fields model/RegoleForma.
#include "model/box/Condotto.h"
#include "model/state/DesignState.h"
#include "model/curves/GraficoCassa.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/fields/RegoleCampi.h"
#include "model/fields/RegoleForma.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::CollegaCondotto()
{
    for (int i : {0, 1})
        if (auto* img = controllo<Image>("imgforma(" + std::to_string(i) + ")"))
            img->Click = [this, i] { imgforma_Click(i); };
    if (auto* c = controllo<Combo>("cmbDoa")) {
        c->GotFocus = [this] { cmbDoa_GotFocus(); };
        c->Click = [this] { cmbDoa_Click(); };
        c->LostFocus = [this] { cmbDoa_LostFocus(); };
    }
    if (auto* t = controllo<TextBox>("txtb")) {
        t->GotFocus = [this] { txtb_GotFocus(); };
        t->LostFocus = [this] { txtb_LostFocus(); };
    }
    if (auto* t = controllo<TextBox>("txtlungmis")) {
        t->GotFocus = [this] { txtlungmis_GotFocus(); };
        t->LostFocus = [this] { txtlungmis_LostFocus(); };
    }
}

void Frmthsm::TestoInEntrata(const char* campo)
{
    // An empty field too: otherwise the text of the field entered before
    // would stand for it, and typing that text here would count as no
    // change.
    p_.stato.TestoPrecedente = Text(campo);
}

bool Frmthsm::RifiutaZeroCampo(const char* campo, bool soloZero)
{
    const std::string testo = Text(campo);
    const bool zero = soloZero ? ZeroDopoUscita(testo, Locked(campo))
                               : ZeroRifiutato(RegolaZero::NulloSeScritto, testo, Locked(campo));
    if (!zero)
        return false;
    // A field whose page was hidden by code cannot take the focus back; its
    // zero still reaches nothing.
    if (Control* c = controllo<Control>(campo); c && focus().canTakeFocus(c)) {
        RifiutaZero();
        SetFocus(campo);
    }
    return true;
}

void Frmthsm::imgforma_Click(int)
{
    // Whichever picture was clicked, the one shown tells the shape.
    Modello m = p_.modello();
    if (!CommutaFormaCondotto(m))
        return;
    SegnaModificato(m);
    p_.stato.Cambiato = true;
}

// --- Diameter or side a ---------------------------------------------------------

void Frmthsm::cmbDoa_GotFocus()
{
    TestoInEntrata("cmbDoa");
}

bool Frmthsm::RidimensionaDaiCampi(FormaCondotto forma, const std::string& diametro)
{
    // The section the fields give, the tuning kept; a port re-sized is a
    // change of the project.
    Modello m = p_.modello();
    const std::string latoB = Text("txtb");
    const auto sezione = SezioneDaiCampi(forma, diametro, latoB);
    if (!sezione) {
        // A dimension still missing sizes nothing. Dimensions that are all
        // there and give no section are refused as the port design refuses
        // a port it cannot compute: the box keeps the port it has, which is
        // the port Save writes and Open builds again.
        if (!DimensioniCondottoPresenti(forma, diametro, latoB))
            return true;
        p_.msg.show(p_.str(285), p_.str(108), Icon::Critical, Buttons::OK);
        return false;
    }
    if (!RidimensionaCondotto(m, *sezione))
        return false;
    SegnaModificato(m);
    return true;
}

void Frmthsm::cmbDoa_Click()
{
    DesignState& s = p_.stato;
    const std::string testo = Text("cmbDoa");
    const std::string prima = s.TestoPrecedente;
    if (testo == prima)
        return;
    s.TestoPrecedente = testo;
    if (!RidimensionaDaiCampi(FormaCondottoMostrata(*this), testo)) {
        // Refused: the combo shows the port the box has.
        s.TestoPrecedente = prima;
        RipristinaCombo("cmbDoa", prima);
        return;
    }
    Modello m = p_.modello();
    ScaricaGrafici(m);
}

void Frmthsm::cmbDoa_LostFocus()
{
    // Any text that reads 0 would be a port without a section.
    if (RifiutaZeroCampo("cmbDoa", false))
        return;
    DesignState& s = p_.stato;
    const std::string testo = Text("cmbDoa");
    const bool cambiato = testo != s.TestoPrecedente;
    SegnaCambiato(s, cambiato);
    if (!cambiato)
        return;
    // A typed diameter re-designs the ports as a chosen one does, and so it
    // is a change of the project as well. Refused, the combo shows the port
    // the box has.
    if (!RidimensionaDaiCampi(FormaCondottoMostrata(*this), testo)) {
        RipristinaCombo("cmbDoa", s.TestoPrecedente);
        SegnaCambiato(s, false);
        return;
    }
    Modello m = p_.modello();
    ScaricaGrafici(m);
}

// --- Side b ---------------------------------------------------------------------------

void Frmthsm::txtb_GotFocus()
{
    TestoInEntrata("txtb");
}

void Frmthsm::txtb_LostFocus()
{
    if (RifiutaZeroCampo("txtb", false))
        return;
    DesignState& s = p_.stato;
    const bool cambiato = Text("txtb") != s.TestoPrecedente;
    SegnaCambiato(s, cambiato);
    if (!cambiato || Text("txtb").empty() || Text("cmbDoa").empty())
        return;
    // Side b only re-sizes the ports: the graph windows stay. Refused, the
    // field shows the side the port has.
    if (!RidimensionaDaiCampi(FormaCondotto::Rettangolare, Text("cmbDoa"))) {
        SetText("txtb", s.TestoPrecedente);
        SegnaCambiato(s, false);
    }
}

// --- Effective length ----------------------------------------------------------------

void Frmthsm::txtlungmis_GotFocus()
{
    TestoInEntrata("txtlungmis");
}

void Frmthsm::txtlungmis_LostFocus()
{
    // Only the text "0". Another text that reads 0 is a duct of its two end
    // corrections alone; an empty one (no number) keeps the tuning and sizes
    // the port for it.
    if (RifiutaZeroCampo("txtlungmis", true))
        return;
    DesignState& s = p_.stato;
    const bool cambiato = Text("txtlungmis") != s.TestoPrecedente;
    SegnaCambiato(s, cambiato);
    if (!cambiato)
        return;
    Modello m = p_.modello();
    if (!AggiornaCondotto(m)) {
        // No tuning from this length (its message said why): the field
        // shows the length the ports have.
        SetText("txtlungmis", s.TestoPrecedente);
        SegnaCambiato(s, false);
        return;
    }
    // A new tuning: the box graph's sum no longer holds.
    EventoGraficoCassa(m, EventoCassa::Riprogetto);
    SegnaModificato(m);
}

}  // namespace bw
