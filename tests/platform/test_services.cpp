#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

#include "platform/Colours.h"
#include "platform/Links.h"
#include "platform/Services.h"

namespace bw {
namespace {

TEST(Colours, BlueIsTheHighestByte)
{
    EXPECT_EQ(ColourOf(0x0000FF), QColor(255, 0, 0));      // red overlay
    EXPECT_EQ(ColourOf(0xFF0000), QColor(0, 0, 255));      // blue overlay
    EXPECT_EQ(ColourOf(0x0080FF), QColor(255, 128, 0));    // filter orange
    EXPECT_EQ(ColourOf(0xC0FFFF), QColor(255, 255, 192));  // light yellow fields
    EXPECT_EQ(Twips(15360), 1024);
}

// What one window asks of another runs what its provider gave, the last one
// given; asked before anyone provides it, it fails the test that asked (the
// test runner turns the warning into a failure) and runs nothing.
Link* azioneMancante = nullptr;

TEST(Links, RunWhatWasProvidedAndAMissingOneFailsTheTest)
{
    Links c;
    std::vector<int> eseguiti;
    EXPECT_FALSE(c.StampaProgetto.provided());
    azioneMancante = &c.StampaProgetto;
    EXPECT_NONFATAL_FAILURE((*azioneMancante)(), "nothing provides the project sheet printout");
    azioneMancante = nullptr;
    c.StampaProgetto.provide([&] { eseguiti.push_back(1); });
    c.StampaGraficoCassa.provide([&] { eseguiti.push_back(2); });
    c.StampaGraficoCassa();
    c.StampaProgetto();
    // Provided again, the new one runs; one may provide another as it runs.
    c.StampaProgetto.provide([&] {
        eseguiti.push_back(3);
        c.StampaProgetto.provide([&] { eseguiti.push_back(4); });
    });
    c.StampaProgetto();
    c.StampaProgetto();
    EXPECT_EQ(eseguiti, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_TRUE(c.StampaProgetto.provided());
}

// The system colours are the palette's, not the low bytes of their values.
TEST(Colours, SystemColoursAreThePalettes)
{
    const QPalette pal = QGuiApplication::palette();
    EXPECT_EQ(ColourOf(ColoreSfondoFinestra), pal.color(QPalette::Base));
    EXPECT_EQ(ColourOf(ColoreTestoFinestra), pal.color(QPalette::Text));
    EXPECT_EQ(ColourOf(ColoreMenu), pal.color(QPalette::Window));
    EXPECT_EQ(ColourOf(ColoreFacciaPulsante), pal.color(QPalette::Button));
}

TEST(IniRegistry, WritesDefaultValuesUnderTheirKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.ini"));
    IniRegistry reg(path);
    reg.setDefaultValue("HKEY_CLASSES_ROOT\\.pro", "BasswrightTrial");
    reg.setDefaultValue("HKEY_CLASSES_ROOT\\BasswrightTrial\\shell\\open\\command", "x %1");
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value("HKEY_CLASSES_ROOT/.pro/Default").toString(), "BasswrightTrial");
    EXPECT_EQ(ini.value("HKEY_CLASSES_ROOT/BasswrightTrial/shell/open/command/Default").toString(),
              "x %1");
}

// The read side: what was written, and values put into the file by hand as
// the keys and names the registry gives them ("\" between a key's parts).
TEST(IniRegistry, ReadsValuesByKeyAndName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.ini"));
    IniRegistry reg(path);
    reg.setDefaultValue("HKEY_CLASSES_ROOT\\.pro", "BasswrightTrial");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
        f.write("\n[HKEY_LOCAL_MACHINE]\n"
                "SOFTWARE\\Microsoft\\Shared%20Tools\\MSINFO\\PATH=/usr/bin/info sistema\n"
                "SOFTWARE\\Microsoft\\Shared%20Tools%20Location\\MSINFO=\"/opt/a, b\"\n"
                "SOFTWARE\\Elenco\\Valore=/opt/a, b\n");
    }
    EXPECT_EQ(reg.queryValue("HKEY_CLASSES_ROOT\\.pro", ""), "BasswrightTrial");
    EXPECT_EQ(reg.queryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"),
              "/usr/bin/info sistema");
    EXPECT_EQ(reg.queryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"),
              "/opt/a, b");
    EXPECT_EQ(reg.queryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Elenco", "Valore"), "/opt/a, b");
    EXPECT_EQ(reg.queryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "path"),
              std::nullopt);  // names are matched exactly
    EXPECT_EQ(reg.queryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Nessuno", "PATH"), std::nullopt);
    EXPECT_EQ(IniRegistry(dir.filePath(QStringLiteral("missing.ini"))).queryValue("HKEY_CLASSES_ROOT\\.pro", ""),
              std::nullopt);

    // A string value stored with its terminating zero reads as it is stored.
    QSettings(path, QSettings::IniFormat)
        .setValue(QStringLiteral("HKEY_LOCAL_MACHINE/SOFTWARE/Zero/PATH"), QStringLiteral("/opt/x") + QChar(0));
    EXPECT_EQ(reg.queryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Zero", "PATH"), std::string("/opt/x\0", 7));
}

TEST(IniRegistry, AnUnwritableFileIsIgnored)
{
    IniRegistry reg(QStringLiteral("/proc/no-such-place/registry.ini"));
    reg.setDefaultValue("HKEY_CLASSES_ROOT\\.pro", "BasswrightTrial");  // must not throw or end
}

TEST(DialogFilters, PairsOfDescriptionAndPatternBecomeNameFilters)
{
    EXPECT_EQ(DialogFilters("Basswright Project (*.pro)|*.pro"), QStringList{"Basswright Project (*.pro)"});
    EXPECT_EQ(DialogFilters("Impedance Measurement (*.ovl)|*.ovl|File di testo (*.txt)|*.txt"),
              (QStringList{"Impedance Measurement (*.ovl)", "File di testo (*.txt)"}));
    EXPECT_EQ(DialogFilters("Transducer|*.wdr"), QStringList{"Transducer (*.wdr)"});
    EXPECT_EQ(DialogFilters(""), QStringList{});
}

// The help viewer on a program folder holding these files: what it opens,
// or what it says it looked for. The old "guida.hlp" itself is never handed
// to the desktop, which has nothing to show it with.
struct CasoGuida {
    std::vector<const char*> presenti;
    bool apreRiesce;
    HelpService::Outcome::Kind tipo;
    std::vector<const char*> file;  // under the folder
    std::vector<const char*> aperti;
};

TEST(DesktopHelpService, ShowsTheFirstHelpFileTheDesktopCanShowOrTellsWhatItLookedFor)
{
    using E = HelpService::Outcome;
    const CasoGuida casi[] = {
        {{}, true, E::Missing, {"guida.html", "guida.pdf"}, {}},
        {{"guida.hlp"}, true, E::Missing, {"guida.html", "guida.pdf"}, {}},
        {{"guida.hlp", "guida.pdf"}, true, E::Shown, {"guida.pdf"}, {"guida.pdf"}},
        {{"guida.pdf", "guida.html"}, true, E::Shown, {"guida.html"}, {"guida.html"}},
        {{"guida.html"}, false, E::NotOpened, {"guida.html"}, {"guida.html"}},
    };
    for (const CasoGuida& c : casi) {
        QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const std::string dir = cartella.path().toStdString();
        for (const char* nome : c.presenti) {
            QFile f(cartella.filePath(QString::fromLatin1(nome)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("help");
        }
        std::vector<std::string> aperti;
        DesktopHelpService guida([&](const std::string& file) {
            aperti.push_back(file);
            return c.apreRiesce;
        });
        const HelpService::Outcome e = guida.showHelpFile(PathInProgram(dir, "\\guida.hlp"));
        std::vector<std::string> file, attesi;
        for (const char* n : c.file)
            file.push_back(dir + "/" + n);
        for (const char* n : c.aperti)
            attesi.push_back(dir + "/" + n);
        const std::string caso = c.presenti.empty() ? "none" : c.presenti.front();
        EXPECT_EQ(e.kind, c.tipo) << caso;
        EXPECT_EQ(e.file, file) << caso;
        EXPECT_EQ(aperti, attesi) << caso;
    }
}

TEST(PathInProgram, TurnsBackslashTailsIntoPaths)
{
    EXPECT_EQ(PathInProgram("/opt/bw", "\\guida.hlp"), "/opt/bw/guida.hlp");
    EXPECT_EQ(PathInProgram("/opt/bw/", "\\Project"), "/opt/bw/Project");
    EXPECT_EQ(PathInProgram("/opt/bw", "Sequenza1.ovl"), "/opt/bw/Sequenza1.ovl");
}

}  // namespace
}  // namespace bw
