#include "model/files/LetturaTracciato.h"

#include <cmath>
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
    std::string motivo;
    const TipoRiga tipo = LeggiRiga(testo, n, motivo);
    if (tipo != TipoRiga::Dati || n.quanti != 1 || !LeggiColore(n.primo, nuovo.colore)) {
        e = ErroreFile{riga, "the first line must hold the trace's colour alone, a whole number from 0 to " +
                                 std::to_string(ColoreMassimoTracciato) + "."};
        return false;
    }
    nuovo.X.reserve(l.Righe());
    nuovo.Y.reserve(l.Righe());
    RecordMisura r;
    while (l.Prossimo(r)) {
        if (!(std::fabs(r.f) <= ValoreMassimoTracciato && std::fabs(r.valore) <= ValoreMassimoTracciato)) {
            l.Rifiuta(r.riga, "the point (" + NumeroNelMotivo(r.f) + ", " + NumeroNelMotivo(r.valore) +
                                  ") lies beyond " + NumeroNelMotivo(ValoreMassimoTracciato) +
                                  ", outside every graph.");
            break;
        }
        nuovo.X.push_back(r.f);
        nuovo.Y.push_back(r.valore);
    }
    if (l.Fallito()) {
        e = l.Errore();
        return false;
    }
    if (nuovo.X.empty()) {
        e = ErroreFile{0, "The trace holds its colour but no point."};
        return false;
    }
    nuovo.X.push_back(0);
    nuovo.Y.push_back(0);
    t = std::move(nuovo);
    return true;
}

}  // namespace bw
