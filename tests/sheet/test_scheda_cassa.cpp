// The box tab: each selection arranges the page for the box, re-designs a
// box whose air or options changed (with its notice), recomputes an opened
// project, shows the graph windows and resets the box window's sum.
#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>

#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"

namespace bw::test {
namespace {

bool InVista(AmbienteCassa& a, const char* nome)
{
    return a.p.windows.isLoaded(nome) && a.finestra(nome).container()->isVisible();
}

// The air changed on the Settings page, as the builder does it: the field,
// a new value, Tab out.
void CambiaTemperatura(Ambiente& a, const char* gradi)
{
    a.vai("imp", "txttemperatura");
    a.digita("txttemperatura", gradi);
    a.premi("txttemperatura", Qt::Key_Tab);
    ASSERT_TRUE(a.s.AriaCambiata);
}

const char* const Avviso189 = "Warning!\nWith the above changes have been made several changes to the project";
const char* const Avviso190 = "Warning!\nWith the above changes may have been made several changes to the project";

TEST(SchedaCassa, FirstSelectionShowsTheDesignedBoxWithNothingToSum)
{
    for (const char* chiave : {"chi", "ref"}) {
        SCOPED_TRACE(chiave);
        AmbienteCassa a;
        // A sum left on the box graph from before is erased by the selection.
        a.s.SommaX = {1, 2};
        a.s.SommaY = {3, 4};
        ProgettaConCalcola(a, WooferReflex(), chiave);  // no notice: nothing changed
        const bool chiusa = chiave == std::string("chi");
        Frmthsm& f = a.foglio();
        EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"frabox"});
        EXPECT_EQ(f.Visible("fravented"), !chiusa);
        EXPECT_EQ(f.Visible("fratiporispo"), chiusa);
        EXPECT_EQ(f.Visible("fraql"), !chiusa);
        EXPECT_EQ(a.s.TipoCassa, chiusa ? "Closed Box" : "Vented Box");
        EXPECT_TRUE(f.Enabled("mnusalvadir"));
        EXPECT_TRUE(InVista(a, "frmgrafcassa"));
        Form& g = a.finestra("frmgrafcassa");
        EXPECT_FALSE(g.Enabled("cmdcancella"));
        EXPECT_FALSE(g.Enabled("cmdsomma"));
        EXPECT_TRUE(g.Enabled("mnuimportaOverlay"));
        EXPECT_TRUE(a.s.SommaX.empty());
        EXPECT_TRUE(a.s.SommaY.empty());
        EXPECT_EQ(f.Text("cmbforma"), "Prismatic");
    }
}

TEST(SchedaCassa, LeavingTheBoxTabHidesTheGraphsAndComingBackShowsThem)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferReflex(), "ref");
    a.p.finestre.Show("frmairspeed");
    a.foglio().TabStrip1->Select(std::string("gen"));
    EXPECT_FALSE(InVista(a, "frmgrafcassa"));
    EXPECT_FALSE(InVista(a, "frmairspeed"));
    EXPECT_TRUE(a.p.windows.isLoaded("frmairspeed"));
    EXPECT_FALSE(a.foglio().Enabled("mnusalvadir"));
    a.foglio().TabStrip1->Select(std::string("ref"));
    EXPECT_TRUE(InVista(a, "frmgrafcassa"));
    EXPECT_TRUE(InVista(a, "frmairspeed"));
    EXPECT_TRUE(a.foglio().Enabled("mnusalvadir"));

    // The box window closed by the builder comes back at the next selection,
    // with its graph drawn again.
    a.finestra("frmgrafcassa").Unload();
    flush();
    EXPECT_FALSE(a.s.GraficoCassaAperto);
    RiselezionaCassa(a);
    EXPECT_TRUE(InVista(a, "frmgrafcassa"));
    EXPECT_TRUE(a.s.GraficoCassaAperto);
}

