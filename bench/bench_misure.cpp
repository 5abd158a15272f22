// The measurement files a builder imports, from the file on disk as the
// commands read them: an impedance sweep read and analysed (Import Impedance
// Transducer) at 10 000, 100 000 and 1 000 000 records, and a measured
// response of 65 536 lines laid over the box graph or summed with the box
// response and a filter.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/FileMisure.h"
#include "bench/Programma.h"
#include "model/box/CalcoliCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/files/FileMisura.h"
#include "model/files/FileTesto.h"
#include "model/curves/GraficoCassa.h"
#include "model/tools/GraficoSfasamento.h"
#include "model/files/Impedenza.h"
#include "model/files/RispostaMisurata.h"
#include "model/files/SequenzeFase.h"
#include "platform/Picture.h"
#include "platform/StringTables.h"
#include "tests/support/RispostaChiusa.h"

namespace {

namespace fs = std::filesystem;

// A refusal's reason in English, for a benchmark that cannot run.
std::string Parole(const bw::ErroreFile& e)
{
    static const bw::StringTable inglese = bw::LoadTable(bw::Language::English);
    return e.Testo(inglese);
}

// The files of this run, each written once into a folder of its own and
// removed with it when the run ends.
class CartellaMisure {
public:
    CartellaMisure() : dir_(fs::temp_directory_path() / ("bw-bench-" + std::to_string(getpid())))
    {
        fs::create_directories(dir_);
    }
    ~CartellaMisure()
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The file's path, written with `contenuto` the first time; empty, with
    // `errore` set, when it could not be written.
    std::string File(const std::string& nome, const std::function<std::string()>& contenuto, std::string& errore)
    {
        const fs::path p = dir_ / nome;
        if (scritti_.count(nome) == 0) {
            bw::ErroreFile e;
            if (!bw::ScriviFileSicuro(p.string(), contenuto(), e.motivo)) {
                errore = Parole(e);
                return {};
            }
            scritti_[nome] = true;
        }
        return p.string();
    }

private:
    fs::path dir_;
    std::map<std::string, bool> scritti_;
};

CartellaMisure& Cartella()
{
    static CartellaMisure c;
    return c;
}

// What the import reads and analyses, Re typed as 6 ohm.
bool ImportaImpedenza(const std::string& percorso, bw::AnalisiImpedenza& a, std::string& errore)
{
    std::string byte;
    bw::MisuraImpedenza m;
    bw::ErroreFile e;
    if (!bw::LeggiFileIntero(percorso, bw::MassimoByteMisura, byte, e.motivo) || !bw::LeggiFileImpedenza(byte, m, e) ||
        !bw::AnalizzaImpedenza(m, 6, a, e)) {
        errore = Parole(e);
        return false;
    }
    return true;
}

// Import Impedance Transducer of one file on every turn of the benchmark.
void ImportaOgniGiro(benchmark::State& state, const std::string& percorso)
{
    std::string errore;
    for (auto _ : state) {
        bw::AnalisiImpedenza a;
        if (!ImportaImpedenza(percorso, a, errore)) {
            state.SkipWithError(errore.c_str());
            break;
        }
        benchmark::DoNotOptimize(a.Qms);
    }
}

void BM_ImportaImpedenza100000(benchmark::State& state)
{
    std::string errore;
    const std::string percorso =
        Cartella().File("impedenza-3col-100000.txt", [] { return bw::bench::SweepTreColonne(100000); }, errore);
    if (percorso.empty()) {
        state.SkipWithError(errore.c_str());
        return;
    }
    ImportaOgniGiro(state, percorso);
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ImportaImpedenza100000)->Unit(benchmark::kMillisecond);

// The same import at 10 000, 100 000 and 1 000 000 records of two columns
// (frequency and impedance, the shortest records, so that a million of them
// fit the import's 16 MB).
void BM_ImportaImpedenzaRecord(benchmark::State& state)
{
    const int punti = static_cast<int>(state.range(0));
    std::string errore;
    const std::string percorso = Cartella().File(
        "impedenza-2col-" + std::to_string(punti) + ".txt", [punti] { return bw::bench::SweepDueColonne(punti); },
        errore);
    if (percorso.empty()) {
        state.SkipWithError(errore.c_str());
        return;
    }
    ImportaOgniGiro(state, percorso);
    state.SetItemsProcessed(state.iterations() * punti);
    state.counters["MB"] = static_cast<double>(fs::file_size(percorso)) / 1e6;
}
BENCHMARK(BM_ImportaImpedenzaRecord)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

// The 100 000 records of three columns read from memory in 1, 2, 4 and 8
// parts at once: how the reading of a long sweep spreads over processors.
void BM_LetturaImpedenzaInParti(benchmark::State& state)
{
    const std::string testo = bw::bench::SweepTreColonne(100000);
    for (auto _ : state) {
        bw::MisuraImpedenza m;
        bw::ErroreFile e;
        benchmark::DoNotOptimize(bw::LeggiFileImpedenzaInParti(testo, static_cast<std::size_t>(state.range(0)), m, e));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_LetturaImpedenzaInParti)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AnalisiImpedenza100000(benchmark::State& state)
{
    bw::MisuraImpedenza m;
    bw::ErroreFile e;
    bw::LeggiFileImpedenza(bw::bench::SweepTreColonne(100000), m, e);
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
    const std::string t = bw::bench::Risposta65536();
    bw::interno::Risposta cassa;
    bw::interno::CalcolaRispostaChiusa(0.707, 45, cassa);
    const bw::Curva& filtroX = cassa.x;
    const bw::Curva filtroY(cassa.y.size(), 40.0);
    for (auto _ : state) {
        bw::RispostaMisurata r;
        bw::ErroreFile e;
        bw::Curva sx, sy;
        if (!bw::LeggiRispostaCassa(t, r, e)) {
            state.SkipWithError(Parole(e).c_str());
            break;
        }
        bw::CalcolaSommaTutto(cassa.x, cassa.y, filtroX, filtroY, r.X, r.Y, sx, sy);
        benchmark::DoNotOptimize(sy.data());
    }
}
BENCHMARK(BM_RispostaMisurataSommaTutto)->Unit(benchmark::kMillisecond);

// The box graph's Import of the same response from disk: the file read, the
// response taken into the window's units, its curve added to the graph's
// drawing, and the graph (box response and grid) painted at 1200 x 800.
void BM_ImportaRispostaCassa65536(benchmark::State& state)
{
    std::string errore;
    const std::string percorso = Cartella().File("risposta-65536.txt", bw::bench::Risposta65536, errore);
    if (percorso.empty()) {
        state.SkipWithError(errore.c_str());
        return;
    }
    bw::Curva x, y;
    bw::test::RispostaChiusa(x, y, 45, 0.707);
    const int H = bw::test::AltezzaGrafico(y);
    QImage img(1200, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        auto pic = std::make_unique<bw::Immagine>(bw::Scala{20, 0, 53.96, double(H)}, 0xC0C0C0);
        bw::Immagine striscia(bw::Scala{0, 0, 660, double(H)});
        bw::Etichette lbl(striscia);
        bw::DisegnaGrigliaCassa(H, lbl, *pic);
        bw::DisegnaCurva2(x, y, H, *pic, bw::ColoreNero);
        state.ResumeTiming();

        std::string byte;
        bw::RispostaMisurata letta;
        bw::ErroreFile e;
        if (!bw::LeggiFileIntero(percorso, bw::MassimoByteMisura, byte, e.motivo) ||
            !bw::LeggiRispostaCassa(byte, letta, e)) {
            state.SkipWithError(Parole(e).c_str());
            break;
        }
        bw::MisuraCassa misura;
        misura.Importa(std::move(letta));
        bw::DisegnaCurva(misura.ImportX, misura.ImportY, H, *pic, bw::ColoreMisura);
        QPainter p(&img);
        bw::PaintPicture(p, *pic, QRectF(48, 1, 1151, 798));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_ImportaRispostaCassa65536)->Unit(benchmark::kMillisecond);

// The reading of that response alone, from memory: the line reader and the
// response's rules, the points in the box graph's units.
void BM_LeggiRisposta65536(benchmark::State& state)
{
    const std::string t = bw::bench::Risposta65536();
    for (auto _ : state) {
        bw::RispostaMisurata r;
        bw::ErroreFile e;
        if (!bw::LeggiRispostaCassa(t, r, e)) {
            state.SkipWithError(e.Testo(bw::LoadTable(bw::Language::English)).c_str());
            break;
        }
        benchmark::DoNotOptimize(r.X.data());
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_LeggiRisposta65536)->Unit(benchmark::kMillisecond);

// Import Frequency Response as the program runs it: the box graph's menu
// command on the real window (the vented project opened with its box
// graph, outside the timing), the file chosen, read and drawn, then the
// graph window repainted. Each Import lands on a graph opened afresh, as a
// builder's first Import does.
void BM_ImportaRispostaFinestra(benchmark::State& state)
{
    std::string errore;
    const std::string percorso = Cartella().File("risposta-65536.txt", bw::bench::Risposta65536, errore);
    if (percorso.empty()) {
        state.SkipWithError(errore.c_str());
        return;
    }
    const std::string progetto = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/reflex_trapezio.pro";
    bw::bench::Programma prog;
    for (auto _ : state) {
        state.PauseTiming();
        prog.ChiudiFoglio();
        prog.frame->ApriProgetto(progetto);
        bw::Form* grafico = prog.p.windows.findByName("frmgrafcassa");
        auto* importa = grafico ? qobject_cast<QAction*>(grafico->control("mnuimportaOverlay")) : nullptr;
        if (!importa || !importa->isEnabled()) {
            state.SkipWithError("the project opened with no box graph to import into");
            break;
        }
        QWidget* finestra = grafico->container();
        finestra->repaint();
        const bool vuoto = !prog.p.stato.MisuraGraficoCassa.Presente();
        prog.dialoghi.prossimo = percorso;
        state.ResumeTiming();
        importa->trigger();
        finestra->repaint();
        state.PauseTiming();
        const bool importata = vuoto && prog.p.stato.MisuraGraficoCassa.Presente();
        state.ResumeTiming();
        if (!importata) {
            state.SkipWithError("the response was not imported onto an empty graph");
            break;
        }
    }
    prog.ChiudiFoglio();
}
BENCHMARK(BM_ImportaRispostaFinestra)->Unit(benchmark::kMillisecond);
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
