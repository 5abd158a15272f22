// The impedance sweep: its readers (the import's and the inductance and
// capacitance tools'), the analysis that derives Fs, Zmax, Zmin, the
// crossings, the bandwidth and Qms, and the tools' graph height.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/files/FileTesto.h"
#include "model/files/Impedenza.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

using Punti = std::vector<std::pair<double, double>>;

std::string Fixture(const std::string& nome)
{
    std::string byte;
    Motivo errore;
    const std::string percorso = std::string(BW_SOURCE_DIR) + "/tests/fixtures/impedenza/" + nome;
    EXPECT_TRUE(LeggiFileIntero(percorso, MassimoByteMisura, byte, errore)) << percorso << ": " << errore;
    return byte;
}

Punti PuntiDi(const MisuraImpedenza& m)
{
    Punti p;
    for (std::size_t i = 0; i < m.Punti(); ++i)
        p.emplace_back(m.X[i], m.Y[i]);
    return p;
}

MisuraImpedenza Curva(const Punti& p)
{
    MisuraImpedenza m;
    for (const auto& [f, z] : p) {
        m.X.push_back(f);
        m.Y.push_back(z);
    }
    m.X.push_back(0);
    m.Y.push_back(0);
    return m;
}

const Punti Quattro = {{20, 8.1}, {25, 9.5}, {32, 40}, {40, 12.25}};

TEST(LeggiFileImpedenza, FixtureTable)
{
    struct Caso {
        const char* file;
        Punti punti;          // the records, when the file reads
        const char* errore;   // else the description
    };
    const Caso casi[] = {
        {"due_colonne.txt", Quattro, nullptr},
        {"tre_colonne_asterisco.ovl", Quattro, nullptr},   // CR LF, "*" header, phase ignored
        {"punto_e_virgola_tab.txt", Quattro, nullptr},     // ";" header, tabs, a comment between records
        {"virgola_decimale.txt", {{20.5, 8.1}, {25.25, 9.5}, {32, 40.75}, {40, 12.25}}, nullptr},
        {"virgola_separatore.txt", Quattro, nullptr},      // "20,8.1": the comma separates
        {"bom_utf8.txt", Quattro, nullptr},
        {"record_iniziali.txt", {{1, 5.7}, {20, 8.1}}, nullptr},  // 0 and 0.5 Hz ahead of the data dropped
        {"vuoto.txt", {}, "The file is empty."},
        {"solo_intestazione.txt", {}, "The file holds only its header line, no data."},
        {"solo_iniziali.txt", {}, "The file holds no record at 1 Hz or above."},
        {"un_numero.txt", {}, "Line 3: only one number (25): a data line needs a frequency and its value."},
        {"frequenza_zero.txt", {}, "Line 4: the frequency must be above 0 Hz (it reads 0)."},
        {"frequenza_negativa.txt", {}, "Line 2: the frequency must be above 0 Hz (it reads -20)."},
        {"impedenza_zero.txt", {}, "Line 3: the impedance must be above 0 ohm (it reads 0)."},
        {"discendente.txt", {},
         "Line 4: the frequency 25 Hz is lower than the one before (32 Hz): the sweep must run in rising frequency."},
        {"numero_enorme.txt", {}, "Line 3: the number '1e999' is too large."},
        {"non_numero.txt", {}, "Line 4: '32Hz' is not a number."},
        {"binario.bin", {}, "Line 3: the file holds binary data: it is not a text file of numbers."},
        {"riga_enorme.txt", {}, "Line 3: the line is longer than 4096 characters."},
    };
    for (const Caso& c : casi)
        for (const std::size_t parti : {0, 1, 2, 3, 5, 8}) {  // 0: as the import chooses
            SCOPED_TRACE(std::string(c.file) + " in " + std::to_string(parti) + " parts");
            const Punti prima = {{1, 2}, {3, 4}};
            MisuraImpedenza m = Curva(prima);
            ErroreFile e;
            const std::string byte = Fixture(c.file);
            const bool letto =
                parti == 0 ? LeggiFileImpedenza(byte, m, e) : LeggiFileImpedenzaInParti(byte, parti, m, e);
            if (c.errore) {
                EXPECT_FALSE(letto);
                EXPECT_EQ(e.Testo(test::Inglese()), c.errore);
                EXPECT_EQ(PuntiDi(m), prima);  // nothing changed
                EXPECT_EQ(m.X.size(), 3u);
            } else {
                ASSERT_TRUE(letto) << e.Testo(test::Inglese());
                EXPECT_EQ(PuntiDi(m), c.punti);
                // One spare element 0 after the records.
                ASSERT_EQ(m.X.size(), c.punti.size() + 1);
                ASSERT_EQ(m.Y.size(), c.punti.size() + 1);
                EXPECT_EQ(m.X.back(), 0);
                EXPECT_EQ(m.Y.back(), 0);
            }
        }
}

