// The excursion, maximum-SPL and air-velocity windows and their openers:
// the power each driver receives in every wiring and box type, checked
// against the lumped circuit; the Load's texts, Redraw and its refusals,
// and the power box's keys.
#include <gtest/gtest.h>

#include "graphs/FrmPotenza.h"
#include "model/curves/FunzioniGrafici.h"
#include "platform/Focus.h"
#include "tests/graphs/Apritori.h"

namespace bw::test {
namespace {

struct Potenza : Progetto {
    FinestraPotenza& w(const char* nome) { return finestra<FinestraPotenza>(nome); }
    // Opens a graph from the box graph's Show menu.
    void apri(const char* menu) { azione(tocca("frmgrafcassa"), menu)->trigger(); }
    void consegna()
    {
        p.windows.runtime().flush();
        QCoreApplication::processEvents();
    }
    Control& txtpot(const char* nome) { return dynamic_cast<Control&>(*w(nome).control("txtpot")); }
    std::string focus(const char* nome)
    {
        Control* c = w(nome).focus().current();
        return c ? c->Name() : std::string();
    }
};

struct Grafico {
    const char* finestra;
    const char* menu;
    const char* titolo;  // the title label
    GraficoPotenza g;
};
const Grafico Tre[] = {{"frmescursione", "mnuescursione", "lbltitolo", GraficoPotenza::Escursione},
                       {"frmsplMax", "mnusplmax", "lblnomegrafspl", GraficoPotenza::SplMax},
                       {"frmairspeed", "mnuairspeed", "lbltitolo", GraficoPotenza::Velocita}};

TEST(PotenzaDriver, TheAmplifierPowerAndWhatEachDriverReceives)
{
    struct Caso {
        const char* collegamento;
        int N;
        double P, amplificatore, driver;
    };
    const Caso casi[] = {{"parallel", 2, 100, 200, 100}, {"series", 2, 100, 100, 50},
                         {"biamp", 2, 100, 100, 100},    {"parallel", 1, 80, 80, 80},
                         {"series", 4, 100, 100, 25},    {"parallel", 3, 50, 150, 50}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.collegamento) + " x" + std::to_string(c.N));
        const double amp = PotenzaAmplificatore(c.P, c.N, c.collegamento);
        EXPECT_EQ(amp, c.amplificatore);
        EXPECT_EQ(PotenzaPerDriver(amp, c.N, c.collegamento), c.driver);
        EXPECT_EQ(PotenzaIniziale(GraficoPotenza::Escursione, c.P, c.N, c.collegamento), c.amplificatore);
        EXPECT_EQ(PotenzaIniziale(GraficoPotenza::SplMax, c.P, c.N, c.collegamento), c.P);
    }
}

TEST_F(Potenza, LoadShowsTheAmplifierPowerInTheBoxAndTheTitle)
{
    Reflex();
    s.NumDriver = 2;
    struct Caso {
        const char* collegamento;
        const char *escursione, *splMax;
    };
    const Caso casi[] = {{"parallel", "200", "100"}, {"series", "100", "100"}, {"biamp", "100", "100"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.collegamento);
        s.Collegamento = c.collegamento;
        for (const Grafico& g : Tre) {
            apri(g.menu);
            const std::string atteso = g.g == GraficoPotenza::SplMax ? c.splMax : c.escursione;
            EXPECT_EQ(w(g.finestra).Text("txtpot"), atteso) << g.finestra;
            azione(w(g.finestra), "mnuchiudi")->trigger();
            flush();
        }
    }
    s.Collegamento = "parallel";
    for (const Grafico& g : Tre)
        apri(g.menu);
    EXPECT_EQ(w("frmescursione").Caption("lbltitolo"), "Frequency - Cone Excursion @ 200 W Rms");
    EXPECT_EQ(w("frmairspeed").Caption("lbltitolo"), "Frequency - Port Air Velocity @ 200 W Rms");
    EXPECT_EQ(w("frmsplMax").Caption("lblnomegrafspl"), "Frequency - dB SplMax @ 100 W Rms");
    EXPECT_EQ(w("frmescursione").windowTitle(), "Cone Excursion");
    EXPECT_EQ(w("frmsplMax").windowTitle(), "SplMax");
    EXPECT_EQ(w("frmairspeed").windowTitle(), "Port Air Velocity");
    const std::pair<const char*, const char*> etichette[] = {
        {"lblescursione", "Max Excursion"}, {"lblpot", "Ampli power supplied"}, {"cmdcalc", "&Redraw"},
        {"lblfrequenza", "Frequency Hz"}};
    for (const auto& [nome, testo] : etichette)
        EXPECT_EQ(w("frmescursione").Caption(nome), testo) << nome;
    EXPECT_EQ(w("frmsplMax").Caption("lblpot"), "Power Change");
    EXPECT_EQ(w("frmairspeed").Caption("lblairspeed2"), "5% Speed of Sound");
    EXPECT_EQ(w("frmairspeed").Caption("lblairspeed1"), "7,5% Speed of Sound");
    EXPECT_TRUE(s.EscursioneAperto && s.SplMaxAperto && s.VelocitaAperto);
    // The sheet keeps its text.
    EXPECT_EQ(foglio().Text("txtpotenza"), "100");

    // Italian: the same strings from the Italian table.
    Fixture it(Language::Italian);
    Mdithsm cornice(it.p());
    RegistraFinestreGrafici(it.p());
    Form& e = dynamic_cast<Form&>(it.p().finestre.Finestra("frmescursione"));
    EXPECT_EQ(e.Caption("lblpot"), it.p().str(234));
    EXPECT_NE(e.Caption("lblpot"), "Ampli power supplied");
    EXPECT_EQ(e.Caption("lbltitolo"), it.p().str(204) + "0 W Rms");  // no sheet: no power
    flush();
}

