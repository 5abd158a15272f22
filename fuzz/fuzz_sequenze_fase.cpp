// seeds: sequenze_fase
// The phase-sequence readers (pasted text and trace file): any bytes give a
// whole sequence or a reason with its line, never a crash, a half-read
// sequence, a frequency the tool's axis cannot take, or a number that is not
// the one its text gives (a text too large for a double is refused, never
// read as the largest double). The items after the first line (counted here
// from the bytes, whatever their line ends) are the sequence's pairs, every
// one of them; a trace holds one point a line. What the tool does with a
// sequence read is fuzzed by fuzz_caricamento.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/RigheFile.h"
#include "model/files/FileTesto.h"
#include "model/files/SequenzeFase.h"

namespace {

using fuzz::Verifica;

// The items of a line: runs of anything but blanks, tabs, commas and CRs.
std::size_t Elementi(std::string_view riga)
{
    std::size_t n = 0;
    bool dentro = false;
    for (char c : riga) {
        const bool separatore = c == ' ' || c == '\t' || c == ',' || c == '\r';
        n += !separatore && !dentro;
        dentro = !separatore;
    }
    return n;
}

// An accepted text's items after its first line: two for every point, and
// for a trace two on every line that holds any.
void ContaElementi(const bw::LetturaSequenza& l, const std::string& testo, bool tracciato)
{
    if (!l.ok())
        return;
    const std::vector<std::string_view> righe = fuzz::Righe(testo);
    std::size_t elementi = 0, righePiene = 0;
    for (std::size_t k = 1; k < righe.size(); ++k) {
        const std::size_t n = Elementi(righe[k]);
        elementi += n;
        righePiene += n > 0;
        if (tracciato)
            Verifica(n == 0 || n == 2);
    }
    Verifica(elementi == 2 * l.sequenza.Punti());
    if (tracciato)
        Verifica(righePiene == l.sequenza.Punti());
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
            Verifica(Letto(s.Fase[i]) && std::fabs(s.Fase[i]) <= bw::FaseMassimaSequenza);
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
    const std::string testo = bw::DecodificaTesto(byte);
    const bw::LetturaSequenza incollata = bw::LeggiSequenzaFase(byte);
    Controlla(incollata, fuzz::Righe(byte).size());
    ContaElementi(incollata, byte, false);
    const bw::LetturaSequenza tracciato = bw::LeggiTracciatoFase(byte);
    Controlla(tracciato, fuzz::Righe(testo).size());
    ContaElementi(tracciato, testo, true);
    return 0;
}
