/*
 * A reason is a tree, put into words from the leaves up: each value becomes text first, then fills
 * its place in the text that names it. A list of alternatives is such a tree too, built from
 * two-item texts nested to the right.
 */
#include "model/files/Motivo.h"

#include "model/state/Messaggi.h"

namespace bw {

namespace {

// The texts of the tables that join the items of a list: "%1 or %2" and
// "%1, %2".
constexpr int TestoOppure = 752;
constexpr int TestoVirgola = 753;

}  // namespace

std::string Motivo::Testo(const StringTable& str) const
{
    // The recursion ends here: a value said as it is has no table text to fill.
    if (id_ == 0)
        return testo_;
    std::vector<std::string> valori;
    valori.reserve(valori_.size());
    for (const Motivo& v : valori_)
        valori.push_back(v.Testo(str));
    const std::string& modello = str(id_);
    return RiempiTesto(modello, valori);
}

std::string RiempiTesto(std::string_view modello, const std::vector<std::string>& valori)
{
    std::string out;
    out.reserve(modello.size() + 32);
    for (std::size_t i = 0; i < modello.size(); ++i) {
        const char c = modello[i];
        if (c == '%' && i + 1 < modello.size() && modello[i + 1] >= '1' && modello[i + 1] <= '9') {
            // One digit is read, so "%1" takes index 0 and "%12" is the first value followed by a
            // plain "2".
            const std::size_t k = static_cast<std::size_t>(modello[i + 1] - '1');
            if (k < valori.size()) {
                out += valori[k];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string TestoConRiga(long riga, const std::string& motivo, const StringTable& str)
{
    if (riga <= 0)
        return motivo;
    return str(115) + std::to_string(riga) + ": " + motivo;
}

Motivo ElencoAlternative(std::vector<Motivo> voci)
{
    if (voci.empty())
        return {};
    // From the end: "b or c", then "a, b or c".
    Motivo elenco = std::move(voci.back());
    // With three items the body sees k = 1, where 1 + 2 == 3 picks the "or" text, then k = 0,
    // which picks the comma. A single item never enters the loop.
    for (std::size_t k = voci.size() - 1; k-- > 0;)
        elenco = Motivo(k + 2 == voci.size() ? TestoOppure : TestoVirgola, {std::move(voci[k]), std::move(elenco)});
    return elenco;
}

}  // namespace bw
