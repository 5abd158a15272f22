// The graph windows: the box-response window's Load and Activate, the seven
// windows as a family (menus, commands, closing, stacking), the set shown
// and hidden together, resizing, and the box graph as painted.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <gtest/gtest.h>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "graphs/FrmGrafCassa.h"
#include "platform/Controls.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "platform/Colours.h"
#include "tests/graphs/Grafici.h"
#include "tests/support/AsseLetto.h"
#include "tests/support/RisposteCassa.h"
#include "tests/support/RispostaChiusa.h"

namespace bw {
namespace {

using test::Fixture;
using test::Grafici;
using test::flush;

TEST_F(Grafici, TheBoxWindowLoadsFromTheStateAndDrawsTheResponse)
{
    s.CassaRossoPresente = s.MostraCassaRosso = true;
    s.CassaBluPresente = true;  // stored, not shown
    test::RispostaChiusa(s.CassaRossoX, s.CassaRossoY, 60, 0.5);
    test::RispostaChiusa(s.CassaBluX, s.CassaBluY, 35, 1.1);
    tocca("frmthsm");

    p.finestre.RidisegnaGraficoCassa();  // what every box design calls
    auto& w = finestra<FrmGrafCassa>("frmgrafcassa");
    EXPECT_TRUE(s.GraficoCassaAperto);
    EXPECT_EQ(w.windowTitle(), "Transfer Function");
    EXPECT_EQ(w.Caption("lblnomegraf"), "Frequency - dB");
    EXPECT_EQ(w.Caption("cmdsomma"), "&Add Graphics");
    EXPECT_EQ(w.Caption("fraleggenda"), "Caption");
    EXPECT_EQ(w.Caption("lblsomma"), "Sum");
    EXPECT_EQ(w.Caption("cmdcalibra"), "&Apply");
    EXPECT_EQ(w.Caption("lblfrequenza"), "Frequency Hz");
    EXPECT_EQ(w.ForeColor("lblimport"), 0x00FF00u);

    // Overlay controls restored from the flags; nothing to sum or calibrate.
    EXPECT_TRUE(w.Visible("chkonoff1"));
    EXPECT_TRUE(w.chkonoff1->isChecked());
    EXPECT_TRUE(w.Visible("chkonoff2"));
    EXPECT_FALSE(w.chkonoff2->isChecked());
    // Each save menu is enabled while its overlay holds a curve, shown or not.
    EXPECT_TRUE(w.Enabled("mnusalvatracciatorosso"));
    EXPECT_TRUE(w.Enabled("mnusalvatracciatoblu"));
    for (const char* c : {"cmdsomma", "cmdcancella", "cmdpiu", "cmdmeno", "txtdbcal", "cmdcalibra"})
        EXPECT_FALSE(w.Enabled(c)) << c;
    EXPECT_TRUE(w.Enabled("mnuimportaOverlay"));
    EXPECT_EQ(w.Text("txtdbcal"), "0");

    // The graph: height from the design, the response and the red overlay.
    const Immagine& pic = p.finestre.Picture("frmgrafcassa", "pctgraf");
    EXPECT_EQ(pic.ScaleHeight(), 65);
    EXPECT_EQ(pic.ScaleLeft(), 20);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 53.96);
    EXPECT_EQ(p.finestre.Picture("frmgrafcassa", "pctvalori").ScaleHeight(), 65);
    int neri = 0, rossi = 0, blu = 0;
    for (const Segmento& seg : pic.segmenti()) {
        neri += seg.colore == ColoreNero;
        rossi += seg.colore == ColoreRosso;
        blu += seg.colore == ColoreBlu;
    }
    EXPECT_EQ(neri, 6825);
    EXPECT_EQ(rossi, 6825);
    EXPECT_EQ(blu, 0);
    EXPECT_EQ(p.finestre.Labels("frmgrafcassa", "lbl1").Caption(1), "-30");