// The air changed since the design: the box is re-designed at the next
// selection, the notice says so, and the graphs whose curves no longer
// hold are closed; the selection after that is quiet.
TEST(SchedaCassa, NewAirReDesignsTheBoxWithItsNotice)
{
    struct Caso {
        const char* chiave;
        const char* avviso;
    };
    for (const Caso& c : {Caso{"chi", Avviso189}, Caso{"ref", Avviso190}}) {
        SCOPED_TRACE(c.chiave);
        AmbienteCassa a;
        ProgettaConCalcola(a, WooferReflex(), c.chiave);
        Frmthsm& f = a.foglio();
        for (const char* g : {"frmspl", "frmFase", "frmairspeed"})
            a.p.finestre.Show(g);
        const double FbPrima = Val(f.Text("txtfb"));
        // The design was made with the air of a fresh sheet.
        const double rhoPrima = a.s.DensitaAria;
        CambiaTemperatura(a, "35");
        const double rho35 = 101325 * 28.9644 / ((35 + 273.15) * 8314.472);
        EXPECT_NEAR(a.s.DensitaAria, rho35, 1e-12);

        a.fx.msg.expect(c.avviso, "Information", Icon::Information);
        f.TabStrip1->Select(std::string(c.chiave));
        a.fx.msg.verify();
        EXPECT_FALSE(a.s.AriaCambiata);
        EXPECT_FALSE(a.s.Cambiato);
        for (const char* g : {"frmspl", "frmFase", "frmairspeed"})
            EXPECT_FALSE(a.p.windows.isLoaded(g)) << g;
        EXPECT_TRUE(InVista(a, "frmgrafcassa"));
        if (c.chiave == std::string("ref")) {
            // The ports as built tune the box again: a Helmholtz resonator's
            // frequency goes as one over the root of the air's density
            // (the box's compliance V / (P0 k) and the port's mass rho L / S).
            EXPECT_NEAR(Val(f.Text("txtfb")), FbPrima * std::sqrt(rhoPrima / rho35), 1e-4 * FbPrima);
            EXPECT_NEAR(a.s.Fb, FbPrima * std::sqrt(rhoPrima / rho35), 1e-4 * FbPrima);
        } else {
            // A closed box's resonance is the driver's with the box's air
            // spring, which the air's density does not enter.
            EXPECT_EQ(Val(f.Text("txtfb")), FbPrima);
        }

        RiselezionaCassa(a);  // nothing new: no notice
        EXPECT_TRUE(InVista(a, "frmgrafcassa"));
    }
}

TEST(SchedaCassa, AirChangedBeforeTheFirstComputeIsAppliedAtTheFirstSelection)
{
    AmbienteCassa a;
    ScriviWoofer(a, WooferChiuso());
    CambiaTemperatura(a, "20");
    a.foglio().TabStrip1->Select(std::string("par"));
    a.fx.msg.expect(WooferChiuso().domanda, WooferChiuso().titolo, Icon::Information, Buttons::YesNo, Answer::Yes)
        .expect(Avviso189, "Information", Icon::Information);
    a.foglio().findChild<QPushButton*>("cmdcalcola")->click();
    a.fx.msg.verify();
    EXPECT_FALSE(a.s.AriaCambiata);
    EXPECT_EQ(a.foglio().TabStrip1->SelectedKey(), "chi");
}

// A re-design that refuses keeps the change pending: the flags stay set and
// no notice claims a change was made.
TEST(SchedaCassa, ARefusedReDesignKeepsTheChangePending)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferReflex(), "ref");
    a.s.Cambiato = true;
    const double Vb = a.s.VbReflex;
    a.s.VbReflex = 0;
    a.fx.msg.expect("The box cannot be computed from these values. Check the transducer parameters, the volumes "
                    "and the air conditions.",
                    "Error", Icon::Critical);
    RiselezionaCassa(a);
    a.fx.msg.verify();
    EXPECT_TRUE(a.s.Cambiato);
    EXPECT_EQ(a.s.TipoCassa, "Vented Box");
    EXPECT_TRUE(InVista(a, "frmgrafcassa"));

    a.s.VbReflex = Vb;
    a.fx.msg.expect(Avviso190, "Information", Icon::Information);
    RiselezionaCassa(a);
    a.fx.msg.verify();
    EXPECT_FALSE(a.s.Cambiato);
}

