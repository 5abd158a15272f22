#include "platform/Picture.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Colours.h"
#include "platform/Controls.h"

namespace bw {

namespace {

// Coordinates far outside the picture are held at a distance the painter
// handles safely; what lies there is clipped anyway.
double limitato(double v) { return std::clamp(v, -1e6, 1e6); }

// From a segment's user coordinates to device pixels of `r`.
struct Mapping {
    QRectF r;
    QPointF operator()(const Scala& s, double x, double y) const
    {
        return {limitato(r.left() + s.normaleX(x) * r.width()),
                limitato(r.top() + s.normaleY(y) * r.height())};
    }
};

bool continua(const Segmento& a, const Segmento& b)
{
    return b.x1 == a.x2 && b.y1 == a.y2 && b.colore == a.colore && b.scala == a.scala;
}

}  // namespace

void PaintPicture(QPainter& p, const Immagine& img, const QRectF& area, double spessore)
{
    p.save();
    // Work in device pixels, so that a one-pixel line is one pixel of the
    // screen or image and grid lines fall on whole pixels.
    const QRectF r = p.deviceTransform().mapRect(area);
    p.resetTransform();
    p.setWorldTransform(p.deviceTransform().inverted());
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double w = spessore > 0 ? spessore : std::max(1.0, std::round(dpr));
    p.setClipRect(r);
    p.fillRect(r, Qt::white);

    const Mapping mappa{r};
    const auto& seg = img.segmenti();
    QPolygonF tratto;
    for (std::size_t i = 0; i < seg.size();) {
        std::size_t j = i + 1;
        while (j < seg.size() && continua(seg[j - 1], seg[j]))
            ++j;
        const Scala& s = img.scalaDi(seg[i]);
        const QColor colore = ColourOf(seg[i].colore);
        if (j - i == 1 && (seg[i].x1 == seg[i].x2 || seg[i].y1 == seg[i].y2)) {
            // A grid line: filled on whole pixels, never blurred over two.
            const QPointF a = mappa(s, seg[i].x1, seg[i].y1);
            const QPointF b = mappa(s, seg[i].x2, seg[i].y2);
            p.setRenderHint(QPainter::Antialiasing, false);
            QRectF riga;
            if (seg[i].x1 == seg[i].x2) {
                const double y0 = std::round(std::min(a.y(), b.y()));
                const double y1 = std::round(std::max(a.y(), b.y()));
                riga = QRectF(std::floor(a.x()), y0, w, std::max(y1 - y0, w));
            } else {
                const double x0 = std::round(std::min(a.x(), b.x()));
                const double x1 = std::round(std::max(a.x(), b.x()));
                riga = QRectF(x0, std::floor(a.y()), std::max(x1 - x0, w), w);
            }
            p.fillRect(riga, colore);
        } else {
            // A curve: one antialiased polyline through its points.
            tratto.clear();
            tratto.reserve(int(j - i + 1));
            tratto << mappa(s, seg[i].x1, seg[i].y1);
            for (std::size_t k = i; k < j; ++k)
                tratto << mappa(img.scalaDi(seg[k]), seg[k].x2, seg[k].y2);
            QPen penna(colore, w);
            penna.setCosmetic(true);
            penna.setCapStyle(Qt::RoundCap);
            penna.setJoinStyle(Qt::RoundJoin);
            p.setPen(penna);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawPolyline(tratto);
        }
        i = j;
    }
    p.restore();
}

void PaintLabels(QPainter& p, const Etichette& lbl, const QRectF& area)
{
    const Scala& s = lbl.contenitore().scala();
    const QFontMetricsF fm(p.font());
    const double alto = fm.height();
    const double margine = 3;
    p.save();
    for (const auto& [i, e] : lbl.membri()) {
        if (!e.visible || e.caption.empty())
            continue;
        const double x = area.left() + s.normaleX(lbl.Left(i)) * area.width();
        double y = area.top() + s.normaleY(lbl.Top(i)) * area.height() - alto / 2;
        y = std::clamp(y, area.top() - 1, std::max(area.top(), area.bottom() - alto + 1));
        const QRectF box(std::min(x, area.right() - margine), y,
                         std::max(0.0, area.right() - margine - x), alto);
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                   QString::fromStdString(e.caption).trimmed());
    }
    p.restore();
}

