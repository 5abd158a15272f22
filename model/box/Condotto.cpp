/*
 * Computes the ports of a vented box in both directions: the length that gives a wanted tuning,
 * and the tuning that a typed length gives. The work is split in two: the planning functions read
 * the design state and the sheet's fields, check each result and fill a plan, and the apply
 * functions then write that plan out. A refused plan is never applied, so a failed calculation
 * leaves the state and the port fields as they were. The shape is taken from the picture the sheet
 * shows, so a change of shape has to reach the sheet before anything is sized. Fields hold
 * centimetres and square centimetres, while the calculations use metres.
 */
#include "model/box/Condotto.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/state/Finestre.h"
#include "model/state/Numeri.h"
#include "model/fields/RegoleForma.h"

namespace bw {

using interno::Esito;
using interno::Fallito;
using interno::Positivi;

namespace {

constexpr std::uint32_t Rosso = 0x0000FF;
constexpr std::uint32_t ColoreTestoFinestra = 0x80000008u;

}  // namespace

const char* FiguraCondotto(FormaCondotto forma)
{
    switch (forma) {
    case FormaCondotto::Tondo:
        return "imgforma(0)";
    case FormaCondotto::Rettangolare:
        return "imgforma(1)";
    }
    return "";
}

// Tests the pictures in the order of FormeCondotto, so round wins if both are visible.
FormaCondotto FormaCondottoMostrata(Controlli& foglio)
{
    for (FormaCondotto f : FormeCondotto)
        if (foglio.Visible(FiguraCondotto(f)))
            return f;
    return FormaCondotto::Rettangolare;
}

bool SezioneDaiLati(FormaCondotto forma)
{
    switch (forma) {
    case FormaCondotto::Tondo:
        return false;
    case FormaCondotto::Rettangolare:
        return true;
    }
    return false;
}

void MostraFiguraCondotto(Controlli& foglio, FormaCondotto forma)
{
    for (FormaCondotto f : FormeCondotto)
        foglio.SetVisible(FiguraCondotto(f), f == forma);
}

namespace interno {

// Only a rectangle that was actually read replaces the section. A round port, or a geometry
// without a shape, gives back sezioneInUso unchanged.
double SezioneDellaGeometria(const Geometria& g, double sezioneInUso)
{
    return g.forma && SezioneDaiLati(*g.forma) ? g.sezioneLati : sezioneInUso;
}

// Reads the port as the sheet describes it. An empty dimension is not an error: the result is Ok
// with g.forma unset, and the length is then not read, so callers test g.forma before they use the
// rest. A dimension that is filled in but not positive is refused.
Esito LeggiCondotto(Modello& m, FormaCondotto forma, Geometria& g)
{
    Controlli& f = m.sheet();
    g = Geometria{};
    const std::string diametro = f.Text("cmbDoa");
    const std::string latoB = f.Text("txtb");
    // The shape shown decides which fields are read: a round port with no
    // diameter has no dimensions, whatever side b an earlier rectangle left.
    switch (forma) {
    case FormaCondotto::Tondo: {
        if (diametro.empty())
            return Esito::Ok;
        const double d = Val(diametro);
        if (!Positivi(d))
            return Esito::Condotto;
        g.forma = FormaCondotto::Tondo;
        // The diameter gives only the end correction. The section of a round port stays the one in
        // SezioneCondotto, so a new diameter has to reach the state through RidimensionaCondotto.
        g.correzione = CorrezioneTonda(d);
        break;
    }
    case FormaCondotto::Rettangolare: {
        if (latoB.empty())
            return Esito::Ok;
        const double a = Val(diametro);
        const double b = Val(latoB);
        if (!Positivi(a, b))
            return Esito::Condotto;
        g.forma = FormaCondotto::Rettangolare;
        g.correzione = CorrezioneRettangolare(a, b);
        // Sides in centimetres give a section in square metres: 20 by 10 becomes 0.2 * 0.1 = 0.02.
        g.sezioneLati = (a / 100) * (b / 100);
        break;
    }
    }
    const std::string lunghezza = f.Text("txtlungmis");
    // Kept apart from the value, because a text such as TestoTroppoCorto has to lead to a
    // re-sizing of the port and not to a tuning from a meaningless length.
    g.lunghezzaNumero = ContieneNumero(lunghezza);
    g.lunghezza = Val(lunghezza) / 100;
    return Esito::Ok;
}

// Resonance of the box compliance Cab with the air mass in the ports: Fb = 1 / (2 pi sqrt(Cab *
// Mav)). `lunghezza` is the apparent length in metres, with both end corrections already added,
// and `sezione` is that of one port. Doubling the number of ports halves Mav and so raises Fb by a
// factor of about 1.41. Fb is assigned before its own check, so a caller must not use it unless
// the result is Ok.
Esito AccordoDaCondotto(const DesignState& s, double Cab, double lunghezza, double sezione,
                        double& Fb)
{
    if (!Positivi(Cab, s.DensitaAria))
        return Esito::Cassa;
    if (!Positivi(lunghezza, sezione, s.NumCondotti))
        return Esito::Condotto;
    // Acoustic mass of all the ports together, in parallel.
    const double Mav = s.DensitaAria * lunghezza / sezione / s.NumCondotti;
    Fb = 1 / (std::sqrt(Cab * Mav) * DuePi);
    return Positivi(Fb) ? Esito::Ok : Esito::Condotto;
}

// txtareasez must already hold the current section, since the colour comes from comparing the two
// fields.
void ScriviSezioneMinima(Modello& m, double sezioneMinima)
{
    Controlli& f = m.sheet();
    f.SetText("txtminsv", FormattaNumero(10000 * sezioneMinima));
    // Judged on the two texts as displayed: equal values are not red.
    const bool sottoIlMinimo = Val(f.Text("txtminsv")) > Val(f.Text("txtareasez"));
    f.SetForeColor("txtareasez", sottoIlMinimo ? Rosso : ColoreTestoFinestra);
}

// Works out the length of each port for the tuning Fb without touching the state or the sheet. Fb,
// volume and section are parameters so that a re-design can try new values before it stores them.
// After an error the plan may be half filled and must not be applied.
Esito PianificaCondotto(Modello& m, FormaCondotto forma, double Fb, double volApparente,
                        double sezione, PianoCondotto& p)
{
    const DesignState& s = m.s;
    Controlli& f = m.sheet();
    p = PianoCondotto{};
    p.forma = forma;
    p.sezione = sezione;

    double a = 0, b = 0;  // sides of a rectangular port (cm)
    switch (forma) {
    case FormaCondotto::Tondo:
        break;
    case FormaCondotto::Rettangolare:
        if (f.Text("txtb").empty()) {
            // Returns before the checks below, so a rectangle without side b raises no message
            // even when the volume or the tuning is unusable.
            p.nienteDaFare = true;
            return Esito::Ok;
        }
        break;
    }
    if (!Positivi(volApparente, s.PressioneAtm, Fb, s.DensitaAria))
        return Esito::Cassa;
    if (!Positivi(sezione, s.NumCondotti))
        return Esito::Condotto;
    switch (forma) {
    case FormaCondotto::Tondo:
        break;
    case FormaCondotto::Rettangolare:
        if (s.CondottoQuadrato) {
            p.quadrato = true;
            // The side is formatted and then read back, so that the length belongs to the side the
            // user will see. A section of 0.01 m2 gives 100 * 0.1 = 10 cm.
            p.lato = FormattaNumero(100 * std::sqrt(sezione));
            a = b = Val(p.lato);
        } else {
            a = Val(f.Text("cmbDoa"));
            b = Val(f.Text("txtb"));
        }
        if (!Positivi(a, b))
            return Esito::Condotto;
        break;
    }

    // Box compliance and the acoustic mass that tunes it to Fb; each of the
    // NumCondotti ports in parallel carries NumCondotti times that mass.
    const double C = volApparente / (s.PressioneAtm * Gamma);
    const double w = DuePi * Fb;
    const double M = 1 / (w * w * C);
    const double Mp = s.NumCondotti * M;
    double correzione = 0;
    switch (forma) {
    case FormaCondotto::Tondo:
        // The inverse of the mass formula in AccordoDaCondotto, solved for the length of one port.
        p.La = sezione * Mp / s.DensitaAria;
        // Diameter in centimetres of the circle with this section: 0.01 m2 gives 200 * sqrt(0.01 /
        // pi), about 11.28.
        p.lato = FormattaNumero(200 * std::sqrt(sezione / PiGreco));
        // The end correction follows the diameter as displayed.
        correzione = interno::CorrezioneTonda(Val(p.lato));
        break;
    case FormaCondotto::Rettangolare:
        // The section here is that of the sides displayed.
        p.La = (a / 100) * (b / 100) * Mp / s.DensitaAria;
        correzione = interno::CorrezioneRettangolare(a, b);
        break;
    }
    // The length to cut is the apparent one less a correction for each end. It can come out
    // negative, which the test for a port that is too short also catches.
    p.Le = p.La - 2 * correzione;
    // The lengths are shown in centimetres: a port longer than a double
    // holds there is none the sheet could show, save, or build again.
    if (!Positivi(p.La, 100 * p.La) || !std::isfinite(100 * p.Le))
        return Esito::Condotto;
    // The wood's thickness is in millimetres: 18 becomes 0.018 m. A port that is too short is
    // still a valid plan, shown as a text in place of the lengths.
    p.troppoCorto = p.Le < s.SpessoreLegno / 1000.0;
    p.sezioneMinima = SezioneMinima(s, f.Text("txtxmax"), f.Text("txtsd"), Fb);
    return Esito::Ok;
}

// Writes the port fields only. Callers that plan with a new section or tuning store those in the
// state themselves.
void ApplicaCondotto(Modello& m, const PianoCondotto& p)
{
    if (p.nienteDaFare)
        return;
    Controlli& f = m.sheet();
    switch (p.forma) {
    case FormaCondotto::Tondo:
        f.SetText("cmbDoa", p.lato);
        break;
    case FormaCondotto::Rettangolare:
        if (p.quadrato) {
            f.SetText("cmbDoa", p.lato);
            f.SetText("txtb", p.lato);
        }
        break;
    }
    if (p.troppoCorto) {
        f.SetText("txtlungmis", TestoTroppoCorto);
        f.SetText("txtlungappa", TestoTroppoCorto);
    } else {
        f.SetText("txtlungmis", FormattaNumero(100 * p.Le));
        f.SetText("txtlungappa", FormattaNumero(100 * p.La));
    }
    // Has to come before the total and the minimum, which both read this field back.
    f.SetText("txtareasez", FormattaNumero(10000 * p.sezione));
    // All ports together: the one-port section as displayed, times the ports.
    f.SetText("txtseztot", FormattaNumero(Val(f.Text("txtareasez")) * m.s.NumCondotti));
    ScriviSezioneMinima(m, p.sezioneMinima);
}

// Plans one of three cases: a port without dimensions or without a length keeps the tuning in use,
// and a port with a length gives a new one. The response and the -3 dB frequency are worked out in
// all three.
Esito PianificaAggiornaCondotto(Modello& m, FormaCondotto forma, PianoAggiornaCondotto& p)
{
    using Modo = PianoAggiornaCondotto::Modo;
    const DesignState& s = m.s;
    Controlli& f = m.sheet();
    p = PianoAggiornaCondotto{};
    p.Fs = FsInUso(m);
    p.Fb = s.Fb;

    Geometria g;
    if (const Esito e = LeggiCondotto(m, forma, g); e != Esito::Ok)
        return e;
    if (!g.forma) {
        p.modo = Modo::SenzaDimensioni;
    } else {
        p.rettangolare = SezioneDaiLati(*g.forma);
        p.sezione = SezioneDellaGeometria(g, s.SezioneCondotto);
        if (!g.lunghezzaNumero) {
            // "Troppo corto" or an empty length is no length: keep the tuning
            // and size the port for it instead.
            p.modo = Modo::SenzaLunghezza;
            if (const Esito e = PianificaCondotto(m, *g.forma, s.Fb, s.VolApparenteReflex,
                                                  p.sezione, p.condotto);
                e != Esito::Ok)
                return e;
        } else {
            p.modo = Modo::DallaLunghezza;
            if (!Positivi(s.VolApparenteReflex, s.PressioneAtm))
                return Esito::Cassa;
            const double C = s.VolApparenteReflex / (s.PressioneAtm * Gamma);
            p.La = g.lunghezza + 2 * g.correzione;
            if (!Positivi(100 * p.La))  // shown in centimetres
                return Esito::Condotto;
            if (const Esito e = AccordoDaCondotto(s, C, p.La, p.sezione, p.Fb); e != Esito::Ok)
                return e;
        }
    }
    // Uses p.Fb and not s.Fb, because the minimum section depends on the tuning about to be
    // applied.
    p.sezioneMinima = SezioneMinima(s, f.Text("txtxmax"), f.Text("txtsd"), p.Fb);
    const double VasT = s.NumDriver * s.Vas;
    if (const Esito e = CalcolaRispostaReflex(s.VbReflex, p.Fs, s.Qts, p.Fb, VasT, s.QL, p.risposta);
        e != Esito::Ok)
        return e;
    p.F3 = TaglioReflex(p.Fs, p.Fb, s.Qts, s.QL, VasT / s.VbReflex);
    // The pole frequency is checked here because the apply step displays it: Fb 32 and Fs 50 give
    // sqrt(1600) = 40.
    return Positivi(std::sqrt(p.Fb * p.Fs)) ? Esito::Ok : Esito::Cassa;
}

// Takes the plan as an rvalue because the response is moved out of it, so a plan can be applied
// once.
void ApplicaAggiornaCondotto(Modello& m, PianoAggiornaCondotto&& p)
{
    using Modo = PianoAggiornaCondotto::Modo;
    DesignState& s = m.s;
    Controlli& f = m.sheet();
    if (p.rettangolare)
        s.SezioneCondotto = p.sezione;
    // Without a length the tuning has not changed, and ApplicaCondotto writes the minimum section
    // itself.
    if (p.modo == Modo::SenzaLunghezza) {
        ApplicaCondotto(m, p.condotto);
    } else {
        s.Fb = p.Fb;
        ScriviSezioneMinima(m, p.sezioneMinima);
    }
    s.F3Reflex = p.F3;
    ApplicaRisposta(s, s, std::move(p.risposta));
    m.finestre.RidisegnaGraficoCassa();
    // Also for a tuning set by hand: the -3 dB frequency of the box drawn.
    MostraTaglio(m, p.F3);
    f.SetText("txtfb", FormattaNumero(s.Fb));
    f.SetText("txtfreriso", FormattaNumero(std::sqrt(s.Fb * p.Fs)));
    // Without a length ApplicaCondotto has already filled this field, and without dimensions there
    // is no apparent length to show.
    if (p.modo == Modo::DallaLunghezza)
        f.SetText("txtlungappa", FormattaNumero(100 * p.La));
}

// Changes only what is visible and the labels, no values. The field cmbDoa serves as side a here
// and as the diameter for a round port, so its caption changes with the shape.
void MostraCondottoRettangolare(Modello& m)
{
    const StringTable& str = m.str;
    Controlli& f = m.sheet();
    MostraFiguraCondotto(f, FormaCondotto::Rettangolare);
    f.SetVisible("txtb", true);
    f.SetVisible("lblunib", true);
    f.SetCaption("lblDoL", str(199));
    f.SetCaption("lblUoX", str(200));
    f.SetAlignment("lblUoX", Allineamento::Destra);
}

void MostraCondottoTondo(Modello& m)
{
    const StringTable& str = m.str;
    Controlli& f = m.sheet();
    MostraFiguraCondotto(f, FormaCondotto::Tondo);
    f.SetVisible("txtb", false);
    f.SetVisible("lblunib", false);
    f.SetCaption("lblUoX", "Cm");
    f.SetAlignment("lblUoX", Allineamento::Sinistra);
    f.SetCaption("lblDoL", str(201));
}

void MostraCondotto(Modello& m, FormaCondotto forma)
{
    switch (forma) {
    case FormaCondotto::Tondo:
        MostraCondottoTondo(m);
        break;
    case FormaCondotto::Rettangolare:
        MostraCondottoRettangolare(m);
        break;
    }
}

}  // namespace interno

bool DimensionaCondotto(Modello& m)
{
    interno::PianoCondotto p;
    if (Fallito(m, interno::PianificaCondotto(m, FormaCondottoMostrata(m.sheet()), m.s.Fb,
                                              m.s.VolApparenteReflex, m.s.SezioneCondotto, p)))
        return false;
    interno::ApplicaCondotto(m, p);
    return true;
}

bool RidimensionaCondotto(Modello& m, double sezione)
{
    interno::PianoCondotto p;
    if (Fallito(m, interno::PianificaCondotto(m, FormaCondottoMostrata(m.sheet()), m.s.Fb,
                                              m.s.VolApparenteReflex, sezione, p)))
        return false;
    // Stored only once the plan has succeeded, so a refusal keeps the old section.
    m.s.SezioneCondotto = sezione;
    // Written here as well because ApplicaCondotto does nothing for a rectangle without side b,
    // and the field would then keep the old section.
    m.sheet().SetText("txtareasez", FormattaNumero(10000 * sezione));
    interno::ApplicaCondotto(m, p);
    return true;
}

bool CommutaFormaCondotto(Modello& m)
{
    Controlli& f = m.sheet();
    const double sezione = m.s.SezioneCondotto;
    // Tested before the sheet is touched. This refusal shows no message.
    if (!Positivi(sezione))
        return false;
    FormaCondotto verso = FormaCondotto::Tondo;
    switch (FormaCondottoMostrata(f)) {
    case FormaCondotto::Tondo:
        verso = FormaCondotto::Rettangolare;
        break;
    case FormaCondotto::Rettangolare:
        verso = FormaCondotto::Tondo;
        break;
    }
    const std::string lato = LatoConStessaSezione(verso, sezione);
    // The new picture and the side texts must be in place before DimensionaCondotto runs: it reads
    // the shape from the picture, and an empty side b would make it skip the sizing.
    interno::MostraCondotto(m, verso);
    switch (verso) {
    case FormaCondotto::Tondo:
        f.SetText("cmbDoa", lato);
        break;
    case FormaCondotto::Rettangolare:
        f.SetText("cmbDoa", lato);
        f.SetText("txtb", lato);
        break;
    }
    return DimensionaCondotto(m);
}

// Judges the tuning in the state, whereas the planning functions pass the tuning they are working
// out.
double SezioneMinimaCondotto(const DesignState& s, std::string_view xmax, std::string_view sd)
{
    return interno::SezioneMinima(s, xmax, sd, s.Fb);
}

bool AggiornaCondotto(Modello& m)
{
    interno::PianoAggiornaCondotto p;
    if (Fallito(m, interno::PianificaAggiornaCondotto(m, FormaCondottoMostrata(m.sheet()), p)))
        return false;
    interno::ApplicaAggiornaCondotto(m, std::move(p));
    return true;
}

}  // namespace bw
