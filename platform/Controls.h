#pragma once
// The controls a window is made of, with the behaviour window code relies on.
//
// HOW A WINDOW USES THEM
//
//   frmthsm::frmthsm(Program& p) : Form(p.windows, "frmthsm", FormKind::MdiChild)
//   {
//       TabStrip1 = new TabStrip(*this, "TabStrip1", this);   // parent widget
//       TabStrip1->Add(1, "gen", str(400));
//       fragenerale = new Frame(*this, "fragenerale", this, str(342));
//       txtfs = new TextBox(*this, "txtfs", frathsm);
//       cmbql = new Combo(*this, "cmbql", fraql, {"5", "7", "10", "15", "20"});
//       cmdcalcola = new CommandButton(*this, "cmdcalcola", frathsm, str(343));
//       TabStrip1->Click = [this] { TabStrip1_Click(); };
//       txtfs->KeyPress = [this](int& KeyAscii) { txtfs_KeyPress(KeyAscii); };
//       txtfs->Validate = [this](bool& Cancel) { txtfs_Validate(Cancel); };
//       cmbql->Click = [this] { cmbql_Click(); };
//   }
//
// - Create the controls in tab order: the order of creation is the window's
//   tab order. Each gets its object name, so Form's Controlli (Text, SetText,
//   Visible, Enabled, Caption, colours, Locked, SetFocus) reaches it by name.
// - Handlers are plain std::function members named after the events; an
//   unset handler does nothing. Event arguments go by reference as before:
//   KeyPress(int& KeyAscii) may change the key (0 swallows it),
//   Validate(bool& Cancel) keeps the focus by setting Cancel.
// - Text that arrives without being typed (pasted, dropped) goes through
//   Paste on text boxes and combos; Edited tells a user's change of the text
//   from one written by code.
// - Writing a text by code (SetText here or through Form) runs Change at
//   once, nested, before the writing code goes on; writing the text the
//   control already holds runs nothing. Typing runs Change too, except in a
//   combo's list choice (see Combo).
// - Focus: c->SetFocus() moves the focus with validation, like a user's Tab;
//   form.focus() is the window's FocusController (Focus.h): wrap Reset, Undo
//   and closing in FocusController::WithoutValidation.
// - Queued keys: form.SendKeys("{TAB}") (Runtime.h).
// - Visible and Enabled are the control's own properties (a field on a
//   hidden page is still visible); a control takes the focus only when it
//   and its containers are visible and enabled.
// - Colours are 0x00BBGGRR values; 0x80000005 and 0x80000008 (the window
//   background and text colours of the system) are what a control reports
//   before its colour is set.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/ControlHost.h"

class QKeyEvent;
class QSvgRenderer;

