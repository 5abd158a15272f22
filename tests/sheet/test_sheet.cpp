// The design sheet: its Load, captions, page switching, the air on the
// Settings page, the two New Project commands, and pictures of its pages.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "app/Mdithsm.h"
#include "model/Numeri.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Scripted.h"

namespace bw {
namespace {

using test::Fixture;

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A stand-in for the box-response window, to see the sheet hide the graphs.
class GraficoFinto : public Form {
public:
    explicit GraficoFinto(WindowRegistry& r) : Form(r, "frmgrafcassa", FormKind::MdiChild) {}
};

struct Ambiente {
    Fixture fx;
    Program& p;
    DesignState& s;
    Mdithsm frame;
    explicit Ambiente(Lingua lingua = Lingua::Inglese) : fx(lingua), p(fx.p()), s(p.stato), frame(p)
    {
        p.finestre.registra("frmgrafcassa", [this]() -> Form& {
            return p.windows.get<GraficoFinto>([this] { return new GraficoFinto(p.windows); });
        });
        frame.resize(1300, 900);
        frame.show();
        EXPECT_TRUE(frame.MDIForm_Load());
    }
    ~Ambiente() { flush(); }
    Frmthsm& foglio() { return Foglio(p); }
    // The control that holds the focus inside the sheet.
    std::string focus()
    {
        Control* c = foglio().focus().current();
        return c ? c->Name() : std::string();
    }
    std::vector<std::string> pagineVisibili()
    {
        std::vector<std::string> out;
        for (const char* n : {"fragenerale", "frathsm", "fradim", "frabox", "fraimpo"})
            if (foglio().Visible(n) && foglio().Enabled(n))
                out.push_back(n);
        return out;
    }
};

struct Foglio_ : ::testing::Test {
    Ambiente a;
    Program& p = a.p;
    DesignState& s = a.s;
    Mdithsm& frame = a.frame;
    Frmthsm& foglio() { return a.foglio(); }
};

TEST(FoglioNuovo, AfterLoadInEitherLanguage)
{
    struct Caso {
        Lingua lingua;
        std::vector<std::string> schede;
        std::string titolo, calcola, avanti, temperatura, forma, menuFile0;
    };
    const Caso casi[] = {
        {Lingua::Inglese, {"General", "Parameters", "Dimensions", "Settings"},
         "Loudspeaker  design project", "&Compute", "&Next", "Air Temperature", "Prismatic",
         "Import &Data Transducer"},
        {Lingua::Italiano, {"Generale", "Parametri", "Dimensioni", "Impostazioni"},
         "Progetto diffusore acustico", "&Calcola", "&Avanti", "Temperatura aria", "Prismatico",
         "Importa &Dati Trasduttore"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo);
        Ambiente a(c.lingua);
        // Touched by name, as the model reaches it: created and loaded once.
        auto& f = dynamic_cast<Frmthsm&>(a.p.finestre.Finestra("frmthsm"));
        EXPECT_EQ(&f, &a.foglio());
        EXPECT_EQ(a.p.windows.loadCount("frmthsm"), 1);
        const DesignState& s = a.s;

        // Four tabs, no box tab yet.
        std::vector<std::string> schede;
        for (int i = 1; i <= f.TabStrip1->Count(); ++i)
            schede.push_back(f.TabStrip1->Caption(i));
        EXPECT_EQ(schede, c.schede);
        EXPECT_EQ(f.Text("TabStrip1"), "gen");
        EXPECT_EQ(f.windowTitle().toStdString(), c.titolo);
        EXPECT_EQ(f.Caption("cmdcalcola"), c.calcola);
        EXPECT_EQ(f.Caption("cmdnext"), c.avanti);
        EXPECT_EQ(f.Caption("cmdnext1"), c.avanti);
        EXPECT_EQ(f.Caption("lbltemperatura"), c.temperatura);
        EXPECT_EQ(f.Text("cmbforma"), c.forma);
        EXPECT_EQ(f.Caption("mnuimportadati"), c.menuFile0);
        for (const char* n : {"fragenerale", "frathsm", "fradim", "frabox"})
            EXPECT_EQ(f.Caption(n), a.p.str(342)) << n;
        // Captions that stay the same in every language.
        EXPECT_EQ(f.Caption("fratiporispo"), "Tipo risposta o Qtc del sistema");
        EXPECT_EQ(f.Caption("lblk"), "Gamma=Cp/Cv");
        EXPECT_EQ(f.Caption("lblnomealli"), "allineamento");
        EXPECT_EQ(f.Caption("cmdreset"), "&Reset");
        EXPECT_EQ(f.Caption("cmddefault"), "&Default");
        EXPECT_EQ(f.Caption("mnufile"), "&File");
        EXPECT_EQ(f.Caption("mnuinfo"), "&?");
        EXPECT_EQ(f.Caption("lblzmax"), "Zmax");

        // Each menu's access keys are distinct, so Alt and a letter always
        // reaches one command.
        for (const char* menu : {"mnufile", "mnumodifica", "mnuinfo"}) {
            std::set<QChar> lettere;
            for (QAction* x : f.findChild<QMenu*>(menu)->actions()) {
                const QString t = x->text();
                const qsizetype i = t.indexOf(QLatin1Char('&'));
                ASSERT_TRUE(i >= 0 && i + 1 < t.size()) << t.toStdString();
                EXPECT_TRUE(lettere.insert(t[i + 1].toLower()).second) << menu << ": " << t.toStdString();
            }
        }
        for (const char* n : {"cmdcalcola", "cmdnext", "cmdnext1", "mnusalvadir", "mnustampa", "mnugrafico",
                              "mnuannulla", "mnuannullasequenza"})
            EXPECT_FALSE(f.Enabled(n)) << n;
        for (const char* n : {"mnuimportadati", "mnuimporta", "mnusalva", "mnuesci", "mnucalcolatrice",
                              "mnuguida", "mnuinformazioni"})
            EXPECT_TRUE(f.Enabled(n)) << n;
        EXPECT_FALSE(f.Visible("prgbar"));
        // No tab handler has run yet: the pages stand as designed, all visible.
        for (const char* n : {"fragenerale", "frathsm", "fradim", "frabox", "fraimpo"})
            EXPECT_TRUE(f.Visible(n)) << n;

        EXPECT_EQ(f.Text("txtingombro"), "0");
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^12[/.-]12[/.-]2026$"))
                        .match(QString::fromStdString(f.Text("txtdatacreaz")))
                        .hasMatch())
            << f.Text("txtdatacreaz");
        for (const char* n : {"txttemperatura", "txtpressione", "txtvelocita"})
            EXPECT_EQ(f.Text(n), "") << n;

        EXPECT_EQ(s.NumDriver, 1);
        EXPECT_EQ(s.NumCondotti, 1);
        EXPECT_EQ(s.QL, 7);
        EXPECT_EQ(s.CoeffK, 1.400823478);
        EXPECT_EQ(s.SezioneCondotto, 0.003525652);
        EXPECT_EQ(s.TempAria, 25);
        EXPECT_EQ(s.PressioneAtm, 101325);
        EXPECT_NEAR(s.DensitaAria, 101325 * 29 / (298.15 * 8314), 1e-15);
        EXPECT_NEAR(s.VelSuono, 346.0310925914028, 1e-12);
        EXPECT_EQ(s.CassaRossoX.size(), 1u);
        EXPECT_FALSE(s.Modificato);

        // The designed state of the fields: derived values grey, a few locked.
        for (const char* n : {"txtbw", "txtqes", "txtqts", "txtmms", "txtvas", "txtcas", "txtvelocita",
                              "txtareasez", "txtvolume"})
            EXPECT_EQ(f.BackColor(n), 0xE0E0E0u) << n;
        for (const char* n : {"txtvolnetto", "txtl", "txth", "txtp"})
            EXPECT_EQ(f.BackColor(n), 0xC0FFFFu) << n;
        EXPECT_EQ(f.BackColor("txtzmax"), 0x80000005u);
        for (const char* n : {"txtbw", "txtlungappa", "txtareasez", "txtvelocita", "txtl", "txtboxvolume"})
            EXPECT_TRUE(f.Locked(n)) << n;
        for (const char* n : {"txtzmax", "txtqes", "txtvas", "txtcas", "txtvolume", "txttemperatura"})
            EXPECT_FALSE(f.Locked(n)) << n;

        // The window and its page frames, as laid out in twips.
        EXPECT_EQ(f.size(), QSize(858, 650));
        EXPECT_FALSE(f.container()->windowFlags() & Qt::WindowMaximizeButtonHint);
        // The transducer drawing in the user's language, the circuit in any.
        EXPECT_EQ(dynamic_cast<Image&>(*f.Controllo("pcttrasd")).Picture(),
                  c.lingua == Lingua::Italiano ? ":/pictures/trasduttore_it.svg" : ":/pictures/trasduttore_en.svg");
        EXPECT_EQ(dynamic_cast<Image&>(*f.Controllo("Image1")).Picture(), ":/pictures/circuito_equivalente.svg");
        EXPECT_EQ(f.container()->pos(), QPoint(0, 0));
        struct Pagina {
            const char* nome;
            int w, h;
        };
        for (const Pagina& pg : {Pagina{"fragenerale", 609, 585}, Pagina{"frathsm", 841, 609},
                                 Pagina{"fradim", 641, 415}, Pagina{"frabox", 841, 610},
                                 Pagina{"fraimpo", 241, 209}})
            EXPECT_EQ(f.findChild<QGroupBox*>(pg.nome)->geometry(), QRect(8, 32, pg.w, pg.h)) << pg.nome;
        EXPECT_EQ(a.fx.msg.shown(), 0u);
    }
}

// The lists and texts the sheet's combos start with (the later rules
// compare some of these texts exactly, two blanks included), the two tool
// tips and the pointer over the fields and pictures with a mouse action.
TEST_F(Foglio_, CombosToolTipsAndPointersAsDesigned)
{
    struct Caso {
        const char* nome;
        std::vector<std::string> voci;
        std::string testo;
    };
    const Caso casi[] = {
        {"cmbnumvc", {"1", "2"}, "1"},
        {"cmballi", {"0.5", "0.707", "1.0", "1.4", "2.0"}, "0.707"},
        {"cmbql", {"5", "7", "10", "15", "20"}, "7"},
        {"cmbnumdriver", {"1", "2", "3", "4"}, "1"},
        {"cmbk", {"1.40(0%)", "1.27(10%)", "1.17(20%)", "1.12(25%)", "1.05(33%)"}, "1.40"},
        {"cmbnumcond", {"1", "2", "3", "4", "5", "6"}, "1"},
        {"cmbDoa", {"3.5", "4.5", "5.7", "6.6", "7.5", "9.5", "10.4", "12.1", "13.4", "15.56", "19.2"}, ""},
        {"cmbforma", {"Prismatic", "Trapezoidal"}, "Prismatic"},
        {"cmbrappo", {"1.62  1  0.62", "1.25  1  0.8"}, "1.62  1  0.62"},
        {"cmbgradi", {"7.5", "10", "15", "20"}, "15"},
    };
    for (const Caso& c : casi) {
        auto& cmb = dynamic_cast<Combo&>(*foglio().Controllo(c.nome));
        std::vector<std::string> voci;
        for (int i = 0; i < cmb.ListCount(); ++i)
            voci.push_back(cmb.List(i));
        EXPECT_EQ(voci, c.voci) << c.nome;
        EXPECT_EQ(cmb.Text(), c.testo) << c.nome;
    }
    auto& volnetto = dynamic_cast<Control&>(*foglio().Controllo("txtvolnetto"));
    EXPECT_EQ(volnetto.ToolTip(), "Funzione associata al tasto destro del mouse");
    for (const char* n : {"txtl", "txth", "txtp"})
        EXPECT_EQ(dynamic_cast<Control&>(*foglio().Controllo(n)).ToolTip(), "Doppio click per modificare") << n;
    for (const char* n : {"txtvolnetto", "txtl", "txth", "txtp", "imgforma(0)", "imgforma(1)"})
        EXPECT_EQ(dynamic_cast<Control&>(*foglio().Controllo(n)).widget().cursor().shape(), Qt::PointingHandCursor)
            << n;
    EXPECT_EQ(dynamic_cast<Control&>(*foglio().Controllo("txtvas")).widget().cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(foglio().Caption("mnugrafico"), "S&how Impedance ");  // the trailing blank kept
}

// Entering a field selects its text, trimmed; combos select nothing, nor
// do the derived values while they are locked, nor the transducer volume.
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

TEST_F(Foglio_, FirstSettingsPageShowsTheAirOfTheFieldFormula)
{
    // The air is written into the fields while the other pages are already
    // hidden and before the Settings page comes into view.
    foglio().TabStrip1->Select(std::string("gen"));
    std::vector<std::vector<std::string>> viste;
    auto regola = foglio().txttemperatura->Change;
    foglio().txttemperatura->Change = [&] {
        viste.push_back(a.pagineVisibili());
        regola();
    };
    foglio().TabStrip1->Select(std::string("imp"));
    EXPECT_EQ(viste, std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"fraimpo"});
    EXPECT_EQ(foglio().Text("txttemperatura"), "25");
    EXPECT_EQ(foglio().Text("txtpressione"), "101325");
    EXPECT_EQ(foglio().Text("txtvelocita"), "346.253");  // not Load's 346.031
    EXPECT_NEAR(s.DensitaAria, 1.1838908393237058, 1e-15);
    EXPECT_NEAR(s.VelSuono, 346.2535080618973, 1e-12);
    EXPECT_EQ(foglio().TemperaturaPrecedente, "25");
    EXPECT_EQ(foglio().PressionePrecedente, "101325");
    EXPECT_FALSE(s.AriaCambiata);
    EXPECT_FALSE(s.Modificato);
}

TEST_F(Foglio_, TypingAnAirAndDefaultOnTheWindow)
{
    foglio().TabStrip1->Select(std::string("imp"));
    // Default over the standard texts: nothing changed.
    s.AriaCambiata = true;
    foglio().findChild<QAbstractButton*>("cmddefault")->click();
    EXPECT_FALSE(s.AriaCambiata);
    EXPECT_FALSE(s.Modificato);
    EXPECT_EQ(s.DensitaAria, 1.18389083932371);

    // A new temperature recomputes the air at each change of the text.
    foglio().SetText("txttemperatura", "2");
    EXPECT_EQ(s.TempAria, 2);
    foglio().SetText("txttemperatura", "20");
    EXPECT_EQ(s.TempAria, 20);
    EXPECT_NEAR(Val(foglio().Text("txtvelocita")), std::sqrt(1.400823478 * 287.058 * 293.15), 0.01);
    foglio().SetText("txttemperatura", "");
    EXPECT_EQ(s.TempAria, 20);  // blank: the air stays

    // Default after the change: the changed air is kept as a change.
    foglio().SetText("txttemperatura", "30");
    foglio().findChild<QAbstractButton*>("cmddefault")->click();
    EXPECT_EQ(foglio().Text("txttemperatura"), "25");
    EXPECT_EQ(foglio().TemperaturaPrecedente, "30");
    EXPECT_TRUE(s.AriaCambiata);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(foglio().Enabled("mnusalvadir"));
}

TEST_F(Foglio_, LeavingAnAirFieldWithNoValueKeepsTheFocusThere)
{
    foglio().TabStrip1->Select(std::string("imp"));
    struct Caso {
        const char *campo, *altro, *testo, *buono;
    };
    const Caso casi[] = {
        {"txttemperatura", "txtpressione", "0", "25"},
        {"txttemperatura", "txtpressione", "", "25"},
        {"txtpressione", "txttemperatura", "0", "101325"},
        {"txtpressione", "txttemperatura", "", "101325"},
        {"txtpressione", "txttemperatura", "0.0", "101325"},
    };
    for (const Caso& c : casi) {
        foglio().SetFocus(c.campo);
        ASSERT_EQ(a.focus(), c.campo);
        foglio().SetText(c.campo, c.testo);
        a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
        foglio().SetFocus(c.altro);
        a.fx.msg.verify();
        EXPECT_EQ(a.focus(), c.campo) << c.campo << " '" << c.testo << "'";
        foglio().SetText(c.campo, c.buono);
    }
    EXPECT_FALSE(s.AriaCambiata);
    EXPECT_FALSE(s.Modificato);

    // A click on another tab with a refused temperature: one message, the
    // focus back in the field and the Settings page still selected.
    foglio().SetFocus("txttemperatura");
    foglio().SetText("txttemperatura", "0");
    a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    QTest::mouseClick(foglio().TabStrip1, Qt::LeftButton, {}, foglio().TabStrip1->tabRect(0).center());
    a.fx.msg.verify();
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "imp");
    EXPECT_EQ(a.focus(), "txttemperatura");
    foglio().SetText("txttemperatura", "25");

    // A new pressure, left by a move to the Default button.
    foglio().SetFocus("txtpressione");
    foglio().SetText("txtpressione", "95000");
    foglio().SetFocus("cmddefault");
    EXPECT_EQ(a.focus(), "cmddefault");
    EXPECT_TRUE(s.AriaCambiata);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(foglio().Enabled("mnusalvadir"));
}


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
// written.
TEST(FoglioPerGliOcchi, PicturesOfEachPage)
{
    for (Lingua lingua : {Lingua::Inglese, Lingua::Italiano}) {
        Ambiente a(lingua);
        const QString prefisso = lingua == Lingua::Inglese ? QStringLiteral("sheet-") : QStringLiteral("sheet-it-");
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
        if (lingua == Lingua::Inglese) {
            f.TabStrip1->Select(1);
            QCoreApplication::processEvents();
            EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/sheet-in-frame.png")));
        }
    }
}

}  // namespace
}  // namespace bw
