// Windows built ahead. Building the design sheet (five pages, some hundred
// controls) takes longer than a screen frame; done while the program waits
// for the user, New Project and Open only load and show it.
#include <QGuiApplication>
#include <QMdiArea>
#include <QTimer>
#include <QWidget>

#include "platform/Form.h"
#include "platform/Unseen.h"

namespace bw {

namespace {

// While a message box is up its handler is still running, and while the
// busy pointer shows the program is working for the builder (a sweep read
// off the window's thread, whose end must not wait for a window built
// here): look again later.
constexpr int RetryLaterMs = 200;

bool Busy(const Runtime& runtime)
{
    return runtime.boxOpen() || QGuiApplication::overrideCursor() != nullptr;
}

}  // namespace

void WindowRegistry::prepareAhead(std::type_index key, std::function<Form*()> make)
{
    makers_[key] = std::move(make);
    // One of its kind already stands, built on the spot before the program
    // waited (a project named on the command line opens with the frame): it
    // is the one this was for, and nothing is built behind it. The next is
    // built once it has gone (prepareAfterGone).
    if (const auto it = forms_.find(key); it != forms_.end() && it->second)
        return;
    buildPreparedLater(key, 0);
}

void WindowRegistry::prepareAfterGone(std::type_index key)
{
    if (makers_.count(key) && !prepared_.count(key))
        buildPreparedLater(key, prepareAgainAfter_);
}

void WindowRegistry::buildPreparedLater(std::type_index key, int ms)
{
    QTimer::singleShot(ms, &runtime_, [this, key] { buildPrepared(key); });
}

void WindowRegistry::buildPrepared(std::type_index key)
{
    const auto maker = makers_.find(key);
    if (maker == makers_.end() || prepared_.count(key))
        return;
    if (Busy(runtime_)) {
        buildPreparedLater(key, RetryLaterMs);
        return;
    }
    // A window without a parent, never on the screen. It is shown once
    // where no one sees it, so that its controls take their style, fonts and
    // sizes now rather than at the showing a builder waits for.
    std::unique_ptr<Form> f(maker->second());
    f->Form_Look();
    f->setAttribute(Qt::WA_DontShowOnScreen);
    f->show();
    f->hide();
    // Its showing gave the first of its controls the focus; one never shown
    // has none, and takes it as any other window when it is shown.
    if (QWidget* fuoco = f->focusWidget())
        fuoco->clearFocus();
    f->setAttribute(Qt::WA_DontShowOnScreen, false);
    // Hidden as one never shown, not as one hidden on purpose: the frame's
    // sub-window shows it with itself when it is taken.
    // No public call serves here: hide() leaves a mark only this state flag clears.
    f->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    prepared_[key] = std::move(f);
    QTimer::singleShot(0, &runtime_, [this, key] { paintPrepared(key); });
}

void WindowRegistry::paintPrepared(std::type_index key)
{
    const auto it = prepared_.find(key);
    if (it == prepared_.end())
        return;
    if (Busy(runtime_)) {
        QTimer::singleShot(RetryLaterMs, &runtime_, [this, key] { paintPrepared(key); });
        return;
    }
    // Painted once into an image, and so are the parts it keeps hidden
    // until asked for (the pages of the box types, say): their controls
    // styled and laid out, the glyphs of their texts drawn and their
    // pictures read now rather than at the first paint a builder waits for.
    // Nothing is shown or hidden for it. A turn of its own, after the one
    // that built the window, so that a click waits for neither long.
    // It is drawn as a hidden child of the frame, as it will be painted
    // inside it: its controls then draw in the frame's state (active, as the
    // frame is while the builder looks at it), and the style keeps the
    // pictures of their frames, buttons and fields for that state. Taken
    // back out in this same call: no event, no handler runs meanwhile.
    Form& f = *it->second;
    QWidget* frame = mdi_ ? mdi_->window() : nullptr;
    if (frame)
        f.setParent(frame);
    DrawUnseen(f);
    for (QWidget* parte : f.findChildren<QWidget*>())
        if (parte->isHidden() && !parte->isWindow())
            DrawUnseen(*parte);
    if (frame)
        f.setParent(nullptr);
}

Form* WindowRegistry::takePrepared(std::type_index key)
{
    const auto it = prepared_.find(key);
    if (it == prepared_.end())
        return nullptr;
    Form* f = it->second.release();
    prepared_.erase(it);
    buildPreparedLater(key, prepareAgainAfter_);
    return f;
}

}  // namespace bw
