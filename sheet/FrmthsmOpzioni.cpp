// The box re-designs that follow the sheet's options: the alignment, the
// filling, the ports, the drivers and the box losses chosen from their
// lists, the net volume left with a new value, and the alignment chosen on
// the vented-alignment chart. A typed option is never applied: only a
// choice from a list that differs from what the design uses re-designs,
// and leaving a combo shows again the value the design uses in place of a
// text that does not stand for it (model/OpzioniCassa). Each re-design is
// computed and checked whole by the box procedures of model/ before
// anything is written; a refused one shows why and leaves the design, and
// the combo, as they were.
#include <cmath>

#include "model/box/CalcoliCassa.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
#include "model/box/Condotto.h"
#include "model/curves/GraficoCassa.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/Numeri.h"
#include "model/fields/OpzioniCassa.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::CollegaOpzioni()
{
    if (auto* c = controllo<Combo>("cmballi")) {
        c->Change = [this] { cmballi_Change(); };
        c->GotFocus = [this] { cmballi_GotFocus(); };
        c->Click = [this] { cmballi_Click(); };
        c->LostFocus = [this] { cmballi_LostFocus(); };
    }
    if (auto* c = controllo<Combo>("cmbk")) {
        c->Click = [this] { cmbk_Click(); };
        c->LostFocus = [this] { cmbk_LostFocus(); };
    }
    if (auto* c = controllo<Combo>("cmbnumcond")) {
        c->Click = [this] { cmbnumcond_Click(); };
        c->LostFocus = [this] { cmbnumcond_LostFocus(); };
    }
    if (auto* c = controllo<Combo>("cmbnumdriver")) {
        c->Click = [this] { cmbnumdriver_Click(); };
        c->LostFocus = [this] { cmbnumdriver_LostFocus(); };
    }
    if (auto* c = controllo<Combo>("cmbnumvc"))
        c->LostFocus = [this] { cmbnumvc_LostFocus(); };
    if (auto* c = controllo<Combo>("cmbql")) {
        c->GotFocus = [this] { cmbql_GotFocus(); };
        c->Click = [this] { cmbql_Click(); };
        c->LostFocus = [this] { cmbql_LostFocus(); };
    }
}

// --- What every re-design ends with ------------------------------------------

void Frmthsm::FineRiprogetto()
{
    Modello m = p_.modello();
    // The box window's Delete and Sum off, Import Overlay on, the sum of the
    // old box discarded; every other graph window closes, the air velocity
    // too, since each would show a curve of the old design as current.
    EventoGraficoCassa(m, EventoCassa::Riprogetto);
    ScaricaGrafici(m);
    SegnaModificato(m);
}

void Frmthsm::RipristinaCombo(const char* nome, const std::string& testo)
{
    // Put back by code: no Click, and no edit of the project.
    ripristino_ = true;
    SetText(nome, testo);
    ripristino_ = false;
}

// --- Alignment (closed box) ----------------------------------------------------

void Frmthsm::cmballi_Change()
{
    if (ripristino_)
        return;
    Modello m = p_.modello();
    SegnaModificato(m);
}

void Frmthsm::cmballi_GotFocus()
{
    p_.stato.TestoPrecedente = Text("cmballi");
}

void Frmthsm::cmballi_Click()
{
    DesignState& s = p_.stato;
    // The alignment the design uses, chosen again, changes nothing.
    if (TestoApplicato(ComboOpzione::Allineamento, Text("cmballi"), s))
        return;
    // The volume follows the chosen Qtc, as in the first design; a Qtc no
    // closed box can give is refused with the lowest one there is, and the
    // combo shows the Qtc of the box as it stays.
    Modello m = p_.modello();
    if (!ProgettaCassaChiusa(m)) {
        RipristinaCombo("cmballi", TestoDelProgetto(ComboOpzione::Allineamento, s));
        return;
    }
    // What the combo now holds is the design's: the entry text from here on.
    s.TestoPrecedente = Text("cmballi");
    SegnaCambiato(s, true);
    FineRiprogetto();
}

void Frmthsm::RipristinaAllUscita(const char* nome, ComboOpzione c)
{
    // A text typed and not applied: the combo shows what the design uses.
    if (const auto t = TestoAllUscita(c, Text(nome), p_.stato))
        RipristinaCombo(nome, *t);
}

void Frmthsm::cmballi_LostFocus()
{
    RipristinaAllUscita("cmballi", ComboOpzione::Allineamento);
    SegnaCambiato(p_.stato, Text("cmballi") != p_.stato.TestoPrecedente);
}

// --- Filling factor --------------------------------------------------------------