    // In front of the other child windows, the sheet behind them all, at its
    // place in the frame.
    EXPECT_EQ(pila().front(), "frmthsm");
    EXPECT_EQ(pila().back(), "frmgrafcassa");
    EXPECT_EQ(w.container()->pos(), QPoint(Twips(5000), Twips(2900)));
}

TEST_F(Grafici, ActivateShowsTheMinus3dBOfTheDesignsBox)
{
    struct Caso {
        TipoBlocco cassa;
        double f3Reflex, f3Chiusa;
        const char* testo;
    };
    const Caso casi[] = {
        {TipoBlocco::Reflex, 28.4567, 0, "28.4567"},
        {TipoBlocco::Reflex, 0, 31.2, "****"},  // a vented box, no vented -3 dB
        {TipoBlocco::Chiusa, 28.4, 31.25, "31.25"},
        {TipoBlocco::Chiusa, 28.4, 0, "****"},
        {TipoBlocco::Nessuno, 28.4, 31.2, "****"},
    };
    for (const Caso& c : casi) {
        s.CassaProgettata = c.cassa;
        s.F3Reflex = c.f3Reflex;
        s.F3Chiusa = c.f3Chiusa;
        EXPECT_EQ(TestoF3dB(s), c.testo) << c.f3Reflex << " " << c.f3Chiusa;
    }

    // Through the window, when it becomes the active child: the design's
    // box, whatever page the sheet shows (here none of the box's).
    s.F3Reflex = 0;
    s.F3Chiusa = 41.0;
    s.CassaProgettata = TipoBlocco::Chiusa;
    tocca("frmthsm").SetText("TabStrip1", "gen");
    p.finestre.RidisegnaGraficoCassa();
    auto& w = finestra<FrmGrafCassa>("frmgrafcassa");
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tocca("frmthsm").container()));
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.container()));
    EXPECT_EQ(w.Text("txtF3dB"), "41");
    s.CassaProgettata = TipoBlocco::Reflex;
    w.Form_Activate();
    EXPECT_EQ(w.Text("txtF3dB"), "****");
}

TEST_F(Grafici, MenusOfTheSevenWindowsInEitherLanguage)
{
    struct Caso {
        const char* finestra;
        QStringList barra, file, mostra;
        QString titolo;
    };
    auto testi = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << a->text();
        return out;
    };
    const QStringList tutti = {"&Phase Response", "&Spl Response @ 1W/1m", "Spl &Max Response",
                               "Cone &Excursion", "Port &Air Velocity"};
    auto senza = [&](int i) {
        QStringList l = tutti;
        l.removeAt(i);
        return l;
    };
    const QStringList barra = {"&File", "&Show", "&Calculator", "&?"};
    const Caso casi[] = {
        {"frmgrafcassa",
         {"&File", "&Show", "Insert &Filters", "&Calculator", "&?"},
         {"Import &Overlay", "Save &Red Overlay", "Save &Blue Overlay", "&Import Frequency Response",
          "&Print  Transfer Function", "&Close Transfer Function"},
         tutti,
         "Transfer Function"},
        {"frmgrafico", {"&File", "&?"}, {"&Print Inpedance", "&Close"}, {}, " Impedance Transducer"},
        {"frmescursione", barra, {"&Close Cone Excursion"}, senza(3), "Cone Excursion"},
        {"frmsplMax", barra, {"&Close SplMax"}, senza(2), "SplMax"},
        {"frmspl",
         barra,
         {"Import Spl &Overlay", "Save &Red Overlay", "Save &Blue Overlay",
          "&Import Frequency Response", "&Close Spl"},
         senza(1),
         "Spl @ 1W/1m"},
        {"frmFase",
         barra,
         {"Import Phase &Overlay", "Save &Red Overlay", "Save &Blue Overlay", "&Close Phase"},
         senza(0),
         "Frequency - Phase"},
        {"frmairspeed", barra, {"&Close Port Air Velocity"}, senza(4), "Port Air Velocity"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        Form& f = tocca(c.finestra);
        EXPECT_EQ(f.windowTitle(), c.titolo);
        QStringList bar;
        for (QAction* a : f.menuBarActions())
            bar << a->text();
        EXPECT_EQ(bar, c.barra);
        EXPECT_EQ(testi(f.menus().front()), c.file);
        if (!c.mostra.isEmpty()) {
            EXPECT_EQ(testi(f.menus()[1]), c.mostra);
        }
        EXPECT_EQ(testi(f.menus().back()), (QStringList{"&Help", "&About Basswright"}));
        // While the window is the active child its menus are the frame's.
        frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f.container()));
        EXPECT_EQ(frame.menuBar()->actions(), f.menuBarActions());
    }

    // Italian: everything but "&File", "&?" and the two SPL titles.
    Fixture it(Language::Italian);
    Mdithsm cornice(it.p());
    RegistraFinestreGrafici(it.p());
    Form& cassa = dynamic_cast<Form&>(it.p().finestre.Finestra("frmgrafcassa"));
    EXPECT_EQ(cassa.windowTitle(), "Funzione di trasferimento");
    EXPECT_EQ(cassa.menus().front()->title(), "&File");
    EXPECT_EQ(cassa.Caption("mnuchiudigraf"), "&Chiudi Funzione di trasferimento");
    EXPECT_EQ(cassa.Caption("mnufiltri"), "Inserisci &Filtri");
    EXPECT_EQ(cassa.Caption("cmdsomma"), "&Somma grafici");
    EXPECT_EQ(dynamic_cast<Form&>(it.p().finestre.Finestra("frmspl")).windowTitle(), "Spl @ 1W/1m");
    EXPECT_EQ(dynamic_cast<Form&>(it.p().finestre.Finestra("frmairspeed")).Caption("mnuvisualizza"),
              "&Visualizza");
    flush();
}

