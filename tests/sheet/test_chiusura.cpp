// Closing the project with the question to save, Reset, and the model's
// name on the page frames.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/sheet/Progetta.h"

namespace bw::test {
namespace {

const char* const Domanda = "The project has been modified\n\nDo you want to save the project?";

// --- Closing ------------------------------------------------------------------------

enum class Salvataggio { Nessuno, Annullato, Riuscito, Fallito };

struct CasoChiusura {
    const char* nome;
    Answer risposta;
    Salvataggio salva;
    bool chiusa;
};

const CasoChiusura CasiChiusura[] = {
    {"No", Answer::No, Salvataggio::Nessuno, true},
    {"Cancel", Answer::Cancel, Salvataggio::Nessuno, false},
    {"Yes, the dialog cancelled", Answer::Yes, Salvataggio::Annullato, false},
    {"Yes, saved", Answer::Yes, Salvataggio::Riuscito, true},
    {"Yes, the save failed", Answer::Yes, Salvataggio::Fallito, false},
};

// Exit and the sheet's close box ask the same and act on the answer the
// same: the sheet closes only on No or after the project was written.
TEST(Chiusura, AModifiedProjectClosesOnlyOnNoOrOnceSaved)
{
    for (const bool chiudiBox : {false, true}) {
        for (const CasoChiusura& c : CasiChiusura) {
            SCOPED_TRACE(std::string(chiudiBox ? "close box: " : "Exit: ") + c.nome);
            QTemporaryDir dir;
            AmbienteCassa a;
            ProgettaConCalcola(a, WooferChiuso(), "chi");
            ASSERT_TRUE(a.s.Modificato);
            const std::string file = dir.filePath(QStringLiteral("p.pro")).toStdString();
            a.fx.msg.expect(Domanda, "Exit", Icon::None, Buttons::YesNoCancel, c.risposta);
            std::string errore;
            switch (c.salva) {
            case Salvataggio::Nessuno:
                break;
            case Salvataggio::Annullato:
                a.fx.dialoghi.expectSave(std::nullopt);
                break;
            case Salvataggio::Riuscito:
                a.fx.dialoghi.expectSave(file);
                break;
            case Salvataggio::Fallito:
                a.fx.dialoghi.expectSave(dir.filePath(QStringLiteral("none/p.pro")).toStdString());
                a.fx.msg.capture(&errore, "Error", Icon::Critical);
                break;
            }
            if (chiudiBox)
                a.foglio().container()->close();
            else
                a.foglio().findChild<QAction*>("mnuesci")->trigger();
            flush();
            a.fx.msg.verify();
            a.fx.dialoghi.verify();
            EXPECT_EQ(!a.p.windows.isLoaded("frmthsm"), c.chiusa);
            EXPECT_EQ(QFile::exists(QString::fromStdString(file)), c.salva == Salvataggio::Riuscito);
            if (c.chiusa) {
                // The closing steps: the design reset, nothing to ask the frame about.
                EXPECT_FALSE(a.s.Modificato);
                EXPECT_FALSE(a.s.ProgettoAperto);
                EXPECT_FALSE(a.s.GraficoCassaAperto);
                EXPECT_EQ(a.s.VbChiusa, 0);
                EXPECT_FALSE(a.p.windows.isLoaded("frmgrafcassa"));
                bool rifiuta = false;
                a.frame.MDIForm_QueryUnload(rifiuta, UnloadMode::ControlMenu);
                EXPECT_FALSE(rifiuta);
            } else {
                EXPECT_TRUE(a.s.Modificato);
                EXPECT_EQ(a.foglio().TabStrip1->SelectedKey(), "chi");
                EXPECT_GT(a.s.VbChiusa, 0);
            }
            if (c.salva == Salvataggio::Fallito) {
                EXPECT_EQ(errore.rfind("The data can not be stored. ", 0), 0u) << errore;
            }
        }
    }
}

TEST(Chiusura, AnUnmodifiedProjectClosesWithoutAQuestionAndNoFieldIsJudged)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    a.s.Modificato = false;
    // A field left holding a value its rule refuses: closing says nothing of it.
    a.vai("par", "txtrvc");
    a.foglio().SetText("txtrvc", "0");
    // (Any box now fails the test: none is expected.)
    a.foglio().findChild<QAction*>("mnuesci")->trigger();
    flush();
    EXPECT_FALSE(a.p.windows.isLoaded("frmthsm"));
    EXPECT_FALSE(a.s.FaseAperto || a.s.SplAperto || a.s.SplMaxAperto || a.s.EscursioneAperto ||
                 a.s.VelocitaAperto || a.s.GraficoCassaAperto);
}

// The window of the project's measured impedance closes with the project:
// left alone it would be the frame's only child and its menus would stand
// in place of the frame's. A curve of the inductance and capacitance tools
// is theirs and stays.
TEST(Chiusura, TheProjectsImpedanceWindowClosesWithTheProject)
{
    const std::string misura = std::string(BW_SOURCE_DIR) + "/tests/fixtures/impedenza/woofer_28hz_tre_colonne.txt";
    for (const bool strumenti : {false, true}) {
        SCOPED_TRACE(strumenti ? "the tools' curve" : "the project's curve");
        AmbienteCassa a;
        a.frame.mnuthisma->trigger();
        a.vai("par", "txtrvc");
        a.digita("txtrvc", "6.2");
        a.fx.dialoghi.expectOpen(misura);
        a.foglio().findChild<QAction*>("mnuimporta")->trigger();
        a.foglio().findChild<QAction*>("mnugrafico")->trigger();
        if (strumenti) {
            a.fx.dialoghi.expectOpen(misura);
            a.frame.munindu->trigger();
        }
        a.fx.dialoghi.verify();
        ASSERT_TRUE(a.p.windows.isLoaded("frmgrafico"));
        // Re was typed: the project is left unsaved.
        a.fx.msg.expect(Domanda, "Exit", Icon::None, Buttons::YesNoCancel, Answer::No);
        a.foglio().findChild<QAction*>("mnuesci")->trigger();
        flush();
        a.fx.msg.verify();
        ASSERT_FALSE(a.p.windows.isLoaded("frmthsm"));
        EXPECT_EQ(a.p.windows.isLoaded("frmgrafico"), strumenti);
        if (!strumenti) {
            // The frame's own menus, New Project and Open among them.
            EXPECT_TRUE(a.frame.menuBar()->actions().contains(a.frame.mnuparametri->menuAction()));
        }
        if (Form* f = a.p.windows.findByName("frmvalf"))
            f->Unload();
    }
}

// --- Reset --------------------------------------------------------------------------

TEST(Reset, AVentedDesignGoesBackToAFreshSetOfParameters)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferReflex(), "ref");
    Frmthsm& f = a.foglio();
    DesignState& s = a.s;
    // Options chosen on the box page and a few things a design leaves behind.
    f.SetText("cmbnumdriver", "2");
    f.SetText("cmbnumcond", "3");
    f.SetText("cmbql", "15");
    f.SetText("cmbk", "1.17(16%)");
    s.Collegamento = "series";
    s.Rs = 0.5;
    s.SpessoreLegno = 25;
    s.CassaRossoPresente = s.MostraSplBlu = s.FaseBluPresente = true;
    s.EsitoSalvataggio = EsitoAnnullato;
    a.p.windows.runtime().SendKeys("9");

    // Reset stands on the Parameters page.
    f.TabStrip1->Select(std::string("par"));
    // (Any box now fails the test: none is expected.)
    f.findChild<QPushButton*>("cmdreset")->click();
    flush();
    a.consegna();

    // The box is gone, from the design too; the Parameters page shows.
    EXPECT_EQ(s.CassaProgettata, TipoBlocco::Nessuno);
    EXPECT_EQ(f.TabStrip1->Count(), 4);
    EXPECT_EQ(f.TabStrip1->SelectedKey(), "par");
    EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"frathsm"});
    EXPECT_FALSE(a.p.windows.isLoaded("frmgrafcassa"));
    // The parameters emptied; the identity and dimensions kept.
    for (const char* n : {"txtzmax", "txtfs", "txtrvc", "txtqmesin", "txtbw", "txtqes", "txtqts", "txtbl",
                          "txtd", "txtsd", "txtmms", "txtcms", "txtvas", "txtvolnetto", "txtminsv"})
        EXPECT_EQ(f.Text(n), "") << n;
    EXPECT_EQ(f.Text("txtingombro"), "0");
    EXPECT_EQ(f.Text("txtpotenza"), "150");
    EXPECT_EQ(f.Text("txtvolume"), "1.2");
    // The options shown match the state they return to.
    EXPECT_EQ(f.Text("cmballi"), "0.707");
    EXPECT_EQ(f.Text("cmbnumdriver"), "1");
    EXPECT_EQ(f.Text("cmbnumcond"), "1");
    EXPECT_EQ(f.Text("cmbql"), "7");
    EXPECT_EQ(f.Text("cmbk"), "1.40");
    EXPECT_FALSE(a.p.windows.isLoaded("frmwooferconn"));
    EXPECT_EQ(s.NumDriver, 1);
    EXPECT_EQ(s.NumCondotti, 1);
    EXPECT_EQ(s.QL, 7);
    EXPECT_EQ(s.CoeffK, CoeffKVuota);
    EXPECT_EQ(s.SezioneCondotto, SezioneCondottoIniziale);
    EXPECT_EQ(s.VbReflex, 0);
    EXPECT_EQ(s.Fb, 0);
    EXPECT_EQ(s.EBP, 0);
    EXPECT_EQ(s.Collegamento, "biamp");
    EXPECT_EQ(s.Rs, 0.1);
    EXPECT_EQ(s.SpessoreLegno, 18);
    EXPECT_FALSE(s.CassaRossoPresente || s.MostraSplBlu || s.FaseBluPresente);
    EXPECT_EQ(s.CassaRossoX.size(), 1u);
    EXPECT_FALSE(s.Modificato || s.Cambiato || s.ProgettoAperto || s.ProgettoDaImpedenza);
    EXPECT_EQ(s.EsitoSalvataggio, 0);
    EXPECT_EQ(s.TitoloProgetto, "");
    // The menus and buttons.
    for (const char* n : {"mnusalvadir", "mnustampa", "mnugrafico", "cmdcalcola", "cmdnext", "cmdnext1"})
        EXPECT_FALSE(f.Enabled(n)) << n;
    for (const char* n : {"mnuimporta", "mnuannulla", "mnuannullasequenza"})
        EXPECT_TRUE(f.Enabled(n)) << n;
    // The key queued before went nowhere.
    EXPECT_EQ(a.p.windows.runtime().pendingKeys(), 0u);
    EXPECT_EQ(f.Text("txtzmax"), "");

    // The transducer typed again: Compute is there once more.
    ScriviWoofer(a, WooferReflex());
    EXPECT_TRUE(f.Enabled("cmdcalcola"));
}

