// seeds: risposta
// The measured-response readers of the box and SPL graphs and the sums: any
// bytes give points within the graph's range or a reason with its line, and
// a sum never reads past an operand nor gives a value that is not finite; a
// response held by the box graph calibrates into finite levels. The reader's
// promises on what it accepts: one point for every data line of the file
// (counted here from the bytes, whatever their line ends) after the header,
// in the file's order, up to the first at or above the graph's upper
// frequency; each frequency above 0 and each level within +/-1000 dB. It
// does not promise rising frequencies: a file is drawn in its own order.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz/RigheFile.h"
#include "model/curves/GraficoCassa.h"
#include "model/files/RispostaMisurata.h"

namespace {

using fuzz::Verifica;

// A predicted curve on the program's grid: `punti` points and the spare
// element, levels of a gentle slope.
void Griglia(int punti, bw::Curva& X, bw::Curva& Y)
{
    double f = 0;
    for (int i = 0; i < punti; ++i) {
        f = f + 0.7324;
        X.push_back(20 * std::log10(f));
        Y.push_back(40 + 10 * std::sin(i / 400.0));
    }
    X.push_back(0);
    Y.push_back(0);
}

void VerificaSomma(const bw::Curva& X, const bw::Curva& Y, std::size_t massimo)
{
    Verifica(X.size() == Y.size() && !X.empty() && X.size() <= massimo + 1);
    for (double y : Y)
        Verifica(std::isfinite(y));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FineInput fine;
    static bw::Curva CassaX, CassaY, FiltroX, FiltroY, SplX, SplY, CortaX, CortaY;
    if (CassaX.empty()) {
        Griglia(6827, CassaX, CassaY);
        Griglia(6827, FiltroX, FiltroY);
        Griglia(2732, SplX, SplY);
        Griglia(40, CortaX, CortaY);
    }
    const std::string_view byte(reinterpret_cast<const char*>(data), size);
    bw::RispostaMisurata r;
    bw::ErroreFile e;
    if (bw::LeggiRispostaCassa(byte, r, e)) {
        Verifica(r.X.size() == r.Y.size() && r.Punti() >= 1 && r.X.back() == 0 && r.Y.back() == 0);
        for (std::size_t i = 0; i < r.Punti(); ++i) {
            Verifica(std::isfinite(r.X[i]) && r.X[i] < 20 * std::log10(6826.0) + 1e-9);
            Verifica(std::fabs(r.Y[i] - 40) <= 1000);
        }
        fuzz::VerificaPuntiRisposta(r.X, r.Y, byte, bw::FrequenzaMassimaCassa, bw::SpostamentoCassa);
        bw::Curva SX, SY;
        bw::CalcolaSommaRisposta(CassaX, CassaY, r.X, r.Y, SX, SY);
        VerificaSomma(SX, SY, r.Punti());
        bw::CalcolaSommaTutto(CassaX, CassaY, FiltroX, FiltroY, r.X, r.Y, SX, SY);
        VerificaSomma(SX, SY, r.Punti());
        bw::CalcolaSommaRisposta(CortaX, CortaY, r.X, r.Y, SX, SY);
        VerificaSomma(SX, SY, r.Punti());
        // Held by the box graph and calibrated: the same points, shifted.
        bw::MisuraCassa m;
        const std::size_t punti = r.Punti();
        m.Importa(r);
        m.Calibra(-85);
        m.Sposta(+1);
        Verifica(m.Punti() == punti && m.ImportY.size() == m.ImportX.size() && m.Calibrazione == -84);
        for (double y : m.ImportY)
            Verifica(std::isfinite(y));
    } else {
        Verifica(!e.motivo.Vuoto() && r.X.empty());
    }
    bw::ImportazioneSpl spl;
    if (bw::ImportaRispostaSpl(byte, SplX, SplY, spl, e)) {
        Verifica(spl.OffsetGraficoSpl >= 10 && spl.OffsetGraficoSpl <= bw::AltezzaMassimaGrafico);
        Verifica(spl.ImportSplX.size() == spl.ImportSplY.size());
        fuzz::VerificaPuntiRisposta(spl.ImportSplX, spl.ImportSplY, byte, bw::FrequenzaMassimaSpl, 0);
        VerificaSomma(spl.SommaX, spl.SommaY, spl.ImportSplX.size() - 1);
    }
    return 0;
}
