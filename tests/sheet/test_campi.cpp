// The rules of the sheet's fields on the real window, with real keys:
// selection on entry, zero refused on leave and after leaving, the
// readiness of Compute and Next, the cone's diameter and area, the
// transducer volume, the net-volume field, and the edits that change the
// project.
#include <QAbstractButton>
#include <gtest/gtest.h>

#include "model/state/Numeri.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

struct Campi_ : Foglio_ {
    void attesoZero() { a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical); }
    // Tab out of a field, as a user leaves it.
    void esci(const char* campo) { a.premi(campo, Qt::Key_Tab); }
};

TEST_F(Foglio_, EntrySelectsTheTextButNotInCombosNorLockedDerivedValues)
{
    frame.mnuthisma_Click();  // the derived values locked
    struct Caso {
        const char *pagina, *campo, *testo;
        int selezione;
    };
    const Caso casi[] = {
        {"gen", "txtproduttore", "Fabbrica ", 8},
        {"gen", "cmbnumvc", "2", 0},
        {"par", "txtfs", "12.5", 4},
        {"par", "txtzmax", "30", 2},
        {"par", "txtqes", "0.35", 0},
        {"par", "txtvas", "0.05", 0},
        {"par", "txtzmin", "6.1", 0},
        {"dim", "txtforo", " 12", 2},  // as long as "12": the blank and the 1
        {"dim", "txtvolume", "0.5", 0},
        {"imp", "txtpressione", "95000", 5},
    };
    for (const Caso& c : casi) {
        a.vai(c.pagina, "TabStrip1");
        foglio().SetText(c.campo, c.testo);
        foglio().SetFocus(c.campo);
        ASSERT_EQ(a.focus(), c.campo);
        EXPECT_EQ(a.selezione(c.campo).second, c.selezione) << c.campo;
    }
    // Typed in the entered-parameters mode, Qes selects like any field.
    frame.mnuinsmanuale_Click();
    a.vai("par", "txtqes");
    ASSERT_EQ(a.focus(), "txtqes");
    EXPECT_EQ(a.selezione("txtqes").second, 4);
}

// Leaving a field that must hold a value: the empty text or a zero keeps
// the focus there with the message; a locked field is never refused.
TEST_F(Campi_, ZeroRefusedBeforeTheFocusMayLeave)
{
    frame.mnuinsmanuale_Click();  // Zmax and Bw locked, Qes, Qts, Mms, Vas typed
    struct Caso {
        const char *pagina, *campo, *testo;
        bool rifiutato;
    };
    const Caso casi[] = {
        {"gen", "txtpotenza", "", true},      {"gen", "txtpotenza", "0.001", false},
        {"gen", "txtimpedenza", "00", true},  {"gen", "txtsensibilita", "0.", true},
        {"gen", "txtxmax", ".", true},        {"gen", "txtxmax", "0.00", true},
        {"gen", "txtxmax", "0.5", false},     {"par", "txtfs", "0", true},
        {"par", "txtqmesin", "", true},       {"par", "txtbl", "0.000", true},
        {"par", "txtqes", "", true},          {"par", "txtmms", "0", true},
        {"par", "txtvas", "", false},         // empty: Vas is to be derived
        {"par", "txtvas", "0", true},         {"par", "txtvas", "0.05", false},
        {"par", "txtzmax", "", false},        // locked in this mode
        {"dim", "txtforo", "0", true},        {"dim", "txtdiambob", "", true},
        {"gen", "txthg", "", false},          // only "0" after leaving
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " '" + c.testo + "'");
        a.vai(c.pagina, c.campo);
        foglio().SetText(c.campo, c.testo);
        if (c.rifiutato)
            attesoZero();
        esci(c.campo);
        a.fx.msg.verify();
        EXPECT_EQ(a.focus() == c.campo, c.rifiutato);
        EXPECT_EQ(foglio().Text(c.campo), c.testo);
    }

    // Zmax unlocked (a project from an impedance) refuses its zero.
    foglio().SetLocked("txtzmax", false);
    a.vai("par", "txtzmax");
    foglio().SetText("txtzmax", "0");
    attesoZero();
    esci("txtzmax");
    EXPECT_EQ(a.focus(), "txtzmax");

    // Locked by Compute, a zero is let go: nobody could correct it.
    a.vai("par", "txtfs");
    foglio().SetText("txtfs", "0");
    foglio().SetLocked("txtfs", true);
    esci("txtfs");
    EXPECT_EQ(a.focus(), "txtrvc");

    // Clicking Compute from a refused field: the message, the focus stays,
    // Compute is not pressed.
    int premuto = 0;
    auto* calcola = foglio().findChild<CommandButton*>("cmdcalcola");
    calcola->Click = [&] { ++premuto; };
    foglio().SetEnabled("cmdcalcola", true);
    a.vai("par", "txtbl");
    foglio().SetText("txtbl", "");
    attesoZero();
    QTest::mouseClick(calcola, Qt::LeftButton);
    a.fx.msg.verify();
    EXPECT_EQ(a.focus(), "txtbl");
    EXPECT_EQ(premuto, 0);
}

