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
struct Mappa {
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

    const Mappa mappa{r};
    const auto& seg = img.segmenti();
    QPolygonF tratto;
    for (std::size_t i = 0; i < seg.size();) {
        std::size_t j = i + 1;
        while (j < seg.size() && continua(seg[j - 1], seg[j]))
            ++j;
        const Scala& s = img.scalaDi(seg[i]);
        const QColor colore = ColoreVb(seg[i].colore);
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
    img_->cambiata = [this] { ridipingi(); };
}

void PictureBox::ridipingi()
{
    // A graph is drawn line by line; one repaint request covers them all
    // until the picture is painted.
    if (!daRidipingere_) {
        daRidipingere_ = true;
        update();
    }
}

PictureBox::~PictureBox()
{
    img_->cambiata = nullptr;
    if (lbl_)
        lbl_->cambiata = nullptr;
}

Etichette& PictureBox::aggiungiEtichette(const QString& nome)
{
    nomeEtichette_ = nome;
    lbl_ = std::make_unique<Etichette>(*img_);
    lbl_->cambiata = [this] { ridipingi(); };
    return *lbl_;
}

QSize PictureBox::minimumSizeHint() const
{
    return {std::min(design_.width(), 40), std::min(design_.height(), 60)};
}

void PictureBox::setBordo(bool bordo)
{
    bordo_ = bordo;
    update();
}

QRectF PictureBox::areaScala() const
{
    // The strip has no border of its own but keeps the same inset, so that
    // its labels stand level with the graph's lines beside it.
    return QRectF(rect()).adjusted(bordo_ ? 1 : 0, 1, bordo_ ? -1 : 0, -1);
}

QPointF PictureBox::inScala(QPointF pixel) const
{
    // A picture squeezed to its border has no inside; its edge stands for it.
    const QRectF r = areaScala();
    const Scala& s = img_->scala();
    const double dx = r.width() > 0 ? (pixel.x() - r.left()) / r.width() : 0;
    const double dy = r.height() > 0 ? (pixel.y() - r.top()) / r.height() : 0;
    return {s.left + dx * s.width, s.top + dy * s.height};
}

QPointF PictureBox::inPixel(QPointF scala) const
{
    const QRectF r = areaScala();
    const Scala& s = img_->scala();
    return {r.left() + s.normaleX(scala.x()) * r.width(),
            r.top() + s.normaleY(scala.y()) * r.height()};
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (MouseDown) {
        const QPointF p = inScala(event->position());
        MouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), float(p.x()),
                  float(p.y()));
    }
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (MouseUp) {
        const QPointF p = inScala(event->position());
        MouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers()), float(p.x()),
                float(p.y()));
    }
    event->accept();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    daRidipingere_ = false;
    QPainter p(this);
    p.fillRect(rect(), lbl_ ? palette().color(QPalette::Window) : QColor(Qt::white));
    if (bordo_) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (!lbl_ || !img_->segmenti().empty())
        PaintPicture(p, *img_, areaScala());
    if (lbl_) {
        p.setPen(palette().color(QPalette::WindowText));
        PaintLabels(p, *lbl_, areaScala());
    }
}

FrequencyAxis::FrequencyAxis(PictureBox& grafico, std::vector<FrequencyLabel> etichette,
                             QWidget* parent, double scarto)
    : QWidget(parent), grafico_(grafico), etichette_(std::move(etichette)), scarto_(scarto)
{
    grafico_.installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont piccolo = font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.9);
    setFont(piccolo);
    // The picture no narrower than its labels need (its border included).
    grafico_.setMinimumWidth(std::max(grafico_.minimumSizeHint().width(), LarghezzaMinimaScala() + 2));
}

QSize FrequencyAxis::sizeHint() const
{
    return {100, fontMetrics().height() + 4};
}

double FrequencyAxis::xDi(double hz) const
{
    // The picture and this row share a parent: place the frequency by the
    // picture's scale and its current geometry.
    const QRectF area = grafico_.areaScala().translated(grafico_.pos() - pos());
    const Scala& s = grafico_.immagine().scala();
    return area.left() + s.normaleX(20 * std::log10(hz) - scarto_) * area.width();
}

