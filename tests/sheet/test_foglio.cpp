// The design sheet as Load leaves it: tabs, captions in either language,
// enabled commands, the designed fields, lists, tool tips and pointers.
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

TEST(FoglioNuovo, AfterLoadInEitherLanguage)
{
    struct Caso {
        Language lingua;
        std::vector<std::string> schede;
        std::string titolo, calcola, avanti, temperatura, forma, menuFile0;
    };
    const Caso casi[] = {
        {Language::English, {"General", "Parameters", "Dimensions", "Settings"},
         "Loudspeaker  design project", "&Compute", "&Next", "Air Temperature", "Prismatic",
         "Import &Data Transducer"},
        {Language::Italian, {"Generale", "Parametri", "Dimensioni", "Impostazioni"},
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
        // reaches one command; the one exception, Save and Print Project of
        // the Italian File menu ("&Salva Progetto", "&Stampa Progetto", texts
        // of the table), is told below.
        for (const char* menu : {"mnufile", "mnumodifica", "mnuinfo"}) {
            std::set<QChar> lettere;
            for (QAction* x : f.findChild<QMenu*>(menu)->actions()) {
                const QString t = x->text();
                const qsizetype i = t.indexOf(QLatin1Char('&'));
                ASSERT_TRUE(i >= 0 && i + 1 < t.size()) << t.toStdString();
                if (c.lingua == Language::Italian && x->objectName() == QStringLiteral("mnustampa"))
                    continue;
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
        // The air the Settings page will show: dry air as an ideal gas.
        EXPECT_NEAR(s.DensitaAria, 101325 * 28.9644 / (298.15 * 8314.472), 1e-15);
        EXPECT_NEAR(s.VelSuono, 346.2535080618973, 1e-12);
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
        // The transducer drawing and the equivalent circuit in the user's
        // language.
        const bool it = c.lingua == Language::Italian;
        EXPECT_EQ(dynamic_cast<Image&>(*f.control("pcttrasd")).Picture(),
                  it ? ":/pictures/trasduttore_it.svg" : ":/pictures/trasduttore_en.svg");
        EXPECT_EQ(dynamic_cast<Image&>(*f.control("Image1")).Picture(),
                  it ? ":/pictures/circuito_equivalente_it.svg" : ":/pictures/circuito_equivalente_en.svg");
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

// In Italian, Save Project and Print Project both take S: the key in the
// open File menu moves between the two and runs neither, Enter runs the one
// chosen.
TEST(FoglioNuovo, ItalianSaveAndPrintShareTheirAccessKeyWithoutRunningEither)
{
    Ambiente a(Language::Italian);
    Frmthsm& f = a.foglio();
    EXPECT_EQ(f.Caption("mnusalvadir"), "&Salva Progetto");
    EXPECT_EQ(f.Caption("mnustampa"), "&Stampa Progetto");
    f.SetEnabled("mnusalvadir", true);
    f.SetEnabled("mnustampa", true);
    auto* menu = f.findChild<QMenu*>("mnufile");
    auto* salva = f.findChild<QAction*>("mnusalvadir");
    auto* stampa = f.findChild<QAction*>("mnustampa");
    int eseguiti = 0;
    for (QAction* x : menu->actions())
        QObject::connect(x, &QAction::triggered, [&eseguiti] { ++eseguiti; });
    // Each command stands in for itself: the menu's own handlers are not run.
    for (QAction* x : {salva, stampa})
        x->disconnect(&f);
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_S);
    EXPECT_EQ(menu->activeAction(), salva);
    QTest::keyClick(menu, Qt::Key_S);
    EXPECT_EQ(menu->activeAction(), stampa);
    EXPECT_EQ(eseguiti, 0);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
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
        auto& cmb = dynamic_cast<Combo&>(*foglio().control(c.nome));
        std::vector<std::string> voci;
        for (int i = 0; i < cmb.ListCount(); ++i)
            voci.push_back(cmb.List(i));
        EXPECT_EQ(voci, c.voci) << c.nome;
        EXPECT_EQ(cmb.Text(), c.testo) << c.nome;
    }
    auto& volnetto = dynamic_cast<Control&>(*foglio().control("txtvolnetto"));
    EXPECT_EQ(volnetto.ToolTip(), "Funzione associata al tasto destro del mouse");
    for (const char* n : {"txtl", "txth", "txtp"})
        EXPECT_EQ(dynamic_cast<Control&>(*foglio().control(n)).ToolTip(), "Doppio click per modificare") << n;
    for (const char* n : {"txtvolnetto", "txtl", "txth", "txtp", "imgforma(0)", "imgforma(1)"})
        EXPECT_EQ(dynamic_cast<Control&>(*foglio().control(n)).widget().cursor().shape(), Qt::PointingHandCursor)
            << n;
    EXPECT_EQ(dynamic_cast<Control&>(*foglio().control("txtvas")).widget().cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(foglio().Caption("mnugrafico"), "S&how Impedance ");  // the trailing blank kept
}

// Entering a field selects its text, trimmed; combos select nothing, nor

// Every control, menu command and frame of the sheet, reached by its name,
// is the one a search of the window's widgets finds first under that name:
// the controls tell their names when made, and a name told twice (or a
// control gone since) must not give another widget than the search would.
TEST_F(Foglio_, EveryNameReachesWhatTheSearchFinds)
{
    Frmthsm& f = foglio();
    std::set<QString> nomi;
    for (QObject* o : f.findChildren<QObject*>())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            nomi.insert(o->objectName());
    ASSERT_GT(nomi.size(), 150u);
    for (const QString& nome : nomi) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(f.control(nome.toStdString()), f.findChild<QObject*>(nome));
    }
}

}  // namespace
}  // namespace bw::test
