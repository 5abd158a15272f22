// Inductance, series resistance and capacitance from two impedance records.
#include "model/tools/InduttanzaCapacita.h"

#include <algorithm>
#include <cmath>

#include "model/state/Numeri.h"

namespace bw {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kDuePi = 6.28318530717958;

// Sizes by the shorter curve, so an index below the result is valid in both: 5 frequencies and 4
// impedances give 3 records.
std::size_t Record(const Curva& frequenze, const Curva& impedenze)
{
    const std::size_t n = std::min(frequenze.size(), impedenze.size());
    return n == 0 ? 0 : n - 1;  // the last element is the spare one
}

// sqrt(num / den), or why it has no value.
GuastoCalcolo RadiceDelRapporto(double num, double den, double& out)
{
    // Tested before dividing, because the quotient alone would be infinity or NaN and the two zero
    // cases could no longer be reported apart from an overflow.
    if (den == 0)
        return num == 0 ? GuastoCalcolo::ZeroDivisoZero : GuastoCalcolo::DivisionePerZero;
    const double q = num / den;
    if (std::isnan(q))
        return GuastoCalcolo::Overflow;  // infinity over infinity
    if (q < 0)
        return GuastoCalcolo::RadiceNegativa;
    out = std::sqrt(q);
    // An infinite quotient passes both tests above and is caught here, since its root is infinite
    // too.
    return std::isfinite(out) ? GuastoCalcolo::Nessuno : GuastoCalcolo::Overflow;
}

// First step of both calculations. On false, esito is already set, so the caller returns r as it
// stands; with no records the reported range stays 0 to 0.
template <class Risultato>
bool NelCampo(Risultato& r, const Curva& frequenze, const Curva& impedenze, double Freq1,
              double Freq2)
{
    const std::size_t n = Record(frequenze, impedenze);
    if (n > 0) {
        r.primaFrequenza = frequenze[0];
        r.ultimaFrequenza = frequenze[n - 1];
    }
    r.punti = ScegliPunti(frequenze, impedenze, Freq1, Freq2);
    if (r.punti.trovato1 && r.punti.trovato2)
        return true;
    r.esito = EsitoComponente::FuoriIntervallo;
    return false;
}

std::string Descrizione(GuastoCalcolo g, const StringTable& str)
{
    switch (g) {
    case GuastoCalcolo::DivisionePerZero: return str(126);
    case GuastoCalcolo::ZeroDivisoZero: return str(127);
    case GuastoCalcolo::RadiceNegativa: return str(128);
    case GuastoCalcolo::Overflow: return str(129);
    case GuastoCalcolo::Nessuno: break;
    }
    return {};
}

std::string Campo(double prima, double ultima, const StringTable& str)
{
    return str(123) + FormattaNumero(prima) + " - " + FormattaNumero(ultima) + " Hz";
}

}  // namespace

// With records at 100, 200 and 300 Hz, Freq1 = 150 and Freq2 = 250 pick the records at 100 and 200
// Hz. The impedances are those of the picked records, so later formulas must use F1 and F2, not
// the typed values.
PuntiScelti ScegliPunti(const Curva& frequenze, const Curva& impedenze, double Freq1, double Freq2)
{
    PuntiScelti p;
    const std::size_t n = Record(frequenze, impedenze);
    std::size_t k = 0;
    // Written as k + 1 < n because n - 1 would wrap round for an unsigned n of zero; a single
    // record forms no pair either.
    for (; k + 1 < n; ++k) {
        if (frequenze[k] <= Freq1 && Freq1 <= frequenze[k + 1]) {
            p.trovato1 = true;
            p.F1 = frequenze[k];
            p.Z1 = impedenze[k];
            break;
        }
    }
    if (!p.trovato1)
        return p;
    // k carries on from the first search. Both frequencies may fall in the same pair, which gives
    // F1 == F2 and Z1 == Z2 and ends as ZeroDivisoZero in either calculation.
    for (; k + 1 < n; ++k) {
        if (frequenze[k] <= Freq2 && Freq2 <= frequenze[k + 1]) {
            p.trovato2 = true;
            p.F2 = frequenze[k];
            p.Z2 = impedenze[k];
            break;
        }
    }
    return p;
}

