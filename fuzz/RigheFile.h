#pragma once
// What the fuzz targets hold the readers to, taken from the bytes on their
// own: the lines as a builder's editor shows them (a line ends at CR LF, at
// LF or at a CR alone), split here a byte at a time and not by the readers'
// splitter, and the data lines among them as the measurement line reader
// reads each one. A reader that loses or adds a line or a record disagrees
// with these counts.
#include <cmath>
#include <cstdlib>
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

// One data line (a line that starts with a number) and its numbers.
struct RigaDati {
    int riga = 0;  // from 1
    bw::NumeriRiga n;
    bool buona = false;  // two numbers read
};

// The data lines of a measurement file's bytes, decoded as every reader
// decodes them, from line `primaRiga` on. The bytes of the last call are
// kept with their lines: several readers are checked on the same input.
inline std::vector<RigaDati> RigheDati(std::string_view byte, int primaRiga)
{
    static std::string ultimo;
    static std::vector<RigaDati> tutte;
    static bool letto = false;
    if (!letto || byte != ultimo) {
        ultimo.assign(byte);
        letto = true;
        tutte.clear();
        const std::string testo = bw::DecodificaTesto(byte);
        const std::vector<std::string_view> righe = Righe(testo);
        for (std::size_t k = 0; k < righe.size(); ++k) {
            RigaDati r;
            std::string motivo;
            const bw::TipoRiga tipo = bw::LeggiRiga(righe[k], r.n, motivo);
            if (tipo == bw::TipoRiga::Commento)
                continue;
            r.n.primo = r.n.secondo = {};  // views of the text, which goes
            r.riga = static_cast<int>(k) + 1;
            r.buona = tipo == bw::TipoRiga::Dati && r.n.quanti == 2;
            tutte.push_back(r);
        }
    }
    std::vector<RigaDati> dati;
    for (const RigaDati& r : tutte)
        if (r.riga >= primaRiga)
            dati.push_back(r);
    return dati;
}

// How many lines the decoded bytes hold.
inline std::size_t ContaRighe(std::string_view byte)
{
    return Righe(bw::DecodificaTesto(byte)).size();
}

using Curva = std::vector<double>;

// An impedance sweep's records are the file's data lines from `primaRiga`,
// in order, but the leading ones from 0 up to below 1 Hz: each its two
// numbers as they stand.
inline void VerificaRecordImpedenza(const Curva& X, const Curva& Y, std::string_view byte, int primaRiga)
{
    const std::vector<RigaDati> dati = RigheDati(byte, primaRiga);
    std::size_t k = 0;
    while (k < dati.size() && dati[k].buona && dati[k].n.numero[0] >= 0 && dati[k].n.numero[0] < 1)
        ++k;
    const std::size_t punti = dati.size() - k;
    Verifica(X.size() == punti + 1 && Y.size() == punti + 1);
    for (std::size_t i = 0; i < punti; ++i) {
        const RigaDati& r = dati[k + i];
        Verifica(r.buona && X[i] == r.n.numero[0] && Y[i] == r.n.numero[1]);
    }
}

// A measured response's points are the data lines after the header, up to
// the first at or above `fMassima`: each its level plus `spostamento`, its
// frequency above 0 as x = 20 log10 f.
inline void VerificaPuntiRisposta(const Curva& X, const Curva& Y, std::string_view byte, double fMassima,
                                  double spostamento)
{
    const std::vector<RigaDati> dati = RigheDati(byte, 2);
    std::size_t n = 0;
    while (n < dati.size() && !(dati[n].buona && dati[n].n.numero[0] >= fMassima))
        ++n;
    Verifica(X.size() == n + 1 && Y.size() == n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const RigaDati& r = dati[i];
        Verifica(r.buona && r.n.numero[0] > 0 && std::fabs(r.n.numero[1]) <= bw::LivelloMassimoMisura);
        Verifica(Y[i] == r.n.numero[1] + spostamento);
        Verifica(std::fabs(X[i] - 20 * std::log10(r.n.numero[0])) <= 1e-9 * (1 + std::fabs(X[i])));
    }
}

// A trace's points are its data lines after the colour line, each the
// line's two numbers.
inline void VerificaPuntiTracciato(const Curva& X, const Curva& Y, std::string_view byte)
{
    const std::vector<RigaDati> dati = RigheDati(byte, 1);
    Verifica(!dati.empty() && X.size() == dati.size() && Y.size() == dati.size());
    for (std::size_t i = 0; i + 1 < dati.size(); ++i)
        Verifica(dati[i + 1].buona && X[i] == dati[i + 1].n.numero[0] && Y[i] == dati[i + 1].n.numero[1]);
}

}  // namespace fuzz
