// The box re-designs of the sheet's options, driven as a builder drives
// them: an item chosen from a combo's open list, a text typed and the combo
// left, a net volume typed, the wiring dialog's OK, the alignment chart's
// call. Every number a builder reads is worked out here again from the
// woofer's Vas, Qts and Fs and the air, by the textbook formulas.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "app/Frmwooferconn.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"
#include "tests/support/RisposteCassa.h"

namespace bw::test {
namespace {

constexpr double Gamma = 1.400823478;
constexpr const char* Grafici[] = {"frmescursione", "frmspl", "frmsplMax", "frmFase", "frmairspeed"};

struct Banco {
    AmbienteCassa a;
    DesignState& s = a.s;
    Frmthsm& f() { return a.foglio(); }

    void progetta(const char* chiave, const Woofer& w = WooferChiuso())
    {
        ProgettaConCalcola(a, w, chiave);
        scheda = chiave;
        // As a project just saved, with every graph window open.
        s.Modificato = false;
        s.Cambiato = false;
        for (const char* g : Grafici)
            a.p.finestre.Show(g);
        a.s.SommaX = {1, 2};
        a.s.SommaY = {3, 4};
    }
    std::string scheda;  // the box tab's key
    std::string chiave() { return scheda; }
    Combo& combo(const char* nome) { return dynamic_cast<Combo&>(a.c(nome)); }
    // The focus into a field of the box tab, as a click would put it.
    void entra(const char* nome)
    {
        a.vai(nome == std::string("cmbnumvc") ? "gen" : chiave().c_str(), nome);
    }
    // An item chosen with the mouse from the combo's open list.
    void scegli(const char* nome, const char* voce)
    {
        entra(nome);
        Combo& c = combo(nome);
        const int i = c.findText(QString::fromUtf8(voce));
        ASSERT_GE(i, 0) << nome << " has no item " << voce;
        c.showPopup();
        QAbstractItemView* lista = c.view();
        ASSERT_TRUE(lista->isVisible());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(i, 0)).center());
        a.consegna();
    }
    // A text typed over a field's or combo's text, then Tab.
    void digitaEsci(const char* nome, const char* testo)
    {
        entra(nome);
        if (auto* c = dynamic_cast<Combo*>(&a.c(nome)))
            c->lineEdit()->selectAll();
        else
            dynamic_cast<TextBox&>(a.c(nome)).selectAll();
        if (*testo)
            a.digita(nome, testo);
        else
            a.premi(nome, Qt::Key_Delete);
        a.premi(nome, Qt::Key_Tab);
    }
    double campo(const char* nome) { return Val(f().Text(nome)); }
    std::string grafico(const char* nome) { return a.finestra("frmgrafcassa").Text(nome); }
    std::vector<std::string> aperti()
    {
        std::vector<std::string> v;
        for (const char* g : Grafici)
            if (a.p.windows.isLoaded(g))
                v.push_back(g);
        return v;
    }
    // The whole design as numbers and the box tab's texts: what a refused
    // or unapplied change must leave alone.
    std::string progetto()
    {
        std::ostringstream o;
        o.precision(17);
        o << s.Qtc << ' ' << s.VbChiusa << ' ' << s.VolApparenteChiusa << ' ' << s.Fc << ' ' << s.F3Chiusa << ' '
          << s.VbReflex << ' ' << s.VolApparenteReflex << ' ' << s.Fb << ' ' << s.F3Reflex << ' ' << s.QL << ' '
          << s.CoeffK << ' ' << s.NumDriver << ' ' << s.NumCondotti << ' ' << s.SezioneCondotto << ' '
          << s.CassaY.size() << ' ' << (s.CassaY.empty() ? 0.0 : s.CassaY[1000]);
        for (const char* n : {"txtvolnetto", "txtvolappa", "txtfb", "txtboxvolume", "cmbDoa", "txtlungmis"})
            o << " | " << f().Text(n);
        return o.str();
    }
    // The re-design's end: the other graph windows closed (the air velocity
    // too), the box window's sum gone with Delete and Sum off, the project
    // modified.
    void chiusiEModificato()
    {
        EXPECT_EQ(aperti(), std::vector<std::string>{});
        EXPECT_TRUE(a.p.windows.isLoaded("frmgrafcassa"));
        EXPECT_TRUE(s.SommaX.empty());
        EXPECT_FALSE(a.finestra("frmgrafcassa").Enabled("cmdsomma"));
        EXPECT_FALSE(a.finestra("frmgrafcassa").Enabled("cmdcancella"));
        EXPECT_TRUE(a.finestra("frmgrafcassa").Enabled("mnuimportaOverlay"));
        EXPECT_TRUE(s.Modificato);
    }
};

