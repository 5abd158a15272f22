// The window's focus controller and the queued keystrokes: validation that
// keeps the focus whatever tried to move it, leave rules taking the focus
// back, message boxes that are no leave, tab order, entry selection, and
// keys delivered after the handler to the field focused then.
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStyleOption>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/QtMessageService.h"
#include "platform/Runtime.h"
#include "tests/platform/Prova.h"

namespace bw::test {
namespace {

struct Focus : ::testing::Test {
    WindowRegistry reg;
    Prova& f = reg.get<Prova>([this] { return new Prova(reg); });
    Log& log = f.log;
    Runtime& rt = reg.runtime();

    Focus() { f.mostra(); }
    Control* current() { return f.focus().current(); }
};

// Closes every modal box that opens, after `delay` ms in its own loop, and
// counts them.
struct BoxCloser {
    int closed = 0;
    std::function<void()> whileOpen;
    QTimer timer;
    BoxCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (whileOpen)
                    whileOpen();
                box->close();
                ++closed;
            }
        });
        timer.start();
    }
};

struct Move {
    const char* what;
    std::function<void(Prova&)> act;
    std::string target;  // who has the focus when the move is let through
    Log after;           // what runs after the target's GotFocus then
};

// Validate runs before the focus may leave a field and can keep it there,
// swallowing whatever tried to move it; let through, each move runs
// Validate, LostFocus and GotFocus once and does what it was for.
TEST_F(Focus, ValidateKeepsTheFocusAndSwallowsWhatTriedToMoveIt)
{
    const Move moves[] = {
        {"Tab", [](Prova& p) { QTest::keyClick(p.txtfs, Qt::Key_Tab); }, "txtrvc", {}},
        {"Shift+Tab", [](Prova& p) { QTest::keyClick(p.txtfs, Qt::Key_Backtab, Qt::ShiftModifier); },
         "TabStrip1", {}},
        {"click on a field", [](Prova& p) { QTest::mouseClick(p.txtrvc, Qt::LeftButton); }, "txtrvc",
         {}},
        {"click on a combo", [](Prova& p) { QTest::mouseClick(p.cmbql, Qt::LeftButton); }, "cmbql",
         {}},
        {"click on a button", [](Prova& p) { QTest::mouseClick(p.cmdcalcola, Qt::LeftButton); },
         "cmdcalcola", {"click cmdcalcola"}},
        {"click on a tab",
         [](Prova& p) {
             QTest::mouseClick(p.TabStrip1, Qt::LeftButton, {}, p.TabStrip1->tabRect(1).center());
         },
         "TabStrip1", {"tab par"}},
        {"access key", [](Prova& p) { QTest::keyClick(p.txtfs, Qt::Key_C, Qt::AltModifier); },
         "cmdcalcola", {"click cmdcalcola"}},
        {"code", [](Prova& p) { p.SetFocus("txtcommento"); }, "txtcommento", {}},
    };
    for (const bool refuse : {true, false}) {
        for (const Move& m : moves) {
            f.refuse.clear();
            f.TabStrip1->Select("gen");
            f.parti(f.txtfs);
            if (refuse)
                f.refuse.insert("txtfs");
            m.act(f);
            Log expected{"validate txtfs"};
            if (refuse) {
                EXPECT_EQ(current(), f.txtfs) << m.what;
                EXPECT_EQ(QApplication::focusWidget(), f.txtfs) << m.what;
                EXPECT_EQ(f.TabStrip1->SelectedKey(), "gen") << m.what;
            } else {
                expected.insert(expected.end(), {"lost txtfs", "got " + m.target});
                expected.insert(expected.end(), m.after.begin(), m.after.end());
                EXPECT_EQ(current()->Name(), m.target) << m.what;
                EXPECT_EQ(QApplication::focusWidget(), &current()->keyWidget()) << m.what;
            }
            EXPECT_EQ(log, expected) << m.what << (refuse ? ", refused" : ", let through");
        }
    }
}

