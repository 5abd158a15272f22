// seeds: impedenza
// The impedance sweep's readers and its analysis: any bytes give either a
// curve that keeps the reader's promises or a reason with its line, and an
// analysis never gives a result that is not a finite number. The promises:
// frequencies from 1 Hz that rise, impedances above 0, and one record for
// every data line of the file (counted here from the bytes, whatever their
// line ends), but the leading ones below 1 Hz. And the reading in parts, on
// several threads, gives the very curve or the very refusal the reading
// line by line gives, wherever the parts are cut.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz/RigheFile.h"
#include "model/files/Impedenza.h"

namespace {

using fuzz::Verifica;

void VerificaCurva(const bw::MisuraImpedenza& m)
{
    Verifica(m.X.size() == m.Y.size() && m.Punti() >= 1);
    Verifica(m.X.back() == 0 && m.Y.back() == 0);
    for (std::size_t i = 0; i < m.Punti(); ++i) {
        Verifica(std::isfinite(m.X[i]) && m.X[i] >= 1);
        Verifica(std::isfinite(m.Y[i]) && m.Y[i] > 0);
        Verifica(i == 0 || m.X[i] >= m.X[i - 1]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FineInput fine;
    const std::string_view byte(reinterpret_cast<const char*>(data), size);
    bw::MisuraImpedenza m;
    bw::ErroreFile e;
    if (bw::LeggiFileImpedenza(byte, m, e)) {
        VerificaCurva(m);
        fuzz::VerificaRecordImpedenza(m.X, m.Y, byte, 2);
        for (double Re : {0.0, 0.5, 4.0, 6.8, 60.0}) {
            bw::AnalisiImpedenza a;
            if (!bw::AnalizzaImpedenza(m, Re, a, e)) {
                Verifica(!e.motivo.Vuoto());
                continue;
            }
            for (double v : {a.Fs, a.Zmax, a.Zmin, a.r0, a.Zx, a.fA, a.fBest, a.fB, a.Banda, a.Qms})
                Verifica(std::isfinite(v));
            Verifica(a.Fs > 10 && a.Fs < 300 && a.Zmax > Re && a.Banda > 0 && a.Qms > 0);
            Verifica(a.OffsetGraficoImpedenza >= 10 && a.OffsetGraficoImpedenza <= bw::AltezzaMassimaGrafico);
        }
    } else {
        Verifica(!e.motivo.Vuoto() && m.X.empty());
    }
    // In 2 to 8 parts, as many as the input's first byte says.
    {
        bw::MisuraImpedenza inParti;
        bw::ErroreFile eInParti;
        const std::size_t parti = 2 + (size > 0 ? data[0] % 7 : 0);
        const bool lettoInParti = bw::LeggiFileImpedenzaInParti(byte, parti, inParti, eInParti);
        Verifica(lettoInParti == !m.X.empty() && inParti.X == m.X && inParti.Y == m.Y);
        Verifica(lettoInParti || (eInParti.riga == e.riga && eInParti.motivo == e.motivo));
    }
    bw::MisuraImpedenza t;
    int H = 0;
    if (bw::LeggiImpedenzaStrumenti(byte, t, H, e)) {
        VerificaCurva(t);
        fuzz::VerificaRecordImpedenza(t.X, t.Y, byte, 1);
        Verifica(H >= 10 && H <= bw::AltezzaMassimaGrafico);
    }
    return 0;
}
