// The transducer data file: every line's position and conversion, the
// fixtures of good and bad files, and a seeded mutation run.
#include <gtest/gtest.h>

#include <map>

#include "model/files/DatiTrasduttore.h"
#include "model/state/Numeri.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/ProgettoProva.h"

namespace bw {
namespace {

using test::Fixture;

DatiTrasduttore Leggi(const std::string& byte)
{
    DatiTrasduttore d;
    ErroreFile e;
    EXPECT_TRUE(LeggiDatiTrasduttore(byte, d, e)) << e.Testo(test::Inglese());
    return d;
}

// The lines that fill the sheet's boxes: where the value starts and how it
// becomes the box's text.
enum class Come { Testo, Punto, Per1000, Per100 };
struct Riga {
    int riga;
    int colonna;
    const char* casella;
    Come come;
};
const Riga righe[] = {
    {2, 7, "txtmarca", Come::Testo},         {3, 7, "txtmodello", Come::Testo},
    {4, 14, "txtproduttore", Come::Testo},   {5, 12, "txtdatifor", Come::Testo},
    {6, 9, "txtcommento", Come::Testo},      {10, 6, "txtimpedenza", Come::Punto},
    {12, 4, "txtpotenza", Come::Punto},      {13, 5, "txtsensibilita", Come::Punto},
    {14, 4, "txtrvc", Come::Punto},          {15, 4, "txtle", Come::Per1000},
    {18, 4, "txtbl", Come::Punto},           {19, 6, "txtxmax", Come::Per1000},
    {29, 4, "txtrendimento", Come::Per100},  {30, 4, "txtd", Come::Per1000},
    {32, 7, "cmbnumvc", Come::Testo},        {34, 4, "txthg", Come::Per1000},
    {48, 7, "txtspesbordo", Come::Per1000},  {49, 7, "txtprof", Come::Per1000},
    {50, 10, "txtprofmag", Come::Per1000},   {51, 8, "txtlagmagne", Come::Per1000},
    {52, 8, "txtforo", Come::Per1000},       {53, 7, "txtesterno", Come::Per1000},
    {54, 5, "txtdiambob", Come::Per1000},    {55, 6, "txtvolume", Come::Per1000},
};

TEST(DatiTrasduttore, TheTableOfLinesIsTheReadersTable)
{
    const auto& t = TabellaDatiTrasduttore();
    ASSERT_EQ(t.size(), std::size(righe));
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].riga, righe[i].riga);
        EXPECT_EQ(t[i].colonna, righe[i].colonna) << righe[i].casella;
        EXPECT_STREQ(t[i].casella, righe[i].casella);
    }
}

// A file in which every box's value is made from its line number: a text
// "T<n>, x", a point text "<n>,5", a value that x 1000 (x 100) gives <n>.
// Before the value stands a key of exactly the start position's length.
std::string FileNumerato(char chiave = 'k', int spostamento = 0)
{
    std::map<int, const Riga*> perRiga;
    for (const Riga& r : righe)
        perRiga[r.riga] = &r;
    std::string f;
    for (int n = 1; n <= 55; ++n) {
        auto it = perRiga.find(n);
        if (it == perRiga.end()) {
            f += "Ignored" + std::to_string(n) + "=abc\r\n";
            continue;
        }
        const Riga& r = *it->second;
        f += std::string(static_cast<std::size_t>(r.colonna - 1 + spostamento), chiave);
        switch (r.come) {
        case Come::Testo:
            f += r.casella == std::string("cmbnumvc") ? "2" : "T" + std::to_string(n) + ", x";
            break;
        case Come::Punto:
            f += std::to_string(n) + ",5";
            break;
        case Come::Per1000:
            f += "0," + std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
            break;
        case Come::Per100:
            f += "0," + std::to_string(n);  // two digits: 0.29 x 100 = 29
            break;
        }
        f += "\r\n";
    }
    return f;
}