TEST(LeggiFileImpedenza, LeadingRecordsOnlyAheadOfTheData)
{
    MisuraImpedenza m;
    ErroreFile e;
    // Ahead of the data 0.5 Hz is dropped and 1 Hz is the first record.
    ASSERT_TRUE(LeggiFileImpedenza("h\n0.5 3\n0.999 4\n1 5\n", m, e));
    EXPECT_EQ(PuntiDi(m), (Punti{{1, 5}}));
    // After it a sub-hertz record is data, and a step down in frequency.
    EXPECT_FALSE(LeggiFileImpedenza("h\n1 5\n0.5 3\n", m, e));
    EXPECT_EQ(e.riga, 3);
    // A leading record's impedance is never looked at.
    ASSERT_TRUE(LeggiFileImpedenza("h\n0 0\n0.5 -1\n2 5\n", m, e));
    EXPECT_EQ(PuntiDi(m), (Punti{{2, 5}}));
    // Equal frequencies follow each other.
    ASSERT_TRUE(LeggiFileImpedenza("h\n2 5\n2 6\n", m, e));
    EXPECT_EQ(m.Punti(), 2u);
}

// A long sweep is read in parts, on several threads at once: in any number
// of parts the same curve as read line by line, or the same refusal at the
// same line, the file's first fault told wherever the parts are cut.
TEST(LeggiFileImpedenza, InPartsTheSameCurveOrTheSameFirstFault)
{
    constexpr int Dati = 3000;
    // The header, then data lines rising 0.5 Hz at a time with a comment
    // every 97 lines; `fine` cycles through the line ends given; line
    // `guasta` (counted from 1, the header included) replaced by `testo`.
    struct Sweep {
        std::vector<std::string> righe{"Freq(Hz) Z(ohm)"};
        Sweep(int iniziali = 0)
        {
            for (int i = 0; i < iniziali; ++i)
                righe.push_back("0.5 3");
            for (int i = 0; i < Dati; ++i) {
                if (i % 97 == 13)
                    righe.push_back("* a comment");
                righe.push_back(std::to_string(10 + i / 2) + (i % 2 ? ".5 " : " ") + std::to_string(6 + i % 5));
            }
        }
        Sweep& Guasta(int riga, std::string testo)
        {
            righe.at(static_cast<std::size_t>(riga - 1)) = std::move(testo);
            return *this;
        }
        std::string Testo(std::vector<const char*> fine = {"\n"}) const
        {
            std::string t;
            for (std::size_t i = 0; i < righe.size(); ++i)
                t += righe[i] + fine[i % fine.size()];
            return t;
        }
    };
    const std::size_t Ultima = Sweep().righe.size();
    struct Caso {
        const char* nome;
        std::string testo;
        int riga;  // the line refused, 0 when the file reads
    };
    std::vector<Caso> casi = {
        {"sound", Sweep().Testo(), 0},
        {"line ends of every kind", Sweep().Testo({"\n", "\r\n", "\r", "\r\n", "\n"}), 0},
        {"a Windows-1252 comment", Sweep().Guasta(500, "* 20\xB0" "C").Testo(), 0},
        {"leading records filling the first parts", Sweep(2000).Testo(), 0},
        {"a sub-hertz record after the data", Sweep(5).Guasta(1500, "0.5 3").Testo(), 1500},
        {"two faults: a line's first", Sweep().Guasta(900, "32Hz 5").Guasta(2500, "1 6").Testo(), 900},
        {"two faults: a record's first", Sweep().Guasta(900, "1 6").Guasta(2500, "32Hz 5").Testo(), 900},
        // Two faults a few lines apart, in one part whatever the cuts.
        {"a record's fault, then a line's", Sweep().Guasta(900, "1 6").Guasta(905, "25").Testo(), 900},
        {"a line's fault, then a record's", Sweep().Guasta(900, "25").Guasta(905, "1 6").Testo(), 900},
        {"no impedance, then the frequency back", Sweep().Guasta(900, "500 0").Guasta(903, "2 6").Testo(), 900},
        {"the last line too long", Sweep().Guasta(int(Ultima), "1" + std::string(5000, ' ') + "2").Testo(),
         int(Ultima)},
    };
    for (const int riga : {2, 3, 700, 1524, 2999, int(Ultima)}) {
        casi.push_back({"one number", Sweep().Guasta(riga, "25").Testo(), riga});
        casi.push_back({"impedance 0", Sweep().Guasta(riga, "9000 0").Testo({"\r\n"}), riga});
        // On the first data line 2 Hz is only a low start.
        casi.push_back({"frequency back", Sweep().Guasta(riga, "2 6").Testo({"\r"}), riga == 2 ? 0 : riga});
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + ", line " + std::to_string(c.riga));
        MisuraImpedenza attesa;
        ErroreFile eAtteso;
        const bool letta = LeggiFileImpedenzaInParti(c.testo, 1, attesa, eAtteso);
        ASSERT_EQ(letta, c.riga == 0) << eAtteso.Testo(test::Inglese());
        EXPECT_EQ(eAtteso.riga, c.riga);
        if (std::string(c.nome) == "sound") {
            EXPECT_EQ(attesa.Punti(), std::size_t(Dati));
        }
        for (std::size_t parti = 2; parti <= 8; ++parti) {
            SCOPED_TRACE(std::to_string(parti) + " parts");
            MisuraImpedenza m;
            ErroreFile e;
            EXPECT_EQ(LeggiFileImpedenzaInParti(c.testo, parti, m, e), letta);
            EXPECT_EQ(m.X, attesa.X);
            EXPECT_EQ(m.Y, attesa.Y);
            EXPECT_EQ(e.Testo(test::Inglese()), eAtteso.Testo(test::Inglese()));
        }
    }
}

