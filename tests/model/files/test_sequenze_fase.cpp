// The phase sequences: the pasted text and the trace file as readers, the
// messages of a refused text, and the store of the two sequences.
#include "model/files/SequenzeFase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/files/FileMisura.h"
#include "model/files/Tracciato.h"
#include "tests/model/BancoCassa.h"
#include "tests/model/Mutazioni.h"

namespace {

using bw::LeggiSequenzaFase;
using bw::LeggiTracciatoFase;
using bw::LetturaSequenza;
using bw::MotivoSequenza;

// An expected point as the text gives it: frequency in Hz, phase in degrees. The spare element is
// not listed among the expected points; AttesiPunti counts it in by itself.
struct Punto {
    double f, fase;
};

// The tool's axis computed here on its own: 20 log10 f - 10.
void AttesiPunti(const LetturaSequenza& l, const std::vector<Punto>& punti, const std::string& nome)
{
    // A failed ASSERT leaves only this helper, not the test that called it, so a table of cases
    // goes on to its next text after a refused one. The reason is printed as its enum number.
    ASSERT_TRUE(l.ok()) << nome << ": refused, reason " << static_cast<int>(l.errore.motivo)
                        << " line " << l.errore.riga;
    const auto& s = l.sequenza;
    // Punti() leaves out the spare element while the arrays hold it: one point gives Punti() 1 and
    // three arrays of length 2. These sizes are asserted first because the loop below indexes by
    // the expected count.
    ASSERT_EQ(s.Punti(), punti.size()) << nome;
    ASSERT_EQ(s.X.size(), punti.size() + 1) << nome;
    ASSERT_EQ(s.Freq.size(), punti.size() + 1) << nome;
    ASSERT_EQ(s.Fase.size(), punti.size() + 1) << nome;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        EXPECT_DOUBLE_EQ(s.Freq[i], punti[i].f) << nome << " point " << i;
        EXPECT_DOUBLE_EQ(s.Fase[i], punti[i].fase) << nome << " point " << i;
        // X is worked out by the reader, so it gets a small absolute tolerance. For 100 Hz it is
        // 20 * 2 - 10 = 30, for 1000 Hz it is 50.
        EXPECT_NEAR(s.X[i], 20 * std::log10(punti[i].f) - 10, 1e-12) << nome << " point " << i;
    }
    EXPECT_EQ(s.X.back(), 0) << nome;  // the spare element
    EXPECT_EQ(s.Freq.back(), 0) << nome;
    EXPECT_EQ(s.Fase.back(), 0) << nome;
}

// Accepted texts. The reader takes a stream of items and pairs them two by two, so line ends count
// as separators like blanks, tabs and commas; the cases vary the separators, the number forms and
// the place of the line ends.
TEST(LeggiSequenzaFase, GoodTexts)
{
    struct Caso {
        const char* nome;
        std::string testo;
        std::vector<Punto> punti;
    };
    // Some cases fix less obvious rules: a d works as an exponent letter (2.5d3 is 2500), a comma
    // followed by a blank is one separator and makes no empty item, and a phase such as -400 is
    // neither wrapped nor refused. Points are not sorted: 200 then 100 stays so.
    const std::vector<Caso> casi = {
        {"CR LF, comma and blank", ";Freq(Hz)\r\n100, -30\r\n1000, 45.5\r\n10000, -179.9\r\n",
         {{100, -30}, {1000, 45.5}, {10000, -179.9}}},
        {"LF only", ";Freq(Hz)\n100 -30\n1000 45.5\n", {{100, -30}, {1000, 45.5}}},
        {"a lone CR separates items", ";Freq(Hz)\r\n100\r-30\r\n", {{100, -30}}},
        {"column names after the header", ";Freq(Hz)  Phase(deg)\r\n20\t90\r\n40\t80\r\n",
         {{20, 90}, {40, 80}}},
        {"one point", ";Freq(Hz)\r\n500,-30\r\n", {{500, -30}}},
        {"two points, no final line end", ";Freq(Hz)\r\n500 -30\r\n600 -40", {{500, -30}, {600, -40}}},
        {"a record across two lines", ";Freq(Hz)\r\n100\r\n-30\r\n200 -40\r\n",
         {{100, -30}, {200, -40}}},
        {"two records on a line", ";Freq(Hz)\r\n100 -30 200 -40\r\n", {{100, -30}, {200, -40}}},
        {"blank lines and trailing separators", ";Freq(Hz)\r\n\r\n100, -30,\r\n  \r\n\t200 ,-40\r\n\r\n",
         {{100, -30}, {200, -40}}},
        {"signs, exponents, bare points", ";Freq(Hz)\r\n1E3 +12\r\n2.5d3 -.5\r\n3000. 1e-2\r\n",
         {{1000, 12}, {2500, -0.5}, {3000, 0.01}}},
        {"phases beyond 180 and frequencies out of the graph kept as they are",
         ";Freq(Hz)\r\n5 -400\r\n30000 720\r\n", {{5, -400}, {30000, 720}}},
        {"points not in order kept in order", ";Freq(Hz)\r\n200 1\r\n100 2\r\n", {{200, 1}, {100, 2}}},
    };
    for (const auto& c : casi)
        AttesiPunti(LeggiSequenzaFase(c.testo), c.punti, c.nome);
}

