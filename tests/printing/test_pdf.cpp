// End to end: each printout printed through QPrinter to a real PDF file,
// read back with pdftotext (header, title, values worked out here from the
// box formulas), checked for vector drawing with pdfimages, and turned into
// pictures with pdftoppm for eyes (build/print-sheet.png,
// build/print-sheet-it.png, build/print-box-graph.png,
// build/print-impedance.png, each beside its PDF). The printer dialog
// itself is driven once.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "printing/DataStampa.h"
#include "tests/printing/Banco.h"

namespace bw {
namespace {

std::string Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    EXPECT_TRUE(p.waitForFinished(30000)) << programma.toStdString()
                                          << " did not run (Debian package poppler-utils)";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

// The text of a PDF, laid out as on the page.
std::string TestoPdf(const QString& pdf)
{
    return Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// How many raster images the PDF holds (pdfimages lists them after two
// header lines): the graphs and drawings are vectors, so none.
int ImmaginiPdf(const QString& pdf)
{
    const std::string elenco = Esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    return int(std::count(elenco.begin(), elenco.end(), '\n')) - 2;
}

// The page as a PNG in the build folder, to look at, and the PDF beside it.
void Figura(const QString& pdf, const char* nome)
{
    const QString copia = QStringLiteral(BW_BUILD_DIR "/") + QLatin1String(nome) + QStringLiteral(".pdf");
    QFile::remove(copia);
    EXPECT_TRUE(QFile::copy(pdf, copia));
    Esegui(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-singlefile"),
            pdf, QStringLiteral(BW_BUILD_DIR "/") + QLatin1String(nome)});
}

// The number printed after a label on the same line.
double Dopo(const std::string& testo, const char* etichetta)
{
    const QRegularExpression re(QRegularExpression::escape(QLatin1String(etichetta)) +
                                QStringLiteral("\\s+([-0-9.]+)"));
    const auto m = re.match(QString::fromStdString(testo));
    EXPECT_TRUE(m.hasMatch()) << etichetta;
    return m.captured(1).toDouble();
}

// Whether the text holds the part, blanks counted as one (pdftotext lays
// a run of blanks out as it sees fit).
bool Contiene(const std::string& testo, const std::string& parte)
{
    auto semplice = [](const std::string& t) {
        return QString::fromStdString(t).simplified().toStdString();
    };
    return semplice(testo).find(semplice(parte)) != std::string::npos;
}

struct Pdf : ::testing::Test {
    QTemporaryDir dir;
    QtPrint stampa{Language::English};
    test::Banco b{Language::English, &stampa};
    QString file(const char* nome) const { return dir.filePath(QLatin1String(nome)); }
};

TEST_F(Pdf, ProjectSheet)
{
    b.Progetta("ref");
    const QString pdf = file("sheet.pdf");
    stampa.printToFile(pdf, 1);
    b.fx.msg.expectInput("Enter a project name", "Project Name", std::string("Garage sub"));
    b.StampaDalFoglio();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const std::string t = TestoPdf(pdf);
    EXPECT_TRUE(Contiene(t, "Loudspeaker Project Type: Vented Box.- Name: Garage sub.- Date Added: " +
                                TestoData(QDate(2026, 12, 12))))
        << t;
    for (const char* s : {"Transfer Function", "Frequency Hz", "INNER BOX DIMENSIONS", "PORT VENT DIMENSIONS",
                          "SPECIFICATIONS", "THIELE-SMALL PARAMETERS", "TRANSDUCER DIMENSIONS",
                          "TRANSDUCER SPECIFICATIONS", "Baffle Cutout Diam.", "Efficiency"})
        EXPECT_TRUE(Contiene(t, s)) << s;
    // The vented design of a 50-litre, Qts 0.35, 30 Hz woofer, worked out
    // here: Vb = 20 Vas Qts^3.3, Fb = Fs (Vas / Vb)^0.31, the system's
    // resonance sqrt(Fb Fs).
    const double Vb = 20 * 50 * std::pow(0.35, 3.3);
    const double Fb = 30 * std::pow(50 / Vb, 0.31);
    EXPECT_NEAR(Dopo(t, "Net box volume"), Vb, 0.01);
    EXPECT_NEAR(Dopo(t, "Box frequency"), Fb, 0.01);
    EXPECT_NEAR(Dopo(t, "Resonance freq."), std::sqrt(Fb * 30), 0.01);
    EXPECT_EQ(Dopo(t, "Zmax"), 58.3);
    EXPECT_EQ(Dopo(t, "Xmax"), 6.5);
    EXPECT_EQ(Dopo(t, "Efficiency"), 0.421);  // cut to five characters
    EXPECT_EQ(ImmaginiPdf(pdf), 0);
    Figura(pdf, "print-sheet");
}

TEST_F(Pdf, ProjectSheetClosedTrapezoidalInItalian)
{
    QTemporaryDir cartella;
    QtPrint qt{Language::Italian};
    test::Banco it{Language::Italian, &qt};
    it.Progetta("chi");
    it.Trapezio("24.5", "15");
    const QString pdf = cartella.filePath(QStringLiteral("progetto.pdf"));
    qt.printToFile(pdf, 1);
    it.fx.msg.expectInput("Inserire se si desidera, il nome del nuovo progetto", "Nome Progetto", std::nullopt);
    it.StampaDalFoglio();
    const std::string t = TestoPdf(pdf);
    EXPECT_TRUE(Contiene(t, "Progetto Diffusore in Box Chiuso.- Nome: Senza nome.- Data Creazione: ")) << t;
    EXPECT_TRUE(Contiene(t, "Funzione di trasferimento"));
    EXPECT_TRUE(Contiene(t, "Lato Dietro LD"));
    EXPECT_FALSE(Contiene(t, "DIMENSIONI CONDOTTO/I"));
    Figura(pdf, "print-sheet-it");
}

TEST_F(Pdf, BoxResponseGraph)
{
    b.Progetta("ref");
    b.s.TitoloProgetto = "Garage sub.pro";
    const QString pdf = file("box.pdf");
    stampa.printToFile(pdf, 1);
    b.StampaDalGrafico("frmgrafcassa");
    const std::string t = TestoPdf(pdf);
    EXPECT_TRUE(Contiene(t, "Funzione di trasferimento. Diffusore: Garage sub  " +
                                TestoDataOra(QDateTime(QDate(2026, 12, 12), QTime(15, 4, 5)))))
        << t;
    for (const char* s : {"Frequenza Hz", "dB", "-30", "5k", "1k"})
        EXPECT_TRUE(Contiene(t, s)) << s;
    EXPECT_EQ(ImmaginiPdf(pdf), 0);
    Figura(pdf, "print-box-graph");
}

TEST_F(Pdf, ImpedanceGraph)
{
    test::Impedenza(b.s, 6.2, 32, 4.1, 0.42);
    Modello m = b.p.modello();
    MostraGraficoImpedenza(m);
    b.s.TitoloFileImpedenza = "W300 free air.ovl";
    const QString pdf = file("impedance.pdf");
    stampa.printToFile(pdf, 1);
    b.StampaDalGrafico("frmgrafico");
    const std::string t = TestoPdf(pdf);
    EXPECT_TRUE(Contiene(t, "Grafico impedenza. Trasduttore: W300 free air  ")) << t;
    for (const char* s : {"Frequenza Hz", "Ohm", "70", "20k"})
        EXPECT_TRUE(Contiene(t, s)) << s;
    EXPECT_EQ(ImmaginiPdf(pdf), 0);
    Figura(pdf, "print-impedance");
}

TEST_F(Pdf, EachCopyAFileOfItsOwn)
{
    b.Progetta("ref");
    stampa.printToFile(file("box.pdf"), 3);
    b.StampaDalGrafico("frmgrafcassa");
    for (const char* nome : {"box.pdf", "box-2.pdf", "box-3.pdf"}) {
        ASSERT_TRUE(QFileInfo::exists(file(nome))) << nome;
        EXPECT_TRUE(Contiene(TestoPdf(file(nome)), "Funzione di trasferimento. Diffusore: W300")) << nome;
    }
    EXPECT_FALSE(QFileInfo::exists(file("box-4.pdf")));
}

TEST_F(Pdf, ThroughThePrinterDialog)
{
    // The user picks printing to a file and two copies, then Print.
    b.Progetta("ref");
    const QString pdf = file("dialog.pdf");
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        visto = true;
        // Printing to a file stands last in the list of printers; only then
        // is the file name taken (never a real printer of the machine).
        auto* stampanti = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* nome = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* copie = d->findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(stampanti, nullptr);
        ASSERT_NE(nome, nullptr);
        ASSERT_NE(copie, nullptr);
        stampanti->setCurrentIndex(stampanti->count() - 1);
        if (!nome->isEnabled()) {
            d->reject();
            FAIL() << "no printing to a file in the printer dialog";
        }
        nome->setText(pdf);
        copie->setValue(2);
        d->accept();
    });
    b.StampaDalGrafico("frmgrafcassa");
    EXPECT_TRUE(visto);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(QFileInfo::exists(file("dialog-2.pdf")));
    EXPECT_FALSE(QFileInfo::exists(file("dialog-3.pdf")));
    // Each copy was printed once.
    EXPECT_EQ(stampa.printer().copyCount(), 1);

