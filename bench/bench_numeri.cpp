// Number texts: every field of the sheet and every line of a project or
// trace file goes through these.
#include <benchmark/benchmark.h>

#include "model/state/Numeri.h"

namespace {

void BM_FormattaNumero(benchmark::State& state)
{
    double x = 0.000123456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bw::FormattaNumero(x));
        x *= 1.37;
        if (x > 1e9)
            x = 0.000123456789;
    }
}
BENCHMARK(BM_FormattaNumero);

void BM_NumeroInTestoVal(benchmark::State& state)
{
    double x = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bw::Val(bw::NumeroInTesto(x)));
        x *= 1.37;
        if (x > 1e9)
            x = 1.0 / 3.0;
    }
}
BENCHMARK(BM_NumeroInTestoVal);

}  // namespace
