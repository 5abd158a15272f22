// What one window asks of another (platform/Links.h) is provided by
// the program's start-up, every one of it, and reaches the window that
// does it. Through the menus that ask for them, the printouts are checked
// in tests/printing, the filter tool after a Sum or a Delete in
// tests/tools/test_frmfiltri_comandi.cpp and the sheet's re-design after
// the alignment chart in tests/sheet/test_opzioni.cpp, each with the
// program's own wiring.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "model/state/NomiFinestre.h"
#include "tests/support/Copione.h"
#include "tools/FrmFiltri.h"

namespace bw {
namespace {

// The program as it starts (app/Avvio.cpp): the graph windows, then the
// frame with everything it registers, loaded.
struct Avviato : ::testing::Test {
    test::Fixture fx;
    Program& p = fx.p();
    Avviato() { RegistraFinestreGrafici(p); }
    Mdithsm frame{p};
    void SetUp() override { ASSERT_TRUE(frame.MDIForm_Load()); }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(Avviato, EverythingOneWindowAsksOfAnotherIsProvided)
{
    const struct {
        Link Links::*azione;
        const char* nome;
    } tutte[] = {
        {&Links::MostraCassa, "MostraCassa"},
        {&Links::CalcFbVbAlfa, "CalcFbVbAlfa"},
        {&Links::StampaProgetto, "StampaProgetto"},
        {&Links::StampaGraficoCassa, "StampaGraficoCassa"},
        {&Links::StampaGraficoImpedenza, "StampaGraficoImpedenza"},
        {&Links::MostraFiltri, "MostraFiltri"},
        {&Links::FiltriDopoSomma, "FiltriDopoSomma"},
        {&Links::FiltriDopoCancella, "FiltriDopoCancella"},
    };
    static_assert(sizeof(Links) == std::size(tutte) * sizeof(Link), "a new one: add it to the table");
    for (const auto& a : tutte)
        EXPECT_TRUE((p.links.*a.azione).provided()) << a.nome;
}

// Insert Filters on the box graph shows the filter tool itself; after a
// Delete the tool is back to editing.
TEST_F(Avviato, TheBoxGraphReachesTheFilterTool)
{
    p.links.MostraFiltri();
    auto* filtri = dynamic_cast<FrmFiltri*>(p.windows.findByName("frmfiltri"));
    ASSERT_NE(filtri, nullptr);
    EXPECT_TRUE(filtri->isVisible());
    filtri->Hide();
    p.links.FiltriDopoSomma();
    EXPECT_TRUE(filtri->isVisible());
    filtri->SetEnabled("cmdcanc", true);
    filtri->SetEnabled("cmdvisualizza", false);
    p.links.FiltriDopoCancella();
    EXPECT_FALSE(filtri->Enabled("cmdcanc"));
    EXPECT_TRUE(filtri->Enabled("cmdvisualizza"));
}

// Every window name the code writes (model/state/NomiFinestre.h) is one that
// start-up registers, and the window made under it knows itself by it.
TEST_F(Avviato, EveryWindowNameIsRegisteredAndNamesItsWindow)
{
    namespace N = NomeFinestra;
    for (const char* nome :
         {N::frmthsm, N::frmbox, N::frmwooferconn, N::frmopzioni, N::frmAbout, N::frmgrafcassa, N::frmgrafico,
          N::frmFase, N::frmspl, N::frmsplMax, N::frmescursione, N::frmairspeed, N::frmcalcolatrice,
          N::frmdimensioni, N::frmalfa, N::frmfiltri, N::frmvalf, N::frmvalc, N::frmFaseSh, N::frmfasecompl,
          N::frmsommadelay}) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(p.finestre.registered(nome));
        auto& f = dynamic_cast<Form&>(p.finestre.Finestra(nome));
        EXPECT_EQ(f.formName(), nome);
        EXPECT_EQ(p.windows.findByName(nome), &f);
    }
}

}  // namespace
}  // namespace bw
