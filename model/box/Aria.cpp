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
// fields that show them.
void RicalcolaAria(Modello& m)
{
    CondizioniAria& s = m.s;
    s.DensitaAria = DensitaDellAria(s.TempAria, s.PressioneAtm);
    s.VelSuono = VelocitaDelSuono(s.PressioneAtm, s.DensitaAria);
    Controlli& f = m.sheet();
    f.SetText("txtvelocita", FormattaNumero(s.VelSuono));
    // Vas = Cas * rho * c^2 for the compliance shown on the Parameters page.
    const std::string cas = f.Text("txtcas");
    if (!cas.empty())
        f.SetText("txtvas", FormattaNumero(Val(cas) * s.DensitaAria * s.VelSuono * s.VelSuono));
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
    s.TempAria = TemperaturaStandard;
    s.PressioneAtm = PressioneStandard;
    s.VelSuono = 20.04 * std::sqrt(298.15);
    s.DensitaAria = s.PressioneAtm * 29 / ((s.TempAria + ZeroAssoluto) * 8314);
}

void AriaStandard(CondizioniAria& s)
{
    s.TempAria = TemperaturaStandard;
    s.PressioneAtm = PressioneStandard;
    s.DensitaAria = DensitaStandard;
    s.VelSuono = VelocitaDelSuono(PressioneStandard, DensitaStandard);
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
    if (t < -273.0 || !AriaCalcolabile(t, m.s.PressioneAtm))
        return;
    m.s.TempAria = t;
    RicalcolaAria(m);
}

void PressioneCambiata(Modello& m, std::string_view testo)
{
    const double P0 = Val(testo);
    if (P0 == 0 || !AriaCalcolabile(m.s.TempAria, P0))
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
    AriaStandard(m.s);
    f.SetText("txttemperatura", "25");
    f.SetText("txtpressione", "101325");
    f.SetText("txtvelocita", FormattaNumero(m.s.VelSuono));
    m.s.AriaCambiata = f.Text("txttemperatura") != temperaturaPrecedente ||
                       f.Text("txtpressione") != pressionePrecedente;
    if (m.s.AriaCambiata)
        SegnaModificato(m);
}

}  // namespace bw
