#pragma once
// The rules behind the box page's port and shape fields, without a window:
// the section of one port from the fields the builder typed, the port of
// the other shape with the same section, and the trapezoidal box from a
// side-wall tilt or from a rear width. The sheet's handlers read the
// fields, ask here, and write what comes back (or show the refusal).

#include <optional>
#include <string>
#include <string_view>

#include "model/box/Condotto.h"

namespace bw {

// --- Port section -----------------------------------------------------------

// Section of one port (m2) from the port fields (cm, read with Val) for the
// shape shown: a round port with a diameter, pi (d / 200)^2; a rectangular port with both sides,
// a b / 10000. Nothing when the fields give no section: an empty diameter,
// a rectangle missing a side, or sides that read 0.
std::optional<double> SezioneDaiCampi(FormaCondotto forma, std::string_view diametro,
                                      std::string_view latoB);

// Whether the port fields hold every dimension of the shape shown (a
// diameter; side a and side b), whatever they read: such fields that give
// no section hold a port no box can be computed with (a side so long that
// its section is beyond a double, or so short that it squares to 0).
bool DimensioniCondottoPresenti(FormaCondotto forma, std::string_view diametro,
                                std::string_view latoB);

// The shape picture clicked: the port takes the other shape and keeps its
// section (m2), `verso` being the new shape. Round to rectangular gives the side of the square,
// 100 sqrt(S) cm; rectangular to round the diameter of the circle,
// 200 sqrt(S / pi) cm; each as FormattaNumero writes it into the fields.
std::string LatoConStessaSezione(FormaCondotto verso, double sezione);

// --- Box shape ------------------------------------------------------------------

// The side ratios that size a prismatic box ("1.62  1  0.62", "1.25  1  0.8",
// two blanks between the numbers, compared exactly).
bool RapportoStandard(std::string_view testo);

// Horizontal section (cm2) of a box of gross volume V (litres) and inner
// height H (cm): V 1000 / H. 0 when the height is not a positive number.
double SezioneOrizzontale(double volumeLitri, double altezza);

// A tilt the builder may type for the side walls: 0 < tilt <= 30 degrees.
// Leaving the tilt field with any other value builds the box at 15 degrees.
bool AngoloAmmesso(double gradi);
inline constexpr double AngoloNormale = 15;

// String ids of the refusals: no depth for that tilt, or a depth or rear
// width that would not be positive (196, "The value of the angle is too
// high."); a box whose section or width is not positive (284).
inline constexpr int MessaggioAngolo = 196;
inline constexpr int MessaggioCassa = 284;

// A trapezoidal box of horizontal section A (cm2), front width L (cm) and
// side walls tilted by `gradi` each: the depth P, the smaller root of
// tan(tilt) P^2 - L P + A = 0, and the rear width LD = 2 A / P - L, both
// unrounded, and their texts (one decimal, half to even). Refused when the
// tilt is too steep for the box or the rear width would show as 0.
struct PianoTrapezio {
    int messaggio = 0;  // 0: build it
    double P = 0, LD = 0;
    std::string testoP, testoLD;
};
PianoTrapezio TrapezioDaAngolo(double area, double larghezza, double gradi);

// The rear width typed for a trapezoidal box of section A and front width L:
//   LD < L: the depth P = 2 A / (L + LD) and the tilt that follows,
//           atan(((L - LD) / 2) / P) in degrees, shown with two decimals;
//   LD >= L, or a tilt that two decimals show as 0 (LD a hair below L):
//           no tilt follows; the box is built at 15 degrees instead, so
//           that the tilt field never shows a 0 it would refuse;
//   LD 0 or less (nothing a box can have at the rear): refused, 196.
struct PianoLarghezzaPosteriore {
    enum class Caso { DallaLarghezza, AngoloNormale, Rifiuto } caso = Caso::Rifiuto;
    int messaggio = 0;
    double P = 0, gradi = 0;
    std::string testoP, testoGradi;
};
PianoLarghezzaPosteriore TrapezioDaLarghezzaPosteriore(double area, double larghezza, double posteriore);

}  // namespace bw
