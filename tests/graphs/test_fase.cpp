// The phase window and its opener: the Load's captions, the box phase of
// either box type drawn from the design, the filter's phase and the sum
// laid over it, the overlays and what closing the window takes away.
#include <gtest/gtest.h>

#include "graphs/FrmFase.h"
#include "model/curves/FunzioniGrafici.h"
#include "tests/graphs/Apritori.h"

namespace bw::test {
namespace {

struct Fase : Progetto {
    FrmFase& w() { return finestra<FrmFase>("frmFase"); }
    Immagine& pic() { return picture("frmFase"); }
    void apri() { azione(tocca("frmgrafcassa"), "mnufase")->trigger(); }
};

TEST_F(Fase, LoadCaptionsTheWindowInBothLanguagesAndLeavesTheOverlaysAlone)
{
    // The phase-offset tool stored and shows a red overlay before the window
    // opens: the window's check box stays hidden all the same.
    s.FaseRossoX = {10, 20, 30, 0};
    s.FaseRossoY = {1, 2, 3, 0};
    s.FaseRossoPresente = s.MostraFaseRosso = true;
    apri();
    FrmFase& f = w();
    EXPECT_EQ(f.windowTitle(), "Frequency - Phase");
    const std::pair<const char*, const char*> attesi[] = {
        {"lbltitolo", "Frequency - Phase"}, {"fraleggenda", "Caption"}, {"Label1", "Box"},
        {"Label2", "Filter"},               {"Label3", "Sum"},          {"lblfrequenza", "Frequency Hz"},
        {"mnuimportafase", "Import Phase &Overlay"}, {"mnuchiudifase", "&Close Phase"}};
    for (const auto& [nome, testo] : attesi)
        EXPECT_EQ(f.Caption(nome), testo) << nome;
    EXPECT_FALSE(f.Enabled("mnusalvarosso"));
    EXPECT_FALSE(f.Enabled("mnusalvablu"));
    EXPECT_FALSE(f.Visible("chkonoff1"));
    EXPECT_EQ(f.Value("chkonoff1"), 0);
    EXPECT_TRUE(s.FaseAperto);
    EXPECT_EQ(f.ForeColor("Label2"), ColoreFiltro);
    EXPECT_EQ(f.ForeColor("Label3"), ColoreSomma);

    Fixture it(Language::Italian);
    Mdithsm cornice(it.p());
    RegistraFinestreGrafici(it.p());
    Form& fase = dynamic_cast<Form&>(it.p().finestre.Finestra("frmFase"));
    EXPECT_EQ(fase.Caption("lbltitolo"), it.p().str(237));
    EXPECT_NE(fase.Caption("lbltitolo"), "Frequency - Phase");
    EXPECT_EQ(fase.Caption("Label2"), it.p().str(240));
    flush();
}

TEST_F(Fase, EachBoxTypeDrawsItsPhaseOnTheHeight180)
{
    // Closed: the second-order high-pass of the state's Fc and Qtc.
    apri();
    ASSERT_EQ(s.FaseY.size(), 6828u);
    auto nera = Tracciata(pic(), ColoreNero, 180);
    ASSERT_EQ(nera.size(), 6825u);
    for (double f : {20.0, 45.0, 300.0})
        EXPECT_NEAR(ValoreA(nera, f), FaseChiusaAttesa(FrequenzaA(nera, f), s.Fc, s.Qtc), 1e-9) << f;
    EXPECT_NEAR(ValoreA(nera, s.Fc), 90, 1);  // the grid point nearest Fc

    // Vented, on the same window without clearing it: the state's tuning
    // and net volume, the sheet's Fs unless an impedance was imported,
    // and the compliance of all the drivers.
    pic().Cls();
    Reflex();
    foglio().SetText("txtfb", "45");  // the sheet's tuning field is not read here
    s.NumDriver = 2;
    s.Collegamento = "parallel";
    s.FsImpedenza = 28;
    azione(w(), "mnuspl")->trigger();  // leave for the SPL window and come back
    azione(finestra<Form>("frmspl"), "mnugraffase")->trigger();
    nera = Tracciata(pic(), ColoreNero, 180);
    ASSERT_EQ(nera.size(), 6825u);
    for (double f : {15.0, 25.0, 60.0, 400.0}) {
        const double atteso = FaseReflexAttesa(FrequenzaA(nera, f), 0.04, 28, s.Qts, 32, 0.1, 7);
        double d = ValoreA(nera, f) - atteso;
        d -= 360 * std::round(d / 360);
        EXPECT_NEAR(d, 0, 1e-8) << f;
    }
    EXPECT_TRUE(fx.msg.shown() == 0);
}

TEST_F(Fase, TheFiltersPhaseAndTheSumAreDrawnOverTheBoxPhaseWrapped)
{
    // The filter's phase: a second-order high-pass at 100 Hz, on the grid.
    s.FiltroFaseX.clear();
    s.FiltroFase.clear();
    double f = 0;
    for (int i = 0; i < PuntiFase; ++i) {
        f += 0.7324;
        s.FiltroFaseX.push_back(20 * std::log10(f));
        s.FiltroFase.push_back(FaseChiusaAttesa(f, 100, 0.707));
    }
    s.FiltroFaseX.push_back(0);
    s.FiltroFase.push_back(0);
    s.FaseSpostata = {1, 2, 3};

    // Without a shown filter the shifted phase is left as it was.
    apri();
    EXPECT_EQ(s.FaseSpostata, (Curva{1, 2, 3}));
    EXPECT_EQ(Conta(pic(), ColoreFiltro), 0u);
    EXPECT_EQ(Conta(pic(), ColoreSomma), 0u);

    s.FiltroAttivo = true;
    apri();
    ASSERT_EQ(s.FaseSpostata.size(), 6828u);
    EXPECT_EQ(s.FaseSpostata.back(), 0);
    EXPECT_EQ(Conta(pic(), ColoreFiltro), 6825u);
    const auto somma = Tracciata(pic(), ColoreSomma, 180);
    ASSERT_EQ(somma.size(), 6825u);
    // Two high-passes in cascade: above 180 degrees at the bottom, which
    // comes back half a turn down.
    for (double fr : {15.0, 60.0, 100.0, 1000.0}) {
        const double fx_ = FrequenzaA(somma, fr);
        double atteso = FaseChiusaAttesa(fx_, s.Fc, s.Qtc) + FaseChiusaAttesa(fx_, 100, 0.707);
        if (atteso >= 180)
            atteso -= 360;
        EXPECT_NEAR(ValoreA(somma, fr), atteso, 1e-9) << fr;
        EXPECT_GE(ValoreA(somma, fr), -180);
        EXPECT_LT(ValoreA(somma, fr), 180);
    }
}

TEST(FaseConFiltro, EachSumIsWrappedOnceIntoAHalfOpenTurn)
{
    struct Caso {
        double box, filtro, atteso;
    };
    const Caso casi[] = {{100, 90, -170}, {-100, -90, 170}, {90, 90, -180}, {-90, -90, -180},
                         {179, 0, 179},   {-30, 20, -10}};
    Curva fase, filtro;
    for (const Caso& c : casi) {
        fase.push_back(c.box);
        filtro.push_back(c.filtro);
    }
    const Curva r = FaseConFiltro(filtro, fase);
    ASSERT_EQ(r.size(), 6828u);
    for (std::size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(r[i], casi[i].atteso) << casi[i].box << " + " << casi[i].filtro;
    // Points the short curves lack are 0, never read past their end.
    EXPECT_EQ(r[std::size(casi)], 0);
    EXPECT_EQ(r[6826], 0);
}

TEST_F(Fase, StoringAnOverlayAndClosingTheWindow)
{
    apri();
    FrmFase& f = w();
    f.sovrapposizioni().cmdset1_Click();
    EXPECT_TRUE(s.FaseRossoPresente);
    EXPECT_TRUE(s.MostraFaseRosso);
    EXPECT_EQ(s.FaseRossoY, s.FaseY);
    EXPECT_TRUE(f.Visible("chkonoff1"));
    EXPECT_EQ(f.Value("chkonoff1"), 1);
    EXPECT_TRUE(f.Enabled("mnusalvarosso"));
    EXPECT_EQ(Conta(pic(), ColoreRosso), 6825u);

    s.FiltroAttivo = true;
    s.FiltroFase.assign(6828, 10.0);
    s.FiltroFaseX = s.FaseX;
    apri();
    ASSERT_FALSE(s.FaseSpostata.empty());
    azione(f, "mnuchiudifase")->trigger();
    flush();
    EXPECT_FALSE(p.windows.isLoaded("frmFase"));
    EXPECT_FALSE(s.FaseAperto);
    for (const Curva* c : {&s.FaseX, &s.FaseY, &s.FaseRossoX, &s.FaseRossoY, &s.FaseSpostata})
        EXPECT_TRUE(c->empty());
    EXPECT_FALSE(s.FaseRossoPresente || s.MostraFaseRosso);
}

}  // namespace
}  // namespace bw::test
