#include "model/box/Aria.h"

#include <cmath>

#include "model/box/CalcoliCassa.h"
#include "model/state/DesignState.h"
#include "model/state/Finestre.h"
#include "model/state/Numeri.h"

namespace bw {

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
        s.Vas = s.CasVasDerivato * s.DensitaAria * s.VelSuono * s.VelSuono;
        f.SetText("txtvas", FormattaNumero(s.Vas));
    }
}

// Whether air of t degrees C and P0 Pa has a density and a speed of sound
// that are numbers: an absurd text ("1e308") would overflow them, and an
// infinite speed of sound must not reach the state, a field or a curve.
bool AriaCalcolabile(double t, double P0)
{
    const double rho = DensitaDellAria(t, P0);
    return std::isfinite(rho) && std::isfinite(VelocitaDelSuono(P0, rho));
}

void Rifiuta(Modello& m)
{
    m.msg.show(m.str(125), m.str(108), Icon::Critical, Buttons::OK);
}

void AriaLasciata(Modello& m, std::string_view testo, std::string_view riferimento)
{
    if (testo != riferimento) {
        m.s.AriaCambiata = true;
        SegnaModificato(m);
    }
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
    if (t < -273.0 || t == m.s.TempAria || !AriaCalcolabile(t, m.s.PressioneAtm))
        return;
    m.s.TempAria = t;
    RicalcolaAria(m);
}

void PressioneCambiata(Modello& m, std::string_view testo)
{
    const double P0 = Val(testo);
    if (P0 == 0 || P0 == m.s.PressioneAtm || !AriaCalcolabile(m.s.TempAria, P0))
        return;
    m.s.PressioneAtm = P0;
    RicalcolaAria(m);
}

bool TemperaturaLasciata(Modello& m, std::string_view testo, std::string_view riferimento)
{
    if (testo == "0" || SenzaValore(testo)) {
        Rifiuta(m);
        return false;
    }
    AriaLasciata(m, testo, riferimento);
    return true;
}

bool PressioneLasciata(Modello& m, std::string_view testo, std::string_view riferimento)
{
    if (Val(testo) == 0) {
        Rifiuta(m);
        return false;
    }
    AriaLasciata(m, testo, riferimento);
    return true;
}

void AriaPredefinita(Modello& m, std::string& temperaturaPrecedente,
                     std::string& pressionePrecedente)
{
    Controlli& f = m.sheet();
    temperaturaPrecedente = f.Text("txttemperatura");
    pressionePrecedente = f.Text("txtpressione");
    // The standard air already set stays exactly as it is; another air
    // returns to it by the fields' own formula, and a derived Vas with it.
    const bool ariaNuova = !AriaStandardGiaImpostata(m.s);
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
}

}  // namespace bw
