#include "platform/Controls.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QtDebug>

#include "platform/Colours.h"
#include "platform/Focus.h"

namespace bw {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The key code a KeyDown handler sees.
int KeyCodeOf(const QKeyEvent* e)
{
    const int k = e->key();
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k;  // the same codes
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    default: return 0;
    }
}

// The character code a KeyPress handler sees, or 0 for a key that types none.
int KeyAsciiOf(const QKeyEvent* e)
{
    const int k = e->key();
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::AltModifier)
        return 0;
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if ((m & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return k - Qt::Key_A + 1;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    const char16_t u = t[0].unicode();
    return (u < 32 || u == 127) ? 0 : u;
}

// Length of a text without its leading and trailing blanks.
int TrimmedLength(const QString& t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == QLatin1Char(' '))
        ++a;
    while (b > a && t[b - 1] == QLatin1Char(' '))
        --b;
    return int(b - a);
}

// Watches the edit line of a text box or combo for text that arrives without
// a key: the context menu's Paste, the middle button's paste and drops. Each
// goes through the control's Paste before it reaches the text.
class GuardiaIncolla : public QObject {
public:
    GuardiaIncolla(Control& c, QLineEdit& e) : QObject(&e), c_(c), e_(e) { e.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* ev) override;

private:
    Control& c_;
    QLineEdit& e_;
    bool forwarding_ = false;  // a judged drop on its way to the edit line
};

bool GuardiaIncolla::eventFilter(QObject* watched, QEvent* ev)
{
    // Only the events below touch the control (others come while the
    // control is being taken apart too).
    switch (ev->type()) {
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default: return false;
    }
    if (watched != &e_ || !c_.Paste || forwarding_)
        return false;
    switch (ev->type()) {
    case QEvent::ContextMenu: {
        // The line's own menu, its Paste judged like a pasting key.
        QMenu* menu = e_.createStandardContextMenu();
        const QString incolla = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* a : menu->actions())
            if (!incolla.isEmpty() && a->text().startsWith(incolla)) {
                QObject::disconnect(a, nullptr, &e_, nullptr);
                QObject::connect(a, &QAction::triggered, &e_, [this] {
                    const int from = e_.hasSelectedText() ? e_.selectionStart() : e_.cursorPosition();
                    c_.pasteInto(QGuiApplication::clipboard()->text(), from, int(e_.selectedText().size()),
                                 false);
                });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(ev)->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection of the desktop at the caret.
        auto* m = static_cast<QMouseEvent*>(ev);
        QClipboard* appunti = QGuiApplication::clipboard();
        if (m->button() != Qt::MiddleButton || !appunti->supportsSelection())
            return false;
        c_.pasteInto(appunti->text(QClipboard::Selection), e_.cursorPosition(), 0, false);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(ev);
        if (e_.isReadOnly() || !d->mimeData()->hasText())
            return false;
        const int at = e_.cursorPositionAt(d->position().toPoint());
        const QString t = e_.text();
        std::string inserito = d->mimeData()->text().toStdString();
        bool cancel = false;
        c_.Paste(t.left(at).toStdString(), inserito, t.mid(at).toStdString(), true, cancel);
        if (cancel) {
            d->ignore();
            return true;
        }
        if (ev->type() != QEvent::Drop)
            return false;
        // The line drops the judged text, as its own drop would.
        QMimeData giudicato;
        giudicato.setText(QString::fromStdString(inserito));
        QDropEvent copia(d->position(), d->possibleActions(), &giudicato, d->buttons(), d->modifiers());
        forwarding_ = true;
        QCoreApplication::sendEvent(&e_, &copia);
        forwarding_ = false;
        d->setDropAction(copia.dropAction());
        d->setAccepted(copia.isAccepted());
        return true;
    }
    default: return false;
    }
}

}  // namespace

int ShiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? CtrlKey : 0) |
           (m & Qt::AltModifier ? AltKey : 0);
}

int ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MouseLeft;
    case Qt::RightButton: return MouseRight;
    case Qt::MiddleButton: return MouseMiddle;
    default: return 0;
    }
}

Control* AsControl(QObject* o)
{
    return dynamic_cast<Control*>(o);
}

// --- Control -------------------------------------------------------------

