#pragma once
// The picture box of the windows: a white surface with a user scale that
// keeps what the model draws on it (model/curves/Immagine.h) and paints it scaled
// to its current size, so a graph stays crisp at any window size and screen
// density. A picture can also carry a label array (the value labels of the
// strip beside a graph), painted at their places in its scale.
//
// The painting functions take any QPainter, so the same drawing goes to a
// window, an image or a printed page.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/curves/EtichetteAsse.h"
#include "model/curves/Immagine.h"

class QPainter;

namespace bw {

// Paints the picture's segments into `area` (logical coordinates of the
// painter), on a white ground. Grid lines (isolated horizontal or vertical
// segments) land on whole device pixels and stay sharp; connected curves
// are antialiased. `spessore` is the pen width in device pixels; 0 takes one
// logical pixel of the device.
void PaintPicture(QPainter& p, const Immagine& img, const QRectF& area, double spessore = 0);
// Paints the visible labels of an array into `area`, the rectangle that the
// strip's scale covers: each label right-aligned in the strip and centred
// on its Top, kept inside the strip.
void PaintLabels(QPainter& p, const Etichette& lbl, const QRectF& area);

// The frequency labels under a graph: each text stands under its frequency
// as the picture's x scale (x = 20 log10 f) places it.
struct FrequencyLabel {
    double hz;
    QString testo;
};

class PictureBox : public QWidget {
    // Windows find their pictures by type (findChildren<PictureBox*>), which
    // needs the class's own meta-object: without it every QWidget would pass
    // for a picture box.
    Q_OBJECT
public:
    // `design` is the picture's size in the window's layout, in pixels.
    PictureBox(const QString& nome, Scala scala, QSize design, QWidget* parent,
               std::uint32_t foreColor = 0xC0C0C0);
    ~PictureBox() override;

    Immagine& immagine() { return *img_; }
    const Immagine& immagine() const { return *img_; }
    // Makes this picture a label strip holding the label array `nome`.
    Etichette& aggiungiEtichette(const QString& nome);
    Etichette* etichette() { return lbl_.get(); }
    const QString& nomeEtichette() const { return nomeEtichette_; }

    // The rectangle the user scale covers, inside the border.
    QRectF areaScala() const;
    void setBordo(bool bordo);

    // A point in the widget's pixels in the user scale, and back.
    QPointF inScala(QPointF pixel) const;
    QPointF inPixel(QPointF scala) const;

    // The mouse on the picture: the button (MouseLeft, MouseRight,
    // MouseMiddle), the shift state (ShiftKey, CtrlKey, AltKey) and the
    // pointer in the user scale. The picture that took a press keeps the
    // mouse until the release, so MouseUp comes also when the pointer has
    // left the picture meanwhile. Moving the mouse tells nothing.
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> MouseUp;

    QSize sizeHint() const override { return design_; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ridipingi();

    std::unique_ptr<Immagine> img_;
    std::unique_ptr<Etichette> lbl_;
    QString nomeEtichette_;
    QSize design_;
    bool bordo_ = true;
    bool daRidipingere_ = false;
};

// A row of frequency labels under a picture, following its x mapping. Every
// label is drawn: labels that would touch move apart (model/EtichetteAsse),
// and where that would take them far from their marks they are drawn
// smaller. The picture is kept wide enough for its labels at their smallest.
class FrequencyAxis : public QWidget {
    Q_OBJECT
public:
    // `scarto`: how many units the picture's axis lies left of
    // x = 20 log10 f (the phase-offset tool's axis: 10).
    FrequencyAxis(PictureBox& grafico, std::vector<FrequencyLabel> etichette, QWidget* parent,
                  double scarto = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where a frequency stands along this widget, in its own pixels.
    double xDi(double hz) const;

    // A label as the last painting drew it: its text, its box in this
    // widget's pixels and the place it marks.
    struct Disegnata {
        QString testo;
        QRectF riquadro;
        double x;
    };
    const std::vector<Disegnata>& disegnate() const { return disegnate_; }
    // The least room between two labels, in pixels; the smallest size the
    // labels are drawn at, in points; how far a label may stand from its
    // mark before a smaller size is tried, in label widths.
    static constexpr double Distanza = 4;
    static constexpr double CarattereMinimo = 6;
    static constexpr double SpostamentoMassimo = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The labels in the font given, each at the place `x` gives its
    // frequency along a row `larga` pixels wide, and how they are placed.
    struct Prova {
        QFont carattere;
        std::vector<EtichettaAsse> posti;
        std::vector<double> sinistra;  // empty: they do not fit
        double spostamento = 0;        // the largest move, in label widths
    };
    Prova Disponi(const QFont& carattere, const std::function<double(double hz)>& x, double larga) const;
    // The least width of the picture's scale on which every label at the
    // smallest size stands near its mark.
    int LarghezzaMinimaScala() const;
    // Each label's width in the font given: measured once per font, as the
    // search above tries a font on many widths (shaping the same texts
    // again each time was most of a graph's first layout).
    const std::vector<double>& Larghezze(const QFont& carattere) const;

    PictureBox& grafico_;
    std::vector<FrequencyLabel> etichette_;  // fixed when made
    double scarto_;
    mutable std::optional<QFont> carattereMisurato_;  // of the widths below
    mutable std::vector<double> larghezze_;
    std::vector<Disegnata> disegnate_;
};

}  // namespace bw
