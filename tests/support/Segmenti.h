#pragma once
// Readings of a graph picture by colour: the segments a curve of that
// colour left on it, in the order they were drawn.
#include <cstdint>
#include <vector>

#include "model/curves/Immagine.h"

namespace bw::test {

inline std::vector<const Segmento*> DiColore(const Immagine& pic, std::uint32_t colore)
{
    std::vector<const Segmento*> out;
    for (const Segmento& s : pic.segmenti())
        if (s.colore == colore)
            out.push_back(&s);
    return out;
}

inline std::size_t Conta(const Immagine& pic, std::uint32_t colore) { return DiColore(pic, colore).size(); }

}  // namespace bw::test
