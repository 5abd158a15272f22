#pragma once
// The measurement files the timings import, written the way measurement
// programs write them, shared by the benchmarks and the timeline tool so that
// both time the same bytes.
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>

namespace bw::bench {

// The impedance of a woofer in free air: Re 6, Fs 30 Hz, Qms 4, Qes 0.4,
// Le 0.8 mH.
inline std::complex<double> ImpedenzaWoofer(double f)
{
    const std::complex<double> j(0, 1);
    return 6.0 + j * 2.0 * M_PI * f * 0.0008 + 60.0 / (1.0 + j * 4.0 * (f / 30 - 30 / f));
}

// `punti` log-spaced frequencies from 1 Hz to 20 kHz.
inline double FrequenzaLog(int k, int punti)
{
    return std::pow(20000.0, static_cast<double>(k) / (punti - 1));
}

// A sweep of `punti` records with two columns (frequency, impedance), LF,
// no header: the shortest records a sweep has, so that the largest sweep the
// import takes (1 000 000 records, one line each) stays under its 16 MB.
inline std::string SweepDueColonne(int punti)
{
    std::string t;
    t.reserve(static_cast<std::size_t>(punti) * 16);
    char riga[64];
    for (int k = 0; k < punti; ++k) {
        const double f = FrequenzaLog(k, punti);
        std::snprintf(riga, sizeof riga, "%.7g %.3f\n", f, std::abs(ImpedenzaWoofer(f)));
        t += riga;
    }
    return t;
}

// A sweep with the phase as a third column, after a two-line header, CR LF:
// what most measurement programs export.
inline std::string SweepTreColonne(int punti)
{
    std::string t = "* Impedance sweep\r\n* Freq(Hz) Z(ohm) Phase(deg)\r\n";
    t.reserve(t.size() + static_cast<std::size_t>(punti) * 36);
    char riga[96];
    for (int k = 0; k < punti; ++k) {
        const double f = FrequenzaLog(k, punti);
        const std::complex<double> z = ImpedenzaWoofer(f);
        std::snprintf(riga, sizeof riga, "%.6f %.6f %.4f\r\n", f, std::abs(z), std::arg(z) * 180 / M_PI);
        t += riga;
    }
    return t;
}

// A measured response of 65 536 log-spaced points from 2 Hz to 20 kHz with a
// header, CR LF (the box graph's reading stops at 6826 Hz).
inline std::string Risposta65536()
{
    std::string t = "* Freq(Hz) SPL(dB) Phase(deg)\r\n";
    t.reserve(65536 * 26);
    char riga[96];
    for (int k = 0; k < 65536; ++k) {
        const double f = 2 * std::pow(10000.0, k / 65535.0);
        std::snprintf(riga, sizeof riga, "%.5f %.4f %.3f\r\n", f, 85 + 3 * std::sin(f / 90), -45.0);
        t += riga;
    }
    return t;
}

}  // namespace bw::bench
