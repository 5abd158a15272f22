// The read-out under the mouse on every graph window: a press on the graph
// picture shows, in a small box beside the pointer, the frequency and the
// graph's value there (model/LetturaMouse); the release hides it. While the
// button is held the box keeps its place and its text: moving the mouse
// changes nothing, and a new press replaces both.
#include <QLineEdit>

#include "graphs/FinestraGrafico.h"
#include "platform/GraphReadout.h"

namespace bw {

void FinestraGrafico::CostruisciLettura()
{
    lettura_ = MakeReadout(*this, *grafico_,
                           d_.tipo == TipoGrafico::Fase ? QStringLiteral("txtposFase") : QStringLiteral("txtpos"));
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
    ShowReadout(*lettura_, *grafico_, d_.tipo, font(), altezzaLetturaTw_, X, Y);
}

void FinestraGrafico::Grafico_MouseUp(int, int, float, float)
{
    lettura_->hide();
}

}  // namespace bw
