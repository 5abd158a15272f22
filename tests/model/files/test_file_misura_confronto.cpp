// The measurement files' line reader walks the bytes in place; before, it
// copied the text and indexed every line first. On any bytes both must give
// the same records on the same lines, the same refusal with the same line
// and reason, and the same reason for a file without data: fixtures damaged
// in thousands of ways, lines built from the pieces numbers are made of,
// and the UTF-8 check on long ASCII runs broken at every place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/files/FileMisura.h"
#include "model/files/FileTesto.h"
#include "tests/model/LettoreMisuraPrecedente.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

// A reason as both readers say it: the older one in its own English words,
// the new one's from the English table.
std::string Parole(const std::string& motivo) { return motivo; }
std::string Parole(const Motivo& motivo) { return test::InInglese(motivo); }

// Everything a reader tells of a file, read to its end record by record,
// then (when it gave none) the reason for that.
template <class Lettore>
std::string Lettura(std::string_view byte, bool intestazione)
{
    Lettore l(byte, intestazione);
    std::ostringstream out;
    out.precision(17);
    RecordMisura r;
    int record = 0;
    while (l.Prossimo(r)) {
        out << r.riga << ':' << r.f << ',' << r.valore << ';';
        ++record;
    }
    if (l.Fallito())
        out << "refused at " << l.Errore().riga << ": " << Parole(l.Errore().motivo);
    else if (record == 0)
        out << "no data: " << Parole(l.MotivoSenzaDati());
    else
        out << "lines " << l.Righe();
    return out.str();
}

// The same, data lines taken as text (the trace's colour line).
template <class Lettore>
std::string RigheDati(std::string_view byte)
{
    Lettore l(byte, false);
    std::string out;
    std::string_view t;
    int n = 0;
    while (l.ProssimaRigaDati(t, n))
        out += std::to_string(n) + ":" + std::string(t) + "|";
    if (l.Fallito())
        out += "refused at " + std::to_string(l.Errore().riga) + ": " + Parole(l.Errore().motivo);
    return out;
}

void Confronta(const std::string& byte)
{
    for (bool intestazione : {true, false})
        ASSERT_EQ(Lettura<LettoreMisura>(byte, intestazione), Lettura<precedente::LettoreMisura>(byte, intestazione))
            << "header " << intestazione << ", bytes: " << ::testing::PrintToString(byte);
    ASSERT_EQ(RigheDati<LettoreMisura>(byte), RigheDati<precedente::LettoreMisura>(byte))
        << ::testing::PrintToString(byte);
}

std::vector<std::string> Fixture(const char* cartella)
{
    std::vector<std::string> out;
    for (const auto& f : std::filesystem::directory_iterator(std::string(BW_SOURCE_DIR) + "/tests/fixtures/" + cartella)) {
        std::ifstream in(f.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

TEST(LettoreMisuraInLoco, ReadsEveryDamagedFixtureAsTheIndexingReaderDid)
{
    std::vector<std::string> semi;
    for (const char* c : {"impedenza", "risposta", "tracciato"})
        for (std::string& s : Fixture(c))
            semi.push_back(std::move(s));
    ASSERT_GT(semi.size(), 30u);
    for (const std::string& s : semi)
        Confronta(s);
    test::ProvaMutazioni(semi, 300, 20250613u, [](const std::string& s) { Confronta(s); });
}

TEST(LettoreMisuraInLoco, ReadsLinesBuiltFromTheMakingsOfNumbersAsTheIndexingReaderDid)
{
    // Pieces of numbers, separators, comments, line ends, a byte-order mark,
    // Windows-1252 and UTF-8 letters, control bytes.
    const std::vector<std::string> pezzi = {
        "1",  "20", "8.5", "-3", "+.5", ".", "-", "+", "e", "E", "e+", "1e400", "1e-400", "0", "00.0",
        ",",  ";",  " ",   "\t", "\r",  "\n", "\r\n", "\v", "\f", "*", "#", "\"", "abc", "\xE9", "\xC3\xA9",
        "\xEF\xBB\xBF", "\x01", "\x1A", "\x80", "1,5", "20,5 8,3", "1.5e+03", "\xFF\xFE"};
    std::mt19937 caso(424242u);
    for (int k = 0; k < 20000; ++k) {
        std::string s;
        const int quanti = 1 + static_cast<int>(caso() % 40);
        for (int i = 0; i < quanti; ++i)
            s += pezzi[caso() % pezzi.size()];
        Confronta(s);
    }
}

// A data line of two plain numbers is read at once, by one division for
// each number, wherever that is exact; elsewhere as any other line. At the
// edges of that (2^53 as a whole number of digits, 19 digits, a run of
// digits that would wrap a 64-bit count), with every separator and what may
// follow the second number, the values must be those the older reader took
// from the standard conversion, to the last bit.
TEST(LettoreMisuraInLoco, ReadsTwoPlainNumbersAtTheEdgesOfExactnessAsTheIndexingReaderDid)
{
    const std::vector<std::string> numeri = {
        "0", "-0", "+7", "1.", ".5", "-.5", "0.1", "2.00028", "85.0667", "-45.000", "0.30000000000000004",
        "9007199254740991", "9007199254740992", "9007199254740993", "900719925474099.3", "9.007199254740993",
        "1234567890123456789", "12345678901234567890", "0.0000000000000000000001", "0.00000000000000000000001",
        "4.675896323521670427", "2762154568246985.8", "18446744073709551617", "0.00000000077927951155044",
        "0000000000000000000000000001", "3.14159265358979323846", "6826", "6825.999999999999", "1e3", "20,5"};
    const std::vector<std::string> separatori = {" ", "\t", ";", " ; ", "\t \t", ","};
    const std::vector<std::string> code = {"", " ", " -45.000", ";x", "e5", ",5", ".5.5", "x"};
    for (const std::string& a : numeri)
        for (const std::string& b : numeri)
            for (const std::string& s : separatori)
                for (const std::string& c : code)
                    Confronta("Freq SPL\n" + a + s + b + c + "\n");
}

TEST(LettoreMisuraInLoco, TheUtf8CheckSkipsAsciiRunsWithoutMissingAByte)
{
    // A byte above ASCII at each place of a long ASCII run, alone (never
    // valid UTF-8), as the start of a valid pair, or cut short at the end.
    for (std::size_t lunghezza : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 40u}) {
        for (std::size_t posto = 0; posto <= lunghezza; ++posto) {
            for (const std::string alto : {"\x80", "\xC3\xA9", "\xC3", "\xE2\x82\xAC", "\xF0\x9F\x94\x8A", "\xED\xA0\x80"}) {
                std::string s(lunghezza, 'a');
                s.insert(posto, alto);
                EXPECT_EQ(UTF8Valido(s), precedente::UTF8ValidoPrecedente(s)) << ::testing::PrintToString(s);
            }
        }
    }
    std::mt19937 caso(77u);
    for (int k = 0; k < 20000; ++k) {
        std::string s(caso() % 48, 'x');
        for (int i = static_cast<int>(caso() % 3); i > 0 && !s.empty(); --i)
            s[caso() % s.size()] = static_cast<char>(caso() & 0xFF);
        ASSERT_EQ(UTF8Valido(s), precedente::UTF8ValidoPrecedente(s)) << ::testing::PrintToString(s);
    }
}

}  // namespace
}  // namespace bw