PictureBox::PictureBox(const QString& nome, Scala scala, QSize design, QWidget* parent,
                       std::uint32_t foreColor)
    : QWidget(parent), img_(std::make_unique<Immagine>(scala, foreColor)), design_(design)
{
    setObjectName(nome);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    img_->cambiata = [this] { scheduleRepaint(); };
}

void PictureBox::scheduleRepaint()
{
    // A graph is drawn line by line; one repaint request covers them all
    // until the picture is painted.
    if (!repaintDue_) {
        repaintDue_ = true;
        update();
    }
}

PictureBox::~PictureBox()
{
    img_->cambiata = nullptr;
    if (lbl_)
        lbl_->cambiata = nullptr;
}

Etichette& PictureBox::addLabels(const QString& nome)
{
    labelsName_ = nome;
    lbl_ = std::make_unique<Etichette>(*img_);
    lbl_->cambiata = [this] { scheduleRepaint(); };
    return *lbl_;
}

QSize PictureBox::minimumSizeHint() const
{
    return {std::min(design_.width(), 40), std::min(design_.height(), 60)};
}

void PictureBox::setBorder(bool bordo)
{
    border_ = bordo;
    update();
}

QRectF PictureBox::scaleArea() const
{
    // The strip has no border of its own but keeps the same inset, so that
    // its labels stand level with the graph's lines beside it.
    return QRectF(rect()).adjusted(border_ ? 1 : 0, 1, border_ ? -1 : 0, -1);
}

QPointF PictureBox::toScale(QPointF pixel) const
{
    // A picture squeezed to its border has no inside; its edge stands for it.
    const QRectF r = scaleArea();
    const Scala& s = img_->scala();
    const double dx = r.width() > 0 ? (pixel.x() - r.left()) / r.width() : 0;
    const double dy = r.height() > 0 ? (pixel.y() - r.top()) / r.height() : 0;
    return {s.left + dx * s.width, s.top + dy * s.height};
}

QPointF PictureBox::toPixel(QPointF scala) const
{
    const QRectF r = scaleArea();
    const Scala& s = img_->scala();
    return {r.left() + s.normaleX(scala.x()) * r.width(),
            r.top() + s.normaleY(scala.y()) * r.height()};
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (MouseDown) {
        const QPointF p = toScale(event->position());
        MouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), float(p.x()),
                  float(p.y()));
    }
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (MouseUp) {
        const QPointF p = toScale(event->position());
        MouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers()), float(p.x()),
                float(p.y()));
    }
    event->accept();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    repaintDue_ = false;
    QPainter p(this);
    p.fillRect(rect(), lbl_ ? palette().color(QPalette::Window) : QColor(Qt::white));
    if (border_) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (!lbl_ || !img_->segmenti().empty())
        PaintPicture(p, *img_, scaleArea());
    if (lbl_) {
        p.setPen(palette().color(QPalette::WindowText));
        PaintLabels(p, *lbl_, scaleArea());
    }
}

FrequencyAxis::FrequencyAxis(PictureBox& picture, std::vector<FrequencyLabel> labels,
                             QWidget* parent, double offset)
    : QWidget(parent), picture_(picture), labels_(std::move(labels)), offset_(offset)
{
    picture_.installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont piccolo = font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.9);
    setFont(piccolo);
    // The picture no narrower than its labels need (its border included).
    picture_.setMinimumWidth(std::max(picture_.minimumSizeHint().width(), leastScaleWidth() + 2));
}

QSize FrequencyAxis::sizeHint() const
{
    return {100, fontMetrics().height() + 4};
}

double FrequencyAxis::xOf(double hz) const
{
    // The picture and this row share a parent: place the frequency by the
    // picture's scale and its current geometry.
    const QRectF area = picture_.scaleArea().translated(picture_.pos() - pos());
    const Scala& s = picture_.image().scala();
    return area.left() + s.normaleX(20 * std::log10(hz) - offset_) * area.width();
}

