// The rules of the sheet's fields: selection on entry.
#include <gtest/gtest.h>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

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
        {"dim", "txtvolume", "0.5", 0},
        {"imp", "txtpressione", "95000", 5},
    };
    for (const Caso& c : casi) {
        foglio().TabStrip1->Select(std::string(c.pagina));
        foglio().SetFocus("TabStrip1");
        foglio().SetText(c.campo, c.testo);
        foglio().SetFocus(c.campo);
        ASSERT_EQ(a.focus(), c.campo);
        int lunghezza = 0;
        if (auto* t = dynamic_cast<TextBox*>(foglio().Controllo(c.campo)))
            lunghezza = t->SelLength();
        else
            lunghezza = dynamic_cast<Combo&>(*foglio().Controllo(c.campo)).SelLength();
        EXPECT_EQ(lunghezza, c.selezione) << c.campo;
    }
    // Typed in the entered-parameters mode, Qes selects like any field.
    frame.mnuinsmanuale_Click();
    foglio().TabStrip1->Select(std::string("par"));
    foglio().SetFocus("txtqes");
    ASSERT_EQ(a.focus(), "txtqes");
    EXPECT_EQ(dynamic_cast<TextBox&>(*foglio().Controllo("txtqes")).SelLength(), 4);
}

}  // namespace
}  // namespace bw::test
