// Text boxes, combos, the tab strip and the small controls as window code
// uses them, driven by real key and mouse events.
#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "tests/platform/Prova.h"

namespace bw::test {
namespace {

struct Controls : ::testing::Test {
    WindowRegistry reg;
    Prova& f = reg.get<Prova>([this] { return new Prova(reg); });
    Log& log = f.log;
};

// A text written by code runs Change at once, nested, before the writing
// code goes on; the same text runs nothing; typing runs it too.
TEST_F(Controls, ChangeRunsNestedOnCodeWritesAndTypingButNotForTheSameText)
{
    f.txtfs->Change = [&] {
        log.push_back("change txtfs " + f.txtfs->Text());
        f.txtrvc->SetText("8");  // a rule writing another field
    };
    f.txtrvc->Change = [&] { log.push_back("change txtrvc " + f.txtrvc->Text()); };
    f.txtcommento->Change = [&] { log.push_back("change txtcommento"); };
    f.cmbql->Change = [&] { log.push_back("change cmbql " + f.cmbql->Text()); };

    f.txtfs->SetText("25");
    log.push_back("after");
    EXPECT_EQ(log, (Log{"change txtfs 25", "change txtrvc 8", "after"}));

    log.clear();
    f.txtfs->SetText("25");
    f.SetText("txtfs", "25");
    f.SetText("txtrvc", "8");
    f.SetText("cmbql", "");
    f.SetText("txtcommento", "");
    EXPECT_TRUE(log.empty()) << log.front();

    f.SetText("txtfs", "26");   // through the window, by name
    f.SetText("cmbql", "12");
    f.SetText("txtcommento", "a\nb");
    EXPECT_EQ(log, (Log{"change txtfs 26", "change cmbql 12", "change txtcommento"}));

    f.parti(f.txtfs);
    f.txtfs->SetSelStart(2);
    QTest::keyClick(f.txtfs, Qt::Key_1);
    f.cmbql->SetFocus();
    f.cmbql->SetSelStart(2);
    QTest::keyClick(f.cmbql, Qt::Key_5);
    // A key that KeyPress turns into another is typed as that one.
    auto comma = [](int& k) {
        if (k == ',')
            k = '.';
    };
    f.cmbql->KeyPress = comma;
    QTest::keyClick(f.cmbql, Qt::Key_Comma);
    f.txtfs->KeyPress = comma;
    f.txtfs->SetFocus();
    f.txtfs->SetSelStart(3);
    QTest::keyClick(f.txtfs, Qt::Key_Comma);
    std::erase_if(log, [](const std::string& s) { return s.rfind("change", 0) != 0; });
    EXPECT_EQ(log, (Log{"change txtfs 261", "change cmbql 125", "change cmbql 125.",
                        "change txtfs 261."}));
    EXPECT_EQ(f.Text("cmbql"), "125.");
}

// Click comes only from choosing an item of the list; Change only from
// typing and code. Enter, the completer and the wheel change nothing.
TEST_F(Controls, ComboClickOnlyFromAListChoiceChangeOnlyFromTypingAndCode)
{
    f.mostra();  // Qt completes typed text only in a focused combo of an active window
    f.cmbql->Click = [&] { log.push_back("click " + f.cmbql->Text()); };
    f.cmbql->Change = [&] { log.push_back("change " + f.cmbql->Text()); };
    f.cmbql->KeyPress = [&](int& k) { log.push_back("key " + std::to_string(k)); };
    f.cmbql->SetText("7");
    ASSERT_EQ(f.cmbql->ListIndex(), 1);
    f.parti(f.cmbql);

    struct Case {
        const char* what;
        std::function<void()> act;
        std::string text;
        Log log;
    };
    auto wheel = [&](int dy) {
        QWheelEvent ev(QPointF(5, 5), f.cmbql->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, dy),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.cmbql, &ev);
    };
    const Case cases[] = {
        {"arrow down", [&] { QTest::keyClick(f.cmbql, Qt::Key_Down); }, "10", {"click 10"}},
        {"arrow up", [&] { QTest::keyClick(f.cmbql, Qt::Key_Up); }, "7", {"click 7"}},
        {"wheel", [&] { wheel(-120); wheel(120); }, "7", {}},
        {"code text of an item", [&] { f.cmbql->SetText("5"); }, "5", {"change 5"}},
        {"typing, no completion from the item 10",
         [&] {
             f.cmbql->lineEdit()->selectAll();
             QTest::keyClick(f.cmbql, Qt::Key_1);
         },
         "1", {"key 49", "change 1"}},
        {"Enter on a typed text that is no item", [&] { QTest::keyClick(f.cmbql, Qt::Key_Return); },
         "1", {"key 13"}},
        {"Enter on a typed text that is another item",
         [&] {
             QTest::keyClick(f.cmbql, Qt::Key_0);
             QTest::keyClick(f.cmbql, Qt::Key_Return);
         },
         "10", {"key 48", "change 10", "key 13"}},
        {"list index by code", [&] { f.cmbql->SetListIndex(0); }, "5", {"click 5"}},
    };
    for (const Case& c : cases) {
        log.clear();
        c.act();
        EXPECT_EQ(f.cmbql->Text(), c.text) << c.what;
        EXPECT_EQ(log, c.log) << c.what;
        EXPECT_EQ(f.cmbql->ListCount(), 3) << c.what << ": nothing inserted";
    }
}

TEST_F(Controls, ComboChoiceFromItsOpenList)
{
    f.mostra();
    f.cmbql->Click = [&] { log.push_back("click " + f.cmbql->Text()); };
    f.cmbql->Change = [&] { log.push_back("change " + f.cmbql->Text()); };
    f.cmbql->SetText("5");
    f.parti(f.cmbql);
    f.cmbql->showPopup();
    QAbstractItemView* list = f.cmbql->view();
    ASSERT_TRUE(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(f.cmbql->Text(), "10");
    EXPECT_EQ(f.cmbql->ListIndex(), 2);
    EXPECT_EQ(log, (Log{"click 10"}));
}

// A locked field refuses typing but keeps its text and colour, takes the
// focus and runs its key and focus handlers; a locked combo refuses list

// Leaving a combo whose typed text happens to be an item of its list is no
// choice: no Click, by Tab or by a click elsewhere, whatever item was current.
TEST_F(Controls, LeavingAComboWithTheTextOfAnItemIsNoChoice)
{
    f.mostra();
    f.cmbql->Click = [&] { log.push_back("click " + f.cmbql->Text()); };
    struct Case {
        const char* what;
        const char* inizio;  // the text set by code before typing
        std::vector<Qt::Key> tasti;
        const char* testo;
    };
    const Case cases[] = {
        {"another item typed over an item", "7", {Qt::Key_1, Qt::Key_0}, "10"},
        {"an item typed over no item", "12", {Qt::Key_5}, "5"},
        {"an item reached by editing a longer text", "100", {Qt::Key_Backspace}, "10"},
        {"the same item typed again", "7", {Qt::Key_7}, "7"},
    };
    for (const Case& c : cases) {
        for (bool conTab : {true, false}) {
            f.cmbql->SetText(c.inizio);
            f.parti(f.cmbql);
            if (c.tasti.front() != Qt::Key_Backspace)
                f.cmbql->lineEdit()->selectAll();
            else
                f.cmbql->lineEdit()->end(false);
            for (Qt::Key k : c.tasti)
                QTest::keyClick(f.cmbql, k);
            ASSERT_EQ(f.cmbql->Text(), c.testo) << c.what;
            if (conTab)
                QTest::keyClick(f.cmbql, Qt::Key_Tab);
            else
                f.txtfs->SetFocus();
            EXPECT_EQ(std::count(log.begin(), log.end(), "click " + std::string(c.testo)), 0)
                << c.what << (conTab ? " (Tab)" : " (focus moved)");
            EXPECT_EQ(f.cmbql->Text(), c.testo) << c.what;
            EXPECT_EQ(f.cmbql->ListIndex(), f.cmbql->findText(c.testo)) << c.what;
        }
    }
    // A choice from the list after that still clicks.
    f.parti(f.cmbql);
    log.clear();
    QTest::keyClick(f.cmbql, Qt::Key_Up);
    EXPECT_EQ(log, (Log{"click 5"}));
}
// choices, typing and the wheel.
TEST_F(Controls, AComboShowsTheStartOfATextTheProgramSets)
{
    f.mostra();
    f.cmbql->setFixedWidth(40);
    f.cmbql->SetText("1.27(10%)");
    // The edit shows "1.27..." rather than the tail "10%)".
    EXPECT_EQ(f.cmbql->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(f.cmbql->Text(), "1.27(10%)");
}

TEST_F(Controls, LockedFieldsAndCombos)
{
    f.txtrvc->SetText("6.2");
    f.txtrvc->SetBackColor(0xE0E0E0);
    f.txtrvc->setCursor(Qt::PointingHandCursor);  // a field with a mouse action
    f.txtrvc->SetLocked(true);
    f.SetLocked("cmbql", true);
    EXPECT_TRUE(f.Locked("txtrvc"));
    EXPECT_TRUE(f.cmbql->Locked());
    EXPECT_FALSE(f.Locked("cmdcalcola"));
    f.txtrvc->KeyPress = [&](int& k) { log.push_back("key " + std::to_string(k)); };
    f.cmbql->Click = [&] { log.push_back("click"); };
    f.cmbql->Change = [&] { log.push_back("change"); };
    f.cmbql->SetText("7");  // code still writes
    f.parti(f.txtfs);

    QTest::keyClick(f.txtfs, Qt::Key_Tab);
    QTest::keyClicks(f.txtrvc, "9");
    QTest::keyClick(f.txtrvc, Qt::Key_Backspace);
    QTest::keyClick(f.txtrvc, Qt::Key_Tab);
    EXPECT_EQ(log, (Log{"validate txtfs", "lost txtfs", "got txtrvc", "key 57", "key 8",
                        "validate txtrvc", "lost txtrvc", "got cmbql"}));
    EXPECT_EQ(f.txtrvc->Text(), "6.2");
    EXPECT_EQ(f.txtrvc->BackColor(), 0xE0E0E0u);
    EXPECT_EQ(f.txtrvc->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(f.txtrvc->cursor().shape(), Qt::PointingHandCursor);  // its pointer too
    f.txtrvc->SetText("6.3");
    EXPECT_EQ(f.txtrvc->Text(), "6.3");

    log.clear();
    QTest::keyClick(f.cmbql, Qt::Key_Down);
    QTest::keyClick(f.cmbql, Qt::Key_Up);
    QTest::keyClick(f.cmbql, Qt::Key_F4);
    QTest::keyClicks(f.cmbql, "3");
    QWheelEvent ev(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.cmbql, &ev);
    f.cmbql->showPopup();
    EXPECT_FALSE(f.cmbql->view()->isVisible());
    EXPECT_EQ(f.cmbql->Text(), "7");
    EXPECT_TRUE(log.empty()) << log.front();

    f.cmbql->SetLocked(false);
    QTest::keyClick(f.cmbql, Qt::Key_Down);
    EXPECT_EQ(log, (Log{"click"}));

    // Unlocked, a field shows the text pointer again, or the one it was given.
    f.txtrvc->SetLocked(false);
    EXPECT_EQ(f.txtrvc->cursor().shape(), Qt::PointingHandCursor);
    f.txtfs->SetLocked(true);
    EXPECT_EQ(f.txtfs->cursor().shape(), Qt::ArrowCursor);
    f.txtfs->SetLocked(false);
    EXPECT_EQ(f.txtfs->cursor().shape(), Qt::IBeamCursor);
}

// Tabs by key and 1-based index. Adding and removing raise nothing;
// selecting by code runs Click at once, also for the tab already selected.
TEST_F(Controls, TabStripKeysIndexesAndSelectionByCode)
{
    TabStrip& t = *f.TabStrip1;
    EXPECT_EQ(t.SelectedKey(), "gen");
    EXPECT_TRUE(log.empty());  // before the first selection the pages stand as designed
    EXPECT_TRUE(f.fragenerale->Visible());
    EXPECT_TRUE(f.frathsm->Visible());

    t.Add(3, "dim", "Dimensions");
    t.Add(4, "imp", "Settings");
    t.Add(4, "ref", "Vented Box");  // the box tab goes before Settings
    EXPECT_EQ(t.Count(), 5);
    EXPECT_EQ(t.IndexOf("imp"), 5);
    EXPECT_EQ(t.Key(4), "ref");
    EXPECT_EQ(t.Caption(4), "Vented Box");
    EXPECT_EQ(t.IndexOf("chi"), 0);

    t.Select(4);
    t.Select("ref");  // the tab already selected: Click again
    log.push_back("after");
    EXPECT_EQ(log, (Log{"tab ref", "tab ref", "after"}));
    EXPECT_EQ(f.Text("TabStrip1"), "ref");
    EXPECT_EQ(t.SelectedIndex(), 4);

    log.clear();
    t.Add(1, "new", "New");  // before the selected tab
    EXPECT_EQ(t.SelectedKey(), "ref");
    t.Remove("ref");  // the selected tab itself
    t.Remove(1);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(t.Count(), 4);
    EXPECT_EQ(t.IndexOf("imp"), 4);

    f.SetText("TabStrip1", "par");  // by key, through the window
    EXPECT_EQ(log, (Log{"tab par"}));

    // A strip emptied and filled again raises nothing either.
    log.clear();
    while (t.Count() > 0)
        t.Remove(1);
    t.Add(1, "gen", "General");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t.SelectedKey(), "gen");
}

// A user's click on a tab is a focus move to the strip, then the tab's
// Click; a handler that shows a page and sets the focus works from there.
TEST_F(Controls, UserClickOnATabMovesTheFocusThenSelects)
{
    f.mostra();
    TabStrip& t = *f.TabStrip1;
    t.Click = [&] {
        log.push_back("tab " + t.SelectedKey());
        const bool par = t.SelectedKey() == "par";
        f.frathsm->SetVisible(par);
        f.fragenerale->SetVisible(!par);
        (par ? f.txtbl : f.txtfs)->SetFocus();
    };
    f.parti(f.txtrvc);
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.tabRect(1).center());
    EXPECT_EQ(log, (Log{"validate txtrvc", "lost txtrvc", "got TabStrip1", "tab par",
                        "validate TabStrip1", "lost TabStrip1", "got txtbl"}));
    EXPECT_EQ(QApplication::focusWidget(), f.txtbl);
    EXPECT_TRUE(f.txtrvc->Visible());  // its own property, on a hidden page
    EXPECT_FALSE(f.txtrvc->isVisible());
}

// Mouse handlers run after the focus came; Enter and Space click a focused
// button, Enter in a single-line field reaches KeyPress and moves nothing.
TEST_F(Controls, MouseHandlersAndKeysOnButtonsAndFields)
{
    f.mostra();
    f.txtrvc->setContextMenuPolicy(Qt::NoContextMenu);
    f.txtrvc->MouseDown = [&](int button, int shift, double x, double y) {
        log.push_back("down " + std::to_string(button) + " " + std::to_string(shift) + " " +
                      std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    f.txtrvc->DblClick = [&] { log.push_back("dblclick"); };
    f.txtfs->KeyDown = [&](int& code, int shift) {
        log.push_back("keydown " + std::to_string(code) + " " + std::to_string(shift));
    };
    f.txtfs->KeyPress = [&](int& k) { log.push_back("key " + std::to_string(k)); };
    f.parti(f.txtfs);
    QTest::keyClick(f.txtfs, Qt::Key_Return);
    QTest::keyClick(f.txtfs, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.txtfs, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(log, (Log{"keydown 13 0", "key 13", "keydown 17 2", "keydown 86 2", "key 22",
                        "keydown 16 1", "keydown 37 1"}));
    EXPECT_EQ(f.focus().current(), f.txtfs);

    // KeyDown may swallow a key by clearing its code.
    f.txtfs->KeyDown = [](int& code, int) {
        if (code == 46)
            code = 0;
    };
    f.txtfs->SetText("abc");
    f.txtfs->SetSelStart(0);
    QTest::keyClick(f.txtfs, Qt::Key_Delete);
    EXPECT_EQ(f.txtfs->Text(), "abc");
    QTest::keyClick(f.txtfs, Qt::Key_Right);
    QTest::keyClick(f.txtfs, Qt::Key_Backspace);
    EXPECT_EQ(f.txtfs->Text(), "bc");

    log.clear();
    QTest::mouseClick(f.txtrvc, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 5));
    QTest::mouseClick(f.txtrvc, Qt::LeftButton, {}, QPoint(7, 5));  // a double click is a
    QTest::mouseDClick(f.txtrvc, Qt::LeftButton, {}, QPoint(7, 5)); // click, then the double
    EXPECT_EQ(log, (Log{"validate txtfs", "lost txtfs", "got txtrvc", "down 2 1 7,5", "down 1 0 7,5",
                        "dblclick"}));

    log.clear();
    f.cmdcalcola->SetFocus();
    QTest::keyClick(f.cmdcalcola, Qt::Key_Return);
    QTest::keyClick(f.cmdcalcola, Qt::Key_Space);
    EXPECT_EQ(log, (Log{"validate txtrvc", "lost txtrvc", "got cmdcalcola", "click cmdcalcola",
                        "click cmdcalcola"}));

    // A field whose buttons do something of their own shows no menu of the
    // line's over what its button opened; another field shows its menu.
    const auto menu = [](QLineEdit* line) {
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(line, &ev);
        QWidget* aperto = QApplication::activePopupWidget();
        if (aperto)
            aperto->close();
        return aperto != nullptr;
    };
    f.txtrvc->setContextMenuPolicy(Qt::DefaultContextMenu);
    EXPECT_FALSE(menu(f.txtrvc));
    EXPECT_TRUE(menu(f.txtfs));
}

TEST_F(Controls, CheckAndOptionButtonsClickWhenTheirValueChanges)
{
    auto* chk = new CheckBox(f, "chkrosso", f.fragenerale, "Red");
    chk->setGeometry(300, 20, 100, 24);
    f.mostra();
    auto* opt1 = new OptionButton(f, "optbiamp", f.fragenerale, "Biamp");
    auto* opt2 = new OptionButton(f, "optserie", f.fragenerale, "Series");
    chk->Click = [&] { log.push_back("chk " + std::to_string(chk->Value())); };
    opt1->Click = [&] { log.push_back("opt1"); };
    opt2->Click = [&] { log.push_back("opt2"); };
    chk->SetValue(1);
    chk->SetValue(1);  // the tick it has: nothing
    opt1->SetValue(true);
    opt2->SetValue(true);  // the other one leaves without a Click
    QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(6, 12));  // on its box
    EXPECT_EQ(log, (Log{"chk 1", "opt1", "opt2", "validate TabStrip1", "lost TabStrip1", "chk 0"}));
    EXPECT_FALSE(opt1->Value());

    // The same by name, as the model ticks a window's boxes: a Click only
    // when the tick changes; controls without a tick read 0.
    log.clear();
    Controlli& c = f;
    c.SetValue("chkrosso", 1);
    c.SetValue("chkrosso", 1);
    EXPECT_EQ(c.Value("chkrosso"), 1);
    c.SetValue("chkrosso", 0);
    EXPECT_EQ(c.Value("chkrosso"), 0);
    EXPECT_EQ(c.Value("optserie"), 1);
    EXPECT_EQ(c.Value("txtfs"), 0);
    c.SetValue("txtfs", 1);
    EXPECT_EQ(log, (Log{"chk 1", "chk 0"}));
}

// An image shows its drawing scaled into its rectangle and answers a click.
TEST_F(Controls, ImageShowsItsDrawingAndAnswersAClick)
{
    auto* img = new Image(f, "imgforma(0)", f.fragenerale, QStringLiteral(":/icon.svg"));
    img->setGeometry(300, 20, 120, 60);
    int clicks = 0;
    img->Click = [&] { ++clicks; };
    QImage shot(img->size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    img->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    int inked = 0, outside = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != qRgb(255, 255, 255))
                (x >= 30 && x < 90 ? inked : outside)++;
    EXPECT_GT(inked, 100);  // a square drawing, centred: 60 x 60 in the middle
    EXPECT_EQ(outside, 0);
    QTest::mouseClick(img, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.focus().canTakeFocus(img));  // an image takes no focus
    EXPECT_TRUE(f.Visible("imgforma(0)"));
}

// Text that arrives without being typed goes through Paste, with the text
// around the place it goes; a refusal leaves the field and runs nothing, a
// changed text goes in as changed. Copy and select-all reach no key rule.
TEST_F(Controls, PastedAndDroppedTextIsJudgedBeforeItGoesIn)
{
    f.mostra();
    std::vector<std::string> visti;
    auto regola = [&](const std::string& prima, std::string& inserito, const std::string& dopo, bool caduto,
                      bool& cancel) {
        visti.push_back(prima + "|" + inserito + "|" + dopo + (caduto ? " dropped" : ""));
        for (char& c : inserito)
            if (c == ',')
                c = '.';
        cancel = (prima + inserito + dopo).find_first_not_of("0123456789.") != std::string::npos;
    };
    f.txtfs->Paste = regola;
    f.cmbql->Paste = regola;
    f.txtfs->Change = [&] { log.push_back("change " + f.txtfs->Text()); };
    f.txtfs->Edited = [&] { log.push_back("edited"); };
    f.txtfs->KeyPress = [&](int& k) { log.push_back("key " + std::to_string(k)); };

    struct Case {
        const char* what;
        const char* clipboard;
        std::function<void()> act;
        std::string text;
        Log log;
    };
    auto menuPaste = [&](QLineEdit* line) {
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(line, &ev);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QStringLiteral("&Paste")))
                a->trigger();
        menu->close();
    };
    auto drop = [&](QLineEdit* line, const char* text) {
        QMimeData data;
        data.setText(QString::fromUtf8(text));
        const QPointF end(line->width() - 2, line->height() / 2);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(line, &enter);
        QDragMoveEvent move(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(line, &move);
        const bool accepted = move.isAccepted();
        QDropEvent ev(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(line, &ev);
        log.push_back(accepted ? "may drop" : "may not drop");
    };
    const Case cases[] = {
        {"Ctrl+V over the selection", "3,4",
         [&] {
             f.txtfs->setSelection(1, 1);  // "1[2]5"
             QTest::keyClick(f.txtfs, Qt::Key_V, Qt::ControlModifier);
         },
         "13.45", {"change 13.45", "edited"}},
        {"Ctrl+V refused", "1e5",
         [&] {
             f.txtfs->setCursorPosition(3);
             QTest::keyClick(f.txtfs, Qt::Key_V, Qt::ControlModifier);
         },
         "125", {}},
        {"Shift+Insert refused", "-2", [&] { QTest::keyClick(f.txtfs, Qt::Key_Insert, Qt::ShiftModifier); },
         "125", {}},
        {"the context menu", "7", [&] { f.txtfs->setCursorPosition(0); menuPaste(f.txtfs); }, "7125",
         {"change 7125", "edited"}},
        {"the context menu, refused", "x", [&] { f.txtfs->setCursorPosition(0); menuPaste(f.txtfs); },
         "125", {}},
        {"a drop", "9", [&] { drop(f.txtfs, "9"); }, "1259", {"change 1259", "edited", "may drop"}},
        {"a drop refused", "", [&] { drop(f.txtfs, "a"); }, "125", {"may not drop"}},
        {"copy and select all", "",
         [&] {
             QTest::keyClick(f.txtfs, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(f.txtfs, Qt::Key_C, Qt::ControlModifier);
         },
         "125", {}},
    };
    for (const Case& c : cases) {
        f.txtfs->SetText("125");
        f.parti(f.txtfs);
        visti.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        c.act();
        EXPECT_EQ(f.txtfs->Text(), c.text) << c.what;
        EXPECT_EQ(log, c.log) << c.what;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("125"));  // copied
    EXPECT_EQ(f.txtfs->SelLength(), 3);                                    // all selected

    // The judge saw the text around the place of the paste.
    f.txtfs->SetText("125");
    f.txtfs->setSelection(1, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("0"));
    visti.clear();
    QTest::keyClick(f.txtfs, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(visti, (std::vector<std::string>{"1|0|5"}));

    // A combo's edit line is judged the same way; a locked field takes nothing.
    f.cmbql->SetText("5");
    f.parti(f.cmbql);
    f.cmbql->lineEdit()->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral(",5"));
    QTest::keyClick(f.cmbql, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.cmbql->Text(), "5.5");
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    QTest::keyClick(f.cmbql, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.cmbql->Text(), "5.5");
    f.txtfs->SetLocked(true);
    f.parti(f.txtfs);
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QTest::keyClick(f.txtfs, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtfs->Text(), "105");
}

// Edited tells the user's changes from the code's: typing, cutting and a
// list choice run it; a text written by code never does.
TEST_F(Controls, EditedRunsForTheUsersChangesOnly)
{
    f.mostra();
    Log edited;
    for (Control* c : std::initializer_list<Control*>{f.txtfs, f.cmbql, f.txtcommento, f.txtrvc})
        c->Edited = [&edited, c] { edited.push_back("edited " + c->Name()); };
    f.txtfs->Change = [&] { f.txtrvc->SetText(f.txtfs->Text()); };  // a rule writing another field
    f.SetText("txtfs", "1");
    f.txtcommento->SetText("note");
    f.cmbql->SetText("7");
    EXPECT_TRUE(edited.empty()) << edited.front();

    f.parti(f.txtfs);
    f.txtfs->SetSelStart(1);
    QTest::keyClick(f.txtfs, Qt::Key_2);
    QTest::keyClick(f.txtfs, Qt::Key_Backspace);
    f.parti(f.txtcommento);
    QTest::keyClick(f.txtcommento, Qt::Key_X);
    f.parti(f.cmbql);
    QTest::keyClick(f.cmbql, Qt::Key_Down);
    EXPECT_EQ(edited, (Log{"edited txtfs", "edited txtfs", "edited txtcommento", "edited cmbql"}));
    EXPECT_EQ(f.txtrvc->Text(), "1");
}

}  // namespace
}  // namespace bw::test