    // Cancel: nothing printed, nothing said.
    QFile::remove(pdf);
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    b.StampaDalGrafico("frmgrafcassa");
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(Pdf, APictureThatCannotBeReadAbandonsTheCopyNoFileIsWritten)
{
    b.Progetta("ref");
    auto* box = dynamic_cast<Image*>(b.foglio().control("imgbox(0)"));
    ASSERT_NE(box, nullptr);
    box->SetPicture(QStringLiteral(":/pictures/nessuna.svg"));
    const QString pdf = file("sheet.pdf");
    stampa.printToFile(pdf, 2);
    b.fx.msg.expectInput("Enter a project name", "Project Name", std::string("x"));
    b.fx.msg.expect("An error occurred while printing. The picture :/pictures/nessuna.svg could not be read.",
                    "Error", Icon::Exclamation);
    b.StampaDalFoglio();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists(file("sheet-2.pdf")));
}

TEST_F(Pdf, AFileThatCannotBeWritten)
{
    b.Progetta("ref");
    const QString pdf = file("no such folder/box.pdf");
    stampa.printToFile(pdf, 2);
    b.fx.msg.expect("An error occurred while printing. The file " + pdf.toStdString() + " could not be written.",
                    "Error", Icon::Exclamation);
    b.StampaDalGrafico("frmgrafcassa");
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace bw
