#pragma once
// Inner dimensions of the box in centimetres, from the gross volume shown on
// the design sheet: a prismatic box in standard proportions, or the depth of
// a trapezoidal box whose side walls converge towards the rear.

namespace bw {

struct Modello;

// x rounded to one decimal for the dimension fields. The tie rule is judged
// on x * 10 as computed in double precision: when that product is exactly a
// half, it goes to the even neighbour (std::nearbyint). So 0.25 gives 0.2
// and 0.35 gives 0.4, as a builder reading the decimal value expects, even
// though the double nearest 0.35 lies a hair below it.
double ArrotondaUnDecimale(double x);

// The prismatic box for the gross volume in `txtboxvolume` and the side
// ratio of `cmbrappo` ("1.62  1  0.62", "1.25  1  0.8", or "Non standard",
// which is worked out as the first and then shown as it). The sheet always
// returns to the prismatic shape first. A volume that is not a positive
// finite number, or a ratio text that is none of the three, leaves the
// dimensions as they were.
void DimensioniCassa(Modello& m);

// The sheet's shape fields in the prismatic state: the prismatic picture,
// the rear width emptied, the trapezoid fields greyed, shape "Prismatic".
void ImpostaCassaPrismatica(Modello& m);

// The depth (cm) of a trapezoidal box of horizontal section `area` (cm2),
// front width `larghezza` (cm) and side walls tilted by `gradi` degrees each,
// without any message: the smaller root of tan(tilt) P^2 - L P + A = 0 into
// `profondita`, and 0; or the string id of why there is none: 196 when the
// tilt is too steep for the box, 284 when the tilt, width or section is not
// positive (or the depth would be beyond any number).
int ProfonditaDaAngolo(double area, double larghezza, double gradi, double& profondita);

// Depth (cm) of a trapezoidal box of horizontal section `area` (cm2), front
// width `larghezza` (cm) and side walls tilted by `gradi` degrees each: the
// smaller root of tan(tilt) P^2 - L P + A = 0. Returns exactly -1 when no
// such box exists, after a message: tilt too steep for the box (196), or a
// tilt, width or section that is not positive (284). Changes no state.
double VerificaAngoloTrapezio(Modello& m, double area, double larghezza, double gradi);

}  // namespace bw
