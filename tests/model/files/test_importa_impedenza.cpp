// The import's progress bar and when Import Impedance Transducer follows Re.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/files/ImportaImpedenza.h"
#include "tests/model/MotiviProva.h"

#include <unistd.h>

namespace bw {
namespace {

TEST(AvanzamentoImpedenza, TotalFromTheFilesLength)
{
    struct Caso {
        std::uintmax_t byte;
        long long totale;
    };
    const Caso casi[] = {
        {0, 1},            // an empty file still divides by something
        {9, 1},
        {10, 1},
        {25, 2},
        {5273, 527},       // a woofer's 48-points-per-octave export
        {168660, 16866},   // L / 10 below the table's first bound, as above it
        {168661, 16866},
        {666920, 66692},
        {666921, 63516},   // 666921 / 10.5 = 63516.28
        {1391952, 132566}, // 1391952 / 10.5 = 132566.86
        {1391953, 130089}, // 1391953 / 10.7 = 130089.07
        {4000000, 373831}, // 4000000 / 10.7 = 373831.78
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(TotaleAvanzamento(c.byte), c.totale);
        EXPECT_EQ(AvanzamentoImpedenza(c.byte).Totale(), c.totale);
    }
}

TEST(AvanzamentoImpedenza, ValueRoundsHalfToEvenAndStopsBelow100)
{
    // Total 8 (an 80-byte file): the steps show 12.5 -> 12, 25, 37.5 -> 38,
    // 50, 62.5 -> 62, 75, 87.5 -> 88, then 100 is never shown.
    AvanzamentoImpedenza a(80);
    ASSERT_EQ(a.Totale(), 8);
    const int attesi[] = {12, 25, 38, 50, 62, 75, 88, 88, 88, 88};
    for (int atteso : attesi) {
        a.Passi(1);
        EXPECT_EQ(a.Valore(), atteso) << "step " << a.Conteggio();
    }
    // Total 200: 199 steps are 99.5, which goes to the even 100, so the bar
    // keeps the 99 of step 198.
    AvanzamentoImpedenza b(2000);
    b.Passi(198);
    EXPECT_EQ(b.Valore(), 99);
    b.Passi(1);
    EXPECT_EQ(b.Valore(), 99);
    // Many steps at once leave what the last step below 100 showed.
    AvanzamentoImpedenza c(2000);
    c.Passi(100);
    EXPECT_EQ(c.Valore(), 50);
    c.Passi(100000);
    EXPECT_EQ(c.Valore(), 99);
    // A single-step total: the first step is 100, never shown.
    AvanzamentoImpedenza d(3);
    d.Passi(1);
    EXPECT_EQ(d.Valore(), 0);
    // Nothing for nothing.
    AvanzamentoImpedenza e(80);
    e.Passi(0);
    e.Passi(-3);
    EXPECT_EQ(e.Conteggio(), 0);
    EXPECT_EQ(e.Valore(), 0);
}

TEST(AvanzamentoImpedenza, AnalysisPassesCountTheRecordsTheyVisit)
{
    // Records 10, 20, ..., 100 Hz; crossings at 75 (closed by record 80,
    // index 7) and 25 (closed by 30, index 2).
    MisuraImpedenza m;
    for (int f = 10; f <= 100; f += 10) {
        m.X.push_back(f);
        m.Y.push_back(1);
    }
    m.X.push_back(0);
    m.Y.push_back(0);
    AnalisiImpedenza a;
    a.fA = 75;
    a.fB = 25;
    EXPECT_EQ(PassiAnalisiImpedenza(m, a), 10 + 8 + 3);
    // A crossing past the last record visits them all.
    a.fA = 100;
    EXPECT_EQ(PassiAnalisiImpedenza(m, a), 10 + 10 + 3);
    EXPECT_EQ(PassiAnalisiImpedenza(MisuraImpedenza{}, a), 0);
}

// The long sweep's reading away from the window: the bar's value every
// RecordPerAvanzamento records, the same record as the plain reading, and
// a reading stopped half-way that hands back nothing to use.
TEST(LeggiImpedenzaConAvanzamento, TellsTheBarAsItGoesAndStopsWhenAsked)
{
    const std::filesystem::path percorso =
        std::filesystem::temp_directory_path() / ("sweep-avanzamento-" + std::to_string(::getpid()) + ".txt");
    constexpr int record = 10000;
    std::string testo = "Hz ohm\n";
    char riga[48];
    for (int i = 1; i <= record; ++i) {
        std::snprintf(riga, sizeof riga, "%d %d.5\n", 10 + i, 6 + i % 7);
        testo += riga;
    }
    std::ofstream(percorso, std::ios::binary) << testo;
    // By hand: one step a record over the length / 10 (below 168 661 bytes).
    const double totale = std::floor(double(testo.size()) / 10);
    auto percento = [&](int n) { return static_cast<int>(std::nearbyint(n * 100.0 / totale)); };

    for (const int fermaDopo : {0, 1, 2}) {  // 0: never stopped
        SCOPED_TRACE(fermaDopo);
        FileAperto file;
        Motivo errore;
        ASSERT_TRUE(ApriFileIntero(percorso.string(), MassimoByteMisura, file, errore)) << errore;
        EXPECT_EQ(file.Dimensione(), testo.size());
        LetturaImpedenza l;
        std::vector<int> valori;
        const bool finita = LeggiImpedenzaConAvanzamento(file, l, [&](int v) {
            valori.push_back(v);
            return fermaDopo == 0 || int(valori.size()) < fermaDopo;
        });
        EXPECT_FALSE(file.Aperto());  // closed once read
        if (fermaDopo == 0) {
            EXPECT_TRUE(finita);
            EXPECT_EQ(valori, (std::vector<int>{percento(4096), percento(8192)}));
            ASSERT_TRUE(l.letto && l.valida);
            EXPECT_EQ(l.byte, testo.size());
            ASSERT_EQ(l.misura.X.size(), std::size_t(record) + 1);
            EXPECT_EQ(l.misura.X[record - 1], 10 + record);
            EXPECT_EQ(l.misura.Y[6], 6.5);  // record 7: 6 + 7 % 7
        } else {
            EXPECT_FALSE(finita);
            EXPECT_EQ(valori.size(), std::size_t(fermaDopo));
            EXPECT_TRUE(l.misura.X.empty());
        }
    }
    std::filesystem::remove(percorso);
}

TEST(ImportaImpedenzaDaRe, OnlyAnImpedanceProjectWithoutACurveFollowsRe)
{
    struct Caso {
        bool daImpedenza;
        double FsImpedenza;
        const char* re;
        std::optional<bool> atteso;
    };
    const Caso casi[] = {
        {true, 0, "", false},      // a fresh sheet, or Re emptied
        {true, 0, "6.2", true},
        {true, 0, "0.01", true},
        {true, 0, "0", false},     // reads 0
        {true, 0, "0.", false},
        {true, 0, ".", false},
        {true, 32, "6.2", std::nullopt},   // a curve is imported: the import set the menu
        {true, 32, "", std::nullopt},
        {false, 0, "6.2", std::nullopt},   // entered parameters: the New command set it
        {false, 0, "", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.re) + (c.daImpedenza ? " impedance" : " entered") +
                     " Fs " + std::to_string(c.FsImpedenza));
        EXPECT_EQ(ImportaImpedenzaDaRe(c.daImpedenza, c.FsImpedenza, c.re), c.atteso);
    }
}

TEST(RegolaCampoMisurato, EmptyWaitsForTheImportOnlyBeforeIt)
{
    using R = RegolaZero;
    struct Caso {
        R regola;
        bool daImpedenza;
        double FsImpedenza;
        R attesa;
    };
    const Caso casi[] = {
        {R::VuotoONullo, true, 0, R::NulloSeScritto},  // before the import: empty may wait
        {R::VuotoONullo, true, 28, R::VuotoONullo},    // imported: the field's own rule
        {R::VuotoONullo, false, 0, R::VuotoONullo},    // entered parameters
        {R::NulloSeScritto, true, 0, R::NulloSeScritto},
        {R::Nessuna, true, 0, R::Nessuna},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(RegolaCampoMisurato(c.regola, c.daImpedenza, c.FsImpedenza), c.attesa);
    // So the empty text passes and a zero is still refused.
    const R r = RegolaCampoMisurato(R::VuotoONullo, true, 0);
    EXPECT_FALSE(ZeroRifiutato(r, "", false));
    EXPECT_TRUE(ZeroRifiutato(r, "0.", false));
}

}  // namespace
}  // namespace bw
