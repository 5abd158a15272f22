// The About box: its captions in both languages, its place on the frame,
// System Info through the registry stand-in and a fake process starter, the
// About commands of the frame and the graph windows, one box at a time, and
// what closes it. Pictures for eyes: build/about.png and build/about-it.png.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/FrmAbout.h"
#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Fixture;

// With a null receiver this runs the pending deleteLater() deletions of every object at once,
// since these tests don't return to an event loop that would do it.
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Null when no window of that name is loaded, so the tests also use it to ask whether the box is
// open.
FrmAbout* aperto(Program& p)
{
    return dynamic_cast<FrmAbout*>(p.windows.findByName("frmAbout"));
}

void chiudiSeparate(Program& p)
{
    // Each name is looked up again just before use, and one that finds no window is skipped.
    // Windows of another kind than TopLevel are left alone.
    for (const std::string& nome : p.windows.loadedNames())
        if (Form* f = p.windows.findByName(nome); f && f->kind() == FormKind::TopLevel)
            f->Unload();
    flush();
}

TEST(About, CaptionsInBothLanguages)
{
    struct Caso {
        Language lingua;
        const char* titolo;
        const char* versione;
        const char* descrizione;  // its start
        const char* chiudi;
        const char* figura;
    };
    const Caso casi[] = {
        {Language::English, "Information About Basswright", "Version 1.0.153",
         "This Software is dedicated to designing loudspeakers", "&Close", "/about.png"},
        {Language::Italian, "Informazioni su Basswright", "Versione 1.0.153",
         "Questo Software è dedicato alla progettazione di diffusori", "&Chiudi", "/about-it.png"},
    };
    for (const Caso& c : casi) {
        Fixture fx(c.lingua);
        Program& p = fx.p();
        Mdithsm frame(p);
        ASSERT_TRUE(frame.MDIForm_Load());
        frame.show();
        frame.mnuinformazioni_Click();
        FrmAbout* a = aperto(p);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->isWindow());
        EXPECT_EQ(a->windowTitle().toStdString(), c.titolo);
        EXPECT_EQ(a->Caption("lblTitle"), "Basswright");
        EXPECT_EQ(a->Caption("lblVersion"), c.versione);
        // rfind with position 0 can match only at the very start, so this is a "begins with" test.
        // The whole text is compared with the string table just below.
        EXPECT_EQ(a->Caption("lblDescription").rfind(c.descrizione, 0), 0u) << a->Caption("lblDescription");
        EXPECT_EQ(a->Caption("lblDescription"), p.str(212));
        EXPECT_EQ(a->Caption("lblDisclaimer"), p.str(213));
        EXPECT_EQ(a->Caption("lblcontact"), p.str(214));
        // The comparisons with the string table would also hold if both sides were empty, so the
        // texts are checked to be there at all.
        EXPECT_FALSE(a->Caption("lblDisclaimer").empty());
        EXPECT_FALSE(a->Caption("lblcontact").empty());
        EXPECT_EQ(a->Caption("cmdok"), "&OK");
        EXPECT_EQ(a->Caption("cmdSysInfo"), "&System Info");
        EXPECT_EQ(a->Caption("mnuchiudi"), c.chiudi);
        EXPECT_EQ(a->picIcon->Picture(), ":/icon.svg");
        auto* bar = a->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->actions(), QList<QAction*>{a->mnuchiudi});
        // Every text stands whole inside the box.
        for (const char* nome : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer", "lblcontact"}) {
            auto* l = a->findChild<QLabel*>(nome);
            ASSERT_TRUE(l) << nome;
            // heightForWidth gives the height the wrapped text needs at the label's present width;
            // a lower label would cut off its last lines.
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << nome;
            EXPECT_TRUE(a->rect().contains(l->geometry())) << nome;
        }
        a->grab().save(QStringLiteral(BW_BUILD_DIR) + QString::fromLatin1(c.figura));
        // The box doesn't close with the frame, so it is unloaded here, while the Program of this
        // round still exists.
        chiudiSeparate(p);
    }
}

// Centred on the frame wherever the frame stands, by both outer sizes.
TEST(About, CentredOnTheFrameWhereverItStands)
{
    Fixture fx;
    Program& p = fx.p();
    Mdithsm frame(p);
    ASSERT_TRUE(frame.MDIForm_Load());
    frame.show();
    for (const QRect posto : {QRect(230, 140, 1200, 800), QRect(700, 60, 1024, 700), QRect(0, 0, 1280, 960)}) {
        frame.setGeometry(posto);
        frame.mnuinformazioni_Click();
        FrmAbout* a = aperto(p);
        ASSERT_TRUE(a);
        const QRect f = frame.frameGeometry();
        const QRect b = a->frameGeometry();
        // Outer sizes, window borders included, with integer division: a frame 1201 wide and a box
        // 400 wide must leave 801 / 2 = 400 pixels on the left.
        EXPECT_EQ(b.left() - f.left(), (f.width() - b.width()) / 2) << posto.x();
        EXPECT_EQ(b.top() - f.top(), (f.height() - b.height()) / 2) << posto.x();
        // Closing the box makes the next round load and place a new one; a box still loaded keeps
        // its position when shown again.
        chiudiSeparate(p);
    }
}

