#include "model/box/Aria.h"

#include <cmath>

#include "model/box/CalcoliCassa.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
#include "model/state/DesignState.h"
#include "model/state/Finestre.h"
#include "model/state/Numeri.h"

namespace bw {

using interno::Positivi;

namespace {

constexpr double ZeroAssoluto = 273.15;

// After a new temperature or pressure: density, speed of sound and the
// field that shows it; a Vas derived from the driver's compliance follows
// the air, in the design and in its field together. A Vas the builder typed
// (or a project file gave) is the driver's and stays as it is.
void RicalcolaAria(Modello& m)
{
    DesignState& s = m.s;
    s.DensitaAria = DensitaDellAria(s.TempAria, s.PressioneAtm);
    s.VelSuono = VelocitaDelSuono(s.PressioneAtm, s.DensitaAria);
    Controlli& f = m.sheet();
    f.SetText("txtvelocita", FormattaNumero(s.VelSuono));
    if (s.CasVasDerivato > 0) {
        const double Vas = s.CasVasDerivato * s.DensitaAria * s.VelSuono * s.VelSuono;
        s.Vas = VasDerivato(s.CasVasDerivato, s.DensitaAria, s.VelSuono);
        f.SetText("txtvas", FormattaNumero(Vas));
    }
}

void Rifiuta(Modello& m)
{
    m.msg.show(m.str(125), m.str(108), Icon::Critical, Buttons::OK);
}

bool StessaAria(const CondizioniAria& a, const CondizioniAria& b)
{
    return a.TempAria == b.TempAria && a.PressioneAtm == b.PressioneAtm && a.DensitaAria == b.DensitaAria &&
           a.VelSuono == b.VelSuono;
}

// An air field left with a value: an air that cannot be worked with, or a
// change of it the box on the sheet cannot follow, is refused and the sheet
// put back as it was when the field was entered; otherwise a text other
// than the reference is a change of the project.
bool AriaLasciata(Modello& m, double t, double P0, std::string_view testo, std::string_view riferimento,
                  const AriaDelFoglio& prima)
{
    if (!AriaAmmessa(t, P0)) {
        m.msg.show(m.str(620), m.str(108), Icon::Critical, Buttons::OK);
        RimettiAria(m, prima);
        return false;
    }
    const CondizioniAria& ora = m.s;
    if (!StessaAria(ora, prima.aria))
        if (const auto rifiuto = PianificaAria(m, ora)) {
            m.msg.show(rifiuto->testo, rifiuto->titolo, rifiuto->icona, Buttons::OK);
            RimettiAria(m, prima);
            return false;
        }
    if (testo != riferimento) {
        m.s.AriaCambiata = true;
        SegnaModificato(m);
    }
    return true;
}

// Whether the state already holds the standard air.
bool AriaStandardGiaImpostata(const CondizioniAria& s)
{
    CondizioniAria standard;
    AriaStandard(standard);
    // A project file keeps the density to 15 significant digits: that is
    // still the standard air.
    const auto uguale = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::abs(b); };
    return s.TempAria == standard.TempAria && s.PressioneAtm == standard.PressioneAtm &&
           uguale(s.DensitaAria, standard.DensitaAria) && uguale(s.VelSuono, standard.VelSuono);
}

}  // namespace

bool AriaAmmessa(double t, double P0)
{
    const double rho = DensitaDellAria(t, P0);
    const double c = VelocitaDelSuono(P0, rho);
    return Positivi(rho, c);
}

AriaDelFoglio AriaAttuale(Modello& m)
{
    Controlli& f = m.sheet();
    AriaDelFoglio a;
    a.aria = m.s;
    a.Vas = m.s.Vas;
    a.temperatura = f.Text("txttemperatura");
    a.pressione = f.Text("txtpressione");
    a.velocita = f.Text("txtvelocita");
    a.vas = f.Text("txtvas");
    return a;
}

void RimettiAria(Modello& m, const AriaDelFoglio& prima)
{
    // The design first: the texts written after it read as the air the
    // design already holds, so their Change rules leave it alone.
    static_cast<CondizioniAria&>(m.s) = prima.aria;
    m.s.Vas = prima.Vas;
    Controlli& f = m.sheet();
    f.SetText("txttemperatura", prima.temperatura);
    f.SetText("txtpressione", prima.pressione);
    f.SetText("txtvelocita", prima.velocita);
    f.SetText("txtvas", prima.vas);
    static_cast<CondizioniAria&>(m.s) = prima.aria;
    m.s.Vas = prima.Vas;
}