// Refused texts, each with the first reason met, the line it is met on and, for an item that is no
// number, the item as the message shows it.
TEST(LeggiSequenzaFase, BadTextsGiveTheirReasonAndLine)
{
    struct Caso {
        const char* nome;
        std::string testo;
        MotivoSequenza motivo;
        long riga;
        std::string elemento = {};
    };
    const std::string lunga = ";Freq(Hz)\r\n100 -30\r\n" + std::string(5000, '1') + " 2\r\n";
    std::string molte = ";Freq(Hz)\r\n";
    for (int i = 0; i < 3000; ++i)
        molte += "1 ";  // 6000 characters of good records on one line
    const std::vector<Caso> casi = {
        {"empty text", "", MotivoSequenza::Intestazione, 1},
        {"wrong header", "Freq(Hz)\r\n100 -30\r\n", MotivoSequenza::Intestazione, 1},
        {"case-changed header", ";freq(hz)\r\n100 -30\r\n", MotivoSequenza::Intestazione, 1},
        {"header after a blank line", "\r\n;Freq(Hz)\r\n100 -30\r\n", MotivoSequenza::Intestazione, 1},
        {"header cut short", ";Freq(Hz", MotivoSequenza::Intestazione, 1},
        {"header only", ";Freq(Hz)\r\n", MotivoSequenza::NessunaCoppia, 0},
        {"header and blank lines", ";Freq(Hz)\r\n\r\n \r\n", MotivoSequenza::NessunaCoppia, 0},
        {"zero frequency", ";Freq(Hz)\r\n100 -30\r\n0 -40\r\n", MotivoSequenza::FrequenzaNonValida, 3},
        {"negative frequency", ";Freq(Hz)\r\n-100 -30\r\n", MotivoSequenza::FrequenzaNonValida, 2},
        {"minus zero frequency", ";Freq(Hz)\r\n-0 -30\r\n", MotivoSequenza::FrequenzaNonValida, 2},
        {"letters", ";Freq(Hz)\r\n100 -30\r\n200 abc\r\n", MotivoSequenza::NonNumero, 3, "abc"},
        {"a unit stuck to a number", ";Freq(Hz)\r\n100Hz -30\r\n", MotivoSequenza::NonNumero, 2, "100Hz"},
        {"a second point", ";Freq(Hz)\r\n1.2.3 -30\r\n", MotivoSequenza::NonNumero, 2, "1.2.3"},
        {"exponent without digits", ";Freq(Hz)\r\n1e -30\r\n", MotivoSequenza::NonNumero, 2, "1e"},
        {"a lone point", ";Freq(Hz)\r\n. -30\r\n", MotivoSequenza::NonNumero, 2, "."},
        {"two signs", ";Freq(Hz)\r\n+-1 -30\r\n", MotivoSequenza::NonNumero, 2, "+-1"},
        {"a comment line among the records", ";Freq(Hz)\r\n100 -30\r\n;end\r\n",
         MotivoSequenza::NonNumero, 3, ";end"},
        {"binary after the header", std::string(";Freq(Hz)\r\n100 \x01\xff\0x", 19),
         MotivoSequenza::NonNumero, 2, "???x"},
        {"binary from the start", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),
         MotivoSequenza::Intestazione, 1},
        {"decimal commas pair the items wrongly", ";Freq(Hz)\r\n100,5 30,2\r\n300,5 40\r\n",
         MotivoSequenza::FaseMancante, 3},
        {"the last phase missing", ";Freq(Hz)\r\n100 -30\r\n200\r\n", MotivoSequenza::FaseMancante, 3},
        {"a huge line", lunga, MotivoSequenza::RigaTroppoLunga, 3},
        {"a huge line of good records", molte, MotivoSequenza::RigaTroppoLunga, 2},
        {"a huge header", ";Freq(Hz)" + std::string(5000, ' ') + "\r\n100 -30\r\n",
         MotivoSequenza::RigaTroppoLunga, 1},
        {"a long item shown cut", ";Freq(Hz)\r\n" + std::string(100, 'x') + " 1\r\n",
         MotivoSequenza::NonNumero, 2, std::string(24, 'x') + "..."},
    };
    for (const auto& c : casi) {
        const LetturaSequenza l = LeggiSequenzaFase(c.testo);
        EXPECT_FALSE(l.ok()) << c.nome;
        EXPECT_EQ(l.errore.motivo, c.motivo) << c.nome;
        EXPECT_EQ(l.errore.riga, c.riga) << c.nome;
        EXPECT_EQ(l.errore.elemento, c.elemento) << c.nome;
        // Pairs read before the fault are dropped as well: in the letters case 100 -30 is good,
        // but 200 abc on the next line leaves all three arrays empty.
        EXPECT_TRUE(l.sequenza.X.empty() && l.sequenza.Freq.empty() && l.sequenza.Fase.empty())
            << c.nome << ": a refused text gives no points";
    }
}