// System Info through the registry stand-in, an INI file, with a fake
// process starter.
struct SysInfo : ::testing::Test {
    // The order of these members matters: ini needs dir, registro needs ini, and p is built from
    // registro and parts of fx. Destruction runs in reverse, so p goes first and the folder last.
    QTemporaryDir dir;
    QString ini = dir.filePath(QStringLiteral("registry.ini"));
    Fixture fx;
    IniRegistry registro{ini};
    // A Program of its own instead of fx.p(), so that it reads registro. The message script and
    // the process starter are still those of fx, which is where the tests look for results.
    Program p{fx.msg, fx.dialoghi, Language::English, fx.screen, registro, fx.help, fx.clock,
              fx.processi, fx.stampa, "/opt/basswright", ""};

    SysInfo() { RegistraAbout(p); }
    // The body of a destructor runs before the members are destroyed, so the windows are unloaded
    // while p is still whole.
    ~SysInfo() override { chiudiSeparate(p); }

    void registra(const char* chiave, const QString& valore)
    {
        // The temporary QSettings writes its changes to the file when it is destroyed at the end
        // of this statement, so the value is on disk before the box looks for it.
        QSettings(ini, QSettings::IniFormat).setValue(QString::fromLatin1(chiave), valore);
    }
    void registraPercorso(const QString& v)
    {
        // The first place holds the full path of a program, in the value PATH. The second, below,
        // holds only a folder, in a value named MSINFO.
        registra("HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH", v);
    }
    void registraCartella(const QString& v)
    {
        registra("HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Shared Tools Location/MSINFO", v);
    }
    // A folder holding the tool under the name it is looked for.
    QString cartellaConStrumento()
    {
        const QString cartella = dir.filePath(QStringLiteral("info"));
        QDir().mkpath(cartella);
        QFile f(cartella + QStringLiteral("/MSINFO32.EXE"));
        // Opening for writing creates the file, and an empty one will do because the starter is
        // fake. The folder has to be made first, as open() doesn't create it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return cartella;
    }
    FrmAbout& box()
    {
        p.finestre.Show("frmAbout");
        return *aperto(p);
    }
    void nessunaInformazione()
    {
        // Scripts a single message, so it is called before each click that must end in the
        // refusal.
        fx.msg.expect("Information on the system are not currently available", "Basswright", Icon::None);
    }
};

TEST_F(SysInfo, ThePathOfTheFirstPlaceIsStartedAsItIs)
{
    // The space in the path is deliberate: the path must reach the starter as one string, neither
    // split nor quoted.
    registraPercorso(QStringLiteral("/usr/lib/info sistema/avvia"));
    QTest::mouseClick(box().cmdSysInfo, Qt::LeftButton);
    EXPECT_EQ(fx.processi.started, std::vector<std::string>{"/usr/lib/info sistema/avvia"});
    EXPECT_EQ(fx.msg.shown(), 0u);
    EXPECT_TRUE(aperto(p));
}

TEST_F(SysInfo, AStringStoredWithItsTerminatingZeroStartsWithoutIt)
{
    registraPercorso(QStringLiteral("/usr/bin/info") + QChar(0));
    box().cmdSysInfo_Click();
    // A std::string counts a trailing zero as a character, so one left on the end would make this
    // comparison fail.
    EXPECT_EQ(fx.processi.started, std::vector<std::string>{"/usr/bin/info"});
}

TEST_F(SysInfo, AFailedStartSaysSoAndTriesNothingElse)
{
    registraPercorso(QStringLiteral("/nessun/programma"));
    // The second place is valid too, so the single entry in started proves that a failed start
    // doesn't fall back on it.
    registraCartella(cartellaConStrumento());
    fx.processi.riesce = false;
    nessunaInformazione();
    box().cmdSysInfo_Click();
    EXPECT_EQ(fx.processi.started, std::vector<std::string>{"/nessun/programma"});
    EXPECT_TRUE(aperto(p));
}