// The text "0" is refused once the focus has left: the focus comes back
// with the "0" selected. "00", "0.0" and the empty text pass.
TEST_F(Campi_, TheTextZeroRefusedAfterLeaving)
{
    struct Caso {
        const char *pagina, *campo, *testo;
        bool rifiutato;
    };
    const Caso casi[] = {
        {"gen", "txthg", "0", true},   {"gen", "txthg", "00", false}, {"gen", "txtrendimento", "0.0", false},
        {"gen", "txtle", "", false},   {"gen", "txtle", "0", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " '" + c.testo + "'");
        a.vai(c.pagina, c.campo);
        foglio().SetText(c.campo, c.testo);
        if (c.rifiutato)
            attesoZero();
        esci(c.campo);
        a.fx.msg.verify();
        EXPECT_EQ(a.focus() == c.campo, c.rifiutato);
        if (c.rifiutato) {
            EXPECT_EQ(a.selezione(c.campo), std::make_pair(0, 1));
        }
    }
    // Digits over the "0" are refused until it is erased.
    a.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    a.premi("txtle", Qt::Key_5);
    a.fx.msg.verify();
    a.premi("txtle", Qt::Key_Delete);
    a.digita("txtle", "5");
    EXPECT_EQ(foglio().Text("txtle"), "5");

    // A page changed by code takes the field out of reach: no message.
    a.vai("gen", "txthg");
    foglio().SetText("txthg", "0");
    foglio().TabStrip1->Select(std::string("dim"));
    EXPECT_EQ(a.focus(), "txtforo");

    // Locked, the "0" is let go.
    a.vai("gen", "txthg");
    foglio().SetText("txthg", "0");
    foglio().SetLocked("txthg", true);
    esci("txthg");
    EXPECT_EQ(a.focus(), "txtxmax");
}

