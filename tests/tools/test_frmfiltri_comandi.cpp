// The filter tool's View, Delete, Cancel and closing on a real closed-box
// design: each kind of filter drawn over the box response is checked
// against its textbook transfer function (level and phase of the complex
// response at a few frequencies), and every effect on the box graph, its
// overlays and sum, and on the phase graph. Pictures for eyes:
// build/filter-tool-locked.png, build/filter-on-box-graph.png,
// build/filter-on-phase-graph.png.
#include <QAbstractButton>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "model/box/CalcoliCassa.h"
#include "platform/Colours.h"
#include "tests/tools/BancoFiltri.h"

namespace bw {
namespace {

using namespace test;

constexpr const char* Ingressi[] = {"cmballineamento", "cmbtipo", "cmbpendenza", "txtft",
                                    "txtFinf",         "cmbgain", "cmbQ"};

struct Comandi : BancoFiltri {
    // The filter a builder sets up: the boxes in use are typed, the lists chosen.
    struct Impostazione {
        const char* allineamento;
        const char* tipo;       // nullptr: the row is hidden
        const char* pendenza;   // nullptr: the row is hidden
        const char* ft;
        const char* finf;
        const char* Q;          // nullptr: the Q box is disabled
        const char* guadagno;
    };
    void imposta(const Impostazione& i)
    {
        if (!aperto())
            apri();
        scegli("cmballineamento", i.allineamento);
        if (i.tipo)
            scegli("cmbtipo", i.tipo);
        if (i.pendenza)
            scegli("cmbpendenza", i.pendenza);
        if (aperto()->Enabled("txtft"))
            scrivi("txtft", i.ft);
        if (aperto()->Enabled("txtFinf") && aperto()->Visible("txtFinf"))
            scrivi("txtFinf", i.finf);
        if (i.Q)
            scrivi("cmbQ", i.Q);
        scrivi("cmbgain", i.guadagno);
    }
    void visualizza() { clicca("cmdvisualizza"); }
    void bottoneGrafico(const char* nome)
    {
        dynamic_cast<QAbstractButton&>(*grafico->control(nome)).click();
        b.consegna();
    }
    int altezzaCassa()
    {
        double m = 0;
        for (std::size_t i = 0; i < 6827; ++i)
            m = std::max(m, s.CassaY[i]);
        return static_cast<int>(std::nearbyint(m)) + 25;
    }
    // The tool in its editing state (true) or with a filter shown (false).
    void statoStrumento(bool modifica)
    {
        FrmFiltri& f = *aperto();
        EXPECT_EQ(f.Enabled("cmdvisualizza"), modifica);
        EXPECT_EQ(f.Enabled("cmdcanc"), !modifica);
        EXPECT_EQ(f.Enabled("cmdannulla"), modifica);
        EXPECT_EQ(f.Enabled("mnusintesi"), !modifica);
        for (const char* n : Ingressi) {
            EXPECT_EQ(f.Locked(n), !modifica) << n;
            EXPECT_EQ(f.BackColor(n), modifica ? ColoreSfondoFinestra : 0xE0E0E0u) << n;
        }
        EXPECT_EQ(s.FiltroAttivo, !modifica);
    }
    // The box graph shows its grid and box response and nothing else.
    void graficoPulito()
    {
        EXPECT_TRUE(diColore(ColoreFiltro).empty());
        EXPECT_TRUE(diColore(ColoreSomma).empty());
        EXPECT_TRUE(diColore(ColoreRosso).empty());
        EXPECT_EQ(diColore(ColoreNero).size() >= 6825, true);
        EXPECT_FALSE(grafico->Enabled("cmdsomma"));
        EXPECT_FALSE(grafico->Enabled("cmdcancella"));
        EXPECT_TRUE(grafico->Enabled("mnuimportaOverlay"));
    }
    // Stores the box response as the red overlay and shows it.
    void sovrapposizioneRossa()
    {
        bottoneGrafico("cmdset1");
        ASSERT_TRUE(s.CassaRossoPresente && s.MostraCassaRosso);
        ASSERT_FALSE(diColore(ColoreRosso).empty());
    }
};

// Grid points where the filters are read: 20.5, 50.5, 100.3, 367 and 1500 Hz.
constexpr std::size_t Punti[] = {27, 68, 136, 500, 2047};

TEST_F(Comandi, EachKindOfFilterIsDrawnAsItsTransferFunction)
{
    struct Caso {
        Impostazione i;
        std::function<cplx(double f)> H;  // with the gain
    };
    const double g6 = std::pow(10, 6 / 20.0), g3 = std::pow(10, -3 / 20.0);
    const Caso casi[] = {
        {{"Butterworth", "Low Pass", "6 dB/Oct", "80", "20", nullptr, "0.0"},
         [](double f) { return PassaBasso(true, 1, f, 80); }},
        {{"Butterworth", "Low Pass", "24 dB/Oct", "120", "20", nullptr, "6"},
         [=](double f) { return g6 * PassaBasso(true, 4, f, 120); }},
        {{"Butterworth", "Hi Pass", "18 dB/Oct", "50", "35", nullptr, "0.0"},
         [](double f) { return PassaAlto(true, 3, f, 35); }},
        {{"Butterworth", "Band Pass", "12 dB/Oct", "300", "25", nullptr, "-3"},
         [=](double f) { return g3 * PassaAlto(true, 2, f, 25) * PassaBasso(true, 2, f, 300); }},
        {{"Bessel", "Low Pass", "12 dB/Oct", "100", "20", nullptr, "0.0"},
         [](double f) { return PassaBasso(false, 2, f, 100); }},
        {{"Bessel", "Hi Pass", "24 dB/Oct", "50", "30", nullptr, "6"},
         [=](double f) { return g6 * PassaAlto(false, 4, f, 30); }},
        {{"Bessel", "Band Pass", "18 dB/Oct", "400", "40", nullptr, "0.0"},
         [](double f) { return PassaAlto(false, 3, f, 40) * PassaBasso(false, 3, f, 400); }},
        {{"Shelving", "Low Pass", nullptr, "60", "20", "0.707", "6"},
         [](double f) { return ScaffaleBasso(6, 0.707, f, 60); }},
        {{"Shelving", "Low Pass", nullptr, "60", "20", "2", "-6"},
         [](double f) { return ScaffaleBasso(-6, 2, f, 60); }},
        {{"Shelving", "Hi Pass", nullptr, "60", "200", "0.5", "-4"},
         [](double f) { return ScaffaleAlto(-4, 0.5, f, 200); }},
        {{"Peaking", nullptr, nullptr, "100", "20", "3", "5"},
         [](double f) { return Picco(5, 3, f, 100); }},
        {{"Peaking", nullptr, nullptr, "100", "20", "1", "-8"},
         [](double f) { return Picco(-8, 1, f, 100); }},
    };
    const int H = altezzaCassa();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.i.allineamento) + " " + (c.i.tipo ? c.i.tipo : "") + " " +
                     (c.i.pendenza ? c.i.pendenza : "") + " gain " + c.i.guadagno);
        imposta(c.i);
        visualizza();
        ASSERT_TRUE(s.FiltroAttivo);
        EXPECT_EQ(s.OffsetGrafico, H);
        const auto arancio = diColore(ColoreFiltro);
        ASSERT_EQ(arancio.size(), 6825u);
        for (const std::size_t i : Punti) {
            const double f = 0.7324 * static_cast<double>(i + 1);
            const cplx h = c.H(f);
            EXPECT_NEAR(s.FiltroY[i], 40 + Db(h), 1e-6) << f;
            EXPECT_NEAR(DistanzaFase(s.FiltroFase[i], Gradi(h)), 0, 1e-3) << f;
            EXPECT_NEAR(arancio[i]->x1, 20 * std::log10(f), 1e-9) << f;
            EXPECT_NEAR(H - arancio[i]->y1, 40 + Db(h), 1e-6) << f;
        }
        clicca("cmdcanc");
        ASSERT_FALSE(s.FiltroAttivo);
    }
}

