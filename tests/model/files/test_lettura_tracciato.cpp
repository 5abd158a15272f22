// Reading a trace file back: the colour and the points, a trace written by
// the program reading back as the graphs draw it, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/curves/DisegnoGrafici.h"
#include "model/files/FileTesto.h"
#include "model/curves/Immagine.h"
#include "model/files/LetturaTracciato.h"
#include "model/files/SequenzeFase.h"
#include "model/files/Tracciato.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

std::string Fixture(const std::string& nome)
{
    std::string byte;
    Motivo errore;
    const std::string percorso = std::string(BW_SOURCE_DIR) + "/tests/fixtures/tracciato/" + nome;
    EXPECT_TRUE(LeggiFileIntero(percorso, MassimoByteMisura, byte, errore)) << percorso << ": " << errore;
    return byte;
}

TEST(LeggiTracciato, FixtureTable)
{
    struct Caso {
        const char* file;
        std::uint32_t colore;
        Curva X, Y;           // with the spare element
        const char* errore;
    };
    const Caso casi[] = {
        {"rosso.trc", 255, {20.5, 30, 40.25, 0}, {-0.5, 0.25, 0.333333333333333, 0}, nullptr},
        {"blu_lf.trc", 16711680, {0.0001, -12.5, 7, 0}, {0.0000001, 100, 8, 0}, nullptr},
        {"vuoto.trc", 0, {}, {}, "The file is empty."},
        {"solo_colore.trc", 0, {}, {}, "The trace holds its colour but no point."},
        {"senza_colore.trc", 0, {}, {},
         "Line 1: the first line must hold the trace's colour alone, a whole number from 0 to 16777215."},
        {"colore_fuori.trc", 0, {}, {},
         "Line 1: the first line must hold the trace's colour alone, a whole number from 0 to 16777215."},
        {"punto_singolo.trc", 0, {}, {},
         "Line 3: only one number (30): a data line needs a frequency and its value."},
        {"valore_enorme.trc", 0, {}, {}, "Line 2: the point (20, 1E+300) lies beyond 1000000, outside every graph."},
        // A line of two points, and one with a third column: never read as
        // their first point with the rest dropped.
        {"due_punti.trc", 0, {}, {},
         "Line 3: \"30 2 40 3\" is not one point: a trace holds one point a line, x then y."},
        {"tre_numeri.trc", 0, {}, {},
         "Line 3: \"30    -95    180\" is not one point: a trace holds one point a line, x then y."},
        {"binario.bin", 0, {}, {}, "Line 3: the file holds binary data: it is not a text file of numbers."},
        {"riga_enorme.trc", 0, {}, {}, "Line 2: the line is longer than 4096 characters."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        TracciatoLetto t;
        t.colore = 7;
        ErroreFile e;
        const bool letto = LeggiTracciato(Fixture(c.file), t, e);
        if (c.errore) {
            EXPECT_FALSE(letto);
            EXPECT_EQ(e.Testo(test::Inglese()), c.errore);
            EXPECT_EQ(t.colore, 7u);
            EXPECT_TRUE(t.X.empty());
        } else {
            ASSERT_TRUE(letto) << e.Testo(test::Inglese());
            EXPECT_EQ(t.colore, c.colore);
            EXPECT_EQ(t.X, c.X);
            EXPECT_EQ(t.Y, c.Y);
        }
    }
}

TEST(LeggiTracciato, TheColourLineHoldsTheColourAlone)
{
    struct Caso {
        const char* testo;
        bool letto;
        std::uint32_t colore;
    };
    const Caso casi[] = {
        {" 0 \r\n1 2\r\n", true, 0},
        {"16777215\n1 2\n", true, 0xFFFFFF},
        {"* saved trace\n\n 255 \n1 2\n", true, 255},  // comments and blanks ahead of it
        {"\xEF\xBB\xBF 255\n1 2\n", true, 255},
        {"255 3\n1 2\n", false, 0},   // a point, not a colour line
        {"255.0\n1 2\n", false, 0},
        {"-255\n1 2\n", false, 0},
        {"+255\n1 2\n", false, 0},
        {"2e2\n1 2\n", false, 0},
        {"99999999999\n1 2\n", false, 0},
    };
    for (const Caso& c : casi) {
        TracciatoLetto t;
        ErroreFile e;
        EXPECT_EQ(LeggiTracciato(c.testo, t, e), c.letto) << c.testo;
        if (c.letto) {
            EXPECT_EQ(t.colore, c.colore);
        }
    }
    // Points in other shapes: tabs, commas, decimal commas, separators
    // after the point.
    TracciatoLetto t;
    ErroreFile e;
    ASSERT_TRUE(LeggiTracciato(" 255 \n1\t2\n3,4\n5,5 6,5\n7 8;\n9;10 , \n", t, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(t.X, (Curva{1, 3, 5.5, 7, 9, 0}));
    EXPECT_EQ(t.Y, (Curva{2, 4, 6.5, 8, 10, 0}));
}

TEST(LeggiTracciato, ALineIsOnePointOrTheTraceIsRefusedAtIt)
{
    // Whatever stands after the point, in any of the shapes a point is
    // written in, refuses the trace at that line: the graph would draw the
    // first point and lose the rest without a word.
    struct Caso {
        const char* riga;
        const char* citata;
    };
    const Caso casi[] = {
        {"30 2 40 3", "30 2 40 3"},
        {"30    2    -170", "30    2    -170"},
        {"30,2,40", "30,2,40"},
        {"30,5 2,5 40,5", "30,5 2,5 40,5"},
        {"30;2;40;3", "30;2;40;3"},
        {"\t30\t2\t3", "30\t2\t3"},
        {"30 2 dB", "30 2 dB"},
        {"30 2 x", "30 2 x"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 1..."},
    };
    for (const Caso& c : casi) {
        const std::string testo = std::string(" 255 \r\n20    1\r\n") + c.riga + "\r\n50    4\r\n";
        TracciatoLetto t;
        ErroreFile e;
        EXPECT_FALSE(LeggiTracciato(testo, t, e)) << c.riga;
        EXPECT_EQ(e.riga, 3) << c.riga;
        EXPECT_EQ(e.Testo(test::Inglese()), std::string("Line 3: \"") + c.citata +
                                 "\" is not one point: a trace holds one point a line, x then y.")
            << c.riga;
        EXPECT_TRUE(t.X.empty());
    }

    // The phase-offset tool refuses the same file at the same line: every
    // reader of a trace holds one point a line.
    const std::string due = Fixture("due_punti.trc");
    TracciatoLetto t;
    ErroreFile e;
    EXPECT_FALSE(LeggiTracciato(due, t, e));
    const LetturaSequenza fase = LeggiTracciatoFase(due);
    ASSERT_FALSE(fase.ok());
    EXPECT_EQ(fase.errore.motivo, MotivoSequenza::PuntoNonValido);
    EXPECT_EQ(fase.errore.riga, e.riga);
}

// The segments a graph draws for a curve.
std::size_t Segmenti(const Curva& X, const Curva& Y)
{
    Immagine pic;
    DisegnaCurva(X, Y, 100, pic, 255);
    return pic.segmenti().size();
}

TEST(LeggiTracciato, ATraceSavedByTheProgramReadsBackWithOnePointFewer)
{
    // A box-response overlay: 6827 points and the spare element.
    Curva X, Y;
    double f = 0;
    for (int i = 0; i < 6827; ++i) {
        f = f + 0.7324;
        X.push_back(20 * std::log10(f));
        Y.push_back(40 + 12 * std::sin(i / 300.0) - 1.0 / 3);
    }
    X.push_back(0);
    Y.push_back(0);
    TracciatoLetto t;
    ErroreFile e;
    ASSERT_TRUE(LeggiTracciato(TestoTracciato(16711680, X, Y), t, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(t.colore, 16711680u);
    // The writer leaves out the last point: 6826 points and the spare element.
    ASSERT_EQ(t.Punti(), 6826u);
    ASSERT_EQ(t.X.size(), 6827u);
    for (std::size_t i = 0; i < t.Punti(); ++i) {
        ASSERT_NEAR(t.X[i], X[i], 1e-13 * 80) << i;  // 15 significant digits
        ASSERT_NEAR(t.Y[i], Y[i], 1e-13 * 60) << i;
    }
    EXPECT_EQ(t.X.back(), 0);
    EXPECT_EQ(t.Y.back(), 0);
    // Drawn, the overlay joins its first 6826 points, the trace its first 6825.
    EXPECT_EQ(Segmenti(X, Y), 6825u);
    EXPECT_EQ(Segmenti(t.X, t.Y), 6824u);

    // Three point lines draw one segment; one or two read but draw nothing.
    for (int righe : {1, 2, 3}) {
        std::string testo = " 255 \r\n";
        for (int k = 0; k < righe; ++k)
            testo += std::to_string(20 + k) + "    " + std::to_string(k) + "\r\n";
        ASSERT_TRUE(LeggiTracciato(testo, t, e)) << righe;
        EXPECT_EQ(Segmenti(t.X, t.Y), righe == 3 ? 1u : 0u) << righe;
    }
}

TEST(LeggiTracciato, MutatedFilesNeverCrashAndKeepTheReadersPromises)
{
    Curva X, Y;
    for (int i = 0; i < 400; ++i) {
        X.push_back(20 + i * 0.1);
        Y.push_back(-180 + i * 0.9);
    }
    X.push_back(0);
    Y.push_back(0);
    const std::vector<std::string> semi = {Fixture("rosso.trc"), Fixture("blu_lf.trc"), TestoTracciato(255, X, Y)};
    int letti = 0, rifiutati = 0;
    test::ProvaMutazioni(semi, 2500, 4106u, [&](const std::string& byte) {
        TracciatoLetto t;
        ErroreFile e;
        if (!LeggiTracciato(byte, t, e)) {
            ++rifiutati;
            ASSERT_FALSE(e.motivo.Vuoto());
            ASSERT_TRUE(t.X.empty());
            return;
        }
        ++letti;
        ASSERT_LE(t.colore, 0xFFFFFFu);
        ASSERT_EQ(t.X.size(), t.Y.size());
        ASSERT_GE(t.Punti(), 1u);
        for (std::size_t i = 0; i < t.Punti(); ++i) {
            ASSERT_LE(std::fabs(t.X[i]), ValoreMassimoTracciato);
            ASSERT_LE(std::fabs(t.Y[i]), ValoreMassimoTracciato);
        }
        ASSERT_EQ(t.X.back(), 0);
        ASSERT_EQ(t.Y.back(), 0);
    });
    EXPECT_GT(letti, 1000);
    EXPECT_GT(rifiutati, 1000);
}

}  // namespace
}  // namespace bw
