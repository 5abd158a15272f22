/*
 * Shows an SVG resource centred in a fixed-size widget: setRisorsa loads the renderer and
 * paintEvent draws from it.
 */
#include "sheet/Figura.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace bw {

Figura::Figura(const QString& nome, QSize design, QWidget* parent)
    : QWidget(parent), design_(design), svg_(new QSvgRenderer(this))
{
    setObjectName(nome);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Figura::~Figura() = default;

void Figura::setRisorsa(const QString& percorso)
{
    // Kept even when nothing loads, so risorsa() can name a drawing while caricata() is false.
    risorsa_ = percorso;
    // An absent drawing is not an error: the picture stays empty.
    if (percorso.isEmpty() || !QFile::exists(percorso))
        svg_->load(QByteArray());
    else
        svg_->load(percorso);
    update();
}

bool Figura::caricata() const
{
    return svg_->isValid();
}

void Figura::paintEvent(QPaintEvent*)
{
    if (!svg_->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = svg_->defaultSize();
    // A 200 by 100 drawing in a 100 by 100 widget becomes 100 by 50, drawn 25 from the top.
    size.scale(width(), height(), Qt::KeepAspectRatio);
    svg_->render(&painter, QRectF((width() - size.width()) / 2, (height() - size.height()) / 2,
                                  size.width(), size.height()));
}

}  // namespace bw