TEST_F(Comandi, ViewLocksTheToolAndDeleteTakesTheFilterOffTheGraph)
{
    apri();
    const std::size_t nero = diColore(ColoreNero).size();
    statoStrumento(true);
    scrivi("cmbgain", "0");  // zero, but not written "0.0"
    visualizza();
    aperto()->grab().save(QStringLiteral(BW_BUILD_DIR "/filter-tool-locked.png"));
    grafico->grab().save(QStringLiteral(BW_BUILD_DIR "/filter-on-box-graph.png"));
    statoStrumento(false);
    EXPECT_TRUE(grafico->Enabled("cmdsomma"));
    EXPECT_TRUE(grafico->Enabled("cmdcancella"));
    EXPECT_FALSE(aperto()->Enabled("mnupassivo"));
    EXPECT_EQ(s.FiltroX.size(), 6828u);
    EXPECT_EQ(s.FiltroFaseX, s.FiltroX);
    // Nothing cleared under the filter: the grid and box response stay.
    EXPECT_EQ(diColore(ColoreNero).size(), nero);

    clicca("cmdcanc");
    statoStrumento(true);
    graficoPulito();
    EXPECT_TRUE(s.FiltroX.empty() && s.FiltroY.empty());
    // Once View disabled the passive synthesis it stays so until the tool
    // is opened again.
    EXPECT_FALSE(aperto()->Enabled("mnupassivo"));
    clicca("cmdannulla");
    test::flush();
    apri();
    EXPECT_TRUE(aperto()->Enabled("mnupassivo"));
    visualizza();  // "0.0"
    EXPECT_TRUE(aperto()->Enabled("mnupassivo"));
}

