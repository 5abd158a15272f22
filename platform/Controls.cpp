// What every control has: its window, name, properties, focus and key routing.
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
    // The function keys run on from 112, so F5 gives 112 + 4 = 116.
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
    // With 0, routeFieldKey skips KeyDown for this key but still goes on to the steps after it.
    default: return 0;
    }
}

// The character code a KeyPress handler sees, or 0 for a key that types none.
int KeyAsciiOf(const QKeyEvent* e)
{
    const int k = e->key();
    const Qt::KeyboardModifiers m = e->modifiers();
    // Alt combinations count as typing nothing, so KeyPress is not run for them.
    if (m & Qt::AltModifier)
        return 0;
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Worked out from the key, not from its text, because the test below turns control characters
    // into 0: Ctrl+A gives 1, Ctrl+X gives 24.
    if ((m & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return k - Qt::Key_A + 1;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    const char16_t u = t[0].unicode();
    return (u < 32 || u == 127) ? 0 : u;
}

}  // namespace


int ShiftOf(Qt::KeyboardModifiers m)
{
    // The masks add up as separate bits: Shift and Ctrl together give 1 + 2 = 3.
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
    // Control is no QObject but a second base beside the Qt widget, so only a dynamic_cast gets
    // across; it yields null for a null pointer or an object of another kind.
    return dynamic_cast<Control*>(o);
}

// --- Control -------------------------------------------------------------

Control::Control(ControlHost& form, QWidget& self, const std::string& name)
    : form_(&form), window_(&form.hostWidget()), self_(self), focus_(&form.focus())
{
    // The name goes in first, because Name() reads it back from the widget. The derived class is
    // not built yet at this point, so virtual calls on this control still reach Control's own
    // versions, where takesFocus() is false.
    self.setObjectName(q(name));
    form.ControlCreated(name, &self);
    form.focus().add(this);
    watch(self);
}

Control::~Control()
{
    // The QPointer is null if the focus controller was destroyed before the control.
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

// isHidden() tells the widget's own state; isVisible() would also turn false when a container is
// hidden.
bool Control::Visible() const { return !self_.isHidden(); }
void Control::SetVisible(bool v) { self_.setVisible(v); }
// This attribute marks a widget disabled by its own setEnabled(false); isEnabled() would also be
// false under a disabled container.
bool Control::Enabled() const { return !self_.testAttribute(Qt::WA_ForceDisabled); }
void Control::SetEnabled(bool e) { self_.setEnabled(e); }
// form_ is a plain pointer, so window_ is tested first: it turns null when the window's widget is
// destroyed, and the default colour is reported then.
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
    // Push buttons, check boxes and option buttons all pass here. Kinds that match none of these
    // tests and do not override Text() report an empty text.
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

// Judges the insertion on the text around it, then does it as an edit of the line. With "abcdef",
// from 2 and length 3, Paste sees "ab" before and "f" after; inserting "X" leaves "abXf".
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
    // insert() replaces whatever is selected, so the selection must be exactly the part to
    // replace. With length 0, setting the cursor drops any old selection, which would otherwise be
    // lost.
    if (length > 0)
        e->setSelection(from, length);
    else
        e->setCursorPosition(from);
    e->insert(QString::fromStdString(testo));  // an edit: Change, then Edited
    return true;
}

// Takes a key through KeyDown, then the clipboard commands, then KeyPress. True means the key is
// used up; false leaves it to Qt, which then does the typing or moving.
bool Control::routeFieldKey(QKeyEvent* e, bool enterUsed)
{
    if (KeyDown) {
        if (int code = KeyCodeOf(e)) {
            const int asked = code;
            KeyDown(code, ShiftOf(e->modifiers()));
            // Only 0 has an effect here: another code written by the handler is ignored and the
            // original key goes on.
            if (code == 0 && asked != 0)
                return true;
        }
    }
    // Copying and selecting everything change no text: no key rule applies.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll))
        return false;
    // A paste by the keys is judged on the text it would leave.
    if (QLineEdit* line = editLine(); line && Paste && e->matches(QKeySequence::Paste)) {
        // selectionStart() is -1 without a selection, so the cursor position stands in, with a
        // length of 0.
        const int from = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        // The result is not looked at: even a refused paste uses up the key, or Qt would paste the
        // text itself and bypass Paste.
        pasteInto(QGuiApplication::clipboard()->text(), from, int(line->selectedText().size()), false);
        return true;
    }
    // Arrows and Delete give 0 and go to Qt without KeyPress. Cutting with Ctrl+X does reach
    // KeyPress, as 24, and can be swallowed there.
    const int ascii = KeyAsciiOf(e);
    if (ascii == 0)
        return false;
    if (KeyPress) {
        int k = ascii;
        KeyPress(k);
        if (k == 0)
            return true;
        if (k != ascii) {
            // If the handler turns 97 ("a") into 65, "A" is typed and the original key is dropped.
            // A replacement below 32, or a locked field, types nothing, yet the key is still used
            // up.
            if (k >= 32 && !Locked())
                typeChar(QChar(char16_t(k)));
            return true;
        }
    }
    // Enter is held back from Qt only after KeyPress has seen it, and only when the caller asks
    // for that.
    return ascii == 13 && enterUsed;
}

}  // namespace bw
