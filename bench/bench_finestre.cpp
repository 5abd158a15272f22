// The windows a builder waits for: the design sheet built and loaded (New
// Project), the main frame painted at its start size, and Open (a project
// file read and loaded onto a fresh sheet); New and Open also as the program
// runs them, on the sheet built ahead.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>

#include "bench/Programma.h"
#include "model/files/FileProgetto.h"
#include "sheet/Frmthsm.h"

namespace {

using bw::bench::Programma;

// The project every Open here reads: a vented trapezoidal box, its ports
// and dimensions, saved by the English program.
const std::string ProgettoCampione = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/reflex_trapezio.pro";

void BM_CostruisciFoglio(benchmark::State& state)
{
    Programma prog;
    for (auto _ : state) {
        bw::Frmthsm& foglio = bw::Foglio(prog.p);
        foglio.Show();
        benchmark::DoNotOptimize(&foglio);
        state.PauseTiming();
        prog.ChiudiFoglio();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CostruisciFoglio)->Unit(benchmark::kMillisecond);

// Every widget of the frame (menu bar, the client area's gradient and
// drawing) painted into an image of the frame's size, with no child window,
// as behind every child window repainted: the background of that size is
// already drawn once (the program idle since the frame appeared).
void BM_DipingiCornice(benchmark::State& state)
{
    Programma prog;
    QImage img(prog.frame->size(), QImage::Format_ARGB32_Premultiplied);
    prog.frame->render(&img);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        prog.frame->render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["larghezza"] = img.width();
    state.counters["altezza"] = img.height();
}
BENCHMARK(BM_DipingiCornice)->Unit(benchmark::kMillisecond);

// The same at a size the frame has not had before (its first appearance,
// or after a resize): the background drawn straight. The frame's width
// changes by one pixel between two paints, outside the timing.
void BM_DipingiCorniceNuovaMisura(benchmark::State& state)
{
    Programma prog;
    const QSize misura = prog.frame->size();
    QImage img(misura + QSize(1, 0), QImage::Format_ARGB32_Premultiplied);
    int volta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prog.frame->resize(misura + QSize(volta++ % 2, 0));
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        prog.frame->render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["larghezza"] = misura.width();
    state.counters["altezza"] = misura.height();
}
BENCHMARK(BM_DipingiCorniceNuovaMisura)->Unit(benchmark::kMillisecond);

// Open from the frame with no sheet open: the file read whole and checked,
// a sheet built, the project loaded onto it and its box re-designed.
// With `preparato`, as the program runs it: on the sheet it built ahead
// while the builder looked (waited for outside the timing); so too New.
void Apri(benchmark::State& state, bool preparato)
{
    Programma prog;
    if (preparato) {
        prog.p.windows.setPrepareAgainAfter(0);
        bw::PreparaFoglio(prog.p);
    }
    for (auto _ : state) {
        state.PauseTiming();
        while (preparato && !prog.p.windows.prepared<bw::Frmthsm>())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        state.ResumeTiming();
        prog.frame->ApriProgetto(ProgettoCampione);
        state.PauseTiming();
        const bool aperto = prog.p.windows.isLoaded("frmthsm");
        prog.ChiudiFoglio();
        state.ResumeTiming();
        if (!aperto) {
            state.SkipWithError(("the project did not open: " + ProgettoCampione).c_str());
            break;
        }
    }
}

void BM_ApriProgetto(benchmark::State& state)
{
    Apri(state, false);
}
BENCHMARK(BM_ApriProgetto)->Unit(benchmark::kMillisecond);

void BM_ApriSulFoglioPreparato(benchmark::State& state)
{
    Apri(state, true);
}
BENCHMARK(BM_ApriSulFoglioPreparato)->Unit(benchmark::kMillisecond);

void BM_NuovoSulFoglioPreparato(benchmark::State& state)
{
    Programma prog;
    prog.p.windows.setPrepareAgainAfter(0);
    bw::PreparaFoglio(prog.p);
    for (auto _ : state) {
        state.PauseTiming();
        while (!prog.p.windows.prepared<bw::Frmthsm>())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        state.ResumeTiming();
        prog.frame->mnuinsmanuale->trigger();
        state.PauseTiming();
        prog.ChiudiFoglio();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NuovoSulFoglioPreparato)->Unit(benchmark::kMillisecond);

// Reading and checking the project file alone.
void BM_LeggiFileProgetto(benchmark::State& state)
{
    const bw::StringTable str = bw::LoadTable(bw::Language::English);
    for (auto _ : state) {
        bw::DatiProgetto dati;
        bw::ErroreFile errore;
        if (!bw::ApriFileProgetto(ProgettoCampione, str, dati, errore)) {
            state.SkipWithError(errore.Testo(str).c_str());
            break;
        }
        benchmark::DoNotOptimize(&dati);
    }
}
BENCHMARK(BM_LeggiFileProgetto)->Unit(benchmark::kMicrosecond);

}  // namespace
