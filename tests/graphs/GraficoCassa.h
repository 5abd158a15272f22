#pragma once
// What the box-response window's tests share beside the graph fixture: a
// folder of files for the dialogs to answer with, a measurement export of a
// closed box with ripple as a measurement program writes one (log-spaced,
// "*" headers, three columns, CR LF), the closed-box level worked out by
// hand, and readings of the graph picture by colour.

#include <QTest>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "graphs/FrmGrafCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "platform/Controls.h"
#include "tests/graphs/Grafici.h"
#include "tests/support/Segmenti.h"

namespace bw::test {

// Level in dB of the second-order high-pass of a sealed box.
inline double LivelloChiusa(double f, double fc, double qtc)
{
    const double r2 = (f / fc) * (f / fc);
    return 10 * std::log10(r2 * r2 / ((1 - r2) * (1 - r2) + r2 / (qtc * qtc)));
}

// A measured record: frequency and level as written in the file.
struct Record {
    double f, L;
};

// A sweep from 10 Hz to 20 kHz, 24 points per octave: a closed box
// (fc, qtc) plus `riferimento` dB, with a ripple of `ondulazione` dB.
inline std::vector<Record> Sweep(double fc, double qtc, double riferimento, double ondulazione)
{
    std::vector<Record> r;
    for (int k = 0;; ++k) {
        const double f = 10 * std::pow(2.0, k / 24.0);
        if (f > 20000)
            break;
        const double ripple = ondulazione * std::sin(2 * M_PI * std::log2(f) * 1.7);
        // As written: three decimals.
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%.3f", f);
        std::snprintf(b, sizeof b, "%.3f", LivelloChiusa(f, fc, qtc) + riferimento + ripple);
        r.push_back({std::stod(a), std::stod(b)});
    }
    return r;
}

inline std::string TestoSweep(const std::vector<Record>& r)
{
    std::string t = "* Measurement data measured by a sine sweep\r\n* Source: microphone at 1 m, 2.83 V\r\n"
                    "* Freq(Hz) SPL(dB) Phase(degrees)\r\n";
    char riga[96];
    for (const Record& x : r) {
        std::snprintf(riga, sizeof riga, "%.3f %.3f %.2f\r\n", x.f, x.L, -90 + 0.01 * x.f);
        t += riga;
    }
    return t;
}

// The records a box-graph import keeps: those below 6826 Hz, in order.
inline std::vector<Record> SottoLimite(const std::vector<Record>& r)
{
    std::vector<Record> out;
    for (const Record& x : r) {
        if (x.f >= 6826)
            break;
        out.push_back(x);
    }
    return out;
}


// A folder of its own for a test's files, gone with the test.
struct CartellaFile {
    std::filesystem::path cartella =
        std::filesystem::temp_directory_path() /
        ("bw-grafici-" + std::to_string(std::random_device{}()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    CartellaFile() { std::filesystem::create_directories(cartella); }
    ~CartellaFile() { std::filesystem::remove_all(cartella); }

    std::string Scrivi(const std::string& nome, const std::string& testo)
    {
        const auto percorso = cartella / nome;
        std::ofstream(percorso, std::ios::binary) << testo;
        return percorso.string();
    }
};

// The box window, loaded with the fixture's closed box (45 Hz, Qtc 0.707),
// and a folder for the files its dialogs open and save.
struct Cassa : Grafici, CartellaFile {
    FrmGrafCassa* w = nullptr;

    Cassa()
    {
        tocca("frmthsm");
        p.finestre.RidisegnaGraficoCassa();
        w = &finestra<FrmGrafCassa>("frmgrafcassa");
    }
    Immagine& pic() { return w->grafico().image(); }
    void menu(const char* nome) { azione(*w, nome)->trigger(); }
    void clic(const char* nome) { dynamic_cast<QAbstractButton&>(*w->control(nome)).click(); }
    // Imports a file through File > Import Frequency Response.
    void importa(std::optional<std::string> percorso)
    {
        fx.dialoghi.expectOpen(percorso);
        menu("mnuimportaOverlay");
        fx.dialoghi.verify();
    }
    // The enabled state of the four groups of the window's state table.
    struct Stato {
        bool somma, cancella, calibrazione, importa;
        bool operator==(const Stato&) const = default;
    };
    Stato stato()
    {
        const bool cal = w->Enabled("cmdpiu");
        for (const char* n : {"cmdmeno", "txtdbcal", "cmdcalibra"})
            EXPECT_EQ(w->Enabled(n), cal) << n << " apart from the other calibration controls";
        return {w->Enabled("cmdsomma"), w->Enabled("cmdcancella"), cal, w->Enabled("mnuimportaOverlay")};
    }
    // Real keys on the calibration box, then what they queued.
    void digita(const char* testo)
    {
        QTest::keyClicks(&dynamic_cast<Control&>(*w->control("txtdbcal")).keyWidget(),
                         QString::fromUtf8(testo));
        p.windows.runtime().flush();
    }
    void premi(Qt::Key tasto)
    {
        QTest::keyClick(&dynamic_cast<Control&>(*w->control("txtdbcal")).keyWidget(), tasto);
        p.windows.runtime().flush();
    }
};

inline std::ostream& operator<<(std::ostream& o, const Cassa::Stato& s)
{
    return o << "{Sum " << s.somma << ", Delete " << s.cancella << ", calibration " << s.calibrazione
             << ", import " << s.importa << "}";
}

}  // namespace bw::test