TEST(Reset, AfterAnImportOfDataReDAndBlStay)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    a.s.DatiImportati = true;
    a.foglio().cmdreset_Click();
    EXPECT_EQ(a.foglio().Text("txtrvc"), "5.6");
    EXPECT_EQ(a.foglio().Text("txtbl"), "11.25");
    EXPECT_EQ(a.foglio().Text("txtd"), "260");
    EXPECT_EQ(a.foglio().Text("txtqes"), "");
}

// Reset of a project from an impedance measurement: the fields are those
// of entered parameters, so the builder can type Qes, Qts, Mms and Vas.
TEST(Reset, AnImpedanceProjectBecomesOneOfEnteredParameters)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferImpedenza(), "ref");
    a.foglio().cmdreset_Click();
    EXPECT_FALSE(a.s.ProgettoDaImpedenza);
    for (const char* n : {"txtqes", "txtqts", "txtmms", "txtvas"})
        EXPECT_FALSE(a.foglio().Locked(n)) << n;
    for (const char* n : {"txtzmax", "txtbw", "txtcms"})
        EXPECT_TRUE(a.foglio().Locked(n)) << n;
    ScriviWoofer(a, WooferReflex());
    EXPECT_TRUE(a.foglio().Enabled("cmdcalcola"));
}

// --- The model's name -------------------------------------------------------------

TEST(Modello, LeavingTheModelFieldTitlesTheProjectAndThePages)
{
    for (const Language l : {Language::English, Language::Italian}) {
        Ambiente a(l);
        a.frame.mnuinsmanuale->trigger();
        const std::string prefisso = a.p.str(198);
        for (const char* modello : {"W300", ""}) {
            a.vai("gen", "txtmodello");
            a.foglio().SetText("txtmodello", modello);
            a.premi("txtmodello", Qt::Key_Tab);
            EXPECT_EQ(a.s.TitoloProgetto, modello);
            for (const char* frame : {"fragenerale", "frathsm", "fradim", "frabox"})
                EXPECT_EQ(a.foglio().Caption(frame), prefisso + "-" + modello + "-") << frame;
            EXPECT_NE(a.foglio().Caption("fraimpo"), prefisso + "-" + modello + "-");
        }
    }
}

}  // namespace
}  // namespace bw::test
