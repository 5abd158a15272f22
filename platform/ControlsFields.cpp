// The controls that hold a text: text boxes, text areas and combos.
#include "platform/Controls.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QtDebug>

#include "platform/Colours.h"
#include "platform/Focus.h"

namespace bw {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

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
class PasteGuard : public QObject {
public:
    PasteGuard(Control& c, QLineEdit& e) : QObject(&e), c_(c), e_(e) { e.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* ev) override;

private:
    Control& c_;
    QLineEdit& e_;
    bool forwarding_ = false;  // a judged drop on its way to the edit line
};

bool PasteGuard::eventFilter(QObject* watched, QEvent* ev)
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
    if (watched != &e_ || forwarding_)
        return false;
    // A field whose mouse buttons do something of their own (the net
    // volume's right button opens the alignment chart) shows no menu of the
    // line's on top of what its button opened.
    if (ev->type() == QEvent::ContextMenu && c_.MouseDown)
        return true;
    if (!c_.Paste)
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

// --- TextBox -------------------------------------------------------------

TextBox::TextBox(ControlHost& form, const std::string& name, QWidget* parent)
    : QLineEdit(parent), Control(form, *this, name)
{
    setFocusPolicy(Qt::TabFocus);
    new PasteGuard(*this, *this);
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
    new PasteGuard(*this, *lineEdit());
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
    // The same text again leaves the list and its width as they are.
    const QString t = q(item);
    if (itemText(index) != t)
        setItemText(index, t);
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

}  // namespace bw