struct Opzioni : ::testing::Test, Banco {};

// Closed box: Qtc = Qts sqrt((VasT / Vab + 1) / 1.15), Fc = Fs sqrt(...),
// the apparent volume Vab = Vb 1.400823478 / k.
double QtcDaVolume(const DesignState& s, double VasT, double Vb)
{
    return s.Qts * std::sqrt((VasT / (Vb * Gamma / s.CoeffK) + 1) / 1.15);
}
double VolumeDaQtc(const DesignState& s, double VasT, double Qtc)
{
    return VasT / (1.15 * std::pow(Qtc / s.Qts, 2) - 1);
}

// The apparent length (m) of each port that tunes the apparent volume Vab
// (m3) to Fb: the acoustic mass M = 1 / (w^2 C) with C = Vab / (P gamma),
// carried NumCondotti times by each port, La = S M / rho.
double LunghezzaApparente(const DesignState& s, double Fb, double Vab)
{
    const double w = 2 * M_PI * Fb;
    return s.SezioneCondotto * s.NumCondotti / (s.DensitaAria * w * w * Vab / (s.PressioneAtm * Gamma));
}

// Only a choice from a list re-designs: the same item's text written by
// code, or typed and the combo left, changes nothing of the design, and
// leaving shows again what the design uses (a filling factor's prefix
// aside: it is applied on leaving only when it names no factor).
TEST(OpzioniCasi, OnlyAChoiceFromTheListReDesigns)
{
    struct Caso {
        const char* chiave;
        const char* combo;
        const char* voce;
        const char* digitato;  // what the keys can type of it
    };
    const Caso casi[] = {
        {"chi", "cmballi", "1.4", "1.4"},
        {"chi", "cmbk", "1.17(20%)", "1.17"},
        {"ref", "cmbql", "15", "15"},
        {"ref", "cmbk", "1.27(10%)", "1.27"},
        {"ref", "cmbnumcond", "2", "2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + " " + c.combo);
        Banco t;  // a fresh sheet per case
        t.progetta(c.chiave);
        const std::string prima = t.progetto();
        const std::string testoPrima = t.f().Text(c.combo);

        t.entra(c.combo);
        t.f().SetText(c.combo, c.voce);  // by code
        EXPECT_EQ(t.progetto(), prima);
        t.f().SetText(c.combo, testoPrima);
        t.digitaEsci(c.combo, c.digitato);  // typed, then left
        EXPECT_EQ(t.f().Text(c.combo), std::string(c.combo) == "cmbk" ? c.digitato : testoPrima);
        EXPECT_EQ(t.progetto(), prima);
        EXPECT_EQ(t.aperti().size(), 5u);

        t.f().SetText(c.combo, testoPrima);
        t.scegli(c.combo, c.voce);  // from the list
        EXPECT_NE(t.progetto(), prima);
        EXPECT_TRUE(t.s.Modificato);
        EXPECT_EQ(t.aperti(), std::vector<std::string>{});
    }
}

TEST_F(Opzioni, AnAlignmentChosenForAClosedBoxGivesItsVolume)
{
    progetta("chi");
    const double Fs = campo("txtfs");
    const double VasT = s.Vas;
    scegli("cmballi", "1.4");
    const double Vb = VolumeDaQtc(s, VasT, 1.4);
    const double Vab = Vb * Gamma / s.CoeffK;
    const double Fc = Fs * std::sqrt((VasT / Vab + 1) / 1.15);
    EXPECT_EQ(f().Text("txtvolnetto"), FormattaNumero(Vb * 1000));
    EXPECT_NEAR(campo("txtvolappa"), Vab * 1000, 1e-4 * Vab * 1000);
    EXPECT_NEAR(campo("txtfb"), Fc, 1e-4 * Fc);
    EXPECT_NEAR(s.Qtc, 1.4, 1e-12);
    chiusiEModificato();
    // The change is recorded for the box tab, and leaving keeps it.
    EXPECT_TRUE(s.Cambiato);
    a.premi("cmballi", Qt::Key_Tab);
    EXPECT_TRUE(s.Cambiato);
    // Choosing the item it showed on entry does nothing.
    s.Modificato = false;
    const std::string prima = progetto();
    scegli("cmballi", "1.4");
    EXPECT_EQ(progetto(), prima);
    EXPECT_FALSE(s.Modificato);
}

// A Qtc no closed box of this driver can give (at or below Qts: the box
// would resonate at or below Fs) is refused with the lowest there is; the
// design and the combo stay.
TEST_F(Opzioni, AnAlignmentTheDriverCannotReachIsRefused)
{
    progetta("chi");
    s.Qts = 0.6;  // a driver whose closed boxes all have a Qtc above 0.6
    const std::string prima = progetto();
    a.fx.msg.expect(a.p.str(283) + FormattaNumero(0.6), "Error", Icon::Critical);
    scegli("cmballi", "0.5");
    a.fx.msg.verify();
    EXPECT_EQ(f().Text("cmballi"), "0.707");
    EXPECT_EQ(progetto(), prima);
    EXPECT_FALSE(s.Modificato);
    EXPECT_EQ(aperti().size(), 5u);
}

TEST_F(Opzioni, LossesGiveANewResponseForTheSameTuning)
{
    progetta("ref", WooferReflex());
    const double Fb = s.Fb;
    const std::vector<double> prima = s.CassaY;
    scegli("cmbql", "20");
    EXPECT_EQ(s.QL, 20);
    EXPECT_EQ(s.Fb, Fb);
    EXPECT_NE(s.CassaY, prima);
    // The -3 dB frequency of the response with the new losses.
    const double F3 = MenoTre(
        [&](double fr) { return LivelloReflex(fr, 28, Fb, s.Qts, 20, s.Vas / s.VbReflex); }, 1, 500);
    EXPECT_NEAR(Val(grafico("txtF3dB")), F3, 1e-4);
    chiusiEModificato();
}

// Leaving a combo shows the value the design uses in place of a text typed
// and not applied; only the filling factor applies what it puts back.
// Leaving one unchanged never clears a change still pending.
TEST_F(Opzioni, LeavingACombo)
{
    progetta("ref", WooferReflex());
    struct Caso {
        const char* combo;
        const char* digitato;
        const char* resta;
        bool cambiato;
    };
    const Caso casi[] = {
        {"cmbql", "15", "7", false},  // a list value typed is not applied: put back
        {"cmbql", "12", "7", false},  // put back: the losses of the design
        {"cmbql", "7", "7", false},
        {"cmbnumdriver", "2.4", "1", false},
        {"cmbnumdriver", "0.5", "1", false},
        {"cmbnumdriver", "4.6", "1", false},
        {"cmbnumvc", "3", "1", false},
        {"cmbk", "1.125", "1.125", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.combo) + " " + c.digitato);
        f().SetText(c.combo, c.combo == std::string("cmbql") ? "7" : "1");
        if (c.combo == std::string("cmbk"))
            f().SetText("cmbk", "1.40(0%)");
        s.Cambiato = false;
        const std::string prima = progetto();
        digitaEsci(c.combo, c.digitato);
        EXPECT_EQ(f().Text(c.combo), c.resta);
        EXPECT_EQ(s.Cambiato, c.cambiato);
        EXPECT_EQ(progetto(), prima);
        EXPECT_FALSE(a.p.windows.isLoaded("frmwooferconn"));
    }
    // Left unchanged after another change: the change stays pending.
    s.Cambiato = true;
    digitaEsci("cmbql", "7");
    EXPECT_TRUE(s.Cambiato);

    // The filling factor: a text of no factor becomes "1.40" and applies.
    f().SetText("cmbk", "1.27(10%)");
    s.CoeffK = 1.27272727;
    digitaEsci("cmbk", "1.3");
    EXPECT_EQ(f().Text("cmbk"), "1.40");
    EXPECT_EQ(s.CoeffK, 1.400823478);
    EXPECT_NEAR(campo("txtvolappa"), campo("txtvolnetto"), 1e-3 * campo("txtvolnetto"));
    EXPECT_TRUE(s.Cambiato);
}

