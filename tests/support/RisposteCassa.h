#pragma once
// Textbook box responses, for checking the program's numbers against an
// independent computation: the transfer functions evaluated with complex
// numbers at s = j 2 pi f, and the -3 dB frequency found on them by
// bisection.

#include <cmath>
#include <complex>
#include <functional>

namespace bw::test {

// Closed box: second-order high-pass of resonance Fc and total Q Qtc; dB.
inline double LivelloChiusa(double f, double Fc, double Qtc)
{
    const std::complex<double> sT(0, f / Fc);
    const auto H = sT * sT / (sT * sT + sT / Qtc + 1.0);
    return 20 * std::log10(std::abs(H));
}

// Vented box with leakage losses QL, in Small's coefficients:
// T0 = 1 / sqrt(ws wb), h = Fb / Fs, alpha = VasT / Vb; dB.
inline double LivelloReflex(double f, double Fs, double Fb, double Qts, double QL, double alpha)
{
    const double h = Fb / Fs;
    const double rh = std::sqrt(h);
    const double a1 = (QL + h * Qts) / (rh * QL * Qts);
    const double a2 = (h + (alpha + 1 + h * h) * QL * Qts) / (h * QL * Qts);
    const double a3 = (h * QL + Qts) / (rh * QL * Qts);
    const std::complex<double> s(0, f / std::sqrt(Fs * Fb));
    const auto s2 = s * s;
    const auto H = s2 * s2 / (s2 * s2 + a1 * s2 * s + a2 * s2 + a3 * s + 1.0);
    return 20 * std::log10(std::abs(H));
}

// The frequency where a response first rises through -3 dB (half the
// power), by bisection between `basso` and `alto`.
inline double MenoTre(const std::function<double(double)>& livello, double basso, double alto)
{
    for (int i = 0; i < 200; ++i) {
        const double medio = (basso + alto) / 2;
        (livello(medio) < 10 * std::log10(0.5) ? basso : alto) = medio;
    }
    return (basso + alto) / 2;
}

}  // namespace bw::test