Control::Control(ControlHost& form, QWidget& self, const std::string& name)
    : form_(&form), window_(&form.hostWidget()), self_(self), focus_(&form.focus())
{
    self.setObjectName(q(name));
    form.ControlloCreato(name, &self);
    form.focus().add(this);
    watch(self);
}

Control::~Control()
{
    if (focus_)
        focus_->remove(this);
}

void Control::watch(QWidget& part)
{
    // Qt gives the focus on a click before anyone sees the press, and
    // nobody could refuse it then; so no part of a control takes the focus
    // by click or wheel: the focus controller moves it when it sees the press.
    if (part.focusPolicy() != Qt::NoFocus)
        part.setFocusPolicy(Qt::TabFocus);
    if (focus_)
        part.installEventFilter(focus_);
}

std::string Control::Name() const
{
    return self_.objectName().toStdString();
}

bool Control::Visible() const { return !self_.isHidden(); }
void Control::SetVisible(bool v) { self_.setVisible(v); }
bool Control::Enabled() const { return !self_.testAttribute(Qt::WA_ForceDisabled); }
void Control::SetEnabled(bool e) { self_.setEnabled(e); }
std::uint32_t Control::ForeColor() const { return window_ ? form_->ForeColor(Name()) : ColoreTestoFinestra; }
void Control::SetForeColor(std::uint32_t c)
{
    if (window_)
        form_->SetForeColor(Name(), c);
}
std::uint32_t Control::BackColor() const { return window_ ? form_->BackColor(Name()) : ColoreSfondoFinestra; }
void Control::SetBackColor(std::uint32_t c)
{
    if (window_)
        form_->SetBackColor(Name(), c);
}
std::string Control::ToolTip() const { return self_.toolTip().toStdString(); }
void Control::SetToolTip(const std::string& t) { self_.setToolTip(q(t)); }

std::string Control::Text() const
{
    if (auto* l = qobject_cast<QLabel*>(&self_))
        return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(&self_))
        return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(&self_))
        return g->title().toStdString();
    return {};
}

void Control::SetText(const std::string& t)
{
    if (auto* l = qobject_cast<QLabel*>(&self_))
        l->setText(q(t));
    else if (auto* b = qobject_cast<QAbstractButton*>(&self_))
        b->setText(q(t));
    else if (auto* g = qobject_cast<QGroupBox*>(&self_))
        g->setTitle(q(t));
}

bool Control::SetFocus()
{
    return focus_ && focus_->moveTo(this);
}

bool Control::HasFocus() const
{
    return focus_ && focus_->current() == this;
}

bool Control::routeKey(QKeyEvent*)
{
    return false;
}

bool Control::pasteInto(QString inserted, int from, int length, bool dropped)
{
    QLineEdit* e = editLine();
    if (!e || e->isReadOnly())
        return false;
    std::string testo = inserted.toStdString();
    if (Paste) {
        const QString t = e->text();
        bool cancel = false;
        Paste(t.left(from).toStdString(), testo, t.mid(from + length).toStdString(), dropped, cancel);
        if (cancel)
            return false;
    }
    if (length > 0)
        e->setSelection(from, length);
    else
        e->setCursorPosition(from);
    e->insert(QString::fromStdString(testo));  // an edit: Change, then Edited
    return true;
}

bool Control::routeFieldKey(QKeyEvent* e, bool enterUsed)
{
    if (KeyDown) {
        if (int code = KeyCodeOf(e)) {
            const int asked = code;
            KeyDown(code, ShiftOf(e->modifiers()));
            if (code == 0 && asked != 0)
                return true;
        }
    }
    // Copying and selecting everything change no text: no key rule applies.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll))
        return false;
    // A paste by the keys is judged on the text it would leave.
    if (QLineEdit* line = editLine(); line && Paste && e->matches(QKeySequence::Paste)) {
        const int from = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        pasteInto(QGuiApplication::clipboard()->text(), from, int(line->selectedText().size()), false);
        return true;
    }
    const int ascii = KeyAsciiOf(e);
    if (ascii == 0)
        return false;
    if (KeyPress) {
        int k = ascii;
        KeyPress(k);
        if (k == 0)
            return true;
        if (k != ascii) {
            if (k >= 32 && !Locked())
                typeChar(QChar(char16_t(k)));
            return true;
        }
    }
    return ascii == 13 && enterUsed;
}

// --- TextBox -------------------------------------------------------------

