#pragma once
// The closed (sealed) box: from the driver's Thiele-Small parameters and the
// chosen alignment Qtc, its net and apparent volume, resonance Fc, -3 dB
// frequency and response on the box-response grid.
//
// Each procedure returns false when it could not compute (a message was then
// shown and nothing changed) and true otherwise.

#include <optional>

#include "model/state/Messaggi.h"

namespace bw {

struct Modello;

// The alignment below which no closed box of this driver exists, itself
// excluded: the air of the box stiffens the suspension, so the box
// resonance lies above the driver's (Fc > Fs) and Qtc above Qts in the same
// proportion (Qtc / Qts = Fc / Fs). It is Qts.
double QtcMinimo(double Qts);
// Whether a closed box of this driver can have the total Q `Qtc`: Qtc above
// QtcMinimo(Qts), both positive numbers.
bool QtcAmmesso(double Qtc, double Qts);

// The ratio r = Fc / Fs = Qtc / Qts of a closed box of net volume Vb (m3)
// on drivers of total Vas VasT (m3), filled to the factor k: the box's air
// spring added to the drivers' suspension, r = sqrt((VasT / Vab + 1) / 1.15)
// with the apparent volume Vab = Vb * 1.400823478 / k. Every closed design
// takes Fc and the alignment from this one formula.
double RapportoChiusa(double VasT, double Vb, double k);
// The net volume (m3) at which that box would resonate at Fs itself (r = 1,
// VasT / Vab = 0.15): VasT k / (0.15 * 1.400823478), about 6.67 VasT for an
// empty box. A closed box of these drivers is smaller than it.
double VolumeChiusaMassimo(double VasT, double k);
// Whether a closed box of net volume Vb can be built on drivers of total
// Vas VasT with the filling k: r above 1 as the design works it out (Fc
// above Fs, Qtc above Qts), every value a positive number.
bool VolumeChiusaAmmesso(double Vb, double VasT, double k);
// The lowest alignment a closed box of this driver filled to k can have,
// itself excluded: the box designed from a Qtc has the net volume of an
// empty box, and its filling enlarges the air spring it works against
// (Qtc > Qts sqrt((1 + 0.15 * 1.400823478 / k) / 1.15)). Qts for an empty box.
double QtcMinimoRiempita(double Qts, double k);

// First design from the alignment in the sheet's Qtc combo: volumes, Fc,
// -3 dB, pole frequency, response and graph, the box fields and the inner
// dimensions. An alignment no closed box can give (Qtc at or below Qts:
// a box resonance at or below Fs; with a filled box, at or below
// QtcMinimoRiempita) is refused with a message naming the lowest Qtc.
bool ProgettaCassaChiusa(Modello& m);

// The refusal AggiornaCassaChiusa would show in the design and on the
// sheet as they stand (the box tab's re-design after a change of the air or
// of an option), worked out without writing or showing anything; none when
// it would design the box.
std::optional<Avviso> RifiutoAggiornaCassaChiusa(Modello& m);

// An opened project: the net volume stays; Fc, the -3 dB frequency and the
// response follow from the alignment combo. No field is written.
bool RicalcolaCassaChiusa(Modello& m);

// After the air or a box option changed: the net volume stays; Fc, the
// -3 dB frequency and the response are recomputed and the volume and
// frequency fields refilled. The inner dimensions stay.
bool AggiornaCassaChiusa(Modello& m);

// A new filling factor (already in CoeffK) for the net volume Vb (m3): the
// apparent volume, Fc, -3 dB and response follow; the apparent volume shown
// is worked out from the net volume as displayed.
bool CambiaKCassaChiusa(Modello& m, double Vb);

// The response of a closed box of total Q `Qtc` and resonance `Fc` into
// CassaX / CassaY, and the graph height OffsetGrafico. Does not redraw.
bool RispostaCassaChiusa(Modello& m, double Qtc, double Fc);

// The net volume Vb (m3) kept, the alignment follows from it (the number
// of drivers or the net volume changed): Qtc = Qts * r and Fc = Fs * r with
// r = sqrt((VasT / Vab + 1) / 1.15); the alignment combo shows the computed
// Qtc; the apparent and gross volumes, Fc, the response, graph and inner
// dimensions follow. The net-volume field is left as it is.
//
// Every procedure here that keeps a net volume (this one, the opened
// project, the update, the new filling) refuses a volume too large for the
// drivers (VolumeChiusaAmmesso), with message 292 naming
// VolumeChiusaMassimo in litres, and changes nothing.
bool RiprogettaChiusaDaVolume(Modello& m, double Vb);

}  // namespace bw

