#include "model/box/CassaReflex.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/box/Condotto.h"
#include "model/box/DimensioniCassa.h"
#include "model/state/Finestre.h"
#include "model/state/Numeri.h"

namespace bw {

using interno::Esito;
using interno::Fallito;
using interno::Geometria;
using interno::Positivi;

namespace {

// The design for the net volume Vb: tuning Fs * (VasT / Vb)^0.31, the
// minimum port section, the -3 dB frequency of the response drawn, then
// everything written.
bool ProgettaReflex(Modello& m, double Vb)
{
    DesignState& s = m.s;
    Controlli& f = m.sheet();

    // The design, worked out and checked before anything is written.
    const double VasT = s.NumDriver * s.Vas;
    if (!Positivi(VasT, s.Qts, Vb))
        return !Fallito(m, Esito::Cassa);
    const double Fs = interno::FsInUso(m);
    const double r = VasT / Vb;
    const double Fb = Fs * std::pow(r, 0.31);
    const double Fpolo = std::sqrt(Fb * Fs);
    if (!Positivi(Vb, Fs, Fb, Fpolo, s.PressioneAtm, s.CoeffK))
        return !Fallito(m, Esito::Cassa);
    const double volApparente = VolumeApparenteReflex(s, s, Vb);
    if (!Positivi(volApparente))
        return !Fallito(m, Esito::Cassa);

    // The port: the smallest section that keeps the air speed in bounds;
    // without Xmax or Sd, or when they give no positive section, the
    // default round port of 67 mm.
    const double sezione = SezioneCondottoProposta(s, f.Text("txtxmax"), f.Text("txtsd"), Fb);

    interno::Risposta risposta;
    if (Fallito(m, interno::CalcolaRispostaReflex(Vb, Fs, s.Qts, Fb, VasT, s.QL, risposta)))
        return false;
    const double F3 = TaglioReflex(Fs, Fb, s.Qts, s.QL, r);
    interno::PianoCondotto condotto;
    if (Fallito(m, interno::PianificaCondotto(m, FormaCondottoMostrata(f), Fb, volApparente,
                                              sezione, condotto)))
        return false;

    s.VbReflex = Vb;
    s.Fb = Fb;
    s.F3Reflex = F3;
    s.SezioneCondotto = sezione;
    f.SetText("txtminsv", FormattaNumero(sezione * 10000));
    f.SetText("txtfreriso", FormattaNumero(Fpolo));
    interno::ApplicaRisposta(s, s, std::move(risposta));
    m.finestre.RidisegnaGraficoCassa();
    f.SetText("txtfb", FormattaNumero(Fb));
    interno::MostraTaglio(m, F3);
    f.SetText("txtvolnetto", FormattaNumero(Vb * 1000));
    s.VolApparenteReflex = volApparente;
    f.SetText("txtvolappa", FormattaNumero(volApparente * 1000));
    interno::ScriviVolumiLordi(m);
    DimensioniCassa(m);
    DimensionaCondotto(m);
    return true;
}

}  // namespace

bool ProgettaCassaReflex(Modello& m)
{
    const DesignState& s = m.s;
    const double VasT = s.NumDriver * s.Vas;
    if (!Positivi(VasT, s.Qts))
        return !Fallito(m, Esito::Cassa);
    return ProgettaReflex(m, VolumeReflexIniziale(s));
}

bool RispostaCassaReflex(Modello& m, double Vb, double Fs, double Qts, double Fb, double VasT)
{
    interno::Risposta r;
    if (Fallito(m, interno::CalcolaRispostaReflex(Vb, Fs, Qts, Fb, VasT, m.s.QL, r)))
        return false;
    interno::ApplicaRisposta(m.s, m.s, std::move(r));
    return true;
}

bool FbDaVolumeNetto(Modello& m)
{
    DesignState& s = m.s;
    Controlli& f = m.sheet();
    const double Fs = interno::FsInUso(m);
    Geometria g;
    if (Fallito(m, interno::LeggiCondotto(m, FormaCondottoMostrata(f), g)))
        return false;
    if (!g.forma)
        return true;
    const bool rettangolare = SezioneDaiLati(*g.forma);
    const double sezione = interno::SezioneDellaGeometria(g, s.SezioneCondotto);

    if (!g.lunghezzaNumero) {
        // No length to tune by: the tuning stays, the port is sized for it.
        interno::PianoCondotto p;
        if (Fallito(m, interno::PianificaCondotto(m, *g.forma, s.Fb, s.VolApparenteReflex,
                                                  sezione, p)))
            return false;
        if (rettangolare)
            s.SezioneCondotto = sezione;
        interno::ApplicaCondotto(m, p);
        return true;
    }

    if (!Positivi(s.VolApparenteReflex, s.PressioneAtm))
        return !Fallito(m, Esito::Cassa);
    const double Cab = s.VolApparenteReflex / (s.PressioneAtm * Gamma);
    const double Leff = g.lunghezza + 2 * g.correzione;
    double Fb = 0;
    if (Fallito(m, interno::AccordoDaCondotto(s, Cab, Leff, sezione, Fb)))
        return false;
    const double Fpolo = std::sqrt(Fb * Fs);
    if (!Positivi(Fpolo))
        return !Fallito(m, Esito::Cassa);

    if (rettangolare)
        s.SezioneCondotto = sezione;
    s.Fb = Fb;
    f.SetText("txtfreriso", FormattaNumero(Fpolo));
    f.SetText("txtlungappa", FormattaNumero(Leff * 100));
    return true;
}

namespace {

// What the box tab's re-design of a vented box writes after the air or an
// option changed, worked out from the design and the sheet as they stand.
struct PianoAggiornaReflex {
    bool trapezio = false;
    bool rettangoloDaMostrare = false;  // a rectangle with its side b is shown again as one
    double volApparente = 0;
    // What follows the volumes: nothing, a new tuning from the ports as
    // built (new air), the ports re-sized for the kept tuning (new air, no
    // length to tune by), or the response for the kept tuning (an option).
    enum class Seguito { Niente, Riaccorda, Ridimensiona, Risposta } seguito = Seguito::Niente;
    double Fs = 0, VasT = 0, Fb = 0, sezione = 0;
    bool rettangolare = false;
    interno::PianoCondotto condotto;
    interno::Risposta risposta;
};

// Reads the design and the sheet, writes nothing.
Esito PianificaAggiornaReflex(Modello& m, PianoAggiornaReflex& p)
{
    const DesignState& s = m.s;
    Controlli& f = m.sheet();
    using Seguito = PianoAggiornaReflex::Seguito;
    p.Fs = interno::FsInUso(m);
    p.VasT = s.NumDriver * s.Vas;
    p.trapezio = !f.Text("txtld").empty();
    const FormaCondotto forma = FormaCondottoMostrata(f);
    switch (forma) {
    case FormaCondotto::Tondo:
        break;
    case FormaCondotto::Rettangolare:
        p.rettangoloDaMostrare = !f.Text("txtb").empty();
        break;
    }

    if (!Positivi(s.PressioneAtm, s.CoeffK, s.VbReflex))
        return Esito::Cassa;
    const double Cab = s.VbReflex / (s.PressioneAtm * s.CoeffK);
    p.volApparente = Cab * Gamma * s.PressioneAtm;

    p.Fb = s.Fb;
    p.sezione = s.SezioneCondotto;
    if (s.AriaCambiata) {
        Geometria g;
        if (const Esito e = interno::LeggiCondotto(m, forma, g); e != Esito::Ok)
            return e;
        if (g.forma) {
            p.rettangolare = SezioneDaiLati(*g.forma);
            p.sezione = interno::SezioneDellaGeometria(g, p.sezione);
            if (g.lunghezzaNumero) {
                p.seguito = Seguito::Riaccorda;
                if (const Esito e = interno::AccordoDaCondotto(s, Cab, g.lunghezza + 2 * g.correzione,
                                                               p.sezione, p.Fb);
                    e != Esito::Ok)
                    return e;
            } else {
                p.seguito = Seguito::Ridimensiona;
                if (const Esito e = interno::PianificaCondotto(m, *g.forma, p.Fb, p.volApparente, p.sezione,
                                                               p.condotto);
                    e != Esito::Ok)
                    return e;
            }
        }
    } else if (s.Cambiato) {
        p.seguito = Seguito::Risposta;
    }
    if (p.seguito != Seguito::Niente)
        return interno::CalcolaRispostaReflex(s.VbReflex, p.Fs, s.Qts, p.Fb, p.VasT, s.QL, p.risposta);
    return Esito::Ok;
}

}  // namespace

std::optional<Avviso> RifiutoAggiornaCassaReflex(Modello& m)
{
    PianoAggiornaReflex p;
    if (const Esito e = PianificaAggiornaReflex(m, p); e != Esito::Ok)
        return interno::AvvisoErrore(m.str, e);
    return std::nullopt;
}

bool AggiornaCassaReflex(Modello& m)
{
    const StringTable& str = m.str;
    DesignState& s = m.s;
    Controlli& f = m.sheet();
    using Seguito = PianoAggiornaReflex::Seguito;
    PianoAggiornaReflex p;
    if (Fallito(m, PianificaAggiornaReflex(m, p)))
        return false;

    if (p.trapezio) {
        f.SetVisible("imgbox(0)", false);
        f.SetVisible("imgbox(1)", true);
        f.SetEnabled("lblLD", true);
        f.SetEnabled("txtld", true);
        f.SetText("cmbforma", str(503));
    }
    if (p.rettangoloDaMostrare)
        interno::MostraCondottoRettangolare(m);
    f.SetText("txtvolnetto", FormattaNumero(s.VbReflex * 1000));
    s.VolApparenteReflex = p.volApparente;
    f.SetText("txtvolappa", FormattaNumero(p.volApparente * 1000));
    if (p.seguito == Seguito::Niente)
        return true;

    if (p.rettangolare)
        s.SezioneCondotto = p.sezione;
    if (p.seguito == Seguito::Ridimensiona)
        interno::ApplicaCondotto(m, p.condotto);
    s.Fb = p.Fb;
    s.F3Reflex = TaglioReflex(p.Fs, p.Fb, s.Qts, s.QL, p.VasT / s.VbReflex);
    interno::ApplicaRisposta(s, s, std::move(p.risposta));
    m.finestre.RidisegnaGraficoCassa();
    interno::MostraTaglio(m, s.F3Reflex);
    f.SetText("txtfb", FormattaNumero(p.Fb));
    f.SetText("txtfreriso", FormattaNumero(std::sqrt(p.Fb * p.Fs)));
    return true;
}

bool ImpostaSezioneCondotto(Modello& m)
{
    Controlli& f = m.sheet();
    // The shape the sheet shows, as Open set it from the project's side-b
    // line: a side b left from an earlier rectangle does not make a round
    // port rectangular.
    const FormaCondotto forma = FormaCondottoMostrata(f);
    interno::PianoAggiornaCondotto p;
    if (Fallito(m, interno::PianificaAggiornaCondotto(m, forma, p)))
        return false;
    interno::MostraCondotto(m, forma);
    f.SetText("txtfstrasdu", f.Text("txtfs"));
    interno::ApplicaAggiornaCondotto(m, std::move(p));
    return true;
}

// --- Re-designs after the sheet's options --------------------------------

namespace {

// CondottoQuadrato set for the length of a re-design, and put back after.
struct Quadrato {
    Quadrato(DesignState& s, bool q) : s_(s), prima_(s.CondottoQuadrato) { s.CondottoQuadrato = q; }
    ~Quadrato() { s_.CondottoQuadrato = prima_; }
    Quadrato(const Quadrato&) = delete;
    Quadrato& operator=(const Quadrato&) = delete;
    DesignState& s_;
    bool prima_;
};

}  // namespace

bool ProgettaCassaReflexDaVolume(Modello& m, double Vb)
{
    const Quadrato q(m.s, true);
    return ProgettaReflex(m, Vb);
}

bool AccordoDaVolumeNetto(Modello& m, double Vb, double& Fb)
{
    const DesignState& s = m.s;
    Fb = s.Fb;
    if (!Positivi(Vb, s.PressioneAtm, s.CoeffK))
        return !Fallito(m, Esito::Cassa);
    Geometria g;
    if (Fallito(m, interno::LeggiCondotto(m, FormaCondottoMostrata(m.sheet()), g)))
        return false;
    if (!g.forma || !g.lunghezzaNumero)
        return true;
    const double sezione = interno::SezioneDellaGeometria(g, s.SezioneCondotto);
    const double volApparente = VolumeApparenteReflex(s, s, Vb);
    const double Cab = volApparente / (s.PressioneAtm * Gamma);
    return !Fallito(m, interno::AccordoDaCondotto(s, Cab, g.lunghezza + 2 * g.correzione, sezione, Fb));
}

bool RiprogettaCassaReflex(Modello& m, double Vb, double volApparente, double Fb, bool quadrato)
{
    DesignState& s = m.s;
    Controlli& f = m.sheet();
    const Quadrato q(s, quadrato);

    // Worked out and checked before anything is written.
    const double VasT = s.NumDriver * s.Vas;
    const double Fs = interno::FsInUso(m);
    if (!Positivi(VasT, s.Qts, Vb, Fb, Fs, s.PressioneAtm, s.CoeffK))
        return !Fallito(m, Esito::Cassa);
    const double Fpolo = std::sqrt(Fb * Fs);
    if (!Positivi(volApparente, Fpolo))
        return !Fallito(m, Esito::Cassa);
    interno::Risposta risposta;
    if (Fallito(m, interno::CalcolaRispostaReflex(Vb, Fs, s.Qts, Fb, VasT, s.QL, risposta)))
        return false;
    const double F3 = TaglioReflex(Fs, Fb, s.Qts, s.QL, VasT / Vb);
    // A rectangular port keeps its area: the section of its sides.
    const FormaCondotto forma = FormaCondottoMostrata(f);
    double sezione = s.SezioneCondotto;
    switch (forma) {
    case FormaCondotto::Tondo:  // the section in use
        break;
    case FormaCondotto::Rettangolare: {
        Geometria g;
        if (Fallito(m, interno::LeggiCondotto(m, forma, g)))
            return false;
        sezione = interno::SezioneDellaGeometria(g, sezione);
        break;
    }
    }
    interno::PianoCondotto condotto;
    if (Fallito(m, interno::PianificaCondotto(m, forma, Fb, volApparente, sezione, condotto)))
        return false;

    s.VbReflex = Vb;
    s.Fb = Fb;
    s.F3Reflex = F3;
    s.VolApparenteReflex = volApparente;
    s.SezioneCondotto = sezione;
    f.SetText("txtfreriso", FormattaNumero(Fpolo));
    interno::ApplicaRisposta(s, s, std::move(risposta));
    m.finestre.RidisegnaGraficoCassa();
    interno::MostraTaglio(m, F3);
    f.SetText("txtfb", FormattaNumero(Fb));
    f.SetText("txtvolnetto", FormattaNumero(Vb * 1000));
    f.SetText("txtvolappa", FormattaNumero(volApparente * 1000));
    interno::ScriviVolumiLordi(m);
    DimensioniCassa(m);
    interno::ApplicaCondotto(m, condotto);
    return true;
}

}  // namespace bw