TEST_F(Grafici, MenuCommandsOpenGraphsToolsHelpAndClose)
{
    std::vector<std::string> aperti;
    apritori.MostraGraficoSpl = [&] { aperti.push_back("spl"); };
    apritori.MostraGraficoVelocita = [&] { aperti.push_back("velocita"); };
    apritori.MostraGraficoEscursione = nullptr;
    Form& fase = tocca("frmFase");
    azione(fase, "mnuspl")->trigger();
    azione(fase, "mnuairspeed")->trigger();
    azione(fase, "mnuescursione")->trigger();  // no opener: nothing happens
    EXPECT_EQ(aperti, (std::vector<std::string>{"spl", "velocita"}));

    azione(fase, "mnuguida")->trigger();
    EXPECT_EQ(fx.help.shown, (std::vector<std::string>{"/opt/basswright/guida.hlp"}));
    azione(fase, "mnucalcolatrice")->trigger();
    EXPECT_TRUE(tocca("frmcalcolatrice").isVisible());
    azione(fase, "mnuinformazioni")->trigger();
    EXPECT_TRUE(tocca("frmAbout").isVisible());

    azione(fase, "mnuchiudifase")->trigger();
    EXPECT_FALSE(p.windows.isLoaded("frmFase"));
    EXPECT_FALSE(s.FaseAperto);
}

TEST_F(Grafici, TheBoxWindowsPrintRunsThePrintout)
{
    Form& cassa = tocca("frmgrafcassa");
    // Registered by name: the printout shows the printer dialog (cancelled).
    fx.stampa.expectDialog(std::nullopt);
    azione(cassa, "mnugrafstampa")->trigger();
    EXPECT_EQ(fx.stampa.dialoghi, 1);
    int stampe = 0;
    p.links.StampaGraficoCassa.provide([&] { ++stampe; });
    azione(cassa, "mnugrafstampa")->trigger();
    EXPECT_EQ(stampe, 1);
    EXPECT_TRUE(azione(cassa, "mnugrafstampa")->isEnabled());
}

