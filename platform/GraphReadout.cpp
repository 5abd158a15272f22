#include "platform/GraphReadout.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/Colours.h"
#include "platform/Form.h"
#include "platform/Picture.h"

namespace bw {

namespace {

// The box is as wide as the two numbers have characters, in the graph's
// horizontal units; the text it shows is longer by the units and the
// separators. Its type shrinks until that text fits, down to this size;
// below it the box widens instead, away from the pointer.
constexpr double SmallestPointSize = 6.5;  // points
// What a frameless line edit keeps beside its text, pixels.
constexpr double TextMargin = 6;

}  // namespace

QLineEdit* MakeReadout(Form& w, PictureBox& grafico, const QString& nome)
{
    auto* box = new QLineEdit(&grafico);
    box->setObjectName(nome);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setAlignment(Qt::AlignCenter);
    box->hide();
    const std::string n = nome.toStdString();
    w.SetBackColor(n, ColoreBarraTitoloAttiva);
    w.SetForeColor(n, ColoreMenu);
    return box;
}

char DecimalSeparator()
{
    const QString punto = QLocale().decimalPoint();
    return punto.size() == 1 && punto[0].unicode() < 128 ? char(punto[0].unicode()) : '.';
}

void ShowReadout(QLineEdit& box, PictureBox& grafico, TipoGrafico tipo, QFont corpo, int altezzaTw,
                   float X, float Y)
{
    const Scala& scala = grafico.image().scala();
    const QRectF area = grafico.scaleArea();
    const LetturaMouse l =
        LeggiSottoMouse(tipo, scala, area.height() * TwipsPerPixel, X, Y, DecimalSeparator());
    const QString testo = QString::fromStdString(l.testo);

    // From the graph's units to the picture's pixels.
    const QPointF angolo = grafico.toPixel({l.left, l.top});
    const double unita = scala.width != 0 ? area.width() / scala.width : 0;
    double sinistra = angolo.x();
    double larga = l.width * unita;

    double serve = QFontMetricsF(corpo).horizontalAdvance(testo) + TextMargin;
    for (int i = 0; i < 4 && serve > larga && corpo.pointSizeF() > SmallestPointSize; ++i) {
        const double rapporto = (larga - TextMargin) / (serve - TextMargin);
        corpo.setPointSizeF(std::max(SmallestPointSize, corpo.pointSizeF() * std::min(rapporto, 0.97)));
        serve = QFontMetricsF(corpo).horizontalAdvance(testo) + TextMargin;
    }
    if (serve > larga) {
        // Left of the pointer the right edge stays one unit from it.
        if (l.left < X)
            sinistra -= serve - larga;
        larga = serve;
    }
    box.setFont(corpo);
    box.setText(testo);
    box.setCursorPosition(0);
    box.setGeometry(int(std::floor(sinistra)), int(std::floor(angolo.y())), int(std::ceil(larga)),
                    Twips(altezzaTw));
    box.show();
}

}  // namespace bw
