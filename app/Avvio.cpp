#include "app/Avvio.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "platform/Program.h"
#include "platform/QtMessageService.h"
#include "platform/Services.h"
#include "platform/StringTables.h"

namespace bw {

namespace {

std::string RigaDiComando(const QStringList& args)
{
    // The arguments after the program's name, joined back as one text.
    return args.mid(1).join(QLatin1Char(' ')).toStdString();
}

QIcon IconaProgramma()
{
    QSvgRenderer svg(QStringLiteral(":/icon.svg"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace

int Esegui(const std::function<void(Program&, Mdithsm&)>& avviato)
{
    QApplication::setApplicationName(QStringLiteral("Basswright"));
    QApplication::setWindowIcon(IconaProgramma());
    // The program ends when its last window has gone, the separate windows
    // the frame leaves open included (the registry's rule, below): Qt's own
    // rule would not count those, as they belong to the frame.
    QApplication::setQuitOnLastWindowClosed(false);

    QtMessageService messages;
    QtFileDialogs dialogs(QCoreApplication::applicationDirPath().toStdString());
    QtScreenService screen;
    IniRegistry registry(IniRegistry::defaultPath());
    DesktopHelpService help;
    SystemClock clock;
    DesktopProcessStarter processi;
    const Lingua lingua = LinguaDiSistema();
    QtStampa stampa(lingua);
    Program program(messages, dialogs, lingua, screen, registry, help, clock, processi, stampa,
                    QCoreApplication::applicationDirPath().toStdString(),
                    RigaDiComando(QCoreApplication::arguments()));
    program.windows.setOnLastWindowGone([] { QCoreApplication::quit(); });

    RegistraFinestreGrafici(program);

    Mdithsm frame(program);
    stampa.setParent(&frame);
    if (!frame.MDIForm_Load())
        return 0;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    frame.MostraNellaArea(schermo ? schermo->availableGeometry() : QRect(0, 0, 1200, 800));
    if (avviato)
        avviato(program, frame);
    return QApplication::exec();
}

}  // namespace bw
