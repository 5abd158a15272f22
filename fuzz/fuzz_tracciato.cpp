// seeds: tracciato
// The trace reader: any bytes give a colour and points a graph can draw, or
// a reason with its line. An accepted trace holds one point for every data
// line after its colour line (counted here from the bytes, whatever their
// line ends), each the line's two numbers with nothing after them: a trace
// one point a line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz/RigheFile.h"
#include "model/files/LetturaTracciato.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FineInput fine;
    const std::string_view byte(reinterpret_cast<const char*>(data), size);
    bw::TracciatoLetto t;
    bw::ErroreFile e;
    if (!bw::LeggiTracciato(byte, t, e)) {
        if (e.motivo.Vuoto() || !t.X.empty())
            std::abort();
        return 0;
    }
    if (t.colore > bw::ColoreMassimoTracciato || t.X.size() != t.Y.size() || t.Punti() < 1)
        std::abort();
    for (std::size_t i = 0; i < t.Punti(); ++i)
        if (!(std::fabs(t.X[i]) <= bw::ValoreMassimoTracciato && std::fabs(t.Y[i]) <= bw::ValoreMassimoTracciato))
            std::abort();
    if (t.X.back() != 0 || t.Y.back() != 0)
        std::abort();
    fuzz::VerificaPuntiTracciato(t.X, t.Y, byte);
    return 0;
}
