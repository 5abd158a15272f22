// The predicted curves of a design: each computation alone (points per
// second), and every curve of a vented and of a closed design computed and
// drawn with its grid, as the graph windows ask for them.
#include <benchmark/benchmark.h>

#include "bench/Modellino.h"
#include "model/curves/CurveCassa.h"
#include "model/files/Tracciato.h"

namespace {

// Density in kg/m³ and speed of sound in m/s, the same air the box benchmarks set on their design.
constexpr bw::Aria Aria25{1.1854132477839954, 346.0310925914028};

// A 30 Hz woofer (Vas 50 l, Qes 0.4, Qts 0.35, Sd 133 cm2, Re 6 ohm) in a
// 40-litre box tuned to 32 Hz with one 67 mm port.
constexpr double Fs = 30, Vas = 0.05, Qes = 0.4, Qts = 0.35, Sd = 0.0133, Re = 6;
constexpr double Cms = 0.000703, Bl = 8.3, Vb = 0.04, Fb = 32, Vapp = 0.04;

// Takes the points of one turn and multiplies them by the turns run, which the library divides by
// the time to report points per second. Call it after the loop, when the number of iterations is
// final.
void Punti(benchmark::State& state, int punti) { state.SetItemsProcessed(state.iterations() * punti); }

void BM_SplCassaChiusa(benchmark::State& state)
{
    // Declared outside the loop, so each turn writes into the same curve object instead of
    // constructing a new one; the other single-curve benchmarks do likewise.
    bw::CurvaCalcolata c;
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::CalcolaSplChiusa(0.707, 45, 88, c));
    Punti(state, bw::PuntiSpl);
}
BENCHMARK(BM_SplCassaChiusa)->Unit(benchmark::kMicrosecond);

void BM_SplCassaReflex(benchmark::State& state)
{
    bw::CurvaCalcolata c;
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::CalcolaSplReflex(Fs, 2 * Vas, Qts, Fb, Vb, 7, 94, c));
    Punti(state, bw::PuntiSpl);
}
BENCHMARK(BM_SplCassaReflex)->Unit(benchmark::kMicrosecond);

void BM_EscursioneCassaChiusa(benchmark::State& state)
{
    bw::CurvaCalcolata c;
    // Filled by position: swapping two of the doubles still compiles and times another design. The
    // last value, 1.5875, is the ratio that Progetto below divides Vas by for the closed box's
    // apparent volume.
    const bw::DatiEscursioneChiusa d{Vas, Qes, Sd, Fs, 100, 45, 0.707, 1.5875};
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::CalcolaEscursioneChiusa(Aria25, d, c));
    Punti(state, bw::PuntiEscursione);
}
BENCHMARK(BM_EscursioneCassaChiusa)->Unit(benchmark::kMicrosecond);

void BM_EscursioneCassaReflex(benchmark::State& state)
{
    bw::CurvaCalcolata c;
    // The order differs from the closed box's data: Qts stands third, Fb comes before Fs, and Qes
    // is last.
    const bw::DatiEscursioneReflex d{Vas, 1, Qts, Sd, Fb, Fs, Vapp, 100, 7, Qes};
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::CalcolaEscursioneReflex(Aria25, d, c));
    Punti(state, bw::PuntiEscursione);
}
BENCHMARK(BM_EscursioneCassaReflex)->Unit(benchmark::kMicrosecond);

// The same driver, power and series resistance that the drawn version of this curve gets as
// arguments in BM_CurveProgettoReflex, so the two timings concern the same port.
bw::DatiVelocita Velocita()
{
    bw::DatiVelocita d;
    d.Fs = Fs;
    d.V = Vas;
    d.Cms = Cms;
    d.Bl = Bl;
    d.Qts = Qts;
    d.QL = 7;
    d.P = 100;
    d.Sd = Sd;
    d.Re = Re;
    d.Rs = 0.1;
    d.Fb = Fb;
    d.Vb = Vb;
    d.SezioneCondotto = bw::SezioneCondottoIniziale;
    return d;
}

void BM_VelocitaAriaCondotto(benchmark::State& state)
{
    bw::CurvaCalcolata c;
    const bw::DatiVelocita d = Velocita();
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::CalcolaVelocitaCondotto(d, c));
    Punti(state, bw::PuntiSpl);
}
BENCHMARK(BM_VelocitaAriaCondotto)->Unit(benchmark::kMicrosecond);

