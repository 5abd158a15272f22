/*
 * Turns a form whose layout already stands into a fixed-size dialog of the main frame, if there is
 * one.
 */
#include "app/Dialoghi.h"

#include <QLayout>

#include "platform/Placement.h"
#include "platform/Form.h"

namespace bw {

void ComeDialogoDelFrame(Form& dialogo, const WindowRegistry& windows)
{
    constexpr Qt::WindowFlags Dialogo = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Parent and flags go in together: setParent with the parent alone would reset the window
    // flags and embed the form in the frame.
    if (QWidget* frame = FrameWindow(windows))
        dialogo.setParent(frame, Dialogo);
    else
        dialogo.setWindowFlags(Dialogo);
    if (dialogo.layout())
        dialogo.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace bw