// A number beyond a double is too large, as every other reader of the
// program says, and a phase no graph can show is refused with it; a text
// beyond the measurement files' bounds is refused before a line is read.
TEST(LeggiSequenzaFase, TooLargeNumbersPhasesAndTexts)
{
    // Same layout as in the test above: riga is 0 for a text refused for its size as a whole, and
    // elemento is the number as it was typed, cut if long.
    struct Caso {
        const char* nome;
        std::string testo;
        MotivoSequenza motivo;
        long riga;
        std::string elemento = {};
    };
    // The header and the record bring two line ends of their own, so the total is the bound plus
    // two.
    std::string righeTroppe = ";Freq(Hz)\r\n100 -30\r\n";
    righeTroppe.append(bw::MassimoRigheMisura, '\n');
    // Whole records of 14 bytes are added until the size first passes the bound. They are all
    // readable, so nothing in their content gives another reason for the refusal.
    std::string grande = ";Freq(Hz)\r\n";
    while (grande.size() <= bw::MassimoByteMisura)
        grande += "1000 -45.125\r\n";
    const std::vector<Caso> casi = {
        {"a phase beyond a double", ";Freq(Hz)\r\n100 -30\r\n200 1e400\r\n",
         MotivoSequenza::NumeroTroppoGrande, 3, "1e400"},
        {"a negative phase beyond a double", ";Freq(Hz)\r\n100 -1E+309\r\n",
         MotivoSequenza::NumeroTroppoGrande, 2, "-1E+309"},
        {"a frequency beyond a double", ";Freq(Hz)\r\n1e400 -30\r\n", MotivoSequenza::NumeroTroppoGrande,
         2, "1e400"},
        {"400 nines", ";Freq(Hz)\r\n100 " + std::string(400, '9') + "\r\n",
         MotivoSequenza::NumeroTroppoGrande, 2, std::string(24, '9') + "..."},
        {"a phase no graph shows", ";Freq(Hz)\r\n100 -30\r\n200 1000001\r\n",
         MotivoSequenza::FaseFuoriScala, 3, "1000001"},
        {"a phase no graph shows, the other way", ";Freq(Hz)\r\n100\r\n-2e6\r\n",
         MotivoSequenza::FaseFuoriScala, 3, "-2e6"},
        {"one line too many", righeTroppe, MotivoSequenza::TestoTroppoGrande, 0},
        {"a byte too many", grande, MotivoSequenza::TestoTroppoGrande, 0},
    };
    for (const auto& c : casi) {
        const LetturaSequenza l = LeggiSequenzaFase(c.testo);
        EXPECT_FALSE(l.ok()) << c.nome;
        EXPECT_EQ(l.errore.motivo, c.motivo) << c.nome;
        EXPECT_EQ(l.errore.riga, c.riga) << c.nome;
        EXPECT_EQ(l.errore.elemento, c.elemento) << c.nome;
        EXPECT_TRUE(l.sequenza.X.empty()) << c.nome;
    }
    // The edges themselves are taken: a phase of exactly 1000000 degrees, a
    // frequency of 1e308, and a text of exactly the bounds.
    AttesiPunti(LeggiSequenzaFase(";Freq(Hz)\r\n100 -1000000\r\n1e308 1000000\r\n"),
                {{100, -1000000}, {1e308, 1000000}}, "edges");
    // Two line ends are already in the text, so adding the bound less two gives exactly the bound.
    // The blank lines add no points.
    std::string righeAlLimite = ";Freq(Hz)\r\n100 -30\r\n";
    righeAlLimite.append(bw::MassimoRigheMisura - 2, '\n');
    AttesiPunti(LeggiSequenzaFase(righeAlLimite), {{100, -30}}, "as many lines as may be");
    std::string byteAlLimite = ";Freq(Hz)\r\n100 -30\r\n";
    // Each turn adds 4001 bytes, 4000 blanks and a line end, and runs only while more than that is
    // left, so the text never passes the bound. The filling is split into lines because a single
    // huge one would be refused for its length.
    while (byteAlLimite.size() + 4001 < bw::MassimoByteMisura)
        byteAlLimite += std::string(4000, ' ') + "\n";
    // Between 1 and 4001 bytes are left to fill at this point; the blanks bring the text to the
    // exact bound as a last line without a line end.
    byteAlLimite.append(bw::MassimoByteMisura - byteAlLimite.size(), ' ');
    AttesiPunti(LeggiSequenzaFase(byteAlLimite), {{100, -30}}, "as many bytes as may be");

    // A trace file read as a sequence is held to the same.
    EXPECT_EQ(LeggiTracciatoFase(" 255 \r\n30 1e400\r\n").errore.motivo, MotivoSequenza::NumeroTroppoGrande);
    // Half a degree past the limit is enough, while -1000000 itself was accepted above.
    EXPECT_EQ(LeggiTracciatoFase(" 255 \r\n30 -1000000.5\r\n").errore.motivo, MotivoSequenza::FaseFuoriScala);
    // The trace reader would skip the ;Freq(Hz) line as its colour line, so the same oversized
    // text serves for both readers.
    EXPECT_EQ(LeggiTracciatoFase(grande).errore.motivo, MotivoSequenza::TestoTroppoGrande);

    const bw::StringTable str = bw::test::TabellaInglese();
    // TestoErroreSequenza has no using declaration and is found through its bw::StringTable
    // argument. The refused item goes into the message between quotes.
    EXPECT_EQ(TestoErroreSequenza(LeggiSequenzaFase(casi[0].testo).errore, str), "Line 3: \"1e400\" is too large");
    EXPECT_EQ(TestoErroreSequenza(LeggiSequenzaFase(casi[4].testo).errore, str),
              "Line 3: \"1000001\" is beyond \u00b11000000 degrees, more than a graph can show");
    // The line is 0 here, so the message has no "Line n:" before the reason.
    EXPECT_EQ(bw::AvvisoSequenzaIncollata(LeggiSequenzaFase(grande).errore, str).testo,
              "Warning. The clipboard data are not consistent\n"
              "the text is larger than 16 MB or longer than 1000000 lines");
}

