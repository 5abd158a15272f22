#pragma once
// What the fuzz targets hold the readers to, taken from the bytes on their
// own: the lines as a builder's editor shows them (a line ends at CR LF, at
// LF or at a CR alone), split here a byte at a time and not by the readers'
// splitter, and the data lines among them as the measurement line reader
// reads each one. A reader that loses or adds a line or a record disagrees
// with these counts.
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/files/FileMisura.h"
#include "model/files/RispostaMisurata.h"
#include "model/files/FileTesto.h"

namespace fuzz {

inline void Verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

// Whether a refusal says the file ended before the line it names: the
// project's "the file ends before this line; ... was expected" and the
// transducer data file's "... a transducer data file has 55 lines".
inline bool FinitoPrimaDellaRiga(const bw::Motivo& motivo) { return motivo.Id() == 758 || motivo.Id() == 770; }

// The lines of a decoded text.
inline std::vector<std::string_view> Righe(std::string_view testo)
{
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\n' && testo[i] != '\r')
            continue;
        righe.push_back(testo.substr(inizio, i - inizio));
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.push_back(testo.substr(inizio));
    return righe;
}

// One data line (a line that starts with a number) and its first two
// numbers.
struct RigaDati {
    int riga = 0;        // from 1
    bool buona = false;  // two numbers read
    bool sola = false;   // two numbers and nothing after them but blanks, ";" and ","
    double numero[2] = {0, 0};
};

// The data lines of the last bytes read, kept for the several readers
// checked on the same input.
struct RigheLette {
    std::string byte;
    std::vector<RigaDati> dati;
    bool letto = false;
};

inline RigheLette& UltimeRighe()
{
    static RigheLette r;
    return r;
}

// Lets the kept lines go: called at the end of every input, so that the
// memory an input takes is all given back by its end (what the leak check
// expects of a run).
inline void DimenticaRighe()
{
    RigheLette& r = UltimeRighe();
    std::string().swap(r.byte);
    std::vector<RigaDati>().swap(r.dati);
    r.letto = false;
}

// Held at the start of an input: the kept lines go when it ends.
struct FineInput {
    FineInput() = default;
    FineInput(const FineInput&) = delete;
    FineInput& operator=(const FineInput&) = delete;
    ~FineInput() { DimenticaRighe(); }
};

// The data lines of a measurement file's bytes, decoded as every reader
// decodes them, from line `primaRiga` on.
inline std::span<const RigaDati> RigheDati(std::string_view byte, int primaRiga)
{
    RigheLette& u = UltimeRighe();
    if (!u.letto || byte != u.byte) {
        u.byte.assign(byte);
        u.letto = true;
        u.dati.clear();
        const std::string testo = bw::DecodificaTesto(byte);
        const std::vector<std::string_view> righe = Righe(testo);
        u.dati.reserve(righe.size());
        for (std::size_t k = 0; k < righe.size(); ++k) {
            bw::NumeriRiga n;
            bw::Motivo motivo;
            const bw::TipoRiga tipo = bw::LeggiRiga(righe[k], n, motivo);
            if (tipo == bw::TipoRiga::Commento)
                continue;
            RigaDati r;
            r.riga = static_cast<int>(k) + 1;
            r.buona = tipo == bw::TipoRiga::Dati && n.quanti == 2;
            r.numero[0] = n.numero[0];
            r.numero[1] = n.numero[1];
            if (r.buona) {
                const std::string_view riga = righe[k];
                std::size_t i = static_cast<std::size_t>(n.secondo.data() - riga.data()) + n.secondo.size();
                while (i < riga.size() && std::string_view(" \t\r\v\f;,").find(riga[i]) != std::string_view::npos)
                    ++i;
                r.sola = i == riga.size();
            }
            u.dati.push_back(r);
        }
    }
    std::size_t primo = 0;
    while (primo < u.dati.size() && u.dati[primo].riga < primaRiga)
        ++primo;
    return std::span<const RigaDati>(u.dati).subspan(primo);
}

// How many lines the decoded bytes hold.
inline std::size_t ContaRighe(std::string_view byte)
{
    const std::string testo = bw::DecodificaTesto(byte);
    std::size_t righe = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\n' && testo[i] != '\r')
            continue;
        ++righe;
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
            ++i;
    }
    if (!testo.empty() && testo.back() != '\n' && testo.back() != '\r')
        ++righe;
    return righe;
}

using Curva = std::vector<double>;

// An impedance sweep's records are the file's data lines from `primaRiga`,
// in order, but the leading ones from 0 up to below 1 Hz: each its two
// numbers as they stand.
inline void VerificaRecordImpedenza(const Curva& X, const Curva& Y, std::string_view byte, int primaRiga)
{
    const std::span<const RigaDati> dati = RigheDati(byte, primaRiga);
    std::size_t k = 0;
    while (k < dati.size() && dati[k].buona && dati[k].numero[0] >= 0 && dati[k].numero[0] < 1)
        ++k;
    const std::size_t punti = dati.size() - k;
    Verifica(X.size() == punti + 1 && Y.size() == punti + 1);
    for (std::size_t i = 0; i < punti; ++i) {
        const RigaDati& r = dati[k + i];
        Verifica(r.buona && X[i] == r.numero[0] && Y[i] == r.numero[1]);
    }
}

// A measured response's points are the data lines after the header, up to
// the first at or above `fMassima`: each its level plus `spostamento`, its
// frequency above 0 as x = 20 log10 f.
inline void VerificaPuntiRisposta(const Curva& X, const Curva& Y, std::string_view byte, double fMassima,
                                  double spostamento)
{
    const std::span<const RigaDati> dati = RigheDati(byte, 2);
    std::size_t n = 0;
    while (n < dati.size() && !(dati[n].buona && dati[n].numero[0] >= fMassima))
        ++n;
    Verifica(X.size() == n + 1 && Y.size() == n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const RigaDati& r = dati[i];
        Verifica(r.buona && r.numero[0] > 0 && std::fabs(r.numero[1]) <= bw::LivelloMassimoMisura);
        Verifica(Y[i] == r.numero[1] + spostamento);
        Verifica(std::fabs(X[i] - 20 * std::log10(r.numero[0])) <= 1e-9 * (1 + std::fabs(X[i])));
    }
}

// A trace's points are its data lines after the colour line, each the
// line's two numbers and nothing after them: a trace one point a line.
inline void VerificaPuntiTracciato(const Curva& X, const Curva& Y, std::string_view byte)
{
    const std::span<const RigaDati> dati = RigheDati(byte, 1);
    Verifica(!dati.empty() && X.size() == dati.size() && Y.size() == dati.size());
    for (std::size_t i = 0; i + 1 < dati.size(); ++i)
        Verifica(dati[i + 1].buona && dati[i + 1].sola && X[i] == dati[i + 1].numero[0] &&
                 Y[i] == dati[i + 1].numero[1]);
}

}  // namespace fuzz
