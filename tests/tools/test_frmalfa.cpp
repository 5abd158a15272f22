// The vented alignment chart driven as a builder drives it: opened by the
// right button on the sheet's net volume of a vented design, a row ticked
// with the mouse, OK or Close. The sheet's re-design after OK
// ("CalcFbVbAlfa") is recorded here with what it finds written. Numbers are
// the table's ratios worked by hand: Vb = a N Vas, Fb = h Fs, F3 = k Fs.
// Pictures for eyes: build/alignment-chart.png, build/alignment-chart-it.png.
#include <QAction>
#include <QMenuBar>

#include "model/state/Numeri.h"
#include "tests/support/RisposteCassa.h"
#include "tests/tools/BancoStrumenti.h"
#include "tools/FrmAlfa.h"

namespace bw {
namespace {

using test::BancoStrumenti;
using test::flush;

// What the sheet's re-design finds when the chart calls it, and the page
// the sheet shows then.
struct Chiamata {
    std::string txtfb, txtvolnetto, txtF3dB;
    double Fb, VbReflex, F3Reflex;
    std::string scheda;
};

struct Carta : ::testing::Test {
    explicit Carta(Language lingua = Language::English) : b(lingua) {}
    BancoStrumenti b;
    Program& p = b.p;
    DesignState& s = b.s;
    std::vector<Chiamata> chiamate;

    void SetUp() override
    {
        b.progettaReflex();
        p.links.CalcFbVbAlfa.provide([this] {
            chiamate.push_back({b.testo("txtfb"), b.testo("txtvolnetto"), grafico("txtF3dB"), s.Fb, s.VbReflex,
                                s.F3Reflex, b.foglio().TabStrip1->SelectedKey()});
        });
    }

    std::string grafico(const std::string& campo) { return p.finestre.Finestra("frmgrafcassa").Text(campo); }
    FrmAlfa* aperta() { return dynamic_cast<FrmAlfa*>(p.windows.findByName("frmalfa")); }
    // The right button on the sheet's net volume.
    FrmAlfa& apri()
    {
        b.clicca(dynamic_cast<Control&>(*b.foglio().control("txtvolnetto")), Qt::RightButton);
        FrmAlfa* c = aperta();
        if (!c)
            throw std::runtime_error("the net volume's right button opened no chart");
        return *c;
    }
    // The design on the ratios a = Vb / (N Vas) and h = Fb / Fs.
    void progetto(double a, double h, int driver = 1, double Fs = 30)
    {
        s.NumDriver = driver;
        s.VbReflex = a * driver * 0.05;
        s.Fb = h * Fs;
    }
    void spunta(FrmAlfa& c, int riga) { b.clicca(*c.opzioni[static_cast<std::size_t>(riga)]); }
    void ok(FrmAlfa& c) { b.clicca(*c.cmdok); }

    // Everything OK may change.
    std::string stato()
    {
        std::ostringstream o;
        o.precision(17);
        o << s.Fb << ' ' << s.VbReflex << ' ' << s.F3Reflex << ' ' << b.testo("txtfb") << ' '
          << b.testo("txtvolnetto") << ' ' << grafico("txtF3dB") << ' ' << s.Modificato;
        return o.str();
    }
};

struct CartaItaliana : Carta {
    CartaItaliana() : Carta(Language::Italian) {}
};

// The twelve rows top to bottom, each its family label on the left of its
// option button, 480 twips apart; the ratios below on grey display fields;
// the title the same in every language.
TEST_F(Carta, TheTwelveRowsAndTheirLayout)
{
    FrmAlfa& c = apri();
    EXPECT_EQ(c.windowTitle(), "Vas/Vb");
    EXPECT_EQ(c.Caption("lblVbSuVas"), "Current Value Vb/Vas");
    EXPECT_EQ(c.Caption("lblFbsuFs"), "Current Value Fb/Fs");
    EXPECT_EQ(c.Caption("cmdok"), "&OK");
    auto* bar = c.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().front()->text(), "&Close");

