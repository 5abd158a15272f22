#pragma once
// The picture surface every graph is drawn on, as the model sees it: a user
// coordinate system (ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight), straight
// lines in a given colour or in the foreground colour, and clearing. What is
// drawn is kept as a list of segments, each with the scale that was in force
// when it was drawn, so that a later change of scale leaves it where it was
// and only later drawing uses the new scale. The desktop paints the list at
// whatever size the picture has; tests read it.
//
// The label strip beside a graph is a picture too (only its scale is used);
// its label array (`lbl1`) is an Etichette whose Left and Top are in the
// strip's user scale.
//
// Plain C++: no Qt.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bw {

// A picture's user scale: the coordinates of its top-left corner and its
// extent. y grows downwards when ScaleHeight is positive.
struct Scala {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;

    // Where a user coordinate lies across the picture: 0 at the left (top)
    // edge, 1 at the right (bottom) edge.
    double normaleX(double x) const { return (x - left) / width; }
    double normaleY(double y) const { return (y - top) / height; }
    bool operator==(const Scala&) const = default;
};

// One drawn line, in the user coordinates of the scale it was drawn with.
struct Segmento {
    double x1, y1, x2, y2;
    std::uint32_t colore;  // 0x00BBGGRR
    std::uint32_t scala;   // index into Immagine::scale()
};

class Immagine {
public:
    explicit Immagine(Scala scala = {}, std::uint32_t foreColor = 0);
    Immagine(const Immagine&) = delete;
    Immagine& operator=(const Immagine&) = delete;

    double ScaleLeft() const { return scala_.left; }
    double ScaleTop() const { return scala_.top; }
    double ScaleWidth() const { return scala_.width; }
    double ScaleHeight() const { return scala_.height; }
    // A width or height of zero (or not a finite number) has no meaning for
    // a scale and is ignored: the picture keeps the extent it had.
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);
    const Scala& scala() const { return scala_; }

    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t colore) { foreColor_ = colore; }

    // A line in the given colour, or in the foreground colour. A line with
    // an end that is not a finite number cannot be placed and is not drawn.
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colore);
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }
    // Erases everything drawn; the scale and colours stay.
    void Cls();
    // Room for `altri` more lines, so that a curve of many points is drawn
    // without the list growing again and again.
    void RiservaLinee(std::size_t altri)
    {
        const std::size_t servono = segmenti_.size() + altri;
        if (servono > segmenti_.capacity())
            segmenti_.reserve(std::max(servono, 2 * segmenti_.capacity()));
    }

    // What has been drawn since the last clearing, in drawing order.
    const std::vector<Segmento>& segmenti() const { return segmenti_; }
    // The scales the segments refer to.
    const std::vector<Scala>& scale() const { return scale_; }
    const Scala& scalaDi(const Segmento& s) const { return scale_[s.scala]; }
    // How many times the picture has been cleared.
    int cancellazioni() const { return cancellazioni_; }

    // Called after every change (drawing, clearing, a new scale), so that
    // the window showing the picture can repaint it.
    std::function<void()> cambiata;

private:
    void avvisa()
    {
        if (cambiata)
            cambiata();
    }
    void nuovaScala(Scala s);

    Scala scala_;
    std::uint32_t foreColor_;
    std::vector<Segmento> segmenti_;
    std::vector<Scala> scale_;  // the last one is the scale in force
    int cancellazioni_ = 0;
};

// One member of a label array.
struct Etichetta {
    std::string caption;
    bool visible = false;
    double left = 0, top = 0;  // in `scala`
    Scala scala;
};

// A control array of labels standing in a label strip (a picture whose
// scale places them). Member 0 belongs to the window's layout and always
// exists; the others are loaded and unloaded by index.
class Etichette {
public:
    explicit Etichette(const Immagine& contenitore);
    Etichette(const Etichette&) = delete;
    Etichette& operator=(const Etichette&) = delete;

    // The number of members loaded, member 0 included.
    int Count() const { return static_cast<int>(membri_.size()); }
    bool Caricata(int indice) const { return membri_.count(indice) != 0; }
    // Loading a member that is loaded, or unloading member 0 or a member
    // that is not loaded, changes nothing.
    void Load(int indice);
    void Unload(int indice);

    // Properties of a loaded member; a member that is not loaded reads as
    // an empty, hidden label at 0, 0 and ignores what is written to it.
    std::string Caption(int i) const;
    void SetCaption(int i, const std::string& testo);
    bool Visible(int i) const;
    void SetVisible(int i, bool v);
    // Left and Top in the strip's current scale.
    double Left(int i) const;
    double Top(int i) const;
    void SetLeft(int i, double v);
    void SetTop(int i, double v);

    const std::map<int, Etichetta>& membri() const { return membri_; }
    const Immagine& contenitore() const { return contenitore_; }

    std::function<void()> cambiata;

private:
    Etichetta* membro(int i);
    void avvisa()
    {
        if (cambiata)
            cambiata();
    }

    const Immagine& contenitore_;
    std::map<int, Etichetta> membri_;
};

}  // namespace bw
