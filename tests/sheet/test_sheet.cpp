// The design sheet: its Load, captions, page switching, the air on the
// Settings page, the two New Project commands, and pictures of its pages.
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <gtest/gtest.h>

#include "app/Mdithsm.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Scripted.h"

namespace bw {
namespace {

using test::Fixture;

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Foglio_ : ::testing::Test {
    Fixture fx;
    Program& p = fx.p();
    DesignState& s = p.stato;
    Mdithsm frame{p};
    Foglio_()
    {
        RegistraFoglio(p);
        frame.resize(1300, 900);
        frame.show();
    }
    ~Foglio_() override { flush(); }
};

// Pictures of the pages in English for eyes (build/sheet-<page>.png). The
// test only checks that they are written.
TEST_F(Foglio_, PicturesOfEachPage)
{
    frame.mnuinsmanuale_Click();
    Frmthsm& f = Foglio(p);
    for (const char* chiave : {"gen", "par", "dim", "imp"}) {
        f.SelezionaScheda(std::string(chiave));
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral(BW_BUILD_DIR "/sheet-%1.png").arg(chiave)));
    }
    // The box page as each box type shows it.
    for (const char* chiave : {"chi", "ref"}) {
        f.SetVisible("fraimpo", false);
        f.SetVisible("frabox", true);
        f.SetEnabled("frabox", true);
        const bool reflex = std::string(chiave) == "ref";
        f.SetVisible("fravented", reflex);
        f.SetVisible("fratiporispo", !reflex);
        f.SetVisible("fraql", reflex);
        f.SetCaption("lblUoX", "Cm");
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral(BW_BUILD_DIR "/sheet-%1.png").arg(chiave)));
    }
}

}  // namespace
}  // namespace bw
