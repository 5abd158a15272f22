// Projects one after another in one run: the file of the next project is
// the file it writes as the first project of a run, whatever the earlier
// one left in the design state or on the sheet (its graphs' reference
// levels, its -3 dB frequency, its inner dimensions, its box page).
#include <QAction>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {
namespace {

std::string Leggi(const std::string& percorso)
{
    std::string byte;
    Motivo errore;
    EXPECT_TRUE(LeggiFileIntero(percorso, 1u << 24, byte, errore)) << percorso << ": " << errore;
    return byte;
}

std::vector<std::string> Righe(const std::string& byte)
{
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < byte.size();) {
        const std::size_t fine = byte.find("\r\n", i);
        righe.push_back(byte.substr(i, fine - i));
        i = fine == std::string::npos ? byte.size() : fine + 2;
    }
    return righe;
}

// A project saved after another one in the same run writes the file it
// writes as the first project of a run: the earlier project's reference
// levels (its SPL graphs were open), its -3 dB frequency, its inner
// dimensions, its apparent volume and its trapezoid go into nothing,
// whether it was closed, Reset, or its woofer computed again as a closed box.
TEST(ProgettiInFila, TheNextProjectsFileIsTheOneItWritesAsTheFirstOfARun)
{
    enum class Fine { Esci, Reset, Ricalcola };
    // The vented woofer with its cone area and Vas typed: Compute run again
    // on the same fields derives the same values.
    Woofer reflex = WooferReflex();
    reflex.campi.emplace_back("txtsd", "0.0227");
    reflex.campi.emplace_back("txtvas", "0.0762");
    struct Caso {
        const char* nome;
        Fine fine;            // how the earlier, vented project ends
        Woofer w;             // the next project's woofer,
        const char* chiave;   // designed as this box, or saved before any design (nullptr)
    };
    const Caso casi[] = {{"closed, then a closed box", Fine::Esci, WooferChiuso(), "chi"},
                         {"closed, then no box yet", Fine::Esci, WooferChiuso(), nullptr},
                         {"Reset, then a closed box", Fine::Reset, WooferChiuso(), "chi"},
                         {"Reset, then no box yet", Fine::Reset, WooferChiuso(), nullptr},
                         {"computed again as a closed box", Fine::Ricalcola, reflex, "chi"}};
    QTemporaryDir dir;
    int n = 0;
    auto salva = [&](AmbienteCassa& a) {
        const std::string file = dir.filePath(QString::number(++n) + ".pro").toStdString();
        a.fx.dialoghi.expectSave(file);
        EXPECT_EQ(a.foglio().mnusalva_Click(), EsitoSalva::Riuscito);
        return Righe(Leggi(file));
    };
    auto progetta = [](AmbienteCassa& a, const Caso& c) {
        if (c.chiave)
            ProgettaConCalcola(a, c.w, c.chiave);
        else
            ScriviWoofer(a, c.w);
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> primo;
        {
            AmbienteCassa a;
            progetta(a, c);
            primo = salva(a);
        }
        AmbienteCassa a;
        // The earlier project: a vented box with a -3 dB frequency, saved;
        // when it ends, with its SPL and maximum-SPL graphs open.
        ProgettaConCalcola(a, reflex, "ref");
        ASSERT_NE(a.s.F3Reflex, 0);
        {
            auto& forma = dynamic_cast<Combo&>(a.c("cmbforma"));
            a.vai("ref", "cmbforma");
            forma.SetListIndex(forma.findText(QStringLiteral("Trapezoidal")));
            a.consegna();
            ASSERT_TRUE(a.foglio().Visible("imgbox(1)"));
        }
        if (c.fine != Fine::Ricalcola) {
            for (const char* grafico : {"mnuspl", "mnusplmax"})
                a.finestra("frmgrafcassa").findChild<QAction*>(grafico)->trigger();
            flush();
            ASSERT_NE(a.s.SplRiferimento, 0);
        }
        // Its own file carries its levels while its graphs are open.
        const std::vector<std::string> prima = salva(a);
        if (c.fine != Fine::Ricalcola) {
            for (const char* chiave : {"SPLmax=", "USPL="}) {
                const auto riga = std::find_if(prima.begin(), prima.end(),
                                               [&](const std::string& r) { return r.rfind(chiave, 0) == 0; });
                ASSERT_NE(riga, prima.end()) << chiave;
                EXPECT_GT(Val(riga->substr(std::string(chiave).size())), 80) << *riga;
            }
        }
        switch (c.fine) {
        case Fine::Esci:
            a.foglio().findChild<QAction*>("mnuesci")->trigger();
            flush();
            break;
        case Fine::Reset:
            a.foglio().cmdreset_Click();
            break;
        case Fine::Ricalcola:
            // A field typed again makes Compute usable once more.
            a.foglio().SetText("txtqes", "");
            break;
        }
        progetta(a, c);
        const std::vector<std::string> dopo = salva(a);
        EXPECT_EQ(dopo.size(), primo.size());
        for (std::size_t i = 0; i < std::min(dopo.size(), primo.size()); ++i) {
            // Reset keeps the General page, the efficiency among its ratings:
            // the sheet shows it, and the file carries what the sheet shows.
            if (c.fine == Fine::Reset && !c.chiave && primo[i].rfind("no=", 0) == 0)
                continue;
            EXPECT_EQ(dopo[i], primo[i]) << "line " << i + 1;
        }
    }
}

}  // namespace
}  // namespace bw::test