std::optional<Avviso> PianificaAria(Modello& m, const CondizioniAria& aria)
{
    const TipoBlocco cassa = m.s.CassaProgettata;
    if (cassa == TipoBlocco::Nessuno)
        return std::nullopt;
    // The design as the box tab would find it, the sheet as it stands.
    DesignState s = m.s;
    static_cast<CondizioniAria&>(s) = aria;
    if (s.CasVasDerivato > 0)
        s.Vas = VasDerivato(s.CasVasDerivato, aria.DensitaAria, aria.VelSuono);
    s.AriaCambiata = true;
    Modello prova{s, m.msg, m.str, m.finestre};
    return cassa == TipoBlocco::Chiusa ? RifiutoAggiornaCassaChiusa(prova) : RifiutoAggiornaCassaReflex(prova);
}

double VasDerivato(double Cas, double rho, double c)
{
    const double Vas = Cas * rho * c * c;
    return std::isfinite(Vas) ? Val(FormattaNumero(Vas)) : Vas;
}

double DensitaDellAria(double t, double P0)
{
    return P0 * MassaMolareAria / ((t + ZeroAssoluto) * CostanteGas);
}

double VelocitaDelSuono(double P0, double rho)
{
    return std::sqrt(Gamma * P0 / rho);
}

void AriaIniziale(CondizioniAria& s)
{
    AriaStandard(s);
}

void AriaStandard(CondizioniAria& s)
{
    s.TempAria = TemperaturaStandard;
    s.PressioneAtm = PressioneStandard;
    s.DensitaAria = DensitaDellAria(TemperaturaStandard, PressioneStandard);
    s.VelSuono = VelocitaDelSuono(PressioneStandard, s.DensitaAria);
}

bool SenzaValore(std::string_view testo)
{
    return testo.find_first_of("0123456789") == std::string_view::npos;
}

void TemperaturaCambiata(Modello& m, std::string_view testo)
{
    // A blank field is no temperature: the design must not take it for 0 degrees C.
    if (SenzaValore(testo))
        return;
    const double t = Val(testo);
    // The air already at this temperature (the page writing the state's own
    // value, a "25.0" for a 25) is not worked out again.
    if (t < -273.0 || t == m.s.TempAria || !AriaAmmessa(t, m.s.PressioneAtm))
        return;
    m.s.TempAria = t;
    RicalcolaAria(m);
}

void PressioneCambiata(Modello& m, std::string_view testo)
{
    const double P0 = Val(testo);
    if (P0 == 0 || P0 == m.s.PressioneAtm || !AriaAmmessa(m.s.TempAria, P0))
        return;
    m.s.PressioneAtm = P0;
    RicalcolaAria(m);
}

bool TemperaturaLasciata(Modello& m, std::string_view testo, std::string_view riferimento,
                         const AriaDelFoglio& prima)
{
    if (testo == "0" || SenzaValore(testo)) {
        Rifiuta(m);
        return false;
    }
    return AriaLasciata(m, Val(testo), m.s.PressioneAtm, testo, riferimento, prima);
}

bool PressioneLasciata(Modello& m, std::string_view testo, std::string_view riferimento,
                       const AriaDelFoglio& prima)
{
    if (Val(testo) == 0) {
        Rifiuta(m);
        return false;
    }
    return AriaLasciata(m, m.s.TempAria, Val(testo), testo, riferimento, prima);
}

bool AriaPredefinita(Modello& m, std::string& temperaturaPrecedente,
                     std::string& pressionePrecedente)
{
    Controlli& f = m.sheet();
    // The standard air already set stays exactly as it is; another air
    // returns to it by the fields' own formula, and a derived Vas with it.
    const bool ariaNuova = !AriaStandardGiaImpostata(m.s);
    if (ariaNuova) {
        CondizioniAria standard;
        AriaStandard(standard);
        if (const auto rifiuto = PianificaAria(m, standard)) {
            m.msg.show(rifiuto->testo, rifiuto->titolo, rifiuto->icona, Buttons::OK);
            return false;
        }
    }
    temperaturaPrecedente = f.Text("txttemperatura");
    pressionePrecedente = f.Text("txtpressione");
    if (ariaNuova) {
        m.s.TempAria = TemperaturaStandard;
        m.s.PressioneAtm = PressioneStandard;
        RicalcolaAria(m);
    }
    f.SetText("txttemperatura", "25");
    f.SetText("txtpressione", "101325");
    f.SetText("txtvelocita", FormattaNumero(m.s.VelSuono));
    // A box designed in another air (one a project file gave under the
    // standard texts too) is designed again.
    m.s.AriaCambiata = f.Text("txttemperatura") != temperaturaPrecedente ||
                       f.Text("txtpressione") != pressionePrecedente || ariaNuova;
    if (m.s.AriaCambiata)
        SegnaModificato(m);
    return true;
}

}  // namespace bw