namespace bw {

class FocusController;

// Mouse buttons and shift states as handlers receive them.
enum MouseButton { MouseLeft = 1, MouseRight = 2, MouseMiddle = 4 };
enum ShiftMask { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };
int ShiftOf(Qt::KeyboardModifiers m);
int ButtonOf(Qt::MouseButton b);  // 0 for a button other than these three

// What every control has. A control is a Qt widget too (the classes below
// derive from both); Control gives it its window, name and common behaviour.
class Control {
public:
    Control(ControlHost& form, QWidget& self, const std::string& name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The window the control stands on.
    ControlHost& form() const { return *form_; }
    QWidget& widget() const { return self_; }
    std::string Name() const;

    // The control's own properties.
    bool Visible() const;
    void SetVisible(bool v);
    bool Enabled() const;
    void SetEnabled(bool e);
    std::uint32_t ForeColor() const;
    void SetForeColor(std::uint32_t c);
    std::uint32_t BackColor() const;
    void SetBackColor(std::uint32_t c);
    std::string ToolTip() const;
    void SetToolTip(const std::string& t);
    // Tab and Shift+Tab stop here (only on kinds that take the focus).
    bool TabStop = true;
    // Moving the focus here validates the control being left.
    bool CausesValidation = true;
    // A press that moves the focus here (a click, the access key) judges the
    // control being left only while this is set. A button that throws away
    // whatever the fields hold (the design sheet's Reset) clears it: its
    // press then leaves the field as Reset itself does, without Validate or
    // LostFocus. Tab and code moves still judge as CausesValidation says.
    bool PressCausesValidation = true;

    // Text: a field's text, a combo's edit text, a tab strip's selected key,
    // a caption otherwise. SetText runs Change as told above.
    virtual std::string Text() const;
    virtual void SetText(const std::string& t);
    // Locked: text boxes and combos only; others are never locked.
    virtual bool Locked() const { return false; }
    virtual void SetLocked(bool) {}

    // Gives this control the focus through the window's controller; false
    // when Validate of the focused control refused or this one cannot take it.
    bool SetFocus();
    bool HasFocus() const;

    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(bool& Cancel)> Validate;
    // Keys, on fields and combos: KeyDown sees every key with its key code
    // (13 Enter, 8 Backspace, 37..40 arrows, 65..90 letters, ...) and Shift
    // state; setting KeyCode to 0 swallows the key. KeyPress then sees the
    // character keys (8 Backspace, 13 Enter, 27 Escape, control characters
    // for Ctrl+letter); setting KeyAscii to 0 swallows the key, another code
    // types that character instead. Tab never reaches them: it moves the focus.
    // The keyboard's copy and select-all commands change no text and reach
    // neither: they copy and select as usual.
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    // Text put into a text box or combo without being typed: pasted (with
    // the keys, the context menu or the middle button) or dropped. Paste
    // runs before it goes in, with the text before the place it goes, the
    // text it brings (which the handler may change) and the text after the
    // part it replaces; Cancel leaves the field as it was. `Dropped` is true
    // for a drop and while text is dragged over the field (to show whether it
    // may be dropped there). Unset: everything goes in. Locked fields take
    // nothing, as ever.
    std::function<void(const std::string& Before, std::string& Inserted, const std::string& After,
                       bool Dropped, bool& Cancel)>
        Paste;
    // The user changed the text (typing, pasting, cutting, deleting, or a
    // list choice in a combo); runs after Change. Text written by code never
    // runs it.
    std::function<void()> Edited;
    // Mouse: button (MouseLeft ...), shift (ShiftKey ...), position in
    // pixels of the control. Runs after the focus moved here.
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void()> DblClick;

    // For the runtime: whether this kind of control takes the focus, the
    // widget that receives its keys, what entry does, and the key routing
    // (true when the key is used up and Qt must not apply it).
    virtual bool takesFocus() const { return false; }
    // Whether a press at this point (in the control's pixels) moves the
    // focus here: anywhere, but on a tab strip only on a tab.
    virtual bool takesFocusAt(QPoint) const { return takesFocus(); }
    virtual QWidget& keyWidget() { return self_; }
    virtual void entered() {}
    virtual bool routeKey(QKeyEvent* e);

    // The line that holds the text of a text box or combo (where pastes and
    // drops are judged), or null.
    virtual QLineEdit* editLine() { return nullptr; }
    // Puts `inserted` into the edit line in place of [from, from + length),
    // through Paste; false when it was refused or the field is locked.
    bool pasteInto(QString inserted, int from, int length, bool dropped);

protected:
    // KeyDown/KeyPress dispatch shared by fields and combos; `enterUsed`
    // keeps Enter from reaching Qt (single-line fields and combos).
    bool routeFieldKey(QKeyEvent* e, bool enterUsed);
    // Types a character in place of the one pressed (KeyPress changed it).
    virtual void typeChar(QChar) {}
    // Watches a part of the control (a combo's edit line) for the runtime.
    void watch(QWidget& part);

private:
    ControlHost* form_;
    QPointer<QWidget> window_;  // the window while it lives
    QWidget& self_;
    QPointer<FocusController> focus_;
};

// Where the entry selection of a field applies.
enum class SelectOnEntry { Always, UnlessLocked, Never };

// A single-line text box.
class TextBox : public QLineEdit, public Control {
public:
    TextBox(ControlHost& form, const std::string& name, QWidget* parent);

