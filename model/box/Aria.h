#pragma once
// The air in front of and inside the box: temperature and atmospheric
// pressure give the density and the speed of sound that the compliance,
// the port and every curve use.
//
// One formula gives the air everywhere: a fresh sheet starts from it, the
// Default button returns to it and the temperature and pressure fields work
// it out again, only when the value they hold really differs from the air's,
// so that a look at the Settings page or Default over the standard air
// changes no number of the design.

#include <optional>
#include <string>
#include <string_view>

#include "model/state/Messaggi.h"
#include "model/state/ValoriProgetto.h"

namespace bw {

struct Modello;

// Molar mass of dry air (kg/kmol) and universal gas constant (J/(kmol K));
// the adiabatic exponent of air is the box formulas' Gamma (CalcoliCassa.h).
inline constexpr double MassaMolareAria = 28.9644;
inline constexpr double CostanteGas = 8314.472;

// Standard conditions the sheet starts from and Default returns to.
inline constexpr double TemperaturaStandard = 25;     // degrees C
inline constexpr double PressioneStandard = 101325;   // Pa
// Density of dry air (kg/m3) at t degrees C and P0 Pa, ideal gas.
double DensitaDellAria(double t, double P0);
// Adiabatic speed of sound (m/s) in air of pressure P0 and density rho.
double VelocitaDelSuono(double P0, double rho);

// Whether air of t degrees C and P0 Pa can be worked with: its density and
// its speed of sound both finite numbers above 0 (a huge pressure
// overflows them, a huge temperature leaves no density).
bool AriaAmmessa(double t, double P0);

// The Vas of one driver whose acoustic compliance Cas (m^5/N) Compute
// derived, in air of density rho and speed of sound c: Cas rho c^2, as the
// Parameters page shows it (FormattaNumero's digits). The design works with
// the Vas its field shows, so that the project file, which carries that
// text, opens as the same driver: a closed box just inside the largest its
// drivers allow is still inside it when opened again.
double VasDerivato(double Cas, double rho, double c);

// The standard air: 25 degrees C, 101325 Pa, and the density and speed of
// sound of the formulas above (1.1838908393237058 kg/m3, 346.2535080618973
// m/s). A freshly loaded sheet starts from it (AriaIniziale), Default
// returns to it.
void AriaStandard(CondizioniAria& s);
void AriaIniziale(CondizioniAria& s);

// True when a field's text holds no digit at all (empty, blanks, a lone
// "."): for the temperature such a text is no value, never 0 degrees C.
bool SenzaValore(std::string_view testo);

// The Change rules of the Settings page, run on every change of the field's
// text. A temperature below -273 degrees C or without a value, a pressure
// that reads 0, a value equal to the state's own (nothing to work out), and
// a value so large that the density or the speed of sound would overflow
// are ignored: the state keeps the previous air. Otherwise the state takes
// the value, the density and the speed of sound follow, the speed of sound
// is written into "txtvelocita" and a Vas that Compute derived (empty
// field, or the impedance road) follows the air: Vas = Cas rho c^2 in the
// design and in "txtvas" together. A typed Vas is never touched.
void TemperaturaCambiata(Modello& m, std::string_view testo);
void PressioneCambiata(Modello& m, std::string_view testo);

// The air of the design, the Vas of the driver, and the texts of the
// fields that show them: what the sheet held when an air field was entered
// (or Default pressed), and what a refused change of the air puts back.
struct AriaDelFoglio {
    CondizioniAria aria;
    double Vas = 0;
    std::string temperatura, pressione, velocita, vas;
};
AriaDelFoglio AriaAttuale(Modello& m);
// The air, Vas and texts of `prima` back in the design and on the Settings
// and Parameters pages; no Change rule works anything out again.
void RimettiAria(Modello& m, const AriaDelFoglio& prima);

// A change of the air to `aria` planned against the box the design holds
// (CassaProgettata, none: nothing to refuse): the
// design as it would stand (the new air, and a Vas that Compute derived
// following it), and in it the re-design the box tab would make when next
// selected, worked out without writing or showing anything. That
// re-design's refusal (message 292 for a closed box that the new Vas makes
// too large, for instance), or none when the box can follow the air.
std::optional<Avviso> PianificaAria(Modello& m, const CondizioniAria& aria);

// The leave rules. A refused text shows its message and answers false: the
// caller puts the focus back into the field. The temperature refuses the
// text "0" and a text without a value; the pressure refuses every text that
// reads as 0, empty included (the Change rule ignores those, so the field
// would show a pressure the design does not use); both with message 125,
// the text left for the builder to correct. A value whose air has no
// density or speed of sound to work with (AriaAmmessa, with the other
// field's value in the design) is refused with message 620, and a change of
// the air that the box on the sheet cannot follow with the refusal of the
// box's re-design (PianificaAria): after either, the air, the Vas and their
// texts are those of `prima` again, AriaCambiata as it was. An accepted
// text that differs from the reference (the text shown when the Settings
// page was selected or before the last Default) sets AriaCambiata and
// marks the project modified.
bool TemperaturaLasciata(Modello& m, std::string_view testo, std::string_view riferimento,
                         const AriaDelFoglio& prima);
bool PressioneLasciata(Modello& m, std::string_view testo, std::string_view riferimento,
                       const AriaDelFoglio& prima);

// The Default button: the references take the texts shown now, the state
// the standard air (the standard air already set stays exactly as it is),
// the fields "25" and "101325" and the speed of sound. AriaCambiata tells
// whether either field now differs from its reference or the state's air
// changed; when it does the project is marked modified, so that the new air
// is not lost without a question. A box on the sheet that cannot follow
// the standard air (PianificaAria) refuses it: its message, and nothing
// changes (the references neither); the answer is then false.
bool AriaPredefinita(Modello& m, std::string& temperaturaPrecedente,
                     std::string& pressionePrecedente);

}  // namespace bw
