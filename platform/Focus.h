#pragma once
// The focus of one window, kept by the window itself. Qt cannot refuse a
// focus change, so every move that a user or the code makes (Tab and
// Shift+Tab, a click on a field, button or tab, an access key, SetFocus)
// goes through this controller before Qt sees it:
//
//   1. the Validate handler of the control being left runs and may cancel:
//      the focus stays and whatever tried to move it is swallowed (the key,
//      the click, the button's Click, the tab change);
//   2. the logical focus moves and Qt's focus follows;
//   3. the LostFocus handler of the control left runs; it may take the focus
//      back (then the other control never gets GotFocus);
//   4. the control reached selects its text (text boxes; see Control) and
//      its GotFocus handler runs.
//
// Validate of the control being left runs only when the control reached has
// CausesValidation set (the default), and only while the control left can
// still take the focus (a field whose page was hidden cannot trap it). Within a WithoutValidation scope (Reset,
// the Undo commands, closing) moves skip Validate and LostFocus, and so does
// a press (click, access key) on a control whose PressCausesValidation is clear.
//
// Focus changes Qt makes by itself because a message box, a popup or another
// window became active are not moves: the logical focus stays where it is.
// The control with the focus shows it as Qt's controls do: after a move made
// from the keyboard (Tab, an access key, or any move a key's handler makes)
// buttons and the tab strip draw their focus mark; after a click they do not.
// Tab order is the order in which the window created its controls; Tab goes
// to the next control that is a tab stop, visible and enabled (its
// containers too, by their own properties: a window need not be on screen).

#include <QObject>
#include <QPointer>
#include <vector>

namespace bw {

class Control;
class ControlHost;

class FocusController : public QObject {
    Q_OBJECT
public:
    explicit FocusController(ControlHost& form);

    // The control with the logical focus, or null before the first move.
    Control* current() const { return current_; }

    // Moves the focus to `target` as described above. False when the move
    // was refused (by Validate) or the target cannot take the focus (hidden,
    // disabled, not a focusable kind); it is then left where it was. `why`
    // tells a move from the keyboard (Tab, Backtab, Shortcut) or the mouse.
    bool moveTo(Control* target, Qt::FocusReason why = Qt::OtherFocusReason);
    // A press on `target` (a click, its access key): moveTo, without
    // validation when the target's PressCausesValidation is clear.
    bool press(Control* target, Qt::FocusReason why);
    // Tab (forward) or Shift+Tab from the control with the focus.
    void tab(bool forward);
    // Whether a control can take the focus now (a focusable kind, its own
    // Visible and Enabled, and those of its containers up to the window).
    bool canTakeFocus(const Control* c) const;
    // While a Validate handler runs: the control the move is heading to
    // (null otherwise), so that a leave rule can tell where the user goes.
    Control* heading() const { return heading_; }

    // Within its lifetime focus moves neither validate nor run LostFocus.
    class WithoutValidation {
    public:
        explicit WithoutValidation(FocusController& f) : f_(f) { ++f_.quiet_; }
        ~WithoutValidation() { --f_.quiet_; }
        WithoutValidation(const WithoutValidation&) = delete;
        WithoutValidation& operator=(const WithoutValidation&) = delete;

    private:
        FocusController& f_;
    };

    // Registered by each Control as it is created (that is the tab order).
    void add(Control* c);
    // Puts these controls first in the tab order, in this order; the others
    // follow in the order they were created.
    void setOrder(const std::vector<Control*>& first);
    void remove(Control* c);
    const std::vector<Control*>& controls() const { return order_; }
    // The control a widget belongs to (the widget itself or a part of it).
    Control* controlOf(QObject* o) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveQtFocus(Control* c, Qt::FocusReason why = Qt::OtherFocusReason);

    ControlHost& form_;
    std::vector<Control*> order_;
    Control* current_ = nullptr;
    bool entered_ = false;        // GotFocus has run for current_
    int quiet_ = 0;               // WithoutValidation scopes open
    Control* validating_ = nullptr;  // Validate handler running for this control
    Control* redirect_ = nullptr;    // SetFocus made inside that Validate
    Control* heading_ = nullptr;     // where the move being validated goes
    int inKey_ = 0;                  // a key is being handled
    bool movingQt_ = false;          // our own Qt setFocus call is under way
};

}  // namespace bw
