// The filter tool's View: level and phase of a filter on the 6827 points of
// the box-response grid, computed before it is drawn.
#include <benchmark/benchmark.h>

#include "model/tools/RispostaFiltro.h"

namespace {

void BM_PianificaFiltroPassaBanda(benchmark::State& state)
{
    bw::DatiFiltro d;
    d.TipoFiltro = "Band Pass";
    d.OrdineFiltro = 4;
    d.Ft = 200;
    d.Finf = 30;
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::PianificaFiltro(d));
    state.SetItemsProcessed(state.iterations() * 6827);
}
BENCHMARK(BM_PianificaFiltroPassaBanda)->Unit(benchmark::kMicrosecond);

void BM_PianificaFiltroScaffale(benchmark::State& state)
{
    bw::DatiFiltro d;
    d.Allineamento = "Shelving";
    d.Guadagno = -6;
    d.Ft = 80;
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::PianificaFiltro(d));
    state.SetItemsProcessed(state.iterations() * 6827);
}
BENCHMARK(BM_PianificaFiltroScaffale)->Unit(benchmark::kMicrosecond);

}  // namespace
