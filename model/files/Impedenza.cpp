#include "model/files/Impedenza.h"

#include <cmath>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/files/FileTesto.h"

namespace bw {

namespace {

// The records of an impedance sweep, by the rules of the header.
bool LeggiImpedenza(std::string_view byte, bool primaRigaIntestazione, MisuraImpedenza& m,
                    ErroreFile& e, const std::function<bool(std::size_t)>* avanza = nullptr)
{
    LettoreMisura l(byte, primaRigaIntestazione);
    MisuraImpedenza nuova;
    nuova.X.reserve(l.Righe() + 1);
    nuova.Y.reserve(l.Righe() + 1);
    RecordMisura r;
    int iniziali = 0;  // leading records dropped
    while (l.Prossimo(r)) {
        if (nuova.X.empty() && r.f >= 0 && r.f < 1) {
            ++iniziali;
            continue;
        }
        if (r.f <= 0)
            l.Rifiuta(r.riga, "the frequency must be above 0 Hz (it reads " + NumeroNelMotivo(r.f) + ").");
        else if (r.valore <= 0)
            l.Rifiuta(r.riga, "the impedance must be above 0 ohm (it reads " + NumeroNelMotivo(r.valore) +
                                  ").");
        else if (!nuova.X.empty() && r.f < nuova.X.back())
            l.Rifiuta(r.riga, "the frequency " + NumeroNelMotivo(r.f) + " Hz is lower than the one before (" +
                                  NumeroNelMotivo(nuova.X.back()) +
                                  " Hz): the sweep must run in rising frequency.");
        if (l.Fallito())
            break;
        nuova.X.push_back(r.f);
        nuova.Y.push_back(r.valore);
        if (avanza && nuova.X.size() % RecordPerAvanzamento == 0 && !(*avanza)(nuova.X.size()))
            return false;
    }
    if (l.Fallito()) {
        e = l.Errore();
        return false;
    }
    if (nuova.X.empty()) {
        e = ErroreFile{0, iniziali > 0 ? "The file holds no record at 1 Hz or above." : l.MotivoSenzaDati()};
        return false;
    }
    nuova.X.push_back(0);
    nuova.Y.push_back(0);
    m = std::move(nuova);
    return true;
}

}  // namespace

bool LeggiFileImpedenza(std::string_view byte, MisuraImpedenza& m, ErroreFile& e)
{
    return LeggiImpedenza(byte, true, m, e);
}

bool LeggiFileImpedenza(std::string_view byte, MisuraImpedenza& m, ErroreFile& e,
                        const std::function<bool(std::size_t)>& avanza)
{
    return LeggiImpedenza(byte, true, m, e, avanza ? &avanza : nullptr);
}

bool LeggiImpedenzaStrumenti(std::string_view byte, MisuraImpedenza& m, int& OffsetGraficoImpedenza,
                             ErroreFile& e)
{
    MisuraImpedenza nuova;
    if (!LeggiImpedenza(byte, false, nuova, e))
        return false;
    double massimo = 0;
    for (std::size_t i = 0; i < nuova.Punti(); ++i)
        if (nuova.X[i] < FrequenzaMassimaStrumenti && nuova.Y[i] > massimo)
            massimo = nuova.Y[i];
    // nearbyint sends a half to the even integer.
    const double arrotondato = std::nearbyint(massimo);
    if (arrotondato + 10 > AltezzaMassimaGrafico) {
        e = ErroreFile{0, "The impedance below 19000 Hz reaches " + NumeroNelMotivo(massimo) +
                              " ohm: too high for the impedance graph (at most " +
                              std::to_string(AltezzaMassimaGrafico - 10) + " ohm)."};
        return false;
    }
    OffsetGraficoImpedenza = static_cast<int>(arrotondato) + 10;
    m = std::move(nuova);
    return true;
}

bool ApriImpedenzaStrumenti(const std::string& percorso, MisuraImpedenza& m,
                            int& OffsetGraficoImpedenza, std::string& motivo)
{
    std::string byte;
    if (!LeggiFileIntero(percorso, MassimoByteMisura, byte, motivo))
        return false;
    ErroreFile e;
    if (!LeggiImpedenzaStrumenti(byte, m, OffsetGraficoImpedenza, e)) {
        motivo = e.Testo();
        return false;
    }
    return true;
}

bool AnalizzaImpedenza(const MisuraImpedenza& m, double Re, AnalisiImpedenza& risultato, ErroreFile& e)
{
    auto rifiuta = [&](std::string motivo) {
        e = ErroreFile{0, std::move(motivo)};
        return false;
    };
    const std::size_t n = std::min(m.X.size(), m.Y.size()) == 0 ? 0 : std::min(m.X.size(), m.Y.size()) - 1;
    const Curva& f = m.X;
    const Curva& z = m.Y;
    if (!(Re > 0) || !std::isfinite(Re))
        return rifiuta("Re must be greater than 0: type the voice-coil resistance first.");

    interno::PulisciRegistriVettoriali();
    AnalisiImpedenza a;
    // The peak: strictly inside 10 .. 300 Hz, the first of equal ones.
    for (std::size_t i = 0; i < n; ++i)
        if (f[i] > FrequenzaMinimaPicco && f[i] < FrequenzaMassimaPicco && z[i] > a.Zmax) {
            a.Zmax = z[i];
            a.Fs = f[i];
        }
    if (!(a.Zmax > 0) || !std::isfinite(a.Zmax))
        return rifiuta("No impedance peak between 10 and 300 Hz.");

    a.Zmin = ZminIniziale;
    for (std::size_t i = 0; i < n; ++i)
        if (f[i] <= FrequenzaMassimaAnalisi && f[i] > a.Fs && z[i] < a.Zmin)
            a.Zmin = z[i];

    if (!(a.Zmax > Re))
        return rifiuta("Re must be smaller than Zmax (Re " + NumeroNelMotivo(Re) + " ohm, Zmax " +
                       NumeroNelMotivo(a.Zmax) + " ohm).");
    if (std::floor(a.Zmax) + 10 > AltezzaMassimaGrafico)
        return rifiuta("The impedance peak of " + NumeroNelMotivo(a.Zmax) +
                       " ohm is too high for the impedance graph.");
    a.r0 = a.Zmax / Re;
    a.Zx = std::sqrt(a.r0) * Re;

    // Upper crossing: the impedance falling through Zx above Fs.
    bool superiore = false;
    for (std::size_t i = 1; i < n; ++i) {
        const double fp = f[i - 1];
        if (fp > a.Fs && fp <= FrequenzaMassimaAnalisi && z[i] <= a.Zx && a.Zx <= z[i - 1]) {
            a.fA = (fp + f[i]) / 2;
            superiore = true;
            break;
        }
    }
    if (!superiore)
        return rifiuta("No upper crossing: above Fs the impedance does not fall back to Re*sqrt(Zmax/Re) = " +
                       NumeroNelMotivo(a.Zx) + " ohm up to 20000 Hz.");
    a.fBest = a.Fs * a.Fs / a.fA;

    // Lower crossing: the impedance rising through Zx below Fs, first within
    // fBest +/- 10 Hz, else the crossing nearest to fBest.
    auto sale = [&](std::size_t i) { return f[i - 1] < a.Fs && z[i - 1] <= a.Zx && a.Zx <= z[i]; };
    bool inferiore = false;
    for (std::size_t i = 1; i < n; ++i) {
        const double fp = f[i - 1];
        if (fp > a.fBest - 10 && fp < a.fBest + 10 && sale(i)) {
            a.fB = (fp + f[i]) / 2;
            inferiore = true;
            break;
        }
    }
    if (!inferiore) {
        double distanza = 0;
        for (std::size_t i = 1; i < n; ++i) {
            if (!sale(i))
                continue;
            const double c = (f[i - 1] + f[i]) / 2;
            if (!inferiore || std::fabs(c - a.fBest) < distanza) {
                a.fB = c;
                distanza = std::fabs(c - a.fBest);
                inferiore = true;
            }
        }
        a.fBPiuVicina = inferiore;
    }
    if (!inferiore)
        return rifiuta("No lower crossing: below Fs the impedance does not rise through Re*sqrt(Zmax/Re) = " +
                       NumeroNelMotivo(a.Zx) + " ohm.");

    a.Banda = a.fA - a.fB;
    if (!(a.Banda > 0))
        return rifiuta("The lower and the upper crossing coincide: no bandwidth to compute Qms from.");
    a.Qms = std::sqrt(a.r0) * a.Fs / a.Banda;
    if (!std::isfinite(a.Qms) || !std::isfinite(a.fBest))
        return rifiuta("Qms could not be computed from this curve.");
    a.OffsetGraficoImpedenza = static_cast<int>(std::floor(a.Zmax)) + 10;
    risultato = a;
    return true;
}

}  // namespace bw
