/*
 * Spreads preparatory work over event loop turns and paints widgets into discarded images ahead of
 * their first real paint.
 */
#include "platform/Unseen.h"

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace bw {

namespace {

void RunStep(std::shared_ptr<std::vector<std::function<void()>>> steps, std::size_t i)
{
    if (i >= steps->size())
        return;
    // The next step is queued only after this one returns, so waiting events can run in between;
    // the shared pointer keeps the list alive.
    QTimer::singleShot(0, QCoreApplication::instance(), [steps, i] {
        (*steps)[i]();
        RunStep(steps, i + 1);
    });
}

}  // namespace

void RunAheadInSteps(std::vector<std::function<void()>> steps)
{
    RunStep(std::make_shared<std::vector<std::function<void()>>>(std::move(steps)), 0);
}

void DrawUnseen(QWidget& w)
{
    w.ensurePolished();
    if (QLayout* l = w.layout())
        l->activate();
    if (w.width() <= 0 || w.height() <= 0)
        return;
    const qreal ratio = w.devicePixelRatio();
    // A 100 x 50 widget at ratio 2 gets 200 x 100 pixels.
    QImage image(w.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    w.render(&image);
}

QString PrintableCharacters()
{
    QString caratteri;
    for (char c = ' '; c <= '~'; ++c)
        caratteri += QLatin1Char(c);
    return caratteri;
}

}  // namespace bw
