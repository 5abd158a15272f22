// seeds: sequenze_fase
// The phase-sequence readers (pasted text and trace file): any bytes give a
// whole sequence or a reason with its line, never a crash, a half-read
// sequence or a frequency the tool's axis cannot take.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/SequenzeFase.h"

namespace {

void Verifica(const bw::LetturaSequenza& l, std::size_t lunghezza)
{
    const auto& s = l.sequenza;
    if (l.ok()) {
        if (s.X.size() < 2 || s.Freq.size() != s.X.size() || s.Fase.size() != s.X.size())
            std::abort();
        if (s.X.back() != 0 || s.Freq.back() != 0 || s.Fase.back() != 0)
            std::abort();
        for (std::size_t i = 0; i + 1 < s.X.size(); ++i) {
            if (!(s.Freq[i] > 0) || !std::isfinite(s.Freq[i]) || !std::isfinite(s.X[i]) ||
                !std::isfinite(s.Fase[i]))
                std::abort();
        }
        return;
    }
    if (!s.X.empty() || !s.Freq.empty() || !s.Fase.empty())
        std::abort();
    if (l.errore.riga < 0 || static_cast<std::size_t>(l.errore.riga) > lunghezza + 1)
        std::abort();
    if (l.errore.elemento.size() > 27)
        std::abort();
    for (char c : l.errore.elemento) {
        if (c < 0x20 || c >= 0x7F)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string byte(reinterpret_cast<const char*>(data), size);
    // The clipboard's text, and the bytes of a trace file.
    Verifica(bw::LeggiSequenzaFase(byte), byte.size());
    Verifica(bw::LeggiTracciatoFase(byte), byte.size());
    return 0;
}
