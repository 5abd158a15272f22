#pragma once
// The six graph windows as one set, through their open flags: the design
// sheet shows them while its box tab is selected and hides them otherwise;
// an option change that makes the secondary curves stale closes those.

namespace bw {

struct Modello;

// Closes the phase, SPL, maximum-SPL, excursion and air-velocity windows;
// the box-response window stays.
void ScaricaGrafici(Modello& m);
// Shows each graph window whose open flag is set, box response first.
void MostraGrafici(Modello& m);
// Hides each graph window whose open flag is set; they stay loaded.
void NascondiGrafici(Modello& m);

}  // namespace bw
