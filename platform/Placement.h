#pragma once
// Where a separate window (a tool, a dialog) places itself when it loads:
// centred by the main frame's outer size.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace bw {

class Form;
class WindowRegistry;

// The main frame's window, or null while no frame stands.
QWidget* FrameWindow(const WindowRegistry& windows);

enum class Centring {
    // By the frame's size alone, from the screen's corner: centred on the
    // frame when the frame stands in that corner.
    ByFrameSize,
    // On the frame, wherever it stands.
    OnFrame,
};

// The top-left corner of a window whose outer size is `propria`, for a
// frame whose outer rectangle is `frame`: Top = (frame's height - own
// height) / 2, Left = (frame's width - own width) / 2, plus the frame's own
// corner with OnFrame.
QPoint CentredPlace(const QRect& frame, const QSize& propria, Centring c);

// Places a separate window so, by its outer size as its layout sets it.
// A window not yet on the screen has no border of its own yet: it is
// reckoned with the border the desktop gives the frame. Nothing happens
// while no frame stands.
void CenterOnFrame(Form& f, const WindowRegistry& windows, Centring c);

}  // namespace bw
