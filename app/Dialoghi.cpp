#include "app/Dialoghi.h"

#include <QAction>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>

#include "platform/Program.h"

namespace bw {

QPoint PosizioneCentrata(const QRect& cornice, const QSize& dialogo)
{
    return QPoint(cornice.left() + (cornice.width() - dialogo.width()) / 2,
                  cornice.top() + (cornice.height() - dialogo.height()) / 2);
}

void PreparaDialogo(Form& dialogo, Program& p)
{
    QWidget* frame = p.windows.mdiArea() ? p.windows.mdiArea()->window() : nullptr;
    if (frame && dialogo.parentWidget() != frame)
        dialogo.setParent(frame, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowCloseButtonHint);
    dialogo.adjustSize();
    dialogo.setFixedSize(dialogo.size());
    if (frame)
        dialogo.move(PosizioneCentrata(frame->frameGeometry(), dialogo.frameGeometry().size()));
}

QAction* ComandoDiMenu(Form& dialogo, const char* nome)
{
    auto* barra = new QMenuBar(&dialogo);
    QAction* comando = barra->addAction(QString());
    comando->setObjectName(QString::fromLatin1(nome));
    if (dialogo.layout())
        dialogo.layout()->setMenuBar(barra);
    return comando;
}

}  // namespace bw
