#include "platform/Appunti.h"

#include <QClipboard>
#include <QGuiApplication>

namespace bw {

std::string AppuntiDesktop::Testo()
{
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text().toStdString() : std::string();
}

void AppuntiDesktop::Svuota()
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->clear();
}

}  // namespace bw
