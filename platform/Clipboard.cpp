#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

namespace bw {

DesktopClipboard::DesktopClipboard() = default;
DesktopClipboard::~DesktopClipboard() = default;

void DesktopClipboard::watch()
{
    if (watcher_)
        return;
    QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        return;
    watcher_ = std::make_unique<QObject>();
    // The connection ends with the observer, whichever goes first.
    QObject::connect(c, &QClipboard::dataChanged, watcher_.get(), [this] { ++version_; });
}

std::string DesktopClipboard::text(std::size_t limit)
{
    watch();
    const QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        return {};
    const QString t = c->text();
    // Each UTF-16 unit takes at least one byte of UTF-8: a text of more
    // units than the bound is longer than it, and only its start is
    // converted.
    const qsizetype limite = static_cast<qsizetype>(limit) + 1;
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

unsigned long DesktopClipboard::version()
{
    watch();
    return version_;
}

void DesktopClipboard::clear()
{
    if (QClipboard* c = QGuiApplication::clipboard())
        c->clear();
}

}  // namespace bw
