#pragma once
// The graph windows' tests share this: a fresh program in a shown main
// frame with the seven graph windows registered, stand-ins for the windows
// they reach (the design sheet with its tab strip, the filter tool, the
// calculator, the About box) and a closed-box response in the design.

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "platform/Colours.h"
#include "platform/Picture.h"
#include "tests/support/RispostaChiusa.h"
#include "tests/support/Copione.h"

namespace bw::test {

class Scheda : public Form {
public:
    explicit Scheda(WindowRegistry& r) : Form(r, "frmthsm", FormKind::MdiChild)
    {
        // The tab strip's selected key, and the fields the graph openers read.
        for (const char* nome : {"TabStrip1", "txtpotenza", "txtfs", "txtfb", "txtsd", "txtqes", "txtcms",
                                 "txtbl", "txtrvc", "txtxmax"})
            (new QLineEdit(this))->setObjectName(QString::fromLatin1(nome));
    }
};
class Filtri : public Form {
public:
    explicit Filtri(WindowRegistry& r) : Form(r, "frmfiltri", FormKind::TopLevel) {}
};
class Calcolatrice : public Form {
public:
    explicit Calcolatrice(WindowRegistry& r) : Form(r, "frmcalcolatrice", FormKind::TopLevel) {}
};
class About : public Form {
public:
    explicit About(WindowRegistry& r) : Form(r, "frmAbout", FormKind::TopLevel) {}
};

inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A point of a graph's user scale in its picture's pixels, worked out from
// the picture's size (the scale fills it inside its one-pixel border).
inline QPoint PixelDi(const PictureBox& pic, double x, double y)
{
    const Scala& sc = pic.image().scala();
    return QPoint(int(std::lround(1 + (x - sc.left) / sc.width * (pic.width() - 2))),
                  int(std::lround(1 + (y - sc.top) / sc.height * (pic.height() - 2))));
}

// A graph picture as it was painted (a window's grab, or a picture painted
// into `area` of an image), and where a point of its user scale falls on it.
struct Dipinto {
    QImage img;
    Scala scala;
    QRectF area;

    // The picture box as the window shows it: the scale fills it inside its
    // one-pixel border.
    static Dipinto DiFinestra(PictureBox& pic)
    {
        return {pic.grab().toImage(), pic.image().scala(), QRectF(1, 1, pic.width() - 2, pic.height() - 2)};
    }
    QPoint Pixel(double x, double y) const
    {
        return QPoint(int(std::lround(area.left() + scala.normaleX(x) * area.width())),
                      int(std::lround(area.top() + (y - scala.top) / scala.height * area.height())));
    }
    // Whether a pixel of the colour (0x00BBGGRR) lies within `raggio` pixels
    // of the point. An antialiased curve one pixel wide is its colour blended
    // with the white under it: a pixel counts when it is that blend, at least
    // half the colour (a grey grid line is no black curve).
    bool Colore(double x, double y, std::uint32_t colore, int raggio = 2) const
    {
        const QColor c = ColourOf(colore);
        const double cc[] = {255.0 - c.red(), 255.0 - c.green(), 255.0 - c.blue()};
        const QPoint centro = Pixel(x, y);
        for (int dy = -raggio; dy <= raggio; ++dy)
            for (int dx = -raggio; dx <= raggio; ++dx) {
                const QPoint q = centro + QPoint(dx, dy);
                if (!img.valid(q))
                    continue;
                const QColor v = img.pixelColor(q);
                const double vv[] = {255.0 - v.red(), 255.0 - v.green(), 255.0 - v.blue()};
                // The share of the colour, fitted over the three channels.
                double num = 0, den = 0;
                for (int k = 0; k < 3; ++k) {
                    num += vv[k] * cc[k];
                    den += cc[k] * cc[k];
                }
                const double t = num / den;
                double scarto = 0;
                for (int k = 0; k < 3; ++k)
                    scarto = std::max(scarto, std::abs(vv[k] - t * cc[k]));
                if (t >= 0.5 && scarto < 24)
                    return true;
            }
        return false;
    }
    // Whether any pixel of the rectangle (in pixels) is dark: text or a line.
    bool Inchiostro(const QRect& r) const
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.valid(x, y) && qGray(img.pixel(x, y)) < 96)
                    return true;
        return false;
    }
};

struct Grafici : ::testing::Test {
    Fixture fx;
    Program& p = fx.p();
    DesignState& s = p.stato;
    Mdithsm frame{p};
    ApritoriGrafici& apritori = RegistraFinestreGrafici(p);

    Grafici()
    {
        frame.resize(1400, 900);
        frame.show();
        p.finestre.add("frmthsm", [this]() -> Form& {
            return p.windows.get<Scheda>([this] { return new Scheda(p.windows); });
        });
        p.finestre.add("frmfiltri", [this]() -> Form& {
            return p.windows.get<Filtri>([this] { return new Filtri(p.windows); });
        });
        p.finestre.add("frmcalcolatrice", [this]() -> Form& {
            return p.windows.get<Calcolatrice>([this] { return new Calcolatrice(p.windows); });
        });
        p.finestre.add("frmAbout", [this]() -> Form& {
            return p.windows.get<About>([this] { return new About(p.windows); });
        });
        RispostaChiusa(s.CassaX, s.CassaY, 45, 0.707);
        s.OffsetGrafico = AltezzaGrafico(s.CassaY);
    }
    ~Grafici() override { flush(); }

    template <class F = Form>
    F& finestra(const char* nome)
    {
        return dynamic_cast<F&>(*p.windows.findByName(nome));
    }
    Form& tocca(const char* nome) { return dynamic_cast<Form&>(p.finestre.Finestra(nome)); }
    QAction* azione(Form& f, const char* nome) { return f.findChild<QAction*>(nome); }
    std::vector<std::string> pila()
    {
        std::vector<std::string> out;
        for (QMdiSubWindow* w : frame.mdiArea()->subWindowList(QMdiArea::StackingOrder))
            out.push_back(qobject_cast<Form*>(w->widget())->formName());
        return out;
    }
};

}  // namespace bw::test