TEST_F(Grafici, ClosingClearsWhatEachWindowOwns)
{
    // SPL: curve and overlays erased, their flags cleared.
    tocca("frmspl");
    s.SplX = s.SplY = s.SplRossoX = s.SplBluY = Curva(10, 1.0);
    s.SplRossoPresente = s.MostraSplRosso = s.SplBluPresente = s.MostraSplBlu = true;
    EXPECT_TRUE(s.SplAperto);
    finestra("frmspl").Unload();
    EXPECT_TRUE(s.SplX.empty() && s.SplY.empty() && s.SplRossoX.empty() && s.SplBluY.empty());
    EXPECT_FALSE(s.SplRossoPresente || s.MostraSplRosso || s.SplBluPresente || s.MostraSplBlu);
    EXPECT_FALSE(s.SplAperto);

    // Phase: also the shared overlays and the shifted phase.
    tocca("frmFase");
    s.FaseX = s.FaseBluX = s.FaseSpostata = Curva(10, 1.0);
    s.FaseRossoPresente = s.MostraFaseBlu = true;
    finestra("frmFase").Unload();
    EXPECT_TRUE(s.FaseX.empty() && s.FaseBluX.empty() && s.FaseSpostata.empty());
    EXPECT_FALSE(s.FaseRossoPresente || s.MostraFaseBlu || s.FaseAperto);

    // Box response: keeps its curve and overlays, closes the filter tool.
    s.CassaRossoX = Curva(10, 1.0);
    s.MostraCassaRosso = true;
    p.finestre.RidisegnaGraficoCassa();
    tocca("frmfiltri").Show();
    finestra("frmgrafcassa").Unload();
    EXPECT_FALSE(s.GraficoCassaAperto);
    EXPECT_FALSE(p.windows.isLoaded("frmfiltri"));
    EXPECT_EQ(s.CassaX.size(), 6828u);
    EXPECT_EQ(s.CassaRossoX.size(), 10u);
    EXPECT_TRUE(s.MostraCassaRosso);

    // Excursion, maximum SPL, air velocity: only their flags.
    for (const char* nome : {"frmescursione", "frmsplMax", "frmairspeed"}) {
        tocca(nome);
        finestra(nome).Unload();
    }
    EXPECT_FALSE(s.EscursioneAperto || s.SplMaxAperto || s.VelocitaAperto);
}

TEST_F(Grafici, StackingWhenAWindowOpens)
{
    tocca("frmgrafcassa");
    tocca("frmthsm");  // the sheet now on top
    tocca("frmgrafico");
    // The impedance window leaves the order alone: the sheet stays above
    // the box graph.
    std::vector<std::string> senzaImpedenza;
    for (const std::string& n : pila())
        if (n != "frmgrafico")
            senzaImpedenza.push_back(n);
    EXPECT_EQ(senzaImpedenza, (std::vector<std::string>{"frmgrafcassa", "frmthsm"}));
    EXPECT_EQ(finestra("frmgrafico").container()->pos(), QPoint(Twips(300), Twips(1500)));

    // Any other graph sends the sheet behind every child window.
    tocca("frmescursione");
    EXPECT_EQ(pila().front(), "frmthsm");
    EXPECT_EQ(pila().back(), "frmescursione");
    tocca("frmairspeed");
    EXPECT_EQ(finestra("frmairspeed").container()->pos(),
              finestra("frmescursione").container()->pos());  // they open at the same place
}

TEST_F(Grafici, TheSetOfGraphWindowsFollowsTheOpenFlags)
{
    Modello m = p.modello();
    MostraGrafici(m);  // no flag: nothing opens
    EXPECT_TRUE(p.windows.loadedNames().empty());

    const char* sei[] = {"frmgrafcassa", "frmFase", "frmspl", "frmsplMax", "frmescursione", "frmairspeed"};
    for (const char* n : sei)
        tocca(n);
    EXPECT_TRUE(s.GraficoCassaAperto && s.FaseAperto && s.SplAperto && s.SplMaxAperto &&
                s.EscursioneAperto && s.VelocitaAperto);
    tocca("frmgrafico");

    NascondiGrafici(m);
    for (const char* n : sei)
        EXPECT_FALSE(finestra(n).container()->isVisible()) << n;
    EXPECT_TRUE(finestra("frmgrafico").container()->isVisible());  // no flag, not touched
    EXPECT_TRUE(s.FaseAperto && s.VelocitaAperto);                 // hidden windows keep them
    MostraGrafici(m);
    for (const char* n : sei)
        EXPECT_TRUE(finestra(n).container()->isVisible()) << n;

    ScaricaGrafici(m);
    EXPECT_EQ(p.windows.loadedNames(), (std::vector<std::string>{"frmgrafcassa", "frmgrafico"}));
    EXPECT_TRUE(s.GraficoCassaAperto);
    EXPECT_FALSE(s.FaseAperto || s.SplAperto || s.SplMaxAperto || s.EscursioneAperto ||
                 s.VelocitaAperto);
    NascondiGrafici(m);
    MostraGrafici(m);
    EXPECT_EQ(p.windows.loadedNames().size(), 2u);
}

