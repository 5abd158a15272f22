// Compute: the driver's parameters derived into the sheet and the design,
// the box its EBP recommends, the first design and the steps that close
// Compute; and the driver derived again for another amplifier resistance.
// The derivation itself is model/CalcoloParametri: the handler reads the
// fields, has everything planned and checked, and only then writes.
#include <utility>

#include "model/fields/BloccoTrasduttore.h"
#include "model/box/CalcoloParametri.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
#include "model/fields/OpzioniCassa.h"
#include "model/files/DatiProgetto.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::CollegaCalcola()
{
    if (auto* b = controllo<CommandButton>("cmdcalcola"))
        b->Click = [this] { cmdcalcola_Click(); };
}

IngressiCalcolo Frmthsm::IngressiDelFoglio()
{
    const DesignState& s = p_.stato;
    IngressiCalcolo in;
    in.daImpedenza = s.ProgettoDaImpedenza;
    for (const char* campo : CampiLettiDaCalcola())
        in.campi[campo] = Text(campo);
    in.Rs = s.Rs;
    in.DensitaAria = s.DensitaAria;
    in.VelSuono = s.VelSuono;
    in.FsImpedenza = s.FsImpedenza;
    in.ZmaxImpedenza = s.ZmaxImpedenza;
    in.BandaImpedenza = s.BandaImpedenza;
    return in;
}

void Frmthsm::cmdcalcola_Click()
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;

    const PianoCalcolo piano = PianificaCalcolo(IngressiDelFoglio(), str);

    // A refusal changes nothing but the page shown for the missing ratings
    // or dimensions.
    if (piano.esito != EsitoCalcolo::Pronto) {
        p_.msg.show(piano.avviso.testo, piano.avviso.titolo, piano.avviso.icona, Buttons::OK);
        if (piano.esito == EsitoCalcolo::MancanoSpecifiche)
            TabStrip1->Select(1);
        else if (piano.esito == EsitoCalcolo::MancaVolume)
            TabStrip1->Select(std::string("dim"));
        return;
    }

    // The derived values into the fields, in Compute's order, then the design.
    for (const auto& [campo, testo] : piano.scritture)
        SetText(campo, testo);
    s.Qts = piano.Qts;
    s.Vas = piano.Vas;
    s.CasVasDerivato = piano.CasVasDerivato;
    s.EBP = piano.EBP;
    if (s.ProgettoDaImpedenza)
        s.R0 = piano.R0;

    // The recommendation: Yes designs the box, No leaves the choice to the
    // box-type dialog, and Compute goes on at once.
    bool progettata = false;
    const Raccomandazione r = RaccomandaCassa(s.EBP, Text("txtvolume").empty());
    if (r != Raccomandazione::Nessuna) {
        const Avviso domanda = DomandaCassa(r, s.EBP, str);
        if (p_.msg.show(domanda.testo, domanda.titolo, domanda.icona, Buttons::YesNo) == Answer::Yes) {
            // A refused design keeps Compute and the transducer as they
            // are, for the builder to correct a value or choose again.
            if (!ProgettaPrimaCassa(r == Raccomandazione::Chiusa ? TipoBlocco::Chiusa : TipoBlocco::Reflex))
                return;
            progettata = true;
        } else {
            ChiediTipoCassa();
        }
    }

    // The final steps.
    Modello m = p_.modello();
    BloccaCampiTrasduttore(m);
    SetEnabled("mnusalvadir", true);
    SetEnabled("mnustampa", true);
    SegnaModificato(m);
    SetEnabled("cmdcalcola", false);
    if (Text("txtfstrasdu").empty())
        SetText("txtfstrasdu", Text("txtfs"));
    // The box graph is open only with a box response to show: after No the
    // box-type dialog's design opens it.
    if (progettata)
        s.GraficoCassaAperto = true;
}

bool Frmthsm::ProgettaPrimaCassa(TipoBlocco cassa)
{
    Modello m = p_.modello();
    bool chiusa = false;
    switch (cassa) {
    case TipoBlocco::Nessuno:
        return false;
    case TipoBlocco::Chiusa:
        chiusa = true;
        break;
    case TipoBlocco::Reflex:
        break;
    }
    // A driver whose Qts is at or above the alignment shown gets the first
    // alignment of the list it can reach, shown in the combo.
    const std::string allineamento = Text("cmballi");
    if (chiusa)
        if (const auto qtc = QtcPrimaCassa(allineamento, p_.stato.Qts); qtc && *qtc != allineamento)
            RipristinaCombo("cmballi", *qtc);
    if (!(chiusa ? ProgettaCassaChiusa(m) : ProgettaCassaReflex(m))) {
        RipristinaCombo("cmballi", allineamento);
        return false;
    }
    p_.stato.GraficoCassaAperto = true;
    // The graphs of a box designed before (a project opened and computed
    // again) show a design that is gone: they close, as after every
    // re-design, before the box tab shows the ones still open.
    FineRiprogetto();
    AggiungiSchedaCassa(ChiaveDelBlocco(cassa));
    return true;
}

// --- Another amplifier resistance -------------------------------------------

bool Frmthsm::RsCambiata(double Rs)
{
    DesignState& s = p_.stato;
    // The box of the design, if there is one.
    const TipoBlocco blocco = s.CassaProgettata;
    // A driver derived for a box: one on the sheet, or one Compute derived
    // for the box-type dialog's choice. Otherwise Compute, still to come,
    // takes the new Rs.
    if (blocco == TipoBlocco::Nessuno && !AttendeTipoCassa()) {
        s.Rs = Rs;
        return true;
    }
    IngressiCalcolo in = IngressiDelFoglio();
    in.Rs = Rs;
    const PianoCalcolo driver = PianificaDriver(std::move(in), p_.str);
    if (driver.esito != EsitoCalcolo::Pronto) {
        // A driver the fields give with the resistance in use but not with
        // this one (its Qts no finite positive number) is refused with
        // Compute's own message; one they cannot give at all (an opened
        // project's, designed with the Qts its field holds) does not depend
        // on Rs: it stays.
        if (PianificaDriver(IngressiDelFoglio()).esito == EsitoCalcolo::Pronto) {
            p_.msg.show(driver.avviso.testo, driver.avviso.titolo, driver.avviso.icona, Buttons::OK);
            return false;
        }
        s.Rs = Rs;
        return true;
    }

    // The box page on view (its tab brings up the box as it stands), as
    // for the re-designs made there; then the same box with the new driver.
    MostraSchedaCassa();
    const double RsPrima = s.Rs, QtsPrima = s.Qts;
    s.Rs = Rs;
    s.Qts = driver.Qts;
    Modello m = p_.modello();
    bool fatto = true;
    switch (blocco) {
    case TipoBlocco::Nessuno:
        // The box-type dialog's choice designs with this driver.
        return true;
    case TipoBlocco::Chiusa:
        fatto = RiprogettaChiusaDaVolume(m, s.VbChiusa);
        if (fatto)
            s.TestoPrecedente = Text("cmballi");
        break;
    case TipoBlocco::Reflex:
        fatto = RiprogettaCassaReflex(m, s.VbReflex, s.VolApparenteReflex, s.Fb, false);
        break;
    }
    if (!fatto) {
        s.Rs = RsPrima;
        s.Qts = QtsPrima;
        return false;
    }
    SegnaCambiato(s, true);
    FineRiprogetto();
    return true;
}

}  // namespace bw
