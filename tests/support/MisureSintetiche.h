#pragma once
// Impedance measurement files made in the test from known components, as a
// measurement program writes them: a header line, then one line a record of
// the frequency in Hz and the modulus of the impedance in ohm, CR LF line
// ends. The impedance is worked out here from the textbook series circuits,
//   R + L: |Z| = sqrt(R^2 + (2 pi f L)^2)
//   R + C: |Z| = sqrt(R^2 + 1 / (2 pi f C)^2)
// and written with a given number of decimals.

#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace bw::test {

// One record a line: frequency and impedance.
struct RecordImpedenza {
    double f, z;
};

inline std::vector<double> Frequenze(double da, double a, double passo)
{
    std::vector<double> v;
    for (int i = 0;; ++i) {
        const double f = da + i * passo;
        if (f > a + 1e-9)
            break;
        v.push_back(f);
    }
    return v;
}

inline std::vector<RecordImpedenza> Misura(const std::vector<double>& frequenze,
                                           const std::function<double(double)>& modulo)
{
    std::vector<RecordImpedenza> r;
    for (double f : frequenze)
        r.push_back({f, modulo(f)});
    return r;
}

// A coil: R in series with L (henries).
inline std::vector<RecordImpedenza> Bobina(double R, double L, const std::vector<double>& frequenze)
{
    return Misura(frequenze, [=](double f) { return std::hypot(R, 2 * std::numbers::pi * f * L); });
}

// A capacitor: R in series with C (farads).
inline std::vector<RecordImpedenza> Condensatore(double R, double C, const std::vector<double>& frequenze)
{
    return Misura(frequenze, [=](double f) { return std::hypot(R, 1 / (2 * std::numbers::pi * f * C)); });
}

// The file's text: the header, then the records with `decimali` decimals.
inline std::string TestoMisura(const std::vector<RecordImpedenza>& r, int decimali,
                               const std::string& intestazione = "Freq(Hz) Z(ohm)")
{
    std::string testo = intestazione + "\r\n";
    char riga[128];
    for (const RecordImpedenza& x : r) {
        std::snprintf(riga, sizeof riga, "%g %.*f\r\n", x.f, decimali, x.z);
        testo += riga;
    }
    return testo;
}

// Writes `testo` to `nome` in `cartella`; the full path.
inline std::string ScriviMisura(const QString& cartella, const QString& nome, const std::string& testo)
{
    const QString percorso = QDir(cartella).filePath(nome);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(testo.data(), qint64(testo.size()));
    return percorso.toStdString();
}

}  // namespace bw::test
