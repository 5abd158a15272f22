// Phase shift between the two sequences at a frequency, and added delay.
#include "model/tools/Sfasamento.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/state/Numeri.h"

namespace bw {

namespace {

// A step from the point i - 1 to the point i that is a wrap of a falling
// phase through -180: from a negative phase to one above +170.
bool Giro(double prima, double dopo)
{
    return prima < 0 && dopo > 0 && std::fabs(dopo) > 170;
}

// The phase of one sequence at F, read on the straight line between its two
// points around F: the point i - 1 at or below F and the first point i above
// it, a wrap between them taken away first (so that between a point at
// -175 and the next at +175 the phase goes on falling through -180). With
// `k` 1 it is unwrapped by the turns up to the point i - 1 as well. Nothing
// when F is at or above the sequence's last point.
std::optional<double> FaseA(const Curva& freq, const Curva& fase, double F, double k)
{
    // The points are 0 .. n - 1; element n is the spare one.
    const std::size_t n = freq.size() < 2 ? 0 : std::min(freq.size(), fase.size()) - 1;
    double giri = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (F < freq[i]) {
            const double f0 = freq[i - 1], f1 = freq[i];
            const double a = fase[i - 1];
            const double b = Giro(a, fase[i]) ? fase[i] - 360 : fase[i];
            // Below the first point (of sequence 2) or on the point i - 1:
            // that point's phase, never a line drawn on beyond it.
            const double t = F > f0 ? (F - f0) / (f1 - f0) : 0;
            const double p = a + t * (b - a);
            return p - giri * 360 * k;
        }
        // A wrap between the points i - 1 and i, which lie both at or below F.
        if (Giro(fase[i - 1], fase[i]))
            giri += 1;
    }
    return std::nullopt;
}

}  // namespace

double ArrotondaDueDecimali(double x)
{
    // nearbyint rounds a half to the even integer in the default mode.
    return std::nearbyint(x * 100) / 100;
}

RisultatoSfasamento CalcolaSfasamento(const StatoStrumenti& s, std::string_view testo,
                                      bool tieniContoGiri)
{
    using Esito = RisultatoSfasamento::Esito;
    RisultatoSfasamento r;
    r.F = Val(testo);
    if (testo.empty()) {
        r.esito = Esito::FrequenzaMancante;
        return r;
    }
    if (s.SeqFreq1.empty() || r.F < s.SeqFreq1[0]) {
        r.esito = Esito::TroppoPiccola;
        return r;
    }
    const double k = tieniContoGiri ? 1 : 0;
    const auto p1 = FaseA(s.SeqFreq1, s.SeqFase1, r.F, k);
    const auto p2 = FaseA(s.SeqFreq2, s.SeqFase2, r.F, k);
    if (!p1 || !p2) {
        r.esito = Esito::TroppoGrande;
        return r;
    }
    r.p1 = *p1;
    r.p2 = *p2;
    r.SfasamentoGradi = std::fabs(r.p1 - r.p2);
    r.RitardoMs = r.SfasamentoGradi / (r.F * 360) * 1000;
    r.Campioni48 = ArrotondaDueDecimali(r.RitardoMs * 48000 / 1000);
    r.Campioni441 = ArrotondaDueDecimali(r.RitardoMs * 44100 / 1000);
    return r;
}

Avviso AvvisoSfasamento(const RisultatoSfasamento& r, const StringTable& str)
{
    using Esito = RisultatoSfasamento::Esito;
    switch (r.esito) {
    case Esito::FrequenzaMancante:
        return {str(142), str(143), Icon::Critical};
    case Esito::TroppoPiccola:
        // The hint is Italian in every language, as the program has always shown it.
        return {str(144) + "\nProvare con un valore maggiore", str(108), Icon::Critical};
    case Esito::TroppoGrande:
        return {str(122), str(108), Icon::Critical};
    case Esito::Calcolato:
        break;
    }
    std::string t = str(145) + FormattaNumero(r.SfasamentoGradi) + " \u00B0";
    t += "\n\n" + str(146) + FormattaNumero(r.RitardoMs) + " ms";
    t += "\n\n" + str(509) + FormattaNumero(r.Campioni48) + " samp.";
    t += "\n\n" + str(510) + FormattaNumero(r.Campioni441) + " samp.";
    return {t, str(147), Icon::None};
}

double AvvolgiFase(double gradi)
{
    if (!std::isfinite(gradi))
        return 0;
    double r = std::fmod(gradi + 180, 360);  // exact; in (-360, 360)
    if (r < 0)
        r += 360;
    r -= 180;
    // The additions above may round a value a hair below -180 onto 180.
    if (r >= 180)
        r -= 360;
    return r;
}

Curva FaseRitardata(const Curva& freq, const Curva& fase, double ritardoMs)
{
    Curva out(fase.size(), 0.0);
    for (std::size_t i = 0; i < fase.size(); ++i) {
        const double f = i < freq.size() ? freq[i] : 0;
        out[i] = AvvolgiFase(fase[i] - (ritardoMs / 1000) * 360 * f);
    }
    return out;
}

bool TieniRitardo(StatoStrumenti& s, int sequenza, const Curva& faseRitardata)
{
    Curva& fase = sequenza == 2 ? s.SeqFase2 : s.SeqFase1;
    const Curva& freq = sequenza == 2 ? s.SeqFreq2 : s.SeqFreq1;
    if (faseRitardata.empty() || faseRitardata.size() != fase.size() ||
        faseRitardata.size() != freq.size())
        return false;
    fase = faseRitardata;
    return true;
}

}  // namespace bw
