// The picture box's mouse: the pointer in the picture's user scale, the
// button and the shift state as the handlers take them, and the release
// told to the picture that took the press wherever it happens.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/Form.h"  // before the controls, which need it whole
#include "platform/Controls.h"
#include "platform/Picture.h"

namespace bw {
namespace {

struct Evento {
    bool giu;
    int bottone, shift;
    float x, y;
};

TEST(PictureBox, TellsTheMouseInItsUserScale)
{
    QWidget finestra;
    finestra.resize(900, 700);
    // An impedance graph: x 10 .. 86, y 0 .. 60, inside a one-pixel border
    // of a 762 x 602 picture, so a pixel is 0.1 unit across and down.
    auto* pic = new PictureBox(QStringLiteral("pctgrafimp"), Scala{10, 0, 76, 60}, QSize(762, 602),
                               &finestra);
    pic->setGeometry(20, 30, 762, 602);
    finestra.show();
    std::vector<Evento> eventi;
    pic->MouseDown = [&](int b, int s, float x, float y) { eventi.push_back({true, b, s, x, y}); };
    pic->MouseUp = [&](int b, int s, float x, float y) { eventi.push_back({false, b, s, x, y}); };

    QTest::mousePress(finestra.windowHandle(), Qt::RightButton, Qt::ShiftModifier,
                      QPoint(20 + 501, 30 + 201));
    QTest::mouseMove(finestra.windowHandle(), QPoint(20 + 600, 30 + 300));  // tells nothing
    // Released beyond the picture's right and bottom edges.
    QTest::mouseRelease(finestra.windowHandle(), Qt::RightButton, Qt::ControlModifier,
                        QPoint(20 + 781, 30 + 621));
    QTest::mousePress(finestra.windowHandle(), Qt::LeftButton, {}, QPoint(20 + 1, 30 + 1));
    QTest::mouseRelease(finestra.windowHandle(), Qt::LeftButton, {}, QPoint(20 + 1, 30 + 1));

    ASSERT_EQ(eventi.size(), 4u);
    EXPECT_TRUE(eventi[0].giu);
    EXPECT_EQ(eventi[0].bottone, MouseRight);
    EXPECT_EQ(eventi[0].shift, ShiftKey);
    EXPECT_NEAR(eventi[0].x, 60, 1e-4);
    EXPECT_NEAR(eventi[0].y, 20, 1e-4);
    EXPECT_FALSE(eventi[1].giu);
    EXPECT_EQ(eventi[1].bottone, MouseRight);
    EXPECT_EQ(eventi[1].shift, CtrlKey);
    EXPECT_NEAR(eventi[1].x, 88, 1e-4);  // outside the scale, as the pointer is
    EXPECT_NEAR(eventi[1].y, 62, 1e-4);
    EXPECT_EQ(eventi[2].bottone, MouseLeft);
    EXPECT_NEAR(eventi[2].x, 10, 1e-4);  // the top-left corner of the scale
    EXPECT_NEAR(eventi[2].y, 0, 1e-4);

    // And back: the user scale's corners in the picture's pixels.
    EXPECT_EQ(pic->toPixel({10, 0}), QPointF(1, 1));
    EXPECT_EQ(pic->toPixel({86, 60}), QPointF(761, 601));
}

}  // namespace
}  // namespace bw
