#include "platform/Appunti.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

namespace bw {

AppuntiDesktop::AppuntiDesktop() = default;
AppuntiDesktop::~AppuntiDesktop() = default;

void AppuntiDesktop::Osserva()
{
    if (osservatore_)
        return;
    QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        return;
    osservatore_ = std::make_unique<QObject>();
    // The connection ends with the observer, whichever goes first.
    QObject::connect(c, &QClipboard::dataChanged, osservatore_.get(), [this] { ++versione_; });
}

std::string AppuntiDesktop::Testo(std::size_t massimo)
{
    Osserva();
    const QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        return {};
    const QString t = c->text();
    // Each UTF-16 unit takes at least one byte of UTF-8: a text of more
    // units than the bound is longer than it, and only its start is
    // converted.
    const qsizetype limite = static_cast<qsizetype>(massimo) + 1;
    if (t.size() > limite) {
        QByteArray inizio = t.left(limite).toUtf8();
        inizio.truncate(limite);
        return inizio.toStdString();
    }
    std::string u = t.toStdString();
    if (u.size() > static_cast<std::size_t>(limite))
        u.resize(static_cast<std::size_t>(limite));
    return u;
}

unsigned long AppuntiDesktop::Versione()
{
    Osserva();
    return versione_;
}

void AppuntiDesktop::Svuota()
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->clear();
}

}  // namespace bw
