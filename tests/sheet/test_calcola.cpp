// Compute on the sheet: the recommendation answered Yes or No for both box
// types and the tabs that follow, the final steps, the transducer lock, and
// the refusals that leave every field and the design as they were.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "model/fields/BloccoTrasduttore.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"

namespace bw::test {
namespace {

std::vector<std::string> Schede(Frmthsm& f)
{
    std::vector<std::string> out;
    for (int i = 1; i <= f.TabStrip1->Count(); ++i)
        out.push_back(f.TabStrip1->Caption(i));
    return out;
}

void Calcola(Ambiente& a)
{
    a.foglio().findChild<QPushButton*>("cmdcalcola")->click();
    QCoreApplication::processEvents();
}

// Everything of the sheet a refused Compute must leave alone: each
// control's text, lock and enabled state, the menus, the tabs, and the
// design. (The page frames are left out: a refusal may show another page.)
struct Istantanea {
    std::map<std::string, std::string> controlli;
    std::vector<std::string> schede;
    double Qts, Vas, EBP, R0;
    bool Modificato, GraficoCassaAperto;

    explicit Istantanea(Ambiente& a)
    {
        for (QObject* o : a.foglio().findChildren<QObject*>()) {
            if (dynamic_cast<Frame*>(o))
                continue;
            if (Control* c = AsControl(o))
                controlli[c->Name()] = c->Text() + (c->Locked() ? " locked" : "") + (c->Enabled() ? "" : " disabled");
            else if (auto* act = qobject_cast<QAction*>(o); act && !act->objectName().isEmpty())
                controlli[act->objectName().toStdString()] = act->isEnabled() ? "" : "disabled";
        }
        schede = Schede(a.foglio());
        const DesignState& s = a.s;
        Qts = s.Qts, Vas = s.Vas, EBP = s.EBP, R0 = s.R0;
        Modificato = s.Modificato, GraficoCassaAperto = s.GraficoCassaAperto;
    }
    bool operator==(const Istantanea&) const = default;
};

std::string Differenze(const Istantanea& x, const Istantanea& y)
{
    std::string out;
    for (const auto& [nome, testo] : x.controlli)
        if (y.controlli.count(nome) && y.controlli.at(nome) != testo)
            out += nome + ": '" + testo + "' -> '" + y.controlli.at(nome) + "'\n";
    return out;
}

const std::vector<std::string> QuattroSchede = {"General", "Parameters", "Dimensions", "Settings"};

TEST(Calcola, YesDesignsTheRecommendedBoxOnItsOwnTabAndLocksTheTransducer)
{
    struct Caso {
        Woofer w;
        const char* scheda;
    };
    for (const Caso& c : {Caso{WooferChiuso(), "Closed Box"}, Caso{WooferReflex(), "Vented Box"}}) {
        SCOPED_TRACE(c.w.nome);
        AmbienteCassa a;
        ProgettaConCalcola(a, c.w, c.w.consiglio);
        Frmthsm& f = a.foglio();
        EXPECT_EQ(Schede(f), (std::vector<std::string>{"General", "Parameters", "Dimensions", c.scheda, "Settings"}));
        EXPECT_EQ(f.TabStrip1->SelectedIndex(), 4);
        EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"frabox"});
        // The box response is drawn and its window in view.
        EXPECT_FALSE(a.s.CassaX.empty());
        EXPECT_TRUE(a.s.GraficoCassaAperto);
        ASSERT_TRUE(a.p.windows.isLoaded("frmgrafcassa"));
        EXPECT_TRUE(a.finestra("frmgrafcassa").container()->isVisible());
        EXPECT_EQ(a.s.TipoCassa, c.scheda);
        // The final steps.
        for (const char* n : CampiTrasduttore())
            EXPECT_TRUE(f.Locked(n)) << n;
        EXPECT_FALSE(f.Enabled("mnuannulla"));
        EXPECT_FALSE(f.Enabled("mnuannullasequenza"));
        EXPECT_TRUE(f.Enabled("mnusalvadir"));
        EXPECT_TRUE(f.Enabled("mnustampa"));
        EXPECT_TRUE(a.s.Modificato);
        EXPECT_FALSE(f.Enabled("cmdcalcola"));
        EXPECT_EQ(f.Text("txtfstrasdu"), f.Text("txtfs"));
        EXPECT_FALSE(a.p.windows.isLoaded("frmbox"));
    }
}