    std::string Text() const override;
    void SetText(const std::string& t) override;
    bool Locked() const override { return isReadOnly(); }
    // A pointer the window gave the field (not the arrow or the text
    // pointer) stays over it whether it is locked or not.
    void SetLocked(bool l) override;

    // Selection, in characters. Setting SelStart collapses the selection
    // there; SelLength selects from SelStart.
    int SelStart() const;
    void SetSelStart(int s);
    int SelLength() const;
    void SetSelLength(int n);

    // On entry the text is selected from its start over its length without
    // leading and trailing blanks (before GotFocus runs).
    SelectOnEntry selectOnEntry = SelectOnEntry::Always;

    std::function<void()> Change;

    bool takesFocus() const override { return true; }
    void entered() override;
    bool routeKey(QKeyEvent* e) override;
    QLineEdit* editLine() override { return this; }

protected:
    void typeChar(QChar c) override;

private:
    bool byCode_ = false;
};

// A text box of several lines: Enter starts a new line (KeyPress sees 13).
class TextArea : public QPlainTextEdit, public Control {
public:
    TextArea(ControlHost& form, const std::string& name, QWidget* parent);

    std::string Text() const override;
    void SetText(const std::string& t) override;
    bool Locked() const override { return isReadOnly(); }
    void SetLocked(bool l) override { setReadOnly(l); }
    int SelStart() const;
    void SetSelStart(int s);
    int SelLength() const;
    void SetSelLength(int n);

    SelectOnEntry selectOnEntry = SelectOnEntry::Always;
    std::function<void()> Change;

    bool takesFocus() const override { return true; }
    void entered() override;
    bool routeKey(QKeyEvent* e) override;

protected:
    void typeChar(QChar c) override;
    // Text pasted (keys, context menu, middle button) or dropped goes
    // through Paste before it is laid out.
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool byCode_ = false;
};

// An editable combo with a list of items. Click comes only from choosing an
// item of the list (with the mouse, or the arrow keys while it has the
// focus) and from setting ListIndex; Change only from typing and from a text
// written by code. Enter never inserts or picks an item (KeyPress sees 13),
// typed text is never completed, the wheel never changes the item. A locked
// combo refuses list choices, typing and the wheel.
class Combo : public QComboBox, public Control {
public:
    Combo(ControlHost& form, const std::string& name, QWidget* parent,
          std::initializer_list<const char*> items = {});

    std::string Text() const override;
    void SetText(const std::string& t) override;
    bool Locked() const override { return locked_; }
    void SetLocked(bool l) override;

    // Selection in the edit text, as on a text box.
    int SelStart() const;
    void SetSelStart(int s);
    int SelLength() const;
    void SetSelLength(int n);

    void AddItem(const std::string& item);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    std::string List(int index) const;
    void SetList(int index, const std::string& item);
    // The item whose text equals the edit text, or -1. Setting it by code
    // chooses that item (its text becomes the edit text) and runs Click.
    int ListIndex() const;
    void SetListIndex(int index);

    std::function<void()> Click;
    std::function<void()> Change;

    bool takesFocus() const override { return true; }
    bool routeKey(QKeyEvent* e) override;
    QLineEdit* editLine() override { return lineEdit(); }

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* e) override;
    void typeChar(QChar c) override;

private:
    bool locked_ = false;
};

// The tab strip: tabs with keys and 1-based indexes. Adding and removing
// tabs raises nothing; selecting a tab by code runs Click at once, also when
// it is already selected; a user's click on a tab is a focus move to the
// strip (validated) and then selects it. The strip starts with its first tab
// selected and no Click run, so the pages stand as the window designed them.
class TabStrip : public QTabBar, public Control {
public:
    TabStrip(ControlHost& form, const std::string& name, QWidget* parent);