    const char* const attese[][4] = {
        {"Label1", "Quasi 3° ordine", "VbSuVas0954", "Vb/Vas=0.0954"},
        {"Label2", "Quasi 3° ordine", "VbSuVas1337", "Vb/Vas=0.1337"},
        {"Label3", "Quasi 3° ordine", "VbSUVas224", "Vb/Vas=0.2242"},
        {"Label4", "Quasi 3° ordine", "VbSUVas339", "Vb/Vas=0.3390"},
        {"Labe5", "Butterworth 4° ordine", "VbSUVas707", "Vb/Vas= 0.7071"},
        {"Label6", "Chebyschev 4° ordine", "VbSuVas9479", "Vb/Vas=0.9479"},
        {"Label7", "Chebyschev 4° ordine", "VbSuVas1372", "Vb/Vas=1.372"},
        {"Label8", "Chebyschev 4° ordine", "VbSUVas179", "Vb/Vas=1.790"},
        {"Label9", "Chebyschev 4° ordine", "VbSuVas2062", "Vb/Vas=2.062"},
        {"Label10", "Chebyschev 4° ordine", "VbSuVas260", "Vb/Vas=2.60"},
        {"Label11", "Butterworth 6° ordine", "VbSUVas366", "Vb/Vas=0.366"},
        {"Label12", "Chebyschev 6° ordine", "VbSUVas429", "Vb/Vas=0.429"},
    };
    int alto = -1;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        auto* etichetta = c.findChild<QLabel*>(attese[i][0]);
        auto* opzione = c.findChild<QRadioButton*>(attese[i][2]);
        ASSERT_TRUE(etichetta && opzione);
        EXPECT_EQ(etichetta->text().toStdString(), attese[i][1]);
        EXPECT_EQ(opzione->text().toStdString(), attese[i][3]);
        EXPECT_EQ(c.opzioni[static_cast<std::size_t>(i)], opzione);
        EXPECT_LT(etichetta->geometry().right(), opzione->geometry().left());
        const int centro = opzione->geometry().center().y();
        EXPECT_NEAR(etichetta->geometry().center().y(), centro, 1);
        if (alto >= 0) {
            EXPECT_EQ(centro - alto, 480 / 15);
        }
        alto = centro;
    }
    EXPECT_GT(c.txtVbsuVas->geometry().top(), c.opzioni[11]->geometry().bottom());
    EXPECT_LT(c.txtVbsuVas->geometry().bottom(), c.txtFbSuFs->geometry().top());
    EXPECT_LT(c.txtFbSuFs->geometry().bottom(), c.cmdok->geometry().top());
    for (const char* n : {"txtVbsuVas", "txtFbSuFs"}) {
        EXPECT_EQ(c.BackColor(n), 0xE0E0E0u) << n;
        EXPECT_TRUE(c.Locked(n)) << n;
    }

    const QRect fr = b.frame.frameGeometry();
    const QSize propria = c.frameGeometry().size();
    EXPECT_EQ(c.frameGeometry().topLeft(),
              fr.topLeft() + QPoint((fr.width() - propria.width()) / 2, (fr.height() - propria.height()) / 2));
    c.grab().save(QStringLiteral(BW_BUILD_DIR "/alignment-chart.png"));
}

TEST_F(CartaItaliana, CaptionsInItalian)
{
    progetto(0.7071, 1);
    FrmAlfa& c = apri();
    EXPECT_EQ(c.windowTitle(), "Vas/Vb");
    EXPECT_EQ(c.Caption("lblVbSuVas"), "Vb/Vas corrente");
    EXPECT_EQ(c.Caption("lblFbsuFs"), "Fb/Fs corrente");
    EXPECT_EQ(c.Caption("mnuchiudi"), "&Chiudi");
    EXPECT_EQ(c.Caption("VbSUVas707"), "Vb/Vas= 0.7071");
    c.grab().save(QStringLiteral(BW_BUILD_DIR "/alignment-chart-it.png"));
}