TEST(Calcola, NoLeavesTheChoiceToTheBoxTypeDialogWhichDesignsWhenItCloses)
{
    struct Caso {
        Woofer w;
        const char* preselezione;
        const char* scelta;
        const char* chiave;
    };
    const Caso casi[] = {
        {WooferChiuso(), "Closed", "Reflex", "ref"},
        {WooferReflex(), "Reflex", "Closed", "chi"},
        {WooferReflex(), "Reflex", "Reflex", "ref"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.w.nome) + " -> " + c.scelta);
        AmbienteCassa a;
        ScriviWoofer(a, c.w);
        a.fx.msg.expect(c.w.domanda, c.w.titolo, Icon::Information, Buttons::YesNo, Answer::No);
        Calcola(a);
        a.fx.msg.verify();
        Frmthsm& f = a.foglio();
        // Compute has ended: four tabs, the transducer locked, Compute off,
        // and no box window (nothing to show in it yet).
        ASSERT_TRUE(a.p.windows.isLoaded("frmbox"));
        auto& dialogo = dynamic_cast<Frmbox&>(a.finestra("frmbox"));
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(dialogo.Text("txtebp"), c.w.titolo.substr(5));
        EXPECT_EQ(dialogo.Text("cmbtipobox"), c.preselezione);
        EXPECT_EQ(Schede(f), QuattroSchede);
        EXPECT_FALSE(f.Enabled("cmdcalcola"));
        EXPECT_TRUE(f.Locked("txtfs"));
        EXPECT_TRUE(a.s.Modificato);
        EXPECT_FALSE(a.s.GraficoCassaAperto);
        // Moving between pages meanwhile opens no empty box window.
        for (const char* k : {"gen", "imp", "par"})
            f.TabStrip1->Select(std::string(k));
        EXPECT_FALSE(a.p.windows.isLoaded("frmgrafcassa"));

        ScegliTipoCassa(a, c.scelta);
        EXPECT_FALSE(a.p.windows.isLoaded("frmbox"));
        EXPECT_EQ(f.TabStrip1->Count(), 5);
        EXPECT_EQ(f.TabStrip1->Key(4), c.chiave);
        EXPECT_EQ(f.TabStrip1->SelectedKey(), c.chiave);
        EXPECT_EQ(f.TabStrip1->Key(5), "imp");
        EXPECT_TRUE(a.s.GraficoCassaAperto);
        EXPECT_TRUE(a.finestra("frmgrafcassa").container()->isVisible());
        EXPECT_FALSE(f.AttendeTipoCassa());
    }
}

TEST(Calcola, ComputeAgainReplacesTheBoxTab)
{
    // A box tab already there while Compute is usable again (as after
    // opening a project, whose transducer is not locked): the new design,
    // by Yes or by the box-type dialog, takes its place.
    for (const Answer risposta : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(risposta == Answer::Yes ? "Yes" : "No");
        AmbienteCassa a;
        ProgettaConCalcola(a, WooferChiuso(), "chi");
        Frmthsm& f = a.foglio();
        f.SetEnabled("cmdcalcola", true);
        for (const auto& [campo, testo] : WooferReflex().campi)
            f.SetText(campo, testo);
        f.SetText("txtsd", "");  // the cone from the new diameter
        f.TabStrip1->Select(std::string("par"));
        a.fx.msg.expect(WooferReflex().domanda, WooferReflex().titolo, Icon::Information, Buttons::YesNo, risposta);
        Calcola(a);
        if (risposta == Answer::No)
            ScegliTipoCassa(a, "Reflex");
        a.fx.msg.verify();
        EXPECT_EQ(Schede(f), (std::vector<std::string>{"General", "Parameters", "Dimensions", "Vented Box", "Settings"}));
        EXPECT_EQ(f.TabStrip1->SelectedKey(), "ref");
    }
}

