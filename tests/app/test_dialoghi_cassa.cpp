// The box-type and wiring dialogs: what they show, what closing them does
// in each way, their refusals, and that they act only on a sheet that still
// awaits their answer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/Dialoghi.h"
#include "app/Frmbox.h"
#include "app/Frmwooferconn.h"
#include "tests/sheet/Progetta.h"

namespace bw::test {
namespace {

// The centre of a widget's window on the screen (to a pixel or two: the
// window's border comes with its first showing).
QPoint Centro(const QWidget& w)
{
    return w.frameGeometry().center();
}

// --- Box type --------------------------------------------------------------------

// Compute answered No for a woofer: the dialog open, the sheet awaiting it.
Frmbox& DopoIlNo(AmbienteCassa& a, const Woofer& w)
{
    ScriviWoofer(a, w);
    a.fx.msg.expect(w.domanda, w.titolo, Icon::Information, Buttons::YesNo, Answer::No);
    a.foglio().findChild<QPushButton*>("cmdcalcola")->click();
    a.fx.msg.verify();
    return dynamic_cast<Frmbox&>(a.finestra("frmbox"));
}

TEST(FrmBox, ShowsTheEbpAndPreselectsTheBoxItSuits)
{
    struct Caso {
        double EBP;
        const char *testo, *scelta;
    };
    for (const Caso& c : {Caso{49.99, "49.99", "Closed"}, Caso{50, "50", "Reflex"}, Caso{92.5, "92.5", "Reflex"}}) {
        AmbienteCassa a;
        a.frame.mnuinsmanuale_Click();
        a.s.EBP = c.EBP;
        a.foglio().ChiediTipoCassa();
        auto& d = dynamic_cast<Frmbox&>(a.finestra("frmbox"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), "Box Type");
        EXPECT_EQ(d.Caption("lbltesto"), "Choose the Loudspeaker Enclosure Type");
        EXPECT_EQ(d.Caption("lbltipobox"), "Box Type");
        EXPECT_EQ(d.Caption("lblebp"), "EBP");
        EXPECT_EQ(d.Caption("mnuchiudi"), "&Close");
        EXPECT_EQ(d.Text("txtebp"), c.testo);
        EXPECT_TRUE(d.findChild<QLineEdit*>("txtebp")->isReadOnly());
        EXPECT_EQ(d.Text("cmbtipobox"), c.scelta);
        // A list to choose from, nothing to type: "Reflex" and "Closed" in every language.
        EXPECT_FALSE(d.cmbtipobox->isEditable());
        EXPECT_EQ(d.cmbtipobox->count(), 2);
        EXPECT_EQ(d.cmbtipobox->itemText(0), "Reflex");
        EXPECT_EQ(d.cmbtipobox->itemText(1), "Closed");
        // A dialog of the main frame, centred on it.
        EXPECT_EQ(d.parentWidget(), &a.frame);
        EXPECT_TRUE(d.isWindow());
        EXPECT_LE((Centro(d) - Centro(a.frame)).manhattanLength(), 4);
        if (c.EBP == 49.99) {  // for eyes: build/dialog-box-type.png
            EXPECT_TRUE(d.grab().save(QStringLiteral(BW_BUILD_DIR "/dialog-box-type.png")));
        }
        a.foglio().AnnullaAttese();  // nothing to design from
        d.Unload();
        flush();
    }
    // Italian captions, the same list.
    AmbienteCassa a(Language::Italian);
    a.frame.mnuinsmanuale_Click();
    a.foglio().ChiediTipoCassa();
    auto& d = dynamic_cast<Frmbox&>(a.finestra("frmbox"));
    EXPECT_EQ(d.windowTitle().toStdString(), a.p.str(454));
    EXPECT_EQ(d.cmbtipobox->itemText(0), "Reflex");
}

TEST(FrmBox, EveryWayOfClosingDesignsTheBoxChosen)
{
    enum class Modo { Ok, Menu, CasellaChiudi };
    for (Modo modo : {Modo::Ok, Modo::Menu, Modo::CasellaChiudi}) {
        SCOPED_TRACE(static_cast<int>(modo));
        AmbienteCassa a;
        Frmbox& d = DopoIlNo(a, WooferChiuso());
        d.cmbtipobox->setCurrentIndex(0);  // Reflex, against the recommendation
        switch (modo) {
        case Modo::Ok: d.findChild<QPushButton*>("cmdok")->click(); break;
        case Modo::Menu: d.mnuchiudi->trigger(); break;
        case Modo::CasellaChiudi: d.close(); break;
        }
        flush();
        EXPECT_FALSE(a.p.windows.isLoaded("frmbox"));
        Frmthsm& f = a.foglio();
        EXPECT_EQ(f.TabStrip1->Count(), 5);
        EXPECT_EQ(f.TabStrip1->Key(4), "ref");
        EXPECT_EQ(f.TabStrip1->Caption(4), "Vented Box");
        EXPECT_EQ(f.TabStrip1->SelectedKey(), "ref");
        EXPECT_GT(a.s.VbReflex, 0);
    }
}

// Reset or the sheet's closing while the dialog is open: its answer no
// longer belongs to the project, and closing it only closes it.
TEST(FrmBox, ClosingAfterTheSheetStoppedWaitingDesignsNothing)
{
    {
        SCOPED_TRACE("the wait cancelled");
        AmbienteCassa a;
        Frmbox& d = DopoIlNo(a, WooferChiuso());
        a.foglio().AnnullaAttese();
        d.findChild<QPushButton*>("cmdok")->click();
        flush();
        EXPECT_FALSE(a.p.windows.isLoaded("frmbox"));
        EXPECT_EQ(a.foglio().TabStrip1->Count(), 4);
        EXPECT_EQ(a.s.VbChiusa, 0);
        EXPECT_FALSE(a.p.windows.isLoaded("frmgrafcassa"));
    }
    {
        SCOPED_TRACE("Reset");
        AmbienteCassa a;
        DopoIlNo(a, WooferChiuso());
        a.foglio().cmdreset_Click();
        flush();
        EXPECT_FALSE(a.p.windows.isLoaded("frmbox"));
        EXPECT_FALSE(a.foglio().AttendeTipoCassa());
        EXPECT_EQ(a.foglio().TabStrip1->Count(), 4);
        EXPECT_EQ(a.s.VbChiusa, 0);
    }
    {
        SCOPED_TRACE("the sheet closed");
        AmbienteCassa a;
        DopoIlNo(a, WooferChiuso());
        // Computed, so modified: the question first; the closing then
        // closes the dialog too, without its effect.
        a.fx.msg.expect("The project has been modified\n\nDo you want to save the project?", "Exit",
                        Icon::None, Buttons::YesNoCancel, Answer::No);
        a.foglio().Unload();
        flush();
        EXPECT_FALSE(a.p.windows.isLoaded("frmbox"));
        EXPECT_FALSE(a.p.windows.isLoaded("frmthsm"));
        EXPECT_EQ(a.s.VbChiusa, 0);
    }
}

// --- Wiring ------------------------------------------------------------------------

struct Cablaggio {
    AmbienteCassa a;
    bool clickCombo = false;
    Frmwooferconn& apri()
    {
        a.foglio().ChiediCollegamento();
        return dynamic_cast<Frmwooferconn&>(a.finestra("frmwooferconn"));
    }
    Cablaggio()
    {
        ProgettaConCalcola(a, WooferReflex(), "ref");
        // The builder chose 3 drivers; the design still has 1.
        auto& combo = dynamic_cast<Combo&>(*a.foglio().control("cmbnumdriver"));
        combo.Click = [this] { clickCombo = true; };
        a.foglio().SetText("cmbnumdriver", "3");
    }
};

TEST(FrmWooferconn, ShowsItsCaptionsAndTheWiringOfTheProject)
{
    struct Caso {
        const char* collegamento;
        const char* scelto;  // the option selected, or none
    };
    for (const Caso& c : {Caso{"biamp", "optbiamp"}, Caso{"parallel", "optparallelo"}, Caso{"series", "optserie"},
                          Caso{"Biamp", nullptr}}) {
        SCOPED_TRACE(c.collegamento);
        Cablaggio k;
        k.a.s.Collegamento = c.collegamento;
        Frmwooferconn& d = k.apri();
        EXPECT_TRUE(d.isVisible());
        for (const char* o : {"optbiamp", "optparallelo", "optserie"})
            EXPECT_EQ(d.findChild<QRadioButton*>(o)->isChecked(), c.scelto && o == std::string(c.scelto)) << o;
        EXPECT_EQ(d.windowTitle(), "Wooofers Wiring");
        EXPECT_EQ(d.Caption("fracollegamento"), "Project with more than one woofer");
        EXPECT_EQ(d.Caption("lblcollegamento"), "Connecting the amplifier to the woofers");
        EXPECT_EQ(d.Caption("optbiamp"), "One woofer for each channel of the amplifier");
        EXPECT_EQ(d.Caption("lblwarn1"), "WARNING! To each woofer will be applied the same power rating");
        EXPECT_EQ(d.Caption("optparallelo"), "Woofers connected in parallel to  one amplifier channel");
        EXPECT_EQ(d.Caption("optserie"), "Woofers connected in series to  one amplifier channel");
        EXPECT_EQ(d.Caption("lblwarn3"),
                  "WARNING! For each woofer will be applied a lower power, proportional to the number of woofers in series");
        EXPECT_EQ(d.Caption("Command1"), "&OK");
        EXPECT_EQ(d.Caption("mnuchiudi"), "&Close Wooofers Wiring");
        EXPECT_LE((Centro(d) - Centro(k.a.frame)).manhattanLength(), 4);
        if (c.scelto && c.scelto == std::string("optserie")) {  // for eyes: build/dialog-wiring.png
            EXPECT_TRUE(d.grab().save(QStringLiteral(BW_BUILD_DIR "/dialog-wiring.png")));
        }
        // A second request brings up the same window, not loaded again.
        k.a.foglio().ChiediCollegamento();
        EXPECT_EQ(k.a.p.windows.loadCount("frmwooferconn"), 1);
    }
}

TEST(FrmWooferconn, OkStoresTheWiringAndHandsTheNumberToTheSheet)
{
    Cablaggio k;
    Frmwooferconn& d = k.apri();
    d.optserie->setChecked(true);
    // The sheet applies the number of drivers: the volume or the response?
    k.a.fx.msg.expect("To change the volume click on 'Yes' \n\nTo change the Frequency Response click 'No' ",
                      "What would you change?", Icon::Question, Buttons::YesNo, Answer::No);
    d.findChild<QPushButton*>("Command1")->click();
    flush();
    k.a.fx.msg.verify();
    EXPECT_EQ(k.a.s.Collegamento, "series");
    EXPECT_FALSE(k.a.p.windows.isLoaded("frmwooferconn"));
    EXPECT_FALSE(k.a.foglio().AttendeCollegamento());
    EXPECT_EQ(k.a.foglio().Text("cmbnumdriver"), "3");
    EXPECT_EQ(k.a.s.NumDriver, 3);
    EXPECT_FALSE(k.clickCombo);
}

TEST(FrmWooferconn, ItsCloseBoxIsRefusedItsCloseCommandDropsTheNewNumber)
{
    Cablaggio k;
    Frmwooferconn& d = k.apri();
    d.optparallelo->setChecked(true);
    k.a.fx.msg.expect("You can not close this window", "Error", Icon::Critical);
    EXPECT_FALSE(d.close());
    k.a.fx.msg.verify();
    EXPECT_TRUE(k.a.p.windows.isLoaded("frmwooferconn"));
    EXPECT_TRUE(d.isVisible());

    d.mnuchiudi->trigger();
    flush();
    EXPECT_FALSE(k.a.p.windows.isLoaded("frmwooferconn"));
    EXPECT_EQ(k.a.s.Collegamento, "biamp");
    // The combo shows the number the design uses again, its Click not run.
    EXPECT_EQ(k.a.foglio().Text("cmbnumdriver"), "1");
    EXPECT_FALSE(k.clickCombo);
    EXPECT_EQ(k.a.s.NumDriver, 1);
    EXPECT_FALSE(k.a.foglio().AttendeCollegamento());
}

TEST(FrmWooferconn, AnAnswerTheSheetNoLongerAwaitsOnlyCloses)
{
    Cablaggio k;
    Frmwooferconn& d = k.apri();
    k.a.foglio().AnnullaAttese();
    d.optserie->setChecked(true);
    d.findChild<QPushButton*>("Command1")->click();
    flush();
    EXPECT_FALSE(k.a.p.windows.isLoaded("frmwooferconn"));
    EXPECT_EQ(k.a.s.Collegamento, "biamp");

    Frmwooferconn& e = k.apri();
    k.a.foglio().AnnullaAttese();
    e.mnuchiudi->trigger();
    flush();
    EXPECT_EQ(k.a.foglio().Text("cmbnumdriver"), "3");  // not the sheet's to put back any more
}

TEST(FrmWooferconn, TheWiringOfTheOptions)
{
    EXPECT_EQ(CollegamentoDalleOpzioni(true, false, false, "series"), "biamp");
    EXPECT_EQ(CollegamentoDalleOpzioni(false, true, false, "biamp"), "parallel");
    EXPECT_EQ(CollegamentoDalleOpzioni(false, false, true, "biamp"), "series");
    EXPECT_EQ(CollegamentoDalleOpzioni(false, false, false, "parallel"), "parallel");
}

}  // namespace
}  // namespace bw::test