TEST_F(Opzioni, FillingAVentedBoxResizesItsPortForTheNewApparentVolume)
{
    progetta("ref", WooferReflex());
    const double Fb = s.Fb;
    const double Vb = campo("txtvolnetto") / 1000;
    scegli("cmbk", "1.27(10%)");
    EXPECT_EQ(s.CoeffK, 1.27272727);
    const double Vab = Vb * Gamma / 1.27272727;
    EXPECT_NEAR(campo("txtvolappa"), Vab * 1000, 1e-4 * Vab * 1000);
    EXPECT_EQ(s.Fb, Fb);
    // The port's acoustic mass tunes the larger air spring to the same Fb.
    const double La = LunghezzaApparente(s, Fb, Vab);
    EXPECT_NEAR(campo("txtlungappa"), La * 100, 1e-4 * La * 100);
    EXPECT_TRUE(s.Cambiato);
    EXPECT_EQ(aperti(), std::vector<std::string>{});
}

TEST(OpzioniCasi, TwoPortsShareTheMinimumSection)
{
    for (bool senzaXmax : {false, true}) {
        SCOPED_TRACE(senzaXmax ? "no Xmax" : "Xmax and Sd");
        Banco t;
        t.progetta("ref", WooferReflex());
        const double una = t.s.SezioneCondotto;
        if (senzaXmax)
            t.f().SetText("txtxmax", "");
        t.scegli("cmbnumcond", "2");
        EXPECT_EQ(t.s.NumCondotti, 2);
        if (senzaXmax)
            EXPECT_EQ(t.s.SezioneCondotto, 0.003525652);
        else  // the air of the drivers' stroke shared over two ports
            EXPECT_NEAR(t.s.SezioneCondotto, una / 2, 1e-9);
        EXPECT_EQ(t.campo("txtareasez"), Val(FormattaNumero(t.s.SezioneCondotto * 10000)));
        EXPECT_TRUE(t.s.Cambiato);
        EXPECT_TRUE(t.s.Modificato);
    }
}

