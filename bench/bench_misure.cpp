// The measurement files a builder imports: a 100 000-point impedance sweep
// read and analysed (Import Impedance Transducer, from the file on disk as
// the command reads it), and a long measured response read and summed with
// the predicted box response and a filter.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/CalcoliCassa.h"
#include "model/FileTesto.h"
#include "model/GraficoSfasamento.h"
#include "model/Impedenza.h"
#include "model/RispostaMisurata.h"
#include "model/SequenzeFase.h"

namespace {

// A woofer in free air (Re 6, Fs 30 Hz, Qms 4, Qes 0.4, Le 0.8 mH) swept
// from 1 Hz to 20 kHz on `punti` log-spaced points, three columns (the
// phase too) after a header, CR LF, as a measurement program exports it.
std::string Sweep(int punti)
{
    const std::complex<double> j(0, 1);
    std::string t = "* Impedance sweep\r\n* Freq(Hz) Z(ohm) Phase(deg)\r\n";
    t.reserve(static_cast<std::size_t>(punti) * 36);
    char riga[96];
    for (int k = 0; k < punti; ++k) {
        const double f = std::pow(20000.0, static_cast<double>(k) / (punti - 1));
        const std::complex<double> z = 6.0 + j * 2.0 * M_PI * f * 0.0008 + 60.0 / (1.0 + j * 4.0 * (f / 30 - 30 / f));
        std::snprintf(riga, sizeof riga, "%.6f %.6f %.4f\r\n", f, std::abs(z), std::arg(z) * 180 / M_PI);
        t += riga;
    }
    return t;
}

void BM_ImportaImpedenza100000(benchmark::State& state)
{
    const std::string percorso =
        (std::filesystem::temp_directory_path() / "bw-bench-impedenza.txt").string();
    std::string errore;
    if (!bw::ScriviFileSicuro(percorso, Sweep(100000), errore)) {
        state.SkipWithError(errore.c_str());
        return;
    }
    for (auto _ : state) {
        std::string byte;
        bw::LeggiFileIntero(percorso, bw::MassimoByteMisura, byte, errore);
        bw::MisuraImpedenza m;
        bw::ErroreFile e;
        bw::AnalisiImpedenza a;
        if (!bw::LeggiFileImpedenza(byte, m, e) || !bw::AnalizzaImpedenza(m, 6, a, e)) {
            state.SkipWithError(e.Testo().c_str());
            break;
        }
        benchmark::DoNotOptimize(a.Qms);
    }
    std::filesystem::remove(percorso);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ImportaImpedenza100000)->Unit(benchmark::kMillisecond);

void BM_AnalisiImpedenza100000(benchmark::State& state)
{
    bw::MisuraImpedenza m;
    bw::ErroreFile e;
    bw::LeggiFileImpedenza(Sweep(100000), m, e);
    for (auto _ : state) {
        bw::AnalisiImpedenza a;
        benchmark::DoNotOptimize(bw::AnalizzaImpedenza(m, 6, a, e));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_AnalisiImpedenza100000)->Unit(benchmark::kMillisecond);

// A measured response of 65 536 log-spaced points to 20 kHz (the reading
// stops at 6826 Hz), read and summed with box response and filter.
void BM_RispostaMisurataSommaTutto(benchmark::State& state)
{
    std::string t = "* Freq(Hz) SPL(dB) Phase(deg)\r\n";
    char riga[96];
    for (int k = 0; k < 65536; ++k) {
        const double f = 2 * std::pow(10000.0, k / 65535.0);
        std::snprintf(riga, sizeof riga, "%.5f %.4f %.3f\r\n", f, 85 + 3 * std::sin(f / 90), -45.0);
        t += riga;
    }
    bw::interno::Risposta cassa;
    bw::interno::CalcolaRispostaChiusa(0.707, 45, cassa);
    const bw::Curva& filtroX = cassa.x;
    const bw::Curva filtroY(cassa.y.size(), 40.0);
    for (auto _ : state) {
        bw::RispostaMisurata r;
        bw::ErroreFile e;
        bw::Curva sx, sy;
        if (!bw::LeggiRispostaCassa(t, r, e)) {
            state.SkipWithError(e.Testo().c_str());
            break;
        }
        bw::CalcolaSommaTutto(cassa.x, cassa.y, filtroX, filtroY, r.X, r.Y, sx, sy);
        benchmark::DoNotOptimize(sy.data());
    }
}
BENCHMARK(BM_RispostaMisurataSommaTutto)->Unit(benchmark::kMillisecond);

// The phase-offset tool's Paste of the largest sequence a clipboard may
// bring (16 MB, about 900 000 points): read whole, then drawn thinned on
// the tool's picture. The clipboard of hundreds of megabytes never gets
// this far: its first 16 MB and one byte are refused at once.
void BM_IncollaSequenza16MB(benchmark::State& state)
{
    std::string t = ";Freq(Hz)\r\n";
    t.reserve(bw::MassimoByteMisura);
    char riga[64];
    for (int k = 0;; ++k) {
        const double f = 20 * std::pow(1000.0, static_cast<double>(k % 900000) / 899999);
        const int n = std::snprintf(riga, sizeof riga, "%.4f\t%.3f\r\n", f, std::remainder(-0.3 * f, 360.0));
        if (t.size() + static_cast<std::size_t>(n) > bw::MassimoByteMisura)
            break;
        t.append(riga, static_cast<std::size_t>(n));
    }
    for (auto _ : state) {
        const bw::LetturaSequenza l = bw::LeggiSequenzaFase(t);
        bw::Immagine pic(bw::ScalaSfasamento());
        bw::DisegnaSequenza(l.sequenza.X, l.sequenza.Fase, 180, pic, bw::ColoreSequenza1);
        benchmark::DoNotOptimize(pic.segmenti().size());
    }
}
BENCHMARK(BM_IncollaSequenza16MB)->Unit(benchmark::kMillisecond);

}  // namespace
