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
class BackgroundWork::InputHold : public QObject {
public:
    InputHold()
    {
        qApp->installEventFilter(this);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~InputHold() override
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
    stop();
}

bool BackgroundWork::start(Work work, std::function<void(int)> onProgress, Done onDone)
{
    if (running_)
        return false;
    running_ = true;
    const std::uint64_t generation = ++generation_;
    onProgress_ = std::move(onProgress);
    onDone_ = std::move(onDone);
    error_ = nullptr;
    inputHold_ = std::make_unique<InputHold>();
    // Posted to this object, which lives on the window's thread and waits
    // for the thread in its destructor: nothing is posted to it once it
    // goes. A stopped work's late posts carry an old generation.
    thread_ = std::jthread([this, generation, work = std::move(work)](std::stop_token stopToken) {
        // A value at most once a frame of the screen (the first at once):
        // the bar is painted for each, and more would only slow the work.
        std::optional<std::chrono::steady_clock::time_point> last;
        const Progress progress = [this, generation, stopToken, &last](int value) {
            const auto now = std::chrono::steady_clock::now();
            if (!last || now - *last >= std::chrono::milliseconds(16)) {
                last = now;
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, value] {
                        if (running_ && generation == generation_ && onProgress_)
                            onProgress_(value);
                    },
                    Qt::QueuedConnection);
            }
            if (pauseForTests)
                pauseForTests(stopToken);
            return !stopToken.stop_requested();
        };
        // Whatever the work throws ends the work, not the program; the
        // window's thread reads it once the thread is over (finish joins
        // first), or never, when the work was stopped.
        try {
            work(stopToken, progress);
        } catch (...) {
            error_ = std::current_exception();
        }
        QMetaObject::invokeMethod(this, [this, generation] { finish(generation); }, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundWork::finish(std::uint64_t generation)
{
    if (!running_ || generation != generation_)
        return;
    // The thread has posted its end as its last act: it is over or about
    // to be.
    thread_.join();
    Done done = std::move(onDone_);
    const std::exception_ptr error = std::exchange(error_, nullptr);
    release();
    if (done)
        done(error);
}

void BackgroundWork::stop()
{
    if (!running_)
        return;
    thread_.request_stop();
    if (thread_.joinable())
        thread_.join();
    ++generation_;
    onDone_ = nullptr;
    error_ = nullptr;
    release();
}

void BackgroundWork::release()
{
    running_ = false;
    onProgress_ = nullptr;
    inputHold_.reset();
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

Motivo ReasonOf(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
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