// A leave rule may take the focus back: GotFocus runs again, the control
// that was to get the focus never gets it.
TEST_F(Focus, ALeaveRuleTakesTheFocusBack)
{
    f.txtfs->LostFocus = [&] {
        log.push_back("lost txtfs");
        if (f.txtfs->Text() == "0")
            f.txtfs->SetFocus();
    };
    f.txtfs->SetText("0");
    f.parti(f.txtfs);
    QTest::keyClick(f.txtfs, Qt::Key_Tab);
    EXPECT_EQ(log, (Log{"validate txtfs", "lost txtfs", "got txtfs"}));
    EXPECT_EQ(current(), f.txtfs);
    EXPECT_EQ(QApplication::focusWidget(), f.txtfs);
    EXPECT_EQ(f.txtfs->SelLength(), 1);  // the "0" selected again on entry

    log.clear();
    QTest::mouseClick(f.cmdcalcola, Qt::LeftButton);
    EXPECT_EQ(log, (Log{"validate txtfs", "lost txtfs", "got txtfs"}));  // not clicked

    log.clear();
    f.txtfs->SetText("5");
    QTest::keyClick(f.txtfs, Qt::Key_Tab);
    EXPECT_EQ(log, (Log{"validate txtfs", "lost txtfs", "got txtrvc"}));
}

// A focus move made by Validate itself decides where the leave goes.
TEST_F(Focus, AFocusMoveInsideValidateRedirectsTheLeave)
{
    f.txtfs->Validate = [&](bool&) {
        log.push_back("validate txtfs");
        f.cmdcalcola->SetFocus();
    };
    f.parti(f.txtfs);
    QTest::keyClick(f.txtfs, Qt::Key_Tab);
    EXPECT_EQ(log, (Log{"validate txtfs", "lost txtfs", "got cmdcalcola"}));
    EXPECT_EQ(current(), f.cmdcalcola);
}

// The box a Validate shows takes Qt's focus away and gives it back: that is
// no leave of the field, so it neither validates again nor loses the focus.
TEST_F(Focus, AMessageBoxDuringValidationIsNoLeave)
{
    QtMessageService qt;
    BoxTrackingMessages msg(qt, reg);
    BoxCloser closer;
    f.txtfs->Validate = [&](bool& cancel) {
        log.push_back("validate txtfs");
        msg.show("Please enter a non zero value", "Error", Icon::Critical, Buttons::OK);
        cancel = f.txtfs->Text().empty();
    };
    f.parti(f.txtfs);
    QTest::keyClick(f.txtfs, Qt::Key_Tab);
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(log, (Log{"validate txtfs"}));
    EXPECT_EQ(current(), f.txtfs);
    f.activateWindow();  // the desktop gives the window back its activation
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), f.txtfs);
    EXPECT_EQ(log, (Log{"validate txtfs"}));

    f.txtfs->SetText("12");
    QTest::mouseClick(f.cmdcalcola, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(closer.closed, 2);
    EXPECT_EQ(log, (Log{"validate txtfs", "validate txtfs", "lost txtfs", "got cmdcalcola",
                        "click cmdcalcola"}));

    // A leave rule that refuses with a box and takes the focus back: the
    // box comes once, the focus is back in the field.
    f.txtrvc->LostFocus = [&] {
        log.push_back("lost txtrvc");
        if (f.txtrvc->Text() == "0") {
            msg.show("Please enter a non zero value", "Error", Icon::Critical, Buttons::OK);
            f.txtrvc->SetFocus();
        }
    };
    f.txtrvc->SetText("0");
    f.parti(f.txtrvc);
    QTest::keyClick(f.txtrvc, Qt::Key_Tab);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    EXPECT_EQ(closer.closed, 3);
    EXPECT_EQ(log, (Log{"validate txtrvc", "lost txtrvc", "got txtrvc"}));
    EXPECT_EQ(QApplication::focusWidget(), f.txtrvc);
}

// While Validate runs the controller tells where the move is heading, so a
// leave rule can tell the user's way on from a click elsewhere.
TEST_F(Focus, ValidateKnowsWhereTheMoveIsHeading)
{
    std::vector<std::string> dove;
    f.txtfs->Validate = [&](bool&) {
        Control* verso = f.focus().heading();
        dove.push_back(verso ? verso->Name() : "-");
    };
    f.parti(f.txtfs);
    QTest::keyClick(f.txtfs, Qt::Key_Tab);
    f.parti(f.txtfs);
    QTest::mouseClick(f.cmdcalcola, Qt::LeftButton);
    f.parti(f.txtfs);
    f.SetFocus("txtcommento");
    EXPECT_EQ(dove, (std::vector<std::string>{"txtrvc", "cmdcalcola", "txtcommento"}));
    EXPECT_EQ(f.focus().heading(), nullptr);
}

