// Bad project files: each is refused with its line and reason, and the
// record handed in stays as it was. Then a seeded mutation run: whatever a
// damaged file holds, the reader neither crashes nor lets through a value
// the re-design cannot take, and what it accepts writes back readably.
#include <gtest/gtest.h>

#include "model/FileProgetto.h"
#include "model/Numeri.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/ProgettoProva.h"

namespace bw {
namespace {

using test::Fixture;
using test::Inglese;

// Reads `byte`, expecting a refusal; the record must come back untouched.
ErroreFile Rifiuto(const std::string& byte, const std::string& caso)
{
    // One text field and one number get recognisable values first, so that a reader filling the
    // record before it has accepted the whole file would be caught. The checks are EXPECT and not
    // ASSERT because a fatal assertion cannot be used in a function that returns a value.
    DatiProgetto d;
    d.txtmodello = "untouched";
    d.NumDriver = 3;
    ErroreFile e;
    EXPECT_FALSE(LeggiProgetto(byte, Inglese(), d, e)) << caso;
    EXPECT_EQ(d.txtmodello, "untouched") << caso;
    EXPECT_EQ(d.NumDriver, 3) << caso;
    return e;
}

TEST(ProgettoCorpus, EachBadFileGivesItsLineAndReason)
{
    struct Caso {
        const char* file;
        const char* errore;
    };
    // A refusal tied to a line starts with its number, counted from 1, while the empty file has no
    // line to name. When the file ends too early, the number is that of the first absent line,
    // hence 2 for a file holding its heading alone.
    const Caso casi[] = {
        {"vuoto.pro", "the file is empty"},
        {"solo_intestazione.pro",
         "Line 2: the file ends before this line; a line beginning with \"Brand=\" was expected"},
        {"binario.pro", "Line 1: the line holds a NUL byte: this is a binary file, not a text file"},
        {"chiave_sbagliata.pro",
         "Line 23: a line beginning with \"Bl=\" was expected, the file has \"Bx=10.2\""},
        {"indicatore_sconosciuto.pro",
         "Line 50: \"ClosedBox\", \"VentedBox\" or a line beginning with \"ApparentVol=\" was expected, "
         "the file has \"OpenBox\""},
        {"driver_sette.pro", "Line 67: the number of drivers must be 1 to 4; the file gives \"7\""},
        {"driver_non_numero.pro", "Line 67: the number of drivers must be 1 to 4; the file gives \"two\""},
        {"condotti_nove.pro", "Line 59: the number of ports must be 1 to 6; the file gives \"9\""},
        {"vas_non_numero.pro", "Line 38: Vas must be above 0 to design the box; the file gives \"n/a\""},
        {"qts_vuoto.pro", "Line 31: Qts must be above 0 to design the box; the file gives \"\""},
        {"k_sconosciuto.pro",
         "Line 75: the filling factor k must be one of 1.400823478, 1.27272727, 1.166666666, 1.120658782 "
         "or 1.050617609; the file gives \"1.3\""},
        {"spessore_zero.pro", "Line 90: the wall thickness must be 1 to 32767 mm; the file gives \"0\""},
        {"collegamento_sconosciuto.pro",
         "Line 88: the wiring of the drivers must be \"biamp\", \"parallel\" or \"series\"; the file "
         "gives \"bridged\""},
        {"larghezza_negativa.pro", "Line 54: \"W=\" is a size and cannot be negative; the file gives \"-38.5\""},
        {"trapezio_senza_righe.pro",
         "Line 85: a line beginning with \"DepthPrismTrapez=\" was expected, the file has "
         "\"WidthRearPrism=30.1\""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Rifiuto(Fixture("progetto", c.file), c.file).Testo(), c.errore) << c.file;
}

TEST(ProgettoCorpus, AGoodFileCutShortAtAnyLineIsRefusedThere)
{
    for (const char* file : {"reflex_trapezio.pro", "chiusa_italiano.pro", "senza_cassa.pro"}) {
        const std::string byte = Fixture("progetto", file);
        // Offset just past the k-th line end, so substr(0, fine) holds exactly k whole lines: none
        // at first, then one more on each turn.
        std::size_t fine = 0;
        for (int k = 0;; ++k) {
            const ErroreFile e = Rifiuto(byte.substr(0, fine), file);
            if (k == 0) {
                EXPECT_EQ(e.Testo(), "the file is empty");
            } else {
                // With k lines present the first one lacking is k + 1.
                EXPECT_EQ(e.riga, k + 1) << file << " cut after line " << k;
                EXPECT_EQ(e.motivo.rfind("the file ends before this line; ", 0), 0u) << e.Testo();
            }
            // The step of 2 passes over CR and LF. The fixtures must use CRLF and also end with
            // it: otherwise find returns npos, the sum wraps round to 1 and the break is not
            // reached.
            fine = byte.find("\r\n", fine) + 2;
            if (fine == byte.size())
                break;  // the whole file: it reads
        }
        // Cut inside the last line's key.
        EXPECT_EQ(Rifiuto(byte.substr(0, byte.size() - 7), file).motivo.rfind(
                      "a line beginning with \"WoodThickness=\" was expected", 0),
                  0u);
    }
    // Where a block's optional line may stand, the message names both.
    std::string byte = Fixture("progetto", "chiusa_italiano.pro");
    // Cuts just before the volume line, at a point where the optional "Ld=" line could still have
    // come.
    byte.resize(byte.find("BoxVolume="));
    EXPECT_EQ(Rifiuto(byte, "after D=").Testo(),
              "Line 57: the file ends before this line; a line beginning with \"Ld=\" or \"BoxVolume=\" was "
              "expected");
}

// Returns the trapezium fixture with line `numero`, counted from 1, replaced by `nuova`. The
// line's own CRLF stays in place, so the other lines keep their numbers and an error can be
// matched to the line that was changed.
std::string ConRiga(int numero, const std::string& nuova)
{
    std::string byte = Fixture("progetto", "reflex_trapezio.pro");
    std::size_t inizio = 0;
    for (int k = 1; k < numero; ++k)
        inizio = byte.find("\r\n", inizio) + 2;
    return byte.replace(inizio, byte.find("\r\n", inizio) - inizio, nuova);
}

TEST(ProgettoCorpus, CountsThicknessSizesAndFillingAreCheckedAfterRounding)
{
    struct Caso {
        // Serves twice: it is the line to replace and, for a refused text, the line the error must
        // name.
        int riga;
        const char* testo;
        bool buono;
    };
    // Counts and thickness are rounded to the nearest whole number, halves to even, and only then
    // compared with their range: 4.5 drivers become 4 and pass, 0.5 becomes 0 and fails, and a
    // thickness of 0.4 becomes 0 and fails. Sizes are refused only below zero, so "-0" passes. The
    // wiring words must match in case.
    const Caso casi[] = {
        {67, "DriversNum=4", true},       {67, "DriversNum=4.5", true},  // a half to the even 4
        {67, "DriversNum=0.5", false},    {67, "DriversNum=0", false},
        {67, "DriversNum=5", false},      {67, "DriversNum=1e300", false},
        {67, "DriversNum=-1", false},     {59, "VentNum=6", true},
        {59, "VentNum=0", false},         {59, "VentNum=7", false},
        {59, "VentNum=", false},          {90, "WoodThickness=32767", true},
        {90, "WoodThickness=0.4", false}, {90, "WoodThickness=32768", false},
        {90, "WoodThickness=-18", false}, {90, "WoodThickness=1e9", false},
        {90, "WoodThickness=18.5", true},  // 18
        {75, "Kinternal=1.050617609", true}, {75, "Kinternal=1.0506176090000001", true},
        {75, "Kinternal=", false},        {75, "Kinternal=1.05", false},
        {38, "Vas=0", false},             {38, "Vas=-0.05", false},
        {38, "Vas=1E-06", true},          {31, "Qts=0.000", false},
        {57, "Ld=-1", false},             {66, "Side b=-2", false},
        {68, "NetVolume=-85", false},     {86, "WidthRearPrism=-3", false},
        {82, "WidthPrism=-0", true},      {63, "SectArea1Vent=abc", true},  // reads 0, not negative
        {88, "WooferWiring=Parallel", false}, {88, "WooferWiring=series", true},
    };
    for (const Caso& c : casi) {
        DatiProgetto d;
        ErroreFile e;
        const bool ok = LeggiProgetto(ConRiga(c.riga, c.testo), Inglese(), d, e);
        EXPECT_EQ(ok, c.buono) << c.testo << ": " << e.Testo();
        if (!ok) {
            EXPECT_EQ(e.riga, c.riga) << c.testo;
        }
    }
    DatiProgetto d;
    ErroreFile e;
    ASSERT_TRUE(LeggiProgetto(ConRiga(67, "DriversNum=4.5"), Inglese(), d, e));
    // The table above shows only that these values are accepted; here the rounded number must also
    // be what the record stores.
    EXPECT_EQ(d.NumDriver, 4);
    ASSERT_TRUE(LeggiProgetto(ConRiga(90, "WoodThickness=18.5"), Inglese(), d, e));
    EXPECT_EQ(d.SpessoreLegno, 18);
}

TEST(ProgettoCorpus, HugeLinesNulBytesAndHugeFilesAreBadFiles)
{
    const std::string buono = Fixture("progetto", "reflex_trapezio.pro");
    EXPECT_EQ(Rifiuto(std::string(70000, 'x'), "huge line").Testo(),
              "Line 1: the line is longer than 65536 characters: this is not a file of this kind");
    // The whole file is checked, also past the reader's last line.
    EXPECT_EQ(Rifiuto(buono + std::string(70000, '7') + "\r\n", "huge line at the end").riga, 91);
    // The length 9 is given because a plain C string would stop at the NUL: seven characters of
    // "Qes=0.4", the NUL and the "1". The literal is split since "\01" would be read as a single
    // octal escape.
    EXPECT_EQ(Rifiuto(ConRiga(30, std::string("Qes=0.4\0" "1", 9)), "NUL").riga, 30);
    // Made of line ends alone, so no line is long and only the total size, one byte over the
    // limit, can cause the refusal.
    EXPECT_EQ(Rifiuto(std::string(DimensioneMassimaFile + 1, '\n'), "too large").Testo(),
              "the file is larger than 8 MB: it is not a file of this kind");
    // A long value that fits is no error, and a longer one is cut on writing
    // so that the file still opens.
    DatiProgetto d;
    ErroreFile e;
    // The key takes 8 characters, so the line has 60008 and stays under 65536.
    EXPECT_TRUE(LeggiProgetto(ConRiga(7, "Comment=" + std::string(60000, 'c')), Inglese(), d, e)) << e.Testo();
    d = test::ProgettoReflex();
    d.txtcommento = std::string(70000, 'c');
    DatiProgetto letto;
    ASSERT_TRUE(LeggiProgetto(TestoProgetto(d, Inglese()), Inglese(), letto, e)) << e.Testo();
    // The cut counts the key too: key and value together come to one character less than
    // RigaMassima.
    EXPECT_EQ(letto.txtcommento.size(), RigaMassima - 1 - std::string("Comment=").size());
}

TEST(ProgettoCorpus, ASeededMutationRunCrashesNothingAndLetsNothingUnsoundThrough)
{
    const std::vector<std::string> semi = {
        Fixture("progetto", "reflex_trapezio.pro"), Fixture("progetto", "reflex_italiano.pro"),
        Fixture("progetto", "chiusa_italiano.pro"), Fixture("progetto", "senza_cassa.pro")};
    // Counted so that the run cannot pass while nearly all the damaged files take the same branch
    // and the checks of the other are hardly used.
    int accettati = 0, rifiutati = 0;
    // A failed ASSERT returns from this lambda only, that is, from the one damaged text being
    // tried.
    test::ProvaMutazioni(semi, 1500, 20240502u, [&](const std::string& s) {
        DatiProgetto d;
        d.txtmodello = "untouched";
        ErroreFile e;
        if (!LeggiProgetto(s, Inglese(), d, e)) {
            ++rifiutati;
            ASSERT_EQ(d.txtmodello, "untouched");
            ASSERT_GE(e.riga, 0);
            // One past the last line is allowed because a file that ends too early names the line
            // that should have followed. The lower bound of 0 leaves room for refusals that name
            // no line.
            ASSERT_LE(e.riga, static_cast<int>(RigheDelTesto(s).size()) + 1);
            ASSERT_FALSE(e.motivo.empty());
            return;
        }
        ++accettati;
        // Drivers, Vas and Qts are needed to design a box, so a file without a box block is not
        // held to these ranges.
        if (d.blocco != TipoBlocco::Nessuno) {
            ASSERT_TRUE(d.NumDriver >= 1 && d.NumDriver <= 4) << d.NumDriver;
            ASSERT_GT(Val(d.txtvas), 0);
            ASSERT_GT(Val(d.txtqts), 0);
        }
        // The number of ports is required only of a vented box.
        if (d.blocco == TipoBlocco::Reflex) {
            ASSERT_TRUE(d.NumCondotti >= 1 && d.NumCondotti <= 6) << d.NumCondotti;
        }
        ASSERT_TRUE(d.SpessoreLegno >= 1 && d.SpessoreLegno <= 32767);
        // What is accepted is saved again as a file that reads back to the
        // same bytes.
        const std::string scritto = TestoProgetto(d, Inglese());
        // The second writing is compared with the first and not with `s`, because accepted input
        // need not be in the form the writer uses: "DriversNum=4.5" is read as 4.
        DatiProgetto d2;
        ASSERT_TRUE(LeggiProgetto(scritto, Inglese(), d2, e)) << e.Testo();
        ASSERT_EQ(TestoProgetto(d2, Inglese()), scritto);
    });
    // Both roads were taken many times.
    EXPECT_GT(accettati, 300);
    EXPECT_GT(rifiutati, 2000);
}

}  // namespace
}  // namespace bw
