#pragma once
// What the project's small dialogs share: they stand above the main frame
// (a dialog of its own, not a child window inside it) and open centred on
// it, and a menu bar of their own holds their one command.

#include <QPoint>
#include <QRect>
#include <QSize>

class QAction;
class QWidget;

namespace bw {

struct Program;
class Form;

// Where a dialog of the given size stands centred on the frame's rectangle
// (both with their borders, in screen coordinates).
QPoint PosizioneCentrata(const QRect& cornice, const QSize& dialogo);

// Makes the loaded window a dialog of the main frame (kept in front of it)
// with its size fixed to its contents, centred on the frame. Without a
// frame it stays a window of its own, centred on nothing.
void PreparaDialogo(Form& dialogo, Program& p);

// A menu bar at the top of the dialog with one command on it, named `nome`.
QAction* ComandoDiMenu(Form& dialogo, const char* nome);

}  // namespace bw