RisultatoInduttanza CalcolaInduttanza(const Curva& frequenze, const Curva& impedenze, double Freq1,
                                      double Freq2)
{
    RisultatoInduttanza r;
    if (!NelCampo(r, frequenze, impedenze, Freq1, Freq2))
        return r;
    const double F1 = r.punti.F1, Z1 = r.punti.Z1, F2 = r.punti.F2, Z2 = r.punti.Z2;
    if (Z2 < Z1) {
        r.esito = EsitoComponente::Rifiutato;
        return r;
    }
    double radice = 0;
    // Subtracting the two |Z|^2 equations cancels R, so the root is 2 pi L. For 5 ohm at 100 Hz
    // and 8 ohm at 200 Hz it is sqrt(39 / 30000) = 0.03606, hence L = 5.74 mH; the reactance at
    // 200 Hz is then 7.21 ohm and R = sqrt(64 - 52) = 3.46 ohm.
    r.guasto = RadiceDelRapporto(Z2 * Z2 - Z1 * Z1, F2 * F2 - F1 * F1, radice);
    if (r.guasto != GuastoCalcolo::Nessuno) {
        r.esito = EsitoComponente::Errore;
        return r;
    }
    const double L = radice * (1 / kDuePi);  // H
    r.mH = L * 1000;

    const double reattanza = kDuePi * F2 * L;
    double resto = Z2 * Z2 - reattanza * reattanza;
    // A coil with no resistance: only rounding below zero.
    if (resto < 0 && resto >= -1e-12 * Z2 * Z2)
        resto = 0;
    // The negated test also lets NaN in, which is not below zero and so counts as Overflow. With 2
    // ohm at 100 Hz and 8 ohm at 200 Hz, resto is 64 - 80 = -16: RadiceNegativa, while mH keeps
    // its value for the message.
    if (!(resto >= 0) || !std::isfinite(resto)) {
        r.esito = EsitoComponente::SoloInduttanza;
        r.guasto = resto < 0 ? GuastoCalcolo::RadiceNegativa : GuastoCalcolo::Overflow;
        return r;
    }
    r.Ohm = std::sqrt(resto);
    return r;
}

RisultatoCapacita CalcolaCapacita(const Curva& frequenze, const Curva& impedenze, double Freq1,
                                  double Freq2)
{
    RisultatoCapacita r;
    if (!NelCampo(r, frequenze, impedenze, Freq1, Freq2))
        return r;
    const double F1 = r.punti.F1, Z1 = r.punti.Z1, F2 = r.punti.F2, Z2 = r.punti.Z2;
    // Equal impedances at different frequencies pass, then make the denominator below zero and end
    // as DivisionePerZero.
    if (Z2 > Z1) {
        r.esito = EsitoComponente::Rifiutato;
        return r;
    }
    double radice = 0;
    // Here the root is C itself, as 4 pi^2 is already in the denominator. For 10 ohm at 100 Hz and
    // 6 ohm at 200 Hz it is about 0.0001723 F, or 172.3 µF.
    r.guasto = RadiceDelRapporto(F2 * F2 - F1 * F1,
                                 4 * (kPi * kPi) * (Z1 * Z1 - Z2 * Z2) * (F1 * F1) * (F2 * F2), radice);
    if (r.guasto == GuastoCalcolo::Nessuno) {
        r.uF = radice * 1000000;
        // A finite root can still overflow when scaled to microfarads.
        if (!std::isfinite(r.uF))
            r.guasto = GuastoCalcolo::Overflow;
    }
    if (r.guasto != GuastoCalcolo::Nessuno)
        r.esito = EsitoComponente::Errore;
    return r;
}

Avviso AvvisoInduttanza(const RisultatoInduttanza& r, const StringTable& str)
{
    switch (r.esito) {
    case EsitoComponente::Calcolato:
        return {str(153) + FormattaNumero(r.mH) + " mH\n" + str(154) + FormattaNumero(r.Ohm) + " Ohm",
                str(155), Icon::Information};
    // A negative root has its own message, 124; other causes get the general text 195 followed by
    // their description.
    case EsitoComponente::SoloInduttanza:
        return {str(153) + FormattaNumero(r.mH) + " mH\n" +
                    (r.guasto == GuastoCalcolo::RadiceNegativa ? str(124)
                                                                : str(195) + Descrizione(r.guasto, str)),
                str(155), Icon::Exclamation};
    case EsitoComponente::FuoriIntervallo:
        return {Campo(r.primaFrequenza, r.ultimaFrequenza, str), str(108), Icon::Critical};
    case EsitoComponente::Rifiutato:
        return {str(194), str(108), Icon::Critical};
    case EsitoComponente::Errore:
        break;
    }
    return {str(195) + Descrizione(r.guasto, str), str(108), Icon::Critical};
}

Avviso AvvisoCapacita(const RisultatoCapacita& r, const StringTable& str)
{
    switch (r.esito) {
    case EsitoComponente::Calcolato:
        return {str(156) + FormattaNumero(r.uF) + " \u00B5F", str(157), Icon::Information};
    case EsitoComponente::FuoriIntervallo:
        return {Campo(r.primaFrequenza, r.ultimaFrequenza, str), str(108), Icon::Critical};
    case EsitoComponente::Rifiutato:
        return {str(192), str(108), Icon::Critical};
    // CalcolaCapacita does not produce SoloInduttanza; it shares the failure message.
    case EsitoComponente::SoloInduttanza:
    case EsitoComponente::Errore:
        break;
    }
    return {str(193) + Descrizione(r.guasto, str), str(108), Icon::Critical};
}

std::optional<Avviso> ControllaFrequenze(std::string_view txtf1, std::string_view txtf2,
                                         const StringTable& str)
{
    // Runs before the empty check, so two empty fields compare 0 <= 0 and give message 150; an
    // empty first field with 200 in the second reaches message 152.
    if (Val(txtf2) <= Val(txtf1))
        return Avviso{str(150), str(151), Icon::Critical};
    if (txtf1.empty() || txtf2.empty())
        return Avviso{str(152), str(151), Icon::Critical};
    return std::nullopt;
}

}  // namespace bw
