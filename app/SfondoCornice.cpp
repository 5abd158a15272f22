#include "app/SfondoCornice.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace bw {

void DisegnaSfondoCornice(QPainter& painter, const QRect& r, QSvgRenderer& disegno)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x3a, 0x4a, 0x5c));
    g.setColorAt(1, QColor(0x1e, 0x27, 0x31));
    painter.fillRect(r, g);
    if (!disegno.isValid())
        return;
    QSizeF size = disegno.defaultSize();
    size.scale(r.width() * 0.6, r.height() * 0.6, Qt::KeepAspectRatio);
    const QRectF target(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(),
                        size.height());
    painter.setRenderHint(QPainter::Antialiasing);
    disegno.render(&painter, target);
}

AreaFigli::AreaFigli(QWidget* parent) : QMdiArea(parent) {}

AreaFigli::~AreaFigli() = default;

QSvgRenderer& AreaFigli::Disegno()
{
    if (!disegno_)
        disegno_ = std::make_unique<QSvgRenderer>(QStringLiteral(":/background.svg"));
    return *disegno_;
}

bool AreaFigli::SfondoPronto() const
{
    return !immagine_.isNull() && chiaveImmagine_.dimensione == viewport()->size() &&
           chiaveImmagine_.rapportoPixel == viewport()->devicePixelRatioF();
}

void AreaFigli::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // The image the painter paints into (the window's backing store): the
    // background is drawn in its format, so that the copy is exact.
    QPaintDevice* dispositivo = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    Chiave chiave{viewport()->size(), viewport()->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied};
    if (dispositivo && dispositivo->devType() == QInternal::Image)
        chiave.formato = static_cast<QImage*>(dispositivo)->format();
    if (!immagine_.isNull() && chiave == chiaveImmagine_) {
        painter.drawImage(QPoint(0, 0), immagine_);
        return;
    }
    // A size met for the first time: drawn straight into the window, its
    // image made afterwards.
    DisegnaSfondoCornice(painter, viewport()->rect(), Disegno());
    ++disegni_;
    chiaveVoluta_ = chiave;
    if (!inAttesa_) {
        inAttesa_ = true;
        // After the events already waiting: the repaint under way ends first.
        QMetaObject::invokeMethod(this, [this] { PreparaImmagine(); }, Qt::QueuedConnection);
    }
}

void AreaFigli::PreparaImmagine()
{
    inAttesa_ = false;
    // A size the area has already left is not drawn: its next paint asks
    // again for the one it has then.
    const Chiave chiave = chiaveVoluta_;
    if (chiave.dimensione != viewport()->size() || chiave.rapportoPixel != viewport()->devicePixelRatioF() ||
        chiave == chiaveImmagine_)
        return;
    immagine_ = QImage();  // its memory goes back before the new one is taken
    immagine_ = QImage(chiave.dimensione * chiave.rapportoPixel, chiave.formato);
    immagine_.setDevicePixelRatio(chiave.rapportoPixel);
    chiaveImmagine_ = chiave;
    QPainter painter(&immagine_);
    DisegnaSfondoCornice(painter, QRect(QPoint(0, 0), chiave.dimensione), Disegno());
    ++disegni_;
}

}  // namespace bw