// --- Number of drivers -------------------------------------------------------

// Two drivers chosen from the list: the wiring dialog, its OK, the question.
void DueDriver(Banco& t, bool chiusa, Answer risposta, const std::string& rifiuto = {})
{
    t.scegli("cmbnumdriver", "2");
    auto* d = dynamic_cast<Frmwooferconn*>(t.a.p.windows.findByName("frmwooferconn"));
    ASSERT_NE(d, nullptr) << "no wiring dialog";
    t.a.fx.msg.expect(std::string("To change the volume click on 'Yes' \n\n") +
                          (chiusa ? "o change the Qtc click 'No' " : "To change the Frequency Response click 'No' "),
                      "What would you change?", Icon::Question, Buttons::YesNo, risposta);
    if (!rifiuto.empty())
        t.a.fx.msg.expect(rifiuto, "Error", Icon::Critical);
    d->findChild<QPushButton*>("Command1")->click();
    flush();
    t.a.fx.msg.verify();
}

TEST(OpzioniCasi, TwoDriversInAClosedBox)
{
    for (Answer r : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(r == Answer::Yes ? "Yes" : "No");
        Banco t;
        t.progetta("chi");
        const DesignState& s = t.s;
        const double Fs = t.campo("txtfs");
        const std::string netto = t.f().Text("txtvolnetto");
        const double Vb = s.VbChiusa;
        DueDriver(t, true, r);
        EXPECT_EQ(s.NumDriver, 2);
        EXPECT_EQ(t.f().Text("cmbnumdriver"), "2");
        const double VasT = 2 * s.Vas;
        if (r == Answer::Yes) {
            // The alignment stays, the volume grows.
            EXPECT_EQ(t.f().Text("cmballi"), "0.707");
            EXPECT_EQ(t.f().Text("txtvolnetto"), FormattaNumero(VolumeDaQtc(s, VasT, 0.707) * 1000));
        } else {
            // The volume stays, the alignment rises.
            const double Qtc = QtcDaVolume(s, VasT, Vb);
            EXPECT_EQ(t.f().Text("txtvolnetto"), netto);
            EXPECT_EQ(t.f().Text("cmballi"), FormattaNumero(Qtc));
            EXPECT_NEAR(t.campo("txtfb"), Fs * Qtc / s.Qts, 1e-4 * Fs);
        }
        EXPECT_EQ(t.campo("txtvoloccu"), 2 * 2.1);
        EXPECT_TRUE(s.Cambiato);
        t.chiusiEModificato();
    }
}

