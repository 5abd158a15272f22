/*
 * Measured text is turned into points in a graph's units, which are then added to predicted curves
 * read at the measured frequencies. The curves carry one spare element at the end, so a count of
 * points is the array's size less one. Results are built in local curves and moved to the caller's
 * at the end, which is why a refused file leaves the caller's data as it was.
 */
#include "model/files/RispostaMisurata.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/state/Numeri.h"

namespace bw {

bool LeggiRispostaMisurata(std::string_view byte, double fMassima, double spostamento, RispostaMisurata& r,
                           ErroreFile& e)
{
    LettoreMisura l(byte, true);
    RispostaMisurata nuova;
    // One more than the lines, for the spare element added at the end.
    nuova.X.reserve(l.Righe() + 1);
    nuova.Y.reserve(l.Righe() + 1);
    RecordMisura rec;
    bool oltre = false;  // reading stopped at the upper frequency
    while (l.Prossimo(rec)) {
        if (rec.f <= 0) {
            l.Rifiuta(rec.riga, Motivo(722, {NumeroNelMotivo(rec.f)}));
            break;
        }
        if (rec.f >= fMassima) {
            oltre = true;
            break;
        }
        // Written as a negated comparison so that a level that is not a number is refused too.
        if (!(std::fabs(rec.valore) <= LivelloMassimoMisura)) {
            l.Rifiuta(rec.riga, Motivo(735, {NumeroNelMotivo(rec.valore), NumeroNelMotivo(LivelloMassimoMisura)}));
            break;
        }
        // f > 0: the logarithm always exists.
        nuova.X.push_back(20 * Log10(rec.f).value_or(0));
        // On the box graph, 100 Hz at -3 dB becomes x = 40, y = 37.
        nuova.Y.push_back(rec.valore + spostamento);
    }
    if (l.Fallito()) {
        e = l.Errore();
        return false;
    }
    // With the limit at 6826 Hz, a file that starts at 8000 Hz and goes on to 5000 Hz gets reason
    // 736, naming both lines. If nothing lower follows, the general reason 737 is given below.
    if (nuova.X.empty() && oltre) {
        // A file whose frequencies fall: records below the graph's end come
        // after the first record, which already stopped the reading.
        const RecordMisura primo = rec;
        // A second record, so that the scan does not overwrite the one that stopped the reading.
        RecordMisura dopo;
        while (l.Prossimo(dopo)) {
            if (dopo.f > 0 && dopo.f < fMassima) {
                e = ErroreFile{0, Motivo(736, {std::to_string(primo.riga), NumeroNelMotivo(primo.f),
                                               NumeroNelMotivo(fMassima), std::to_string(dopo.riga),
                                               NumeroNelMotivo(dopo.f)})};
                return false;
            }
        }
    }
    if (nuova.X.empty()) {
        e = ErroreFile{0, oltre ? Motivo(737, {NumeroNelMotivo(fMassima)}) : l.MotivoSenzaDati()};
        return false;
    }
    nuova.X.push_back(0);
    nuova.Y.push_back(0);
    r = std::move(nuova);
    return true;
}

bool LeggiRispostaCassa(std::string_view byte, RispostaMisurata& r, ErroreFile& e)
{
    return LeggiRispostaMisurata(byte, FrequenzaMassimaCassa, SpostamentoCassa, r, e);
}

DialogoFile DialogoRispostaMisurata(const StringTable& str)
{
    DialogoFile d;
    d.filtro = "Risposta in Frequenza (*.ovl)|*.ovl|";
    d.indiceFiltro = 1;
    d.estensione = ".ovl";
    d.cartella = str(505);
    return d;
}

bool ImportaRispostaSpl(std::string_view byte, const Curva& SplX, const Curva& SplY, ImportazioneSpl& r,
                        ErroreFile& e)
{
    RispostaMisurata misura;
    if (!LeggiRispostaMisurata(byte, FrequenzaMassimaSpl, 0, misura, e))
        return false;
    ImportazioneSpl nuova;
    CalcolaSommaSpl(SplX, SplY, misura.X, misura.Y, nuova.SommaX, nuova.SommaY);
    // The sum ends with its spare element even when no point matched, so this subtraction cannot
    // wrap below zero.
    const std::size_t punti = nuova.SommaX.size() - 1;
    if (punti == 0) {
        e = ErroreFile{0, Motivo(738)};
        return false;
    }
    // Starting from 0 means that sums which are all negative still give an offset of 10.
    double massimo = 0;
    for (std::size_t j = 0; j < punti; ++j)
        if (nuova.SommaY[j] > massimo)
            massimo = nuova.SommaY[j];
    // nearbyint sends a half to the even integer.
    const double arrotondato = std::nearbyint(massimo);
    // Tested while still a double, because converting a value beyond the range of int is
    // undefined. A largest sum of 92.5 rounds to 92 and gives 102, while 93.5 rounds to 94 and
    // gives 104.
    if (!(arrotondato + 10 <= AltezzaMassimaGrafico)) {
        e = ErroreFile{0, Motivo(739, {NumeroNelMotivo(massimo)})};
        return false;
    }
    nuova.OffsetGraficoSpl = static_cast<int>(arrotondato) + 10;
    nuova.ImportSplX = std::move(misura.X);
    nuova.ImportSplY = std::move(misura.Y);
    r = std::move(nuova);
    return true;
}

namespace {

// A measured x within this of a grid point's x lies on that point.
constexpr double TolleranzaGriglia = 1e-6;

// The points both arrays hold, without the spare element. Empty arrays are handled apart, since 0
// - 1 would wrap to a huge unsigned count.
std::size_t PuntiDi(const Curva& X, const Curva& Y)
{
    const std::size_t n = std::min(X.size(), Y.size());
    return n == 0 ? 0 : n - 1;
}

// The sum of a measured curve with up to two predicted curves, at each
// measured point within the range of all of them: ((I + P1) + P2) - costante.
void SommaSuMisura(const Curva& mX, const Curva& mY, const Curva* const* pX, const Curva* const* pY,
                   int quante, double costante, Curva& sX, Curva& sY)
{
    interno::PulisciRegistriVettoriali();
    const std::size_t n = PuntiDi(mX, mY);
    Curva x, y;
    x.reserve(n + 1);
    y.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        double somma = mY[i];
        bool dentro = true;
        // The first curve that does not reach this x ends the loop, and the whole point is dropped
        // rather than summed in part.
        for (int k = 0; k < quante && dentro; ++k) {
            double v = 0;
            dentro = ValoreSullaCurva(*pX[k], *pY[k], mX[i], v);
            somma = somma + v;
        }
        if (!dentro)
            continue;
        x.push_back(mX[i]);
        y.push_back(somma - costante);
    }
    // Added even when no point was kept, as callers subtract one from the size.
    x.push_back(0);
    y.push_back(0);
    sX = std::move(x);
    sY = std::move(y);
}

}  // namespace