bool FrequencyAxis::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &picture_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        update();
    return QWidget::eventFilter(watched, event);
}

FrequencyAxis::Trial FrequencyAxis::place(const QFont& carattere,
                                            const std::function<double(double hz)>& x, double larga) const
{
    Trial prova{carattere, std::vector<EtichettaAsse>(labels_.size()), {}, 0};
    const std::vector<double>& larghezze = widths(carattere);
    for (std::size_t i = 0; i < labels_.size(); ++i)
        prova.places[i] = {x(labels_[i].hz), larghezze[i]};
    prova.lefts = DisponiEtichette(prova.places, larga, Spacing);
    for (std::size_t i = 0; i < prova.lefts.size(); ++i) {
        // The move beyond what the ends of the row force on a label whose
        // mark stands within half its width of an end.
        const EtichettaAsse& e = prova.places[i];
        const double forzata =
            std::max({0.0, e.larghezza / 2 - e.centro, e.centro + e.larghezza / 2 - larga});
        const double mossa = std::abs(prova.lefts[i] + e.larghezza / 2 - e.centro) - forzata;
        prova.move = std::max(prova.move, mossa / std::max(e.larghezza, 1.0));
    }
    return prova;
}

const std::vector<double>& FrequencyAxis::widths(const QFont& carattere) const
{
    if (measuredFont_ != carattere) {
        const QFontMetricsF fm(carattere);
        widths_.clear();
        for (const FrequencyLabel& e : labels_)
            widths_.push_back(fm.horizontalAdvance(e.text));
        measuredFont_ = carattere;
    }
    return widths_;
}

int FrequencyAxis::leastScaleWidth() const
{
    if (labels_.empty())
        return 0;
    QFont piccolo = font();
    piccolo.setPointSizeF(std::min(piccolo.pointSizeF(), SmallestPointSize));
    const Scala& s = picture_.image().scala();
    for (int larga = 40;; larga += 4) {
        const auto x = [&](double hz) { return s.normaleX(20 * std::log10(hz) - offset_) * larga; };
        const Trial prova = place(piccolo, x, larga);
        if ((!prova.lefts.empty() && prova.move <= LargestMove) || larga > 4000)
            return larga;
    }
}

void FrequencyAxis::paintEvent(QPaintEvent*)
{
    // The labels at the axis's font when each can stand near its mark (at
    // most its own width aside); else a little smaller each time, down to a
    // size still read, keeping the size that moves them least.
    const auto x = [this](double hz) { return xOf(hz); };
    std::optional<Trial> scelta;
    QFont carattere = font();
    for (;;) {
        Trial prova = place(carattere, x, width());
        if (!prova.lefts.empty()) {
            const bool vicine = prova.move <= LargestMove;
            if (!scelta || prova.move < scelta->move)
                scelta = std::move(prova);
            if (vicine)
                break;
        }
        if (carattere.pointSizeF() - 0.5 < SmallestPointSize)
            break;
        carattere.setPointSizeF(carattere.pointSizeF() - 0.5);
    }
    if (!scelta) {
        // Not even the smallest fits (a row held below its least width):
        // each stays under its mark, inside the row.
        scelta = place(carattere, x, width());
        for (const EtichettaAsse& e : scelta->places)
            scelta->lefts.push_back(
                std::clamp(e.centro - e.larghezza / 2, 0.0, std::max(0.0, width() - e.larghezza)));
    }

    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(scelta->font);
    const QFontMetricsF fm(scelta->font);
    drawnLabels_.clear();
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const QRectF riquadro(scelta->lefts[i], 2, scelta->places[i].larghezza, fm.height());
        p.drawText(QPointF(riquadro.left(), riquadro.top() + fm.ascent()), labels_[i].text);
        drawnLabels_.push_back({labels_[i].text, riquadro, scelta->places[i].centro});
    }
}

}  // namespace bw