TEST(SchedaCassa, AnOpenedProjectIsRecomputedAtEachSelectionWithoutANotice)
{
    {
        SCOPED_TRACE("closed");
        AmbienteCassa a;
        ProgettaConCalcola(a, WooferChiuso(), "chi");
        a.s.ProgettoAperto = true;
        const double Vb = a.s.VbChiusa, Fc = a.s.Fc;
        a.foglio().SetText("cmballi", "1.0");  // as read from the project file
        RiselezionaCassa(a);
        // The net volume stays; the response follows the alignment: a Qtc of
        // 1 peaks 1.25 dB above the pass band (40), so the graph is 66 high.
        EXPECT_EQ(a.s.Qtc, 1.0);
        EXPECT_EQ(a.s.VbChiusa, Vb);
        EXPECT_NEAR(a.s.Fc, Fc, 1e-9 * Fc);
        EXPECT_EQ(a.s.OffsetGrafico, 66);
        EXPECT_EQ(a.s.TestoPrecedente, "1.0");
    }
    {
        SCOPED_TRACE("vented");
        AmbienteCassa a;
        ProgettaConCalcola(a, WooferReflex(), "ref");
        a.s.ProgettoAperto = true;
        a.foglio().SetText("txtfstrasdu", "");
        RiselezionaCassa(a);
        EXPECT_EQ(a.foglio().Text("txtfstrasdu"), "28");
    }
}

// A change waiting for the box tab is never lost by leaving another field
// unchanged: only the re-design clears it.
TEST(SchedaCassa, APendingChangeSurvivesAFieldLeftUnchanged)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferReflex(), "ref");
    SegnaCambiato(a.s, true);   // an option chosen
    SegnaCambiato(a.s, false);  // another left as it was
    EXPECT_TRUE(a.s.Cambiato);
    // The net volume entered and left unchanged, with the keyboard.
    a.vai("ref", "txtvolnetto");
    a.premi("txtvolnetto", Qt::Key_Tab);
    EXPECT_TRUE(a.s.Cambiato);
    a.fx.msg.expect(Avviso190, "Information", Icon::Information);
    RiselezionaCassa(a);
    a.fx.msg.verify();
    EXPECT_FALSE(a.s.Cambiato);
}

TEST(SchedaCassa, TheBoxAndPortShapesShown)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferReflex(), "ref");
    Frmthsm& f = a.foglio();
    // Round port: the diameter's unit beside it, no side b.
    EXPECT_TRUE(f.Visible("imgforma(0)"));
    EXPECT_FALSE(f.Visible("imgforma(1)"));
    EXPECT_FALSE(f.Visible("txtb"));
    EXPECT_EQ(f.Caption("lblUoX"), "Cm");
    EXPECT_EQ(f.Alignment("lblUoX"), Allineamento::Sinistra);
    EXPECT_FALSE(f.Enabled("txtld"));

    // A rectangular port and a rear side: side b and the trapezoid.
    f.SetVisible("imgforma(0)", false);
    f.SetText("txtld", "30");
    RiselezionaCassa(a);
    EXPECT_FALSE(f.Visible("imgforma(0)"));
    EXPECT_TRUE(f.Visible("imgforma(1)"));
    EXPECT_TRUE(f.Visible("txtb"));
    EXPECT_TRUE(f.Visible("lblunib"));
    EXPECT_EQ(f.Caption("lblUoX"), "Side b");
    EXPECT_EQ(f.Alignment("lblUoX"), Allineamento::Destra);
    EXPECT_FALSE(f.Visible("imgbox(0)"));
    EXPECT_TRUE(f.Visible("imgbox(1)"));
    EXPECT_TRUE(f.Enabled("txtld"));
    EXPECT_TRUE(f.Enabled("cmbgradi"));
    EXPECT_EQ(f.Text("cmbforma"), "Trapezoidal");
}

}  // namespace
}  // namespace bw::test