// The binary search relies on X rising over its n points. With X = 10, 20, 30 and the spare 0, x =
// 25 gives k = 2 and t = 0.5, so y lies halfway between Y[1] and Y[2].
bool ValoreSullaCurva(const Curva& X, const Curva& Y, double x, double& y)
{
    const std::size_t n = PuntiDi(X, Y);
    if (n == 0 || !std::isfinite(x))
        return false;
    const auto inizio = X.begin();
    // k is the first point strictly beyond x, so x lies at or after point k - 1. The spare element
    // stays out of the search, where its 0 would break the rising order.
    const std::size_t k = static_cast<std::size_t>(std::upper_bound(inizio, inizio + static_cast<long>(n), x) - inizio);
    if (k == 0) {  // below the first point
        if (X[0] - x <= TolleranzaGriglia) {
            y = Y[0];
            return true;
        }
        return false;
    }
    if (x - X[k - 1] <= TolleranzaGriglia) {
        y = Y[k - 1];
        return true;
    }
    // This must come before X[k] is read: at k == n that is the spare element, not a point.
    if (k == n)  // above the last point
        return false;
    if (X[k] - x <= TolleranzaGriglia) {
        y = Y[k];
        return true;
    }
    // The divisor cannot be zero, because the search left X[k - 1] <= x < X[k].
    const double t = (x - X[k - 1]) / (X[k] - X[k - 1]);
    y = Y[k - 1] + t * (Y[k] - Y[k - 1]);
    // An interpolation that overflows counts as no value, so the sums leave that point out.
    return std::isfinite(y);
}

void CalcolaSommaRisposta(const Curva& CassaX, const Curva& CassaY, const Curva& ImportX, const Curva& ImportY,
                          Curva& SommaX, Curva& SommaY)
{
    const Curva* x[] = {&CassaX};
    const Curva* y[] = {&CassaY};
    // Both operands carry +40 and the sum should carry it once: levels of 3 and 5 dB arrive as 43
    // and 45 and give 48.00001.
    SommaSuMisura(ImportX, ImportY, x, y, 1, CostanteSommaDue, SommaX, SommaY);
}

void CalcolaSommaTutto(const Curva& CassaX, const Curva& CassaY, const Curva& FiltroX, const Curva& FiltroY,
                       const Curva& ImportX, const Curva& ImportY, Curva& SommaX, Curva& SommaY)
{
    // ((Filtro + Import) + Cassa): the filter is added first.
    const Curva* x[] = {&FiltroX, &CassaX};
    const Curva* y[] = {&FiltroY, &CassaY};
    SommaSuMisura(ImportX, ImportY, x, y, 2, CostanteSommaTre, SommaX, SommaY);
}

void CalcolaSommaFiltro(const Curva& CassaY, const Curva& FiltroX, const Curva& FiltroY, Curva& SommaX,
                        Curva& SommaY)
{
    interno::PulisciRegistriVettoriali();
    // The curves are paired by index, so the shortest of the three arrays sets how many points are
    // summed.
    std::size_t n = std::min({CassaY.size(), FiltroX.size(), FiltroY.size()});
    n = n == 0 ? 0 : n - 1;
    // Filled with n + 1 zeros, so the last element is already the spare one when the loop ends.
    Curva x(n + 1, 0.0), y(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = FiltroX[i];
        y[i] = (CassaY[i] + FiltroY[i]) - CostanteSommaDue;
    }
    SommaX = std::move(x);
    SommaY = std::move(y);
}

void CalcolaSommaSpl(const Curva& SplX, const Curva& SplY, const Curva& ImportSplX, const Curva& ImportSplY,
                     Curva& SommaX, Curva& SommaY)
{
    const Curva* x[] = {&SplX};
    const Curva* y[] = {&SplY};
    // Nothing is taken off here, since the measured levels of this graph are read with an offset
    // of 0.
    SommaSuMisura(ImportSplX, ImportSplY, x, y, 1, 0, SommaX, SommaY);
}

}  // namespace bw