// Reads a fixture whole, byte for byte: binary mode keeps CR LF pairs and odd bytes from being
// changed on systems that translate line ends.
std::string Fixture(const std::string& nome)
{
    std::ifstream in(BW_SOURCE_DIR "/tests/fixtures/sequenze_fase/" + nome, std::ios::binary);
    // ASSERT cannot be used in a function that returns a value, so a missing file is reported here
    // and the test goes on with an empty string.
    EXPECT_TRUE(in.good()) << nome;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The fixture files: a 31-point measurement (20 Hz to 20 kHz, a phase that
// wraps) in three layouts, a 1- and a 2-point sequence, a trace the tool
// saved, and damaged texts.
TEST(LeggiSequenzaFase, FixtureFiles)
{
    // The three layouts carry the same measurement, so the first and last points must agree in all
    // of them. The phase 87.12 can be compared exactly: the reader and the C++ literal should give
    // the same nearest double.
    for (const char* nome : {"buona_crlf.txt", "buona_lf.txt", "buona_colonne.txt"}) {
        const LetturaSequenza l = LeggiSequenzaFase(Fixture(nome));
        ASSERT_TRUE(l.ok()) << nome;
        ASSERT_EQ(l.sequenza.Punti(), 31u) << nome;
        EXPECT_EQ(l.sequenza.Freq[0], 20) << nome;
        EXPECT_EQ(l.sequenza.Fase[0], 87.12) << nome;
        EXPECT_EQ(l.sequenza.Freq[30], 20000) << nome;
        EXPECT_EQ(l.sequenza.Fase[30], 90) << nome;
        EXPECT_NEAR(l.sequenza.X[30], 20 * std::log10(20000.0) - 10, 1e-12) << nome;
    }
    AttesiPunti(LeggiSequenzaFase(Fixture("buona_un_punto.txt")), {{500, -30}}, "one point");
    AttesiPunti(LeggiSequenzaFase(Fixture("buona_due_punti.txt")), {{400, -20}, {600, -40}}, "two points");

    const LetturaSequenza misura = LeggiSequenzaFase(Fixture("buona_crlf.txt"));
    const LetturaSequenza traccia = LeggiTracciatoFase(Fixture("buona_tracciato.trc"));
    ASSERT_TRUE(traccia.ok());
    // The measurement has 31 points and its trace 30, because the trace writer leaves out the last
    // one.
    ASSERT_EQ(traccia.sequenza.Punti(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        // The trace holds X, not the frequency, so the frequency comes back through a power of ten
        // from a rounded decimal. The tolerance is therefore relative: 2e-8 Hz at 20 Hz, about
        // 2e-5 Hz near 20 kHz. The phase is written as it is and must match exactly.
        EXPECT_NEAR(traccia.sequenza.Freq[i], misura.sequenza.Freq[i], 1e-9 * misura.sequenza.Freq[i]);
        EXPECT_EQ(traccia.sequenza.Fase[i], misura.sequenza.Fase[i]);
    }

    struct Cattiva {
        const char* nome;
        MotivoSequenza motivo;
        long riga;
    };
    for (const auto& c : std::vector<Cattiva>{
             {"cattiva_intestazione.txt", MotivoSequenza::Intestazione, 1},
             {"cattiva_maiuscole.txt", MotivoSequenza::Intestazione, 1},
             {"cattiva_solo_intestazione.txt", MotivoSequenza::NessunaCoppia, 0},
             {"cattiva_frequenza_zero.txt", MotivoSequenza::FrequenzaNonValida, 3},
             {"cattiva_lettere.txt", MotivoSequenza::NonNumero, 4},
             {"cattiva_binaria.bin", MotivoSequenza::Intestazione, 1},
             {"cattiva_riga_enorme.txt", MotivoSequenza::RigaTroppoLunga, 3},
             {"cattiva_fase_enorme.txt", MotivoSequenza::NumeroTroppoGrande, 5},
             {"cattiva_fase_fuori_scala.txt", MotivoSequenza::FaseFuoriScala, 6},
         }) {
        const LetturaSequenza l = LeggiSequenzaFase(Fixture(c.nome));
        EXPECT_EQ(l.errore.motivo, c.motivo) << c.nome;
        EXPECT_EQ(l.errore.riga, c.riga) << c.nome;
        // The arrays are empty here, without even the spare element, and Punti() must still give 0
        // rather than wrap below it.
        EXPECT_EQ(l.sequenza.Punti(), 0u) << c.nome;
    }
}

// What both readers promise whatever the text: a whole sequence (three
// arrays of one length, a spare element of zeros, frequencies above 0 and
// finite) or a reason with a line inside the text and no points.
void Promesse(const LetturaSequenza& l, const std::string& testo)
{
    const auto& s = l.sequenza;
    if (l.ok()) {
        // At least one point and the spare element: an accepted reading is never empty.
        ASSERT_GE(s.X.size(), 2u);
        ASSERT_EQ(s.Freq.size(), s.X.size());
        ASSERT_EQ(s.Fase.size(), s.X.size());
        ASSERT_TRUE(s.X.back() == 0 && s.Freq.back() == 0 && s.Fase.back() == 0);
        // The bound i + 1 leaves out the spare element, whose frequency of 0 would fail the check
        // that frequencies are above 0.
        for (std::size_t i = 0; i + 1 < s.X.size(); ++i) {
            ASSERT_TRUE(s.Freq[i] > 0 && std::isfinite(s.Freq[i]));
            ASSERT_TRUE(std::isfinite(s.X[i]) && std::isfinite(s.Fase[i]));
        }
        return;
    }
    ASSERT_TRUE(s.X.empty() && s.Freq.empty() && s.Fase.empty());
    ASSERT_GE(l.errore.riga, 0);
    ASSERT_LE(l.errore.riga, static_cast<long>(testo.size()) + 1);
    // 24 characters of the item and the three dots of a cut one.
    ASSERT_LE(l.errore.elemento.size(), 27u);
    // Only printable ASCII may reach a message. Where char is signed, bytes from 0x80 up are
    // negative and fail the first comparison; where it is not, they fail the second.
    for (char c : l.errore.elemento)
        ASSERT_TRUE(c >= 0x20 && c < 0x7F);
}

TEST(LeggiSequenzaFase, DamagedCopiesOfTheFixtures)
{
    // The seeds mix sequences, a trace and a refused text. Each damaged copy goes to both readers,
    // so each one also meets the other's format.
    std::vector<std::string> semi;
    for (const char* nome : {"buona_crlf.txt", "buona_colonne.txt", "buona_due_punti.txt",
                             "buona_tracciato.trc", "cattiva_frequenza_zero.txt"})
        semi.push_back(Fixture(nome));
    // Counts the copies the sequence reader accepts. Without it the test could pass with all
    // copies refused and the promises about accepted readings never tried.
    int lette = 0;
    bw::test::ProvaMutazioni(semi, 2000, 20, [&](const std::string& testo) {
        const LetturaSequenza a = LeggiSequenzaFase(testo);
        Promesse(a, testo);
        Promesse(LeggiTracciatoFase(testo), testo);
        lette += a.ok();
    });
    EXPECT_GT(lette, 100);  // the damage leaves many texts readable
}

// The trace reader works the other way round from the sequence reader: X comes from the file and
// the frequency is derived as 10 to the (x + 10) / 20.
TEST(LeggiTracciatoFase, TraceFilesOnTheToolsAxis)
{
    // x = 20 log10 f - 10: 30 is 100 Hz, 50 is 1 kHz on the tool's axis.
    const LetturaSequenza l = LeggiTracciatoFase(" 255 \r\n30    -30\r\n50    45\r\n");
    ASSERT_TRUE(l.ok());
    ASSERT_EQ(l.sequenza.Punti(), 2u);
    // X is kept as read, hence the exact comparison; the frequencies, being computed, get a
    // tolerance.
    EXPECT_EQ(l.sequenza.X[0], 30);
    EXPECT_NEAR(l.sequenza.Freq[0], 100, 1e-10);
    EXPECT_NEAR(l.sequenza.Freq[1], 1000, 1e-9);
    EXPECT_EQ(l.sequenza.Fase[1], 45);

    // The colour line is ignored whatever it holds.
    EXPECT_TRUE(LeggiTracciatoFase("not a colour\r\n30 -30\r\n").ok());

    struct Caso {
        const char* nome;
        std::string testo;
        MotivoSequenza motivo;
        long riga;
    };
    for (const auto& c : std::vector<Caso>{
             {"empty file", "", MotivoSequenza::NessunaCoppia, 0},
             {"colour line only", " 255 \r\n", MotivoSequenza::NessunaCoppia, 0},
             {"letters", " 255 \r\n30 -30\r\nx y\r\n", MotivoSequenza::NonNumero, 3},
             {"a last line with one number", " 255 \r\n30 -30\r\n40\r\n", MotivoSequenza::FaseMancante, 3},
             {"an x whose frequency is beyond a double", " 255 \r\n7000 0\r\n",
              MotivoSequenza::FrequenzaNonValida, 2},
             {"an x whose frequency is 0", " 255 \r\n-7000 0\r\n", MotivoSequenza::FrequenzaNonValida, 2},
             // One point a line: a line of three numbers (a decimal comma) or
             // of one followed by more points is refused where it stands, not
             // where the pairs it put out of step run out.
             {"a decimal comma on line 4", " 255 \r\n30 -30\r\n35 -33\r\n1,5    -30\r\n40 -35\r\n50 -40\r\n",
              MotivoSequenza::PuntoNonValido, 4},
             {"an x alone on line 2", " 255 \r\n30\r\n-30\r\n40 -35\r\n", MotivoSequenza::PuntoNonValido, 2},
             {"a blank line between points", " 255 \r\n30 -30\r\n\r\n40 -35\r\n", MotivoSequenza::Nessuno, 0},
         }) {
        const LetturaSequenza r = LeggiTracciatoFase(c.testo);
        EXPECT_EQ(r.errore.motivo, c.motivo) << c.nome;
        EXPECT_EQ(r.errore.riga, c.riga) << c.nome;
    }
}

// A sequence saved as a trace by the tool comes back at its frequencies
// (the writer leaves out the last point).
TEST(LeggiTracciatoFase, ASequenceSavedAsTraceComesBack)
{
    const LetturaSequenza letta =
        LeggiSequenzaFase(";Freq(Hz)\r\n20 170\r\n63.5 10.25\r\n1000 -90\r\n12500 -175.5\r\n");
    ASSERT_TRUE(letta.ok());
    // X and the phases go in with their spare element. The writer drops both that and the last
    // real point, so of the four points 12500 Hz is lost and three come back.
    const std::string trace = bw::TestoTracciato(255, letta.sequenza.X, letta.sequenza.Fase);
    const LetturaSequenza tornata = LeggiTracciatoFase(trace);
    ASSERT_TRUE(tornata.ok());
    ASSERT_EQ(tornata.sequenza.Punti(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(tornata.sequenza.Freq[i], letta.sequenza.Freq[i], 1e-9 * letta.sequenza.Freq[i]);
        EXPECT_EQ(tornata.sequenza.Fase[i], letta.sequenza.Fase[i]);
    }
}

TEST(TestoErroreSequenza, TheReasonInTheTablesLanguage)
{
    const bw::StringTable str = bw::test::TabellaInglese();
    // Reads a text and gives only the message for its error, so each check below covers the reader
    // and the wording together.
    auto testo = [&](const std::string& t) { return TestoErroreSequenza(LeggiSequenzaFase(t).errore, str); };
    EXPECT_EQ(testo("Freq\r\n"), "Line 1: it does not begin with ;Freq(Hz)");
    EXPECT_EQ(testo(";Freq(Hz)\r\n100 -30\r\n200 abc\r\n"), "Line 3: \"abc\" is not a number");
    EXPECT_EQ(testo(";Freq(Hz)\r\n0 -30\r\n"), "Line 2: the frequency is zero, negative or out of range");
    EXPECT_EQ(testo(";Freq(Hz)\r\n"), "There is no pair of frequency and phase");
    EXPECT_EQ(testo(";Freq(Hz)\r\n100\r\n"), "Line 2: the phase of the last frequency is missing");
    // The 5000 digits have no line end after them: the length is checked on an unfinished line
    // too.
    EXPECT_EQ(testo(";Freq(Hz)\r\n" + std::string(5000, '1')), "Line 2: the line is too long");

    // The error is copied out of the temporary reading, so it stays valid for the notice built
    // from it.
    const auto errore = LeggiSequenzaFase(";Freq(Hz)\r\n-5 10\r\n").errore;
    const bw::Avviso incolla = bw::AvvisoSequenzaIncollata(errore, str);
    // The same reason is wrapped in two ways: a refused paste puts it on a second line under an
    // information icon, a refused trace file after a blank on the same line, as a critical error.
    EXPECT_EQ(incolla.testo, "Warning. The clipboard data are not consistent\n"
                             "Line 2: the frequency is zero, negative or out of range");
    EXPECT_EQ(incolla.titolo, "Values are not consistent");
    EXPECT_EQ(incolla.icona, bw::Icon::Information);
    const bw::Avviso traccia = bw::AvvisoTracciatoFase(LeggiTracciatoFase(" 255 \r\n").errore, str);
    EXPECT_EQ(traccia.testo, "The file could not be opened. There is no pair of frequency and phase");
    EXPECT_EQ(traccia.titolo, "Error");
    EXPECT_EQ(traccia.icona, bw::Icon::Critical);
}

TEST(SequenzeFase, TheStoreFillsSequenceOneThenTwo)
{
    bw::DesignState s;
    // Hands over the sequence without looking at the error; a mistyped text here would give empty
    // arrays to the store.
    auto leggi = [](const char* t) { return LeggiSequenzaFase(t).sequenza; };

    // The return value is the number of the sequence that was filled, 1 or 2, or 0 when both were
    // already taken.
    EXPECT_EQ(bw::CaricaSequenza(s, leggi(";Freq(Hz)\r\n100 -30\r\n200 -40\r\n")), 1);
    EXPECT_EQ(s.NumSequenze, 1);
    // The spare zero is stored with the points, so two points take three elements.
    EXPECT_EQ(s.SeqFreq1, (bw::Curva{100, 200, 0}));
    EXPECT_EQ(s.SeqFase1, (bw::Curva{-30, -40, 0}));
    EXPECT_EQ(s.SeqX1.size(), 3u);
    EXPECT_TRUE(s.SeqX2.empty());

    EXPECT_EQ(bw::CaricaSequenza(s, leggi(";Freq(Hz)\r\n150 60\r\n")), 2);
    EXPECT_EQ(s.NumSequenze, 2);
    EXPECT_EQ(s.SeqFreq2, (bw::Curva{150, 0}));
    EXPECT_EQ(s.SeqFase2, (bw::Curva{60, 0}));

    // With both loaded nothing changes.
    EXPECT_EQ(bw::CaricaSequenza(s, leggi(";Freq(Hz)\r\n1 1\r\n")), 0);
    EXPECT_EQ(s.NumSequenze, 2);
    EXPECT_EQ(s.SeqFreq1, (bw::Curva{100, 200, 0}));
    EXPECT_EQ(s.SeqFreq2, (bw::Curva{150, 0}));

    // Given a value first, so that the check below can tell that emptying the sequences clears
    // this field too.
    s.CurvaSpostata = "Magenta";
    bw::SvuotaSequenze(s);
    EXPECT_EQ(s.NumSequenze, 0);
    EXPECT_TRUE(s.SeqX1.empty() && s.SeqFase1.empty() && s.SeqFreq1.empty());
    EXPECT_TRUE(s.SeqX2.empty() && s.SeqFase2.empty() && s.SeqFreq2.empty());
    EXPECT_EQ(s.CurvaSpostata, "");
    // Loading must start again from sequence 1, which shows that the emptied store is usable and
    // not just blank.
    EXPECT_EQ(bw::CaricaSequenza(s, leggi(";Freq(Hz)\r\n1 1\r\n")), 1);
}

}  // namespace
