#include "platform/BackgroundWork.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>
#include <cerrno>
#include <chrono>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "model/files/FileTesto.h"

namespace bw {

// Holds back the user's input to every window of the program, and shows
// the pointer busy, while it lives.
class BackgroundWork::Trattieni : public QObject {
public:
    Trattieni()
    {
        qApp->installEventFilter(this);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~Trattieni() override
    {
        // A window destroyed after the application object (the program's
        // very end) has nothing left to give back.
        if (qApp) {
            QGuiApplication::restoreOverrideCursor();
            qApp->removeEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return QObject::eventFilter(o, e);
        }
    }
};

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork()
{
    Ferma();
}

bool BackgroundWork::Avvia(Lavoro lavoro, std::function<void(int)> suAvanzamento, Fine suFine)
{
    if (inCorso_)
        return false;
    inCorso_ = true;
    const std::uint64_t generazione = ++generazione_;
    suAvanzamento_ = std::move(suAvanzamento);
    suFine_ = std::move(suFine);
    errore_ = nullptr;
    trattieni_ = std::make_unique<Trattieni>();
    // Posted to this object, which lives on the window's thread and waits
    // for the thread in its destructor: nothing is posted to it once it
    // goes. A stopped work's late posts carry an old generation.
    filo_ = std::jthread([this, generazione, lavoro = std::move(lavoro)](std::stop_token fermo) {
        // A value at most once a frame of the screen (the first at once):
        // the bar is painted for each, and more would only slow the work.
        std::optional<std::chrono::steady_clock::time_point> ultimo;
        const Avanza avanza = [this, generazione, fermo, &ultimo](int valore) {
            const auto adesso = std::chrono::steady_clock::now();
            if (!ultimo || adesso - *ultimo >= std::chrono::milliseconds(16)) {
                ultimo = adesso;
                QMetaObject::invokeMethod(
                    this,
                    [this, generazione, valore] {
                        if (inCorso_ && generazione == generazione_ && suAvanzamento_)
                            suAvanzamento_(valore);
                    },
                    Qt::QueuedConnection);
            }
            if (PausaPerProve)
                PausaPerProve(fermo);
            return !fermo.stop_requested();
        };
        // Whatever the work throws ends the work, not the program; the
        // window's thread reads it once the thread is over (Concludi joins
        // first), or never, when the work was stopped.
        try {
            lavoro(fermo, avanza);
        } catch (...) {
            errore_ = std::current_exception();
        }
        QMetaObject::invokeMethod(this, [this, generazione] { Concludi(generazione); }, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundWork::Concludi(std::uint64_t generazione)
{
    if (!inCorso_ || generazione != generazione_)
        return;
    // The thread has posted its end as its last act: it is over or about
    // to be.
    filo_.join();
    Fine fine = std::move(suFine_);
    const std::exception_ptr errore = std::exchange(errore_, nullptr);
    Libera();
    if (fine)
        fine(errore);
}

void BackgroundWork::Ferma()
{
    if (!inCorso_)
        return;
    filo_.request_stop();
    if (filo_.joinable())
        filo_.join();
    ++generazione_;
    suFine_ = nullptr;
    errore_ = nullptr;
    Libera();
}

void BackgroundWork::Libera()
{
    inCorso_ = false;
    suAvanzamento_ = nullptr;
    trattieni_.reset();
}

void PrepareBusyPointer()
{
    // The platform loads a shape for the first window that takes it and
    // keeps it for every window after; a window that has its place on the
    // desktop made (create) but is never shown takes it unseen.
    QWindow w;
    w.create();
    w.setCursor(Qt::BusyCursor);
}

Motivo ReasonOf(const std::exception_ptr& errore)
{
    if (!errore)
        return {};
    try {
        std::rethrow_exception(errore);
    } catch (const std::bad_alloc&) {
        return MotivoDiSistema(ENOMEM);
    } catch (const std::system_error& e) {
        if (e.code().category() == std::generic_category() || e.code().category() == std::system_category())
            return MotivoDiSistema(e.code().value());
        return e.code().message();
    } catch (const std::exception& e) {
        if (*e.what())
            return std::string(e.what());
    } catch (...) {
    }
    return Motivo(777);  // the work stopped on an error it did not name
}

}  // namespace bw