TEST_F(Comandi, ViewRefusesCornersItCannotUseAndChangesNothing)
{
    struct Caso {
        Impostazione i;
        const char* messaggio;
        const char* fuoco;  // nullptr: where it was
    };
    const Caso casi[] = {
        {{"Butterworth", "Band Pass", "24 dB/Oct", "50", "50", nullptr, "0.0"},
         "The upper cutoff frequency must be greater than the lower cutoff frequency", nullptr},
        {{"Bessel", "Band Pass", "12 dB/Oct", "40", "200", nullptr, "0.0"},
         "The upper cutoff frequency must be greater than the lower cutoff frequency", nullptr},
        {{"Butterworth", "Low Pass", "12 dB/Oct", "", "20", nullptr, "0.0"}, "Please enter a non zero value", "txtft"},
        {{"Bessel", "Hi Pass", "12 dB/Oct", "", "0.0", nullptr, "0.0"}, "Please enter a non zero value", "txtFinf"},
        {{"Shelving", "Hi Pass", nullptr, "50", "0.00", "2", "3"}, "Please enter a non zero value", "txtFinf"},
        {{"Peaking", nullptr, nullptr, "100", "20", "", "3"}, "Please enter a non zero value", "cmbQ"},
        {{"Shelving", "Low Pass", nullptr, "100", "20", "0", "3"}, "Please enter a non zero value", "cmbQ"},
    };
    apri();
    sovrapposizioneRossa();
    const std::size_t segmenti = pic().segmenti().size();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.i.allineamento) + " Ft '" + c.i.ft + "' Finf '" + c.i.finf + "'");
        imposta(c.i);
        b.fx.msg.expect(c.messaggio, "Error", Icon::Critical);
        visualizza();
        b.fx.msg.verify();
        EXPECT_FALSE(s.FiltroAttivo);
        EXPECT_TRUE(s.FiltroX.empty());
        EXPECT_EQ(pic().segmenti().size(), segmenti);
        EXPECT_TRUE(aperto()->Enabled("cmdvisualizza"));
        EXPECT_FALSE(aperto()->Locked("txtft"));
        if (c.fuoco) {
            EXPECT_TRUE(ctl(c.fuoco).HasFocus());
        }
    }
    EXPECT_TRUE(s.MostraCassaRosso);
}