bool FrequencyAxis::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &grafico_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        update();
    return QWidget::eventFilter(watched, event);
}

FrequencyAxis::Prova FrequencyAxis::Disponi(const QFont& carattere,
                                            const std::function<double(double hz)>& x, double larga) const
{
    Prova prova{carattere, std::vector<EtichettaAsse>(etichette_.size()), {}, 0};
    const std::vector<double>& larghezze = Larghezze(carattere);
    for (std::size_t i = 0; i < etichette_.size(); ++i)
        prova.posti[i] = {x(etichette_[i].hz), larghezze[i]};
    prova.sinistra = DisponiEtichette(prova.posti, larga, Distanza);
    for (std::size_t i = 0; i < prova.sinistra.size(); ++i) {
        // The move beyond what the ends of the row force on a label whose
        // mark stands within half its width of an end.
        const EtichettaAsse& e = prova.posti[i];
        const double forzata =
            std::max({0.0, e.larghezza / 2 - e.centro, e.centro + e.larghezza / 2 - larga});
        const double mossa = std::abs(prova.sinistra[i] + e.larghezza / 2 - e.centro) - forzata;
        prova.spostamento = std::max(prova.spostamento, mossa / std::max(e.larghezza, 1.0));
    }
    return prova;
}

const std::vector<double>& FrequencyAxis::Larghezze(const QFont& carattere) const
{
    if (carattereMisurato_ != carattere) {
        const QFontMetricsF fm(carattere);
        larghezze_.clear();
        for (const FrequencyLabel& e : etichette_)
            larghezze_.push_back(fm.horizontalAdvance(e.testo));
        carattereMisurato_ = carattere;
    }
    return larghezze_;
}

int FrequencyAxis::LarghezzaMinimaScala() const
{
    if (etichette_.empty())
        return 0;
    QFont piccolo = font();
    piccolo.setPointSizeF(std::min(piccolo.pointSizeF(), CarattereMinimo));
    const Scala& s = grafico_.immagine().scala();
    for (int larga = 40;; larga += 4) {
        const auto x = [&](double hz) { return s.normaleX(20 * std::log10(hz) - scarto_) * larga; };
        const Prova prova = Disponi(piccolo, x, larga);
        if ((!prova.sinistra.empty() && prova.spostamento <= SpostamentoMassimo) || larga > 4000)
            return larga;
    }
}

void FrequencyAxis::paintEvent(QPaintEvent*)
{
    // The labels at the axis's font when each can stand near its mark (at
    // most its own width aside); else a little smaller each time, down to a
    // size still read, keeping the size that moves them least.
    const auto x = [this](double hz) { return xDi(hz); };
    std::optional<Prova> scelta;
    QFont carattere = font();
    for (;;) {
        Prova prova = Disponi(carattere, x, width());
        if (!prova.sinistra.empty()) {
            const bool vicine = prova.spostamento <= SpostamentoMassimo;
            if (!scelta || prova.spostamento < scelta->spostamento)
                scelta = std::move(prova);
            if (vicine)
                break;
        }
        if (carattere.pointSizeF() - 0.5 < CarattereMinimo)
            break;
        carattere.setPointSizeF(carattere.pointSizeF() - 0.5);
    }
    if (!scelta) {
        // Not even the smallest fits (a row held below its least width):
        // each stays under its mark, inside the row.
        scelta = Disponi(carattere, x, width());
        for (const EtichettaAsse& e : scelta->posti)
            scelta->sinistra.push_back(
                std::clamp(e.centro - e.larghezza / 2, 0.0, std::max(0.0, width() - e.larghezza)));
    }

    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(scelta->carattere);
    const QFontMetricsF fm(scelta->carattere);
    disegnate_.clear();
    for (std::size_t i = 0; i < etichette_.size(); ++i) {
        const QRectF riquadro(scelta->sinistra[i], 2, scelta->posti[i].larghezza, fm.height());
        p.drawText(QPointF(riquadro.left(), riquadro.top() + fm.ascent()), etichette_[i].testo);
        disegnate_.push_back({etichette_[i].testo, riquadro, scelta->posti[i].centro});
    }
}

}  // namespace bw