TEST_F(Grafici, ABoxWindowOpenedBeforeAnyDesignShowsAnEmptyGrid)
{
    s.CassaX.clear();
    s.CassaY.clear();
    s.OffsetGrafico = 0;
    p.finestre.RidisegnaGraficoCassa();
    const Immagine& pic = p.finestre.Picture("frmgrafcassa", "pctgraf");
    EXPECT_GT(pic.ScaleHeight(), 0);  // a zero height is not taken
    for (const Segmento& seg : pic.segmenti())
        EXPECT_EQ(seg.colore, 0xC0C0C0u);
    finestra("frmgrafcassa").grab();  // and it paints
}

TEST_F(Grafici, ResizingCarriesThePictureAndTheFrequencyLabels)
{
    p.finestre.RidisegnaGraficoCassa();
    auto& w = finestra<FrmGrafCassa>("frmgrafcassa");
    w.container()->resize(900, 600);
    QCoreApplication::processEvents();
    const QRect prima = w.grafico().geometry();
    const double unoK = w.asse().xOf(1000) - w.asse().xOf(10);
    w.container()->resize(1300, 850);
    QCoreApplication::processEvents();
    const QRect dopo = w.grafico().geometry();
    EXPECT_GT(dopo.width(), prima.width());
    EXPECT_GT(dopo.height(), prima.height());
    // 10 Hz to 1 kHz is 40 / 53.96 of the picture's width at either size.
    EXPECT_NEAR(unoK, (prima.width() - 2) * 40 / 53.96, 0.01);
    EXPECT_NEAR(w.asse().xOf(1000) - w.asse().xOf(10), (dopo.width() - 2) * 40 / 53.96, 0.01);
    // The value strip stands level with the graph.
    EXPECT_EQ(w.striscia().geometry().top(), dopo.top());
    EXPECT_EQ(w.striscia().geometry().height(), dopo.height());
}

// A graph window loaded while the frame is still hidden (a project opened
// from the command line at start) takes the room the frame has once shown,
// as one opened later does: nothing of it lies beyond the frame's area.
TEST_F(Grafici, AWindowLoadedBeforeTheFrameIsShownFitsTheFrame)
{
    frame.hide();
    p.finestre.RidisegnaGraficoCassa();
    frame.resize(1200, 800);
    frame.show();
    QCoreApplication::processEvents();
    const QRect prima = finestra<FrmGrafCassa>("frmgrafcassa").container()->geometry();
    p.finestre.Unload("frmgrafcassa");
    flush();
    p.finestre.RidisegnaGraficoCassa();
    const QRect dopo = finestra<FrmGrafCassa>("frmgrafcassa").container()->geometry();
    EXPECT_EQ(prima, dopo);
    EXPECT_TRUE(QRect(QPoint(0, 0), p.windows.mdiArea()->viewport()->size()).contains(prima));
}

// Every frequency label of the box-response and phase graphs is drawn, "5k"
// at the right end included, each under its frequency and none touching the
// next: at a large size, at the size the window takes in the frame of a
// 1024 x 768 screen, and at the least size the window can be given.
TEST_F(Grafici, EveryFrequencyLabelIsDrawnNoneTouchingItsNeighbour)
{
    p.finestre.RidisegnaGraficoCassa();
    p.finestre.Finestra("frmFase");
    const std::vector<std::string> tabella = {"10",  "20", "30", "40", "50", "100", "200",
                                              "300", "400", "1k", "2k", "3k", "4k",  "5k"};
    for (const char* nome : {"frmgrafcassa", "frmFase"}) {
        SCOPED_TRACE(nome);
        auto& w = finestra<FinestraGrafico>(nome);
        // The least is the size the window's edges stop at when dragged.
        for (const QSize misura : {QSize(1300, 850), QSize(677, 487), w.container()->minimumSizeHint()}) {
            SCOPED_TRACE(misura.width());
            w.container()->resize(misura);
            QCoreApplication::processEvents();
            w.grab();
            test::ControllaAsse(w.asse(), tabella);
        }
    }
}