// Opening shows where the design stands, unrounded, and ticks the first
// row whose a and h equal the ratios rounded to 4 decimals; between rows
// nothing is ticked. Fs is the imported impedance's when there is one.
TEST_F(Carta, OpeningShowsTheRatiosAndTicksTheRowTheDesignLiesOn)
{
    struct Caso {
        const char* nome;
        double a, h;
        int driver;
        double FsImpedenza;
        const char *vb, *fb;
        int riga;  // -1: none
    };
    const Caso casi[] = {
        {"row 1", 0.0954, 2, 1, 0, "0.0954", "2", 0},
        {"row 5 to 4 decimals", 0.70712, 1, 1, 0, "0.70712", "1", 4},
        {"row 11, not 5", 0.366, 1, 1, 0, "0.366", "1", 10},
        {"two drivers", 2.6, 0.638, 2, 0, "2.6", "0.638", 9},
        {"between rows", 0.5, 1.1, 1, 0, "0.5", "1.1", -1},
        {"a row's a with another's h", 0.0954, 1, 1, 0, "0.0954", "1", -1},
        {"Fs of the impedance", 0.339, 1.23, 1, 25, "0.339", "1.23", 3},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        s.FsImpedenza = caso.FsImpedenza;
        progetto(caso.a, caso.h, caso.driver, caso.FsImpedenza != 0 ? caso.FsImpedenza : 30);
        FrmAlfa& c = apri();
        EXPECT_EQ(c.Text("txtVbsuVas"), caso.vb);
        EXPECT_EQ(c.Text("txtFbSuFs"), caso.fb);
        EXPECT_EQ(c.RigaSpuntata(), caso.riga);
        EXPECT_NEAR(s.RapportoVbVas, std::round(caso.a * 10000) / 10000, 1e-12);
        EXPECT_NEAR(s.RapportoFbFs, std::round(caso.h * 10000) / 10000, 1e-12);
        const std::string prima = stato();
        c.mnuchiudi->trigger();  // Close writes nothing
        EXPECT_EQ(aperta(), nullptr);
        flush();
        EXPECT_EQ(stato(), prima);
    }
    EXPECT_TRUE(chiamate.empty());
}

// OK sets the row's net volume, tuning and -3 dB frequency, writes the
// sheet's tuning, the graph's -3 dB and the sheet's net volume in litres,
// then has the sheet re-design the box, once, with all of them in place.
TEST_F(Carta, OkAppliesTheTickedRowThenTheSheetRedesigns)
{
    struct Caso {
        int riga;
        int driver;
        double Fs;  // the imported impedance's when not 30
        double Vb, Fb, F3;
        const char *txtvolnetto, *txtfb, *txtF3dB;
    };
    const Caso casi[] = {
        // Row 1: Fb = 2 Fs, F3 = 2.68 Fs, Vb = 0.0954 Vas.
        {0, 1, 30, 0.0954 * 0.05, 60, 2.68 * 30, "4.77", "60", "80.4"},
        // Rows 5 and 11: Fb = F3 = Fs; two drivers double the volume.
        {4, 2, 30, 0.7071 * 2 * 0.05, 30, 30, "70.71", "30", "30"},
        {10, 1, 30, 0.366 * 0.05, 30, 30, "18.3", "30", "30"},
        // With an imported impedance its Fs sets the frequencies.
        {11, 1, 25, 0.429 * 0.05, 0.98 * 25, 0.85 * 25, "21.45", "24.5", "21.25"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.riga + 1);
        chiamate.clear();
        s.FsImpedenza = caso.Fs != 30 ? caso.Fs : 0;
        progetto(0.5, 1.1, caso.driver);
        FrmAlfa& c = apri();
        ASSERT_EQ(c.RigaSpuntata(), -1);
        spunta(c, caso.riga);
        ASSERT_EQ(c.RigaSpuntata(), caso.riga);
        ok(c);
        EXPECT_EQ(aperta(), nullptr);
        flush();
        EXPECT_NEAR(s.VbReflex, caso.Vb, 1e-15);
        EXPECT_NEAR(s.Fb, caso.Fb, 1e-12);
        EXPECT_NEAR(s.F3Reflex, caso.F3, 1e-12);
        EXPECT_EQ(b.testo("txtvolnetto"), caso.txtvolnetto);
        EXPECT_EQ(b.testo("txtfb"), caso.txtfb);
        EXPECT_EQ(grafico("txtF3dB"), caso.txtF3dB);
        ASSERT_EQ(chiamate.size(), 1u);
        const Chiamata& ch = chiamate.front();
        EXPECT_EQ(ch.txtfb, caso.txtfb);
        EXPECT_EQ(ch.txtvolnetto, caso.txtvolnetto);
        EXPECT_EQ(ch.txtF3dB, caso.txtF3dB);
        EXPECT_EQ(ch.Fb, s.Fb);
        EXPECT_EQ(ch.VbReflex, s.VbReflex);
        EXPECT_EQ(ch.F3Reflex, s.F3Reflex);
    }
}