// Buttons and the tab strip show the focus as Qt's own do: after a move
// from the keyboard (Tab, Shift+Tab, an access key) they draw their focus
// mark, after a click they do not.
TEST_F(Focus, ButtonsAndTabsShowTheFocusAfterAKeyboardMove)
{
    auto segnato = [](QWidget* w) {
        QStyleOption o;
        o.initFrom(w);
        return (o.state & QStyle::State_HasFocus) && (o.state & QStyle::State_KeyboardFocusChange);
    };
    f.parti(f.txtcommento);
    QTest::keyClick(f.txtcommento, Qt::Key_Tab);
    ASSERT_EQ(current(), f.cmdcalcola);
    EXPECT_TRUE(segnato(f.cmdcalcola));
    const QImage conSegno = f.cmdcalcola->grab().toImage();

    QTest::mouseClick(f.txtfs, Qt::LeftButton);
    QTest::mouseClick(f.cmdcalcola, Qt::LeftButton);
    ASSERT_EQ(current(), f.cmdcalcola);
    EXPECT_FALSE(segnato(f.cmdcalcola));
    EXPECT_NE(f.cmdcalcola->grab().toImage(), conSegno);  // the mark is drawn, not only flagged

    QTest::keyClick(f.cmdcalcola, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&current()->keyWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&current()->keyWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&current()->keyWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&current()->keyWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(current(), f.TabStrip1);
    EXPECT_TRUE(segnato(f.TabStrip1));

    QTest::mouseClick(f.txtfs, Qt::LeftButton);
    QTest::keyClick(f.txtfs, Qt::Key_C, Qt::AltModifier);  // the access key of Compute
    ASSERT_EQ(current(), f.cmdcalcola);
    EXPECT_TRUE(segnato(f.cmdcalcola));
}

// Another window becoming active and then this one again is no move.
TEST_F(Focus, AnotherWindowBecomingActiveIsNoLeave)
{
    f.parti(f.txtrvc);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(current(), f.txtrvc);
    EXPECT_EQ(QApplication::focusWidget(), f.txtrvc);

    // Qt hands the focus back to another control than the one that had it:
    // still no move, and the focus goes back where it was.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    f.txtfs->QWidget::setFocus();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(current(), f.txtrvc);
    EXPECT_EQ(QApplication::focusWidget(), f.txtrvc);
}

// The design sheet is a child window of the main frame: the same rules hold
// there, and switching between child windows is no leave.
TEST(FocusInAChildWindow, ClicksValidateAndSwitchingChildWindowsIsNoLeave)
{
    QMainWindow frame;
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(1000, 700);
    WindowRegistry reg;
    reg.setMdiArea(area);
    Prova& f = reg.get<Prova>([&] { return new Prova(reg, FormKind::MdiChild); });
    auto* other = new QLineEdit;
    area->addSubWindow(other)->show();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    f.Show();
    QCoreApplication::processEvents();
    f.parti(f.txtfs);
    EXPECT_EQ(QApplication::focusWidget(), f.txtfs);

    f.refuse.insert("txtfs");
    QTest::mouseClick(f.cmdcalcola, Qt::LeftButton);
    EXPECT_EQ(f.log, (Log{"validate txtfs"}));
    EXPECT_EQ(QApplication::focusWidget(), f.txtfs);

    // A click on a page or beside the tabs is no move: nothing runs, the
    // keys still go to the field.
    f.log.clear();
    QTest::mouseClick(f.fragenerale, Qt::LeftButton, {}, QPoint(300, 250));
    QTest::mouseClick(f.TabStrip1, Qt::LeftButton, {}, QPoint(590, 15));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.log.empty()) << f.log.front();
    EXPECT_EQ(QApplication::focusWidget(), f.txtfs);

    f.log.clear();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f.container()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.log.empty()) << f.log.front();
    EXPECT_EQ(f.focus().current(), f.txtfs);
    EXPECT_EQ(QApplication::focusWidget(), f.txtfs);

    // A click on a field of the sheet while another child is active.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
    QCoreApplication::processEvents();
    f.refuse.clear();
    QTest::mouseClick(f.txtrvc, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.log, (Log{"validate txtfs", "lost txtfs", "got txtrvc"}));
    EXPECT_EQ(QApplication::focusWidget(), f.txtrvc);
    EXPECT_EQ(area->activeSubWindow(), f.container());
}

