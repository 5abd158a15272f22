#pragma once
// What the tests of the phase-offset tool and its two windows share: the
// bench of the tools (BancoStrumenti.h) with the tool opened from the
// frame's Utility menu, measured phase sequences written as a measurement
// program copies them, and the segments of one colour on a picture.
#include <QAction>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/curves/DisegnoGrafici.h"
#include "model/tools/GraficoSfasamento.h"
#include "tests/tools/BancoStrumenti.h"
#include "tools/FrmFaseSh.h"

namespace bw::test {

using Punti = std::vector<std::pair<double, double>>;  // (Hz, degrees)

// The text a measurement program copies: the header with column names,
// then one "frequency phase" record per line, CR LF.
inline std::string TestoSequenza(const Punti& punti)
{
    std::ostringstream t;
    t.precision(17);
    t << ";Freq(Hz)\tPhase(deg)\r\n";
    for (const auto& [f, p] : punti)
        t << f << '\t' << p << "\r\n";
    return t.str();
}

// A phase wrapped into [-180, 180) by the complex exponential, apart from
// the program's own wrapping.
inline double Avvolta(double gradi)
{
    const double r = std::arg(std::polar(1.0, gradi * M_PI / 180)) * 180 / M_PI;
    return r >= 180 - 1e-9 ? r - 360 : r;
}

// A driver that only delays the sound by `ms` (plus a constant phase
// `fase0`), measured at the frequencies given: its wrapped phase.
inline Punti RitardoPuro(const std::vector<double>& frequenze, double ms, double fase0 = 0)
{
    Punti out;
    for (double f : frequenze)
        out.emplace_back(f, Avvolta(fase0 - 360 * f * ms / 1000));
    return out;
}

// The tool's axis, computed here on its own.
inline double AsseStrumento(double f) { return 20 * std::log10(f) - 10; }

// The lines of the tool's grid, drawn first after every clearing.
inline constexpr std::size_t LineeGriglia = 38;

// The segments of one colour drawn after the first `dopo` (the grid).
inline std::vector<Segmento> DiColore(const Immagine& pic, std::uint32_t colore, std::size_t dopo = LineeGriglia)
{
    std::vector<Segmento> out;
    const auto& tutti = pic.segmenti();
    for (std::size_t i = dopo; i < tutti.size(); ++i)
        if (tutti[i].colore == colore)
            out.push_back(tutti[i]);
    return out;
}

struct BancoSfasamento : BancoStrumenti {
    AppuntiFinti& appunti = fx.appunti;

    // Utility > Phase Offset.
    FrmFaseSh& apri()
    {
        frame.mnudelay->trigger();
        consegna();
        FrmFaseSh* w = p.windows.find<FrmFaseSh>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    FrmFaseSh& strumento() { return *p.windows.find<FrmFaseSh>(); }
    Immagine& grafico() { return strumento().pctgrafFase->image(); }

    // The user copies `testo` in the measurement program and presses Paste.
    void incolla(const std::string& testo)
    {
        appunti.testo = testo;
        clicca(*strumento().cmdimporta);
    }
    // Two sequences loaded by Paste.
    void dueSequenze(const Punti& a, const Punti& b)
    {
        incolla(TestoSequenza(a));
        incolla(TestoSequenza(b));
        ASSERT_EQ(s.NumSequenze, 2);
    }
};

}  // namespace bw::test
