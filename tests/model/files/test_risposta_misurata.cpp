// The measured-response file of the box and SPL graphs, and the sums of a
// measured response with the predicted curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/box/CalcoliCassa.h"
#include "model/files/FileTesto.h"
#include "model/files/RispostaMisurata.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

std::string Fixture(const std::string& nome)
{
    std::string byte;
    Motivo errore;
    const std::string percorso = std::string(BW_SOURCE_DIR) + "/tests/fixtures/risposta/" + nome;
    EXPECT_TRUE(LeggiFileIntero(percorso, MassimoByteMisura, byte, errore)) << percorso << ": " << errore;
    return byte;
}

double X(double f) { return 20 * std::log10(f); }

TEST(LeggiRispostaCassa, FixtureTable)
{
    struct Caso {
        const char* file;
        std::size_t punti;  // 0: refused
        double f0, L0, fN, LN;  // first and last record stored
        const char* errore;
    };
    const Caso casi[] = {
        // 24 points per octave from 10 Hz, "*" header block, three columns, CR LF:
        // the records up to the last one below 6826 Hz.
        {"sweep_log.txt", 226, 10, 44.487, 6639.819, 82.253, nullptr},
        {"terzi_ottava.txt", 26, 20, 68.6, 6300, 82.6, nullptr},  // "20,68.6": 1/3 octave to 6300 Hz
        {"griglia.txt", 136, 0.7324, -46.346, 99.6064, 88.015, nullptr},
        {"virgola_decimale.txt", 3, 20.5, 80.25, 1000, 90, nullptr},
        {"intestazione_numerica.txt", 2, 100, 80, 200, 81, nullptr},  // line 1 is never data
        {"vuoto.txt", 0, 0, 0, 0, 0, "The file is empty."},
        {"solo_intestazione.txt", 0, 0, 0, 0, 0, "The file holds only its header line, no data."},
        {"frequenza_zero.txt", 0, 0, 0, 0, 0, "Line 2: the frequency must be above 0 Hz (it reads 0)."},
        {"un_numero.txt", 0, 0, 0, 0, 0, "Line 3: only one number (30): a data line needs a frequency and its value."},
        {"livello_enorme.txt", 0, 0, 0, 0, 0, "Line 3: the level 1000000 dB is out of range (more than 1000 dB)."},
        {"oltre_limite.txt", 0, 0, 0, 0, 0, "The file holds no record below 6826 Hz, where the graph ends."},
        {"binario.bin", 0, 0, 0, 0, 0, "Line 3: the file holds binary data: it is not a text file of numbers."},
        {"riga_enorme.txt", 0, 0, 0, 0, 0, "Line 3: the line is longer than 4096 characters."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        RispostaMisurata r;
        r.X = {1, 0};
        r.Y = {2, 0};
        ErroreFile e;
        const bool letto = LeggiRispostaCassa(Fixture(c.file), r, e);
        if (c.errore) {
            EXPECT_FALSE(letto);
            EXPECT_EQ(e.Testo(test::Inglese()), c.errore);
            EXPECT_EQ(r.X, (Curva{1, 0}));  // the previous response stays
            EXPECT_EQ(r.Y, (Curva{2, 0}));
            continue;
        }
        ASSERT_TRUE(letto) << e.Testo(test::Inglese());
        ASSERT_EQ(r.Punti(), c.punti);
        ASSERT_EQ(r.X.size(), c.punti + 1);
        ASSERT_EQ(r.Y.size(), c.punti + 1);
        // x = 20 log10 f, y = level + 40, one spare element 0.
        EXPECT_NEAR(r.X[0], X(c.f0), 1e-12);
        EXPECT_NEAR(r.Y[0], c.L0 + 40, 1e-12);
        EXPECT_NEAR(r.X[c.punti - 1], X(c.fN), 1e-12);
        EXPECT_NEAR(r.Y[c.punti - 1], c.LN + 40, 1e-12);
        EXPECT_EQ(r.X.back(), 0);
        EXPECT_EQ(r.Y.back(), 0);
    }
}

TEST(LeggiRispostaMisurata, StopsAtTheGraphsUpperFrequencyAndKeepsTheFilesOrder)
{
    RispostaMisurata r;
    ErroreFile e;
    // A record at exactly the limit is not stored, nor anything after it.
    ASSERT_TRUE(LeggiRispostaCassa("h\n100 80\n6826 81\n200 82\n", r, e));
    EXPECT_EQ(r.Punti(), 1u);
    ASSERT_TRUE(LeggiRispostaCassa("h\n100 80\n6825.99 81\n", r, e));
    EXPECT_EQ(r.Punti(), 2u);
    // A damaged line past the stop is never read.
    ASSERT_TRUE(LeggiRispostaMisurata("h\n100 80\n2000 81\n3000 x\n", FrequenzaMassimaSpl, 0, r, e));
    EXPECT_EQ(r.Punti(), 1u);
    EXPECT_EQ(r.Y[0], 80);
    // Frequencies need not rise; levels as read (SPL: no offset), signed.
    ASSERT_TRUE(LeggiRispostaMisurata("h\n200 -3\n100 1000\n", FrequenzaMassimaSpl, 0, r, e));
    ASSERT_EQ(r.Punti(), 2u);
    EXPECT_NEAR(r.X[0], X(200), 1e-12);
    EXPECT_NEAR(r.X[1], X(100), 1e-12);
    EXPECT_EQ(r.Y[0], -3);
    EXPECT_EQ(r.Y[1], 1000);
    // A negative frequency, or a level just beyond 1000 dB, refuses the file.
    EXPECT_FALSE(LeggiRispostaCassa("h\n100 80\n-5 81\n", r, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "Line 3: the frequency must be above 0 Hz (it reads -5).");
    EXPECT_FALSE(LeggiRispostaCassa("h\n100 -1000.5\n", r, e));
    EXPECT_EQ(e.riga, 2);
    EXPECT_FALSE(LeggiRispostaCassa("h\n7000 1\n", r, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "The file holds no record below 6826 Hz, where the graph ends.");
}

TEST(LeggiRispostaMisurata, AFileWhoseFrequenciesFallIsToldTheyMustRise)
{
    // From 20 kHz down to 20 Hz: the first record stops the reading, and
    // many records below the graph's end follow it.
    std::string file = "Freq SPL\r\n";
    for (double f = 20000; f >= 20; f /= 1.5)
        file += std::to_string(f) + " 85\r\n";
    RispostaMisurata r;
    ErroreFile e;
    EXPECT_FALSE(LeggiRispostaCassa(file, r, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "The frequencies must rise from line to line: the first record (line 2) is at 20000 Hz, "
                         "at or above 6826 Hz where the graph ends and reading stops, and line 5 is at "
                         "5925.92 Hz.");
    ImportazioneSpl spl;
    Curva SplX, SplY;
    EXPECT_FALSE(ImportaRispostaSpl(file, SplX, SplY, spl, e));
    EXPECT_EQ(e.Testo(test::Inglese()).substr(0, 80),
              "The frequencies must rise from line to line: the first record (line 2) is at 200");
    EXPECT_NE(e.Testo(test::Inglese()).find("at or above 2000 Hz where the graph ends and reading stops, and line 8 is at "
                             "1755.82 Hz."),
              std::string::npos)
        << e.Testo(test::Inglese());
    // Rising from above the end: nothing below it at all, said as before.
    EXPECT_FALSE(LeggiRispostaCassa("h\n7000 1\n8000 2\n", r, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "The file holds no record below 6826 Hz, where the graph ends.");
}

// The program's grid: f accumulated by 0.7324 Hz from 0.7324 Hz.
std::vector<double> Griglia(int punti)
{
    std::vector<double> f;
    double x = 0;
    for (int i = 0; i < punti; ++i) {
        x = x + PassoFrequenza;
        f.push_back(x);
    }
    return f;
}

// A measured-response file on the grid, to `fine` Hz, as a measurement
// program writes it (four decimals).
std::string FileSullaGriglia(double fine, double (*livello)(double))
{
    std::string t = "Freq SPL\r\n";
    char riga[64];
    for (int i = 0;; ++i) {
        const double f = 0.7324 * (i + 1);
        if (f >= fine)
            break;
        std::snprintf(riga, sizeof riga, "%.4f %.3f\r\n", f, livello(f));
        t += riga;
    }
    return t;
}

double Misurato(double f) { return 85 + 3 * std::sin(f / 50); }

// The closed box of Qtc 0.707 at 50 Hz, as the program computes it, and the
// same response by hand (dB + 40) for any frequency.
interno::Risposta Cassa()
{
    interno::Risposta r;
    EXPECT_EQ(interno::CalcolaRispostaChiusa(0.707, 50, r), interno::Esito::Ok);
    return r;
}
double CassaAMano(double f)
{
    const double x = (f / 50) * (f / 50);
    return 10 * std::log10(x * x / ((x - 1) * (x - 1) + x / (0.707 * 0.707))) + 40;
}
// A filter curve on the grid: a gentle low-pass, dB + 40.
double FiltroAMano(double f) { return 40 - 10 * std::log10(1 + (f / 800) * (f / 800)); }
void Filtro(Curva& X, Curva& Y)
{
    X.clear();
    Y.clear();
    for (double f : Griglia(PuntiRisposta)) {
        X.push_back(20 * (std::log(f) / std::log(10.0)));
        Y.push_back(FiltroAMano(f));
    }
    X.push_back(0);
    Y.push_back(0);
}

TEST(SommeMisurate, AFileOnTheGridGivesExactlyThePointByPointSums)
{
    const interno::Risposta cassa = Cassa();
    Curva FiltroX, FiltroY;
    Filtro(FiltroX, FiltroY);
    RispostaMisurata m;
    ErroreFile e;
    ASSERT_TRUE(LeggiRispostaCassa(FileSullaGriglia(7000, Misurato), m, e)) << e.Testo(test::Inglese());
    // Every grid frequency below 6826 Hz (the last at 6825.97 Hz): more than the 6827 points summed.
    ASSERT_EQ(m.Punti(), 9320u);

    Curva SommaX, SommaY;
    CalcolaSommaRisposta(cassa.x, cassa.y, m.X, m.Y, SommaX, SommaY);
    ASSERT_EQ(SommaX.size(), 6828u);  // 6827 points and the spare element
    ASSERT_EQ(SommaY.size(), 6828u);
    for (std::size_t i = 0; i < 6827; ++i) {
        ASSERT_EQ(SommaX[i], m.X[i]) << i;
        ASSERT_EQ(SommaY[i], (cassa.y[i] + m.Y[i]) - 39.99999) << i;
    }
    EXPECT_EQ(SommaX.back(), 0);
    EXPECT_EQ(SommaY.back(), 0);

    CalcolaSommaTutto(cassa.x, cassa.y, FiltroX, FiltroY, m.X, m.Y, SommaX, SommaY);
    ASSERT_EQ(SommaX.size(), 6828u);
    for (std::size_t i = 0; i < 6827; ++i) {
        ASSERT_EQ(SommaX[i], m.X[i]) << i;
        ASSERT_EQ(SommaY[i], ((FiltroY[i] + m.Y[i]) + cassa.y[i]) - 79.99998) << i;
    }

    CalcolaSommaFiltro(cassa.y, FiltroX, FiltroY, SommaX, SommaY);
    ASSERT_EQ(SommaX.size(), 6828u);
    for (std::size_t i = 0; i < 6827; ++i) {
        ASSERT_EQ(SommaX[i], FiltroX[i]) << i;
        ASSERT_EQ(SommaY[i], (cassa.y[i] + FiltroY[i]) - 39.99999) << i;
    }

    // The SPL graph's sum on its 2732-point grid: level + SPL, 2730 records below 2000 Hz.
    Curva SplX(cassa.x.begin(), cassa.x.begin() + 2732), SplY(cassa.y.begin(), cassa.y.begin() + 2732);
    SplX.push_back(0);
    SplY.push_back(0);
    ImportazioneSpl spl;
    ASSERT_TRUE(ImportaRispostaSpl(FileSullaGriglia(7000, Misurato), SplX, SplY, spl, e)) << e.Testo(test::Inglese());
    ASSERT_EQ(spl.ImportSplX.size(), 2731u);
    ASSERT_EQ(spl.SommaX.size(), 2731u);
    double massimo = 0;
    for (std::size_t j = 0; j < 2730; ++j) {
        ASSERT_EQ(spl.SommaX[j], spl.ImportSplX[j]);
        ASSERT_EQ(spl.SommaY[j], spl.ImportSplY[j] + SplY[j]) << j;
        massimo = std::max(massimo, spl.SommaY[j]);
    }
    EXPECT_EQ(spl.OffsetGraficoSpl, static_cast<int>(std::nearbyint(massimo)) + 10);
}

TEST(SommeMisurate, AnOffGridSweepIsSummedWithThePredictedCurveAtEachMeasuredFrequency)
{
    const interno::Risposta cassa = Cassa();
    Curva FiltroX, FiltroY;
    Filtro(FiltroX, FiltroY);
    for (const char* file : {"sweep_log.txt", "terzi_ottava.txt"}) {
        SCOPED_TRACE(file);
        RispostaMisurata m;
        ErroreFile e;
        ASSERT_TRUE(LeggiRispostaCassa(Fixture(file), m, e)) << e.Testo(test::Inglese());
        Curva SommaX, SommaY, TuttoX, TuttoY;
        CalcolaSommaRisposta(cassa.x, cassa.y, m.X, m.Y, SommaX, SommaY);
        CalcolaSommaTutto(cassa.x, cassa.y, FiltroX, FiltroY, m.X, m.Y, TuttoX, TuttoY);
        // Every measured point lies on the grid's range (0.73 .. 5000 Hz) up
        // to 5000 Hz; those above it are left out.
        std::size_t dentro = 0;
        for (std::size_t i = 0; i < m.Punti(); ++i)
            if (std::pow(10.0, m.X[i] / 20) <= 5000.0)
                ++dentro;
        ASSERT_EQ(SommaX.size(), dentro + 1);
        ASSERT_EQ(TuttoX.size(), dentro + 1);
        for (std::size_t i = 0; i < dentro; ++i) {
            const double f = std::pow(10.0, m.X[i] / 20);
            EXPECT_EQ(SommaX[i], m.X[i]);
            // The box response at the measured frequency, by hand: the grid's
            // interpolation stays within a thousandth of a dB of it.
            EXPECT_NEAR(SommaY[i], m.Y[i] + CassaAMano(f) - 39.99999, 2e-3) << f;
            EXPECT_NEAR(TuttoY[i], m.Y[i] + CassaAMano(f) + FiltroAMano(f) - 79.99998, 2e-3) << f;
        }
    }
}

TEST(SommeMisurate, AShortOperandSumsOnlyTheCommonRange)
{
    const interno::Risposta cassa = Cassa();
    // A predicted curve of 100 grid points (to 73.24 Hz) against a measured
    // response to 6826 Hz: only the measured points up to 73.24 Hz.
    const Curva cortaX(cassa.x.begin(), cassa.x.begin() + 101), cortaY(cassa.y.begin(), cassa.y.begin() + 101);
    RispostaMisurata m;
    ErroreFile e;
    ASSERT_TRUE(LeggiRispostaCassa(Fixture("sweep_log.txt"), m, e));
    Curva SommaX, SommaY;
    CalcolaSommaRisposta(cortaX, cortaY, m.X, m.Y, SommaX, SommaY);
    // 10 Hz .. 73.24 Hz at 24 per octave: 10 * 2^(k/24) <= 73.24 for k = 0 .. 68.
    EXPECT_EQ(SommaX.size(), 70u);
    EXPECT_LE(SommaX[68], X(73.24) + 1e-9);

    // A measured response of three points: three sums.
    ASSERT_TRUE(LeggiRispostaCassa("h\n20 80\n30 81\n40 82\n", m, e));
    CalcolaSommaRisposta(cassa.x, cassa.y, m.X, m.Y, SommaX, SommaY);
    EXPECT_EQ(SommaX.size(), 4u);

    // A filter shorter than the box response: the points both hold.
    Curva FiltroX(cassa.x.begin(), cassa.x.begin() + 51), FiltroY(51, 40.0);
    CalcolaSommaFiltro(cassa.y, FiltroX, FiltroY, SommaX, SommaY);
    ASSERT_EQ(SommaX.size(), 51u);
    EXPECT_EQ(SommaY[49], cassa.y[49] + 40 - 39.99999);
    EXPECT_EQ(SommaY[50], 0);

    // Nothing to sum with: no point, only the spare element.
    for (const Curva& vuota : {Curva{}, Curva{0}}) {
        CalcolaSommaRisposta(vuota, vuota, m.X, m.Y, SommaX, SommaY);
        EXPECT_EQ(SommaX, Curva{0});
        CalcolaSommaRisposta(cassa.x, cassa.y, vuota, vuota, SommaX, SommaY);
        EXPECT_EQ(SommaY, Curva{0});
        CalcolaSommaFiltro(vuota, vuota, vuota, SommaX, SommaY);
        EXPECT_EQ(SommaY, Curva{0});
    }
}

TEST(ValoreSullaCurva, GridPointsExactlyBetweenThemLinearOutsideNothing)
{
    const Curva X = {1, 2, 4, 99}, Y = {10, 20, 0, 99};  // three points, then the spare element
    struct Caso {
        double x;
        bool dentro;
        double y;
    };
    const Caso casi[] = {
        {1, true, 10}, {2, true, 20}, {4, true, 0},
        {1.5, true, 15}, {3, true, 10}, {3.5, true, 5},
        {1 - 1e-7, true, 10}, {4 + 1e-7, true, 0}, {2 + 1e-7, true, 20},  // on a point within 1e-6
        {0.99, false, 0}, {4.01, false, 0}, {99, false, 0},   // the spare element is no point
        {std::nan(""), false, 0}, {HUGE_VAL, false, 0},
    };
    for (const Caso& c : casi) {
        double y = -1;
        EXPECT_EQ(ValoreSullaCurva(X, Y, c.x, y), c.dentro) << c.x;
        if (c.dentro) {
            EXPECT_EQ(y, c.y) << c.x;
        }
    }
    double y = 0;
    EXPECT_FALSE(ValoreSullaCurva(Curva{}, Curva{}, 1, y));
    EXPECT_FALSE(ValoreSullaCurva(Curva{1}, Curva{1}, 1, y));
    EXPECT_TRUE(ValoreSullaCurva(Curva{1, 0}, Curva{7, 0}, 1, y));
    EXPECT_EQ(y, 7);
}

// An SPL curve of 2732 points with every level at `livello`.
void SplPiatta(double livello, Curva& X, Curva& Y)
{
    X.clear();
    Y.clear();
    for (double f : Griglia(2732)) {
        X.push_back(20 * (std::log(f) / std::log(10.0)));
        Y.push_back(livello);
    }
    X.push_back(0);
    Y.push_back(0);
}

TEST(ImportaRispostaSpl, HeightFromTheLargestSumAndItsRefusals)
{
    Curva SplX, SplY;
    SplPiatta(0, SplX, SplY);
    struct Caso {
        const char* file;
        int altezza;          // 0: refused
        const char* errore;
    };
    const Caso casi[] = {
        {"h\n100 84.5\n200 80\n", 94, nullptr},   // a half goes to the even integer
        {"h\n100 85.5\n", 96, nullptr},
        {"h\n100 -5\n200 -1\n", 10, nullptr},     // all sums negative: from 0
        {"h\n2000 80\n3000 81\n", 0, "The file holds no record below 2000 Hz, where the graph ends."},
        {"h\n0.5 80\n", 0, "The measured response lies outside the frequencies of the SPL curve."},
        {"", 0, "The file is empty."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        ImportazioneSpl r;
        r.OffsetGraficoSpl = -1;
        ErroreFile e;
        const bool letto = ImportaRispostaSpl(c.file, SplX, SplY, r, e);
        if (c.errore) {
            EXPECT_FALSE(letto);
            EXPECT_EQ(e.Testo(test::Inglese()), c.errore);
            EXPECT_EQ(r.OffsetGraficoSpl, -1);
            EXPECT_TRUE(r.ImportSplX.empty());
        } else {
            ASSERT_TRUE(letto) << e.Testo(test::Inglese());
            EXPECT_EQ(r.OffsetGraficoSpl, c.altezza);
        }
    }
    // A point below the SPL curve's first frequency is imported but not summed.
    ImportazioneSpl r;
    ErroreFile e;
    ASSERT_TRUE(ImportaRispostaSpl("h\n0.5 80\n100 70\n", SplX, SplY, r, e));
    EXPECT_EQ(r.ImportSplX.size(), 3u);
    EXPECT_EQ(r.SommaX.size(), 2u);
    EXPECT_EQ(r.SommaY[0], 70);
    // A sum no 16-bit height can hold.
    SplPiatta(32000, SplX, SplY);
    EXPECT_FALSE(ImportaRispostaSpl("h\n100 900\n", SplX, SplY, r, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "The measured response and the SPL curve reach 32900 dB: too high for the SPL graph.");
    SplPiatta(32000, SplX, SplY);
    ASSERT_TRUE(ImportaRispostaSpl("h\n100 757\n", SplX, SplY, r, e));
    EXPECT_EQ(r.OffsetGraficoSpl, 32767);
}

TEST(LeggiRispostaMisurata, MutatedFilesNeverCrashAndKeepTheReadersPromises)
{
    std::vector<std::string> semi;
    for (const char* f : {"sweep_log.txt", "terzi_ottava.txt", "griglia.txt", "virgola_decimale.txt"})
        semi.push_back(Fixture(f));
    const interno::Risposta cassa = Cassa();
    Curva SplX, SplY;
    SplPiatta(80, SplX, SplY);
    int letti = 0, rifiutati = 0;
    test::ProvaMutazioni(semi, 2000, 77031u, [&](const std::string& byte) {
        RispostaMisurata r;
        ErroreFile e;
        if (!LeggiRispostaCassa(byte, r, e)) {
            ++rifiutati;
            ASSERT_FALSE(e.motivo.Vuoto());
            ASSERT_TRUE(r.X.empty());
        } else {
            ++letti;
            ASSERT_EQ(r.X.size(), r.Y.size());
            ASSERT_GE(r.Punti(), 1u);
            for (std::size_t i = 0; i < r.Punti(); ++i) {
                ASSERT_TRUE(std::isfinite(r.X[i]));
                ASSERT_LT(r.X[i], X(6826));
                ASSERT_LE(std::fabs(r.Y[i] - 40), 1000);
            }
            Curva SommaX, SommaY;
            CalcolaSommaRisposta(cassa.x, cassa.y, r.X, r.Y, SommaX, SommaY);
            ASSERT_LE(SommaX.size(), r.X.size());
            for (double y : SommaY)
                ASSERT_TRUE(std::isfinite(y));
        }
        ImportazioneSpl spl;
        if (ImportaRispostaSpl(byte, SplX, SplY, spl, e)) {
            ASSERT_GE(spl.OffsetGraficoSpl, 10);
            ASSERT_LE(spl.OffsetGraficoSpl, AltezzaMassimaGrafico);
            ASSERT_EQ(spl.SommaX.size(), spl.SommaY.size());
        }
    });
    EXPECT_GT(letti, 1000);
    EXPECT_GT(rifiutati, 1000);
}

}  // namespace
}  // namespace bw