// Reset, the Undo commands and closing move the focus without validation:
// no Validate, no LostFocus. A button that does not cause validation lets
// the field go without Validate (its LostFocus still runs).
TEST_F(Focus, MovesWithoutValidation)
{
    f.refuse.insert("txtfs");
    f.parti(f.txtfs);
    {
        FocusController::WithoutValidation quiet(f.focus());
        f.TabStrip1->Select("par");
        f.txtbl->SetFocus();
    }
    EXPECT_EQ(log, (Log{"tab par", "got txtbl"}));
    EXPECT_EQ(current(), f.txtbl);

    f.refuse.insert("txtbl");
    f.cmdcalcola->CausesValidation = false;
    log.clear();
    QTest::mouseClick(f.cmdcalcola, Qt::LeftButton);
    EXPECT_EQ(log, (Log{"lost txtbl", "got cmdcalcola", "click cmdcalcola"}));

    // A field whose page a command hid cannot keep the focus: it is not
    // validated when the focus goes to the page shown instead.
    f.parti(f.txtfs);
    f.fragenerale->SetVisible(false);
    f.txtbl->SetFocus();
    EXPECT_EQ(log, (Log{"lost txtfs", "got txtbl"}));
}

// A button whose press does not judge (the design sheet's Reset): a click
// or its access key leaves a refused field with neither Validate nor
// LostFocus and clicks; Tab onto it still judges the field left.
TEST_F(Focus, APressThatDoesNotJudgeTheFieldLeft)
{
    f.cmdcalcola->PressCausesValidation = false;
    const Move premi[] = {
        {"click", [](Prova& p) { QTest::mouseClick(p.cmdcalcola, Qt::LeftButton); }, "cmdcalcola",
         {"click cmdcalcola"}},
        {"access key", [](Prova& p) { QTest::keyClick(p.txtcommento, Qt::Key_C, Qt::AltModifier); },
         "cmdcalcola", {"click cmdcalcola"}},
    };
    for (const Move& m : premi) {
        f.refuse = {"txtcommento"};
        f.parti(f.txtcommento);
        m.act(f);
        Log atteso{"got cmdcalcola"};
        atteso.insert(atteso.end(), m.after.begin(), m.after.end());
        EXPECT_EQ(log, atteso) << m.what;
        EXPECT_EQ(current(), f.cmdcalcola) << m.what;
    }
    f.parti(f.txtcommento);
    QTest::keyClick(f.txtcommento, Qt::Key_Tab);
    EXPECT_EQ(log, (Log{"validate txtcommento"}));
    EXPECT_EQ(current(), f.txtcommento);
}

// Tab and Shift+Tab go through the controls in the order the window made
// them, to those that are tab stops, visible and enabled with their
// containers; a locked field still takes the focus.
TEST_F(Focus, TabOrder)
{
    struct Case {
        const char* what;
        std::function<void()> setup;
        bool forward;
        std::vector<std::string> path;
    };
    const Case cases[] = {
        {"as designed", [] {}, true,
         {"txtfs", "txtrvc", "cmbql", "txtcommento", "cmdcalcola", "txtbl", "TabStrip1"}},
        {"backwards", [] {}, false,
         {"txtbl", "cmdcalcola", "txtcommento", "cmbql", "txtrvc", "txtfs", "TabStrip1"}},
        {"second page hidden, no tab stop, disabled, locked",
         [&] {
             f.frathsm->SetVisible(false);
             f.txtrvc->TabStop = false;
             f.cmbql->SetEnabled(false);
             f.txtcommento->SetLocked(true);
         },
         true, {"txtfs", "txtcommento", "cmdcalcola", "TabStrip1"}},
        {"first page disabled", [&] { f.fragenerale->SetEnabled(false); }, true,
         {"txtbl", "TabStrip1"}},
    };
    for (const Case& c : cases) {
        f.frathsm->SetVisible(true);
        f.fragenerale->SetEnabled(true);
        f.cmbql->SetEnabled(true);
        f.txtrvc->TabStop = true;
        c.setup();
        f.parti(f.TabStrip1);
        std::vector<std::string> path;
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            QTest::keyClick(&current()->keyWidget(), c.forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            c.forward ? Qt::NoModifier : Qt::ShiftModifier);
            path.push_back(current()->Name());
        }
        EXPECT_EQ(path, c.path) << c.what;
    }
    // A window may set the order itself; what it leaves out follows.
    f.frathsm->SetVisible(true);
    f.fragenerale->SetEnabled(true);
    f.focus().setOrder({f.txtbl, f.TabStrip1});
    std::vector<std::string> names;
    for (Control* c : f.focus().controls())
        names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"txtbl", "TabStrip1", "fragenerale", "txtfs",
                                                "txtrvc", "cmbql", "txtcommento", "cmdcalcola",
                                                "frathsm"}));
    // Nothing is focused by code when it cannot take the focus.
    f.txtbl->SetVisible(false);
    EXPECT_FALSE(f.txtbl->SetFocus());
    EXPECT_EQ(current(), f.TabStrip1);
}

