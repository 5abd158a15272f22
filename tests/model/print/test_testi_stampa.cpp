// The text rules of the printed pages: the graph title, a field cut to a
// table's width, and where the items of a row set in Tab columns go.
#include <gtest/gtest.h>

#include <string>

#include "model/print/TestiStampa.h"

namespace bw {
namespace {

TEST(TestiStampa, TitleLosesOnlyAFileExtension)
{
    const struct {
        const char* titolo;
        const char* stampato;
    } casi[] = {
        {"Test.pro", "Test"},
        {"W300.PRO", "W300"},
        {"woofer.Ovl", "woofer"},
        {"misura free air.txt", "misura free air"},
        {".pro", ""},
        {"", ""},
        // A model name typed on the sheet has no extension and prints whole,
        // however short.
        {"W18EX001", "W18EX001"},
        {"W18E", "W18E"},
        {"W1", "W1"},
        {"A", "A"},
        {"abc", "abc"},
        // Only these three extensions come off.
        {"progetto.wdr", "progetto.wdr"},
        {"v1.2", "v1.2"},
        {"note.pro.bak", "note.pro.bak"},
        {"two.txt.pro", "two.txt"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TitoloStampa(c.titolo), c.stampato) << c.titolo;
}

TEST(TestiStampa, FileTitleOfAPath)
{
    EXPECT_EQ(TitoloFile("/home/me/Impedance/W300 free air.ovl"), "W300 free air.ovl");
    EXPECT_EQ(TitoloFile("misura.txt"), "misura.txt");
    EXPECT_EQ(TitoloFile("/cartella/"), "");
    EXPECT_EQ(TitoloFile(""), "");
}

TEST(TestiStampa, CutToACountOfCharacters)
{
    const struct {
        const char* testo;
        int m;
        const char* tagliato;
    } casi[] = {
        {"12.3456", 5, "12.34"},
        {"Troppo corto", 6, "Troppo"},
        {"0.00123456789012", 11, "0.001234567"},
        {"45.2", 8, "45.2"},
        {"", 6, ""},
        {"abc", 0, ""},
        // A character is never split: "°" and "²" are two bytes each.
        {"15°C", 3, "15°"},
        {"Cm²x", 3, "Cm²"},
        {"ààà", 2, "àà"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(PrimiCaratteri(c.testo, c.m), c.tagliato) << c.testo << " / " << c.m;
}

TEST(TestiStampa, TabColumnOrOneBlankAfterTheTextBefore)
{
    // Columns 67 twips wide: column 55 begins at 54 x 67 = 3618.
    const double colonna = 67, spazio = 20;
    const struct {
        double fine;
        int c;
        double x;
    } casi[] = {
        {2697 + 600, 55, 3618},      // the label ends well before the column
        {3618 - 20, 55, 3618},       // exactly one blank before it
        {3618 - 5, 55, 3618 - 5 + 20},  // closer than a blank: one blank after it
        {3618, 55, 3638},            // reaching the column
        {4000, 55, 4020},            // past it: on the same line, one blank after
    };
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(PosizioneTab(c.fine, c.c, colonna, spazio), c.x) << c.fine << " / " << c.c;
}

}  // namespace
}  // namespace bw
