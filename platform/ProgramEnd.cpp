// The life of the program's windows: when a window closed is destroyed,
// and when the program ends (its last window gone).
#include <QMdiArea>
#include <QTimer>

#include "platform/Form.h"

namespace bw {

void WindowRegistry::destroy(QWidget* w)
{
    // deleteLater alone is not enough: called while a box's own event loop
    // runs, it would destroy the window inside that loop, under the handler
    // still waiting on the box.
    if (runtime_.boxMarkedOpen())
        pending_.push_back(w);
    else
        w->deleteLater();
}

void WindowRegistry::destroyPending()
{
    // Back in the handler that opened the first box: deleteLater now waits
    // for that handler to return.
    std::vector<QPointer<QWidget>> pending;
    pending.swap(pending_);
    for (auto& w : pending)
        if (w)
            w->deleteLater();
}

bool WindowRegistry::anyWindowShown() const
{
    if (mdi_ && mdi_->window()->isVisible())
        return true;
    for (const auto& f : order_)
        if (f && f->kind() == FormKind::TopLevel && f->isVisible())
            return true;
    return false;
}

void WindowRegistry::windowGone()
{
    if (!onLastWindowGone_ || checkPosted_)
        return;
    checkPosted_ = true;
    // Looked at once the handler that took the window away has returned: it
    // may still show another.
    QTimer::singleShot(0, &runtime_, [this] { checkLastWindow(); });
}

void WindowRegistry::checkLastWindow()
{
    checkPosted_ = false;
    if (runtime_.boxOpen()) {
        // A box is up: its handler runs on when it closes; look again then.
        checkPosted_ = true;
        QTimer::singleShot(50, &runtime_, [this] { checkLastWindow(); });
        return;
    }
    if (!anyWindowShown() && onLastWindowGone_)
        onLastWindowGone_();
}

}  // namespace bw
