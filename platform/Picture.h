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
    QString text;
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

    Immagine& image() { return *img_; }
    const Immagine& image() const { return *img_; }
    // Makes this picture a label strip holding the label array `nome`.
    Etichette& addLabels(const QString& nome);
    Etichette* labels() { return lbl_.get(); }
    const QString& labelsName() const { return labelsName_; }

    // The rectangle the user scale covers, inside the border.
    QRectF scaleArea() const;
    void setBorder(bool bordo);

    // A point in the widget's pixels in the user scale, and back.
    QPointF toScale(QPointF pixel) const;
    QPointF toPixel(QPointF scala) const;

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
    void scheduleRepaint();

    std::unique_ptr<Immagine> img_;
    std::unique_ptr<Etichette> lbl_;
    QString labelsName_;
    QSize design_;
    bool border_ = true;
    bool repaintDue_ = false;
};

// A row of frequency labels under a picture, following its x mapping. Every
// label is drawn: labels that would touch move apart (model/EtichetteAsse),
// and where that would take them far from their marks they are drawn
// smaller. The picture is kept wide enough for its labels at their smallest.
class FrequencyAxis : public QWidget {
    Q_OBJECT
public:
    // `offset`: how many units the picture's axis lies left of
    // x = 20 log10 f (the phase-offset tool's axis: 10).
    FrequencyAxis(PictureBox& picture, std::vector<FrequencyLabel> labels, QWidget* parent,
                  double offset = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where a frequency stands along this widget, in its own pixels.
    double xOf(double hz) const;

    // A label as the last painting drew it: its text, its box in this
    // widget's pixels and the place it marks.
    struct DrawnLabel {
        QString text;
        QRectF box;
        double x;
    };
    const std::vector<DrawnLabel>& drawnLabels() const { return drawnLabels_; }
    // The least room between two labels, in pixels; the smallest size the
    // labels are drawn at, in points; how far a label may stand from its
    // mark before a smaller size is tried, in label widths.
    static constexpr double Spacing = 4;
    static constexpr double SmallestPointSize = 6;
    static constexpr double LargestMove = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The labels in the font given, each at the place `x` gives its
    // frequency along a row `larga` pixels wide, and how they are placed.
    struct Trial {
        QFont font;
        std::vector<EtichettaAsse> places;
        std::vector<double> lefts;  // empty: they do not fit
        double move = 0;            // the largest move, in label widths
    };
    Trial place(const QFont& carattere, const std::function<double(double hz)>& x, double larga) const;
    // The least width of the picture's scale on which every label at the
    // smallest size stands near its mark.
    int leastScaleWidth() const;
    // Each label's width in the font given: measured once per font, as the
    // search above tries a font on many widths (shaping the same texts
    // again each time was most of a graph's first layout).
    const std::vector<double>& widths(const QFont& carattere) const;

    PictureBox& picture_;
    std::vector<FrequencyLabel> labels_;  // fixed when made
    double offset_;
    mutable std::optional<QFont> measuredFont_;  // of the widths below
    mutable std::vector<double> widths_;
    std::vector<DrawnLabel> drawnLabels_;
};

}  // namespace bw
