// The design sheet built ahead while the program waits: New Project and Open
// take it and must leave the builder exactly the sheet a sheet built on the
// spot would have been, whichever road came before.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Attendi.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Fixture;

const std::string Progetto = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/reflex_trapezio.pro";

using test::Attendi;

// What a builder sees of a sheet: every named control's text, whether it
// shows, whether it takes input, and the sheet's size on the screen.
std::map<std::string, std::string> Fotografia(Frmthsm& foglio)
{
    std::map<std::string, std::string> f;
    std::map<std::string, int> volte;  // controls sharing a name, told apart by their order
    for (QWidget* w : foglio.findChildren<QWidget*>()) {
        const std::string nome = w->objectName().toStdString();
        if (nome.empty() || nome.rfind("qt_", 0) == 0)
            continue;
        std::string v = std::string(w->isVisibleTo(&foglio) ? "shown" : "hidden") +
                        (w->isEnabled() ? " enabled" : " disabled");
        if (auto* e = qobject_cast<QLineEdit*>(w))
            v += " [" + e->text().toStdString() + "]" + (e->isReadOnly() ? " locked" : "") + " " +
                 e->palette().color(QPalette::Base).name().toStdString();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            v += " [" + c->currentText().toStdString() + "] " + std::to_string(c->count());
        else if (auto* l = qobject_cast<QLabel*>(w))
            v += " [" + l->text().toStdString() + "]";
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            v += " [" + b->text().toStdString() + "]" + (b->isChecked() ? " on" : "");
        f[nome + "#" + std::to_string(volte[nome]++)] = v;
    }
    const QSize dim = foglio.container()->size();
    f["(size)"] = std::to_string(dim.width()) + "x" + std::to_string(dim.height());
    f["(page)"] = foglio.TabStrip1->SelectedKey();
    f["(shown)"] = foglio.isVisible() && foglio.container()->isVisible() ? "yes" : "no";
    return f;
}

// A program with its frame shown, with or without the sheet built ahead.
struct Programma {
    Fixture fx;
    Mdithsm frame{fx.p()};
    explicit Programma(bool inAnticipo)
    {
        RegistraFinestreGrafici(fx.p());
        EXPECT_TRUE(frame.MDIForm_Load());
        frame.show();
        if (inAnticipo) {
            PreparaFoglio(fx.p());
            EXPECT_TRUE(Attendi([this] { return preparato() != nullptr; }));
        }
    }
    Frmthsm* preparato() { return fx.p().windows.prepared<Frmthsm>(); }
    Frmthsm* aperto() { return fx.p().windows.find<Frmthsm>(); }
    void chiudi()
    {
        fx.p().stato.Modificato = false;
        ASSERT_TRUE(aperto()->Unload());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(FoglioPreparato, NewAndOpenGiveTheSheetABuiltOnTheSpotOneWouldBe)
{
    const std::vector<std::pair<std::string, std::function<void(Programma&)>>> strade = {
        {"New Project with Entered Parameters", [](Programma& p) { p.frame.mnuinsmanuale->trigger(); }},
        {"New Project with Imported Impedance", [](Programma& p) { p.frame.mnuthisma->trigger(); }},
        {"Open", [](Programma& p) { p.frame.ApriProgetto(Progetto); }},
        {"New twice", [](Programma& p) {
             p.frame.mnuinsmanuale->trigger();
             p.frame.mnuinsmanuale->trigger();
         }},
        {"Open over a new project", [](Programma& p) {
             p.frame.mnuinsmanuale->trigger();
             p.frame.ApriProgetto(Progetto);
         }},
        {"New after a closed project", [](Programma& p) {
             p.frame.ApriProgetto(Progetto);
             p.chiudi();
             Attendi([&p] { return p.preparato() != nullptr; });
             p.frame.mnuinsmanuale->trigger();
         }},
    };
    for (const auto& [strada, fai] : strade) {
        Programma sulPosto(false);
        fai(sulPosto);
        ASSERT_NE(sulPosto.aperto(), nullptr) << strada;
        const auto attesa = Fotografia(*sulPosto.aperto());

        Programma anticipo(true);
        fai(anticipo);
        ASSERT_NE(anticipo.aperto(), nullptr) << strada;
        const auto vista = Fotografia(*anticipo.aperto());
        for (const auto& [nome, v] : attesa)
            EXPECT_EQ(vista.count(nome) ? vista.at(nome) : "(none)", v) << strada << ": " << nome;
        EXPECT_EQ(vista.size(), attesa.size()) << strada;
        EXPECT_EQ(anticipo.fx.p().stato.Vas, sulPosto.fx.p().stato.Vas) << strada;
        EXPECT_EQ(anticipo.fx.p().stato.Fb, sulPosto.fx.p().stato.Fb) << strada;
        EXPECT_EQ(anticipo.fx.p().windows.loadedNames(), sulPosto.fx.p().windows.loadedNames()) << strada;
        anticipo.fx.p().stato.Modificato = sulPosto.fx.p().stato.Modificato = false;
    }
}

TEST(FoglioPreparato, TheSheetTakenIsTheOneBuiltAheadAndANewOneFollowsIt)
{
    Programma p(true);
    QPointer<Frmthsm> primo(p.preparato());
    p.frame.mnuinsmanuale->trigger();
    EXPECT_EQ(p.aperto(), primo.data());
    ASSERT_TRUE(Attendi([&p] { return p.preparato() != nullptr; }));
    QPointer<Frmthsm> secondo(p.preparato());
    p.frame.ApriProgetto(Progetto);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(primo) << "the sheet of the project before stayed";
    EXPECT_EQ(p.aperto(), secondo.data());
    EXPECT_EQ(p.fx.p().stato.PercorsoProgetto, Progetto);
}

// Whatever stands built ahead never keeps the program alive and goes with it.
TEST(FoglioPreparato, TheProgramEndsWithTheFrameAndTheSheetBuiltAheadGoesWithIt)
{
    QPointer<Frmthsm> lasciato;
    {
        Programma p(true);
        int fine = 0;
        p.fx.p().windows.setOnLastWindowGone([&] { ++fine; });
        lasciato = p.preparato();
        EXPECT_FALSE(lasciato->isVisible());
        EXPECT_TRUE(p.frame.close());
        p.fx.p().windows.windowGone();
        Attendi([&] { return fine > 0; });
        EXPECT_EQ(fine, 1);
        EXPECT_TRUE(lasciato);
    }
    EXPECT_FALSE(lasciato);
}

}  // namespace
}  // namespace bw