TEST_F(Comandi, ClosingTakesAShownFilterAwayAndLeavesTheGraphAloneOtherwise)
{
    // No filter shown: Cancel, the Close menu and the close box leave the
    // red overlay and its box as they were.
    sovrapposizioneRossa();
    for (int modo = 0; modo < 3; ++modo) {
        apri();
        if (modo == 0)
            clicca("cmdannulla");
        else if (modo == 1)
            menu("mnuchiudi");
        else
            aperto()->close();
        test::flush();
        ASSERT_FALSE(p.windows.isLoaded("frmfiltri")) << modo;
        EXPECT_TRUE(s.CassaRossoPresente && s.MostraCassaRosso) << modo;
        EXPECT_TRUE(grafico->Visible("chkonoff1")) << modo;
        EXPECT_FALSE(diColore(ColoreRosso).empty()) << modo;
    }
}

// Closing the tool with a filter shown, by its Close menu or its close box:
// the filter and its sum go, and only they. The red overlay shown and the
// blue one stored and hidden stay with their boxes, the red one drawn; the
// phase graph, which showed the filter's phase and the sum, shows the box
// phase again with its own overlay.
TEST_F(Comandi, ClosingWithAFilterShownTakesTheFilterAndItsSumOnly)
{
    for (int modo = 1; modo < 3; ++modo) {
        SCOPED_TRACE(modo == 1 ? "Close menu" : "close box");
        sovrapposizioneRossa();
        bottoneGrafico("cmdset2");
        grafico->SetValue("chkonoff2", 0);
        ASSERT_TRUE(s.CassaBluPresente && !s.MostraCassaBlu);
        apri();
        scegli("cmbpendenza", "24 dB/Oct");
        scrivi("txtft", "120");
        visualizza();
        bottoneGrafico("cmdsomma");
        ASSERT_FALSE(diColore(ColoreSomma).empty());
        QAction* fase = grafico->findChild<QAction*>("mnufase");
        ASSERT_NE(fase, nullptr);
        fase->trigger();
        b.consegna();
        Form* finestraFase = p.windows.findByName("frmFase");
        ASSERT_NE(finestraFase, nullptr);
        dynamic_cast<QAbstractButton&>(*finestraFase->control("cmdset1")).click();
        b.consegna();
        ASSERT_TRUE(s.FaseRossoPresente && s.MostraFaseRosso);
        Immagine& pf = p.finestre.Picture("frmFase", "pctgrafFase");
        ASSERT_FALSE(DiColore(pf, ColoreFiltro).empty());

        if (modo == 1)
            menu("mnuchiudi");
        else
            aperto()->close();
        test::flush();
        ASSERT_FALSE(p.windows.isLoaded("frmfiltri"));
        EXPECT_FALSE(s.FiltroAttivo);
        EXPECT_TRUE(s.FiltroX.empty() && s.FiltroY.empty() && s.FaseSpostata.empty());

        // The box graph: grid, box response and the red overlay on it.
        EXPECT_TRUE(diColore(ColoreFiltro).empty());
        EXPECT_TRUE(diColore(ColoreSomma).empty());
        EXPECT_TRUE(diColore(ColoreBlu).empty());
        const auto rossa = diColore(ColoreRosso);
        ASSERT_EQ(rossa.size(), 6825u);
        const int H = s.OffsetGrafico;
        for (const std::size_t i : Punti)
            EXPECT_NEAR(H - rossa[i]->y1, s.CassaY[i], 1e-9);
        EXPECT_TRUE(s.CassaRossoPresente && s.MostraCassaRosso);
        EXPECT_TRUE(s.CassaBluPresente && !s.MostraCassaBlu);
        EXPECT_TRUE(grafico->Visible("chkonoff1") && grafico->Value("chkonoff1") == 1);
        EXPECT_TRUE(grafico->Visible("chkonoff2") && grafico->Value("chkonoff2") == 0);
        EXPECT_FALSE(grafico->Enabled("cmdsomma"));
        EXPECT_FALSE(grafico->Enabled("cmdcancella"));
        EXPECT_TRUE(grafico->Enabled("mnuimportaOverlay"));

        // The phase graph: the box phase in black and its red overlay on it.
        ASSERT_TRUE(p.windows.isLoaded("frmFase"));
        EXPECT_TRUE(DiColore(pf, ColoreFiltro).empty());
        EXPECT_TRUE(DiColore(pf, ColoreSomma).empty());
        const auto nera = DiColore(pf, ColoreNero);
        const auto rossaFase = DiColore(pf, ColoreRosso);
        ASSERT_EQ(rossaFase.size(), 6825u);
        ASSERT_GE(nera.size(), 6825u);
        for (const std::size_t i : Punti) {
            const double f = 0.7324 * static_cast<double>(i + 1);
            const cplx sc(0, f / s.Fc);
            const double cassa = Gradi(sc * sc / (sc * sc + sc / s.Qtc + 1.0));
            EXPECT_NEAR(DistanzaFase(180 - nera[nera.size() - 6825 + i]->y1, cassa), 0, 1e-3) << f;
            EXPECT_NEAR(DistanzaFase(180 - rossaFase[i]->y1, cassa), 0, 1e-3) << f;
        }
        EXPECT_TRUE(s.FaseRossoPresente && s.MostraFaseRosso);
        p.finestre.Unload("frmFase");
    }
}

