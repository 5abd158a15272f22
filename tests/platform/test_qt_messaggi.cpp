#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "platform/QtMessageService.h"

namespace bw {
namespace {

// What a real box showed before it was closed.
struct Visto {
    QImage icona;
    QString titolo, testo;
};

Visto MostraEChiudi(QtMessageService& qt, Icon icon, const std::string& testo)
{
    Visto visto;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            visto = {box->iconPixmap().toImage(), box->windowTitle(), box->text()};
            box->close();
        }
    });
    timer.start();
    qt.show(testo, "Basswright", icon, Buttons::OK);
    return visto;
}

// Each box shows the desktop's picture for its kind, the first of its kind
// and every later one alike, whatever kinds came between.
TEST(QtMessaggi, EachBoxShowsThePictureOfItsKind)
{
    struct Caso {
        Icon icon;
        std::optional<QStyle::StandardPixmap> figura;  // none: no picture
    };
    const Caso casi[] = {
        {Icon::Information, QStyle::SP_MessageBoxInformation}, {Icon::Critical, QStyle::SP_MessageBoxCritical},
        {Icon::Question, QStyle::SP_MessageBoxQuestion},       {Icon::Exclamation, QStyle::SP_MessageBoxWarning},
        {Icon::None, std::nullopt},
    };
    // The style's picture at the size it gives a box's icon.
    const auto atteso = [](const Caso& c) {
        if (!c.figura)
            return QImage();
        QStyle* stile = QApplication::style();
        const int lato = stile->pixelMetric(QStyle::PM_MessageBoxIconSize);
        return stile->standardIcon(*c.figura).pixmap(QSize(lato, lato), qApp->devicePixelRatio()).toImage();
    };
    QtMessageService qt;
    for (int giro = 0; giro < 2; ++giro) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << "round " << giro << ", kind " << int(c.icon));
            const std::string testo = "Vb = " + std::to_string(40 + giro) + " l";
            const Visto visto = MostraEChiudi(qt, c.icon, testo);
            EXPECT_EQ(visto.titolo.toStdString(), "Basswright");
            EXPECT_EQ(visto.testo.toStdString(), testo);
            const QImage figura = atteso(c);
            ASSERT_EQ(visto.icona.isNull(), figura.isNull());
            EXPECT_TRUE(visto.icona == figura.convertToFormat(visto.icona.format()));
        }
    }
}

}  // namespace
}  // namespace bw