// Without Vas or Fs there is no ratio: both fields show "****" and nothing
// is ticked; OK then only closes, and a row ticked by hand is refused with
// its reason, nothing written.
TEST_F(Carta, WithoutVasOrFsTheChartShowsStarsAndARowTickedIsRefused)
{
    struct Caso {
        const char *campo, *testo;
    };
    for (const Caso& caso : {Caso{"txtvas", ""}, Caso{"txtvas", "0"}, Caso{"txtfs", ""}}) {
        SCOPED_TRACE(std::string(caso.campo) + "=" + caso.testo);
        progetto(0.0954, 2);
        const std::string vecchio = b.testo(caso.campo);
        b.foglio().SetText(caso.campo, caso.testo);
        const double rapportoPrima = s.RapportoVbVas;
        FrmAlfa& c = apri();
        EXPECT_EQ(c.Text("txtVbsuVas"), "****");
        EXPECT_EQ(c.Text("txtFbSuFs"), "****");
        EXPECT_EQ(c.RigaSpuntata(), -1);
        EXPECT_EQ(s.RapportoVbVas, rapportoPrima);
        const std::string prima = stato();
        ok(c);
        EXPECT_EQ(aperta(), nullptr);
        flush();
        FrmAlfa& ancora = apri();
        spunta(ancora, 0);
        b.fx.msg.expect(p.str(284), "Error", Icon::Critical);
        ok(ancora);
        b.fx.msg.verify();
        EXPECT_EQ(aperta(), nullptr);
        flush();
        EXPECT_EQ(stato(), prima);
        EXPECT_TRUE(chiamate.empty());
        b.foglio().SetText(caso.campo, vecchio);
        b.foglio().TabStrip1->Select(std::string("ref"));
    }
}