void Frmthsm::cmbk_Click()
{
    DesignState& s = p_.stato;
    const std::optional<double> k = CoeffKDaTesto(Text("cmbk"));
    if (!k)
        return;
    Modello m = p_.modello();
    const double kPrima = s.CoeffK;
    s.CoeffK = *k;
    const double volApparente = VolumeApparenteReflex(s, s, Val(Text("txtvolnetto")) / 1000);
    bool fatto = false;
    switch (s.CassaProgettata) {
    case TipoBlocco::Nessuno:
        // No box to fill: the combo shows the filling the design has.
        break;
    case TipoBlocco::Chiusa:
        fatto = CambiaKCassaChiusa(m, s.VbChiusa);
        break;
    case TipoBlocco::Reflex: {
        // The response and the tuning stay; the ports are sized again for
        // the new apparent volume, a rectangular one made square.
        const double prima = s.VolApparenteReflex;
        s.VolApparenteReflex = volApparente;
        s.CondottoQuadrato = true;
        fatto = DimensionaCondotto(m);
        s.CondottoQuadrato = false;
        if (fatto)
            SetText("txtvolappa", FormattaNumero(volApparente * 1000));
        else
            s.VolApparenteReflex = prima;
        break;
    }
    }
    if (!fatto) {
        s.CoeffK = kPrima;
        for (const char* voce : VociOpzione(ComboOpzione::Riempimento))
            if (CoeffKDaTesto(voce) == kPrima)
                RipristinaCombo("cmbk", voce);
        return;
    }
    s.VolApparente = volApparente;
    SegnaModificato(m);
    ScaricaGrafici(m);
    SegnaCambiato(s, true);
}

void Frmthsm::cmbk_LostFocus()
{
    if (const auto t = TestoAllUscita(ComboOpzione::Riempimento, Text("cmbk"), p_.stato)) {
        SetText("cmbk", *t);
        cmbk_Click();
    }
}

// --- Number of ports ---------------------------------------------------------

void Frmthsm::cmbnumcond_Click()
{
    DesignState& s = p_.stato;
    const int n = NumeroDaTesto(Text("cmbnumcond"));
    if (n == s.NumCondotti)
        return;
    const int nPrima = s.NumCondotti;
    const double sezionePrima = s.SezioneCondotto;
    s.NumCondotti = n;
    // The smallest section of one port for the drivers' excursion, now
    // shared over n ports; without Xmax or Sd the default section.
    s.SezioneCondotto = SezioneCondottoProposta(s, Text("txtxmax"), Text("txtsd"), s.Fb);
    Modello m = p_.modello();
    s.CondottoQuadrato = true;
    const bool fatto = DimensionaCondotto(m);
    s.CondottoQuadrato = false;
    if (!fatto) {
        s.NumCondotti = nPrima;
        s.SezioneCondotto = sezionePrima;
        RipristinaCombo("cmbnumcond", FormattaNumero(nPrima));
        return;
    }
    SegnaModificato(m);
    SegnaCambiato(s, true);
    ScaricaGrafici(m);
}

void Frmthsm::cmbnumcond_LostFocus()
{
    RipristinaAllUscita("cmbnumcond", ComboOpzione::Condotti);
}

// --- Number of drivers -----------------------------------------------------------

void Frmthsm::cmbnumdriver_Click()
{
    // Two drivers or more are wired first: the wiring dialog's OK applies
    // the number (CollegamentoScelto).
    if (Val(Text("cmbnumdriver")) > 1) {
        ChiediCollegamento();
        return;
    }
    p_.stato.Collegamento = "biamp";
    p_.finestre.OpzioniProgettoCambiate();
    SelNumDriver();
}

void Frmthsm::cmbnumdriver_LostFocus()
{
    // A number chosen for the wiring dialog stays until its answer.
    if (attendeCollegamento_)
        return;
    RipristinaAllUscita("cmbnumdriver", ComboOpzione::Driver);
}

void Frmthsm::RipristinaNumDriver()
{
    RipristinaCombo("cmbnumdriver", FormattaNumero(p_.stato.NumDriver));
}

void Frmthsm::SelNumDriver()
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    const int n = NumeroDaTesto(Text("cmbnumdriver"));
    const bool chiusa = s.CassaProgettata == TipoBlocco::Chiusa;
    // Nothing to apply (the same number, or no box designed): the combo
    // shows the number the design uses.
    if (n == s.NumDriver || n < 1 || s.CassaProgettata == TipoBlocco::Nessuno) {
        RipristinaNumDriver();
        return;
    }
    // Without Vas or Qts there is no box for any number of drivers: the
    // reason, and no question.
    if (!(s.Vas > 0) || !(s.Qts > 0)) {
        p_.msg.show(str(284), str(108), Icon::Critical, Buttons::OK);
        RipristinaNumDriver();
        return;
    }
    // The wiring dialog's answer may come while another page is shown: the
    // box page comes into view before the question about it.
    MostraSchedaCassa();
    Modello m = p_.modello();

    const bool volume = p_.msg.show(str(167) + "\n\n" + str(chiusa ? 168 : 170), str(169),
                                    Icon::Question, Buttons::YesNo) == Answer::Yes;
    // The procedures work from NumDriver; a refused design gives it back.
    const int nPrima = s.NumDriver;
    s.NumDriver = n;
    bool fatto = false;
    if (chiusa) {
        // Yes: the alignment in cmballi stays, the volume follows; No: the
        // net volume stays, the alignment follows.
        fatto = volume ? ProgettaCassaChiusa(m) : RiprogettaChiusaDaVolume(m, s.VbChiusa);
    } else {
        // Yes: the first design's alignment for the new VasT; No: the net
        // volume shown stays, the tuning rises with the drivers.
        const double Vb = volume ? VolumeReflexIniziale(s) : Val(Text("txtvolnetto")) / 1000;
        fatto = ProgettaCassaReflexDaVolume(m, Vb);
    }
    if (!fatto) {
        s.NumDriver = nPrima;
        RipristinaNumDriver();
        return;
    }
    SegnaCambiato(s, true);
    FineRiprogetto();
}