// On entry a text box selects its text from the start over its length
// without leading and trailing blanks; Qt's select-all is not used.
TEST_F(Focus, SelectionOnEntry)
{
    struct Case {
        const char* text;
        SelectOnEntry mode;
        bool locked;
        int start, length;
    };
    const Case cases[] = {
        {"12.5", SelectOnEntry::Always, false, 0, 4},
        {" 12 ", SelectOnEntry::Always, false, 0, 2},  // as long as "12": the blank and "1"
        {"   ", SelectOnEntry::Always, false, 0, 0},
        {"", SelectOnEntry::Always, false, 0, 0},
        {"12", SelectOnEntry::Always, true, 0, 2},
        {"12", SelectOnEntry::UnlessLocked, true, 1, 0},
        {"12", SelectOnEntry::UnlessLocked, false, 0, 2},
        {"12", SelectOnEntry::Never, false, 1, 0},
    };
    for (const Case& c : cases) {
        f.txtrvc->SetText(c.text);
        f.txtrvc->SetLocked(c.locked);
        f.txtrvc->selectOnEntry = c.mode;
        f.txtrvc->SetSelStart(1);
        f.parti(f.txtfs);
        QTest::keyClick(f.txtfs, Qt::Key_Tab);
        ASSERT_EQ(current(), f.txtrvc);
        EXPECT_EQ(f.txtrvc->SelStart(), std::min<int>(c.start, int(std::string(c.text).size())))
            << '"' << c.text << '"';
        EXPECT_EQ(f.txtrvc->SelLength(), c.length) << '"' << c.text << '"';
    }
    f.txtcommento->SetText("two\nlines ");
    f.cmbql->SetText("10");
    f.parti(f.txtrvc);
    QTest::keyClick(f.txtrvc, Qt::Key_Tab);
    EXPECT_EQ(f.cmbql->SelLength(), 0);  // combos select nothing
    QTest::keyClick(f.cmbql, Qt::Key_Tab);
    EXPECT_EQ(f.txtcommento->SelLength(), 9);
}

// --- Queued keys ----------------------------------------------------------

// Enter queues a Tab and a digit: they arrive after the handler, the Tab
// moves the focus (validating the field left) and the digit goes to the
// field reached, through its own key handler.
TEST_F(Focus, QueuedKeysReachTheFieldFocusedAtDelivery)
{
    f.txtfs->KeyPress = [&](int& k) {
        log.push_back("key txtfs " + std::to_string(k));
        if (k == 13)
            f.SendKeys("{TAB}7");
        if (k == ',')
            f.SendKeys("{BACKSPACE}.");
    };
    f.txtrvc->KeyPress = [&](int& k) { log.push_back("key txtrvc " + std::to_string(k)); };
    f.txtfs->SetText("12");
    f.parti(f.txtfs);
    f.txtfs->SetSelStart(2);

    QTest::keyClick(f.txtfs, Qt::Key_Comma);
    EXPECT_EQ(f.txtfs->Text(), "12,");  // nothing delivered before the handler's event ends
    rt.flush();
    EXPECT_EQ(f.txtfs->Text(), "12.");
    EXPECT_EQ(log, (Log{"key txtfs 44", "key txtfs 8", "key txtfs 46"}));

    log.clear();
    QTest::keyClick(f.txtfs, Qt::Key_Return);
    EXPECT_EQ(current(), f.txtfs);
    EXPECT_EQ(rt.pendingKeys(), 2u);
    QCoreApplication::processEvents();  // the event loop delivers them
    EXPECT_EQ(log, (Log{"key txtfs 13", "validate txtfs", "lost txtfs", "got txtrvc",
                        "key txtrvc 55"}));
    EXPECT_EQ(f.txtfs->Text(), "12.");
    EXPECT_EQ(f.txtrvc->Text(), "7");
    EXPECT_EQ(rt.pendingKeys(), 0u);
}