TEST(DatiTrasduttore, EveryLineFillsItsBoxFromItsPositionWithItsConversion)
{
    const DatiTrasduttore d = Leggi(FileNumerato());
    ASSERT_EQ(d.valori.size(), std::size(righe));
    for (std::size_t i = 0; i < std::size(righe); ++i) {
        const Riga& r = righe[i];
        const std::string n = std::to_string(r.riga);
        std::string atteso;
        switch (r.come) {
        case Come::Testo:
            atteso = r.casella == std::string("cmbnumvc") ? "2" : "T" + n + ", x";  // the comma stays
            break;
        case Come::Punto:
            atteso = n + ".5";
            break;
        case Come::Per1000:
        case Come::Per100:
            atteso = n;
            break;
        }
        EXPECT_EQ(d.valori[i].casella, r.casella) << "line " << r.riga;
        EXPECT_EQ(d.valori[i].riga, r.riga);
        EXPECT_EQ(d.valori[i].testo, atteso) << r.casella;
        EXPECT_EQ(d.Testo(r.casella), atteso) << r.casella;
    }
    // The key is never looked at: any characters of the same length read the same.
    EXPECT_EQ(Leggi(FileNumerato('#')).valori[11].testo, "19");
    // One character more before each value moves every start by one: the
    // positions are fixed, not found after a "=".
    DatiTrasduttore d2;
    ErroreFile e;
    EXPECT_FALSE(LeggiDatiTrasduttore(FileNumerato('k', 1), d2, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "Line 10: a number was expected for the nominal impedance (ohm), the file has \"k10,5\"");
}

TEST(DatiTrasduttore, TheGoodFixturesFillTheSheetsUnits)
{
    // Hand conversions of the data sheet: 0.00123 H = 1.23 mH, 0.0065 m =
    // 6.5 mm, 0.0046 = 0.46 %, 0.0021 m3 = 2.1 litres.
    const std::map<std::string, std::string> completo = {
        {"txtmarca", "NF"},
        {"txtmodello", "W300"},
        {"txtproduttore", "Northfield Acoustics"},
        {"txtdatifor", "Datasheet rev. B"},
        {"txtcommento", "Paper cone, rubber surround"},
        {"txtimpedenza", "8"},
        {"txtpotenza", "150"},
        {"txtsensibilita", "89.5"},
        {"txtrvc", "5.6"},
        {"txtle", "1.23"},
        {"txtbl", "10.2"},
        {"txtxmax", "6.5"},
        {"txtrendimento", "0.46"},  // not the truncated 0.45999 of 0.0046 x 100 in binary
        {"txtd", "255"},
        {"cmbnumvc", "1"},
        {"txthg", "8"},
        {"txtspesbordo", "8"},
        {"txtprof", "128"},
        {"txtprofmag", "20"},
        {"txtlagmagne", "156"},
        {"txtforo", "282"},
        {"txtesterno", "305"},
        {"txtdiambob", "38.5"},
        {"txtvolume", "2.1"},
    };
    struct Caso {
        const char* file;
        std::map<std::string, std::string> diversi;
    };
    const Caso casi[] = {
        {"completo.wdr", {}},
        // Decimal commas read like points; the comma behind leading blanks
        // is still found, and the box gets the number without the blanks.
        {"virgole.wdr", {}},
        // Text values keep their blanks.
        {"spazi.wdr",
         {{"txtmarca", "  NF  "},
          {"txtmodello", " W300 "},
          {"txtproduttore", "Northfield  Acoustics "},
          {"txtcommento", "  Paper cone,  rubber surround  "}}},
        // A unit after the number is no part of it.
        {"unita.wdr", {}},
    };
    for (const Caso& c : casi) {
        const DatiTrasduttore d = Leggi(Fixture("wdr", c.file));
        ASSERT_EQ(d.valori.size(), completo.size()) << c.file;
        for (const ValoreTrasduttore& v : d.valori) {
            const auto diverso = c.diversi.find(v.casella);
            EXPECT_EQ(v.testo, diverso != c.diversi.end() ? diverso->second : completo.at(v.casella))
                << c.file << ": " << v.casella;
        }
    }
}

TEST(DatiTrasduttore, BadFilesGiveTheirLineAndReasonAndFillNothing)
{
    struct Caso {
        std::string nome;
        std::string byte;
        std::string errore;
    };
    const std::string completo = Fixture("wdr", "completo.wdr");
    std::string lunga = completo;
    lunga.insert(lunga.find("Year="), std::string(70000, '9'));
    const Caso casi[] = {
        {"vuoto.wdr", Fixture("wdr", "vuoto.wdr"), "the file is empty"},
        {"righe_54.wdr", Fixture("wdr", "righe_54.wdr"),
         "Line 55: the file ends before this line; a transducer data file has 55 lines"},
        {"lettera.wdr", Fixture("wdr", "lettera.wdr"),
         "Line 19: a number was expected for the maximum excursion Xmax (m), the file has \"O.0065\""},
        {"re_zero.wdr", Fixture("wdr", "re_zero.wdr"),
         "Line 14: the voice-coil resistance Re (ohm) cannot be 0, which its field refuses, the file has \"0\""},
        {"diametro_negativo.wdr", Fixture("wdr", "diametro_negativo.wdr"),
         "Line 30: the cone diameter D (m) cannot be negative, the file has \"-1\""},
        {"xmax_enorme.wdr", Fixture("wdr", "xmax_enorme.wdr"),
         "Line 19: the maximum excursion Xmax (m) is too large, the file has \"1e308\""},
        {"bobine_zero.wdr", Fixture("wdr", "bobine_zero.wdr"),
         "Line 32: the number of voice coils must be \"1\" or \"2\", the file has \"0\""},
        {"binario.wdr", Fixture("wdr", "binario.wdr"),
         "Line 1: the line holds a NUL byte: this is a binary file, not a text file"},
        {"a huge line", lunga, "Line 9: the line is longer than 65536 bytes: this is not a file of this kind"},
        {"number glued to a unit", completo.substr(0, completo.find("0.0065")) + "0.0065m" +
                                       completo.substr(completo.find("0.0065") + 6),
         "Line 19: a number was expected for the maximum excursion Xmax (m), the file has \"0.0065m\""},
        {"two points", completo.substr(0, completo.find("89.5")) + "89.5.1" + completo.substr(completo.find("89.5") + 4),
         "Line 13: a number was expected for the sensitivity (dB 1 W / 1 m), the file has \"89.5.1\""},
        {"two commas", completo.substr(0, completo.find("0.255")) + "0,2,55" + completo.substr(completo.find("0.255") + 5),
         "Line 30: a number was expected for the cone diameter D (m), the file has \"0,2,55\""},
        {"a word for the voice coils", completo.substr(0, completo.find("numVC=1")) + "numVC=single" +
                                           completo.substr(completo.find("numVC=1") + 7),
         "Line 32: a number was expected for the number of voice coils, the file has \"single\""},
    };
    for (const Caso& c : casi) {
        DatiTrasduttore d;
        d.valori.push_back({1, "untouched", "x"});
        ErroreFile e;
        EXPECT_FALSE(LeggiDatiTrasduttore(c.byte, d, e)) << c.nome;
        EXPECT_EQ(e.Testo(test::Inglese()), c.errore) << c.nome;
        ASSERT_EQ(d.valori.size(), 1u) << c.nome;
        EXPECT_EQ(d.valori[0].casella, "untouched");
    }
}

// Every line that fills a box against the values a damaged or hand-made
// file may hold: the box gets only what it would take from the keyboard
// (no "-", no zero where it refuses zero, a number that stays one once
// scaled to the sheet's unit, a count of voice coils of the list); an
// empty value stays no error. The letters say which values a line takes:
//   V empty, N "NaN", I "inf", G "1e308", M "-1", Z "0", P "1e-308",
//   A "abc", 9 four hundred nines, C "27,5" (a decimal comma).
TEST(DatiTrasduttore, EveryBoxGetsOnlyWhatItTakes)
{
    struct Variante {
        char lettera;
        std::string testo;
    };
    const Variante varianti[] = {
        {'V', ""},      {'N', "NaN"},    {'I', "inf"}, {'G', "1e308"},           {'M', "-1"},
        {'Z', "0"},     {'P', "1e-308"}, {'A', "abc"}, {'9', std::string(400, '9')}, {'C', "27,5"},
    };
    const std::map<std::string, const char*> prende = {
        {"txtmarca", "VNIGMZPA9C"},   {"txtmodello", "VNIGMZPA9C"}, {"txtproduttore", "VNIGMZPA9C"},
        {"txtdatifor", "VNIGMZPA9C"}, {"txtcommento", "VNIGMZPA9C"},
        // Written as they stand, a comma made a point: no zero, no sign.
        {"txtimpedenza", "VC"}, {"txtpotenza", "VC"}, {"txtsensibilita", "VC"}, {"txtrvc", "VC"},
        {"txtbl", "VC"},
        // Scaled to mm, mH or %: a tiny value shows in the exponent form.
        {"txtle", "VPC"}, {"txtxmax", "VPC"}, {"txtrendimento", "VPC"}, {"txtd", "VZPC"}, {"txthg", "VPC"},
        {"txtspesbordo", "VPC"}, {"txtprof", "VPC"}, {"txtprofmag", "VPC"}, {"txtlagmagne", "VPC"},
        {"txtforo", "VPC"}, {"txtesterno", "VPC"}, {"txtdiambob", "VPC"}, {"txtvolume", "VZPC"},
        {"cmbnumvc", "V"},
    };
    const std::string completo = Fixture("wdr", "completo.wdr");
    int rifiutati = 0;
    for (const Riga& r : righe) {
        for (const Variante& v : varianti) {
            // The line's start up to its value, then the value.
            std::size_t inizio = 0;
            for (int n = 1; n < r.riga; ++n)
                inizio = completo.find("\r\n", inizio) + 2;
            std::string f = completo;
            const std::size_t valore = inizio + static_cast<std::size_t>(r.colonna - 1);
            f.replace(valore, f.find("\r\n", inizio) - valore, v.testo);
            DatiTrasduttore d;
            ErroreFile e;
            const bool letto = LeggiDatiTrasduttore(f, d, e);
            EXPECT_EQ(letto, std::string(prende.at(r.casella)).find(v.lettera) != std::string::npos)
                << r.casella << " <- " << v.testo.substr(0, 20) << ": " << e.Testo(test::Inglese());
            if (!letto) {
                ++rifiutati;
                EXPECT_EQ(e.riga, r.riga) << r.casella << ": " << e.Testo(test::Inglese());
            }
        }
    }
    EXPECT_GT(rifiutati, 100);

    // The reasons, and what the boxes get of numbers with units and blanks.
    struct Caso {
        const char* da;
        const char* a;
        const char* errore;
    };
    const Caso casi[] = {
        {"Re=5.6", "Re=-1", "Line 14: the voice-coil resistance Re (ohm) cannot be negative, the file has \"-1\""},
        {"Re=5.6", "Re=0", "Line 14: the voice-coil resistance Re (ohm) cannot be 0, which its field refuses, the "
                           "file has \"0\""},
        {"Dm=0.255", "Dm=-1", "Line 30: the cone diameter D (m) cannot be negative, the file has \"-1\""},
        {"numVC=1", "numVC=0", "Line 32: the number of voice coils must be \"1\" or \"2\", the file has \"0\""},
        {"Xmax=0.0065", "Xmax=1e308", "Line 19: the maximum excursion Xmax (m) is too large, the file has \"1e308\""},
        {"Re=5.6", "Re=+5.6", "Line 14: the voice-coil resistance Re (ohm) is not a number its field can hold, the "
                              "file has \"+5.6\""},
    };
    for (const Caso& c : casi) {
        std::string f = completo;
        f.replace(f.find(c.da), std::string(c.da).size(), c.a);
        DatiTrasduttore d;
        d.valori.push_back({1, "untouched", "x"});
        ErroreFile e;
        EXPECT_FALSE(LeggiDatiTrasduttore(f, d, e)) << c.a;
        EXPECT_EQ(e.Testo(test::Inglese()), c.errore);
        EXPECT_EQ(d.valori.size(), 1u);
    }
    // A value followed by a long stretch of junk after a blank: the box
    // gets the number, not 32767 characters of the rest.
    std::string f = completo;
    f.replace(f.find("Pe=150"), 6, "Pe=150 " + std::string(60000, 'x'));
    const DatiTrasduttore d = Leggi(f);
    EXPECT_EQ(d.Testo("txtpotenza"), "150");
    // A text longer than its box holds is refused, not cut.
    f = completo;
    f.replace(f.find("Brand=NF"), 8, "Brand=" + std::string(40000, 'b'));
    DatiTrasduttore rifiutato;
    ErroreFile e;
    EXPECT_FALSE(LeggiDatiTrasduttore(f, rifiutato, e));
    EXPECT_EQ(e.riga, 2);
    EXPECT_EQ(test::InInglese(e.motivo).rfind("the brand is longer than the 32767 characters its field holds", 0), 0u) << e.Testo(test::Inglese());
    // Its line is measured in the file's own bytes: 32767 accents of a
    // Windows-1252 file fill the box whole (65534 bytes once in UTF-8).
    f = completo;
    f.replace(f.find("Brand=NF"), 8, "Brand=" + std::string(32767, '\xE9'));
    std::string accentate;
    for (int i = 0; i < 32767; ++i)
        accentate += "\xC3\xA9";
    EXPECT_EQ(Leggi(f).Testo("txtmarca"), accentate);
}

TEST(DatiTrasduttore, ShortLinesAndEmptyValuesAreNoError)
{
    // A line shorter than its start gives an empty text, or "0" for a
    // scaled value; lines after the 55th are never read.
    std::string f = Fixture("wdr", "completo.wdr");
    f.replace(f.find("Xmax=0.0065"), 11, "Xm");
    f.replace(f.find("Re=5.6"), 6, "Re=");
    f += "Extra=anything\r\n";
    const DatiTrasduttore d = Leggi(f);
    EXPECT_EQ(d.Testo("txtxmax"), "0");
    EXPECT_EQ(d.Testo("txtrvc"), "");
}

TEST(DatiTrasduttore, ANumberInABoxIsWhatValReads)
{
    struct Caso {
        const char* testo;
        bool numero;
    };
    const Caso casi[] = {
        {"", true},         {"   ", true},        {"8", true},         {"0.0065 m", true},
        {"0.00123\tH", true}, {"1.5E-03", true},  {"-2", true},        {".5", true},
        {"1 2", true},      {"8 ohm", true},      {"1 e", true},       {"abc", false},
        {"O.5", false},     {"0.0065m", false},   {"1.2.3", false},    {"1.5,3", false},
        {".", false},       {"-", false},         {"1E", false},       {"+ .", false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NumeroConUnita(c.testo), c.numero) << "'" << c.testo << "'";
    // Scaled values round their binary product to 15 digits before showing it.
    EXPECT_EQ(ValoreInScala("0.0046", 100), "0.46");
    EXPECT_EQ(ValoreInScala("0.0071", 1000), "7.1");
    EXPECT_EQ(ValoreInScala("0.0065 m", 1000), "6.5");
    EXPECT_EQ(ValoreInScala("", 1000), "0");
}

TEST(DatiTrasduttore, ASeededMutationRunCrashesNothingAndFillsOnlyNumbers)
{
    const std::vector<std::string> semi = {Fixture("wdr", "completo.wdr"), Fixture("wdr", "virgole.wdr"),
                                           Fixture("wdr", "spazi.wdr"), Fixture("wdr", "unita.wdr")};
    int accettati = 0, rifiutati = 0;
    test::ProvaMutazioni(semi, 2000, 20240503u, [&](const std::string& s) {
        DatiTrasduttore d;
        ErroreFile e;
        if (!LeggiDatiTrasduttore(s, d, e)) {
            ++rifiutati;
            ASSERT_TRUE(d.valori.empty());
            ASSERT_FALSE(e.motivo.Vuoto());
            ASSERT_LE(e.riga, static_cast<int>(RigheDelTesto(s).size()) + 1);
            return;
        }
        ++accettati;
        ASSERT_EQ(d.valori.size(), TabellaDatiTrasduttore().size());
        for (std::size_t i = 0; i < d.valori.size(); ++i) {
            const RigaTrasduttore& r = TabellaDatiTrasduttore()[i];
            if (r.numerica) {
                ASSERT_TRUE(NumeroConUnita(d.valori[i].testo)) << r.casella << ": " << d.valori[i].testo;
            }
            if (r.conversione == Conversione::Scala) {
                ASSERT_LE(d.valori[i].testo.size(), 11u) << d.valori[i].testo;  // "123.456E-06" at most
            }
        }
    });
    EXPECT_GT(accettati, 1000);
    EXPECT_GT(rifiutati, 1000);
}

}  // namespace
}  // namespace bw
