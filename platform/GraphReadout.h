#pragma once
// The read-out box under the mouse on a graph picture (model/LetturaMouse):
// a small frameless box inside the picture, hidden until a button goes down
// on it. It takes neither the focus nor the mouse, so the graph keeps the
// press. Every graph window and the phase-offset tool use it.

#include <QString>

#include "model/curves/LetturaMouse.h"

class QLineEdit;
class QFont;

namespace bw {

class Form;
class PictureBox;

// Makes the box `nome` inside the picture, in the read-out's colours.
QLineEdit* MakeReadout(Form& w, PictureBox& grafico, const QString& nome);

// The decimal separator of the program's locale (the system's, unless a
// test sets another), as the read-outs write it.
char DecimalSeparator();

// Shows the read-out of a press at (X, Y) on a graph of kind `tipo`: its
// text and place by LeggiSottoMouse, `altezzaTw` the box's height in twips.
// The box is sized in the graph's units; its type (from `corpo`) shrinks
// until the text fits, and below 6.5 pt the box widens away from the
// pointer instead.
void ShowReadout(QLineEdit& box, PictureBox& grafico, TipoGrafico tipo, QFont corpo, int altezzaTw,
                   float X, float Y);

}  // namespace bw