TextBox::TextBox(ControlHost& form, const std::string& name, QWidget* parent)
    : QLineEdit(parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    new GuardiaIncolla(*this, *this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        const bool utente = !byCode_;
        if (Change)
            Change();
        if (utente && Edited)
            Edited();
    });
}

std::string TextBox::Text() const
{
    return text().toStdString();
}

void TextBox::SetText(const std::string& t)
{
    const QString s = q(t);
    if (text() == s)
        return;
    const bool prima = byCode_;
    byCode_ = true;
    setText(s);  // Change runs from textChanged, before this returns
    byCode_ = prima;
}

void TextBox::SetLocked(bool l)
{
    // Qt puts the arrow (read-only) or the text pointer back whenever the
    // read-only state changes.
    const QCursor scelto = cursor();
    const bool proprio = testAttribute(Qt::WA_SetCursor) && scelto.shape() != Qt::ArrowCursor &&
                         scelto.shape() != Qt::IBeamCursor;
    setReadOnly(l);
    if (proprio)
        setCursor(scelto);
}

int TextBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SetSelStart(int s)
{
    setCursorPosition(std::clamp(s, 0, int(text().size())));
}

int TextBox::SelLength() const
{
    return int(selectedText().size());
}

void TextBox::SetSelLength(int n)
{
    const int start = SelStart();
    n = std::clamp(n, 0, int(text().size()) - start);
    if (n == 0)
        setCursorPosition(start);
    else
        setSelection(start, n);
}

void TextBox::entered()
{
    if (selectOnEntry == SelectOnEntry::Never ||
        (selectOnEntry == SelectOnEntry::UnlessLocked && Locked()) || text().isEmpty())
        return;
    setCursorPosition(0);
    SetSelLength(TrimmedLength(text()));
}

bool TextBox::routeKey(QKeyEvent* e)
{
    return routeFieldKey(e, true);
}

void TextBox::typeChar(QChar c)
{
    insert(QString(c));
}

// --- TextArea ------------------------------------------------------------

TextArea::TextArea(ControlHost& form, const std::string& name, QWidget* parent)
    : QPlainTextEdit(parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    setTabChangesFocus(true);
    watch(*viewport());
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const bool utente = !byCode_;
        if (Change)
            Change();
        if (utente && Edited)
            Edited();
    });
}

std::string TextArea::Text() const
{
    return toPlainText().toStdString();
}

void TextArea::SetText(const std::string& t)
{
    const QString s = q(t);
    if (toPlainText() == s)
        return;
    const bool prima = byCode_;
    byCode_ = true;
    setPlainText(s);
    byCode_ = prima;
}

int TextArea::SelStart() const
{
    return textCursor().selectionStart();
}

void TextArea::SetSelStart(int s)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(s, 0, int(toPlainText().size())));
    setTextCursor(c);
}

