// The box designs and their response curves: what the user waits for after
// Compute and after every change of a box option.
#include <benchmark/benchmark.h>

#include "bench/Modellino.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"

namespace {

// A 30 Hz woofer (Vas 50 l, Qts 0.35, Xmax 5 mm, Sd 133 cm2) in the air of
// a fresh sheet.
struct Banco : bw::bench::Modellino {
    // The design takes SI units, so 50 l is 0.05 m³, while the sheet's texts keep the units of
    // their fields: Xmax in millimetres, Sd in square metres. The two response benchmarks below
    // pass boxes worked out for this driver, so a change of Fs, Vas or Qts here needs new
    // arguments there.
    Banco()
    {
        s.PressioneAtm = 101325;
        s.DensitaAria = 1.1854132477839954;
        s.VelSuono = 346.0310925914028;
        s.CoeffK = bw::CoeffKVuota;
        s.NumDriver = s.NumCondotti = 1;
        s.QL = 7;
        s.SezioneCondotto = bw::SezioneCondottoIniziale;
        s.SpessoreLegno = 18;
        s.Vas = 0.05;
        s.Qts = 0.35;
        auto& f = w["frmthsm"];
        f.c["txtfs"].text = "30";
        f.c["cmballi"].text = "0.707";
        f.c["txtxmax"].text = "5";
        f.c["txtsd"].text = "0.0133";
        f.c["txtvolume"].text = "1.2";
        f.c["txtingombro"].text = "0.5";
        f.c["cmbrappo"].text = "1.62  1  0.62";
    }
};

void BM_RispostaCassaChiusa(benchmark::State& state)
{
    Banco b;
    // The 60.6 Hz follow from the driver: at Qtc 0.707 a closed box resonates at 30 × 0.707 /
    // 0.35.
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::RispostaCassaChiusa(b.m, 0.707, 60.6));
    state.SetItemsProcessed(state.iterations() * 6827);
}
BENCHMARK(BM_RispostaCassaChiusa)->Unit(benchmark::kMicrosecond);

void BM_RispostaCassaReflex(benchmark::State& state)
{
    Banco b;
    // This box too is derived from the driver: 20 × 0.05 × 0.35^3.3 gives 0.0312914 m³, and 30 ×
    // (0.05 / 0.0312914)^0.31 gives the tuning of 34.6913 Hz.
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::RispostaCassaReflex(b.m, 0.0312914, 30, 0.35, 34.6913, 0.05));
    state.SetItemsProcessed(state.iterations() * 6827);
}
BENCHMARK(BM_RispostaCassaReflex)->Unit(benchmark::kMicrosecond);

void BM_ProgettaCassaChiusa(benchmark::State& state)
{
    Banco b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bw::ProgettaCassaChiusa(b.m));
        // Emptied on every turn so that one design's records do not carry over into the next; the
        // clearing is part of the time measured.
        b.w["frmthsm"].writes.clear();
        b.w.events.clear();
    }
}
BENCHMARK(BM_ProgettaCassaChiusa)->Unit(benchmark::kMicrosecond);

void BM_ProgettaCassaReflex(benchmark::State& state)
{
    Banco b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bw::ProgettaCassaReflex(b.m));
        b.w["frmthsm"].writes.clear();
        b.w["frmgrafcassa"].writes.clear();
        b.w.events.clear();
    }
}
BENCHMARK(BM_ProgettaCassaReflex)->Unit(benchmark::kMicrosecond);

}  // namespace
