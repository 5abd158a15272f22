// The desktop's printing on a PDF file: the page's font and its Tab
// columns, the room the project sheet needs on common paper, a page scaled
// down whole on paper too small for it, each copy printed once, and a
// document that meets an error part way sending nothing.
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Print.h"

namespace bw {
namespace {

std::string TestoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext (Debian package poppler-utils)";
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

struct Stampa : ::testing::Test {
    QTemporaryDir dir;
    QtPrint stampa{Language::English};
    QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    Stampa()
    {
        stampa.printToFile(pdf, 1);
        EXPECT_EQ(stampa.dialog(), 1);
    }
};

TEST_F(Stampa, TheFontsAverageCharacterIsOneTabColumn)
{
    auto doc = stampa.begin({11300, 13104, true});
    EXPECT_NEAR(doc->columnWidth(), PrintColumnWidth, 0.5);
    // A sans-serif type of about 6 to 8 points: a line between two rules
    // 227 twips apart, a blank far narrower than a column.
    const double m = doc->textWidth("m"), i = doc->textWidth("i");
    EXPECT_GT(m, 2 * i);  // proportional
    EXPECT_NEAR(doc->textWidth("mi"), m + i, 1);
    EXPECT_LT(doc->textWidth(" "), PrintColumnWidth);
    EXPECT_EQ(doc->textWidth(""), 0);
    doc->abandon();
}

TEST_F(Stampa, TheProjectSheetFitsUprightOnA4AndLetter)
{
    for (QPageSize::PageSizeId carta : {QPageSize::A4, QPageSize::Letter}) {
        stampa.printer().setPageSize(QPageSize(carta));
        stampa.printer().setPageOrientation(QPageLayout::Landscape);
        auto doc = stampa.begin({11300, 13104, true});
        const QRectF area = stampa.printer().pageRect(QPrinter::Point);
        EXPECT_EQ(stampa.printer().pageLayout().orientation(), QPageLayout::Portrait);
        EXPECT_GE(area.width() * 20, 11300) << carta;
        EXPECT_GE(area.height() * 20, 13104) << carta;
        // The margins narrowed no further than they had to.
        EXPECT_GT(area.left(), 0) << carta;
        doc->abandon();
    }
}

TEST_F(Stampa, APageTooLargeForThePaperIsScaledDownWhole)
{
    stampa.printer().setPageSize(QPageSize(QPageSize::A6));
    auto doc = stampa.begin({11300, 13104, true});
    doc->text(0, 0, "top left");
    doc->text(9500, 12800, "bottom right");
    doc->rectangle(0, 0, 11300, 13104);
    ASSERT_TRUE(doc->finish()) << doc->error();
    const std::string t = TestoPdf(pdf);
    EXPECT_NE(t.find("top left"), std::string::npos) << t;
    EXPECT_NE(t.find("bottom right"), std::string::npos) << t;
}

TEST_F(Stampa, EachDocumentIsPrintedOnce)
{
    stampa.printToFile(pdf, 4);
    EXPECT_EQ(stampa.dialog(), 4);
    auto doc = stampa.begin({8400, 5800, false});
    EXPECT_EQ(stampa.printer().copyCount(), 1);
    doc->text(2000, 580, "one");
    ASSERT_TRUE(doc->finish());
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST_F(Stampa, AnErrorPartWaySendsNothingAndStopsTheDrawing)
{
    auto doc = stampa.begin({11300, 13104, true});
    doc->text(100, 100, "before");
    EXPECT_TRUE(doc->error().empty());
    doc->picture(QStringLiteral(":/pictures/none.svg"), 0, 0, 100, 100);
    EXPECT_EQ(doc->error(), "The picture :/pictures/none.svg could not be read.");
    doc->text(100, 400, "after");
    doc->abandon();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(doc->finish());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST(StampaItaliano, ErrorsInTheUsersLanguage)
{
    QtPrint stampa{Language::Italian};
    stampa.printToFile(QStringLiteral("/nessuna cartella/x.pdf"), 1);
    ASSERT_EQ(stampa.dialog(), 1);
    auto doc = stampa.begin({8400, 5800, false});
    doc->picture(QStringLiteral(":/pictures/cassa_prismatica.svg"), 0, 0, 100, 100);
    EXPECT_TRUE(doc->error().empty());
    EXPECT_FALSE(doc->finish());
    EXPECT_EQ(doc->error(), "Impossibile scrivere il file /nessuna cartella/x.pdf.");
}

}  // namespace
}  // namespace bw
