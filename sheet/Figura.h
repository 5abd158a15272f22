#pragma once
// A fixed picture of the sheet (an image control): a line drawing kept as an
// SVG resource, scaled into the control with its proportions kept. A missing
// resource shows an empty picture.

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace bw {

class Figura : public QWidget {
public:
    // `design` is the picture's size in the layout, in pixels.
    Figura(const QString& nome, QSize design, QWidget* parent);
    ~Figura() override;

    // Replaces the drawing; an empty path or a missing resource empties it.
    void setRisorsa(const QString& percorso);
    const QString& risorsa() const { return risorsa_; }
    // True when a drawing is loaded.
    bool caricata() const;

    QSize sizeHint() const override { return design_; }
    QSize minimumSizeHint() const override { return design_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QSize design_;
    QString risorsa_;
    QSvgRenderer* svg_;
};

}  // namespace bw
