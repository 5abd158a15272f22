/*
 * Checks how the bytes of a text file become UTF-8 text and go back again, how the text is split
 * into lines, and how a file is read under a size limit. Decoding and encoding are tested as a
 * pair: the encoder may pick Windows-1252 only when the decoder would read those bytes back as the
 * same text. The last test puts that rule to damaged input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/FileTesto.h"
#include "tests/model/Mutazioni.h"

namespace bw {
namespace {

TEST(FileTesto, DecodesUtf8OrWindows1252)
{
    struct Caso {
        const char* nome;
        std::string byte;
        std::string testo;
    };
    // One invalid sequence makes the decoder read the bytes as Windows-1252: ED A0 80 would be a
    // surrogate, so it becomes three characters, C3 AD, C2 A0 and E2 82 AC. The literal is split
    // before "C" because C is a hex digit and would extend the escape.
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
    // The text C3 83 C2 A9 would fit Windows-1252 as the bytes C3 A9, but those decode as one
    // accented letter, so it must stay UTF-8.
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

TEST(FileTesto, SplitsLinesAtCrLfAndLoneLf)
{
    using V = std::vector<std::string_view>;
    EXPECT_EQ(RigheDelTesto("a\r\nb\nc"), (V{"a", "b", "c"}));
    // The last line end closes a line and opens no further one, so two line ends give two lines,
    // not three.
    EXPECT_EQ(RigheDelTesto("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(RigheDelTesto("a\rb\n"), (V{"a\rb"}));  // a lone CR is not a line end
    EXPECT_EQ(RigheDelTesto(""), V{});
    EXPECT_EQ(RigheDelTesto("\n"), (V{""}));
}

TEST(FileTesto, ReadsAWholeFileWithinItsLimit)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "bw_file_testo";
    fs::create_directories(dir);
    const std::string percorso = (dir / "f.txt").string();
    {
        // The unnamed stream closes at the end of this statement, so all 100 bytes are in the file
        // before it is read.
        std::ofstream(percorso, std::ios::binary) << std::string(100, 'x');
    }
    std::string byte = "old", errore;
    ASSERT_TRUE(LeggiFileIntero(percorso, 100, byte, errore));
    EXPECT_EQ(byte, std::string(100, 'x'));

    // The limit is inclusive: 100 bytes pass at 100 and fail at 99, and a failed read leaves the
    // caller's buffer alone.
    byte = "old";
    EXPECT_FALSE(LeggiFileIntero(percorso, 99, byte, errore));
    EXPECT_EQ(byte, "old");
    EXPECT_NE(errore.find("larger"), std::string::npos);

    EXPECT_FALSE(LeggiFileIntero((dir / "missing").string(), 100, byte, errore));
    EXPECT_FALSE(errore.empty());
    EXPECT_FALSE(LeggiFileIntero(dir.string(), 100, byte, errore));
    EXPECT_EQ(byte, "old");
    fs::remove_all(dir);
}

TEST(FileTesto, AnyBytesDecodeToTextThatEncodesBack)
{
    test::ProvaMutazioni({"Manufacturer=Prova \xE0\r\nVas=12.5\r\n", "\xEF\xBB\xBFQ=\xC3\xA9\n"}, 3000, 7,
                         [](const std::string& byte) {
                             const std::string t = DecodificaTesto(byte);
                             ASSERT_TRUE(UTF8Valido(t));
                             // Decoding drops a leading mark, so a text that itself begins with
                             // one would come back shorter and is left out.
                             if (t.compare(0, 3, "\xEF\xBB\xBF") != 0) {
                                 ASSERT_EQ(DecodificaTesto(CodificaTesto(t)), t);
                             }
                         });
}

}  // namespace
}  // namespace bw