// A refused key in the way the numeric fields do it: the message first,
// then the selection collapsed and a Backspace queued; the key is applied
// by the field and the Backspace erases it.
TEST_F(Focus, ARefusedKeyIsAppliedThenErasedByTheQueuedBackspace)
{
    QtMessageService qt;
    BoxTrackingMessages msg(qt, reg);
    BoxCloser closer;
    f.txtfs->KeyPress = [&](int& k) {
        if ((k >= '0' && k <= '9') || k == 8)
            return;
        msg.show("Warning: Inputs must be a number", "Error", Icon::Critical, Buttons::OK);
        f.txtfs->SetSelLength(0);
        f.SendKeys("{BACKSPACE}");
    };
    f.txtfs->SetText("45");
    f.parti(f.txtfs);
    ASSERT_EQ(f.txtfs->SelLength(), 2);
    QTest::keyClick(f.txtfs, Qt::Key_A);
    EXPECT_EQ(f.txtfs->Text(), "a45");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.txtfs->Text(), "45");
    EXPECT_EQ(f.txtfs->SelLength(), 0);
    EXPECT_EQ(f.txtfs->SelStart(), 0);
    EXPECT_EQ(closer.closed, 1);
}

// Keys queued before a box opens wait until it is closed, though the box's
// own event loop runs meanwhile.
TEST_F(Focus, QueuedKeysWaitWhileABoxIsOpen)
{
    QtMessageService qt;
    BoxTrackingMessages msg(qt, reg);
    BoxCloser closer;
    std::string duringBox;
    closer.whileOpen = [&] {
        rt.flush();
        duringBox = f.txtfs->Text();
        EXPECT_TRUE(rt.boxOpen());
    };
    f.txtfs->KeyPress = [&](int& k) {
        if (k != '!')
            return;
        f.SendKeys("{BACKSPACE}{BACKSPACE}");
        QTimer::singleShot(0, [] {});  // let the box's loop turn
        msg.show("Busy", "Error", Icon::Critical, Buttons::OK);
        f.SendKeys("x");
    };
    f.txtfs->SetText("ab");
    f.parti(f.txtfs);
    f.txtfs->SetSelStart(2);
    QTest::keyClick(f.txtfs, Qt::Key_Exclam, Qt::ShiftModifier, 0);
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(duringBox, "ab");  // the key itself is not applied yet, nor the Backspaces
    EXPECT_FALSE(rt.boxOpen());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.txtfs->Text(), "ax");

    // The same with a box that has no event loop of its own (a test's
    // scripted answer): the runtime still holds the keys while it is up.
    struct Inner : MessageService {
        Runtime& rt;
        TextBox& field;
        std::string seen;
        Inner(Runtime& r, TextBox& t) : rt(r), field(t) {}
        Answer show(const std::string&, const std::string&, Icon, Buttons) override
        {
            rt.flush();
            seen = field.Text();
            return Answer::OK;
        }
        std::optional<std::string> input(const std::string&, const std::string&,
                                         const std::string&) override
        {
            return std::nullopt;
        }
    } inner(rt, *f.txtfs);
    BoxTrackingMessages scripted(inner, reg);
    f.SendKeys("{BACKSPACE}");
    scripted.show("Busy", "Error", Icon::Critical, Buttons::OK);
    EXPECT_EQ(inner.seen, "ax");
    rt.flush();
    EXPECT_EQ(f.txtfs->Text(), "a");
}

}  // namespace
}  // namespace bw::test
