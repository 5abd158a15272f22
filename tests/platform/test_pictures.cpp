// The line drawings compiled into the program: each must load, carry a
// viewBox (so it scales to its place), draw something, and keep clear of its
// own edges (a label or an arrow crossing the viewBox would be cut off).
// With BW_PICTURE_DIR set, the pictures are also written there as PNG at their
// display size and at twice that size, on the window's grey, for a visual check.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace bw {
namespace {

struct Picture {
    const char* path;
    int width;   // size of the place it is shown in, in pixels
    int height;
};

const Picture kPictures[] = {
    {":/pictures/circuito_equivalente_en.svg", 400, 270},
    {":/pictures/circuito_equivalente_it.svg", 400, 270},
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

// The texts a drawing writes, in order.
std::vector<std::string> Testi(const char* path)
{
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QXmlStreamReader xml(&file);
    std::vector<std::string> out;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
            out.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return out;
}

// Each drawing with words speaks one language: every word of its language's
// list is written, none of the other language's, and nothing else but the
// symbols both share (parameter names, subscripts, ratios).
TEST(Pictures, EachDrawingsWordsAreInItsLanguage)
{
    struct Coppia {
        const char *inglese, *italiano;
        std::set<std::string> paroleInglesi, paroleItaliane, simboli;
    };
    const Coppia coppie[] = {
        {":/pictures/circuito_equivalente_en.svg",
         ":/pictures/circuito_equivalente_it.svg",
         {"Electrical part", "Mechanical part", "Acoustic part", "Source", "Equivalent electrical circuit",
          "motional part", "force factor", "cone area", "front and rear", "radiation", "admittances", "f", "r"},
         {"Parte elettrica", "Parte meccanica", "Parte acustica", "Generatore", "Parte elettrica equivalente",
          "parte mozionale", "fattore di forza", "area del cono", "ammettenze di", "radiazione anteriore",
          "e posteriore", "ant", "post"},
         {"R", "e", "L", "Bl : 1", "C", "ms", "M", "md", "1/R", "1 : S", "d", "Y", "ces", "mes", "es", "Bl",
          "S"}},
        {":/pictures/trasduttore_en.svg",
         ":/pictures/trasduttore_it.svg",
         {"Overall diameter", "Cut-out diameter", "Depth", "Magnet depth", "Rim thickness", "Magnet diameter"},
         {"Diametro esterno", "Diametro foro", "Profondità", "Profondità magnete", "Spessore bordo",
          "Diametro magnete"},
         {}},
    };
    for (const Coppia& c : coppie) {
        for (bool inglese : {true, false}) {
            const char* path = inglese ? c.inglese : c.italiano;
            SCOPED_TRACE(path);
            const std::set<std::string>& proprie = inglese ? c.paroleInglesi : c.paroleItaliane;
            const std::set<std::string>& altre = inglese ? c.paroleItaliane : c.paroleInglesi;
            std::set<std::string> scritte;
            for (const std::string& t : Testi(path)) {
                scritte.insert(t);
                EXPECT_TRUE(altre.count(t) == 0) << "the other language's \"" << t << "\"";
                EXPECT_TRUE(proprie.count(t) || c.simboli.count(t)) << "unexpected \"" << t << "\"";
            }
            for (const std::string& p : proprie)
                EXPECT_TRUE(scritte.count(p)) << "missing \"" << p << "\"";
        }
    }
}

}  // namespace
}  // namespace bw
