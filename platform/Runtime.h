#pragma once
// What one run shares below the windows: the queued keystrokes and whether a
// message box is open.
//
// Queued keystrokes: a handler queues keys with SendKeys ("{TAB}",
// "{BACKSPACE}", ".", ...); they are delivered after the handler has returned
// to the event loop, in order, each as a real key press to the control that
// has the focus in the window last used at that moment, so they run that
// control's key handlers like typed keys. Delivery waits while a message box
// (or any modal dialog) is open and goes on when it closes.
//
// Message boxes: every box shown through the program's message service is
// counted as open (BoxTrackingMessages wraps the service for that), so the
// focus moves a box causes are never taken for a field being left and queued
// keys wait for it. When a box closes, the window that was active before it
// is active again, its field holding the keys, whatever window the desktop
// chose to activate meanwhile; the runtime tells boxesClosed once the last
// open box has closed.

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <string>

#include "model/state/Finestre.h"
#include "model/state/Messaggi.h"

class QWidget;

namespace bw {

class Form;
class WindowRegistry;

class Runtime : public QObject {
    Q_OBJECT
public:
    Runtime() = default;

    // Queues keys in the old key-string form: plain characters stand for
    // themselves; {TAB}, {BACKSPACE} (or {BS}, {BKSP}), {ENTER} (or ~),
    // {ESC}, {DELETE} (or {DEL}) name keys. Unknown names are skipped.
    void SendKeys(const std::string& keys);
    // Delivers every queued key now (keys queued by their handlers too),
    // unless a box is open. Tests call it where the event loop would run.
    void flush();
    std::size_t pendingKeys() const { return keys_.size(); }
    // Forgets every key still queued: what a handler queued for a project
    // that was reset, opened over or closed must not reach the next one.
    void discardKeys() { keys_.clear(); }

    // A message box or a modal dialog is open.
    bool boxOpen() const;
    // A box marked open by BoxScope is open (Qt's own modal dialogs aside).
    bool boxMarkedOpen() const { return boxes_ > 0; }
    // Marks a box as open for its lifetime, and gives the activation back
    // to the window that had it before, once the box is gone.
    class BoxScope {
    public:
        explicit BoxScope(Runtime& r);
        ~BoxScope();
        BoxScope(const BoxScope&) = delete;
        BoxScope& operator=(const BoxScope&) = delete;

    private:
        Runtime& r_;
        QPointer<QWidget> window_;  // the window active when the box opened
    };

    // The window whose focused control receives queued keys: the last one
    // where the focus moved or the user typed or clicked.
    void setActiveForm(Form* f);
    Form* activeForm() const;

signals:
    // The last box marked open has closed: the handler that opened the
    // first one runs on.
    void boxesClosed();

private:
    struct Key {
        int qtKey;
        QString text;
    };
    void post();
    void deliver();

    std::deque<Key> keys_;
    QPointer<Form> active_;
    int boxes_ = 0;
    bool posted_ = false;
    bool delivering_ = false;
};

// The program's message service: passes every box to the real one (or to a
// test's scripted double) and marks it open in the runtime meanwhile.
class BoxTrackingMessages : public MessageService {
public:
    BoxTrackingMessages(MessageService& inner, WindowRegistry& windows)
        : inner_(inner), windows_(windows)
    {
    }
    Answer show(const std::string& text, const std::string& title, Icon icon,
                Buttons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;

private:
    MessageService& inner_;
    WindowRegistry& windows_;
};

// The program's file dialogs: pass every dialog to the real ones (or to a
// test's scripted double) and mark it open in the runtime meanwhile.
class BoxTrackingDialogs : public DialoghiFile {
public:
    BoxTrackingDialogs(DialoghiFile& inner, WindowRegistry& windows) : inner_(inner), windows_(windows) {}
    std::optional<std::string> Apri(const DialogoFile& d) override;
    std::optional<std::string> Salva(const DialogoFile& d) override;

private:
    DialoghiFile& inner_;
    WindowRegistry& windows_;
};

}  // namespace bw
