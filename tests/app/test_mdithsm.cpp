/*
 * Exercises the main frame against a fixture that stands in for the screen, registry, message
 * boxes and help service: what loading sets and in what order, when closing is refused, how menus,
 * help and keyboard focus behave, and where the window opens. A typical test builds the fixture,
 * constructs the frame on its Program and calls MDIForm_Load before acting. Message boxes are
 * announced with expect before the action that raises them, while registry writes and help
 * requests are recorded and compared afterwards. Tests that open or unload child windows finish
 * with flush.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AssociaFile.h"
#include "app/Mdithsm.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Fixture;

// Titles keep their ampersands and their order on the bar, so comparing the list checks the
// shortcut letters and the sequence as well as the wording.
QStringList barTitles(QMainWindow& w)
{
    QStringList out;
    for (QAction* a : w.menuBar()->actions())
        out << a->text();
    return out;
}

// A separator is an action too and would come back as an empty text, so the expected lists also
// state that these menus have none.
QStringList itemTexts(QMenu* m)
{
    QStringList out;
    for (QAction* a : m->actions())
        out << a->text();
    return out;
}

// Runs the deletions queued by deleteLater, which would otherwise wait for an event loop. The null
// receiver covers all objects, and other kinds of posted event stay queued. Tests call it last,
// while the frame and the fixture still exist.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Compared whole with the recorded writes, so an extra, missing or reordered entry fails as much
// as a wrong value.
const std::vector<std::pair<std::string, std::string>> kRegistration = {
    {"HKEY_CLASSES_ROOT\\BasswrightTrial", "BasswrightTrial"},
    {"HKEY_CLASSES_ROOT\\.pro", "BasswrightTrial"},
    {"HKEY_CLASSES_ROOT\\BasswrightTrial\\shell\\open\\command",
     "C:\\Programmi\\BasswrightTrial\\BasswrightTrial.exe %1"},
};

TEST(MainFrame, StartsWithItsMenusInEitherLanguage)
{
    struct Case {
        Language lingua;
        QStringList bar, project, utility;
    };
    const Case cases[] = {
        {Language::English,
         {"&File", "&Project", "&Settings", "&Utility", "&?"},
         {"&Open", "New Project with Imported &Impedance", "New Project with Entered &Parameters"},
         {"&Phase Offset", "&Inductance and Resistance Calculator", "&Capacitance Calculator",
          "&Calculator"}},
        {Language::Italian,
         {"&File", "&Progetto", "&Impostazioni", "&Utility", "&?"},
         {"&Apri", "Nuovo Progetto con &Impedenza importata", "Nuovo Progetto con &Parametri immessi"},
         {"&Sfasamento", "Calcola &Induttanza e Resistenza", "Calcola &Capacità", "&Calcolatrice"}},
    };
    // The language is fixed when the fixture is built, so each case needs its own fixture and
    // frame.
    for (const Case& c : cases) {
        Fixture fx(c.lingua);
        Mdithsm frame(fx.p());
        ASSERT_TRUE(frame.MDIForm_Load());
        EXPECT_EQ(barTitles(frame), c.bar);
        EXPECT_EQ(itemTexts(frame.mnuparametri), c.project);
        EXPECT_EQ(itemTexts(frame.mnucalcola), c.utility);
        EXPECT_EQ(frame.windowTitle(), "Basswright");
        EXPECT_EQ(fx.msg.shown(), 0u);
    }
}

TEST(MainFrame, LoadPreparesTheStateClearsGraphFlagsBeforeTheCommandLineOpenAndRegisters)
{
    // The second argument is the command line. The space in the file name shows that the path
    // reaches the open in one piece.
    Fixture fx(Language::English, "/home/builder/Progetti/sub 12.pro");
    DesignState& s = fx.p().stato;
    // The flags start out true, so finding one false later proves that loading cleared it.
    s.ProgettoAperto = s.AriaCambiata = true;
    s.GraficoCassaAperto = s.FaseAperto = s.SplAperto = s.SplMaxAperto = s.EscursioneAperto =
        s.VelocitaAperto = true;
    Mdithsm frame(fx.p());
    std::string opened;
    // This hook runs inside MDIForm_Load, so its checks see the state halfway through. They would
    // be skipped silently if it were never called, which is why the path it stores is compared
    // after the load.
    frame.apriProgettoDaRigaDiComando = [&](const std::string& path) {
        opened = path;
        EXPECT_FALSE(s.ProgettoAperto);
        EXPECT_FALSE(s.AriaCambiata);
        EXPECT_EQ(s.Collegamento, "biamp");
        EXPECT_FALSE(s.FaseAperto);         // cleared before the open ...
        s.GraficoCassaAperto = true;        // ... so a graph it opens keeps its flag
        EXPECT_TRUE(fx.registry.writes.empty());  // registration comes last
    };
    ASSERT_TRUE(frame.MDIForm_Load());
    EXPECT_EQ(opened, "/home/builder/Progetti/sub 12.pro");
    EXPECT_TRUE(s.GraficoCassaAperto);
    EXPECT_FALSE(s.SplAperto || s.SplMaxAperto || s.EscursioneAperto || s.VelocitaAperto);
    EXPECT_EQ(s.Rs, 0.1);
    EXPECT_EQ(s.SpessoreLegno, 18);
    EXPECT_EQ(fx.registry.writes, kRegistration);
}

TEST(MainFrame, AnEmptyCommandLineOpensNothing)
{
    Fixture fx;
    Mdithsm frame(fx.p());
    // The hook must be in place before the load that would call it. A flag still false after a
    // successful load means no open was attempted.
    bool opened = false;
    frame.apriProgettoDaRigaDiComando = [&](const std::string&) { opened = true; };
    ASSERT_TRUE(frame.MDIForm_Load());
    EXPECT_FALSE(opened);
}

TEST(MainFrame, ScreenCheckAtTheThreshold)
{
    {
        Fixture fx;
        // The limit is inclusive: a width of 15360 loads, and 15359, one unit less, is refused
        // below.
        fx.screen.width = 15360;
        Mdithsm frame(fx.p());
        EXPECT_TRUE(frame.MDIForm_Load());
    }
    Fixture fx(Language::English, "/tmp/p.pro");
    fx.screen.width = 15359;
    // The fixture is in English, yet the expected text is Italian: this message does not follow
    // the program's language.
    fx.msg.expect("La risoluzione dello schermo deve essere impostata ad almeno 1024 x 768 Pixel",
                  "Impostazione Schermo", Icon::Critical, Buttons::OK);
    Mdithsm frame(fx.p());
    bool opened = false;
    frame.apriProgettoDaRigaDiComando = [&](const std::string&) { opened = true; };
    EXPECT_FALSE(frame.MDIForm_Load());
    EXPECT_TRUE(opened);                      // the project was already open
    EXPECT_TRUE(fx.registry.writes.empty());  // and nothing was registered
}

TEST(MainFrame, RegistrationIsIdenticalAtEveryStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.ini"));
    QByteArray first;
    // The first pass creates the file and the second writes over it, each with a new IniRegistry
    // as at a new start. The bytes are read while that object is still alive, so the entries must
    // already be on disk when RegistraTipoFile returns.
    for (int run = 0; run < 2; ++run) {
        IniRegistry ini(path);
        RegistraTipoFile(ini);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        if (run == 0)
            first = bytes;
        else
            EXPECT_EQ(bytes, first);
    }
    // Two empty files would also compare equal, so this makes sure something was really written.
    EXPECT_TRUE(first.contains("BasswrightTrial.exe %1"));
}

// A child window with a menu bar, and the two separate windows the frame
// closes when it goes.
class Scheda : public Form {
public:
    // The log is held by reference, so several windows can append to one vector and the order of
    // their unloading can be read from it.
    Scheda(WindowRegistry& r, std::vector<std::string>& log)
        : Form(r, "frmscheda", FormKind::MdiChild), log_(log)
    {
        addMenu(QStringLiteral("&Scheda"));
    }
    void Form_Unload(bool&) override { log_.push_back("scheda"); }
    std::vector<std::string>& log_;
};
// The form name is a parameter and is also what gets logged, so the classes derived from this one
// need no code of their own to be told apart.
class Calcolatrice : public Form {
public:
    Calcolatrice(WindowRegistry& r, std::vector<std::string>& log, const char* name)
        : Form(r, name, FormKind::TopLevel), log_(log)
    {
    }
    void Form_Unload(bool&) override { log_.push_back(formName()); }
    std::vector<std::string>& log_;
};
class Opzioni : public Calcolatrice {
    using Calcolatrice::Calcolatrice;
};
class About : public Calcolatrice {
    using Calcolatrice::Calcolatrice;
};

TEST(MainFrame, AChildsMenusReplaceTheFramesWhileItIsCurrent)
{
    Fixture fx;
    Mdithsm frame(fx.p());
    ASSERT_TRUE(frame.MDIForm_Load());
    std::vector<std::string> log;
    Scheda& scheda = fx.p().windows.get<Scheda>([&] { return new Scheda(fx.p().windows, log); });
    // The frame is never shown in this test, so the child is made current explicitly before
    // MostraMenu rebuilds the bar.
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(scheda.container()));
    frame.MostraMenu();
    EXPECT_EQ(barTitles(frame), QStringList{"&Scheda"});
    scheda.Unload();
    // MostraMenu is not called again here: unloading the child must by itself bring back the
    // frame's five menus.
    EXPECT_EQ(barTitles(frame).size(), 5);
    flush();
}

TEST(MainFrame, ClosingIsRefusedWhileModifiedWhateverAsksForIt)
{
    Fixture fx;
    Mdithsm frame(fx.p());
    ASSERT_TRUE(frame.MDIForm_Load());
    frame.show();
    fx.p().stato.Modificato = true;
    const std::string text = "This Project has not yet been closed.\n\nClose the Project";
    // One box is expected for each of the three requests below, so every refusal has to explain
    // itself.
    fx.msg.expect(text, "Active Project", Icon::Information)
        .expect(text, "Active Project", Icon::Information)
        .expect(text, "Active Project", Icon::Information);
    EXPECT_FALSE(frame.close());  // the close box
    frame.mnuuscita_Click();      // Exit
    EXPECT_TRUE(frame.isVisible());
    // Starts false, so a true value afterwards can only come from the handler.
    bool cancel = false;          // the desktop session ending
    frame.MDIForm_QueryUnload(cancel, UnloadMode::AppWindows);
    EXPECT_TRUE(cancel);
}

TEST(MainFrame, ClosingClosesChildrenThenCalculatorAndOptionsButLeavesOthers)
{
    Fixture fx;
    Mdithsm frame(fx.p());
    ASSERT_TRUE(frame.MDIForm_Load());
    frame.show();
    WindowRegistry& w = fx.p().windows;
    std::vector<std::string> log;
    w.get<Scheda>([&] { return new Scheda(w, log); });
    w.get<About>([&] { return new About(w, log, "frmAbout"); }).Show();
    w.get<Opzioni>([&] { return new Opzioni(w, log, "frmopzioni"); }).Show();
    w.get<Calcolatrice>([&] { return new Calcolatrice(w, log, "frmcalcolatrice"); }).Show();
    EXPECT_TRUE(frame.close());
    // The options window was loaded before the calculator but is logged after it, so the closing
    // order is the frame's own and not the order of loading.
    EXPECT_EQ(log, (std::vector<std::string>{"scheda", "frmcalcolatrice", "frmopzioni"}));
    EXPECT_EQ(w.loadedNames(), std::vector<std::string>{"frmAbout"});
    flush();
}

TEST(MainFrame, HelpShowsTheProgramsHelpFileWithoutAMessage)
{
    Fixture fx;
    Mdithsm frame(fx.p());
    frame.mnuguida_Click();
    EXPECT_EQ(fx.help.shown, std::vector<std::string>{"/opt/basswright/guida.hlp"});
    // The design sheet's own Help menu shows the same file.
    auto& foglio = dynamic_cast<Form&>(fx.p().finestre.Finestra("frmthsm"));
    // Looked up by object name and triggered as a click would do, so the menu's connection is
    // tested along with the file it shows.
    auto* guida = foglio.findChild<QAction*>("mnuguida");
    ASSERT_TRUE(guida);
    guida->trigger();
    EXPECT_EQ(fx.help.shown,
              (std::vector<std::string>{"/opt/basswright/guida.hlp", "/opt/basswright/guida.hlp"}));
}

// Help with no help file the desktop can show, in a real program folder:
// a message names the files looked for, in both languages; a file there
// that nothing opens is named too. Never silence.
TEST(MainFrame, HelpWithoutAFileToShowSaysWhatItLookedForAndWhere)
{
    for (const Language lingua : {Language::English, Language::Italian}) {
        test::Fixture fx(lingua);
        QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        const std::string dir = cartella.path().toStdString();
        // Captured by reference, this is the desktop's answer to a request to open a file;
        // changing it later changes the outcome without building a new service.
        bool apre = false;
        DesktopHelpService guida([&](const std::string&) { return apre; });
        // A Program of its own is needed to combine the temporary folder with a real
        // DesktopHelpService. The message recorder is still the fixture's, so the expectations on
        // fx.msg apply to it.
        Program p(fx.msg, fx.dialoghi, lingua, fx.screen, fx.registry, guida, fx.clock, fx.processi,
                  fx.stampa, dir, "");
        Mdithsm frame(p);
        const StringTable& str = p.str;
        // With neither file present, text 601 is followed by both candidates, the html before the
        // pdf.
        fx.msg.expect(str(601) + "\n\n" + dir + "/guida.html\n" + dir + "/guida.pdf", str(603),
                      Icon::Information);
        frame.mnuguida_Click();
        fx.msg.verify();

        // An empty file is enough: its mere existence switches the message from 601 to 602, which
        // then names that file alone.
        QFile html(cartella.filePath(QStringLiteral("guida.html")));
        ASSERT_TRUE(html.open(QIODevice::WriteOnly));
        html.close();
        fx.msg.expect(str(602) + "\n\n" + dir + "/guida.html", str(603), Icon::Information);
        frame.mnuguida_Click();
        fx.msg.verify();

        apre = true;  // a desktop that shows it: no message
        frame.mnuguida_Click();
        // The two earlier boxes are the whole count, so the third click added none.
        EXPECT_EQ(fx.msg.shown(), 2u);
    }
    // The expected titles above come from the same table as the program's, so this literal pins
    // one of them down independently.
    EXPECT_EQ(LoadTable(Language::Italian)(603), "Guida");
}

// A menu opened with the mouse and closed with Escape gives the keys back
// at once: what is typed next goes to the field that had the focus, and
// Tab moves on from it.
TEST(MainFrame, EscapeFromAMenuGivesTheKeysBackToTheField)
{
    Fixture fx;
    Mdithsm frame(fx.p());
    ASSERT_TRUE(frame.MDIForm_Load());
    frame.resize(1200, 800);
    frame.show();
    frame.activateWindow();
    // Qt gives keyboard focus only within the active window, so the focus checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.mnuinsmanuale_Click();
    Frmthsm& foglio = Foglio(fx.p());
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), foglio.control("txtproduttore"));

    // The field is not emptied between passes: the first menu leaves "a" and the second "aa",
    // which shows that both keys reached the same field.
    for (int menu = 0; menu < 2; ++menu) {
        QMenuBar* bar = frame.menuBar();
        QAction* titolo = bar->actions().at(menu);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(titolo).center());
        QCoreApplication::processEvents();
        QWidget* aperto = QApplication::activePopupWidget();
        ASSERT_TRUE(aperto) << menu;
        QTest::keyClick(aperto, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_EQ(QApplication::focusWidget(), foglio.control("txtproduttore")) << menu;
        // Sent to the window and not to the field, so Qt routes the key as it would a real one; a
        // popup still holding the keyboard would swallow it.
        QTest::keyClick(frame.windowHandle(), Qt::Key_A);
        EXPECT_EQ(foglio.Text("txtproduttore"), menu == 0 ? "a" : "aa");
    }
    QTest::keyClick(frame.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(foglio.focus().current()->Name(), "txtmarca");
    flush();
}

// The frame opens wholly inside the screen's work area, border included:
// 1200 x 800 where there is room, smaller on the smallest screen.
TEST(MainFrame, OpensInsideTheWorkArea)
{
    struct Caso {
        QRect area;
        QMargins cornice;
        QSize dimensione;
    };
    // The size excludes the border. In the third case 1024 - 4 - 4 leaves 1016 and 738 - 30 - 4
    // leaves 704, so both sides shrink; in the fourth 1264 x 944 is left, and the full 1200 x 800
    // fits.
    const Caso casi[] = {
        {QRect(0, 0, 1920, 1080), QMargins(), QSize(1200, 800)},
        {QRect(0, 0, 1024, 768), QMargins(), QSize(1024, 768)},
        {QRect(0, 0, 1024, 738), QMargins(4, 30, 4, 4), QSize(1016, 704)},   // a panel below
        {QRect(0, 32, 1280, 992), QMargins(8, 40, 8, 8), QSize(1200, 800)},  // a panel on top
        {QRect(-1280, 0, 1280, 1024), QMargins(2, 24, 2, 2), QSize(1200, 800)},  // the left screen
    };
    for (const Caso& c : casi) {
        const QRect r = GeometriaIniziale(c.area, QSize(1200, 800), c.cornice);
        EXPECT_EQ(r.size(), c.dimensione) << c.area.width() << "x" << c.area.height();
        EXPECT_TRUE(c.area.contains(r.marginsAdded(c.cornice))) << c.area.width() << "x" << c.area.height();
        // Centred: as much room left as right, give or take the rounding.
        const QRect fuori = r.marginsAdded(c.cornice);
        // At 1920 wide without a border, 720 is left over and each side gets 360. An odd remainder
        // cannot be split evenly, hence the tolerance of 1.
        EXPECT_LE(std::abs((fuori.left() - c.area.left()) - (c.area.right() - fuori.right())), 1);
    }

    // On the smallest screen the frame takes what there is, and the sheet
    // still stands whole in it.
    Fixture fx;
    Mdithsm frame(fx.p());
    ASSERT_TRUE(frame.MDIForm_Load());
    // The area is passed in, so the result does not depend on the screen the test runs on.
    frame.MostraNellaArea(QRect(0, 0, 1024, 768));
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(frame.frameGeometry()));
    frame.mnuinsmanuale_Click();
    QCoreApplication::processEvents();
    const QWidget* foglio = Foglio(fx.p()).container();
    // A subwindow's geometry is relative to the viewport of the MDI area, so it can be compared
    // with the viewport's own rectangle directly.
    EXPECT_TRUE(frame.mdiArea()->viewport()->rect().contains(foglio->geometry()))
        << foglio->geometry().width() << "x" << foglio->geometry().height() << " in "
        << frame.mdiArea()->viewport()->width() << "x" << frame.mdiArea()->viewport()->height();
    flush();
}

}  // namespace
}  // namespace bw
