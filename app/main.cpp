// Basswright: the whole command line is the path of a project to open.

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

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Basswright"));
    QApplication::setWindowIcon(IconaProgramma());

    bw::QtMessageService messages;
    bw::QtFileDialogs dialogs(QCoreApplication::applicationDirPath().toStdString());
    bw::QtScreenService screen;
    bw::IniRegistry registry(bw::IniRegistry::defaultPath());
    bw::DesktopHelpService help;
    bw::SystemClock clock;
    bw::DesktopProcessStarter processi;
    const bw::Lingua lingua = bw::LinguaDiSistema();
    bw::QtStampa stampa(lingua);
    bw::Program program(messages, dialogs, lingua, screen, registry, help, clock, processi, stampa,
                        QCoreApplication::applicationDirPath().toStdString(),
                        RigaDiComando(QCoreApplication::arguments()));

    bw::RegistraFinestreGrafici(program);

    bw::Mdithsm frame(program);
    stampa.setParent(&frame);
    if (!frame.MDIForm_Load())
        return 0;
    const QScreen* schermo = QGuiApplication::primaryScreen();
    frame.MostraNellaArea(schermo ? schermo->availableGeometry() : QRect(0, 0, 1200, 800));
    return QApplication::exec();
}
