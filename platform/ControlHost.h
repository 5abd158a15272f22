#pragma once
// What a control, and the focus among a window's controls, ask of the window
// they stand on. The window (Form.h) answers; the controls and the focus see
// nothing more of it, so they stand below the window and include none of it.

#include <string>

#include "model/state/Finestre.h"

class QObject;
class QWidget;

namespace bw {

class FocusController;

// A window as its controls know it. Controlli reaches the controls by name
// (their colours are kept there, by name, for the window to paint).
class ControlHost : public Controlli {
public:
    // The window as a widget: its controls' owner, the top of their visibility.
    virtual QWidget& hostWidget() = 0;
    virtual const std::string& formName() const = 0;
    // The window's focus (Focus.h).
    virtual FocusController& focus() = 0;
    // A control made under this window tells its name at once, so that the
    // first lookup by that name need not search every widget of the window.
    virtual void ControlCreated(const std::string& nome, QObject* controllo) = 0;
    // The window is being closed: its controls run no more focus handlers.
    virtual bool unloading() const = 0;
    // The focus moved here, or the user typed or clicked here: queued keys
    // go to this window's focused control from now on.
    virtual void becameActive() = 0;
    // Queues keystrokes for the run (Runtime.h).
    virtual void SendKeys(const std::string& keys) = 0;
};

}  // namespace bw
