#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/SfondoCornice.h"
#include "tests/support/Attendi.h"

namespace bw {
namespace {

// The background as drawn straight, with nothing kept: what the frame must
// show at that size whatever it keeps between repaints.
QImage Atteso(QSize dimensione)
{
    QImage img(dimensione, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&img);
    QSvgRenderer disegno(QStringLiteral(":/background.svg"));
    DisegnaSfondoCornice(painter, QRect(QPoint(0, 0), dimensione), disegno);
    return img;
}

// The area painted as the window paints it: into an image of the window's
// own format.
QImage Dipinto(AreaFigli& area)
{
    QImage::Format formato = QImage::Format_ARGB32_Premultiplied;
    if (QBackingStore* negozio = area.window()->backingStore();
        negozio && negozio->paintDevice()->devType() == QInternal::Image)
        formato = static_cast<QImage*>(negozio->paintDevice())->format();
    QImage img(area.viewport()->size(), formato);
    img.fill(Qt::red);
    area.viewport()->render(&img);
    return img;
}

void Attendi(AreaFigli& area)
{
    test::Attendi([&area] { return area.SfondoPronto(); }, 500);
}

// The frame's background is drawn once per size: repaints at the size it
// has copy it, each change of size draws it again, and the copy shows what a
// drawing at that size shows.
TEST(SfondoCornice, DrawnOncePerSizeAndTheSameAsDrawnStraight)
{
    QWidget cornice;
    cornice.resize(640, 480);
    auto* area = new AreaFigli(&cornice);
    area->setGeometry(0, 0, 640, 480);
    cornice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cornice));
    Attendi(*area);
    ASSERT_TRUE(area->SfondoPronto());

    for (const QSize dimensione : {QSize(640, 480), QSize(500, 350), QSize(640, 480)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(dimensione.width()).arg(dimensione.height()).toStdString());
        const bool nuova = area->size() != dimensione;
        const int prima = area->DisegniSfondo();
        area->resize(dimensione);
        area->viewport()->repaint();
        Attendi(*area);
        ASSERT_TRUE(area->SfondoPronto());
        const int dopoNuova = area->DisegniSfondo();
        // A new size: drawn once into the window, once into its image.
        EXPECT_EQ(dopoNuova - prima, nuova ? 2 : 0);
        for (int i = 0; i < 3; ++i)
            area->viewport()->repaint();
        const QImage visto = Dipinto(*area);
        EXPECT_EQ(area->DisegniSfondo(), dopoNuova);
        EXPECT_TRUE(visto == Atteso(area->viewport()->size()).convertToFormat(visto.format()));
    }
}

}  // namespace
}  // namespace bw
