// End to end: each printout printed through QPrinter to a real PDF file,
// read back with pdftotext (header, title, values) and turned into pictures
// with pdftoppm for eyes (build/print-*.png).
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/printing/Banco.h"

namespace bw {
namespace {

// The text of a PDF as pdftotext lays it out.
std::string TestoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext did not run (package poppler-utils)";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

// The PDF's page as a PNG in the build folder, to look at.
void Immagine(const QString& pdf, const char* nome)
{
    QProcess p;
    const QString base = QStringLiteral(BW_BUILD_DIR "/") + QLatin1String(nome);
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
             QStringLiteral("-singlefile"), pdf, base});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

struct Pdf : ::testing::Test {
    QTemporaryDir dir;
    QtStampa stampa{Lingua::Inglese};
    test::Banco b{Lingua::Inglese, &stampa};
    QString file(const char* nome) const { return dir.filePath(QLatin1String(nome)); }
};

TEST_F(Pdf, ProjectSheet)
{
    b.Progetta("ref");
    const QString pdf = file("sheet.pdf");
    stampa.StampaSuFile(pdf, 1);
    b.fx.msg.expectInput("Enter a project name", "Project Name", std::string("Garage sub"));
    b.StampaDalFoglio();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const std::string t = TestoPdf(pdf);
    std::cout << t;
    Immagine(pdf, "print-sheet");
}

TEST_F(Pdf, BoxGraph)
{
    b.Progetta("ref");
    const QString pdf = file("box.pdf");
    stampa.StampaSuFile(pdf, 1);
    b.StampaDalGrafico("frmgrafcassa");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    std::cout << TestoPdf(pdf);
    Immagine(pdf, "print-box-graph");
}

}  // namespace
}  // namespace bw
