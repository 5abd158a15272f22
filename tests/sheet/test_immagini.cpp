// Pictures of the sheet's pages for eyes (build/sheet-<page>.png in English,
// build/sheet-it-<page>.png in Italian), and of a woofer's data typed page
// by page with the keyboard alone (build/sheet-keys-<page>.png). The tests
// check what the keys did, not the pixels.
#include <QApplication>
#include <QCoreApplication>
#include <QWindow>
#include <gtest/gtest.h>

#include "model/state/Numeri.h"
#include "model/fields/RegoleCampi.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

TEST(FoglioPerGliOcchi, PicturesOfEachPage)
{
    for (Language lingua : {Language::English, Language::Italian}) {
        Ambiente a(lingua);
        const QString prefisso = lingua == Language::English ? QStringLiteral("sheet-") : QStringLiteral("sheet-it-");
        a.frame.mnuinsmanuale_Click();
        Frmthsm& f = a.foglio();
        for (const char* chiave : {"gen", "par", "dim", "imp"}) {
            f.TabStrip1->Select(std::string(chiave));
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.grab().save(QStringLiteral(BW_BUILD_DIR "/%1%2.png").arg(prefisso, chiave)));
        }
        // The box page as each box type shows it.
        for (const char* chiave : {"chi", "ref"}) {
            f.AggiungiSchedaCassa(chiave);
            EXPECT_EQ(f.TabStrip1->Caption(4), a.p.str(chiave == std::string("chi") ? 210 : 211));
            EXPECT_EQ(f.TabStrip1->Key(5), "imp");
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.grab().save(QStringLiteral(BW_BUILD_DIR "/%1%2.png").arg(prefisso, chiave)));
            f.RimuoviSchedaCassa();
        }
        if (lingua == Language::English) {
            f.TabStrip1->Select(1);
            QCoreApplication::processEvents();
            EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/sheet-in-frame.png")));
        }
    }
}

// A builder types a woofer's data with the keyboard alone, as it reaches
// the window: keys go to whatever has the focus.
TEST(FoglioPerGliOcchi, AWoofersDataTypedWithTheKeyboard)
{
    Ambiente a;
    a.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a.frame));
    a.frame.mnuinsmanuale_Click();
    Frmthsm& f = a.foglio();
    QWindow* w = a.frame.windowHandle();
    auto scrivi = [&](const char* testo) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(testo));
        a.consegna();
    };
    auto tasto = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, k, m);
        a.consegna();
    };
    auto riga = [&](const char* testo) {  // a field, then Enter
        scrivi(testo);
        tasto(Qt::Key_Return);
    };
    auto foto = [&](const char* pagina) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/sheet-keys-%1.png").arg(pagina)));
    };

    // General: the identity, Enter moving on; the comment, Tab out of it.
    ASSERT_EQ(a.focus(), "txtproduttore");
    for (const char* t : {"Fabbrica", "Serie W", "W12-8", "Scheda tecnica"})
        riga(t);
    tasto(Qt::Key_Return);  // the date stays
    scrivi("Prova");
    tasto(Qt::Key_Tab);
    ASSERT_EQ(a.focus(), "txtpotenza");
    a.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    scrivi("W");  // refused
    a.fx.msg.verify();
    for (const char* t : {"150", "8", "89,5", "10", "6", "0.5", "0.9"})
        riga(t);
    tasto(Qt::Key_Return);  // the voice coils: on to Next
    EXPECT_EQ(a.focus(), "cmdnext");
    EXPECT_TRUE(f.Enabled("cmdnext"));
    EXPECT_EQ(f.Text("txtsensibilita"), "89.5");
    foto("gen");

    // Next by Space: the Parameters page, Zmax locked so Fs first.
    tasto(Qt::Key_Space);
    ASSERT_EQ(a.focus(), "txtfs");
    for (const char* t : {"28", "5.6", "4.2", "9.1"})
        riga(t);
    ASSERT_EQ(a.focus(), "txtd");
    scrivi("200");
    tasto(Qt::Key_Tab);  // Sd, derived and locked
    EXPECT_EQ(f.Text("txtsd"), "0.03141");
    tasto(Qt::Key_Tab);
    for (const char* t : {"0.38", "0.35", "0.031"})
        riga(t);
    ASSERT_EQ(a.focus(), "txtvas");  // left empty: derived by Compute
    tasto(Qt::Key_Tab);
    EXPECT_EQ(a.focus(), "cmdcalcola");
    EXPECT_TRUE(f.Enabled("cmdcalcola"));
    foto("par");

    // The Dimensions page from the tab strip: Shift+Tab back to it, then
    // the arrow to the next tab.
    while (a.focus() != "TabStrip1")
        tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    tasto(Qt::Key_Right);
    ASSERT_EQ(f.TabStrip1->SelectedKey(), "dim");
    ASSERT_EQ(a.focus(), "txtforo");
    for (const char* t : {"282", "120", "156", "20", "310", "8"})
        riga(t);
    ASSERT_EQ(a.focus(), "txtdiambob");
    riga("50");  // the volume, and the focus stays
    EXPECT_EQ(a.focus(), "txtdiambob");
    EXPECT_EQ(f.Text("txtvolume"), FormattaNumero(VolumeTrasduttore({"120", "282", "156", "20", "8", "50"})));
    tasto(Qt::Key_Tab);
    tasto(Qt::Key_Tab);
    EXPECT_EQ(a.focus(), "cmdnext1");
    foto("dim");

    // Settings, with the keyboard: back to the tabs, two to the right.
    while (a.focus() != "TabStrip1")
        tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    tasto(Qt::Key_Right);
    ASSERT_EQ(f.TabStrip1->SelectedKey(), "imp");
    riga("20");
    EXPECT_EQ(a.focus(), "txtpressione");
    EXPECT_TRUE(a.s.AriaCambiata);
    foto("imp");
    EXPECT_TRUE(a.s.Modificato);
}

}  // namespace
}  // namespace bw::test