void BM_FaseCassaChiusa(benchmark::State& state)
{
    bw::CurvaCalcolata c;
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::CalcolaFaseChiusa(0.707, 45, c));
    Punti(state, bw::PuntiFase);
}
BENCHMARK(BM_FaseCassaChiusa)->Unit(benchmark::kMicrosecond);

void BM_FaseCassaReflex(benchmark::State& state)
{
    bw::CurvaCalcolata c;
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::CalcolaFaseReflex(Vb, Fs, Qts, Fb, Vas, 7, c));
    Punti(state, bw::PuntiFase);
}
BENCHMARK(BM_FaseCassaReflex)->Unit(benchmark::kMicrosecond);

void BM_TestoTracciato(benchmark::State& state)
{
    bw::CurvaCalcolata c;
    // Computed once, before the timing starts, so that the loop measures only the making of the
    // text.
    bw::CalcolaFaseChiusa(0.707, 45, c);
    for (auto _ : state)
        benchmark::DoNotOptimize(bw::TestoTracciato(255, c.x, c.y));
    Punti(state, bw::PuntiFase - 1);
}
BENCHMARK(BM_TestoTracciato)->Unit(benchmark::kMicrosecond);

// --- Every curve of a design, computed and drawn ----------------------------

struct Progetto : bw::bench::Modellino {
    // The drawing functions take only part of their data as arguments, so the rest of the design
    // is set here. These values have to agree with the arguments passed below: Fc 45 and Qtc 0.707
    // appear in both places, and Fb and Vb come from the same constants.
    Progetto()
    {
        s.DensitaAria = Aria25.densita;
        s.VelSuono = Aria25.velSuono;
        s.NumDriver = s.NumCondotti = 1;
        s.Collegamento = "biamp";
        s.QL = 7;
        s.SezioneCondotto = bw::SezioneCondottoIniziale;
        s.Fb = Fb;
        s.VbReflex = Vb;
        s.Fc = 45;
        s.Qtc = 0.707;
        // 0.05 / 1.5875 is about 0.0315 m³, or 31.5 l.
        s.VolApparenteChiusa = Vas / 1.5875;
        w["frmthsm"].c["txtxmax"].text = "5";
    }
    // Each graph window's Redraw clears its picture first.
    void Pulisci()
    {
        // The pictures outlive a turn, so without this each turn would draw over the curves of
        // those before it and the timing would depend on the number of iterations.
        for (auto& [nome, pic] : w.pictures)
            pic->Cls();
    }
};

void BM_CurveProgettoReflex(benchmark::State& state)
{
    Progetto p;
    for (auto _ : state) {
        p.Pulisci();
        bw::SplCassaReflex(p.m, Fs, Vas, Qts, Fb, Vb, Qes);
        bw::SplMaxCassaReflex(p.m, Fs, Vas, Qts, 100, Fb, Vb, Qes);
        bw::EscursioneCassaReflex(p.m, Vas, Qts, Sd, Fb, Fs, Vapp, 100, Qes);
        bw::VelocitaAriaCondotto(p.m, Fs, Vas, Cms, Bl, Qts, bw::QAssorbimento, bw::QCondotto, 100, Sd,
                                 Re, 0.1);
        bw::FaseCassaReflex(p.m, Vb, Fs, Qts, Fb, Vas);
    }
    // Three curves count as PuntiSpl: the level, the maximum level and the air speed in the port.
    // Excursion and phase have grids of their own. A curve added to the loop must be added here
    // too, or the points per second come out too low.
    Punti(state, 3 * bw::PuntiSpl + bw::PuntiEscursione + bw::PuntiFase);
}
BENCHMARK(BM_CurveProgettoReflex)->Unit(benchmark::kMicrosecond);

void BM_CurveProgettoChiusa(benchmark::State& state)
{
    Progetto p;
    for (auto _ : state) {
        p.Pulisci();
        bw::SplCassaChiusa(p.m, 0.707, 45, Fs, Vas, Qes);
        bw::SplMaxCassaChiusa(p.m, 0.707, 45, Fs, Vas, Qes, 100);
        bw::EscursioneCassaChiusa(p.m, Vas, Qes, Sd, Fs, 100);
        bw::FaseCassaChiusa(p.m, 0.707, 45);
    }
    // One PuntiSpl fewer than for the vented design, since a closed box has no port air speed to
    // draw.
    Punti(state, 2 * bw::PuntiSpl + bw::PuntiEscursione + bw::PuntiFase);
}
BENCHMARK(BM_CurveProgettoChiusa)->Unit(benchmark::kMicrosecond);

}  // namespace