// A project saved, opened again (its transducer is not locked) and computed
// again: the box the box-type dialog designs, of the other type, or the
// one Yes designs, is a new design. Every graph window of the old box
// closes, as after the re-designs on the box page: the excursion would keep
// the vented dip, the air velocity stay open for a box without a port, the
// SPL, maximum SPL and phase come back unchanged. The box graph shows the
// new box.
TEST(Calcola, ComputeAgainOnAReopenedProjectClosesTheGraphsOfTheOldBox)
{
    struct Caso {
        const char* nome;
        Woofer w;
        const char* prima;
        Answer risposta;
        const char* dopo;
    };
    const Caso casi[] = {
        {"vented, then Closed in the box-type dialog", WooferReflex(), "ref", Answer::No, "chi"},
        {"closed, then Reflex in the box-type dialog", WooferChiuso(), "chi", Answer::No, "ref"},
        {"vented, then vented again by Yes", WooferReflex(), "ref", Answer::Yes, "ref"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        const std::string file = dir.filePath(QStringLiteral("box.pro")).toStdString();
        AmbienteCassa a;
        ProgettaConCalcola(a, c.w, c.prima);
        a.fx.dialoghi.expectSave(file);
        ASSERT_EQ(a.foglio().mnusalva_Click(), EsitoSalva::Riuscito);
        a.fx.dialoghi.expectOpen(file);
        a.frame.mnuapriprogetto->trigger();
        a.fx.dialoghi.verify();
        flush();
        ASSERT_EQ(a.foglio().TabStrip1->SelectedKey(), c.prima);

        // The builder looks at the box's graphs.
        struct Grafico {
            const char* menu;
            const char* finestra;
        };
        std::vector<Grafico> grafici = {{"mnuescursione", "frmescursione"},
                                        {"mnuspl", "frmspl"},
                                        {"mnusplmax", "frmsplMax"},
                                        {"mnufase", "frmFase"}};
        if (std::string(c.prima) == "ref")
            grafici.push_back({"mnuairspeed", "frmairspeed"});
        for (const Grafico& g : grafici) {
            QAction* menu = a.finestra("frmgrafcassa").findChild<QAction*>(QString::fromLatin1(g.menu));
            ASSERT_NE(menu, nullptr) << g.menu;
            menu->trigger();
            flush();
            ASSERT_TRUE(a.p.windows.isLoaded(g.finestra)) << g.finestra;
        }

        // Qes written again (the same driver): Compute is usable again.
        Frmthsm& f = a.foglio();
        f.SetText("txtqes", f.Text("txtqes") + "0");
        f.TabStrip1->Select(std::string("par"));
        ASSERT_TRUE(f.Enabled("cmdcalcola"));
        a.fx.msg.expect(c.w.domanda, c.w.titolo, Icon::Information, Buttons::YesNo, c.risposta);
        Calcola(a);
        if (c.risposta == Answer::No)
            ScegliTipoCassa(a, std::string(c.dopo) == "chi" ? "Closed" : "Reflex");
        a.fx.msg.verify();
        flush();
        ASSERT_EQ(f.TabStrip1->SelectedKey(), c.dopo);

        for (const Grafico& g : grafici)
            EXPECT_FALSE(a.p.windows.isLoaded(g.finestra)) << g.finestra << " still shows the old box";
        EXPECT_TRUE(a.p.windows.isLoaded("frmgrafcassa"));
        EXPECT_TRUE(a.s.GraficoCassaAperto);
        EXPECT_FALSE(a.s.EscursioneAperto || a.s.SplAperto || a.s.SplMaxAperto || a.s.FaseAperto ||
                     a.s.VelocitaAperto);
    }
}

TEST(Calcola, ATransducerFsAlreadyOnTheBoxPageStays)
{
    AmbienteCassa a;
    ScriviWoofer(a, WooferReflex());
    a.foglio().SetText("txtfstrasdu", "27.9");  // as an impedance import writes it
    a.fx.msg.expect(WooferReflex().domanda, WooferReflex().titolo, Icon::Information, Buttons::YesNo, Answer::Yes);
    Calcola(a);
    a.fx.msg.verify();
    EXPECT_EQ(a.foglio().Text("txtfstrasdu"), "27.9");
}

// After a real import the measured peak is the resonance: the Fs typed over
// it is not used, Qms comes from the peak's width, and the driver the
// measurement was made of comes back (Re 6.2, Fs 28, Qms 5, Qes 0.45).
TEST(Calcola, AfterAnImportTheMeasuredPeakDerivesTheDriver)
{
    AmbienteCassa a;
    a.frame.mnuthisma->trigger();
    a.vai("par", "txtrvc");
    a.digita("txtrvc", "6.2");
    a.fx.dialoghi.expectOpen(BW_SOURCE_DIR "/tests/fixtures/impedenza/woofer_28hz_tre_colonne.txt");
    dynamic_cast<QAction&>(*a.foglio().control("mnuimporta")).trigger();
    a.fx.dialoghi.verify();
    Frmthsm& f = a.foglio();
    ASSERT_GT(a.s.FsImpedenza, 0);
    for (const auto& [campo, testo] : WooferImpedenza().campi)
        if (std::string(campo) != "txtzmax" && std::string(campo) != "txtfs" && std::string(campo) != "txtrvc" &&
            std::string(campo) != "txtqmesin")
            f.SetText(campo, testo);
    f.SetText("txtfs", "99");
    const std::string qmsImportato = f.Text("txtqmesin");
    // EBP by hand from the measured peak: R0 = Zmax / Re, Qms = sqrt(R0) Fs / Bw, Qes = Qms / (R0 - 1).
    const double R0 = a.s.ZmaxImpedenza / 6.2;
    const double Qms = std::sqrt(R0) * a.s.FsImpedenza / a.s.BandaImpedenza;
    const double Qes = Qms / (R0 - 1);
    a.fx.msg.expect("For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
                    "EBP= " + FormattaNumero(a.s.FsImpedenza / Qes), Icon::Information, Buttons::YesNo, Answer::Yes);
    Calcola(a);
    a.fx.msg.verify();
    EXPECT_EQ(f.Text("txtqes"), FormattaNumero(Qes));
    EXPECT_NEAR(Val(f.Text("txtqes")), 0.45, 0.02 * 0.45);
    EXPECT_NEAR(Qms, 5, 0.1);
    EXPECT_EQ(f.Text("txtqmes"), qmsImportato);
    EXPECT_EQ(f.Text("txtfstrasdu"), "28");  // the import's, kept
    EXPECT_EQ(f.TabStrip1->SelectedKey(), "ref");
}

// A refused Compute: its message, and not one field, lock, menu, tab or
// design value changed, Compute still there to try again.
TEST(Calcola, RefusalsChangeNothing)
{
    struct Caso {
        const char* nome;
        Woofer w;
        std::vector<std::pair<const char*, const char*>> campi;
        std::string testo, titolo;
        const char* pagina;  // the page shown afterwards
    };
    const Caso casi[] = {
        {"Zmax equal to Re", WooferImpedenza(), {{"txtzmax", "5.6"}},
         "The parameters cannot be derived from these values.\nZmax must be greater than Re.", "Error", "par"},
        {"Bl emptied after Compute became usable", WooferReflex(), {{"txtbl", ""}},
         "Compute needs a value in each of these fields: Bl", "Incomplete Data", "par"},
        {"the cone emptied", WooferImpedenza(), {{"txtsd", ""}, {"txtd", ""}},
         "Compute needs a value in each of these fields: D/Sd", "Incomplete Data", "par"},
        {"a zero Qes", WooferReflex(), {{"txtqes", "0"}},
         "The parameters cannot be derived from these values.\nQes must be greater than zero.", "Error", "par"},
        {"no Xmax", WooferChiuso(), {{"txtxmax", ""}},
         "Enter a nonzero value\n\nRms power handling, Nominal impedance, Sensitivity @ (1W/1m), Max excursion Xmax",
         "Error", "gen"},
        {"no transducer volume", WooferChiuso(), {{"txtvolume", ""}}, "Enter values for the size of the transducer",
         "Incomplete Data", "dim"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteCassa a;
        ScriviWoofer(a, c.w);
        for (const auto& [campo, testo] : c.campi)
            a.foglio().SetText(campo, testo);
        ASSERT_TRUE(a.foglio().Enabled("cmdcalcola"));
        Istantanea prima(a);
        a.fx.msg.expect(c.testo, c.titolo, Icon::Critical);
        Calcola(a);
        a.fx.msg.verify();
        EXPECT_EQ(a.foglio().TabStrip1->SelectedKey(), c.pagina);
        Istantanea dopo(a);
        if (std::string(c.pagina) == "dim")  // the Dimensions page locks its volume field, as ever
            dopo.controlli["txtvolume"] = prima.controlli["txtvolume"];
        dopo.controlli["TabStrip1"] = prima.controlli["TabStrip1"];
        EXPECT_EQ(Differenze(prima, dopo), "");
        EXPECT_TRUE(prima == dopo);
    }
}

// A box the first design cannot give (Qts above every Qtc of the list):
// Compute stays usable and nothing is locked; the builder may answer No
// and choose the other box, and a refused choice there gives Compute back.
TEST(Calcola, AFirstDesignThatRefusesLeavesComputeUsable)
{
    AmbienteCassa a;
    Woofer w = WooferChiuso();
    for (auto& [campo, testo] : w.campi) {
        if (campo == std::string("txtqmesin"))
            testo = "10";
        if (campo == std::string("txtqes"))
            testo = "3";
    }
    w.titolo = "EBP= " + FormattaNumero(22 / 3.0);
    ScriviWoofer(a, w);
    Frmthsm& f = a.foglio();
    // Qts with the amplifier's resistance (2.34), the lowest Qtc a closed box gives it.
    const double Qts = 1 / (1 / 10.0 + 1 / (3 * 5.7 / 5.6));
    const std::string rifiuto = "This transducer cannot reach the chosen Qtc in a closed box. Choose a Qtc greater than " +
                                FormattaNumero(Qts);
    a.fx.msg.expect(w.domanda, w.titolo, Icon::Information, Buttons::YesNo, Answer::Yes)
        .expect(rifiuto, "Error", Icon::Critical);
    Calcola(a);
    a.fx.msg.verify();
    EXPECT_EQ(Schede(f), QuattroSchede);
    EXPECT_TRUE(f.Enabled("cmdcalcola"));
    EXPECT_FALSE(f.Locked("txtfs"));
    EXPECT_FALSE(a.s.GraficoCassaAperto);

    // No, and "Closed" in the dialog: refused again, Compute comes back.
    a.fx.msg.expect(w.domanda, w.titolo, Icon::Information, Buttons::YesNo, Answer::No);
    Calcola(a);
    a.fx.msg.verify();
    EXPECT_FALSE(f.Enabled("cmdcalcola"));
    a.fx.msg.expect(rifiuto, "Error", Icon::Critical);
    ScegliTipoCassa(a, "Closed");
    a.fx.msg.verify();
    EXPECT_EQ(Schede(f), QuattroSchede);
    EXPECT_TRUE(f.Enabled("cmdcalcola"));
    EXPECT_FALSE(f.Locked("txtfs"));

    // Once more, the vented box this time.
    a.fx.msg.expect(w.domanda, w.titolo, Icon::Information, Buttons::YesNo, Answer::No);
    Calcola(a);
    ScegliTipoCassa(a, "Reflex");
    a.fx.msg.verify();
    EXPECT_EQ(f.TabStrip1->SelectedKey(), "ref");
    EXPECT_TRUE(f.Locked("txtfs"));
    EXPECT_FALSE(f.Enabled("cmdcalcola"));
}

// The lock: a locked field refuses typing but still takes the focus and
// keeps its text and colour; unlocking opens all of them again.
TEST(Calcola, TheTransducerLockRefusesTypingOnly)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferReflex(), "ref");
    Frmthsm& f = a.foglio();
    ASSERT_EQ(CampiTrasduttore().size(), 23u);
    for (const char* campo : {"txtfs", "txtxmax"}) {
        const std::string prima = f.Text(campo);
        const auto colore = f.BackColor(campo);
        a.vai(campo == std::string("txtfs") ? "par" : "gen", campo);
        EXPECT_EQ(a.focus(), campo);
        QTest::keyClicks(a.tastiera(campo), "9");
        a.consegna();
        EXPECT_EQ(f.Text(campo), prima) << campo;
        EXPECT_EQ(f.BackColor(campo), colore) << campo;
    }

    Modello m = a.p.modello();
    SbloccaCampiTrasduttore(m);
    for (const char* n : CampiTrasduttore())
        EXPECT_FALSE(f.Locked(n)) << n;
    EXPECT_TRUE(f.Enabled("mnuannulla"));
    EXPECT_TRUE(f.Enabled("mnuannullasequenza"));
    // Bw, read-only as designed, and Zmax, locked for entered parameters, too.
    a.vai("par", "txtbw");
    QTest::keyClicks(a.tastiera("txtbw"), "5");
    a.consegna();
    EXPECT_EQ(f.Text("txtbw"), "5");
    EXPECT_FALSE(f.Locked("txtzmax"));
    // Twice in a row changes nothing more.
    BloccaCampiTrasduttore(m);
    BloccaCampiTrasduttore(m);
    for (const char* n : CampiTrasduttore())
        EXPECT_TRUE(f.Locked(n)) << n;
}

}  // namespace
}  // namespace bw::test
