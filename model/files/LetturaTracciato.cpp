#include "model/files/LetturaTracciato.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace bw {

namespace {

// A colour as the writer puts it: digits only, at most 0xFFFFFF.
bool LeggiColore(std::string_view t, std::uint32_t& colore)
{
    if (t.empty() || t.size() > 8)
        return false;
    std::uint32_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (v > ColoreMassimoTracciato)
        return false;
    colore = v;
    return true;
}

// Whether a data line holds one point and nothing after it: past the
// second number only blanks and separators (";", ",") may stand. A third
// number, a second point ("30 2 40 3") or a word would be dropped unseen.
bool UnPunto(std::string_view riga, const NumeriRiga& n)
{
    const std::size_t fine = static_cast<std::size_t>(n.secondo.data() - riga.data()) + n.secondo.size();
    for (std::size_t i = fine; i < riga.size(); ++i) {
        const char c = riga[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f' && c != ';' && c != ',')
            return false;
    }
    return true;
}

// A line as a reason quotes it: its start, cut when long.
std::string RigaCitata(std::string_view riga)
{
    constexpr std::size_t massimo = 40;
    std::size_t i = 0;
    while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t'))
        ++i;
    riga.remove_prefix(i);
    std::size_t taglio = std::min(riga.size(), massimo);
    // Never within a character of several bytes.
    while (taglio < riga.size() && taglio > 0 && (static_cast<unsigned char>(riga[taglio]) & 0xC0) == 0x80)
        --taglio;
    std::string s = "\"" + std::string(riga.substr(0, taglio));
    if (taglio < riga.size())
        s += "...";
    return s + "\"";
}

}  // namespace

bool LeggiTracciato(std::string_view byte, TracciatoLetto& t, ErroreFile& e)
{
    LettoreMisura l(byte, false);
    TracciatoLetto nuovo;
    std::string_view testo;
    int riga = 0;
    if (!l.ProssimaRigaDati(testo, riga)) {
        e = l.Fallito() ? l.Errore() : ErroreFile{0, l.MotivoSenzaDati()};
        return false;
    }
    NumeriRiga n;
    Motivo motivo;
    const TipoRiga tipo = LeggiRiga(testo, n, motivo);
    if (tipo != TipoRiga::Dati || n.quanti != 1 || !LeggiColore(n.primo, nuovo.colore)) {
        e = ErroreFile{riga, Motivo(740, {std::to_string(ColoreMassimoTracciato)})};
        return false;
    }
    nuovo.X.reserve(l.Righe());
    nuovo.Y.reserve(l.Righe());
    while (l.ProssimaRigaDati(testo, riga)) {
        if (LeggiRiga(testo, n, motivo) != TipoRiga::Dati) {
            l.Rifiuta(riga, std::move(motivo));
            break;
        }
        if (n.quanti < 2) {
            l.Rifiuta(riga, MotivoUnNumero(n));
            break;
        }
        if (!UnPunto(testo, n)) {
            l.Rifiuta(riga, Motivo(741, {RigaCitata(testo)}));
            break;
        }
        const double x = n.numero[0], y = n.numero[1];
        if (!(std::fabs(x) <= ValoreMassimoTracciato && std::fabs(y) <= ValoreMassimoTracciato)) {
            l.Rifiuta(riga,
                      Motivo(742, {NumeroNelMotivo(x), NumeroNelMotivo(y), NumeroNelMotivo(ValoreMassimoTracciato)}));
            break;
        }
        nuovo.X.push_back(x);
        nuovo.Y.push_back(y);
    }
    if (l.Fallito()) {
        e = l.Errore();
        return false;
    }
    if (nuovo.X.empty()) {
        e = ErroreFile{0, Motivo(743)};
        return false;
    }
    nuovo.X.push_back(0);
    nuovo.Y.push_back(0);
    t = std::move(nuovo);
    return true;
}

}  // namespace bw