// The chart is a window of its own: when OK comes, the design may no
// longer have a vented box (a closed one designed since, or the box dropped
// by Undo Importing Data), or its Vas may have been emptied. The row cannot
// apply then: its reason is shown, nothing is written and the sheet
// re-designs nothing. With no row ticked OK only closes.
TEST_F(Carta, OkSaysWhyWhenTheRowCannotApplyAndWritesNothing)
{
    struct Caso {
        const char* nome;
        std::function<void()> dopoApertura;
        bool spunta;
        const char* messaggio;  // nullptr: none
    };
    const std::string soloReflex = "Feature available only for Vented Box";
    const std::string senzaDriver = p.str(284);
    const Caso casi[] = {
        {"a closed box designed since", [this] { b.foglio().AggiungiSchedaCassa("chi"); }, true, soloReflex.c_str()},
        {"Vas emptied", [this] { b.foglio().SetText("txtvas", ""); }, true, senzaDriver.c_str()},
        {"no row ticked", [] {}, false, nullptr},
        {"the box dropped", [this] { b.foglio().mnuannulla_Click(); }, true, soloReflex.c_str()},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        progetto(0.5, 1.1);
        FrmAlfa& c = apri();
        if (caso.spunta)
            spunta(c, 4);
        caso.dopoApertura();
        const std::string prima = stato();
        const std::string pagina = b.foglio().TabStrip1->SelectedKey();
        if (caso.messaggio)
            b.fx.msg.expect(caso.messaggio, caso.messaggio == soloReflex ? "Information" : "Error",
                            caso.messaggio == soloReflex ? Icon::Information : Icon::Critical);
        ok(c);
        b.fx.msg.verify();
        EXPECT_EQ(aperta(), nullptr);
        flush();
        EXPECT_EQ(stato(), prima);
        EXPECT_EQ(b.foglio().TabStrip1->SelectedKey(), pagina);  // no page brought up
        EXPECT_TRUE(chiamate.empty());
        b.foglio().SetText("txtvas", "0.05");
        b.foglio().AggiungiSchedaCassa("ref");
    }
}

// The builder turned the sheet to another page while the chart was open:
// OK applies the row to the design's vented box all the same, the box page
// brought back into view before the chart writes it, then the re-design.
TEST_F(Carta, OkFromAnotherPageAppliesTheRowToTheDesignsVentedBox)
{
    for (const char* pagina : {"gen", "par", "dim", "imp"}) {
        SCOPED_TRACE(pagina);
        chiamate.clear();
        progetto(0.5, 1.1);
        FrmAlfa& c = apri();
        spunta(c, 4);
        b.foglio().TabStrip1->Select(std::string(pagina));
        ok(c);
        EXPECT_EQ(aperta(), nullptr);
        flush();
        // Row 5: Vb = 0.7071 Vas, Fb = F3 = Fs.
        EXPECT_NEAR(s.VbReflex, 0.7071 * 0.05, 1e-15);
        EXPECT_EQ(s.Fb, 30);
        EXPECT_EQ(s.F3Reflex, 30);
        EXPECT_EQ(b.testo("txtvolnetto"), "35.355");
        ASSERT_EQ(chiamate.size(), 1u);
        EXPECT_EQ(chiamate.front().scheda, "ref");
        EXPECT_EQ(chiamate.front().txtvolnetto, "35.355");
        EXPECT_EQ(b.foglio().TabStrip1->SelectedKey(), "ref");
        EXPECT_TRUE(b.foglio().Visible("frabox"));
    }
}

