// Every caption of the sheet shows whole: on each page, in both languages,
// each label, frame title, button and tab text fits its control, and each
// control and picture stands inside its page, at the sheet's fixed size.
// ctest runs these a second time with the desktop scaled by 2
// (Didascalie.ScaleFactor2).
#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <gtest/gtest.h>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

QString SenzaAcceleratore(QString t)
{
    return t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The widest line of a text in a font.
double Larghezza(const QFontMetricsF& fm, const QString& testo)
{
    double l = 0;
    for (const QString& riga : SenzaAcceleratore(testo).split(QLatin1Char('\n')))
        l = std::max(l, fm.horizontalAdvance(riga));
    return l;
}

// What a control of a page must keep: its whole rectangle inside the page.
void DentroLaPagina(QWidget* w, QWidget* pagina, const std::string& nome)
{
    const QRect r(w->mapTo(pagina, QPoint(0, 0)), w->size());
    EXPECT_TRUE(pagina->rect().contains(r)) << nome << " at " << r.x() << "," << r.y() << " " << r.width()
                                            << "x" << r.height() << " outside its page "
                                            << pagina->width() << "x" << pagina->height();
}

void ControllaPagina(Frmthsm& f, const char* frame)
{
    auto* pagina = f.findChild<QGroupBox*>(frame);
    ASSERT_TRUE(pagina);
    for (QWidget* w : pagina->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(pagina) || w->objectName().isEmpty())
            continue;
        const std::string nome = w->objectName().toStdString();
        SCOPED_TRACE(nome);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty())
                continue;
            const QFontMetricsF fm(l->font());
            EXPECT_LE(Larghezza(fm, l->text()), l->contentsRect().width() + 0.5)
                << '"' << l->text().toStdString() << "\" cut";
            EXPECT_GE(l->contentsRect().height() + 0.5, fm.height()) << l->text().toStdString();
            DentroLaPagina(l, pagina, nome);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(Larghezza(QFontMetricsF(g->font()), g->title()), g->width())
                << '"' << g->title().toStdString() << "\" cut";
            DentroLaPagina(g, pagina, nome);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_LE(Larghezza(QFontMetricsF(b->font()), b->text()) + 6, b->width())
                << '"' << b->text().toStdString() << "\" cut";
            DentroLaPagina(b, pagina, nome);
        } else if (dynamic_cast<Control*>(w)) {
            DentroLaPagina(w, pagina, nome);  // fields, combos, pictures
        }
    }
}

TEST(Didascalie, EveryCaptionAndPictureShowsWholeOnEveryPage)
{
    for (Language lingua : {Language::English, Language::Italian}) {
        SCOPED_TRACE(lingua == Language::Italian ? "Italian" : "English");
        Ambiente a(lingua);
        a.frame.mnuinsmanuale_Click();
        Frmthsm& f = a.foglio();
        struct Pagina {
            const char *chiave, *frame;
        };
        for (const Pagina pg : {Pagina{"gen", "fragenerale"}, Pagina{"par", "frathsm"},
                                Pagina{"dim", "fradim"}, Pagina{"imp", "fraimpo"}}) {
            SCOPED_TRACE(pg.chiave);
            f.TabStrip1->Select(std::string(pg.chiave));
            QCoreApplication::processEvents();
            ControllaPagina(f, pg.frame);
        }
        for (const char* chiave : {"chi", "ref"}) {
            SCOPED_TRACE(chiave);
            f.AggiungiSchedaCassa(chiave);  // and selects it
            QCoreApplication::processEvents();
            ControllaPagina(f, "frabox");
            // The tabs' captions, the box tab's among them.
            auto* schede = f.findChild<QTabBar*>();
            ASSERT_TRUE(schede);
            for (int i = 0; i < schede->count(); ++i)
                EXPECT_LE(Larghezza(QFontMetricsF(schede->font()), schede->tabText(i)),
                          schede->tabRect(i).width())
                    << schede->tabText(i).toStdString();
            f.RimuoviSchedaCassa();
        }
    }
}

}  // namespace
}  // namespace bw::test