TEST(OpzioniCasi, TwoDriversInAVentedBox)
{
    for (Answer r : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(r == Answer::Yes ? "Yes" : "No");
        Banco t;
        t.progetta("ref", WooferReflex());
        const DesignState& s = t.s;
        const std::string fb = t.f().Text("txtfb");
        const std::string f3 = t.grafico("txtF3dB");
        const double Fb = s.Fb;
        const std::string netto = t.f().Text("txtvolnetto");
        DueDriver(t, false, r);
        EXPECT_EQ(s.NumDriver, 2);
        if (r == Answer::Yes) {
            // The first design's alignment for twice the Vas: twice the
            // volume, the same tuning and -3 dB.
            EXPECT_EQ(t.f().Text("txtvolnetto"), FormattaNumero(20 * 2 * s.Vas * std::pow(s.Qts, 3.3) * 1000));
            EXPECT_EQ(t.f().Text("txtfb"), fb);
            EXPECT_EQ(t.grafico("txtF3dB"), f3);
        } else {
            // The same volume: the tuning rises by 2^0.31.
            EXPECT_EQ(t.f().Text("txtvolnetto"), netto);
            EXPECT_NEAR(s.Fb, Fb * std::pow(2.0, 0.31), 1e-4 * Fb);
            EXPECT_NEAR(t.campo("txtfb"), Fb * 1.2397, 1e-3 * Fb);
        }
        EXPECT_TRUE(s.Cambiato);
        t.chiusiEModificato();
        // For eyes: build/redesign-drivers-yes.png, build/redesign-drivers-no.png.
        EXPECT_TRUE(t.a.frame.grab().save(
            QStringLiteral(BW_BUILD_DIR "/redesign-drivers-%1.png").arg(r == Answer::Yes ? "yes" : "no")));
    }
}