// The chart's OK on the real sheet: the sheet's own "CalcFbVbAlfa" designs
// the vented box of the row chosen. Row 5: Vb = 0.7071 Vas, Fb = Fs; the
// -3 dB frequency shown is that of the box drawn (the row's F3 = Fs holds
// only for a driver of the row's Qts).
TEST(CartaSulFoglio, OkHasTheSheetDesignTheBoxOfTheRow)
{
    BancoStrumenti b;
    DesignState& s = b.s;
    b.progettaReflex();
    b.p.finestre.Show("frmspl");
    b.clicca(dynamic_cast<Control&>(*b.foglio().control("txtvolnetto")), Qt::RightButton);
    auto* c = dynamic_cast<FrmAlfa*>(b.p.windows.findByName("frmalfa"));
    ASSERT_NE(c, nullptr);
    b.clicca(*c->opzioni[4]);
    b.clicca(*c->cmdok);
    flush();
    EXPECT_EQ(b.testo("txtvolnetto"), "35.355");
    EXPECT_EQ(b.testo("txtfb"), "30");
    EXPECT_EQ(s.Fb, 30);
    const double F3 = test::MenoTre(
        [&](double f) { return test::LivelloReflex(f, 30, 30, s.Qts, s.QL, 1 / 0.7071); }, 1, 500);
    EXPECT_NEAR(s.F3Reflex, F3, 1e-6);
    EXPECT_EQ(b.p.finestre.Finestra("frmgrafcassa").Text("txtF3dB"), FormattaNumero(s.F3Reflex));
    EXPECT_NEAR(s.VbReflex, 0.035355, 1e-15);
    // The ports tuned to 30 Hz on the new air spring: one port's acoustic
    // mass M = 1 / (w^2 C), C = Vab / (P gamma), its length La = S M / rho.
    const double Vab = 0.035355 * 1.400823478 / s.CoeffK;
    const double w = 2 * 3.14159265358979 * 30;
    const double La = s.SezioneCondotto * s.NumCondotti / (s.DensitaAria * w * w * Vab / (s.PressioneAtm * 1.400823478));
    EXPECT_NEAR(Val(b.testo("txtlungappa")), La * 100, 1e-4 * La * 100);
    EXPECT_NEAR(Val(b.testo("txtfreriso")), 30, 1e-4);
    EXPECT_FALSE(b.p.windows.isLoaded("frmspl"));
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(s.Cambiato);
}

// The same on the real sheet, the General tab clicked while the chart was
// open: OK brings the box page back and the sheet designs the vented box of
// the row, as from the box page; nothing is asked or refused.
TEST(CartaSulFoglio, OkAfterTheGeneralTabWasClickedDesignsTheBoxOfTheRow)
{
    BancoStrumenti b;
    DesignState& s = b.s;
    b.progettaReflex();
    b.clicca(dynamic_cast<Control&>(*b.foglio().control("txtvolnetto")), Qt::RightButton);
    auto* c = dynamic_cast<FrmAlfa*>(b.p.windows.findByName("frmalfa"));
    ASSERT_NE(c, nullptr);
    b.foglio().TabStrip1->Select(std::string("gen"));
    ASSERT_FALSE(b.foglio().Visible("frabox"));
    b.clicca(*c->opzioni[4]);
    b.clicca(*c->cmdok);
    flush();
    EXPECT_EQ(b.p.windows.findByName("frmalfa"), nullptr);
    EXPECT_EQ(b.foglio().TabStrip1->SelectedKey(), "ref");
    EXPECT_TRUE(b.foglio().Visible("frabox"));
    EXPECT_EQ(b.testo("txtvolnetto"), "35.355");
    EXPECT_EQ(b.testo("txtfb"), "30");
    EXPECT_EQ(s.Fb, 30);
    EXPECT_NEAR(s.VbReflex, 0.035355, 1e-15);
    // Row 5 on this driver: Small's fourth-order response of the box drawn.
    const double F3 = test::MenoTre(
        [&](double f) { return test::LivelloReflex(f, 30, 30, s.Qts, s.QL, 1 / 0.7071); }, 1, 500);
    EXPECT_NEAR(s.F3Reflex, F3, 1e-6);
    EXPECT_EQ(b.p.finestre.Finestra("frmgrafcassa").Text("txtF3dB"), FormattaNumero(s.F3Reflex));
    // The ports tuned to 30 Hz on the new air spring, as in the test above.
    const double Vab = 0.035355 * 1.400823478 / s.CoeffK;
    const double w = 2 * 3.14159265358979 * 30;
    const double La = s.SezioneCondotto * s.NumCondotti / (s.DensitaAria * w * w * Vab / (s.PressioneAtm * 1.400823478));
    EXPECT_NEAR(Val(b.testo("txtlungappa")), La * 100, 1e-4 * La * 100);
    EXPECT_TRUE(s.Modificato);
    EXPECT_EQ(b.fx.msg.shown(), 0u);
}

}  // namespace
}  // namespace bw
