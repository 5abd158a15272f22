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

// How the documents folder stands.
enum class Documenti {
    Liberi,          // ~/Documents/Basswright may be made
    CasaBloccata,    // a file stands where ~/Documents goes: nothing can be made in the home
    NomeBloccato,    // ~/Documents stands, a file where its Basswright goes
    Nessuno,         // the desktop names no documents folder
};

struct CasoCartella {
    const char* cosa;
    const char* coda;         // the string table's folder tail
    const char* accanto;      // a folder beside the program, or nullptr
    Documenti documenti;
    // "prog/...", "doc/..." (the program's documents folder), "desktop"
    // (the desktop's documents folder that holds it) or "home".
    const char* attesa;
};

TEST(StartFolder, TheProgramsFoldersLiveInTheDocumentsFolderUnlessTheProgramShipsThem)
{
    const CasoCartella casi[] = {
        {"projects, no folder beside the program", "\\Project", nullptr, Documenti::Liberi, "doc/Project"},
        {"the Italian name", "\\Progetti", nullptr, Documenti::Liberi, "doc/Progetti"},
        {"traces", "\\Response", nullptr, Documenti::Liberi, "doc/Response"},
        {"measured responses", "\\Overlay", nullptr, Documenti::Liberi, "doc/Overlay"},
        {"impedance curves", "\\Impedances", nullptr, Documenti::Liberi, "doc/Impedances"},
        {"impedance curves, in Italian", "\\Impedenze", nullptr, Documenti::Liberi, "doc/Impedenze"},
        {"a folder of that name beside the program", "\\Project", "Project", Documenti::Liberi, "prog/Project"},
        {"a folder of another name beside it", "\\Project", "Progetti", Documenti::Liberi, "doc/Project"},
        {"no folder named: the documents folder itself", "", nullptr, Documenti::Liberi, "doc"},
        {"no folder named, the program ships folders", "", "Project", Documenti::Liberi, "doc"},
        // A home the user may not write: never the program's folder.
        {"a home where nothing can be made", "\\Project", nullptr, Documenti::CasaBloccata, "home"},
        {"no folder named, nothing can be made", "", nullptr, Documenti::CasaBloccata, "home"},
        {"the desktop's documents folder stands, ours cannot be made", "\\Impedances", nullptr,
         Documenti::NomeBloccato, "desktop"},
        {"the same, no folder named", "", nullptr, Documenti::NomeBloccato, "desktop"},
        {"no documents folder named by the desktop", "\\Project", nullptr, Documenti::Nessuno, "home"},
        {"no documents folder, one shipped beside the program", "\\Project", "Project", Documenti::Nessuno,
         "prog/Project"},
    };
    for (const CasoCartella& c : casi) {
        SCOPED_TRACE(c.cosa);
        CasaFinta casa;
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid() && casa.dir.isValid());
        const QString home = casa.dir.path();
        const QString programma = tmp.filePath(QStringLiteral("build"));
        ASSERT_TRUE(QDir().mkpath(programma));
        if (c.accanto) {
            ASSERT_TRUE(QDir(programma).mkdir(QString::fromLatin1(c.accanto)));
        }
        const QString desktop = home + QStringLiteral("/Documents");
        QString documenti = desktop + QStringLiteral("/Basswright");
        auto fileAl = [](const QString& percorso) {
            QFile f(percorso);
            return f.open(QIODevice::WriteOnly);
        };
        switch (c.documenti) {
        case Documenti::Liberi:
            break;
        case Documenti::CasaBloccata:
            ASSERT_TRUE(fileAl(desktop));
            break;
        case Documenti::NomeBloccato:
            ASSERT_TRUE(QDir().mkpath(desktop));
            ASSERT_TRUE(fileAl(documenti));
            break;
        case Documenti::Nessuno:
            documenti.clear();
            break;
        }
        const std::string inizio = StartFolder(programma.toStdString(), documenti.toStdString(), c.coda);
        const std::string attesa = c.attesa;
        QString atteso;
        if (attesa.rfind("doc", 0) == 0)
            atteso = documenti + QString::fromStdString(attesa.substr(3));
        else if (attesa.rfind("prog", 0) == 0)
            atteso = programma + QString::fromStdString(attesa.substr(4));
        else
            atteso = attesa == "desktop" ? desktop : home;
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

// The transducer-data dialog names no folder: the desktop's dialog opens
// it in the program's documents folder, made there, never in the program's
// folder (for a build from source, the build tree).
TEST(QtFileDialogs, ADialogNamingNoFolderStartsInTheProgramsDocumentsFolder)
{
    CasaFinta casa;
    ASSERT_TRUE(casa.dir.isValid());
    const QString documenti = casa.dir.filePath(QStringLiteral("Documents/Basswright"));
    QTemporaryDir programma;
    ASSERT_TRUE(programma.isValid());
    QtFileDialogs dialoghi(programma.path().toStdString());
    DialogoFile d;
    d.filtro = "Data File (*.wdr)|*.wdr|";
    d.estensione = ".wdr";
    EXPECT_EQ(CartellaDelDialogo(dialoghi, d, false), documenti);
    EXPECT_TRUE(Cartella(documenti));
    EXPECT_TRUE(QDir(programma.path()).isEmpty());
}

}  // namespace
}  // namespace bw
