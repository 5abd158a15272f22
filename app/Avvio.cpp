#include "app/Avvio.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QEvent>
#include <csignal>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "model/files/CopieConservate.h"
#include "platform/BackgroundWork.h"
#include "platform/WorkingMemory.h"
#include "platform/Program.h"
#include "platform/QtMessageService.h"
#include "platform/Services.h"
#include "platform/StringTables.h"
#include "sheet/Frmthsm.h"

namespace bw {

namespace {

std::string RigaDiComando(const QStringList& args)
{
    // The arguments after the program's name, joined back as one text.
    return args.mid(1).join(QLatin1Char(' ')).toStdString();
}

// The program's icon in the sizes a desktop asks for, drawn from its SVG
// into images (a thread of its own may do it: no pixmap is made there).
std::vector<QImage> DisegnaIcona()
{
    QSvgRenderer svg(QStringLiteral(":/icon.svg"));
    std::vector<QImage> immagini;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        immagini.push_back(std::move(img));
    }
    return immagini;
}

QIcon IconaProgramma(std::vector<QImage> immagini)
{
    QIcon icon;
    for (QImage& img : immagini)
        icon.addPixmap(QPixmap::fromImage(std::move(img)));
    return icon;
}

// Runs `fai` once, as soon as `finestra` has painted for the first time and
// that paint is over (or after a while, a window never painted); it goes
// with the window.
class DopoIlPrimoPaint : public QObject {
public:
    DopoIlPrimoPaint(QWidget& finestra, std::function<void()> fai) : QObject(&finestra), fai_(std::move(fai))
    {
        finestra.installEventFilter(this);
        QTimer::singleShot(AttesaMassimaMs, this, [this] { Fai(); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            o->removeEventFilter(this);
            // Posted now, delivered after the whole repaint and its flush.
            QTimer::singleShot(0, this, [this] { Fai(); });
        }
        return false;
    }

private:
    static constexpr int AttesaMassimaMs = 2000;
    void Fai()
    {
        if (!fai_)
            return;
        const std::function<void()> fai = std::move(fai_);
        fai_ = nullptr;
        fai();
    }
    std::function<void()> fai_;
};

}  // namespace

void PreparaInAttesa(Program& program, ApritoriGrafici& apritori)
{
    PrepareWorkingMemory();
    PrepareBusyPointer();
    PreparaFoglio(program);
    PreparaGraficoCassa(program, apritori);
    PrepareMessageBoxesAhead();
    PrepareFileDialogsAhead();
}

int Esegui(const std::function<void(Program&, Mdithsm&)>& avviato, const SostitutiAvvio& sostituti)
{
    QApplication::setApplicationName(QStringLiteral("Basswright"));
    // A save that meets the user's file-size limit (ulimit -f) fails with
    // its reason ("File too large") and the old file put back, as a full
    // disk does; by default the system would end the program in the middle
    // of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    // Memory the program frees stays with it (main set the rule before any
    // thread), and a first store is taken after the frame's first paint
    // (below), so that a large import or response does not wait on the
    // system page by page (platform/WorkingMemory.h).
    // The icon is drawn while the frame is built; every window has it
    // before the first one appears.
    std::future<std::vector<QImage>> icona = std::async(std::launch::async, DisegnaIcona);
    // The program ends when its last window has gone, the separate windows
    // the frame leaves open included (the registry's rule, below): Qt's own
    // rule would not count those, as they belong to the frame.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::string cartella =
        sostituti.cartellaProgramma.value_or(QCoreApplication::applicationDirPath().toStdString());
    QtMessageService messagesDesktop;
    QtFileDialogs dialogsDesktop(cartella);
    QtScreenService screen;
    std::optional<IniRegistry> registryDesktop;
    if (!sostituti.registro)
        registryDesktop.emplace(IniRegistry::defaultPath());
    DesktopHelpService help;
    SystemClock clock;
    DesktopProcessStarter processi;
    const Language lingua = SystemLanguage();
    QtPrint stampa(lingua);
    MessageService& messages = sostituti.messaggi ? *sostituti.messaggi : messagesDesktop;
    DialoghiFile& dialogs = sostituti.dialoghi ? *sostituti.dialoghi : dialogsDesktop;
    RegistryService& registry = sostituti.registro ? *sostituti.registro : *registryDesktop;
    Program program(messages, dialogs, lingua, screen, registry, help, clock, processi, stampa, cartella,
                    sostituti.rigaDiComando.value_or(RigaDiComando(QCoreApplication::arguments())));
    program.windows.setOnLastWindowGone([] { QCoreApplication::quit(); });

    ApritoriGrafici& apritori = RegistraFinestreGrafici(program);

    Mdithsm frame(program);
    stampa.setParent(&frame);
    QApplication::setWindowIcon(IconaProgramma(icona.get()));
    if (!frame.MDIForm_Load())
        return 0;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    frame.MostraNellaArea(schermo ? schermo->availableGeometry() : QRect(0, 0, 1200, 800));
    // Copies kept by saves cut short in an earlier run, named once the frame
    // stands; those of a project opened from the command line its Open named.
    std::vector<CopiaConservata> copie = CopieConservate();
    if (!program.commandLine.empty())
        for (const CopiaConservata& c : CopieConservate(program.commandLine))
            std::erase(copie, c);
    frame.NominaCopieConservate(copie);
    // Once the frame's first paint is done: on the desktop that paint waits
    // for the window system to uncover the frame, which may come after
    // timers already due, and the builder would wait for what is made ready.
    new DopoIlPrimoPaint(frame, [&program, &apritori] { PreparaInAttesa(program, apritori); });
    if (avviato)
        avviato(program, frame);
    return QApplication::exec();
}

}  // namespace bw