// A number of drivers that is not applied leaves the combo showing the
// number the design uses.
// The wiring dialog is a window of its own: its OK may come after the
// builder turned the sheet to another page. The number applies to the
// design's box all the same, its page brought back before the question.
TEST(OpzioniCasi, TheWiringsOkAfterAnotherPageAppliesToTheDesignsBox)
{
    struct Caso {
        const char* chiave;
        const char* pagina;
        Answer risposta;
    };
    for (const Caso& c : {Caso{"chi", "par", Answer::Yes}, Caso{"ref", "gen", Answer::No}}) {
        SCOPED_TRACE(c.chiave);
        Banco t;
        const bool chiusa = std::string(c.chiave) == "chi";
        if (chiusa)
            t.progetta(c.chiave);
        else
            t.progetta(c.chiave, WooferReflex());
        const DesignState& s = t.s;
        const double Fb = s.Fb;
        const std::string netto = t.f().Text("txtvolnetto");
        t.scegli("cmbnumdriver", "2");
        t.f().TabStrip1->Select(std::string(c.pagina));
        auto* d = dynamic_cast<Frmwooferconn*>(t.a.p.windows.findByName("frmwooferconn"));
        ASSERT_NE(d, nullptr);
        t.a.fx.msg.expect(std::string("To change the volume click on 'Yes' \n\n") +
                              (chiusa ? "o change the Qtc click 'No' " : "To change the Frequency Response click 'No' "),
                          "What would you change?", Icon::Question, Buttons::YesNo, c.risposta);
        d->findChild<QPushButton*>("Command1")->click();
        flush();
        t.a.fx.msg.verify();
        EXPECT_EQ(t.f().TabStrip1->SelectedKey(), c.chiave);
        EXPECT_EQ(s.NumDriver, 2);
        EXPECT_EQ(t.f().Text("cmbnumdriver"), "2");
        if (chiusa) {
            // Yes: the alignment stays, the volume follows twice the Vas.
            EXPECT_EQ(t.f().Text("txtvolnetto"), FormattaNumero(VolumeDaQtc(s, 2 * s.Vas, 0.707) * 1000));
        } else {
            // No: the same volume, the tuning up by 2^0.31.
            EXPECT_EQ(t.f().Text("txtvolnetto"), netto);
            EXPECT_NEAR(s.Fb, Fb * std::pow(2.0, 0.31), 1e-4 * Fb);
        }
        EXPECT_TRUE(s.Cambiato);
        t.chiusiEModificato();
    }
}

TEST_F(Opzioni, ANumberOfDriversNotAppliedIsPutBack)
{
    progetta("chi");

    // Yes with an alignment this driver cannot reach: refused.
    s.Qts = 0.8;
    const std::string conQts = progetto();
    DueDriver(*this, true, Answer::Yes, a.p.str(283) + FormattaNumero(0.8));
    EXPECT_EQ(f().Text("cmbnumdriver"), "1");
    EXPECT_EQ(s.NumDriver, 1);
    EXPECT_EQ(progetto(), conQts);
    EXPECT_FALSE(s.Modificato);

    // No Vas: no question, the reason, the combo back.
    s.Vas = 0;
    scegli("cmbnumdriver", "2");
    auto* d2 = dynamic_cast<Frmwooferconn*>(a.p.windows.findByName("frmwooferconn"));
    ASSERT_NE(d2, nullptr);
    a.fx.msg.expect(a.p.str(284), "Error", Icon::Critical);
    d2->findChild<QPushButton*>("Command1")->click();
    flush();
    a.fx.msg.verify();
    EXPECT_EQ(f().Text("cmbnumdriver"), "1");
    EXPECT_EQ(s.NumDriver, 1);
    EXPECT_FALSE(s.Cambiato);
}

