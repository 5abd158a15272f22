// The two New Project commands of the main frame on a fresh and on an open
// sheet: which parameter boxes are typed and which are derived.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

// --- New projects ---------------------------------------------------------------

// The parameter boxes the two modes set, and how each mode leaves them on a
// fresh sheet: locked or open, grey or the window colour.
struct Stato {
    bool bloccata;
    std::uint32_t colore;
};
constexpr std::uint32_t G = 0xE0E0E0, W = 0x80000005u;
const char* const Caselle[] = {"txtzmax", "txtlces", "txtcmes", "txtrmes", "txtqmes", "txtzmin", "txtqes",
                               "txtqts", "txtcms", "txtmms", "txtrms", "txtlungappa", "txtareasez",
                               "txtcas", "txtmas", "txtras", "txtvas", "txtfl", "txtfh", "txtbw"};

std::vector<Stato> Leggi(Frmthsm& f)
{
    std::vector<Stato> out;
    for (const char* n : Caselle)
        out.push_back({f.Locked(n), f.BackColor(n)});
    return out;
}

std::string Mostra(const std::vector<Stato>& v)
{
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out += std::string(Caselle[i]) + (v[i].bloccata ? " locked " : " open ") +
               (v[i].colore == G ? "grey" : v[i].colore == W ? "window" : "other") + "\n";
    return out;
}

const std::vector<Stato> Inserimento = {
    {true, G}, {true, G}, {true, G}, {true, G}, {true, G}, {true, G}, {false, W},
    {false, W}, {true, G}, {false, W}, {true, G}, {true, G}, {true, G}, {true, G},
    {true, G}, {true, G}, {false, W}, {true, G}, {true, G}, {true, G}};
const std::vector<Stato> Importazione = {
    {false, W}, {true, G}, {true, G}, {true, G}, {true, G}, {true, G}, {true, G},
    {true, G}, {true, G}, {true, G}, {true, G}, {true, G}, {true, G}, {true, G},
    {true, G}, {true, G}, {true, G}, {true, G}, {true, G}, {true, G}};

TEST(NuovoProgetto, EachModeOnAFreshSheet)
{
    struct Caso {
        const char* nome;
        bool impedenza;
        const std::vector<Stato>* caselle;
        bool importaDati;  // Import Data Transducer still enabled
    };
    const Caso casi[] = {
        {"entered parameters", false, &Inserimento, false},
        {"imported impedance", true, &Importazione, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        a.s.ProgettoSuFile = true;
        a.s.ProgettoDaImpedenza = !c.impedenza;
        // From the frame's Project menu.
        (c.impedenza ? a.frame.mnuthisma : a.frame.mnuinsmanuale)->trigger();
        ASSERT_TRUE(a.p.windows.isLoaded("frmthsm"));
        Frmthsm& f = a.foglio();
        EXPECT_TRUE(f.container()->isVisible());
        EXPECT_EQ(Mostra(Leggi(f)), Mostra(*c.caselle));
        EXPECT_EQ(f.TabStrip1->SelectedKey(), "gen");
        EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"fragenerale"});
        EXPECT_EQ(a.focus(), "txtproduttore");
        EXPECT_FALSE(f.Enabled("mnuimporta"));
        EXPECT_EQ(f.Enabled("mnuimportadati"), c.importaDati);
        EXPECT_FALSE(a.s.ProgettoSuFile);
        EXPECT_EQ(a.s.ProgettoDaImpedenza, c.impedenza);
        // The fields a mode does not name are left as designed.
        for (const char* n : {"txtfs", "txtrvc", "txtqmesin", "txtbl", "txtd", "txtsd"}) {
            EXPECT_FALSE(f.Locked(n)) << n;
            EXPECT_EQ(f.BackColor(n), W) << n;
        }
        // The sheet's menus stand on the frame's menu bar.
        EXPECT_EQ(a.frame.mdiArea()->currentSubWindow(), f.container());
        QStringList barra;
        for (QAction* x : a.frame.menuBar()->actions())
            barra << x->text();
        EXPECT_EQ(barra, QStringList({"&File", "&Edit", "&Calculator", "&?"}));
        EXPECT_EQ(a.fx.msg.shown(), 0u);
    }
}

TEST_F(Foglio_, TheSecondCommandOnAnOpenSheetOnlyAppliesItsSteps)
{
    frame.mnuinsmanuale_Click();
    foglio().SetText("txtproduttore", "Fabbrica");
    foglio().SetText("txtfs", "28");
    foglio().TabStrip1->Select(std::string("dim"));
    frame.mnuthisma_Click();

    EXPECT_EQ(p.windows.loadCount("frmthsm"), 1);  // not loaded again
    EXPECT_EQ(foglio().Text("txtproduttore"), "Fabbrica");
    EXPECT_EQ(foglio().Text("txtfs"), "28");
    // Zmax and Bw stay grey and locked; Qes, Qts, Mms and Vas are now locked
    // in the window colour.
    std::vector<Stato> atteso = Importazione;
    atteso[0] = {true, G};
    for (int i : {6, 7, 9, 16})
        atteso[i] = {true, W};
    EXPECT_EQ(Mostra(Leggi(foglio())), Mostra(atteso));
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "gen");
    EXPECT_EQ(a.focus(), "txtproduttore");
    EXPECT_TRUE(s.ProgettoDaImpedenza);
    // Import Data was disabled by the first command and stays so.
    EXPECT_FALSE(foglio().Enabled("mnuimportadati"));

    // And back to entered parameters: the typed boxes open again.
    frame.mnuinsmanuale_Click();
    EXPECT_EQ(Mostra(Leggi(foglio())), Mostra(Inserimento));
    EXPECT_FALSE(s.ProgettoDaImpedenza);
    EXPECT_EQ(p.windows.loadCount("frmthsm"), 1);
}

// Pictures of the pages for eyes (build/sheet-<page>.png in English,
// build/sheet-it-<page>.png in Italian). The test only checks that they are

}  // namespace
}  // namespace bw::test
