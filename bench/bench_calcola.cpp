// Compute's plan: the driver's parameters derived from the sheet's texts
// and checked, and the box its EBP recommends with the question the sheet
// asks (model/CalcoloParametri), for a 12" woofer on the entered-parameters
// road and an 8" woofer on the impedance road.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "model/box/Aria.h"
#include "model/box/CalcoloParametri.h"
#include "model/state/DesignState.h"
#include "model/state/NuovoProgetto.h"
#include "platform/StringTables.h"

namespace {

// The sheet's texts as a builder types them.
const std::map<std::string, std::string> Woofer12 = {
    {"txtfs", "22"},          {"txtrvc", "5.6"},     {"txtqmesin", "4.5"},       {"txtbl", "11.25"},
    {"txtd", "260"},            {"txtqes", "0.52"},         {"txtqts", "0.466"},
    {"txtmms", "0.085"},      {"txtpotenza", "150"}, {"txtimpedenza", "8"},      {"txtsensibilita", "89.5"},
    {"txtxmax", "6"},         {"txtvolume", "2.1"},
};
const std::map<std::string, std::string> Woofer8Impedenza = {
    {"txtzmax", "48"},         {"txtfs", "28"},     {"txtrvc", "5.6"},        {"txtqmesin", "4.2"},
    {"txtbl", "9.34"},         {"txtd", "170"},          {"txtpotenza", "150"},
    {"txtimpedenza", "8"},     {"txtsensibilita", "89.5"}, {"txtxmax", "6"}, {"txtvolume", "1.2"},
};

void PianoCalcola(benchmark::State& state, const std::map<std::string, std::string>& campi, bool daImpedenza)
{
    bw::DesignState s;
    bw::AriaIniziale(s);
    bw::OpzioniProgettoIniziali(s);
    const bw::StringTable str = bw::LoadTable(bw::Language::English);
    bw::IngressiCalcolo in;
    in.daImpedenza = daImpedenza;
    in.Rs = s.Rs;
    in.DensitaAria = s.DensitaAria;
    in.VelSuono = s.VelSuono;
    // As the sheet reads them: every field Compute reads, empty when not typed.
    for (const char* campo : bw::CampiLettiDaCalcola()) {
        const auto it = campi.find(campo);
        in.campi[campo] = it == campi.end() ? std::string() : it->second;
    }
    for (auto _ : state) {
        const bw::PianoCalcolo piano = bw::PianificaCalcolo(in, str);
        if (piano.esito != bw::EsitoCalcolo::Pronto) {
            state.SkipWithError(piano.avviso.testo.c_str());
            break;
        }
        const bw::Raccomandazione r = bw::RaccomandaCassa(piano.EBP, in.campi["txtvolume"].empty());
        const bw::Avviso domanda = bw::DomandaCassa(r, piano.EBP, str);
        benchmark::DoNotOptimize(domanda.testo.data());
    }
}

void BM_PianificaCalcolo(benchmark::State& state)
{
    PianoCalcola(state, Woofer12, false);
}
BENCHMARK(BM_PianificaCalcolo)->Unit(benchmark::kMicrosecond);

void BM_PianificaCalcoloImpedenza(benchmark::State& state)
{
    PianoCalcola(state, Woofer8Impedenza, true);
}
BENCHMARK(BM_PianificaCalcoloImpedenza)->Unit(benchmark::kMicrosecond);

}  // namespace