// The box graph of a design with two earlier ones kept, as the window shows
// it and as painted into a picture with its level labels beside it: each
// design in its colour (black, red, blue) where the textbook closed-box
// response puts it, the overlays nowhere near the others' places, each
// level label beside its level. The pictures are left where a person can
// look at them (build/box-window.png, build/box-graph.png).
TEST_F(Grafici, TheBoxGraphShowsEachDesignInItsColourWhereItsResponseLies)
{
    test::RispostaChiusa(s.CassaRossoX, s.CassaRossoY, 35, 1.0);
    test::RispostaChiusa(s.CassaBluX, s.CassaBluY, 60, 0.5);
    s.MostraCassaRosso = s.MostraCassaBlu = true;
    p.finestre.RidisegnaGraficoCassa();
    auto& w = finestra<FrmGrafCassa>("frmgrafcassa");
    w.container()->resize(1000, 620);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QStringLiteral(BW_BUILD_DIR "/box-window.png")));

    QImage img(1200, 800, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter painter(&img);
    const QRectF areaGrafico(60, 10, 1130, 760), areaEtichette(0, 10, 56, 760);
    PaintPicture(painter, w.grafico().image(), areaGrafico);
    painter.setPen(Qt::black);
    PaintLabels(painter, *w.striscia().labels(), areaEtichette);
    painter.end();
    EXPECT_TRUE(img.save(QStringLiteral(BW_BUILD_DIR "/box-graph.png")));

    // A level of L dB stands at y = H - (L + 40).
    const double H = s.OffsetGrafico;
    const struct {
        std::uint32_t colore;
        double fc, qtc;
        bool sovrapposizione;
    } progetti[] = {{ColoreNero, 45, 0.707, false}, {ColoreRosso, 35, 1.0, true}, {ColoreBlu, 60, 0.5, true}};
    auto y = [&](double f, double fc, double qtc) { return H - (test::LivelloChiusa(f, fc, qtc) + 40); };
    for (const test::Dipinto& d : {test::Dipinto::DiFinestra(w.grafico()),
                                   test::Dipinto{img, w.grafico().image().scala(), areaGrafico}}) {
        SCOPED_TRACE(d.area.width());
        for (const double f : {22.0, 28.0, 33.0, 42.0}) {
            const double x = 20 * std::log10(f);
            for (const auto& c : progetti) {
                EXPECT_TRUE(d.Colore(x, y(f, c.fc, c.qtc), c.colore)) << f << " Hz, colour " << c.colore;
                if (!c.sovrapposizione)
                    continue;
                for (const auto& altro : progetti) {
                    if (&altro != &c) {
                        EXPECT_FALSE(d.Colore(x, y(f, altro.fc, altro.qtc), c.colore))
                            << f << " Hz, colour " << c.colore << " where " << altro.colore << " lies";
                    }
                }
            }
        }
    }
    // Every level label shown is painted beside its level.
    const Etichette& lbl = *w.striscia().labels();
    const test::Dipinto strip{img, w.striscia().image().scala(), areaEtichette};
    int mostrate = 0;
    for (int i = 0; i < 64; ++i) {
        if (!lbl.Visible(i) || lbl.Caption(i).empty())
            continue;
        ++mostrate;
        const int riga = strip.Pixel(0, lbl.Top(i)).y();
        EXPECT_TRUE(strip.Inchiostro(QRect(0, riga - 3, 56, 7))) << lbl.Caption(i);
    }
    EXPECT_GE(mostrate, 4);
}

}  // namespace
}  // namespace bw
