#include "platform/Runtime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QtDebug>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace bw {

namespace {

struct KeyName {
    const char* name;
    int key;
    const char* text;
};

// The key names a handler may queue, and the key and text each one sends.
constexpr KeyName kNames[] = {
    {"TAB", Qt::Key_Tab, "\t"},           {"BACKSPACE", Qt::Key_Backspace, "\b"},
    {"BS", Qt::Key_Backspace, "\b"},      {"BKSP", Qt::Key_Backspace, "\b"},
    {"ENTER", Qt::Key_Return, "\r"},      {"ESC", Qt::Key_Escape, "\x1b"},
    {"ESCAPE", Qt::Key_Escape, "\x1b"},   {"DELETE", Qt::Key_Delete, ""},
    {"DEL", Qt::Key_Delete, ""},
};

int QtKeyOfChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return Qt::Key_A + (u - 'a');
    if (u >= 0x20 && u < 0x7f)
        return u;  // Qt's key codes of printable ASCII are the characters
    return Qt::Key_unknown;
}

}  // namespace

void Runtime::setActiveForm(Form* f) { active_ = f; }
Form* Runtime::activeForm() const { return active_.data(); }

void Runtime::SendKeys(const std::string& keys)
{
    const QString s = QString::fromStdString(keys);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('{')) {
            const qsizetype end = s.indexOf(QLatin1Char('}'), i + 2);
            if (end < 0)
                break;
            const QString name = s.mid(i + 1, end - i - 1).toUpper();
            i = end;
            bool known = false;
            for (const KeyName& k : kNames)
                if (name == QLatin1String(k.name)) {
                    keys_.push_back({k.key, QString::fromLatin1(k.text)});
                    known = true;
                }
            if (!known)
                qWarning("SendKeys: unknown key {%s}", qPrintable(name));
        } else if (c == QLatin1Char('~')) {
            keys_.push_back({Qt::Key_Return, QStringLiteral("\r")});
        } else {
            keys_.push_back({QtKeyOfChar(c), QString(c)});
        }
    }
    post();
}

void Runtime::post()
{
    if (posted_ || keys_.empty())
        return;
    posted_ = true;
    QTimer::singleShot(0, this, [this] {
        posted_ = false;
        deliver();
    });
}

void Runtime::flush()
{
    deliver();
}

bool Runtime::boxOpen() const
{
    return boxes_ > 0 || QApplication::activeModalWidget() != nullptr;
}

void Runtime::deliver()
{
    // One delivery at a time: a key whose handler opens a box runs a nested
    // event loop, and the keys behind it wait for the box to close.
    if (delivering_)
        return;
    delivering_ = true;
    while (!keys_.empty() && !boxOpen()) {
        const Key k = keys_.front();
        keys_.pop_front();
        Form* f = active_.data();
        Control* c = f ? f->focus().current() : nullptr;
        if (!c || f->unloading())
            continue;  // nobody to type into: the key is lost, as typed ones would be
        QWidget& w = c->keyWidget();
        QPointer<QWidget> target(&w);
        QKeyEvent press(QEvent::KeyPress, k.qtKey, Qt::NoModifier, k.text);
        QCoreApplication::sendEvent(&w, &press);
        if (target) {
            QKeyEvent release(QEvent::KeyRelease, k.qtKey, Qt::NoModifier, k.text);
            QCoreApplication::sendEvent(target, &release);
        }
    }
    delivering_ = false;
    // A dialog opened around the message service (a file dialog) holds the
    // keys too; look again shortly, as its own loop keeps running.
    if (!keys_.empty() && boxes_ == 0 && !posted_) {
        posted_ = true;
        QTimer::singleShot(50, this, [this] {
            posted_ = false;
            deliver();
        });
    }
}

Runtime::BoxScope::BoxScope(Runtime& r) : r_(r), window_(QApplication::activeWindow())
{
    ++r_.boxes_;
}

Runtime::BoxScope::~BoxScope()
{
    // The desktop may have activated another window when the box went (the
    // frame, the window under the pointer): the keys go back to the window
    // the box came from, unless the box's own answer closed or hid it.
    if (window_ && window_->isVisible() && QApplication::activeWindow() != window_ &&
        !QApplication::activeModalWidget())
        window_->activateWindow();
    if (--r_.boxes_ == 0) {
        r_.post();  // keys held while the box was open go now
        emit r_.boxesClosed();
    }
}

Answer BoxTrackingMessages::show(const std::string& text, const std::string& title, Icon icon,
                                 Buttons buttons)
{
    Runtime::BoxScope open(windows_.runtime());
    return inner_.show(text, title, icon, buttons);
}

std::optional<std::string> BoxTrackingMessages::input(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& initial)
{
    Runtime::BoxScope open(windows_.runtime());
    return inner_.input(prompt, title, initial);
}

std::optional<std::string> BoxTrackingDialogs::Apri(const DialogoFile& d)
{
    Runtime::BoxScope open(windows_.runtime());
    return inner_.Apri(d);
}

std::optional<std::string> BoxTrackingDialogs::Salva(const DialogoFile& d)
{
    Runtime::BoxScope open(windows_.runtime());
    return inner_.Salva(d);
}

}  // namespace bw
