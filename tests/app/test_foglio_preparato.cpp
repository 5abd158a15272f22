// The windows built ahead while the program waits (the design sheet, the
// box-response graph): New Project, Open and a box designed take them and
// must leave the builder exactly the windows built on the spot would have
// been, whichever road came before, to the last pixel.
#include <QCoreApplication>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "graphs/FrmGrafCassa.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Attendi.h"
#include "tests/support/ControlliVisti.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Fixture;

const std::string Progetto = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/reflex_trapezio.pro";

using test::Attendi;

// A window as it stands on the screen, once every paint asked for is done.
QImage Schermata(QWidget& w)
{
    QCoreApplication::sendPostedEvents();
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Two pictures of a window are the same: the same size, and every pixel the
// same but for the rounding of an antialiased edge of a drawing (a level or
// two out of 255 where a slanted line crosses a pixel).
void StessaSchermata(const QImage& vista, const QImage& attesa, const std::string& dove)
{
    ASSERT_EQ(vista.size(), attesa.size()) << dove;
    int peggiore = 0;
    for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x) {
            const QRgb a = vista.pixel(x, y), b = attesa.pixel(x, y);
            peggiore = std::max({peggiore, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    EXPECT_LE(peggiore, 12) << dove << ": the window does not look the same";
}

// What a builder sees of a sheet: every named control and command, the
// sheet's size on the screen, its page and whether it shows.
std::map<std::string, std::string> Fotografia(Frmthsm& foglio)
{
    std::map<std::string, std::string> f = test::ControlliVisti(foglio);
    const QSize dim = foglio.container()->size();
    f["(size)"] = std::to_string(dim.width()) + "x" + std::to_string(dim.height());
    f["(page)"] = foglio.TabStrip1->SelectedKey();
    f["(shown)"] = foglio.isVisible() && foglio.container()->isVisible() ? "yes" : "no";
    return f;
}

// The graph window as the builder sees it: its named controls and commands,
// its size and whether it shows (its pixels are compared apart).
std::map<std::string, std::string> FotografiaGrafico(FrmGrafCassa& g)
{
    std::map<std::string, std::string> f = test::ControlliVisti(g);
    const QSize dim = g.container()->size();
    f["(size)"] = std::to_string(dim.width()) + "x" + std::to_string(dim.height());
    f["(shown)"] = g.isVisible() && g.container()->isVisible() ? "yes" : "no";
    return f;
}

// A program with its frame shown, with or without the sheet built ahead,
// and the project named on its command line, if any, opened by the frame's
// Load as at the start.
struct Programma {
    Fixture fx;
    ApritoriGrafici& apritori = RegistraFinestreGrafici(fx.p());
    Mdithsm frame{fx.p()};
    explicit Programma(bool inAnticipo, std::string rigaDiComando = {}) : fx(Language::English, std::move(rigaDiComando))
    {
        EXPECT_TRUE(frame.MDIForm_Load());
        frame.show();
        if (inAnticipo) {
            PreparaFoglio(fx.p());
            PreparaGraficoCassa(fx.p(), apritori);
            EXPECT_TRUE(Attendi([this] { return preparato() != nullptr && graficoPreparato() != nullptr; }));
        }
        // The frame active, as on the desktop, whatever was shown before it
        // (the offscreen screen activates a window only when told).
        QApplication::setActiveWindow(&frame);
    }
    Frmthsm* preparato() { return fx.p().windows.prepared<Frmthsm>(); }
    FrmGrafCassa* graficoPreparato() { return fx.p().windows.prepared<FrmGrafCassa>(); }
    FrmGrafCassa* grafico() { return fx.p().windows.find<FrmGrafCassa>(); }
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
        const QImage schermata = Schermata(*sulPosto.aperto()->container());

        Programma anticipo(true);
        fai(anticipo);
        ASSERT_NE(anticipo.aperto(), nullptr) << strada;
        const auto vista = Fotografia(*anticipo.aperto());
        StessaSchermata(Schermata(*anticipo.aperto()->container()), schermata, strada);
        for (const auto& [nome, v] : attesa)
            EXPECT_EQ(vista.count(nome) ? vista.at(nome) : "(none)", v) << strada << ": " << nome;
        EXPECT_EQ(vista.size(), attesa.size()) << strada;
        EXPECT_EQ(anticipo.fx.p().stato.Vas, sulPosto.fx.p().stato.Vas) << strada;
        EXPECT_EQ(anticipo.fx.p().stato.Fb, sulPosto.fx.p().stato.Fb) << strada;
        EXPECT_EQ(anticipo.fx.p().windows.loadedNames(), sulPosto.fx.p().windows.loadedNames()) << strada;
        anticipo.fx.p().stato.Modificato = sulPosto.fx.p().stato.Modificato = false;
    }
}

TEST(FoglioPreparato, AnOpenedBoxGivesTheGraphABuiltOnTheSpotOneWouldBe)
{
    const std::string Chiusa = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/chiusa_italiano.pro";
    const std::vector<std::pair<std::string, std::function<void(Programma&)>>> strade = {
        {"Open of a vented box", [](Programma& p) { p.frame.ApriProgetto(Progetto); }},
        {"Open of a closed box", [&](Programma& p) { p.frame.ApriProgetto(Chiusa); }},
        {"Open over another project, its graph closed", [&](Programma& p) {
             p.frame.ApriProgetto(Chiusa);
             p.chiudi();
             Attendi([&p] { return p.preparato() != nullptr && p.graficoPreparato() != nullptr; });
             p.frame.ApriProgetto(Progetto);
         }},
    };
    for (const auto& [strada, fai] : strade) {
        Programma sulPosto(false);
        fai(sulPosto);
        ASSERT_NE(sulPosto.grafico(), nullptr) << strada;
        const auto attesa = FotografiaGrafico(*sulPosto.grafico());
        const QImage schermata = Schermata(*sulPosto.grafico()->container());
        const QImage schermataFoglio = Schermata(*sulPosto.aperto()->container());

        Programma anticipo(true);
        QPointer<FrmGrafCassa> fatto(anticipo.graficoPreparato());
        fai(anticipo);
        ASSERT_NE(anticipo.grafico(), nullptr) << strada;
        if (strada.rfind("Open of", 0) == 0) {
            EXPECT_EQ(anticipo.grafico(), fatto.data()) << strada << ": not the graph built ahead";
        }
        const auto vista = FotografiaGrafico(*anticipo.grafico());
        for (const auto& [nome, v] : attesa)
            EXPECT_EQ(vista.count(nome) ? vista.at(nome) : "(none)", v) << strada << ": " << nome;
        EXPECT_EQ(vista.size(), attesa.size()) << strada;
        StessaSchermata(Schermata(*anticipo.grafico()->container()), schermata, strada + ", the graph");
        StessaSchermata(Schermata(*anticipo.aperto()->container()), schermataFoglio, strada + ", the sheet");
        EXPECT_EQ(anticipo.fx.p().stato.CassaY, sulPosto.fx.p().stato.CassaY) << strada;
        EXPECT_EQ(anticipo.fx.p().windows.loadedNames(), sulPosto.fx.p().windows.loadedNames()) << strada;
        anticipo.fx.p().stato.Modificato = sulPosto.fx.p().stato.Modificato = false;
    }
}

TEST(FoglioPreparato, TheSheetTakenIsTheOneBuiltAheadAndANewOneFollowsIt)
{
    Programma p(true);
    QPointer<Frmthsm> primo(p.preparato());
    // Its captions are laid out while the program waits, not at the New
    // Project a builder waits for; nothing of the design is loaded yet.
    const StringTable& str = p.fx.p().str;
    for (const auto& [nome, id] : {std::pair{"lblfb", 389}, {"lblsezcond", 374}, {"cmdcalcola", 343}, {"fraql", 360}})
        EXPECT_EQ(primo->Caption(nome), str(id)) << nome;
    EXPECT_FALSE(p.fx.p().windows.isLoaded(*primo));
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

// The design sheets and box-response graphs the program holds, shown or
// built ahead.
std::pair<int, int> FogliEGrafici()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int fogli = 0, grafici = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        fogli += dynamic_cast<Frmthsm*>(w) != nullptr;
        grafici += dynamic_cast<FrmGrafCassa*>(w) != nullptr;
    }
    return {fogli, grafici};
}

// A project named on the command line opens with the frame, on a sheet and
// a graph built on the spot: what the program then makes ready while it
// waits builds no second one behind them. Once they are closed, the next
// ones are built ahead, and the next Open takes them.
TEST(FoglioPreparato, AProjectOnTheCommandLineHasNoSecondSheetBuiltBehindIt)
{
    Programma p(false, Progetto);
    ASSERT_NE(p.aperto(), nullptr);
    ASSERT_EQ(p.fx.p().stato.PercorsoProgetto, Progetto);
    ASSERT_NE(p.grafico(), nullptr);
    EXPECT_EQ(FogliEGrafici(), std::make_pair(1, 1));

    PreparaFoglio(p.fx.p());
    PreparaGraficoCassa(p.fx.p(), p.apritori);
    EXPECT_FALSE(Attendi([] { return FogliEGrafici() != std::make_pair(1, 1); }, 1000))
        << FogliEGrafici().first << " sheets and " << FogliEGrafici().second << " graphs after the start";
    EXPECT_EQ(p.preparato(), nullptr);
    EXPECT_EQ(p.graficoPreparato(), nullptr);

    p.chiudi();
    EXPECT_EQ(p.grafico(), nullptr) << "the graph stayed with its sheet closed";
    ASSERT_TRUE(Attendi([&p] { return p.preparato() != nullptr && p.graficoPreparato() != nullptr; }));
    EXPECT_EQ(FogliEGrafici(), std::make_pair(1, 1));
    QPointer<Frmthsm> pronto(p.preparato());
    QPointer<FrmGrafCassa> graficoPronto(p.graficoPreparato());
    p.frame.ApriProgetto(Progetto);
    EXPECT_EQ(p.aperto(), pronto.data());
    EXPECT_EQ(p.grafico(), graficoPronto.data());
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
