/*
 * Records drawing instead of painting it: lines go into a list, each with the index of its scale,
 * and labels keep their position together with the scale it was written in. Scale changes pass
 * through nuovaScala, which decides whether the last scale can be overwritten or a new one is
 * needed. Labels look up the strip's scale through a reference when a position is read or written,
 * so the strip must outlive them.
 */
#include "model/curves/Immagine.h"

#include <cmath>

namespace bw {

namespace {

bool finito(double v) { return std::isfinite(v); }
// Zero is refused because positions are divided by the extent; a negative extent is accepted and
// reverses the axis.
bool estensioneValida(double v) { return finito(v) && v != 0; }

// A point given in one scale, expressed in another: the same place on the
// picture.
double riporta(double v, double da0, double daEst, double a0, double aEst)
{
    // For example 5 on a scale from 0 with extent 10 is halfway, so on a scale from 100 with
    // extent 200 it becomes 100 + 5 / 10 * 200 = 200.
    return a0 + (v - da0) / daEst * aEst;
}

}  // namespace

Immagine::Immagine(Scala scala, std::uint32_t foreColor) : scala_(scala), foreColor_(foreColor)
{
    // The list is never empty from here on, which the size() - 1 in Line and nuovaScala depends
    // on.
    scale_.push_back(scala_);
}

void Immagine::nuovaScala(Scala s)
{
    if (s == scala_)
        return;
    scala_ = s;
    // Segments already drawn keep the scale they were drawn with; a scale
    // nobody drew with yet is simply replaced.
    const auto ultima = static_cast<std::uint32_t>(scale_.size() - 1);
    // Looking at the last segment is enough, as indices never fall in drawing order. After a line
    // on scale 0, a new left appends scale 1; a new top set next finds the last segment still on 0
    // and overwrites scale 1.
    const bool usata = !segmenti_.empty() && segmenti_.back().scala == ultima;
    if (usata)
        scale_.push_back(s);
    else
        scale_.back() = s;
    avvisa();
}

void Immagine::SetScaleLeft(double v)
{
    if (finito(v)) {
        Scala s = scala_;
        s.left = v;
        nuovaScala(s);
    }
}

void Immagine::SetScaleTop(double v)
{
    if (finito(v)) {
        Scala s = scala_;
        s.top = v;
        nuovaScala(s);
    }
}

void Immagine::SetScaleWidth(double v)
{
    if (estensioneValida(v)) {
        Scala s = scala_;
        s.width = v;
        nuovaScala(s);
    }
}

void Immagine::SetScaleHeight(double v)
{
    if (estensioneValida(v)) {
        Scala s = scala_;
        s.height = v;
        nuovaScala(s);
    }
}

void Immagine::Line(double x1, double y1, double x2, double y2, std::uint32_t colore)
{
    if (!finito(x1) || !finito(y1) || !finito(x2) || !finito(y2))
        return;
    segmenti_.push_back({x1, y1, x2, y2, colore, static_cast<std::uint32_t>(scale_.size() - 1)});
    avvisa();
}

void Immagine::Cls()
{
    segmenti_.clear();
    // Shrinking the list to one scale is possible only because the segments, which hold indices
    // into it, have just gone.
    scale_.assign(1, scala_);
    ++cancellazioni_;
    avvisa();
}

Etichette::Etichette(const Immagine& contenitore) : contenitore_(contenitore)
{
    // Creates member 0, hidden and at 0, 0 in the strip's present scale; Load relies on its being
    // there.
    membri_[0].scala = contenitore.scala();
}

void Etichette::Load(int indice)
{
    if (indice < 0 || Caricata(indice))
        return;
    // A new member copies member 0, hidden, as a loaded control does.
    Etichetta e = membri_.at(0);
    // The copy also takes member 0's scale, so the position copied with it still reads correctly
    // if the strip has been rescaled since.
    e.visible = false;
    membri_[indice] = e;
    avvisa();
}

void Etichette::Unload(int indice)
{
    // erase returns how many members it removed, so the window is notified only when one was
    // really there.
    if (indice != 0 && membri_.erase(indice))
        avvisa();
}

Etichetta* Etichette::membro(int i)
{
    const auto it = membri_.find(i);
    return it == membri_.end() ? nullptr : &it->second;
}

std::string Etichette::Caption(int i) const
{
    const auto it = membri_.find(i);
    return it == membri_.end() ? std::string() : it->second.caption;
}

void Etichette::SetCaption(int i, const std::string& testo)
{
    if (Etichetta* e = membro(i)) {
        e->caption = testo;
        avvisa();
    }
}

bool Etichette::Visible(int i) const
{
    const auto it = membri_.find(i);
    return it != membri_.end() && it->second.visible;
}

void Etichette::SetVisible(int i, bool v)
{
    if (Etichetta* e = membro(i)) {
        e->visible = v;
        avvisa();
    }
}

double Etichette::Left(int i) const
{
    const auto it = membri_.find(i);
    if (it == membri_.end())
        return 0;
    const Scala& da = it->second.scala;
    const Scala& a = contenitore_.scala();
    // With equal scales the stored number is returned untouched, free of rounding from the
    // conversion.
    return da == a ? it->second.left : riporta(it->second.left, da.left, da.width, a.left, a.width);
}

double Etichette::Top(int i) const
{
    const auto it = membri_.find(i);
    if (it == membri_.end())
        return 0;
    const Scala& da = it->second.scala;
    const Scala& a = contenitore_.scala();
    return da == a ? it->second.top : riporta(it->second.top, da.top, da.height, a.top, a.height);
}

// A label keeps its place on the strip when the strip's scale changes: its
// position is carried into the scale in force before one coordinate moves.
void Etichette::SetLeft(int i, double v)
{
    if (Etichetta* e = membro(i); e && finito(v)) {
        // Top has to be read before the scale is replaced. If the strip's height went from 10 to
        // 100 with its top at 0, a label at 5 is rewritten as 50; with the scale replaced first,
        // Top would return 5 and the label would jump.
        e->top = Top(i);
        e->scala = contenitore_.scala();
        e->left = v;
        avvisa();
    }
}

void Etichette::SetTop(int i, double v)
{
    if (Etichetta* e = membro(i); e && finito(v)) {
        // The same order as in SetLeft, for the other coordinate.
        e->left = Left(i);
        e->scala = contenitore_.scala();
        e->top = v;
        avvisa();
    }
}

}  // namespace bw
