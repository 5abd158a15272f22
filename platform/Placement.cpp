#include "platform/Placement.h"

#include <QLayout>
#include <QMdiArea>

#include "platform/Form.h"

namespace bw {

QWidget* FrameWindow(const WindowRegistry& windows)
{
    // The frame is the window that holds the child windows' area.
    if (QMdiArea* area = windows.mdiArea())
        return area->window();
    return nullptr;
}

QPoint CentredPlace(const QRect& frame, const QSize& propria, Centring c)
{
    QPoint posto((frame.width() - propria.width()) / 2, (frame.height() - propria.height()) / 2);
    if (c == Centring::OnFrame)
        posto += frame.topLeft();
    return posto;
}

void CenterOnFrame(Form& f, const WindowRegistry& windows, Centring c)
{
    const QWidget* frame = FrameWindow(windows);
    if (!frame)
        return;
    // Its size as it will stand on the screen: styled, laid out, bordered.
    f.ensurePolished();
    if (f.layout())
        f.layout()->activate();
    QSize propria = f.frameGeometry().size();
    if (!f.isVisible())
        propria += frame->frameGeometry().size() - frame->geometry().size();
    f.move(CentredPlace(frame->frameGeometry(), propria, c));
}

}  // namespace bw
