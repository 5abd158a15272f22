/*
 * Checks the text layer under the file readers: bytes decoded to UTF-8 and encoded back, text
 * split into lines, whole files read within a size limit, and UTF-16 or UTF-32 text refused with a
 * reason. Small tables pin exact bytes for the encodings and the line ends, and a run of mutated
 * inputs then checks that decoding and encoding still undo each other. For the refusals, good
 * fixtures are re-encoded in memory and passed to the project, transducer, impedance, response and
 * trace readers, each of which must first accept the fixture as it stands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "model/files/DatiTrasduttore.h"
#include "model/files/FileProgetto.h"
#include "model/files/FileTesto.h"
#include "model/files/Impedenza.h"
#include "model/files/LetturaTracciato.h"
#include "model/files/RispostaMisurata.h"
#include "tests/model/BancoCassa.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

TEST(FileTesto, DecodesUtf8OrWindows1252)
{
    struct Caso {
        const char* nome;
        std::string byte;
        std::string testo;
    };
    // Some literals are split in two because a hex escape takes every hex digit after it: "\xB0C"
    // would be one escape, not a degree sign and a C. Input that is not valid UTF-8 is decoded
    // byte by byte as Windows-1252, so the surrogate ED A0 80 becomes U+00ED, U+00A0 and the euro
    // sign.
    const Caso casi[] = {
        {"plain ASCII", "Vas=45.2", "Vas=45.2"},
        {"UTF-8 kept", "Scan-Speak \xC3\xA9 \xE2\x82\xAC", "Scan-Speak \xC3\xA9 \xE2\x82\xAC"},
        {"byte-order mark dropped", "\xEF\xBB\xBFQts=0.35", "Qts=0.35"},
        {"Windows-1252 degree and euro", "25\xB0" "C \x80", "25\xC2\xB0" "C \xE2\x82\xAC"},
        {"Windows-1252 accented", "Propriet\xE0", "Propriet\xC3\xA0"},
        {"undefined 1252 byte kept as its control", "a\x81z", "a\xC2\x81z"},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut-short UTF-8 is not UTF-8", "ab\xC3", "ab\xC3\x83"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(DecodificaTesto(c.byte), c.testo) << c.nome;
}

TEST(FileTesto, EncodesWindows1252WhenEveryCharacterFitsElseUtf8)
{
    struct Caso {
        const char* nome;
        std::string testo;
        std::string byte;
    };
    // Fitting in Windows-1252 is not enough; the bytes must also decode back to the same text.
    // U+00C3 U+00A9 would be written as C3 A9, which reads back as one UTF-8 "é", and the
    // characters of EF BB BF would be dropped as a byte-order mark, so both stay in UTF-8.
    const Caso casi[] = {
        {"ASCII", "Fb=32.5", "Fb=32.5"},
        {"degree and euro fit", "25\xC2\xB0 \xE2\x82\xAC", "25\xB0 \x80"},
        {"Greek does not fit: UTF-8", "\xCE\xBC" "F", "\xCE\xBC" "F"},
        {"1252 bytes that would read as UTF-8: UTF-8", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
        {"1252 bytes that would read as a mark: UTF-8", "\xC3\xAF\xC2\xBB\xC2\xBFx", "\xC3\xAF\xC2\xBB\xC2\xBFx"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(CodificaTesto(c.testo), c.byte) << c.nome;
        EXPECT_EQ(DecodificaTesto(CodificaTesto(c.testo)), c.testo) << c.nome;
    }
}

TEST(FileTesto, SplitsLinesAtCrLfLoneLfAndLoneCr)
{
    using V = std::vector<std::string_view>;
    struct Caso {
        std::string_view testo;
        V righe;
    };
    // A line end closes a line rather than separating two: "a\r\n\r\n" has two lines and no empty
    // third, "\n" has one empty line, and empty text has none.
    const Caso casi[] = {
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\n", {"a", "b"}},                      // a lone CR ends a line
        {"a\rb\r\nc\nd\re", {"a", "b", "c", "d", "e"}},  // the three mixed
        {"a\r\rb", {"a", "", "b"}},                  // two lone CRs: an empty line between
        {"a\n\rb", {"a", "", "b"}},                  // LF then CR: two ends, not one
        {"a\r", {"a"}},
        {"\r", {""}},
        {"\r\n", {""}},
        {"", {}},
        {"\n", {""}},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(RigheDelTesto(c.testo), c.righe) << ::testing::PrintToString(std::string(c.testo));
        // The count must agree with the split on every case, so that line numbers and line totals
        // match.
        EXPECT_EQ(ContaRighe(c.testo), c.righe.size()) << ::testing::PrintToString(std::string(c.testo));
    }
}

TEST(FileTesto, ReadsAWholeFileWithinItsLimit)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "bw_file_testo";
    fs::create_directories(dir);
    const std::string percorso = (dir / "f.txt").string();
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read.
        std::ofstream(percorso, std::ios::binary) << std::string(100, 'x');
    }
    std::string byte = "old";
    Motivo errore;
    // The limit is inclusive: 100 bytes pass a limit of 100 and are refused at 99.
    ASSERT_TRUE(LeggiFileIntero(percorso, 100, byte, errore));
    EXPECT_EQ(byte, std::string(100, 'x'));

    // Set again so that the refusal can be seen to leave the caller's buffer alone.
    byte = "old";
    EXPECT_FALSE(LeggiFileIntero(percorso, 99, byte, errore));
    EXPECT_EQ(byte, "old");
    EXPECT_NE(test::InInglese(errore).find("larger"), std::string::npos);

    EXPECT_FALSE(LeggiFileIntero((dir / "missing").string(), 100, byte, errore));
    EXPECT_FALSE(errore.Vuoto());
    EXPECT_FALSE(LeggiFileIntero(dir.string(), 100, byte, errore));
    // Covers both refusals above, the missing file and the folder, since the buffer was not reset
    // between them.
    EXPECT_EQ(byte, "old");
    fs::remove_all(dir);
}

// A file's text in UTF-16 (little-endian with its mark, big-endian
// without) or UTF-32, as an editor saves it in those encodings.
std::string InUTF(std::string_view byte, int larghezza, bool bigEndian, bool marca)
{
    // Decoding first yields valid UTF-8 with no mark, so the loop below can trust each lead byte
    // for the sequence length.
    const std::string t = DecodificaTesto(byte);
    std::u32string caratteri = marca ? U"\uFEFF" : U"";
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte; each following byte adds six more. For E2 82
        // AC: 0x02, then 0x82, then 0x20AC, the euro sign.
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]) & 0x3F);
        caratteri += c;
        i += static_cast<std::size_t>(n);
    }
    std::string out;
    for (char32_t c : caratteri)
        for (int k = 0; k < larghezza; ++k) {
            // U+20AC in two bytes comes out as 20 AC in big-endian (shifts 8, 0) and AC 20 in
            // little-endian (shifts 0, 8). No surrogate pairs are made, so with a width of 2 the
            // text must stay within U+FFFF.
            const int spostamento = 8 * (bigEndian ? larghezza - 1 - k : k);
            out += static_cast<char>((c >> spostamento) & 0xFF);
        }
    return out;
}

std::string FileDiProva(const std::string& nome)
{
    std::string byte;
    Motivo errore;
    // EXPECT, not ASSERT, because a fatal assertion can only be used in a function returning void.
    EXPECT_TRUE(LeggiFileIntero(BW_SOURCE_DIR "/tests/fixtures/" + nome, 1u << 24, byte, errore)) << nome;
    return byte;
}

TEST(FileTesto, UTF16TextIsSaidAsSuchByEveryReader)
{
    const StringTable str = test::TabellaInglese();
    struct Lettore {
        const char* nome;
        const char* file;  // a good file of its kind
        std::function<std::string(const std::string&)> leggi;  // the reason, or "" when read
    };
    // The error is taken by reference and its text is read only inside this lambda, after the
    // reader has run, so the order in which the two arguments are evaluated does not matter.
    auto testo = [](bool letto, const ErroreFile& e) { return letto ? std::string() : e.Testo(test::Inglese()); };
    const Lettore lettori[] = {
        {"project", "progetto/reflex_trapezio.pro",
         [&](const std::string& b) { DatiProgetto d; ErroreFile e; return testo(LeggiProgetto(b, str, d, e), e); }},
        {"transducer data", "wdr/completo.wdr",
         [&](const std::string& b) { DatiTrasduttore d; ErroreFile e; return testo(LeggiDatiTrasduttore(b, d, e), e); }},
        {"impedance import", "impedenza/woofer_28hz_tre_colonne.txt",
         [&](const std::string& b) { MisuraImpedenza m; ErroreFile e; return testo(LeggiFileImpedenza(b, m, e), e); }},
        {"impedance tools", "impedenza/woofer_28hz_tre_colonne.txt",
         [&](const std::string& b) {
             MisuraImpedenza m;
             ErroreFile e;
             int h = 0;
             return testo(LeggiImpedenzaStrumenti(b, m, h, e), e);
         }},
        {"measured response", "risposta/sweep_log.txt",
         [&](const std::string& b) { RispostaMisurata r; ErroreFile e; return testo(LeggiRispostaCassa(b, r, e), e); }},
        {"trace", "tracciato/rosso.trc",
         [&](const std::string& b) { TracciatoLetto t; ErroreFile e; return testo(LeggiTracciato(b, t, e), e); }},
    };
    const std::string utf16 = "UTF-16 text; the program reads text in UTF-8 or Windows-1252 (ANSI)";
    for (const Lettore& l : lettori) {
        SCOPED_TRACE(l.nome);
        const std::string buono = FileDiProva(l.file);
        // Without this, a reader that refused the fixture for some other cause could not be told
        // from one that recognises the encoding.
        ASSERT_EQ(l.leggi(buono), "");
        struct Forma {
            const char* nome;
            std::string byte;
            std::string motivo;
        };
        // The UTF-32 LE mark, FF FE 00 00, begins with the UTF-16 LE mark, FF FE, so this case
        // fails if the shorter mark is matched first.
        const Forma forme[] = {
            {"UTF-16 LE with its mark", InUTF(buono, 2, false, true), utf16},
            {"UTF-16 BE without a mark", InUTF(buono, 2, true, false), utf16},
            {"UTF-16 LE without a mark", InUTF(buono, 2, false, false), utf16},
            {"UTF-32 LE with its mark", InUTF(buono, 4, false, true), "UTF-32 text; "},
        };
        for (const Forma& f : forme) {
            SCOPED_TRACE(f.nome);
            const std::string motivo = l.leggi(f.byte);
            EXPECT_NE(motivo.find(f.motivo), std::string::npos) << motivo;
            // The reason concerns the whole file, so it must not open with a line number.
            EXPECT_EQ(motivo.rfind("Line", 0), std::string::npos) << motivo;
        }
    }
    // Bytes that only look so: no reason of these.
    EXPECT_TRUE(MotivoTestoNonLetto("\xFF\xFE" "Freq 100\r\n").Vuoto());  // Windows-1252 "ÿþ", no zero byte
    // Holds zero bytes, yet is not UTF-16 text. The length is passed explicitly, less the
    // terminator, because a string built from the pointer alone would stop at the first zero.
    static const char png[] = "\x89PNG\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\n";
    EXPECT_TRUE(MotivoTestoNonLetto(std::string(png, sizeof png - 1)).Vuoto());
    EXPECT_TRUE(MotivoTestoNonLetto("100 5\r\n200 6").Vuoto());
    EXPECT_TRUE(MotivoTestoNonLetto("100 5\n").Vuoto());
    EXPECT_TRUE(MotivoTestoNonLetto("").Vuoto());
}

TEST(FileTesto, AnyBytesDecodeToTextThatEncodesBack)
{
    test::ProvaMutazioni({"Manufacturer=Prova \xE0\r\nVas=12.5\r\n", "\xEF\xBB\xBFQ=\xC3\xA9\n"}, 3000, 7,
                         [](const std::string& byte) {
                             const std::string t = DecodificaTesto(byte);
                             ASSERT_TRUE(UTF8Valido(t));
                             // Text that still starts with a mark after decoding is left out:
                             // encoded as UTF-8, it would lose that mark when decoded again.
                             if (t.compare(0, 3, "\xEF\xBB\xBF") != 0) {
                                 ASSERT_EQ(DecodificaTesto(CodificaTesto(t)), t);
                             }
                         });
}

}  // namespace
}  // namespace bw
