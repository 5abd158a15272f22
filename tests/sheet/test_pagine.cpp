// The tab strip: each page shown alone with its first field focused, the
// tab order of every page, the two Next buttons.
#include <QAbstractButton>
#include <gtest/gtest.h>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

TEST_F(Foglio_, EachPageShowsItsFrameFocusesItsFirstFieldAndDisablesSave)
{
    struct Caso {
        const char* chiave;
        const char* pagina;
        const char* focus;
    };
    const Caso casi[] = {
        {"gen", "fragenerale", "txtproduttore"},
        {"par", "frathsm", "txtzmax"},
        {"dim", "fradim", "txtforo"},
        {"imp", "fraimpo", "txttemperatura"},
    };
    // A graph window open and in view: every one of these pages hides it.
    Form& grafico = dynamic_cast<Form&>(p.finestre.Finestra("frmgrafcassa"));
    s.GraficoCassaAperto = true;
    for (const Caso& c : casi) {
        foglio().SetEnabled("mnusalvadir", true);
        grafico.Show();
        foglio().TabStrip1->Select(std::string(c.chiave));
        EXPECT_EQ(foglio().TabStrip1->SelectedKey(), c.chiave);
        EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{c.pagina});
        EXPECT_EQ(a.focus(), c.focus) << c.chiave;
        EXPECT_FALSE(foglio().Enabled("mnusalvadir")) << c.chiave;
        EXPECT_FALSE(grafico.container()->isVisible()) << c.chiave;
        EXPECT_TRUE(p.windows.isLoaded("frmgrafcassa"));
    }
    EXPECT_TRUE(foglio().Locked("txtvolume"));  // from the first Dimensions page on

    // With Zmax locked (entered parameters) the Parameters page starts at Fs.
    foglio().SetLocked("txtzmax", true);
    foglio().TabStrip1->Select(std::string("par"));
    EXPECT_EQ(a.focus(), "txtfs");
}

TEST_F(Foglio_, TabWalksEachPageInItsOrder)
{
    struct Caso {
        const char* chiave;
        std::vector<std::string> ordine;
    };
    const Caso casi[] = {
        {"gen", {"TabStrip1", "txtproduttore", "txtmarca", "txtmodello", "txtdatifor", "txtdatacreaz",
                 "txtcommento", "txtpotenza", "txtimpedenza", "txtsensibilita", "txthg", "txtxmax",
                 "txtrendimento", "txtle", "cmbnumvc", "cmdnext"}},
        {"par", {"TabStrip1", "txtzmax", "txtfs", "txtrvc", "txtqmesin", "txtbl", "txtd", "txtsd", "txtqes",
                 "txtqts", "txtmms", "txtvas", "cmdcalcola", "cmdreset"}},
        {"dim", {"TabStrip1", "txtforo", "txtprof", "txtlagmagne", "txtprofmag", "txtesterno", "txtspesbordo",
                 "txtdiambob", "txtvolume", "cmdnext1", "pcttrasd"}},
        {"ref", {"TabStrip1", "cmbql", "cmbnumdriver", "txtvolnetto", "txtingombro", "cmbk", "txtvoloccu",
                 "txtvolappa", "txtfb", "txtfstrasdu", "txtfreriso", "cmbnumcond", "txtlungmis", "cmbDoa",
                 "txtlungappa", "txtareasez", "txtseztot", "txtminsv", "cmbforma", "cmbrappo", "txtp", "txth",
                 "txtl", "txtboxvolume"}},
        {"imp", {"TabStrip1", "txttemperatura", "txtpressione", "cmddefault"}},
    };
    for (const char* n : {"cmdcalcola", "cmdnext", "cmdnext1"})
        foglio().SetEnabled(n, true);
    // The order alone: the fields left empty are not validated on the way.
    FocusController::WithoutValidation quieto(foglio().focus());
    for (const Caso& c : casi) {
        if (std::string(c.chiave) == "ref")
            foglio().AggiungiSchedaCassa("ref");
        else
            foglio().TabStrip1->Select(std::string(c.chiave));
        foglio().SetFocus("TabStrip1");
        std::vector<std::string> giro;
        for (std::size_t i = 0; i < c.ordine.size(); ++i) {
            giro.push_back(a.focus());
            foglio().focus().tab(true);
        }
        EXPECT_EQ(giro, c.ordine) << c.chiave;
        EXPECT_EQ(a.focus(), "TabStrip1") << c.chiave;  // round again
    }

    // The derived values of the Parameters page come after Compute and Reset
    // in the tab order: from one of them (reached by a click) Tab, and the
    // Tab that Enter queues, go on to the tabs, Shift+Tab back to Reset.
    foglio().TabStrip1->Select(std::string("par"));
    for (const char* n : {"txtzmin", "txtqmes", "txtcms", "txtbw"}) {
        foglio().SetFocus(n);
        foglio().focus().tab(true);
        EXPECT_EQ(a.focus(), std::string(n) == "txtbw" ? "txtbl" : "TabStrip1") << n;
    }
    foglio().SetFocus("txtlces");
    foglio().focus().tab(false);
    EXPECT_EQ(a.focus(), "cmdreset");
}

TEST_F(Foglio_, BothNextButtonsLeadToTheParameters)
{
    for (const char* bottone : {"cmdnext", "cmdnext1"}) {
        foglio().TabStrip1->Select(std::string(bottone == std::string("cmdnext") ? "gen" : "dim"));
        foglio().SetEnabled(bottone, true);
        foglio().findChild<QAbstractButton*>(bottone)->click();
        EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "par") << bottone;
        EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"frathsm"}) << bottone;
    }
}

}  // namespace
}  // namespace bw::test
