#include "platform/Focus.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtDebug>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/ControlHost.h"

namespace bw {

FocusController::FocusController(ControlHost& form) : QObject(&form.hostWidget()), form_(form) {}

void FocusController::add(Control* c)
{
    order_.push_back(c);
}

void FocusController::setOrder(const std::vector<Control*>& first)
{
    std::vector<Control*> order;
    for (Control* c : first)
        if (std::find(order_.begin(), order_.end(), c) != order_.end() &&
            std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    for (Control* c : order_)
        if (std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    order_ = std::move(order);
}

void FocusController::remove(Control* c)
{
    std::erase(order_, c);
    if (current_ == c) {
        current_ = nullptr;
        entered_ = false;
    }
    if (validating_ == c)
        validating_ = nullptr;
    if (redirect_ == c)
        redirect_ = nullptr;
    if (heading_ == c)
        heading_ = nullptr;
}

Control* FocusController::controlOf(QObject* o) const
{
    for (; o && o != &form_.hostWidget(); o = o->parent())
        if (Control* c = AsControl(o); c && &c->form() == &form_)
            return c;
    return nullptr;
}

bool FocusController::canTakeFocus(const Control* c) const
{
    if (!c || !c->takesFocus())
        return false;
    const QWidget& w = c->widget();
    return w.isVisibleTo(&form_.hostWidget()) && w.isEnabledTo(&form_.hostWidget());
}

void FocusController::giveQtFocus(Control* c, Qt::FocusReason why)
{
    // Qt draws the focus mark of buttons and tabs only in a window whose
    // focus last moved by the keyboard. Qt's own keyboard reasons are not
    // passed on: a line edit would select all its text for them.
    QWidget* finestra = c->widget().window();
    if (inKey_ > 0 || why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
        why == Qt::ShortcutFocusReason)
        finestra->setAttribute(Qt::WA_KeyboardFocusChange, true);
    else if (why == Qt::MouseFocusReason)
        finestra->setAttribute(Qt::WA_KeyboardFocusChange, false);
    movingQt_ = true;
    c->keyWidget().setFocus(Qt::OtherFocusReason);
    movingQt_ = false;
    c->widget().update();
}

bool FocusController::moveTo(Control* target, Qt::FocusReason why)
{
    if (!target || form_.unloading())
        return false;
    if (!canTakeFocus(target)) {
        qWarning("%s: %s cannot take the focus", form_.formName().c_str(),
                 target->Name().c_str());
        return false;
    }
    // A focus move made by the Validate handler of the control being left
    // decides where that leave goes.
    if (validating_) {
        redirect_ = target;
        return true;
    }
    Control* from = current_;
    if (target == from) {
        giveQtFocus(target, why);
        return true;
    }
    const bool leaving = from && entered_ && quiet_ == 0;
    QPointer<QWidget> alive(&target->widget());
    // A field that can no longer take the focus (its page was hidden, it
    // was disabled) is not validated: nobody could correct it, and a
    // refusal would trap the focus in a field out of reach.
    if (leaving && target->CausesValidation && from->Validate && canTakeFocus(from)) {
        bool cancel = false;
        validating_ = from;
        heading_ = target;
        redirect_ = nullptr;
        from->Validate(cancel);
        validating_ = nullptr;
        heading_ = nullptr;
        Control* redirect = redirect_;
        redirect_ = nullptr;
        if (current_ != from || !alive)  // a control went away meanwhile
            return false;
        if (!cancel && redirect) {
            target = redirect;
            alive = &target->widget();
        }
        if (cancel || target == from || !canTakeFocus(target)) {
            giveQtFocus(from);
            return false;
        }
    }
    current_ = target;
    entered_ = false;
    form_.becameActive();
    giveQtFocus(target, why);
    if (leaving && from->LostFocus)
        from->LostFocus();
    // LostFocus may have taken the focus back; then the target never got it.
    if (!alive || current_ != target || entered_)
        return alive && current_ == target;
    entered_ = true;
    target->entered();
    if (target->GotFocus)
        target->GotFocus();
    return current_ == target;
}

bool FocusController::press(Control* target, Qt::FocusReason why)
{
    if (target && !target->PressCausesValidation) {
        WithoutValidation quiet(*this);
        return moveTo(target, why);
    }
    return moveTo(target, why);
}

void FocusController::tab(bool forward)
{
    const int n = static_cast<int>(order_.size());
    if (n == 0)
        return;
    const auto it = std::find(order_.begin(), order_.end(), current_);
    const int start = it == order_.end() ? (forward ? -1 : n) : int(it - order_.begin());
    for (int step = 1; step <= n; ++step) {
        const int i = ((start + (forward ? step : -step)) % n + n) % n;
        Control* c = order_[i];
        if (c->TabStop && canTakeFocus(c)) {
            moveTo(c, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool FocusController::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn)
        return false;
    if (form_.unloading())
        return false;
    Control* c = controlOf(watched);
    if (!c)
        return false;

    switch (type) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        form_.becameActive();
        // Every move made while a key is handled is a keyboard move.
        ++inKey_;
        struct Fine {
            int& n;
            ~Fine() { --n; }
        } fine{inKey_};
        const bool tabKey = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        if (tabKey && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (!current_)
                moveTo(c);
            tab(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        return c->routeKey(k);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (!c->widget().isEnabled())
            return false;
        form_.becameActive();
        auto* w = qobject_cast<QWidget*>(watched);
        const QPoint p = w ? w->mapTo(&c->widget(), m->position().toPoint())
                           : m->position().toPoint();
        // The press is where the focus moves; a refusal swallows it, so the
        // button is not clicked, the tab not changed, the caret not placed.
        if (c != current_ && c->takesFocusAt(p) && !press(c, Qt::MouseFocusReason))
            return true;
        if (type == QEvent::MouseButtonDblClick) {
            if (c->DblClick)
                c->DblClick();
        } else if (c->MouseDown) {
            c->MouseDown(ButtonOf(m->button()), ShiftOf(m->modifiers()), p.x(), p.y());
        }
        return false;
    }
    case QEvent::FocusIn: {
        // Focus Qt gives back when a box, a popup or another window goes away
        // (or our own move) is no move; anything else that reached a control
        // without us is taken as the user's move and goes through validation.
        if (movingQt_ || c == current_)
            return false;
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        const bool activation = why == Qt::ActiveWindowFocusReason ||
                                why == Qt::PopupFocusReason || why == Qt::MenuBarFocusReason;
        if (activation && current_) {
            // Qt put the focus back somewhere else: it goes where it was.
            if (canTakeFocus(current_)) {
                giveQtFocus(current_);
            } else {
                WithoutValidation quiet(*this);
                moveTo(c);
            }
            return false;
        }
        if (!moveTo(c) && current_ && canTakeFocus(current_))
            giveQtFocus(current_);
        return false;
    }
    default: break;
    }
    return false;
}

}  // namespace bw