int TextArea::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextArea::SetSelLength(int n)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    n = std::clamp(n, 0, int(toPlainText().size()) - start);
    c.setPosition(start);
    c.setPosition(start + n, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextArea::entered()
{
    const QString t = toPlainText();
    if (selectOnEntry == SelectOnEntry::Never ||
        (selectOnEntry == SelectOnEntry::UnlessLocked && Locked()) || t.isEmpty())
        return;
    SetSelStart(0);
    SetSelLength(TrimmedLength(t));
}

bool TextArea::routeKey(QKeyEvent* e)
{
    return routeFieldKey(e, false);
}

void TextArea::typeChar(QChar c)
{
    insertPlainText(QString(c));
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (!Paste || !source || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Judged, and cut by the handler, before the text reaches the layout.
    const QTextCursor c = textCursor();
    const QString t = toPlainText();
    std::string inserito = source->text().toStdString();
    bool cancel = false;
    Paste(t.left(c.selectionStart()).toStdString(), inserito, t.mid(c.selectionEnd()).toStdString(), false,
          cancel);
    if (!cancel)
        insertPlainText(QString::fromStdString(inserito));
}

// --- Combo ---------------------------------------------------------------

Combo::Combo(ControlHost& form, const std::string& name, QWidget* parent,
             std::initializer_list<const char*> items)
    : QComboBox(parent), Control(form, *this, name)
{
    // Editable, but Enter inserts nothing and typed text is never completed.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::TabFocus);
    watch(*lineEdit());
    new GuardiaIncolla(*this, *lineEdit());
    for (const char* item : items)
        addItem(QString::fromUtf8(item));
    setCurrentIndex(-1);  // no text until the window gives one
    // A list choice (mouse or arrow keys) is the only source of Click; it
    // sets the edit text without textEdited, so it runs no Change.
    connect(this, &QComboBox::activated, this, [this] {
        if (Click)
            Click();
        if (Edited)
            Edited();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        // Qt takes a combo left with the text of an item as a choice of that
        // item (activated, so a Click) unless that item is already the
        // current one. A typed text is never a choice: the item it equals
        // becomes current at once, quietly (its text is the one typed, so
        // the edit keeps its cursor).
        const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0 && i != currentIndex()) {
            const int cursore = lineEdit()->cursorPosition();
            setCurrentIndex(i);
            lineEdit()->setCursorPosition(cursore);
        }
        if (Change)
            Change();
        if (Edited)
            Edited();
    });
}

std::string Combo::Text() const
{
    return currentText().toStdString();
}

void Combo::SetText(const std::string& t)
{
    const QString s = q(t);
    if (currentText() == s)
        return;
    // The list follows the text quietly: no Click, one Change.
    setCurrentIndex(findText(s, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(s);
    // A text set by the program is read from its start, as "1.27(10%)" in a
    // narrow filling box, not scrolled to its last characters.
    lineEdit()->setCursorPosition(0);
    if (Change)
        Change();
}

int Combo::SelStart() const
{
    const QLineEdit* e = lineEdit();
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void Combo::SetSelStart(int s)
{
    lineEdit()->setCursorPosition(std::clamp(s, 0, int(currentText().size())));
}

int Combo::SelLength() const
{
    return int(lineEdit()->selectedText().size());
}

void Combo::SetSelLength(int n)
{
    const int start = SelStart();
    n = std::clamp(n, 0, int(currentText().size()) - start);
    if (n == 0)
        lineEdit()->setCursorPosition(start);
    else
        lineEdit()->setSelection(start, n);
}

void Combo::SetLocked(bool l)
{
    locked_ = l;
    lineEdit()->setReadOnly(l);
}

void Combo::AddItem(const std::string& item)
{
    // Qt makes the first item of an empty list the current one and shows
    // it; the edit text stays as it was.
    const QString text = currentText();
    const bool first = count() == 0;
    addItem(q(item));
    if (first) {
        setCurrentIndex(-1);
        setEditText(text);
    }
}

void Combo::RemoveItem(int index)
{
    const QString text = currentText();
    removeItem(index);
    if (currentText() != text) {
        setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        setEditText(text);
    }
}

void Combo::Clear()
{
    const QString text = currentText();
    clear();
    setEditText(text);
}

std::string Combo::List(int index) const
{
    return itemText(index).toStdString();
}

void Combo::SetList(int index, const std::string& item)
{
    setItemText(index, q(item));
}

int Combo::ListIndex() const
{
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void Combo::SetListIndex(int index)
{
    if (index < -1 || index >= count()) {
        qWarning("%s: no item %d", Name().c_str(), index);
        return;
    }
    setCurrentIndex(index);
    if (index < 0)
        setEditText({});
    if (Click)
        Click();
}

bool Combo::routeKey(QKeyEvent* e)
{
    if (routeFieldKey(e, true))
        return true;
    if (!locked_)
        return false;
    // A locked combo keeps its item: no keys that step through the list
    // (its list does not open either, see showPopup).
    const int k = e->key();
    return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
}

void Combo::showPopup()
{
    if (!locked_)
        QComboBox::showPopup();
}

void Combo::wheelEvent(QWheelEvent* e)
{
    e->ignore();  // the wheel scrolls what is around, never the item
}

void Combo::typeChar(QChar c)
{
    lineEdit()->insert(QString(c));  // an edit: runs Change through textEdited
}

// --- TabStrip ------------------------------------------------------------

TabStrip::TabStrip(ControlHost& form, const std::string& name, QWidget* parent)
    : QTabBar(parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this] {
        if (!quiet_ && Click)
            Click();
    });
}

void TabStrip::Add(int index, const std::string& key, const std::string& caption)
{
    index = std::clamp(index, 1, count() + 1);
    quiet_ = true;
    const int i = insertTab(index - 1, q(caption));
    setTabData(i, q(key));
    quiet_ = false;
}

void TabStrip::Remove(int index)
{
    if (index < 1 || index > count()) {
        qWarning("%s: no tab %d", Name().c_str(), index);
        return;
    }
    quiet_ = true;
    removeTab(index - 1);
    quiet_ = false;
}

void TabStrip::Remove(const std::string& key)
{
    Remove(IndexOf(key));
}

int TabStrip::IndexOf(const std::string& key) const
{
    const QString k = q(key);
    for (int i = 0; i < count(); ++i)
        if (tabData(i).toString() == k)
            return i + 1;
    return 0;
}

std::string TabStrip::Key(int index) const
{
    return index >= 1 && index <= count() ? tabData(index - 1).toString().toStdString()
                                          : std::string();
}

std::string TabStrip::Caption(int index) const
{
    return index >= 1 && index <= count() ? tabText(index - 1).toStdString() : std::string();
}

void TabStrip::SetCaption(int index, const std::string& caption)
{
    if (index >= 1 && index <= count())
        setTabText(index - 1, q(caption));
}

void TabStrip::Select(int index)
{
    if (index < 1 || index > count()) {
        qWarning("%s: no tab %d", Name().c_str(), index);
        return;
    }
    quiet_ = true;
    setCurrentIndex(index - 1);
    quiet_ = false;
    if (Click)
        Click();
}

void TabStrip::Select(const std::string& key)
{
    const int i = IndexOf(key);
    if (i == 0)
        qWarning("%s: no tab with key %s", Name().c_str(), key.c_str());
    else
        Select(i);
}

void TabStrip::wheelEvent(QWheelEvent* e)
{
    e->ignore();  // a tab changes by a click or the keys, never the wheel
}

// --- Label, Frame, buttons ----------------------------------------------

Label::Label(ControlHost& form, const std::string& name, QWidget* parent, const std::string& caption)
    : QLabel(q(caption), parent), Control(form, *this, name)
{
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click)
        Click();
}

Frame::Frame(ControlHost& form, const std::string& name, QWidget* parent, const std::string& caption)
    : QGroupBox(q(caption), parent), Control(form, *this, name)
{
}

CommandButton::CommandButton(ControlHost& form, const std::string& name, QWidget* parent,
                             const std::string& caption)
    : QPushButton(q(caption), parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

bool CommandButton::event(QEvent* e)
{
    // The access key: the focus comes here first (the field left may keep
    // it), then the button is clicked at once.
    if (e->type() == QEvent::Shortcut) {
        if (isEnabled() && form().focus().press(this, Qt::ShortcutFocusReason))
            click();
        return true;
    }
    return QPushButton::event(e);
}

bool CommandButton::routeKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        click();
        return true;
    }
    return false;
}

CheckBox::CheckBox(ControlHost& form, const std::string& name, QWidget* parent,
                   const std::string& caption)
    : QCheckBox(q(caption), parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (Click)
            Click();
    });
}