// A re-design of the box while a filter is shown: the box graph draws the
// new response with the filter over it again, and the sum with it while one
// was on view, as calibration draws them; the tool, still locked, claims
// what the graph shows, and the graph's Sum and Delete work on the new box.
TEST_F(Comandi, AReDesignDrawsTheShownFilterOverTheNewResponse)
{
    apri();
    scegli("cmballineamento", "Peaking");
    scrivi("cmbQ", "2");
    scrivi("cmbgain", "6");
    visualizza();
    Frmthsm& f = b.foglio();
    Combo& allineamento = dynamic_cast<Combo&>(*f.control("cmballi"));
    // A Qtc chosen from the sheet's list.
    auto qtc = [&](const char* voce) {
        ASSERT_TRUE(allineamento.SetFocus());
        for (int i = 0; i < allineamento.ListCount(); ++i)
            if (allineamento.List(i) == voce)
                allineamento.SetListIndex(i);
        b.consegna();
        ASSERT_EQ(s.Qtc, std::atof(voce));
    };
    // The peak's level in orange at each point, on the new response's height.
    auto filtro = [&](const char* quando) {
        SCOPED_TRACE(quando);
        const int H = s.OffsetGrafico;
        EXPECT_EQ(H, altezzaCassa());
        const auto arancio = diColore(ColoreFiltro);
        ASSERT_EQ(arancio.size(), 6825u);
        for (const std::size_t i : Punti) {
            const double fr = 0.7324 * static_cast<double>(i + 1);
            EXPECT_NEAR(H - arancio[i]->y1, 40 + Db(Picco(6, 2, fr, 50)), 1e-6) << fr;
        }
        statoStrumento(false);
        EXPECT_TRUE(grafico->Enabled("cmdcancella"));
    };
    // The sum of the new response and the peak in magenta.
    auto somma = [&](const char* quando) {
        SCOPED_TRACE(quando);
        const int H = s.OffsetGrafico;
        const auto magenta = diColore(ColoreSomma);
        ASSERT_EQ(magenta.size(), 6825u);
        for (const std::size_t i : Punti) {
            const double fr = 0.7324 * static_cast<double>(i + 1);
            EXPECT_NEAR(H - magenta[i]->y1, s.CassaY[i] + 40 + Db(Picco(6, 2, fr, 50)) - 39.99999, 1e-6) << fr;
        }
        EXPECT_FALSE(grafico->Enabled("cmdsomma"));
    };

    const Curva prima = s.CassaY;
    qtc("1.0");
    ASSERT_NE(s.CassaY, prima);
    filtro("a Qtc chosen");
    EXPECT_TRUE(diColore(ColoreSomma).empty());
    EXPECT_TRUE(grafico->Enabled("cmdsomma"));
    bottoneGrafico("cmdsomma");
    somma("Sum on the new box");

    qtc("1.4");
    filtro("another Qtc with the sum on view");
    somma("another Qtc with the sum on view");

    // The box tab's re-design after new air, its notice answered.
    s.AriaCambiata = true;
    b.fx.msg.expect("Warning!\nWith the above changes have been made several changes to the project", "Information",
                    Icon::Information);
    f.TabStrip1->Select(std::string("par"));
    f.TabStrip1->Select(std::string("chi"));
    b.fx.msg.verify();
    filtro("the box tab");
    somma("the box tab");

    // Delete takes the filter and the sum off the new box.
    clicca("cmdcanc");
    statoStrumento(true);
    graficoPulito();
}