// A record refused for what came before it, with a line that is no number
// two lines on, at every line of a short sweep and in 2 to 8 parts: wherever
// the cuts fall, the first record of a part included, the record's fault is
// the one told, at its line.
TEST(LeggiFileImpedenza, InPartsTheFirstFaultWhereverTheCutsFall)
{
    constexpr int Righe = 120;  // the header, then data lines 2 .. 121
    for (const char* indietro : {"5 6", "0.5 6", "0 6"})
        for (int guasta = 3; guasta + 2 <= Righe + 1; ++guasta) {
            std::string testo = "Freq Z\n";
            for (int riga = 2; riga <= Righe + 1; ++riga)
                testo += riga == guasta ? std::string(indietro) + "\n"
                         : riga == guasta + 2 ? std::string("7Hz 3\n")
                                              : std::to_string(10 + riga) + " 6\n";
            for (std::size_t parti = 1; parti <= 8; ++parti) {
                MisuraImpedenza m;
                ErroreFile e;
                ASSERT_FALSE(LeggiFileImpedenzaInParti(testo, parti, m, e));
                ASSERT_EQ(e.riga, guasta) << indietro << " at line " << guasta << " in " << parti << " parts";
                EXPECT_TRUE(m.X.empty());
            }
        }
}

// A long sweep's progress, read line by line or in parts: told on the
// calling thread, rising in steps of RecordPerAvanzamento, never past the
// records the reading takes (leading ones below 1 Hz are dropped, not
// taken: a bar that ran ahead on them would fall back at the end); asked to
// stop, the reading hands back nothing and leaves the curve and the reason
// alone.
TEST(LeggiFileImpedenza, ALongSweepTellsItsProgressAndStopsWhenAsked)
{
    constexpr int Iniziali = 30000, Record = 50000;  // some 700 KB
    std::string testo = "Freq(Hz) Z(ohm)\n";
    for (int i = 0; i < Iniziali; ++i)
        testo += "0.5 3\n";
    for (int i = 0; i < Record; ++i)
        testo += std::to_string(10 + i / 4) + "." + std::to_string(i % 4 * 25) + " " + std::to_string(6 + i % 9) +
                 "\n";
    MisuraImpedenza attesa;
    ErroreFile e;
    ASSERT_TRUE(LeggiFileImpedenzaInParti(testo, 1, attesa, e)) << e.Testo(test::Inglese());
    ASSERT_EQ(attesa.Punti(), std::size_t(Record));

    const std::thread::id chiamante = std::this_thread::get_id();
    for (const std::size_t parti : {1, 2, 4, 8}) {
        SCOPED_TRACE(std::to_string(parti) + " parts");
        std::vector<std::size_t> detti;
        bool altroFilo = false;
        MisuraImpedenza m;
        ASSERT_TRUE(LeggiFileImpedenzaInParti(testo, parti, m, e, [&](std::size_t record) {
            detti.push_back(record);
            altroFilo |= std::this_thread::get_id() != chiamante;
            return true;
        }));
        EXPECT_EQ(m.X, attesa.X);
        EXPECT_EQ(m.Y, attesa.Y);
        EXPECT_FALSE(altroFilo);
        ASSERT_FALSE(detti.empty());
        for (std::size_t k = 0; k < detti.size(); ++k) {
            EXPECT_EQ(detti[k] % RecordPerAvanzamento, 0u);
            EXPECT_LE(detti[k], std::size_t(Record));
            EXPECT_TRUE(k == 0 || detti[k] > detti[k - 1]);
        }

        const Punti prima = {{1, 2}};
        MisuraImpedenza fermata = Curva(prima);
        const Motivo comEra(std::string("as it was"));
        ErroreFile eFermata{7, comEra};
        int chiamate = 0;
        EXPECT_FALSE(LeggiFileImpedenzaInParti(testo, parti, fermata, eFermata, [&](std::size_t) {
            ++chiamate;
            return false;
        }));
        EXPECT_EQ(chiamate, 1);
        EXPECT_EQ(PuntiDi(fermata), prima);
        EXPECT_EQ(eFermata.riga, 7);
        EXPECT_EQ(eFermata.motivo, comEra);
    }
    // The import as it runs, the parts chosen by the processors.
    MisuraImpedenza m;
    ASSERT_TRUE(LeggiFileImpedenza(testo, m, e, [](std::size_t) { return true; }));
    EXPECT_EQ(m.X, attesa.X);
}

