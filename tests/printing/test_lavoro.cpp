// The print job every printout runs: the printer dialog and its cancel, one
// document per copy, the value labels worked out once before any page, and
// the errors: a height the labels cannot be worked out for, a copy failing
// part way (abandoned before the message, no later copy begun) or at its
// end.
#include <gtest/gtest.h>

#include "printing/LavoroStampa.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

struct Lavoro : ::testing::Test {
    test::Fixture fx;
    Program& p = fx.p();
    test::StampaFinta& stampa = fx.stampa;
    int pagine = 0;

    // A job whose page is a header text, the labels given, and a line.
    LavoroStampa lavoro(int H, TestoEtichette testo = TestoEtichette::Livello, int dy = 0)
    {
        LavoroStampa l;
        l.H = H;
        l.dy = dy;
        l.testo = testo;
        l.formato = {8400, 5800, false};
        l.pagina = [this](PrintPage& pg, const std::vector<EtichettaValore>& etichette) {
            ++pagine;
            pg.text(2000, 580, "page " + std::to_string(pagine));
            for (const EtichettaValore& e : etichette)
                pg.text(e.x, e.y, e.testo);
            pg.rectangle(900, 800, 8272, 5336);
        };
        return l;
    }
};

TEST_F(Lavoro, CancelInThePrinterDialogPrintsNothingAndSaysNothing)
{
    stampa.expectDialog(std::nullopt);
    EseguiStampa(p, lavoro(150));
    EXPECT_EQ(stampa.dialoghi, 1);
    EXPECT_TRUE(stampa.documenti.empty());
    EXPECT_EQ(pagine, 0);
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(Lavoro, TheDialogCountsAsAnOpenBox)
{
    // Queued keys wait while it is up, as they do for a message box.
    bool aperto = false;
    stampa.onDialog = [&] { aperto = p.windows.runtime().boxOpen(); };
    stampa.expectDialog(std::nullopt);
    EseguiStampa(p, lavoro(150));
    EXPECT_TRUE(aperto);
    EXPECT_FALSE(p.windows.runtime().boxOpen());
}

TEST_F(Lavoro, EachCopyIsADocumentOfItsOwnDrawnAnew)
{
    for (int copie : {1, 3}) {
        stampa.documenti.clear();
        pagine = 0;
        stampa.expectDialog(copie);
        EseguiStampa(p, lavoro(150));
        ASSERT_EQ(int(stampa.documenti.size()), copie);
        for (int i = 0; i < copie; ++i) {
            const test::DocumentoRegistrato& d = stampa.documenti[i];
            EXPECT_TRUE(d.finito);
            EXPECT_FALSE(d.abbandonato);
            EXPECT_EQ(d.formato.width, 8400);
            // Its own page: the header of that drawing, the 15 labels of H 150.
            ASSERT_NE(d.testo("page " + std::to_string(i + 1)), nullptr);
            EXPECT_EQ(d.testi().size(), 16u);
        }
    }
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(Lavoro, NoCopiesNoDocument)
{
    stampa.expectDialog(0);
    EseguiStampa(p, lavoro(150));
    EXPECT_TRUE(stampa.documenti.empty());
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(Lavoro, LabelsOfTheGraphHeight)
{
    // The labels stand by the pasted graph's lines: graph value v lies at
    // y = 5336 + dy - 4536 v / H, a label's top 46 twips above it, give or
    // take what the spacing's 45000 twips (not 45360) leaves over the
    // labels: never a third of a label's height.
    const struct {
        int H, dy;
        TestoEtichette testo;
        std::vector<std::string> testi;
    } casi[] = {
        {66, 0, TestoEtichette::Livello, {"-30", "-20", "-10", "0", "10", "20"}},
        {60, 0, TestoEtichette::Valore, {"10", "20", "30", "40", "50", "60"}},
        {130, 200, TestoEtichette::Livello,
         {"-30", "-20", "-10", "0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}},
        {5, 0, TestoEtichette::Livello, {}},
    };
    for (const auto& c : casi) {
        stampa.documenti.clear();
        stampa.expectDialog(1);
        EseguiStampa(p, lavoro(c.H, c.testo, c.dy));
        ASSERT_EQ(stampa.documenti.size(), 1u) << c.H;
        const auto testi = stampa.documenti[0].testi();
        ASSERT_EQ(testi.size(), c.testi.size() + 1) << c.H;
        const int k = 1;  // every height here is below 160
        for (std::size_t j = 0; j < c.testi.size(); ++j) {
            const test::Disegno& e = testi[j + 1];
            EXPECT_EQ(e.testo, c.testi[j]) << c.H;
            EXPECT_EQ(e.x, 500);
            const double v = 10.0 * k * double(j + 1);
            const double linea = 5336 + c.dy - 4536 * v / c.H;
            EXPECT_NEAR(e.y + 46, linea, 50) << c.H << " label " << e.testo;
        }
    }
    EXPECT_EQ(fx.msg.shown(), 0u);
}

TEST_F(Lavoro, AHeightTheLabelsCannotBeWorkedOutForStopsBeforeAnyPage)
{
    const struct {
        int H;
        const char* messaggio;
    } casi[] = {
        {0, "An error occurred while printing. Division by zero"},
        {1, "An error occurred while printing. The result is too large"},
    };
    for (const auto& c : casi) {
        stampa.expectDialog(2);
        fx.msg.expect(c.messaggio, "Error", Icon::Exclamation);
        EseguiStampa(p, lavoro(c.H));
        fx.msg.verify();
        EXPECT_TRUE(stampa.documenti.empty()) << c.H;
        EXPECT_EQ(pagine, 0);
    }
}

TEST_F(Lavoro, ACopyFailingPartWayIsAbandonedBeforeTheMessageAndNoMoreFollow)
{
    // The second copy's third drawing call fails: the printer is out of paper.
    stampa.fallisciDisegno(2, 3, "The printer is out of paper.");
    stampa.expectDialog(3);
    fx.msg.expect("An error occurred while printing. The printer is out of paper.", "Error",
                  Icon::Exclamation);
    bool abbandonataPrima = false;
    fx.msg.onShow = [&](const std::string&) {
        abbandonataPrima = stampa.documenti.size() == 2 && stampa.documenti[1].abbandonato;
    };
    EseguiStampa(p, lavoro(150));
    EXPECT_TRUE(abbandonataPrima);
    ASSERT_EQ(stampa.documenti.size(), 2u);
    EXPECT_TRUE(stampa.documenti[0].finito);  // the copy already ended stays printed
    EXPECT_FALSE(stampa.documenti[1].finito);
    EXPECT_TRUE(stampa.documenti[1].abbandonato);
    // Nothing after the failing call reached the document.
    EXPECT_EQ(stampa.documenti[1].disegni.size(), 2u);
}

TEST_F(Lavoro, ACopyThePrinterRefusesAtItsEndStopsTheJob)
{
    stampa.fallisciFine(1, "The printer did not take the document.");
    stampa.expectDialog(2);
    fx.msg.expect("An error occurred while printing. The printer did not take the document.",
                  "Error", Icon::Exclamation);
    EseguiStampa(p, lavoro(150));
    ASSERT_EQ(stampa.documenti.size(), 1u);
    EXPECT_FALSE(stampa.documenti[0].finito);
}

TEST_F(Lavoro, ItalianMessage)
{
    test::Fixture it(Language::Italian);
    it.stampa.expectDialog(1);
    it.msg.expect("La stampa non è andata a buon fine. Divisione per zero", "Errore",
                  Icon::Exclamation);
    LavoroStampa l = lavoro(0);
    EseguiStampa(it.p(), l);
    EXPECT_TRUE(it.stampa.documenti.empty());
}

}  // namespace
}  // namespace bw
