#pragma once
// The probe of the timeline: when the result of an action was painted.
//
// A measurement starts just before the action's signal is emitted (a menu
// command triggered, a button clicked). It ends at the end of a paint of the
// window that shows the result (the `bersaglio`, a test on the widget that
// receives the paint):
//   - PrimoPaint: the first such paint (a message box or a dialog appearing;
//     `alPaint` then answers it);
//   - Quiete: the last such paint before the program has nothing left to do
//     (every repaint the action caused, as the event loop delivers them);
//   - Gestore: the handler's return (a printout, which paints nothing).
// The end of a paint is taken when a marker, posted from the first paint
// event of a repaint, is delivered: the repaint manager paints every dirty
// widget of the window and flushes the window's backing store in one go
// before the event loop delivers anything posted meanwhile.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>

namespace bw::timeline {

using Orologio = std::chrono::steady_clock;

class Sonda : public QObject {
public:
    using Bersaglio = std::function<bool(QWidget*)>;
    enum class Fine { PrimoPaint, Quiete, Gestore };

    Sonda();
    ~Sonda() override;

    // Starts a measurement; `conclusa` is called once with the milliseconds
    // from now to the end, possibly from inside the action (a modal box).
    void inizia(Bersaglio bersaglio, Fine fine, std::function<void(QWidget*)> alPaint,
                std::function<void(double)> conclusa);
    // While `occupato` answers true the program is still at the action (a
    // long import read off the window's thread): a Quiete measurement does
    // not end, however idle the event loop. Set before `inizia`, kept until
    // the next `inizia`; empty for none.
    void attendiMentre(std::function<bool()> occupato) { occupato_ = std::move(occupato); }
    // The handler of a Gestore measurement has returned.
    void gestoreRitornato();
    // Ends a measurement that never saw its paint, without a figure.
    void abbandona();
    bool attiva() const { return attiva_; }
    // The widget whose paint ended the last measurement, and its window.
    const std::string& UltimoPaint() const { return ultimoPaint_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void customEvent(QEvent* e) override;

private:
    void inAttesa();
    void concludi();

    Bersaglio bersaglio_;
    Fine fine_ = Fine::Quiete;
    std::function<void(QWidget*)> alPaint_;
    std::function<void(double)> conclusa_;
    std::function<bool()> occupato_;
    bool attiva_ = false;
    bool markerPendente_ = false;
    bool confermaPendente_ = false;
    int paint_ = 0;
    int paintAllAttesa_ = 0;
    QPointer<QWidget> ultimo_;
    std::string ultimoPaint_;
    Orologio::time_point inizio_, finePaint_;
};

}  // namespace bw::timeline
