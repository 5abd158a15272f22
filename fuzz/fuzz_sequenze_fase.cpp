// seeds: sequenze_fase
// The phase-sequence readers (pasted text and trace file): any bytes give a
// whole sequence or a reason with its line, never a crash, a half-read
// sequence, a frequency the tool's axis cannot take, or a number that is not
// the one its text gives (a text too large for a double is refused, never
// read as the largest double). What the tool does with a sequence read is
// fuzzed by fuzz_caricamento.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "model/files/FileTesto.h"
#include "model/files/SequenzeFase.h"

namespace {

void Verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

// A number as its text gives it: finite and short of the largest double,
// which only a text beyond a double's range reads as.
bool Letto(double v)
{
    return std::isfinite(v) && std::fabs(v) < std::numeric_limits<double>::max();
}

void Controlla(const bw::LetturaSequenza& l, std::size_t righe)
{
    const auto& s = l.sequenza;
    if (l.ok()) {
        Verifica(s.X.size() >= 2 && s.Freq.size() == s.X.size() && s.Fase.size() == s.X.size());
        Verifica(s.X.back() == 0 && s.Freq.back() == 0 && s.Fase.back() == 0);
        for (std::size_t i = 0; i + 1 < s.X.size(); ++i) {
            Verifica(s.Freq[i] > 0 && Letto(s.Freq[i]));
            Verifica(Letto(s.X[i]));
            Verifica(Letto(s.Fase[i]));
        }
        return;
    }
    Verifica(s.X.empty() && s.Freq.empty() && s.Fase.empty());
    // A line of the text, or none.
    Verifica(l.errore.riga >= 0 && static_cast<std::size_t>(l.errore.riga) <= righe + 1);
    Verifica(l.errore.elemento.size() <= 27);
    for (char c : l.errore.elemento)
        Verifica(c >= 0x20 && c < 0x7F);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string byte(reinterpret_cast<const char*>(data), size);
    // The clipboard's text, and the bytes of a trace file.
    Controlla(bw::LeggiSequenzaFase(byte), bw::RigheDelTesto(byte).size());
    Controlla(bw::LeggiTracciatoFase(byte), bw::RigheDelTesto(bw::DecodificaTesto(byte)).size());
    return 0;
}