TEST_F(Opzioni, OneDriverAgainIsBiampAndAsks)
{
    progetta("ref", WooferReflex());
    const std::string volume = f().Text("txtvolnetto");
    DueDriver(*this, false, Answer::No);
    s.Collegamento = "series";
    a.fx.msg.expect(std::string("To change the volume click on 'Yes' \n\nTo change the Frequency Response click 'No' "),
                    "What would you change?", Icon::Question, Buttons::YesNo, Answer::Yes);
    scegli("cmbnumdriver", "1");
    a.fx.msg.verify();
    EXPECT_EQ(s.Collegamento, "biamp");
    EXPECT_EQ(s.NumDriver, 1);
    EXPECT_EQ(f().Text("txtvolnetto"), volume);  // the first design's alignment again
    // The same number again: nothing, no question.
    s.Modificato = false;
    scegli("cmbnumdriver", "1");
    EXPECT_FALSE(s.Modificato);
}

// --- Net volume --------------------------------------------------------------

TEST_F(Opzioni, ANetVolumeTypedForAClosedBoxGivesItsAlignment)
{
    progetta("chi");
    const double Fs = campo("txtfs");
    digitaEsci("txtvolnetto", "80.0");
    const double Qtc = QtcDaVolume(s, s.Vas, 0.080);
    EXPECT_EQ(f().Text("txtvolnetto"), "80.0");  // as typed
    EXPECT_EQ(f().Text("cmballi"), FormattaNumero(Qtc));
    EXPECT_NEAR(s.Qtc, Qtc, 1e-12);
    EXPECT_NEAR(campo("txtfb"), Fs * Qtc / s.Qts, 1e-4 * Fs);
    EXPECT_NEAR(campo("txtvolappa"), 80 * Gamma / s.CoeffK, 1e-3);
    EXPECT_NEAR(campo("txtboxvolume"), 80 + 2.1, 1e-9);
    EXPECT_TRUE(s.Cambiato);
    chiusiEModificato();
}

TEST_F(Opzioni, ANetVolumeTypedForAVentedBoxRetunesItsPorts)
{
    progetta("ref", WooferReflex());
    const double Fb = s.Fb;
    const double Vb = s.VbReflex;
    const double nuovo = std::floor(Vb * 1000 * 1.5) + 0.5;
    const std::string testo = FormattaNumero(nuovo) + "0";  // a trailing zero the field drops
    digitaEsci("txtvolnetto", testo.c_str());
    // The same ports on a larger air spring: Fb goes as 1 / sqrt(V).
    EXPECT_NEAR(s.Fb, Fb * std::sqrt(Vb * 1000 / nuovo), 2e-4 * Fb);
    EXPECT_EQ(f().Text("txtvolnetto"), FormattaNumero(nuovo));
    // The -3 dB frequency of the box as now tuned.
    const double F3 = MenoTre(
        [&](double fr) { return LivelloReflex(fr, 28, s.Fb, s.Qts, 7, s.Vas / (nuovo / 1000)); }, 1, 500);
    EXPECT_NEAR(Val(grafico("txtF3dB")), F3, 1e-4);
    EXPECT_TRUE(s.Cambiato);
    chiusiEModificato();
}

// Leaving the net volume goes by the design's box, not by the page the
// sheet shows when the leave comes (the procedure is public and runs on
// whatever page is selected): the closed box takes its alignment from the
// volume, the vented one its tuning from the ports as built.
TEST(OpzioniCasi, ANetVolumeLeftWhileAnotherPageIsShownReDesignsTheDesignsBox)
{
    for (const char* chiave : {"chi", "ref"}) {
        SCOPED_TRACE(chiave);
        Banco t;
        const bool chiusa = std::string(chiave) == "chi";
        t.progetta(chiave, WooferReflex());
        const DesignState& s = t.s;
        const double Fb = s.Fb, Vb = s.VbReflex;
        const double nuovo = chiusa ? 80 : std::floor(Vb * 1000 * 1.5) + 0.5;
        t.s.TestoPrecedente = t.f().Text("txtvolnetto");
        t.f().SetText("txtvolnetto", FormattaNumero(nuovo));
        t.f().TabStrip1->Select(std::string("gen"));
        t.f().VolnettoLostfocus();
        if (chiusa) {
            const double Qtc = QtcDaVolume(s, s.Vas, nuovo / 1000);
            EXPECT_NEAR(s.Qtc, Qtc, 1e-12);
            EXPECT_EQ(t.f().Text("cmballi"), FormattaNumero(Qtc));
        } else {
            // The same ports on a larger air spring: Fb goes as 1 / sqrt(V).
            EXPECT_NEAR(s.Fb, Fb * std::sqrt(Vb * 1000 / nuovo), 2e-4 * Fb);
            EXPECT_NEAR(s.VbReflex, nuovo / 1000, 1e-12);
        }
        EXPECT_EQ(t.f().Text("txtvolnetto"), FormattaNumero(nuovo));
        EXPECT_TRUE(s.Cambiato);
        t.chiusiEModificato();
    }
}

