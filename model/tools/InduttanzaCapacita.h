#pragma once
// An inductance and its series resistance, or a capacitance, from two points
// of a measured impedance curve: the user reads two frequencies F1 < F2 off
// the impedance graph on a stretch that is mainly inductive (rising) or
// capacitive (falling), and a resistor in series with an inductor or a
// capacitor is solved from the two measured impedances:
//   |Z|^2 = R^2 + (2 pi f L)^2      |Z|^2 = R^2 + 1 / (2 pi f C)^2
//
// The curve is the tool's own impedance measurement, frequency in Hz and
// impedance in ohm, as the impedance reader stores it: the records in file
// order after the leading records were dropped, then one spare element.

#include <optional>
#include <string_view>

#include "model/state/DesignState.h"
#include "model/state/Messaggi.h"

namespace bw {

// The records the two typed frequencies pick. The records are taken as
// pairs of neighbours; a frequency picks the lower record of the first pair
// that brackets it (lower <= F <= upper), so a frequency equal to a record's
// takes the record before it (the first record for the first one). F2 is
// sought from the pair F1 picked on. Nothing sorts or interpolates.
struct PuntiScelti {
    bool trovato1 = false, trovato2 = false;
    double F1 = 0, Z1 = 0, F2 = 0, Z2 = 0;
};
PuntiScelti ScegliPunti(const Curva& frequenze, const Curva& impedenze, double Freq1, double Freq2);

// Why the arithmetic could not give a value.
enum class GuastoCalcolo {
    Nessuno,
    DivisionePerZero,
    ZeroDivisoZero,   // both frequencies on the same record, for one
    RadiceNegativa,
    Overflow,         // a value beyond a double
};

enum class EsitoComponente {
    Calcolato,        // every value found: show it, the window closes
    SoloInduttanza,   // the inductance found, not the resistance
    FuoriIntervallo,  // a frequency outside the measured curve
    Rifiutato,        // the impedance does not fall (capacitance) or rise (inductance)
    Errore,           // the arithmetic failed: GuastoCalcolo says why
};

struct RisultatoInduttanza {
    EsitoComponente esito = EsitoComponente::Calcolato;
    PuntiScelti punti;
    double mH = 0;   // the inductance (Calcolato, SoloInduttanza)
    double Ohm = 0;  // the series resistance (Calcolato)
    GuastoCalcolo guasto = GuastoCalcolo::Nessuno;  // Errore, SoloInduttanza
    double primaFrequenza = 0, ultimaFrequenza = 0; // Hz, the curve's first and last records
};

struct RisultatoCapacita {
    EsitoComponente esito = EsitoComponente::Calcolato;
    PuntiScelti punti;
    double uF = 0;   // the capacitance (Calcolato)
    GuastoCalcolo guasto = GuastoCalcolo::Nessuno;  // Errore
    double primaFrequenza = 0, ultimaFrequenza = 0; // Hz
};

// The inductance window's computation. Refused when Z2 < Z1 (equal
// impedances go on). L = sqrt((Z2^2 - Z1^2) / (F2^2 - F1^2)) / 6.28318530717958
// in henries, shown in mH; R = sqrt(Z2^2 - (6.28318530717958 F2 L)^2) at the
// second record. When the impedance rises faster than a resistor in series
// with an inductor allows, R has no value: SoloInduttanza. A negative
// square-root argument within rounding of Z2^2 (a coil with no resistance)
// gives R = 0.
RisultatoInduttanza CalcolaInduttanza(const Curva& frequenze, const Curva& impedenze, double Freq1,
                                      double Freq2);

// The capacitance window's computation. Refused when Z2 > Z1 (equal
// impedances go on). C = sqrt((F2^2 - F1^2) / (4 pi^2 (Z1^2 - Z2^2) F1^2 F2^2))
// with pi = 3.14159265358979, in farads, shown in µF.
RisultatoCapacita CalcolaCapacita(const Curva& frequenze, const Curva& impedenze, double Freq1,
                                  double Freq2);

// The message of each outcome. A result (information icon; title 155 or
// 157) shows every number whole with FormattaNumero ("0.45678 mH",
// "470.123E-06 µF"); SoloInduttanza shows the inductance and why the
// resistance has none (exclamation icon, title 155); a refusal or failure
// shows only its message (critical icon, title 108), never a number as a
// result. The window closes only after Calcolato.
Avviso AvvisoInduttanza(const RisultatoInduttanza& r, const StringTable& str);
Avviso AvvisoCapacita(const RisultatoCapacita& r, const StringTable& str);

// Next's checks on the two fields' texts, in this order: F2 not above F1
// (an empty field reads 0) gives message 150, an empty field message 152,
// both with title 151 and the critical icon. Nothing when both are fit.
std::optional<Avviso> ControllaFrequenze(std::string_view txtf1, std::string_view txtf2,
                                         const StringTable& str);

}  // namespace bw