TEST(LeggiFileImpedenza, TheImportSkipsLineOneTheToolsReadIt)
{
    const std::string senzaIntestazione = "20 8.1\n25 9.5\n";
    MisuraImpedenza m;
    ErroreFile e;
    int H = 0;
    ASSERT_TRUE(LeggiFileImpedenza(senzaIntestazione, m, e));
    EXPECT_EQ(PuntiDi(m), (Punti{{25, 9.5}}));
    ASSERT_TRUE(LeggiImpedenzaStrumenti(senzaIntestazione, m, H, e));
    EXPECT_EQ(PuntiDi(m), (Punti{{20, 8.1}, {25, 9.5}}));
    // A header line is skipped by both.
    ASSERT_TRUE(LeggiImpedenzaStrumenti(Fixture("tre_colonne_asterisco.ovl"), m, H, e));
    EXPECT_EQ(PuntiDi(m), Quattro);
}

TEST(LeggiImpedenzaStrumenti, GraphHeightFromTheLargestImpedanceBelow19kHz)
{
    struct Caso {
        std::string file;
        int altezza;  // 0: refused
    };
    const Caso casi[] = {
        {"100 12.5\n", 22},                 // a half goes to the even integer
        {"100 13.5\n", 24},
        {"100 12.49\n200 3\n", 22},
        {"19000 80\n20000 90\n", 10},       // nothing below 19 kHz
        {"100 8\n18999.99 40\n19000 80\n", 50},
        {"100 7\n200 7\n", 17},
        {"100 32757.4\n", 32767},           // the largest height the graph holds
        {"100 32757.5\n", 0},               // rounds to 32758: no 16-bit height
        {"100 1e300\n", 0},
        {"30000 1e300\n", 10},              // above 19 kHz it counts for nothing
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        MisuraImpedenza m = Curva({{1, 1}});
        int H = -1;
        ErroreFile e;
        const bool letto = LeggiImpedenzaStrumenti(c.file, m, H, e);
        if (c.altezza == 0) {
            EXPECT_FALSE(letto);
            EXPECT_NE(test::InInglese(e.motivo).find("too high for the impedance graph"), std::string::npos) << e.motivo;
            EXPECT_EQ(H, -1);
            EXPECT_EQ(m.Punti(), 1u);
        } else {
            ASSERT_TRUE(letto) << e.Testo(test::Inglese());
            EXPECT_EQ(H, c.altezza);
        }
    }
    // The tools refuse what the import refuses.
    MisuraImpedenza m;
    int H = 0;
    ErroreFile e;
    EXPECT_FALSE(LeggiImpedenzaStrumenti(Fixture("discendente.txt"), m, H, e));
    EXPECT_EQ(e.riga, 4);
    EXPECT_FALSE(LeggiImpedenzaStrumenti(Fixture("solo_intestazione.txt"), m, H, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "The file holds no data: no line starts with a number.");
}

// The textbook electrical impedance of a driver in free air: the voice
// coil's Re and Le in series with the motional parallel resonance of
// Res = Re Qms / Qes at Fs.
struct Driver {
    double Re, Fs, Qms, Qes, Le;
    double Z(double f) const
    {
        const std::complex<double> j(0, 1);
        const double Res = Re * Qms / Qes;
        return std::abs(Re + j * 2.0 * M_PI * f * Le + Res / (1.0 + j * Qms * (f / Fs - Fs / f)));
    }
};

// A log-spaced sweep of `perDecade` points per decade from 5 Hz to 20 kHz,
// starting at an offset so that Fs falls between two points.
MisuraImpedenza Sweep(const Driver& d, int perDecade, double spostamento = 0.37)
{
    Punti p;
    for (int k = 0;; ++k) {
        const double f = 5 * std::pow(10.0, (k + spostamento) / perDecade);
        if (f > 20000)
            break;
        p.emplace_back(f, d.Z(f));
    }
    return Curva(p);
}

TEST(AnalizzaImpedenza, RecoversFsZmaxAndQmsOfASyntheticDriverWithinTheGrid)
{
    const Driver drivers[] = {
        {5.6, 32, 4.2, 0.42, 0},
        {6.4, 22, 8.5, 0.35, 0},
        {3.2, 55, 2.1, 0.6, 0},
        {7.0, 95, 3.0, 0.9, 0},
        {5.6, 32, 4.2, 0.42, 0.0006},  // the coil's inductance lifts the top end
    };
    for (int perDecade : {100, 400, 2000}) {
        const double q = std::pow(10.0, 1.0 / perDecade);  // one grid step, as a ratio
        for (const Driver& d : drivers) {
            SCOPED_TRACE(testing::Message() << "Fs " << d.Fs << " Qms " << d.Qms << ", " << perDecade << "/decade");
            AnalisiImpedenza a;
            ErroreFile e;
            ASSERT_TRUE(AnalizzaImpedenza(Sweep(d, perDecade), d.Re, a, e)) << e.Testo(test::Inglese());

            // Fs: a grid point within half a step of the true resonance.
            EXPECT_LE(std::fabs(std::log(a.Fs / d.Fs)), std::log(q) / 2 + 1e-12);
            // Zmax: the textbook peak Re (1 + Qms / Qes), no higher, no lower
            // than the curve half a step away.
            const double ZmaxVero = d.Le == 0 ? d.Re * (1 + d.Qms / d.Qes) : d.Z(d.Fs);
            const double ZmaxMinimo = std::min(d.Z(d.Fs * std::sqrt(q)), d.Z(d.Fs / std::sqrt(q)));
            EXPECT_LE(a.Zmax, ZmaxVero * (1 + 1e-9));
            EXPECT_GE(a.Zmax, ZmaxMinimo);
            EXPECT_EQ(a.OffsetGraficoImpedenza, static_cast<int>(a.Zmax) + 10);

            // The crossings of Re sqrt(r0): for this model |Z| = Re sqrt(r0)
            // where Qms (f/Fs - Fs/f) = +/-sqrt(r0), r0 = 1 + Qms/Qes, so
            // f1,2 = Fs (sqrt(1 + k^2/4) -/+ k/2) with k = sqrt(r0)/Qms.
            const double k = std::sqrt(1 + d.Qms / d.Qes) / d.Qms;
            const double f1 = d.Fs * (std::sqrt(1 + k * k / 4) - k / 2);
            const double f2 = d.Fs * (std::sqrt(1 + k * k / 4) + k / 2);
            if (d.Le == 0) {
                EXPECT_NEAR(a.fA, f2, f2 * (q - 1));
                EXPECT_NEAR(a.fB, f1, f1 * (q - 1) + d.Fs * (q - 1));
                EXPECT_FALSE(a.fBPiuVicina);
                EXPECT_NEAR(a.Banda, f2 - f1, (f1 + f2) * (q - 1) + d.Fs * (q - 1));
                // Qms back within what the grid's resolution allows: the
                // bandwidth's error, Fs's and the sampled peak's.
                const double errore = ((f1 + f2) * (q - 1) + d.Fs * (q - 1)) / (f2 - f1) + (q - 1) +
                                      (ZmaxVero - ZmaxMinimo) / ZmaxVero;
                EXPECT_NEAR(a.Qms, d.Qms, d.Qms * errore);
            } else {
                EXPECT_NEAR(a.Qms, d.Qms, d.Qms * 0.02);
            }
            // Zmin: the lowest point above Fs, close to Re without the coil.
            EXPECT_GE(a.Zmin, d.Re);
            if (d.Le == 0)
                EXPECT_LT(a.Zmin, d.Re * 1.001);
            else
                EXPECT_LT(a.Zmin, d.Re * 1.2);
            EXPECT_NEAR(a.r0, a.Zmax / d.Re, 1e-12 * a.r0);
            EXPECT_NEAR(a.Zx, d.Re * std::sqrt(a.Zmax / d.Re), 1e-12 * a.Zx);
            EXPECT_NEAR(a.fBest, a.Fs * a.Fs / a.fA, 1e-9);
        }
    }
}

TEST(AnalizzaImpedenza, TheWoofersFileDerivesItsParameters)
{
    // A three-column CR LF export of a woofer with Re 5.6, Fs 32, Qms 4.2,
    // Qes 0.42 and Le 0.6 mH at 48 points per octave.
    MisuraImpedenza m;
    ErroreFile e;
    ASSERT_TRUE(LeggiFileImpedenza(Fixture("woofer_tre_colonne.txt"), m, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(m.Punti(), 527u);
    AnalisiImpedenza a;
    ASSERT_TRUE(AnalizzaImpedenza(m, 5.6, a, e)) << e.Testo(test::Inglese());
    const double q = std::pow(2.0, 1.0 / 48);
    EXPECT_NEAR(a.Fs, 32, 32 * (q - 1));
    EXPECT_NEAR(a.Zmax, 5.6 * (1 + 10), 1.0);
    EXPECT_NEAR(a.Qms, 4.2, 4.2 * 0.05);
}

// One analysis of a hand-made curve for Re = 4 (Zx = 4 sqrt(Zmax / 4)).
struct CasoCurva {
    const char* nome;
    Punti punti;
    double Fs, Zmax, Zmin, fA, fB;
    bool piuVicina;
};

TEST(AnalizzaImpedenza, EdgeCasesOfThePeakZminAndTheCrossings)
{
    // With Zmax 64: Zx = 16; the falling crossing 100 -> 150 gives fA = 125,
    // so fBest = 50^2 / 125 = 20 and the lower window is 10 .. 30 Hz.
    const Punti sopra = {{50, 64}, {100, 20}, {150, 8}, {20000, 5}};
    auto con = [&](Punti sotto) {
        sotto.insert(sotto.end(), sopra.begin(), sopra.end());
        return sotto;
    };
    const CasoCurva casi[] = {
        {"crossing in the window", con({{10, 10}, {20, 12}, {25, 20}}), 50, 64, 5, 125, 22.5, false},
        {"predecessor just inside fBest + 10", con({{10, 20}, {29.99, 12}, {40, 30}}), 50, 64, 5, 125, 34.995, false},
        {"predecessor at exactly fBest - 10: the nearest crossing", con({{10, 12}, {20, 20}, {25, 30}}), 50, 64, 5,
         125, 15, true},
        {"predecessor at exactly fBest + 10: the nearest crossing", con({{10, 20}, {30, 12}, {40, 30}}), 50, 64, 5,
         125, 35, true},
        {"of two crossings outside the window the nearer to fBest",
         con({{8, 12}, {16, 20}, {18, 12}, {30, 12}, {40, 30}}), 50, 64, 5, 125, 12, true},
        {"equal peaks: the first stays", {{20, 10}, {40, 64}, {50, 64}, {100, 20}, {150, 8}}, 40, 64, 8, 125, 30,
         false},
        {"records at exactly 10 and 300 Hz are never the peak",
         {{10, 100}, {20, 12}, {40, 50}, {100, 20}, {150, 8}, {300, 100}}, 40, 50, 8, 125, 30, false},
        {"the last record belongs to the analysis", {{20, 10}, {40, 64}, {100, 20}, {150, 8}}, 40, 64, 8, 125, 30,
         false},
    };
    for (const CasoCurva& c : casi) {
        SCOPED_TRACE(c.nome);
        AnalisiImpedenza a;
        ErroreFile e;
        ASSERT_TRUE(AnalizzaImpedenza(Curva(c.punti), 4, a, e)) << e.Testo(test::Inglese());
        EXPECT_EQ(a.Fs, c.Fs);
        EXPECT_EQ(a.Zmax, c.Zmax);
        EXPECT_EQ(a.Zmin, c.Zmin);
        EXPECT_DOUBLE_EQ(a.fA, c.fA);
        EXPECT_DOUBLE_EQ(a.fB, c.fB);
        EXPECT_EQ(a.fBPiuVicina, c.piuVicina);
        EXPECT_DOUBLE_EQ(a.Banda, c.fA - c.fB);
        EXPECT_DOUBLE_EQ(a.Qms, std::sqrt(c.Zmax / 4) * c.Fs / (c.fA - c.fB));
        EXPECT_EQ(a.OffsetGraficoImpedenza, static_cast<int>(c.Zmax) + 10);
    }
}

TEST(AnalizzaImpedenza, ZminAndTheUpperCrossingStopAt20kHz)
{
    // Re 100, Zmax 2000: Zx = 100 sqrt(20) = 447.2. Every record above Fs up
    // to 20 kHz lies above 500 ohm: Zmin stays 500; the record at 25 kHz is
    // no Zmin, but a predecessor at exactly 20 kHz still gives fA.
    Punti p = {{20, 300}, {30, 460}, {50, 2000}, {1000, 900}, {20000, 600}, {25000, 400}};
    AnalisiImpedenza a;
    ErroreFile e;
    ASSERT_TRUE(AnalizzaImpedenza(Curva(p), 100, a, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(a.Zmin, 500);
    EXPECT_EQ(a.fA, 22500);
    EXPECT_EQ(a.fB, 25);
    // A record at exactly 20 kHz below 500 ohm is Zmin.
    p[4].second = 450;
    ASSERT_TRUE(AnalizzaImpedenza(Curva(p), 100, a, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(a.Zmin, 450);
    // A predecessor above 20 kHz gives no upper crossing.
    p = {{20, 300}, {30, 460}, {50, 2000}, {20000.5, 600}, {25000, 400}};
    EXPECT_FALSE(AnalizzaImpedenza(Curva(p), 100, a, e));
    EXPECT_EQ(test::InInglese(e.motivo).rfind("No upper crossing", 0), 0u) << e.motivo;
}

TEST(AnalizzaImpedenza, RefusesWithAReasonAndWritesNothing)
{
    const Punti buona = {{10, 10}, {20, 12}, {25, 20}, {50, 64}, {100, 20}, {150, 8}};
    struct Caso {
        const char* nome;
        Punti punti;
        double Re;
        const char* motivo;  // the start of the reason
    };
    const double nan = std::nan("");
    const Caso casi[] = {
        {"Re 0", buona, 0, "Re must be greater than 0"},
        {"Re negative", buona, -4, "Re must be greater than 0"},
        {"Re not a number", buona, nan, "Re must be greater than 0"},
        {"Re infinite", buona, HUGE_VAL, "Re must be greater than 0"},
        {"Re equal to Zmax", buona, 64, "Re must be smaller than Zmax (Re 64 ohm, Zmax 64 ohm)."},
        {"Re above Zmax", buona, 70, "Re must be smaller than Zmax"},
        {"no record at all", {}, 4, "No impedance peak between 10 and 300 Hz."},
        {"the peak outside 10 .. 300 Hz", {{5, 60}, {10, 64}, {300, 60}, {400, 8}}, 4,
         "No impedance peak between 10 and 300 Hz."},
        {"no fall back through Zx above Fs", {{20, 12}, {25, 20}, {50, 64}, {100, 40}, {150, 30}}, 4,
         "No upper crossing: above Fs the impedance does not fall back to Re*sqrt(Zmax/Re) = 16 ohm up to 20000 Hz."},
        {"no rise through Zx below Fs", {{20, 30}, {25, 40}, {50, 64}, {100, 20}, {150, 8}}, 4,
         "No lower crossing: below Fs the impedance does not rise through Re*sqrt(Zmax/Re) = 16 ohm."},
        {"a peak too high for the graph", {{20, 12}, {50, 40000}, {100, 8}}, 4,
         "The impedance peak of 40000 ohm is too high for the impedance graph."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AnalisiImpedenza a;
        a.Fs = 123;
        ErroreFile e;
        EXPECT_FALSE(AnalizzaImpedenza(Curva(c.punti), c.Re, a, e));
        EXPECT_EQ(e.riga, 0);
        EXPECT_EQ(test::InInglese(e.motivo).rfind(c.motivo, 0), 0u) << e.motivo;
        EXPECT_EQ(a.Fs, 123);  // nothing written
    }
    // The highest peak the graph holds: 32757 + 10.
    AnalisiImpedenza a;
    ErroreFile e;
    ASSERT_TRUE(AnalizzaImpedenza(Curva({{20, 12}, {25, 200}, {50, 32757.9}, {100, 1000}, {150, 8}}), 4, a, e))
        << e.Testo(test::Inglese());
    EXPECT_EQ(a.OffsetGraficoImpedenza, 32767);
}

TEST(AnalizzaImpedenza, TheSpareElementTakesNoPart)
{
    MisuraImpedenza m = Curva({{20, 12}, {25, 20}, {50, 64}, {100, 20}, {150, 8}});
    // A spare element that would be a higher peak if it were counted.
    m.X.back() = 60;
    m.Y.back() = 1000;
    AnalisiImpedenza a;
    ErroreFile e;
    ASSERT_TRUE(AnalizzaImpedenza(m, 4, a, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(a.Zmax, 64);
    // Arrays of different lengths: only the records both hold.
    m.Y.resize(3);
    EXPECT_FALSE(AnalizzaImpedenza(m, 4, a, e));
}

TEST(LeggiFileImpedenza, MutatedFilesNeverCrashAndKeepTheReadersPromises)
{
    std::vector<std::string> semi;
    for (const char* f : {"tre_colonne_asterisco.ovl", "virgola_decimale.txt", "punto_e_virgola_tab.txt",
                          "record_iniziali.txt", "woofer_tre_colonne.txt"})
        semi.push_back(Fixture(f));
    int letti = 0, rifiutati = 0, analizzati = 0;
    test::ProvaMutazioni(semi, 1500, 20240514u, [&](const std::string& byte) {
        MisuraImpedenza m;
        ErroreFile e;
        if (!LeggiFileImpedenza(byte, m, e)) {
            ++rifiutati;
            ASSERT_FALSE(e.motivo.Vuoto());
            ASSERT_EQ(m.X.size(), 0u);
            return;
        }
        ++letti;
        ASSERT_EQ(m.X.size(), m.Y.size());
        ASSERT_GE(m.Punti(), 1u);
        for (std::size_t i = 0; i < m.Punti(); ++i) {
            ASSERT_TRUE(std::isfinite(m.X[i]));
            ASSERT_GE(m.X[i], 1);  // sub-hertz records only ever lead, and are dropped
            ASSERT_GT(m.Y[i], 0);
            ASSERT_TRUE(std::isfinite(m.Y[i]));
            if (i > 0) {
                ASSERT_GE(m.X[i], m.X[i - 1]);
            }
        }
        for (double Re : {0.5, 5.6, 50.0}) {
            AnalisiImpedenza a;
            if (!AnalizzaImpedenza(m, Re, a, e)) {
                ASSERT_FALSE(e.motivo.Vuoto());
                continue;
            }
            ++analizzati;
            for (double v : {a.Fs, a.Zmax, a.Zmin, a.r0, a.Zx, a.fA, a.fBest, a.fB, a.Banda, a.Qms})
                ASSERT_TRUE(std::isfinite(v));
            ASSERT_GT(a.Banda, 0);
            ASSERT_GT(a.Qms, 0);
            ASSERT_LE(a.OffsetGraficoImpedenza, AltezzaMassimaGrafico);
        }
        int H = 0;
        if (LeggiImpedenzaStrumenti(byte, m, H, e)) {
            ASSERT_TRUE(H >= 10 && H <= AltezzaMassimaGrafico);
        }
    });
    // The run reaches both outcomes and the analysis.
    EXPECT_GT(letti, 500);
    EXPECT_GT(rifiutati, 500);
    EXPECT_GT(analizzati, 100);
}

}  // namespace
}  // namespace bw