TEST_F(Comandi, TheGraphsSumAddsTheFilterAndItsDeleteSendsTheToolBackToEditing)
{
    apri();
    scegli("cmballineamento", "Peaking");
    scrivi("cmbQ", "2");
    scrivi("cmbgain", "6");
    visualizza();
    bottoneGrafico("cmdsomma");
    const auto magenta = diColore(ColoreSomma);
    ASSERT_EQ(magenta.size(), 6825u);
    const int H = s.OffsetGrafico;
    for (const std::size_t i : Punti) {
        const double f = 0.7324 * static_cast<double>(i + 1);
        EXPECT_NEAR(H - magenta[i]->y1, s.CassaY[i] + 40 + Db(Picco(6, 2, f, 50)) - 39.99999, 1e-6) << f;
    }
    EXPECT_TRUE(p.windows.isLoaded("frmfiltri"));

    bottoneGrafico("cmdcancella");
    statoStrumento(true);
    graficoPulito();
    // The graph's Sum with no filter shown adds nothing of the tool.
    visualizza();
    ASSERT_TRUE(s.FiltroAttivo);
    bottoneGrafico("cmdcancella");
    EXPECT_FALSE(grafico->Enabled("cmdsomma"));
}

TEST_F(Comandi, ViewClosesAVisiblePhaseGraphAndClosingTheBoxGraphClosesTheTool)
{
    apri();
    p.finestre.Show("frmFase");
    ASSERT_TRUE(p.windows.isLoaded("frmFase"));
    visualizza();
    EXPECT_FALSE(p.windows.isLoaded("frmFase"));

    grafico->Unload();
    test::flush();
    EXPECT_FALSE(p.windows.isLoaded("frmfiltri"));
    EXPECT_FALSE(p.windows.isLoaded("frmgrafcassa"));
    EXPECT_FALSE(s.FiltroAttivo);
    EXPECT_TRUE(s.FiltroX.empty());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

using namespace test;

TEST_F(Comandi, ThePhaseGraphOpenedWithAFilterShownAddsTheFiltersPhase)
{
    // A fourth-order low pass: its phase is that of its two sections.
    apri();
    scegli("cmbpendenza", "24 dB/Oct");
    scrivi("txtft", "120");
    visualizza();
    QAction* fase = grafico->findChild<QAction*>("mnufase");
    ASSERT_NE(fase, nullptr);
    fase->trigger();
    b.consegna();
    Form* finestra = p.windows.findByName("frmFase");
    ASSERT_NE(finestra, nullptr);
    finestra->grab().save(QStringLiteral(BW_BUILD_DIR "/filter-on-phase-graph.png"));
    Immagine& pic = p.finestre.Picture("frmFase", "pctgrafFase");
    const auto arancio = DiColore(pic, ColoreFiltro), magenta = DiColore(pic, ColoreSomma);
    ASSERT_EQ(arancio.size(), 6825u);
    ASSERT_EQ(magenta.size(), 6825u);
    ASSERT_GT(s.Qtc, 0);
    for (const std::size_t i : Punti) {
        const double f = 0.7324 * static_cast<double>(i + 1);
        const cplx sc(0, f / s.Fc);
        const cplx cassa = sc * sc / (sc * sc + sc / s.Qtc + 1.0);
        const cplx filtro = PassaBasso(true, 4, f, 120);
        EXPECT_NEAR(DistanzaFase(180 - arancio[i]->y1, Gradi(filtro)), 0, 1e-3) << f;
        EXPECT_NEAR(DistanzaFase(180 - magenta[i]->y1, Gradi(cassa * filtro)), 0, 1e-3) << f;
        EXPECT_GE(s.FaseSpostata[i], -180);
        EXPECT_LT(s.FaseSpostata[i], 180);
    }
    // Delete takes the phase graph away with the filter.
    clicca("cmdcanc");
    EXPECT_FALSE(p.windows.isLoaded("frmFase"));
}

}  // namespace
}  // namespace bw
