#pragma once
// The air in front of and inside the box: temperature and atmospheric
// pressure give the density and the speed of sound that the compliance,
// the port and every curve use.
//
// Three sets of values exist, each with its own place: the start values of
// a fresh sheet (an older, rounded formula), the Default button's values and
// the formula of the temperature and pressure fields, which takes over as
// soon as the Settings page writes its fields.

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
// Density at the standard conditions, as Default stores it (the field
// formula's 1.1838908393237058 to 15 significant digits).
inline constexpr double DensitaStandard = 1.18389083932371;

// Density of dry air (kg/m3) at t degrees C and P0 Pa, ideal gas.
double DensitaDellAria(double t, double P0);
// Adiabatic speed of sound (m/s) in air of pressure P0 and density rho.
double VelocitaDelSuono(double P0, double rho);

// The air of a freshly loaded sheet: 25 degrees C, 101325 Pa, a density of
// P0 * 29 / ((t + 273.15) * 8314) and a speed of sound of 20.04 * sqrt(298.15).
void AriaIniziale(CondizioniAria& s);
// The Default button's air: 25 degrees C, 101325 Pa, DensitaStandard and the
// speed of sound from it.
void AriaStandard(CondizioniAria& s);

// True when a field's text holds no digit at all (empty, blanks, a lone
// "."): for the temperature such a text is no value, never 0 degrees C.
bool SenzaValore(std::string_view testo);

// The Change rules of the Settings page, run on every change of the field's
// text. A temperature below -273 degrees C or without a value, a pressure
// that reads 0, and a value so large that the density or the speed of sound
// would overflow are ignored: the state keeps the previous air. Otherwise
// the state takes the value, the density and the speed of sound follow,
// the speed of sound is written into "txtvelocita" and, when "txtcas" holds
// an acoustic compliance, the Vas it gives in this air into "txtvas" (the
// state's Vas waits for the next Compute).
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
// the standard air, the fields "25" and "101325" (their Change rules run
// when that changes them) and the speed of sound. AriaCambiata tells whether
// either field now differs from its reference; when it does the project is
// marked modified, so that the new air is not lost without a question.
void AriaPredefinita(Modello& m, std::string& temperaturaPrecedente,
                     std::string& pressionePrecedente);

}  // namespace bw