// Re may not be zero; leaving it on the way to Qms skips a Qms already
// there. A click elsewhere goes where the user clicked.
TEST_F(Campi_, ReAndTheQmsItSkips)
{
    frame.mnuinsmanuale_Click();
    a.vai("par", "txtrvc");
    foglio().SetText("txtqmesin", "4");
    foglio().SetText("txtrvc", "0.");
    attesoZero();
    a.premi("txtrvc", Qt::Key_Return);
    a.fx.msg.verify();
    EXPECT_EQ(a.focus(), "txtrvc");
    foglio().SetText("txtrvc", "");
    attesoZero();
    esci("txtrvc");
    a.fx.msg.verify();
    EXPECT_EQ(a.focus(), "txtrvc");

    a.digita("txtrvc", "6.2");
    esci("txtrvc");  // Tab heads to Qms too
    EXPECT_EQ(a.focus(), "txtbl");

    a.vai("par", "txtrvc");
    QTest::mouseClick(a.tastiera("txtd"), Qt::LeftButton);
    EXPECT_EQ(a.focus(), "txtd");
    a.vai("par", "txtrvc");
    a.premi("txtrvc", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(a.focus(), "txtfs");
}

// Compute needs Fs, Re, Qms, Bl and D or Sd, and Qes, Qts, Mms for entered
// parameters or Zmax for an impedance project; Next needs the four ratings.
// Any text counts, "0" too; emptying a field again disables nothing.
TEST(Campi, ComputeAndNextBecomeUsableWhenTheirFieldsHoldText)
{
    struct Caso {
        const char* cosa;
        bool impedenza;
        std::vector<std::pair<const char*, const char*>> campi;  // typed in this order
        const char* pulsante;
        std::size_t abilitatoDa;  // the field whose first character enables it
    };
    const Caso casi[] = {
        {"entered parameters", false,
         {{"txtfs", "28"}, {"txtrvc", "5.6"}, {"txtqmesin", "4"}, {"txtbl", "9.1"}, {"txtqes", "0.38"},
          {"txtmms", "0.03"}, {"txtd", "200"}, {"txtqts", "0"}},
         "cmdcalcola", 7},
        {"entered parameters, Sd last", false,
         {{"txtqts", "0.35"}, {"txtmms", "0.03"}, {"txtqes", "0.38"}, {"txtbl", "9.1"}, {"txtqmesin", "4"},
          {"txtrvc", "5.6"}, {"txtfs", "28"}, {"txtsd", "0.022"}},
         "cmdcalcola", 7},
        {"impedance", true,
         {{"txtfs", "28"}, {"txtrvc", "5.6"}, {"txtqmesin", "4"}, {"txtbl", "9.1"}, {"txtsd", "0.022"},
          {"txtzmax", "60"}},
         "cmdcalcola", 5},
        {"impedance without Zmax", true,
         {{"txtfs", "28"}, {"txtrvc", "5.6"}, {"txtqmesin", "4"}, {"txtbl", "9.1"}, {"txtd", "200"}},
         "cmdcalcola", 99},
        {"the ratings", false,
         {{"txtxmax", "5"}, {"txtsensibilita", "90"}, {"txtpotenza", "100"}, {"txtimpedenza", "8"}},
         "cmdnext", 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        Ambiente a;
        (c.impedenza ? a.frame.mnuthisma_Click() : a.frame.mnuinsmanuale_Click());
        Frmthsm& f = a.foglio();
        for (std::size_t i = 0; i < c.campi.size(); ++i) {
            const auto [campo, testo] = c.campi[i];
            const bool generale = std::string(c.pulsante) == "cmdnext";
            a.vai(generale ? "gen" : "par", campo);
            EXPECT_FALSE(f.Enabled(c.pulsante)) << "before " << campo;
            a.digita(campo, testo);
            EXPECT_EQ(f.Enabled(c.pulsante), i >= c.abilitatoDa) << "after " << campo;
        }
        // Emptying a field again leaves the button as it is.
        const bool prima = f.Enabled(c.pulsante);
        f.SetText(c.campi.front().first, "");
        EXPECT_EQ(f.Enabled(c.pulsante), prima);
    }
}

// D and Sd: typing one greys and locks the empty other; leaving it fills
// the other with the derived value. A typed partner is never overwritten.
TEST(Campi, ConeDiameterAndAreaFromEachOther)
{
    constexpr std::uint32_t Grigio = 0xE0E0E0;
    struct Caso {
        const char* primo;
        const char* testo;
        const char* partner;
        const char* derivato;
    };
    const Caso casi[] = {
        {"txtd", "200", "txtsd", "0.03141"},   // pi 0.1^2 m2
        {"txtsd", "0.022", "txtd", "167.365"}, // 2000 sqrt(0.022 / pi) mm
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.primo);
        Ambiente a;
        a.frame.mnuinsmanuale_Click();
        Frmthsm& f = a.foglio();
        a.vai("par", c.primo);
        a.digita(c.primo, "1");
        EXPECT_TRUE(f.Locked(c.partner));
        EXPECT_EQ(f.BackColor(c.partner), Grigio);
        a.premi(c.primo, Qt::Key_Backspace);  // emptied again: the partner stays so
        EXPECT_TRUE(f.Locked(c.partner));
        a.digita(c.primo, c.testo);
        a.premi(c.primo, Qt::Key_Tab);
        EXPECT_EQ(f.Text(c.partner), c.derivato);
        EXPECT_TRUE(f.Locked(c.partner));
        EXPECT_EQ(f.BackColor(c.partner), Grigio);
    }
    // Both typed: leaving D changes nothing.
    Ambiente a;
    a.frame.mnuinsmanuale_Click();
    a.vai("par", "txtsd");
    a.digita("txtsd", "0.05");
    a.foglio().SetLocked("txtd", false);
    a.vai("par", "txtd");
    a.foglio().SetText("txtd", "200");
    a.premi("txtd", Qt::Key_Tab);
    EXPECT_EQ(a.foglio().Text("txtsd"), "0.05");

    // Leaving Sd with neither holding a value: the message, the focus stays.
    Ambiente b;
    b.frame.mnuinsmanuale_Click();
    b.vai("par", "txtsd");
    b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    b.premi("txtsd", Qt::Key_Tab);
    b.fx.msg.verify();
    EXPECT_EQ(b.focus(), "txtsd");
    b.foglio().SetText("txtsd", "0");
    b.foglio().SetText("txtd", "0");
    b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    b.premi("txtsd", Qt::Key_Tab);
    EXPECT_EQ(b.focus(), "txtsd");
}

// The volume one transducer takes up: computed when Enter is pressed in
// the voice-coil diameter and when the volume field is entered.
TEST(Campi, TransducerVolumeFromTheDimensions)
{
    struct Caso {
        const char* cosa;
        const char* bordo;   // rim thickness
        const char* magnete; // magnet diameter
        const char* volume;  // the field afterwards
    };
    // Dm 100, Hm 20, P 80, Sb 5, Dc 150, Dv 30: 0.1570796 l of magnet and
    // a 55 mm frustum of 0.4017312 l; without the rim the frustum is 60 mm.
    const Caso casi[] = {
        {"with the rim", "5", "100", "0.55881"},
        {"without the rim", "", "100", "0.59533"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        Ambiente a;
        a.frame.mnuinsmanuale_Click();
        Frmthsm& f = a.foglio();
        a.vai("dim", "txtforo");
        for (auto [campo, testo] : {std::pair{"txtforo", "150"}, std::pair{"txtprof", "80"},
                                    std::pair{"txtlagmagne", c.magnete}, std::pair{"txtprofmag", "20"},
                                    std::pair{"txtesterno", "170"}}) {
            ASSERT_EQ(a.focus(), campo);
            a.digita(campo, testo);
            a.premi(campo, Qt::Key_Return);
        }
        ASSERT_EQ(a.focus(), "txtspesbordo");
        if (*c.bordo) {
            a.digita("txtspesbordo", c.bordo);
            a.premi("txtspesbordo", Qt::Key_Tab);
        } else {
            a.vai("dim", "txtdiambob");  // an empty rim is not let go by the keys
        }
        a.digita("txtdiambob", "30");
        EXPECT_FALSE(f.Enabled("cmdnext1"));
        a.premi("txtdiambob", Qt::Key_Return);
        EXPECT_EQ(a.focus(), "txtdiambob");  // the focus stays
        EXPECT_EQ(f.Text("txtvolume"), c.volume);
        EXPECT_TRUE(f.Enabled("cmdnext1"));
        EXPECT_TRUE(a.s.Modificato);

        // Entering the volume gives the same, also over another text.
        f.SetText("txtvolume", "9");
        a.premi("txtdiambob", Qt::Key_Tab);
        EXPECT_EQ(a.focus(), "txtvolume");
        EXPECT_EQ(f.Text("txtvolume"), c.volume);
        EXPECT_EQ(a.selezione("txtvolume").second, 0);  // not selected
    }

    // One of the five missing: Enter moves on, entering the volume leaves it.
    Ambiente a;
    Frmthsm& foglio = a.foglio();
    a.frame.mnuinsmanuale_Click();
    a.vai("dim", "txtdiambob");
    foglio.SetText("txtvolume", "0.4");
    a.digita("txtdiambob", "30");
    a.premi("txtdiambob", Qt::Key_Return);
    EXPECT_EQ(a.focus(), "txtvolume");
    EXPECT_EQ(foglio.Text("txtvolume"), "0.4");

    // Magnet and rim deeper than the transducer: the volume would be
    // negative; the message, and the text stays.
    for (auto [campo, testo] : {std::pair{"txtforo", "150"}, std::pair{"txtprof", "80"},
                                std::pair{"txtlagmagne", "10"}, std::pair{"txtprofmag", "70"},
                                std::pair{"txtspesbordo", "20"}})
        foglio.SetText(campo, testo);
    a.vai("dim", "txtdiambob");
    a.fx.msg.expect("Enter values for the size of the transducer", "Incomplete Data", Icon::Critical);
    a.premi("txtdiambob", Qt::Key_Return);
    a.fx.msg.verify();
    EXPECT_EQ(foglio.Text("txtvolume"), "0.4");
    EXPECT_EQ(a.focus(), "txtdiambob");
}

// The net volume keeps its text on entry, the empty text too; "0" left
// there puts it back; its right button opens the alignment chart of a
// vented box and says why not for a closed one.
TEST_F(Campi_, TheNetVolumeField)
{
    foglio().AggiungiSchedaCassa("chi");
    s.TestoPrecedente = "prima";
    foglio().SetText("txtvolnetto", "");
    a.vai("chi", "txtvolnetto");
    EXPECT_EQ(s.TestoPrecedente, "");  // recorded although empty
    a.digita("txtvolnetto", "0");
    a.premi("txtvolnetto", Qt::Key_Tab);
    EXPECT_EQ(foglio().Text("txtvolnetto"), "");
    EXPECT_EQ(a.focus(), "txtingombro");

    foglio().SetText("txtvolnetto", "40");
    a.vai("chi", "txtvolnetto");
    EXPECT_EQ(s.TestoPrecedente, "40");
    EXPECT_EQ(a.selezione("txtvolnetto"), std::make_pair(0, 2));

    // The right button goes by the design's box: closed here.
    QWidget* campo = a.tastiera("txtvolnetto");
    QTest::mouseClick(campo, Qt::LeftButton);
    a.fx.msg.expect("Feature available only for Vented Box", "Information", Icon::Information);
    QTest::mouseClick(campo, Qt::RightButton);
    a.fx.msg.verify();
    EXPECT_FALSE(p.windows.isLoaded("frmalfa"));

    s.CassaProgettata = TipoBlocco::Reflex;
    QTest::mouseClick(campo, Qt::RightButton);
    ASSERT_TRUE(p.windows.isLoaded("frmalfa"));
    EXPECT_TRUE(p.windows.findByName("frmalfa")->isVisible());
    QTest::mouseClick(campo, Qt::RightButton);  // again while it is open
    EXPECT_EQ(p.windows.loadCount("frmalfa"), 1);
}

// The user's edits of what the project file carries mark the project
// modified; texts written by code do not, nor the date, which saving
// writes anew.
TEST_F(Campi_, UserEditsMarkTheProjectModified)
{
    frame.mnuinsmanuale_Click();
    struct Caso {
        const char *pagina, *campo, *tasti;
        bool modificato;
    };
    const Caso casi[] = {
        {"gen", "txtproduttore", "F", true}, {"gen", "txtcommento", "x", true}, {"gen", "txtle", "1", true},
        {"gen", "cmbnumvc", "2", true},      {"par", "txtqes", "1", true},      {"dim", "txtprof", "8", true},
        {"gen", "txtdatacreaz", "1", false},
    };
    for (const Caso& c : casi) {
        s.Modificato = false;
        foglio().SetEnabled("mnusalvadir", false);
        foglio().SetText(c.campo, "7");  // by code: nothing
        EXPECT_FALSE(s.Modificato) << c.campo;
        a.vai(c.pagina, c.campo);
        a.digita(c.campo, c.tasti);
        EXPECT_EQ(s.Modificato, c.modificato) << c.campo;
        EXPECT_EQ(foglio().Enabled("mnusalvadir"), c.modificato) << c.campo;
    }
    // A list choice of the voice coils too.
    s.Modificato = false;
    a.vai("gen", "cmbnumvc");
    a.premi("cmbnumvc", Qt::Key_Down);
    EXPECT_TRUE(s.Modificato);
}

}  // namespace
}  // namespace bw::test
