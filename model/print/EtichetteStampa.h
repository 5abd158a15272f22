#pragma once
// The value labels printed to the left of a pasted graph (project sheet,
// box-response and impedance printouts).
//
// The graph is pasted 4536 twips high for its scale height H, so a graph
// value v stands at y = 5336 + dy - 4536 v / H. A label every 10 k graph
// units, k growing with H so that the labels never crowd: k = 1 below 160,
// 2 below 320, 3 below 480, 4 from 480. The labels are spaced
// n = 45000 / (H / k) twips (rounded, a half to the even integer) and run
// upwards from y = 5290 - n + dy, at x = 500.
//
// The counters of the printout are 16-bit: H of 0 divides by zero, and a
// spacing, a label position or a label value beyond -32768 .. 32767 is an
// overflow. Either stops the printout with message 134 before any page is
// begun, followed by the description of the error.

#include <string>
#include <vector>

namespace bw {

// What a label says for the graph value i: the level i - 40 (box response,
// in dB) or the value itself (impedance, ohm).
enum class TestoEtichette { Livello, Valore };

enum class ErroreEtichette { Nessuno, DivisioneZero, Overflow };

struct EtichettaValore {
    int x = 0, y = 0;   // top-left corner of the text, twips
    std::string testo;  // decimal digits with a leading "-" when negative
};

struct EtichetteValori {
    ErroreEtichette errore = ErroreEtichette::Nessuno;
    int k = 0;  // step factor
    int n = 0;  // spacing, twips
    std::vector<EtichettaValore> etichette;  // bottom to top
};

inline constexpr int MessaggioErroreStampa = 134;  // "An error occurred while printing. "

// The labels of a graph of scale height H whose block is shifted down by dy
// twips (200 on the project sheet, 0 on the graph printouts). The same for
// every copy.
EtichetteValori EtichetteValoriStampa(int H, int dy, TestoEtichette testo);

}  // namespace bw
