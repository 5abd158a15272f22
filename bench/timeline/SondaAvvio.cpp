// The timeline's probe in the real program (preloaded with LD_PRELOAD by
// bench/timeline, never linked into the program): once the application
// object exists it watches every paint; after the first paint of the main
// frame ("mdithsm") has ended, it writes the monotonic clock's reading as
// "bw-sonda-avvio <nanoseconds>" to the standard output and ends the process
// at once.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class SondaAvvio : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!postato_ && e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window()->objectName() == QLatin1String("mdithsm")) {
            // Delivered once the whole repaint, backing store flushed, is over.
            postato_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }
    void customEvent(QEvent*) override
    {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        std::printf("bw-sonda-avvio %lld\n", static_cast<long long>(ns));
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    bool postato_ = false;
};

void Installa()
{
    QCoreApplication::instance()->installEventFilter(new SondaAvvio);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Installa)
