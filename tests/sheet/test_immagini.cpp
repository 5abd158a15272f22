// Pictures of the sheet's pages for eyes (build/sheet-<page>.png in English,
// build/sheet-it-<page>.png in Italian). The test only checks that they are
// written.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

TEST(FoglioPerGliOcchi, PicturesOfEachPage)
{
    for (Lingua lingua : {Lingua::Inglese, Lingua::Italiano}) {
        Ambiente a(lingua);
        const QString prefisso = lingua == Lingua::Inglese ? QStringLiteral("sheet-") : QStringLiteral("sheet-it-");
        a.frame.mnuinsmanuale_Click();
        Frmthsm& f = a.foglio();
        for (const char* chiave : {"gen", "par", "dim", "imp"}) {
            f.TabStrip1->Select(std::string(chiave));
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.grab().save(QStringLiteral(BW_BUILD_DIR "/%1%2.png").arg(prefisso, chiave)));
        }
        // The box page as each box type shows it.
        for (const char* chiave : {"chi", "ref"}) {
            f.AggiungiSchedaCassa(chiave);
            EXPECT_EQ(f.TabStrip1->Caption(4), a.p.str(chiave == std::string("chi") ? 210 : 211));
            EXPECT_EQ(f.TabStrip1->Key(5), "imp");
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.grab().save(QStringLiteral(BW_BUILD_DIR "/%1%2.png").arg(prefisso, chiave)));
            f.RimuoviSchedaCassa();
        }
        if (lingua == Lingua::Inglese) {
            f.TabStrip1->Select(1);
            QCoreApplication::processEvents();
            EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/sheet-in-frame.png")));
        }
    }
}

}  // namespace
}  // namespace bw::test