TEST_F(Potenza, RedrawWithThePowerTheLoadShowedDrawsTheOpenersCurve)
{
    // Every wiring and box type: the opener's curve and Redraw's at the
    // power in the box are the same segments.
    for (const char* tipo : {"chi", "ref"}) {
        s.CassaProgettata = std::string(tipo) == "chi" ? TipoBlocco::Chiusa : TipoBlocco::Reflex;
        for (const char* collegamento : {"biamp", "series", "parallel"}) {
            s.Collegamento = collegamento;
            s.NumDriver = 2;
            s.VolApparenteChiusa = 2 * s.Vas / alfaChiusa;
            for (const Grafico& g : Tre) {
                if (g.g == GraficoPotenza::Velocita && std::string(tipo) == "chi")
                    continue;
                SCOPED_TRACE(std::string(tipo) + " " + collegamento + " " + g.finestra);
                apri(g.menu);
                Immagine& pic = picture(g.finestra);
                const std::vector<Segmento> apertura(pic.segmenti().end() - 1300, pic.segmenti().end());
                w(g.finestra).cmdcalc_Click();
                const std::vector<Segmento> ridisegno(pic.segmenti().end() - 1300, pic.segmenti().end());
                for (std::size_t i = 0; i < apertura.size(); ++i)
                    ASSERT_EQ(apertura[i].y1, ridisegno[i].y1) << i;
                azione(w(g.finestra), "mnuchiudi")->trigger();
                flush();
            }
        }
    }
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(Potenza, TheCurvesFollowTheCircuitAtThePowerEachDriverReceives)
{
    // Two drivers in parallel on a 100 W sheet: the amplifier gives 200 W,
    // each driver 100 W.
    s.NumDriver = 2;
    s.Collegamento = "parallel";
    s.VolApparenteChiusa = 2 * s.Vas / alfaChiusa;
    const double Eg = std::sqrt(woofer.Re * 100);
    apri("mnuescursione");
    auto e = Tracciata(picture("frmescursione"), ColoreNero, 20);
    const Circuito chiusa = CircuitoChiuso(Eg);
    for (double f : {20.0, 40.0, 100.0}) {
        const double atteso = chiusa.Escursione(FrequenzaA(e, f));
        EXPECT_NEAR(ValoreA(e, f), std::min(atteso, 20.0), 1e-6 * atteso) << f;
    }
    // Redraw at 50 W of amplifier: 25 W per driver, half the excursion.
    const double prima = ValoreA(e, 100);
    w("frmescursione").SetText("txtpot", "50");
    picture("frmescursione").Cls();
    w("frmescursione").cmdcalc_Click();
    e = Tracciata(picture("frmescursione"), ColoreNero, 20);
    EXPECT_NEAR(ValoreA(e, 100), prima / 2, 1e-9);
    EXPECT_EQ(w("frmescursione").Caption("lbltitolo"), "Frequency - Cone Excursion @ 50 W Rms");

    // Maximum SPL, closed: the 1 W level of both drivers raised by the
    // sheet's power, whatever the wiring.
    apri("mnusplmax");
    int H = s.OffsetGraficoSplMax;
    const auto spl = Tracciata(picture("frmsplMax"), ColoreNero, H);
    const Circuito unWatt = CircuitoChiuso(std::sqrt(woofer.Re));
    for (double f : {30.0, 200.0})
        EXPECT_NEAR(ValoreA(spl, f), unWatt.Spl(FrequenzaA(spl, f), Rho) + 20, 0.01) << f;

    // Air velocity, vented: the circuit with the absorption's enlarged box,
    // near the tuning where the port works.
    Reflex();
    s.NumDriver = 1;
    s.Collegamento = "biamp";
    apri("mnuairspeed");
    H = s.OffsetGraficoVelocita;
    const auto v = Tracciata(picture("frmairspeed"), ColoreNero, H);
    Circuito c{woofer, 1, Eg};
    c.Reflex(s.VbReflex * (1 + 0.9 / std::pow(20, 0.9)), s.Fb, s.QL, 20, 80, Rho, Vel);
    for (double f : {25.0, 32.0, 50.0}) {
        const double atteso = c.Velocita(FrequenzaA(v, f), SezioneCondottoIniziale);
        EXPECT_NEAR(ValoreA(v, f), atteso, 0.03 * atteso) << f;
    }
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(Potenza, ARefusedRedrawPutsBackThePowerTheLoadShowed)
{
    Reflex();
    s.NumDriver = 2;
    s.Collegamento = "parallel";
    for (const Grafico& g : Tre) {
        apri(g.menu);
        FinestraPotenza& f = w(g.finestra);
        const std::string caricata = f.Text("txtpot");
        const std::string titolo = f.Caption(g.titolo);
        const std::size_t segmenti = picture(g.finestra).segmenti().size();
        for (const char* testo : {"0", "", "-5", "abc"}) {
            SCOPED_TRACE(std::string(g.finestra) + " '" + testo + "'");
            f.SetText("txtpot", testo);
            fx.msg.expect("Enter a value greater than zero", "Error", Icon::Critical);
            f.cmdcalc_Click();
            fx.msg.verify();
            EXPECT_EQ(f.Text("txtpot"), caricata);
            EXPECT_EQ(f.Caption(g.titolo), titolo);
            EXPECT_EQ(picture(g.finestra).segmenti().size(), segmenti);
        }
    }
    EXPECT_EQ(w("frmescursione").Text("txtpot"), "200");
    EXPECT_EQ(foglio().Text("txtpotenza"), "100");
}

TEST_F(Potenza, RedrawTitlesKeepThePowerAsTyped)
{
    Reflex();
    const std::pair<const char*, const char*> attesi[] = {
        {"frmescursione", "Frequency - Cone Excursion @ 50.50 W Rms"},
        {"frmsplMax", "Frequency - dB SplMax50.50 W Rms"},
        {"frmairspeed", "Frequency - Port Air Velocity @ 50.50 W Rms"}};
    for (const Grafico& g : Tre) {
        apri(g.menu);
        w(g.finestra).SetText("txtpot", "50.50");
        w(g.finestra).cmdcalc_Click();
    }
    for (const auto& [finestra, titolo] : attesi)
        EXPECT_EQ(w(finestra).Caption(std::string(finestra) == "frmsplMax" ? "lblnomegrafspl" : "lbltitolo"),
                  titolo);
}

TEST_F(Potenza, TheAirVelocityOfAClosedBoxIsOnlyAMessage)
{
    // From the menu: no window.
    fx.msg.expect("The graphic can be displayed only for the Vented Box", "Closed Box", Icon::Information);
    apri("mnuairspeed");
    fx.msg.verify();
    EXPECT_FALSE(p.windows.isLoaded("frmairspeed"));

    // Redraw after the tab changed to the closed box: the message, the
    // vented curve left on the graph.
    Reflex();
    apri("mnuairspeed");
    const std::size_t segmenti = picture("frmairspeed").segmenti().size();
    const std::string titolo = w("frmairspeed").Caption("lbltitolo");
    Chiusa();
    w("frmairspeed").SetText("txtpot", "30");
    fx.msg.expect("The graphic can be displayed only for the Vented Box", "Closed Box", Icon::Information);
    w("frmairspeed").cmdcalc_Click();
    fx.msg.verify();
    EXPECT_EQ(picture("frmairspeed").segmenti().size(), segmenti);
    EXPECT_EQ(w("frmairspeed").Caption("lbltitolo"), titolo);
}

TEST_F(Potenza, ThePowerBoxTakesNumbersAndEnterRedraws)
{
    apri("mnusplmax");
    FinestraPotenza& f = w("frmsplMax");
    Control& box = txtpot("frmsplMax");
    f.SetFocus("txtpot");
    f.SetText("txtpot", "");
    QTest::keyClicks(&box.keyWidget(), QStringLiteral("12,5"));
    consegna();
    EXPECT_EQ(f.Text("txtpot"), "12.5");
    fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    QTest::keyClicks(&box.keyWidget(), QStringLiteral("x"));
    consegna();
    fx.msg.verify();
    EXPECT_EQ(f.Text("txtpot"), "12.5");
    fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    QTest::keyClicks(&box.keyWidget(), QStringLiteral("."));  // a second point
    consegna();
    fx.msg.verify();
    QTest::keyClick(&box.keyWidget(), Qt::Key_Return);
    consegna();
    EXPECT_EQ(focus("frmsplMax"), "cmdcalc");

    // Leaving the box with 0 in it: the message, and the focus stays.
    f.SetFocus("txtpot");
    f.SetText("txtpot", "0");
    fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    f.SetFocus("cmdcalc");
    fx.msg.verify();
    EXPECT_EQ(focus("frmsplMax"), "txtpot");
    // A negative power passes there (Redraw refuses it).
    f.SetText("txtpot", "-5");
    f.SetFocus("cmdcalc");
    EXPECT_EQ(focus("frmsplMax"), "cmdcalc");
}

}  // namespace
}  // namespace bw::test