TEST_F(SysInfo, TheFolderOfTheSecondPlaceWhenTheToolIsInIt)
{
    const QString cartella = cartellaConStrumento();
    registraCartella(cartella);
    box().cmdSysInfo_Click();
    EXPECT_EQ(fx.processi.started,
              std::vector<std::string>{(cartella + QStringLiteral("/MSINFO32.EXE")).toStdString()});
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(SysInfo, AFolderWithoutTheToolOrNothingRegisteredSaysSo)
{
    registraCartella(dir.path());  // no MSINFO32.EXE there
    nessunaInformazione();
    box().cmdSysInfo_Click();
    // The first message is checked off before the second is scripted, so each of the two cases
    // must show its own.
    fx.msg.verify();

    QFile::remove(ini);  // a desktop where nothing is registered
    nessunaInformazione();
    QTest::mouseClick(box().cmdSysInfo, Qt::LeftButton);
    EXPECT_TRUE(fx.processi.started.empty());
    EXPECT_TRUE(aperto(p));  // the box stays open
}

TEST_F(SysInfo, GetKeyValueReadsStringsOfTheRegistry)
{
    registraPercorso(QStringLiteral("/usr/bin/info"));
    FrmAbout& a = box();
    // The starting text makes it visible that a failed read empties the variable instead of
    // leaving it untouched.
    std::string valore = "before";
    EXPECT_TRUE(a.GetKeyValue("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", valore));
    EXPECT_EQ(valore, "/usr/bin/info");
    EXPECT_FALSE(a.GetKeyValue("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "ALTRO", valore));
    EXPECT_EQ(valore, "");
    // 1100 characters don't fit, and the value is refused as a whole, not cut to the first 1024.
    registraPercorso(QString(1100, QLatin1Char('x')));  // beyond the 1024-character buffer
    valore = "before";
    EXPECT_FALSE(a.GetKeyValue("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", valore));
    EXPECT_EQ(valore, "");
}

TEST(About, ItalianMessageWhenNothingIsRegistered)
{
    Fixture fx(Language::Italian);
    Program& p = fx.p();
    RegistraAbout(p);
    p.finestre.Show("frmAbout");
    fx.msg.expect("Le informazioni sul sistema non sono al momento disponibili", "Basswright", Icon::None);
    aperto(p)->cmdSysInfo_Click();
    chiudiSeparate(p);
}

// One box from every About command (the frame's, the sheet's, the graph
// windows'); OK and Close close it; the frame's closing leaves it open.
TEST(About, OneBoxFromTheFrameAndTheGraphWindows)
{
    Fixture fx;
    Program& p = fx.p();
    Mdithsm frame(p);
    RegistraFinestreGrafici(p);
    ASSERT_TRUE(frame.MDIForm_Load());
    frame.setGeometry(100, 100, 1200, 800);
    frame.show();

    frame.mnuinformazioni->trigger();
    FrmAbout* a = aperto(p);
    ASSERT_TRUE(a);
    a->move(10, 10);  // moved by the user: showing it again leaves it there
    for (const char* nome : {"frmthsm", "frmgrafcassa", "frmgrafico", "frmescursione", "frmsplMax", "frmspl",
                             "frmFase", "frmairspeed"}) {
        // A cast to a reference throws if the window is not a Form, so no null check is needed
        // here.
        auto& grafico = dynamic_cast<Form&>(p.finestre.Finestra(nome));
        auto* menu = grafico.findChild<QAction*>("mnuinformazioni");
        ASSERT_TRUE(menu) << nome;
        // Hidden first, so that finding it visible afterwards proves this window's own command
        // showed it.
        a->hide();
        menu->trigger();
        EXPECT_EQ(aperto(p), a) << nome;
        EXPECT_TRUE(a->isVisible()) << nome;
    }
    // Nine requests so far, one from the frame and eight from the other windows, and a single
    // load.
    EXPECT_EQ(p.windows.loadCount("frmAbout"), 1);
    EXPECT_EQ(a->pos(), QPoint(10, 10));

    QTest::mouseClick(a->cmdok, Qt::LeftButton);
    // The name is free as soon as the box closes, before flush() runs the deletions still pending.
    EXPECT_EQ(aperto(p), nullptr);
    flush();
    frame.mnuinformazioni->trigger();
    ASSERT_TRUE(aperto(p));
    aperto(p)->mnuchiudi->trigger();
    EXPECT_EQ(aperto(p), nullptr);
    flush();

    frame.mnuinformazioni->trigger();
    EXPECT_TRUE(frame.close());
    ASSERT_TRUE(aperto(p));
    EXPECT_TRUE(aperto(p)->isVisible());
    // Three loads: the first box, the one opened after OK and the one opened after Close.
    EXPECT_EQ(p.windows.loadCount("frmAbout"), 3);
    chiudiSeparate(p);
}

}  // namespace
}  // namespace bw
