/*
 * Times an action by watching the paint events of the whole application through an event filter. A
 * matching paint posts a marker, and the marker's delivery stamps the end time; a first-paint
 * measurement ends there, while a quiet one waits for the event loop to go idle twice over with no
 * new paint. The application object and its event dispatcher must exist before a probe is built.
 * One measurement runs at a time, and starting another overwrites its state.
 */
#include "bench/timeline/Sonda.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace bw::timeline {

namespace {

const QEvent::Type Marcatore = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

Sonda::Sonda()
{
    QCoreApplication::instance()->installEventFilter(this);
    // The event loop is about to wait: everything posted, repaints
    // included, has been delivered.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { inAttesa(); });
}

Sonda::~Sonda()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void Sonda::inizia(Bersaglio bersaglio, Fine fine, std::function<void(QWidget*)> alPaint,
                   std::function<void(double)> conclusa)
{
    bersaglio_ = std::move(bersaglio);
    fine_ = fine;
    alPaint_ = std::move(alPaint);
    conclusa_ = std::move(conclusa);
    paint_ = 0;
    ultimo_ = nullptr;
    ultimoPaint_.clear();
    attiva_ = true;
    // Read last, so that the setting up above stays out of the figure.
    inizio_ = finePaint_ = Orologio::now();
}

bool Sonda::eventFilter(QObject* o, QEvent* e)
{
    if (attiva_ && e->type() == QEvent::Paint && o->isWidgetType() && bersaglio_ &&
        bersaglio_(static_cast<QWidget*>(o))) {
        ++paint_;
        ultimo_ = static_cast<QWidget*>(o);
        // One marker serves a whole repaint: ten widgets painted in one go add ten to the count
        // but post a single event.
        if (!markerPendente_) {
            markerPendente_ = true;
            QCoreApplication::postEvent(this, new QEvent(Marcatore));
        }
    }
    return false;
}

void Sonda::customEvent(QEvent* e)
{
    if (e->type() != Marcatore)
        return;
    markerPendente_ = false;
    if (!attiva_)
        return;
    finePaint_ = Orologio::now();
    if (ultimo_)
        ultimoPaint_ = std::string(ultimo_->metaObject()->className()) + " in " +
                       ultimo_->window()->metaObject()->className();
    if (fine_ == Fine::PrimoPaint) {
        // Held apart because the callback run by concludi may start another measurement, which
        // clears ultimo_, or delete the widget, which empties this pointer.
        const QPointer<QWidget> w = ultimo_;
        concludi();
        if (alPaint_ && w)
            alPaint_(w);
    }
}

void Sonda::inAttesa()
{
    if (!attiva_ || fine_ != Fine::Quiete || paint_ == 0 || markerPendente_ || confermaPendente_ ||
        (occupato_ && occupato_()))
        return;
    // Once more round the loop (a zero timer, work deferred by the program
    // itself): the figure stands if no paint of the window came meanwhile.
    confermaPendente_ = true;
    // If the count is 7 here and 9 when the timer fires, nothing ends and a later idle moment
    // tries again. If it is still 7, the figure runs to the last marker, so this extra turn adds
    // nothing to it.
    paintAllAttesa_ = paint_;
    QTimer::singleShot(0, this, [this] {
        confermaPendente_ = false;
        if (attiva_ && paint_ == paintAllAttesa_ && !markerPendente_ && !(occupato_ && occupato_()))
            concludi();
    });
}

void Sonda::gestoreRitornato()
{
    if (!attiva_ || fine_ != Fine::Gestore)
        return;
    finePaint_ = Orologio::now();
    ultimoPaint_ = "(the handler's return)";
    concludi();
}

// The callback is dropped without being called. The busy test stays, as it belongs to whoever set
// it.
void Sonda::abbandona()
{
    attiva_ = false;
    bersaglio_ = {};
    alPaint_ = {};
    conclusa_ = {};
}

void Sonda::concludi()
{
    attiva_ = false;
    const double ms = std::chrono::duration<double, std::milli>(finePaint_ - inizio_).count();
    // Moved out before the call, since the callback may itself start a measurement and fill these
    // fields anew.
    auto conclusa = std::move(conclusa_);
    conclusa_ = {};
    bersaglio_ = {};
    if (conclusa)
        conclusa(ms);
}

}  // namespace bw::timeline
