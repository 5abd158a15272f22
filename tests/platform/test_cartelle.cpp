// Where the file dialogs start: the program's folders for projects, traces,
// responses and impedance curves are kept in the builder's own documents
// folder, made there when first needed, unless the program's folder ships
// one of that name. Nothing here touches the real home: HOME and the
// desktop's configuration point into a temporary folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/Services.h"

namespace bw {
namespace {

bool Cartella(const QString& percorso) { return QFileInfo(percorso).isDir(); }

struct CasoCartella {
    const char* cosa;
    const char* coda;         // the string table's folder tail
    const char* accanto;      // a folder beside the program, or nullptr
    bool documentiBloccati;   // a file stands where the documents folder goes
    const char* attesa;       // "prog/..." or "doc/..." (the documents folder of the program)
};

TEST(StartFolder, TheProgramsFoldersLiveInTheDocumentsFolderUnlessTheProgramShipsThem)
{
    const CasoCartella casi[] = {
        {"projects, no folder beside the program", "\\Project", nullptr, false, "doc/Project"},
        {"the Italian name", "\\Progetti", nullptr, false, "doc/Progetti"},
        {"traces", "\\Response", nullptr, false, "doc/Response"},
        {"measured responses", "\\Overlay", nullptr, false, "doc/Overlay"},
        {"impedance curves", "\\Impedances", nullptr, false, "doc/Impedances"},
        {"a folder of that name beside the program", "\\Project", "Project", false, "prog/Project"},
        {"a folder of another name beside it", "\\Project", "Progetti", false, "doc/Project"},
        {"no folder named: the program's folder", "", nullptr, false, "prog"},
        {"a documents folder that cannot be made", "\\Project", nullptr, true, "prog"},
    };
    for (const CasoCartella& c : casi) {
        SCOPED_TRACE(c.cosa);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString programma = tmp.filePath(QStringLiteral("build"));
        ASSERT_TRUE(QDir().mkpath(programma));
        if (c.accanto) {
            ASSERT_TRUE(QDir(programma).mkdir(QString::fromLatin1(c.accanto)));
        }
        QString documenti = tmp.filePath(QStringLiteral("home/Documents/Basswright"));
        if (c.documentiBloccati) {
            QFile f(tmp.filePath(QStringLiteral("file")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            documenti = tmp.filePath(QStringLiteral("file/Basswright"));
        }
        const std::string inizio =
            StartFolder(programma.toStdString(), documenti.toStdString(), c.coda);
        const std::string attesa = c.attesa;
        const QString atteso = attesa.rfind("doc", 0) == 0
                                   ? documenti + QString::fromStdString(attesa.substr(3))
                                   : programma + QString::fromStdString(attesa.substr(4));
        EXPECT_EQ(QString::fromStdString(inizio), atteso);
        EXPECT_TRUE(Cartella(atteso));
        // Nothing is made beside the program, and the documents folder only
        // for the folder a dialog starts in.
        EXPECT_EQ(QDir(programma).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), c.accanto ? 1 : 0);
        if (attesa.rfind("doc", 0) != 0) {
            EXPECT_FALSE(Cartella(documenti));
        }
    }
}

// The desktop's own dialog: where it shows itself, then Cancel.
std::optional<QString> CartellaDelDialogo(QtFileDialogs& dialoghi, const DialogoFile& d, bool salva)
{
    std::optional<QString> vista;
    QTimer guarda;
    guarda.setInterval(5);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialogo = qobject_cast<QFileDialog*>(w); dialogo && dialogo->isVisible()) {
                vista = dialogo->directory().absolutePath();
                dialogo->reject();
            }
    });
    guarda.start();
    const std::optional<std::string> scelto = salva ? dialoghi.Salva(d) : dialoghi.Apri(d);
    EXPECT_FALSE(scelto.has_value());
    return vista;
}

// HOME and the desktop's configuration in a folder of the test for as long
// as it lives.
struct CasaFinta {
    QTemporaryDir dir;
    QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    bool c = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    CasaFinta()
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral(".config")).toUtf8());
    }
    ~CasaFinta()
    {
        qputenv("HOME", home);
        if (c)
            qputenv("XDG_CONFIG_HOME", config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
};

TEST(QtFileDialogs, AProjectDialogStartsInTheBuildersDocumentsFolder)
{
    CasaFinta casa;
    ASSERT_TRUE(casa.dir.isValid());
    const QString documenti = casa.dir.filePath(QStringLiteral("Documents/Basswright"));
    EXPECT_EQ(QString::fromStdString(DocumentsFolder()), documenti);

    QTemporaryDir programma;
    ASSERT_TRUE(programma.isValid());
    QtFileDialogs dialoghi(programma.path().toStdString());
    DialogoFile d;
    d.filtro = "Basswright Project (*.pro)|*.pro";
    d.estensione = ".pro";
    d.cartella = "\\Project";
    // Save Project as, with no folder beside the program: the documents
    // folder's, made for it.
    EXPECT_EQ(CartellaDelDialogo(dialoghi, d, true), documenti + QStringLiteral("/Project"));
    EXPECT_TRUE(Cartella(documenti + QStringLiteral("/Project")));
    // With one beside the program (an installation that ships it): that one.
    ASSERT_TRUE(QDir(programma.path()).mkdir(QStringLiteral("Project")));
    EXPECT_EQ(CartellaDelDialogo(dialoghi, d, false), programma.filePath(QStringLiteral("Project")));
    // The last file's folder, where the dialog names one, comes first.
    d.inizio = casa.dir.filePath(QStringLiteral("altrove/woofer.pro")).toStdString();
    ASSERT_TRUE(QDir().mkpath(casa.dir.filePath(QStringLiteral("altrove"))));
    EXPECT_EQ(CartellaDelDialogo(dialoghi, d, false), casa.dir.filePath(QStringLiteral("altrove")));
}

}  // namespace
}  // namespace bw