// --- Box losses (vented box) ---------------------------------------------------

void Frmthsm::cmbql_GotFocus()
{
    p_.stato.TestoPrecedente = Text("cmbql");
}

void Frmthsm::cmbql_Click()
{
    DesignState& s = p_.stato;
    // The losses the design uses, chosen again, change nothing.
    if (TestoApplicato(ComboOpzione::Perdite, Text("cmbql"), s))
        return;
    const double qlPrima = s.QL;
    s.QL = Val(Text("cmbql"));
    // The same box, tuning and ports with other losses: the stored volumes,
    // not the net volume read back from its cut text, so that the ports
    // come out as they were; the response with its -3 dB frequency.
    Modello m = p_.modello();
    if (!RiprogettaCassaReflex(m, s.VbReflex, s.VolApparenteReflex, s.Fb, true)) {
        s.QL = qlPrima;
        RipristinaCombo("cmbql", TestoDelProgetto(ComboOpzione::Perdite, s));
        return;
    }
    s.TestoPrecedente = Text("cmbql");
    SegnaCambiato(s, true);
    FineRiprogetto();
}

void Frmthsm::cmbql_LostFocus()
{
    RipristinaAllUscita("cmbql", ComboOpzione::Perdite);
    SegnaCambiato(p_.stato, Text("cmbql") != p_.stato.TestoPrecedente);
}

// --- Voice coils ---------------------------------------------------------------

void Frmthsm::cmbnumvc_LostFocus()
{
    if (const auto t = TestoAllUscita(ComboOpzione::Bobine, Text("cmbnumvc"), p_.stato))
        SetText("cmbnumvc", *t);
}

// --- Net volume ----------------------------------------------------------------

void Frmthsm::VolnettoLostfocus()
{
    DesignState& s = p_.stato;
    const std::string T = Text("txtvolnetto");
    // No volume ("0", emptied, or reading 0): the text on entry comes back
    // and nothing else happens.
    if (Val(T) == 0) {
        SetText("txtvolnetto", s.TestoPrecedente);
        return;
    }
    if (T == s.TestoPrecedente)
        return;
    const double Vb = Val(T) / 1000;
    Modello m = p_.modello();
    bool fatto = false;
    // The design's box, whichever page the focus left the field for.
    switch (s.CassaProgettata) {
    case TipoBlocco::Nessuno:
        break;
    case TipoBlocco::Chiusa:
        // The volume stays as typed; Qtc, Fc and -3 dB follow.
        fatto = RiprogettaChiusaDaVolume(m, Vb);
        break;
    case TipoBlocco::Reflex: {
        // The ports stay as built and set the tuning.
        double Fb = 0;
        fatto = AccordoDaVolumeNetto(m, Vb, Fb) &&
                RiprogettaCassaReflex(m, Vb, VolumeApparenteReflex(s, s, Vb), Fb, true);
        break;
    }
    }
    if (!fatto) {
        // Refused (its message said why) or no box designed: the field
        // shows the volume the design uses.
        SetText("txtvolnetto", s.TestoPrecedente);
        return;
    }
    s.VolApparente = VolumeApparenteReflex(s, s, Vb);
    SegnaCambiato(s, true);
    FineRiprogetto();
}

void Frmthsm::CalcFbVbAlfa()
{
    DesignState& s = p_.stato;
    // The chart has set Fb and the fields of its alignment; the box follows
    // at once, even when the net-volume text is the one the field held on
    // entry: the chart's OK asks for it. The -3 dB frequency shown is that
    // of the box drawn, not the alignment's, which a driver of another Qts
    // does not reach.
    const std::string T = Text("txtvolnetto");
    if (s.CassaProgettata != TipoBlocco::Reflex || Val(T) == 0)
        return;
    const double Vb = Val(T) / 1000;
    Modello m = p_.modello();
    if (!RiprogettaCassaReflex(m, Vb, VolumeApparenteReflex(s, s, Vb), s.Fb, false)) {
        SetText("txtvolnetto", FormattaNumero(s.VbReflex * 1000));
        return;
    }
    s.VolApparente = s.VolApparenteReflex;
    // The field now holds the design's volume: leaving it later is no new
    // volume to tune the ports to.
    s.TestoPrecedente = Text("txtvolnetto");
    SegnaCambiato(s, true);
    FineRiprogetto();
}

}  // namespace bw
