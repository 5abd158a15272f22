#pragma once
// The main frame's client area and its background: a soft vertical
// gradient with the program's drawing centred on it at 60 % of the area,
// scaled with the window.
//
// The background is drawn into an image once per size, and every repaint
// at that size (a child window opening, closing or moving over the frame)
// copies from the image. The image is made when the program has nothing
// else to do after the first paint at a size: that paint draws straight
// into the window, so that neither the frame's first appearance nor a
// resize waits for a second picture of the frame's size.

#include <QImage>
#include <QMdiArea>
#include <QSize>
#include <memory>

class QPainter;
class QRect;
class QSvgRenderer;

namespace bw {

// Draws the background into `r` (its top-left corner at the origin), as
// the frame shows it.
void DisegnaSfondoCornice(QPainter& painter, const QRect& r, QSvgRenderer& disegno);

class AreaFigli : public QMdiArea {
public:
    explicit AreaFigli(QWidget* parent);
    ~AreaFigli() override;

    // How many times the background was drawn (into the window or into
    // its image), and whether the image of the area's present size is
    // there: tests.
    int DisegniSfondo() const { return disegni_; }
    bool SfondoPronto() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Chiave {
        QSize dimensione;
        qreal rapportoPixel = 0;
        QImage::Format formato = QImage::Format_Invalid;
        bool operator==(const Chiave&) const = default;
    };
    QSvgRenderer& Disegno();
    void PreparaImmagine();

    std::unique_ptr<QSvgRenderer> disegno_;  // read when first drawn
    QImage immagine_;
    Chiave chiaveImmagine_;  // what the image was drawn for
    Chiave chiaveVoluta_;    // what the last paint that drew straight asked for
    bool inAttesa_ = false;  // the image is to be made once the program is idle
    int disegni_ = 0;
};

}  // namespace bw