// No volume or the same text: the entry text back, nothing else.
TEST(OpzioniCasi, NoNewNetVolumeChangesNothing)
{
    for (const char* chiave : {"chi", "ref"}) {
        for (const char* testo : {"0", "", "0.0", "__same"}) {
            SCOPED_TRACE(std::string(chiave) + " '" + testo + "'");
            Banco t;
            t.progetta(chiave, WooferReflex());
            const std::string netto = t.f().Text("txtvolnetto");
            const std::string prima = t.progetto();
            t.s.Cambiato = std::string(testo) == "__same";  // a change pending stays
            t.digitaEsci("txtvolnetto", std::string(testo) == "__same" ? netto.c_str() : testo);
            EXPECT_EQ(t.f().Text("txtvolnetto"), netto);
            EXPECT_EQ(t.progetto(), prima);
            EXPECT_FALSE(t.s.Modificato);
            EXPECT_EQ(t.s.Cambiato, std::string(testo) == "__same");
            EXPECT_EQ(t.aperti().size(), 5u);
        }
    }
}

// The alignment chart's OK: the chart has written the alignment's volume, Fb
// and F3, then asks the sheet for its re-design through the program's
// wiring (the one start-up provides); the box follows even when the
// volume's text is the one the field had on entry, and the -3 dB frequency
// shown is that of the box drawn.
TEST_F(Opzioni, TheAlignmentChartsCallReDesignsTheVentedBox)
{
    progetta("ref", WooferReflex());
    a.vai("ref", "txtvolnetto");  // entry text kept
    const std::string netto = f().Text("txtvolnetto");
    const double Fs = campo("txtfs");
    const double Fb = 0.9 * s.Fb;
    s.Fb = Fb;
    s.F3Reflex = 31.5;
    f().SetText("txtfb", FormattaNumero(Fb));
    a.finestra("frmgrafcassa").SetText("txtF3dB", "31.5");
    a.p.links.CalcFbVbAlfa();
    const double Vb = Val(netto) / 1000;
    const double Vab = Vb * Gamma / s.CoeffK;
    const double La = LunghezzaApparente(s, Fb, Vab);
    EXPECT_NEAR(campo("txtlungappa"), La * 100, 1e-4 * La * 100);
    EXPECT_NEAR(campo("txtfreriso"), std::sqrt(Fb * Fs), 1e-4 * Fs);
    const double F3 = MenoTre([&](double fr) { return LivelloReflex(fr, Fs, Fb, s.Qts, 7, s.Vas / Vb); }, 1, 500);
    EXPECT_NEAR(s.F3Reflex, F3, 1e-6);
    EXPECT_EQ(grafico("txtF3dB"), FormattaNumero(s.F3Reflex));
    EXPECT_TRUE(s.Cambiato);
    chiusiEModificato();
    // Leaving the field afterwards is no new volume: the chart's tuning stays.
    a.premi("txtvolnetto", Qt::Key_Tab);
    EXPECT_EQ(s.Fb, Fb);
    EXPECT_NEAR(s.F3Reflex, F3, 1e-6);
}

}  // namespace
}  // namespace bw::test
