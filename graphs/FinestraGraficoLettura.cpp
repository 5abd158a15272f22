// The read-out under the mouse on every graph window: a press on the graph
// picture shows, in a small box beside the pointer, the frequency and the
// graph's value there (model/LetturaMouse); the release hides it. While the
// button is held the box keeps its place and its text: moving the mouse
// changes nothing, and a new press replaces both.
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "graphs/FinestraGrafico.h"
#include "platform/Colours.h"

namespace bw {

namespace {

// The decimal separator of the program's locale (the system's, unless a
// test sets another), as the read-outs write it.
char SeparatoreDecimale()
{
    const QString punto = QLocale().decimalPoint();
    return punto.size() == 1 && punto[0].unicode() < 128 ? char(punto[0].unicode()) : '.';
}

// The box is as wide as the two numbers have characters, in the graph's
// horizontal units; the text it shows is longer by the units and the
// separators. Its type shrinks until that text fits, down to this size;
// below it the box widens instead, away from the pointer.
constexpr double CorpoMinimo = 6.5;  // points
// What a frameless line edit keeps beside its text, pixels.
constexpr double MargineTesto = 6;

}  // namespace

void FinestraGrafico::CostruisciLettura()
{
    // Inside the graph, hidden until a button goes down on it; it takes
    // neither the focus nor the mouse, so the graph keeps the press.
    lettura_ = new QLineEdit(grafico_);
    lettura_->setObjectName(d_.tipo == TipoGrafico::Fase ? QStringLiteral("txtposFase")
                                                         : QStringLiteral("txtpos"));
    lettura_->setReadOnly(true);
    lettura_->setFrame(false);
    lettura_->setFocusPolicy(Qt::NoFocus);
    lettura_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lettura_->setAlignment(Qt::AlignCenter);
    lettura_->hide();
    const std::string nome = lettura_->objectName().toStdString();
    SetBackColor(nome, ColoreBarraTitoloAttiva);
    SetForeColor(nome, ColoreMenu);
    grafico_->MouseDown = [this](int b, int s, float x, float y) { Grafico_MouseDown(b, s, x, y); };
    grafico_->MouseUp = [this](int b, int s, float x, float y) { Grafico_MouseUp(b, s, x, y); };
}

void FinestraGrafico::AltezzaLettura(int twips)
{
    altezzaLetturaTw_ = twips;
}

void FinestraGrafico::Grafico_MouseDown(int, int, float X, float Y)
{
    // Every button shows the read-out.
    const Scala& scala = grafico_->immagine().scala();
    const QRectF area = grafico_->areaScala();
    const LetturaMouse l =
        LeggiSottoMouse(d_.tipo, scala, area.height() * TwipsPerPixel, X, Y, SeparatoreDecimale());
    const QString testo = QString::fromStdString(l.testo);

    // From the graph's units to the picture's pixels.
    const QPointF angolo = grafico_->inPixel({l.left, l.top});
    const double unita = scala.width != 0 ? area.width() / scala.width : 0;
    double sinistra = angolo.x();
    double larga = l.width * unita;

    QFont corpo = font();
    double serve = QFontMetricsF(corpo).horizontalAdvance(testo) + MargineTesto;
    for (int i = 0; i < 4 && serve > larga && corpo.pointSizeF() > CorpoMinimo; ++i) {
        const double rapporto = (larga - MargineTesto) / (serve - MargineTesto);
        corpo.setPointSizeF(std::max(CorpoMinimo, corpo.pointSizeF() * std::min(rapporto, 0.97)));
        serve = QFontMetricsF(corpo).horizontalAdvance(testo) + MargineTesto;
    }
    if (serve > larga) {
        // Left of the pointer the right edge stays one unit from it.
        if (l.left < X)
            sinistra -= serve - larga;
        larga = serve;
    }
    lettura_->setFont(corpo);
    lettura_->setText(testo);
    lettura_->setCursorPosition(0);
    lettura_->setGeometry(int(std::floor(sinistra)), int(std::floor(angolo.y())),
                          int(std::ceil(larga)), Twips(altezzaLetturaTw_));
    lettura_->show();
}

void FinestraGrafico::Grafico_MouseUp(int, int, float, float)
{
    lettura_->hide();
}

}  // namespace bw
