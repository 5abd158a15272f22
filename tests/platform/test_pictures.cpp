// The line drawings compiled into the program: each must load, carry a
// viewBox (so it scales to its place), draw something, and keep clear of its
// own edges (a label or an arrow crossing the viewBox would be cut off).
// With BW_PICTURE_DIR set, the pictures are also written there as PNG at their
// display size and at twice that size, on the window's grey, for a visual check.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace bw {
namespace {

struct Picture {
    const char* path;
    int width;   // size of the place it is shown in, in pixels
    int height;
};

const Picture kPictures[] = {
    {":/pictures/circuito_equivalente.svg", 400, 270},
    {":/pictures/trasduttore_en.svg", 300, 370},
    {":/pictures/trasduttore_it.svg", 300, 370},
    {":/pictures/cassa_prismatica.svg", 135, 160},
    {":/pictures/cassa_trapezoidale.svg", 135, 160},
    {":/pictures/condotto_tondo.svg", 60, 60},
    {":/pictures/condotto_rettangolare.svg", 60, 60},
};

QImage renderAt(QSvgRenderer& svg, QSize size, QColor background)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// Fitted into a place with the aspect ratio kept, centred, as the windows show it.
void writeForEyes(QSvgRenderer& svg, const Picture& pic, const QString& dir)
{
    const QSizeF vb = svg.viewBoxF().size();
    for (int scale : {1, 2}) {
        const QSize place(pic.width * scale, pic.height * scale);
        QImage img(place, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(240, 240, 240));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QSizeF fit = vb.scaled(QSizeF(place), Qt::KeepAspectRatio);
        svg.render(&p, QRectF(QPointF((place.width() - fit.width()) / 2, (place.height() - fit.height()) / 2), fit));
        p.end();
        const QString name = QFileInfo(QString::fromLatin1(pic.path)).completeBaseName();
        img.save(dir + QStringLiteral("/%1@%2x.png").arg(name).arg(scale));
    }
}

TEST(Pictures, LoadScaleAndStayInsideTheirViewBox)
{
    const QString dumpDir = qEnvironmentVariable("BW_PICTURE_DIR");
    for (const Picture& pic : kPictures) {
        SCOPED_TRACE(pic.path);
        QSvgRenderer svg{QString::fromLatin1(pic.path)};
        ASSERT_TRUE(svg.isValid());
        const QRectF vb = svg.viewBoxF();
        ASSERT_GT(vb.width(), 0);
        ASSERT_GT(vb.height(), 0);

        // Four pixels per drawing unit, exactly the viewBox's proportions.
        const QSize size(qRound(vb.width() * 4), qRound(vb.height() * 4));
        const QImage img = renderAt(svg, size, Qt::transparent);
        int inked = 0, onEdge = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(img.pixel(x, y)) < 24)
                    continue;
                ++inked;
                if (x < 2 || y < 2 || x >= img.width() - 2 || y >= img.height() - 2)
                    ++onEdge;
            }
        EXPECT_GT(inked, size.width() * size.height() / 50) << "nearly blank";
        EXPECT_EQ(onEdge, 0) << "drawing touches the edge of its viewBox";

        if (!dumpDir.isEmpty() && QDir().mkpath(dumpDir))
            writeForEyes(svg, pic, dumpDir);
    }
}

}  // namespace
}  // namespace bw