    int Count() const { return count(); }
    // Inserts a tab at `index` (1 .. Count()+1).
    void Add(int index, const std::string& key, const std::string& caption);
    void Remove(int index);
    void Remove(const std::string& key);
    // 1-based index of a key, 0 when no tab has it.
    int IndexOf(const std::string& key) const;
    std::string Key(int index) const;
    std::string Caption(int index) const;
    void SetCaption(int index, const std::string& caption);

    int SelectedIndex() const { return currentIndex() + 1; }
    std::string SelectedKey() const { return Key(SelectedIndex()); }
    void Select(int index);
    void Select(const std::string& key);

    // Text is the selected key; SetText selects the tab of that key.
    std::string Text() const override { return SelectedKey(); }
    void SetText(const std::string& key) override { Select(key); }

    std::function<void()> Click;

    bool takesFocus() const override { return true; }
    bool takesFocusAt(QPoint p) const override { return tabAt(p) >= 0; }

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    bool quiet_ = false;
};

class Label : public QLabel, public Control {
public:
    Label(ControlHost& form, const std::string& name, QWidget* parent, const std::string& caption = {});
    std::function<void()> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A group box with a caption; pages and groups of the windows.
class Frame : public QGroupBox, public Control {
public:
    Frame(ControlHost& form, const std::string& name, QWidget* parent, const std::string& caption = {});
};

// A push button. "&" in the caption marks its access key (Alt+letter),
// which moves the focus to it (validated) and clicks it. Enter or Space
// while it has the focus clicks it.
class CommandButton : public QPushButton, public Control {
public:
    CommandButton(ControlHost& form, const std::string& name, QWidget* parent,
                  const std::string& caption = {});
    std::function<void()> Click;
    bool takesFocus() const override { return true; }
    bool routeKey(QKeyEvent* e) override;

protected:
    bool event(QEvent* e) override;
};

// A check box: Value 0 or 1. Changing the tick by code runs Click as a
// user's click does; setting the tick it already has runs nothing.
class CheckBox : public QCheckBox, public Control {
public:
    CheckBox(ControlHost& form, const std::string& name, QWidget* parent,
             const std::string& caption = {});
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int v) { setChecked(v != 0); }
    std::function<void()> Click;
    bool takesFocus() const override { return true; }
};

// An option button; the option buttons of one container exclude each
// other. Click runs when it becomes selected, by the user or by code.
class OptionButton : public QRadioButton, public Control {
public:
    OptionButton(ControlHost& form, const std::string& name, QWidget* parent,
                 const std::string& caption = {});
    bool Value() const { return isChecked(); }
    void SetValue(bool v) { setChecked(v); }
    std::function<void()> Click;
    bool takesFocus() const override { return true; }
};

// A picture showing an SVG drawing (a resource path such as ":/box.svg"),
// scaled to fit inside it with its proportions kept. An image does not take
// the focus; one made with `focusable` does (a picture box of the tab order).
class Image : public QWidget, public Control {
public:
    Image(ControlHost& form, const std::string& name, QWidget* parent, const QString& svg = {},
          bool focusable = false);
    ~Image() override;
    void SetPicture(const QString& svg);
    const QString& Picture() const { return svg_; }
    std::function<void()> Click;
    bool takesFocus() const override { return focusable_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString svg_;
    QSvgRenderer* renderer_ = nullptr;  // once painted
    bool loaded_ = false;                // the picture was read
    // The picture drawn at the control's size, kept until the size or the
    // picture changes: the drawings carry text, slow to draw each time.
    QPixmap drawing_;
    bool focusable_;
};

// The control of a window's object, when it is one of these.
Control* AsControl(QObject* o);

}  // namespace bw
