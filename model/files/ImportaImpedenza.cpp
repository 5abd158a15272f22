#include "model/files/ImportaImpedenza.h"

#include <algorithm>

#include "model/state/Numeri.h"

namespace bw {

long long TotaleAvanzamento(std::uintmax_t byteFile)
{
    // Whole parts of L / 10.7, L / 10.5 and L / 10 in integers, exact at
    // every length.
    const auto L = static_cast<long long>(std::min<std::uintmax_t>(byteFile, 1ull << 50));
    long long totale;
    if (L >= 1391953)
        totale = L * 10 / 107;
    else if (L >= 666921)
        totale = L * 10 / 105;
    else
        totale = L / 10;
    return std::max(totale, 1ll);
}

AvanzamentoImpedenza::AvanzamentoImpedenza(std::uintmax_t byteFile)
    : totale_(TotaleAvanzamento(byteFile)),
      // count x 100 / total rounds below 100 while count x 200 < 199 x total
      // (99.5 itself goes to the even 100).
      ultimoSotto100_((199 * totale_ - 1) / 200)
{
}

int AvanzamentoImpedenza::Percento(long long conteggio) const
{
    // Rounded to the nearest whole number, a half to the even neighbour.
    const long long prodotto = conteggio * 100;
    long long q = prodotto / totale_;
    const long long resto2 = 2 * (prodotto % totale_);
    if (resto2 > totale_ || (resto2 == totale_ && q % 2 != 0))
        ++q;
    return static_cast<int>(std::min(q, 100ll));
}

void AvanzamentoImpedenza::Passi(long long quanti)
{
    if (quanti <= 0)
        return;
    const long long prima = conteggio_;
    conteggio_ += quanti;
    // The percentage only grows with the count: the last step that still
    // showed less than 100 left the value.
    const long long ultimo = std::min(conteggio_, ultimoSotto100_);
    if (ultimo > prima)
        valore_ = Percento(ultimo);
}

long long PassiAnalisiImpedenza(const MisuraImpedenza& m, const AnalisiImpedenza& a)
{
    const std::size_t n = m.Punti();
    if (n == 0)
        return 0;
    const auto inizio = m.X.begin();
    const auto fine = m.X.begin() + static_cast<std::ptrdiff_t>(n);
    // A crossing at c closes at the first record above c: the pass visited
    // the records up to and including that one.
    const auto visitati = [&](double c) {
        const auto i = std::upper_bound(inizio, fine, c) - inizio;
        return std::min<long long>(i + 1, static_cast<long long>(n));
    };
    return static_cast<long long>(n) + visitati(a.fA) + visitati(a.fB);
}

bool LeggiImpedenzaConAvanzamento(FileAperto& file, LetturaImpedenza& l, const std::function<bool(int)>& avanza)
{
    std::string byte;
    l.letto = LeggiFileAperto(file, MassimoByteMisura, byte, l.errore);
    if (!l.letto)
        return true;
    l.byte = byte.size();
    AvanzamentoImpedenza avanzamento(byte.size());
    std::size_t contati = 0;
    bool fermata = false;
    l.valida = LeggiFileImpedenza(byte, l.misura, l.e, [&](std::size_t record) {
        avanzamento.Passi(static_cast<long long>(record - contati));
        contati = record;
        fermata = !avanza(avanzamento.Valore());
        return !fermata;
    });
    return !fermata;
}

std::optional<bool> ImportaImpedenzaDaRe(bool ProgettoDaImpedenza, double FsImpedenza,
                                         std::string_view testoRe)
{
    if (!ProgettoDaImpedenza || FsImpedenza != 0)
        return std::nullopt;
    return Val(testoRe) > 0;
}

RegolaZero RegolaCampoMisurato(RegolaZero regola, bool ProgettoDaImpedenza, double FsImpedenza)
{
    if (ProgettoDaImpedenza && FsImpedenza == 0 && regola == RegolaZero::VuotoONullo)
        return RegolaZero::NulloSeScritto;
    return regola;
}

}  // namespace bw
