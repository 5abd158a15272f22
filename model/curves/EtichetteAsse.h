#pragma once
// Where the labels of a graph's axis stand: each as near the place it marks
// as it can, none touching its neighbour, all inside the axis. Labels that
// would run into each other move apart, the least in total, rather than one
// of them being left out. Plain C++, no Qt: the window measures the texts
// and draws them where this puts them.

#include <vector>

namespace bw {

// One label: the place it marks (its wanted centre) and its width, both in
// the axis's own units (pixels).
struct EtichettaAsse {
    double centro;
    double larghezza;
};

// The left edge of each label, in the order given (the order of the places
// they mark), with at least `distanza` between neighbours and all of them
// within 0 .. `lunghezza`; the sum of the squared shifts from the wanted
// places is the least such placing allows. Empty when the labels with their
// spacing are wider than the axis: then they must be drawn smaller.
std::vector<double> DisponiEtichette(const std::vector<EtichettaAsse>& etichette, double lunghezza,
                                     double distanza);

}  // namespace bw
