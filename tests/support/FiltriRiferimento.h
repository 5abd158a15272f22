#pragma once
// The textbook responses of the filters the filter tool draws, normalised
// to their corners (s = j f / corner) and built here from their poles and
// transfer functions with complex arithmetic, for the tests to check the
// program's filters against.
#include <cmath>
#include <complex>
#include <numbers>

namespace bw::test {

using cplx = std::complex<double>;
inline constexpr double Pi = std::numbers::pi;


// Butterworth low pass: n poles on the unit circle in the left half plane.
inline cplx ButterworthBasso(int n, cplx s)
{
    cplx h = 1;
    for (int k = 1; k <= n; ++k) {
        const cplx polo = std::polar(1.0, Pi * (2 * k + n - 1) / (2 * n));
        h *= -polo / (s - polo);  // unity at s = 0
    }
    return h;
}

// n coincident real poles at the corner.
inline cplx PoliCoincidenti(int n, cplx s) { return std::pow(1.0 + s, -n); }

inline cplx PassaBasso(bool butterworth, int n, double f, double Ft)
{
    const cplx s(0, f / Ft);
    return butterworth ? ButterworthBasso(n, s) : PoliCoincidenti(n, s);
}

// The high pass is the low pass of 1 / s.
inline cplx PassaAlto(bool butterworth, int n, double f, double Finf)
{
    const cplx s = 1.0 / cplx(0, f / Finf);
    return butterworth ? ButterworthBasso(n, s) : PoliCoincidenti(n, s);
}

// The analog shelf and peaking biquads, A = 10^(G/40).
inline cplx ScaffaleBasso(double G, double Q, double f, double Ft)
{
    const double A = std::pow(10.0, G / 40), r = std::sqrt(A);
    const cplx s(0, f / Ft);
    return A * (s * s + r / Q * s + A) / (A * s * s + r / Q * s + 1.0);
}

inline cplx ScaffaleAlto(double G, double Q, double f, double Finf)
{
    const double A = std::pow(10.0, G / 40), r = std::sqrt(A);
    const cplx s(0, f / Finf);
    return A * (A * s * s + r / Q * s + 1.0) / (s * s + r / Q * s + A);
}

inline cplx Picco(double G, double Q, double f, double Ft)
{
    const double A = std::pow(10.0, G / 40);
    const cplx s(0, f / Ft);
    return (s * s + A / Q * s + 1.0) / (s * s + s / (A * Q) + 1.0);
}

inline double Db(cplx h) { return 20 * std::log10(std::abs(h)); }
inline double Gradi(cplx h) { return std::arg(h) * 180 / Pi; }

// Two phases apart, the whole turns taken out.
inline double DistanzaFase(double a, double b) { return std::remainder(a - b, 360.0); }

}  // namespace bw::test
