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

#include <string>
#include <string_view>

namespace bw {

struct CondizioniAria;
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

// The leave rules. A refused text shows message 125 and answers false: the
// caller puts the focus back into the field. The temperature refuses the
// text "0" and a text without a value; the pressure refuses every text that
// reads as 0, empty included (the Change rule ignores those, so the field
// would show a pressure the design does not use). An accepted text that differs from
// the reference (the text shown when the Settings page was selected or
// before the last Default) sets AriaCambiata and marks the project modified.
bool TemperaturaLasciata(Modello& m, std::string_view testo, std::string_view riferimento);
bool PressioneLasciata(Modello& m, std::string_view testo, std::string_view riferimento);

// The Default button: the references take the texts shown now, the state
// the standard air (the standard air already set stays exactly as it is),
// the fields "25" and "101325" and the speed of sound. AriaCambiata tells
// whether either field now differs from its reference or the state's air
// changed; when it does the project is marked modified, so that the new air
// is not lost without a question.
void AriaPredefinita(Modello& m, std::string& temperaturaPrecedente,
                     std::string& pressionePrecedente);

}  // namespace bw