OptionButton::OptionButton(ControlHost& form, const std::string& name, QWidget* parent,
                           const std::string& caption)
    : QRadioButton(q(caption), parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && Click)
            Click();
    });
}

// --- Image ---------------------------------------------------------------

Image::Image(ControlHost& form, const std::string& name, QWidget* parent, const QString& svg,
             bool focusable)
    : QWidget(parent), Control(form, *this, name), focusable_(focusable)
{
    setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
    SetPicture(svg);
}

Image::~Image() = default;

void Image::SetPicture(const QString& svg)
{
    svg_ = svg;
    delete renderer_;
    renderer_ = nullptr;
    letta_ = false;
    // Read when first painted: a page the builder never opens reads none
    // of its pictures.
    if (!svg.isEmpty() && !QFile::exists(svg))
        qWarning("%s: no picture %s", Name().c_str(), qPrintable(svg));
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (!letta_) {
        letta_ = true;
        if (!svg_.isEmpty() && QFile::exists(svg_)) {
            renderer_ = new QSvgRenderer(svg_, this);
            if (!renderer_->isValid())
                qWarning("%s: no picture %s", Name().c_str(), qPrintable(svg_));
        }
    }
    if (!renderer_ || !renderer_->isValid())
        return;
    // Scaled to fit, proportions kept, centred.
    QSizeF size = renderer_->defaultSize();
    if (size.isEmpty())
        size = QSizeF(rect().size());
    size.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        size);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&p, target);
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Click)
        Click();
}

}  // namespace bw
