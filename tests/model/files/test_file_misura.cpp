// The line reader of the measurement files: how one line splits into its
// numbers, and how a file's lines are walked, skipped and refused.
#include <charconv>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/files/FileMisura.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

TEST(LeggiRiga, SplitsALineIntoItsFirstTwoNumbers)
{
    struct Caso {
        const char* riga;
        int quanti;
        double a, b;
    };
    const Caso casi[] = {
        {"20 8.1", 2, 20, 8.1},
        {"  20\t\t8.1\t-45.5  ", 2, 20, 8.1},      // a phase column ignored
        {"20 8.1 -45.5 extra words", 2, 20, 8.1},  // whatever follows the two numbers
        {"20,5 8,3", 2, 20.5, 8.3},                // decimal commas between blanks
        {"20,5;8,3", 2, 20.5, 8.3},
        {"20,5\t8,3\t-1,25", 2, 20.5, 8.3},
        {"20;8.1", 2, 20, 8.1},
        {"20,8.1", 2, 20, 8.1},    // no other separator: the comma separates
        {"20,5", 2, 20, 5},        // ... even where it looks like a decimal comma
        {"20,5,8,3", 2, 20, 5},
        {"20, 8.1", 2, 20, 8.1},   // blanks and a comma
        {"20 ,8.1", 2, 20, 8.1},
        {"20 , 8.1", 2, 20, 8.1},
        {"20,8.1 -45", 2, 20, 8.1},  // a point in the field: its comma separates
        {"20;;8.1", 2, 20, 8.1},
        {"20,,8.1", 2, 20, 8.1},
        {"1.5e+03 -2E-1", 2, 1500, -0.2},
        {"1,5e3 2", 2, 1500, 2},
        {"+20 .5", 2, 20, 0.5},
        {"-.5 1.", 2, -0.5, 1},
        {"20 1e-999", 2, 20, 0},  // too small for a double: 0
        {"20\r", 1, 20, 0},       // a stray carriage return is a blank
        {"20", 1, 20, 0},
        {"20 ;", 1, 20, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        NumeriRiga n;
        Motivo motivo;
        ASSERT_EQ(LeggiRiga(c.riga, n, motivo), TipoRiga::Dati) << motivo;
        EXPECT_EQ(n.quanti, c.quanti);
        EXPECT_DOUBLE_EQ(n.numero[0], c.a);
        if (c.quanti == 2) {
            EXPECT_DOUBLE_EQ(n.numero[1], c.b);
        }
    }
}

TEST(LeggiRiga, LinesThatDoNotStartWithANumberAreNotData)
{
    for (const char* riga : {"", "   ", "\t", "* Freq(Hz) SPL(dB)", "; comment 20 8", "# 20 8",
                             "\"Freq\",\"Z\"", "'20 8", "Freq(Hz) Z(ohm)", "-x 8", ".x", "+ 20 8",
                             "e5 8", ",20 8", "- 20"}) {
        NumeriRiga n;
        Motivo motivo;
        EXPECT_EQ(LeggiRiga(riga, n, motivo), TipoRiga::Commento) << "'" << riga << "'";
    }
}

TEST(LeggiRiga, ADataLineWithAnItemThatIsNoUsableNumberIsAnError)
{
    struct Caso {
        const char* riga;
        const char* motivo;
    };
    const Caso casi[] = {
        {"20Hz 8.1", "'20Hz' is not a number."},
        {"20 8.1.2", "'8.1.2' is not a number."},
        {"20 abc", "'abc' is not a number."},
        {"20 5e", "'5e' is not a number."},
        {"20 -", "'-' is not a number."},
        {"1e999 8", "the number '1e999' is too large."},
        {"20 -1e400", "the number '-1e400' is too large."},
        {"20 0.0000000000000000000000000000001e400", "the number '0.0000000000000000000000...' is too large."},
    };
    for (const Caso& c : casi) {
        NumeriRiga n;
        Motivo motivo;
        EXPECT_EQ(LeggiRiga(c.riga, n, motivo), TipoRiga::Errore) << c.riga;
        EXPECT_EQ(test::InInglese(motivo), c.motivo) << c.riga;
    }
    // A huge mantissa with a small exponent is an ordinary number.
    NumeriRiga n;
    Motivo motivo;
    ASSERT_EQ(LeggiRiga("20 " + std::string(400, '1') + "e-390", n, motivo), TipoRiga::Dati) << motivo;
    EXPECT_NEAR(n.numero[1], 1.111111111111111e9, 1e-5);
}

// A record's number exactly as read: the shortest text that reads back to it.
std::string Esatto(double x)
{
    char buf[32];
    const auto [fine, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc() ? std::string(buf, fine) : std::string("?");
}

// Every record of a text, or the error's description.
std::string Leggi(const std::string& byte, bool intestazione)
{
    LettoreMisura l(byte, intestazione);
    std::string s;
    RecordMisura r;
    while (l.Prossimo(r))
        s += std::to_string(r.riga) + ":" + Esatto(r.f) + "/" + Esatto(r.valore) + " ";
    if (l.Fallito())
        s += "[" + l.Errore().Testo(test::Inglese()) + "]";
    return s;
}

TEST(LettoreMisura, ReadsEachLineByItselfAndNamesTheLineOfAnError)
{
    struct Caso {
        const char* nome;
        std::string byte;
        bool intestazione;
        std::string atteso;
    };
    const Caso casi[] = {
        {"header skipped whatever it holds", "20 8\n30 9\n", true, "2:30/9 "},
        {"no header: line 1 is read", "20 8\n30 9\n", false, "1:20/8 2:30/9 "},
        {"comments and blanks anywhere", "*a\n\n20 8\r\n; b\r\n# c\n\"d\"\n30 9", false, "3:20/8 7:30/9 "},
        {"no pairing across lines", "20\n8\n", false, "[Line 1: only one number (20): a data line needs a frequency and its value.]"},
        {"an error ends the reading", "20 8\n30 x\n40 9\n", false, "1:20/8 [Line 2: 'x' is not a number.]"},
        {"byte-order mark", "\xEF\xBB\xBF" "20 8\n", false, "1:20/8 "},
        {"Windows-1252 header", "Frequenz \xB0\n20 8\n", false, "2:20/8 "},
        {"binary bytes", std::string("20 8\n30 9\n\x01\x02", 12), false,
         "[Line 3: the file holds binary data: it is not a text file of numbers.]"},
        {"a zero byte", std::string("20 8\0 9\n", 8), false,
         "[Line 1: the file holds binary data: it is not a text file of numbers.]"},
        {"a huge line", "20 8\n30 " + std::string(MassimaRigaMisura, '9') + "\n40 9\n", false,
         "1:20/8 [Line 2: the line is longer than 4096 characters.]"},
        {"a huge comment line", "20 8\n*" + std::string(MassimaRigaMisura, 'x') + "\n", false,
         "1:20/8 [Line 2: the line is longer than 4096 characters.]"},
        {"a huge header line", std::string(MassimaRigaMisura + 1, 'x') + "\n20 8\n", true,
         "[Line 1: the line is longer than 4096 characters.]"},
        {"the longest line allowed", "20 8" + std::string(MassimaRigaMisura - 4, ' ') + "\n", false,
         "1:20/8 "},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Leggi(c.byte, c.intestazione), c.atteso) << c.nome;
}

TEST(LettoreMisura, RefusesAFileAboveItsSizeLimitWithoutReadingIt)
{
    std::string byte(MassimoByteMisura + 1, ' ');
    byte.replace(0, 5, "20 8\n");
    LettoreMisura l(byte, false);
    RecordMisura r;
    EXPECT_FALSE(l.Prossimo(r));
    ASSERT_TRUE(l.Fallito());
    EXPECT_EQ(l.Errore().Testo(test::Inglese()), "The file is larger than 16777216 bytes.");
}

TEST(LettoreMisura, RefusesAFileOfTooManyLinesBeforeSplittingIt)
{
    std::string byte;
    for (std::size_t k = 0; k < MassimoRigheMisura; ++k)
        byte += "\n";
    // Exactly the most lines allowed: read (no data in them).
    {
        LettoreMisura l(byte, false);
        RecordMisura r;
        EXPECT_FALSE(l.Prossimo(r));
        EXPECT_FALSE(l.Fallito());
    }
    // One line more, ended or not.
    for (const char* piu : {"\n", "20 8"}) {
        LettoreMisura l(byte + piu, false);
        RecordMisura r;
        EXPECT_FALSE(l.Prossimo(r));
        ASSERT_TRUE(l.Fallito());
        EXPECT_EQ(l.Errore().Testo(test::Inglese()), "The file has more than 1000000 lines.");
    }
}

TEST(LettoreMisura, SaysWhyAFileGaveNoData)
{
    struct Caso {
        std::string byte;
        bool intestazione;
        const char* motivo;
    };
    const Caso casi[] = {
        {"", false, "The file is empty."},
        {"\xEF\xBB\xBF\r\n \n", true, "The file is empty."},
        {"Freq Z\r\n\r\n", true, "The file holds only its header line, no data."},
        {"20 8\n", true, "The file holds only its header line, no data."},
        {"Freq Z\r\n", false, "The file holds no data: no line starts with a number."},
        {"Freq Z\n* more\n", true, "The file holds no data: no line starts with a number."},
    };
    for (const Caso& c : casi) {
        LettoreMisura l(c.byte, c.intestazione);
        RecordMisura r;
        EXPECT_FALSE(l.Prossimo(r));
        EXPECT_FALSE(l.Fallito());
        EXPECT_EQ(test::InInglese(l.MotivoSenzaDati()), c.motivo);
    }
}

// A long file's lines split among threads: put back together the parts are
// the lines not yet taken, every part but the last ends just after an LF
// (a CR LF never cut in two), none is empty, and each part read by itself
// gives the very lines the whole gives there.
TEST(LettoreMisura, ThePartsOfTheRestEndAfterAnLfAndKeepEveryLine)
{
    struct Caso {
        std::string byte;
        bool intestazione;
        std::string resto;  // what follows the header
    };
    const Caso casi[] = {
        {"Freq Z\n20 8\n25 9\r\n32 40\r40 12\n50 10", true, "20 8\n25 9\r\n32 40\r40 12\n50 10"},
        {"20 8\r\n25 9\r\n32 40\r\n40 12\r\n", false, "20 8\r\n25 9\r\n32 40\r\n40 12\r\n"},
        {"\xEF\xBB\xBF" "Freq \xB0\n20 8\n25 9\n", true, "20 8\n25 9\n"},  // read from its decoded copy
        {"Freq Z\r20 8\r25 9\r", true, "20 8\r25 9\r"},                        // no LF: one part
        {"Freq Z\n", true, ""},
        {"", false, ""},
    };
    auto righe = [](std::string_view t) {
        std::vector<std::string> r;
        for (std::string_view v : RigheDelTesto(t))
            r.emplace_back(v);
        return r;
    };
    for (const Caso& c : casi)
        for (std::size_t quante = 0; quante <= 7; ++quante) {
            SCOPED_TRACE(c.resto + " in " + std::to_string(quante));
            const LettoreMisura l(c.byte, c.intestazione);
            const std::vector<std::string_view> parti = l.PartiRestanti(quante);
            EXPECT_LE(parti.size(), quante);
            std::string insieme;
            std::vector<std::string> lette;
            for (std::size_t k = 0; k < parti.size(); ++k) {
                EXPECT_FALSE(parti[k].empty());
                if (k + 1 < parti.size()) {
                    EXPECT_EQ(parti[k].back(), '\n');
                }
                insieme += parti[k];
                LettoreMisura p(LettoreMisura::Parte{parti[k]});
                std::string_view t;
                int n = 0;
                while (p.ProssimaRigaDati(t, n))
                    lette.emplace_back(t);
            }
            EXPECT_EQ(insieme, quante == 0 ? "" : c.resto);
            if (quante > 0) {
                EXPECT_EQ(lette, righe(c.resto));
            }
        }
    // A refused file has nothing left to read.
    const LettoreMisura rifiutato(std::string("20 8\n\x01\n"), false);
    ASSERT_TRUE(rifiutato.Fallito());
    EXPECT_TRUE(rifiutato.PartiRestanti(4).empty());
}

}  // namespace
}  // namespace bw
