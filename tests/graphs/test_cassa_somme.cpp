// The box graph's Sum, Delete and Insert Filters: each sum's operands and
// values against the closed-box and filter levels worked out here, on and
// off the program's frequency grid; what Delete clears; the window's
// commands through a sequence of events; what the filter tool is asked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/curves/GraficoCassa.h"
#include "tests/graphs/GraficoCassa.h"

namespace bw {
namespace {

using test::Cassa;
using test::Conta;
using test::DiColore;
using test::LivelloChiusa;
using test::Record;
using test::SottoLimite;
using test::Sweep;
using test::TestoSweep;

constexpr double FineGriglia = 0.7324 * 6827;  // the box response's last point, Hz

// A second-order Butterworth low pass at 300 Hz, in plot units (dB + 40).
double Filtro(double f) { return 10 * std::log10(1 / (1 + std::pow(f / 300, 4))) + 40; }

// The box response, worked out from its grid points by hand: linear in
// x = 20 log10 f between the two points around f.
double CassaInterpolata(const DesignState& s, double f)
{
    const int k = int(std::floor(f / 0.7324 + 1e-9)) - 1;  // 0.7324 (k + 1) <= f
    const double x = 20 * std::log10(f);
    const double t = (x - s.CassaX[k]) / (s.CassaX[k + 1] - s.CassaX[k]);
    return s.CassaY[k] + t * (s.CassaY[k + 1] - s.CassaY[k]);
}

struct Somme : Cassa {
    // The filter the filter tool would leave: on the grid, 6827 points.
    void MostraFiltro()
    {
        tocca("frmfiltri");
        s.FiltroX = s.CassaX;
        s.FiltroY.assign(s.CassaX.size(), 0);
        for (int i = 0; i < 6827; ++i)
            s.FiltroY[i] = Filtro(0.7324 * (i + 1));
        s.FiltroAttivo = true;
        Modello m = p.modello();
        EventoGraficoCassa(m, EventoCassa::FiltroMostrato);
    }
};

TEST_F(Somme, AnOffGridSweepIsSummedWithTheBoxResponseAtEachMeasuredFrequency)
{
    const std::vector<Record> sweep = SottoLimite(Sweep(50, 0.9, 0, 1.5));
    importa(Scrivi("sweep.txt", TestoSweep(sweep)));
    clic("cmdsomma");
    // The points the box response reaches: 10 Hz to 5000 Hz.
    std::vector<Record> somma;
    for (const Record& r : sweep)
        if (r.f <= FineGriglia)
            somma.push_back(r);
    ASSERT_EQ(somma.size(), 216u);  // 10 Hz to 4987.5 Hz
    const auto magenta = DiColore(pic(), ColoreSomma);
    ASSERT_EQ(magenta.size(), somma.size() - 2);
    const double H = pic().ScaleHeight();
    for (std::size_t k = 0; k < magenta.size(); ++k) {
        const Record& r = somma[k];
        ASSERT_NEAR(magenta[k]->x1, 20 * std::log10(r.f), 1e-9) << k;
        // Against the box as designed, and against its grid interpolated by hand.
        const double y = H - magenta[k]->y1;
        ASSERT_NEAR(y, (r.L + 40) + (LivelloChiusa(r.f, 45, 0.707) + 40) - 39.99999, 0.005) << r.f;
        ASSERT_NEAR(y, (CassaInterpolata(s, r.f) + (r.L + 40)) - 39.99999, 1e-9) << r.f;
    }
    // Drawn once, not kept; the response counts as summed.
    EXPECT_TRUE(s.SommaX.empty() && s.SommaY.empty());
    EXPECT_EQ(stato(), (Stato{false, true, false, false}));
}

TEST_F(Somme, AFileOnTheGridIsSummedPointByPoint)
{
    std::string byte;
    {
        std::ifstream in(BW_SOURCE_DIR "/tests/fixtures/risposta/griglia.txt", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        byte = ss.str();
    }
    importa(Scrivi("griglia.txt", byte));
    // 136 records from 0.7324 Hz: a short operand, summed over what both hold.
    const MisuraCassa& m = w->misura();
    ASSERT_EQ(m.Punti(), 136u);
    const Curva livelli(m.ImportY.begin(), m.ImportY.end() - 1);
    clic("cmdsomma");
    const auto magenta = DiColore(pic(), ColoreSomma);
    ASSERT_EQ(magenta.size(), 134u);
    const double H = pic().ScaleHeight();
    for (std::size_t i = 0; i < magenta.size(); ++i) {
        EXPECT_DOUBLE_EQ(magenta[i]->x1, s.CassaX[i]) << i;
        EXPECT_DOUBLE_EQ(magenta[i]->y1, H - ((s.CassaY[i] + livelli[i]) - 39.99999)) << i;
    }
    // Its first record, 0.7324 Hz, -46.346 dB, over the box at that frequency.
    EXPECT_NEAR(H - magenta[0]->y1, (-46.346 + 40) + (LivelloChiusa(0.7324, 45, 0.707) + 40) - 39.99999, 1e-9);
}

TEST_F(Somme, BoxFilterAndResponseThenBoxAndFilterAlone)
{
    const std::vector<Record> sweep = SottoLimite(Sweep(50, 0.9, 0, 1.5));
    importa(Scrivi("sweep.txt", TestoSweep(sweep)));
    MostraFiltro();
    clic("cmdsomma");
    // All three: ((filter + response) + box) - 79.99998 at each measured point.
    auto magenta = DiColore(pic(), ColoreSomma);
    ASSERT_EQ(magenta.size(), 214u);
    const double H = pic().ScaleHeight();
    for (std::size_t k = 0; k < magenta.size(); ++k) {
        const Record& r = sweep[k];
        const double atteso = (Filtro(r.f) + (r.L + 40)) + (LivelloChiusa(r.f, 45, 0.707) + 40) - 79.99998;
        ASSERT_NEAR(H - magenta[k]->y1, atteso, 0.005) << r.f;
    }
    EXPECT_EQ(stato(), (Stato{false, true, false, false}));

    // The filter drawn again (its View): Sum comes back and, the response
    // being summed already, adds the box and the filter alone, point by
    // point with x from the filter.
    pic().Cls();
    MostraFiltro();
    EXPECT_EQ(stato(), (Stato{true, true, false, false}));
    clic("cmdsomma");
    magenta = DiColore(pic(), ColoreSomma);
    ASSERT_EQ(magenta.size(), 6825u);
    for (std::size_t i = 0; i < magenta.size(); i += 97) {
        const double f = 0.7324 * (i + 1);
        EXPECT_DOUBLE_EQ(magenta[i]->x1, s.FiltroX[i]);
        EXPECT_DOUBLE_EQ(magenta[i]->y1, H - ((s.CassaY[i] + s.FiltroY[i]) - 39.99999));
        EXPECT_NEAR(H - magenta[i]->y1, (LivelloChiusa(f, 45, 0.707) + 40) + Filtro(f) - 39.99999, 1e-9);
    }
}

TEST_F(Somme, DeleteLeavesTheGridAndTheBoxResponseAlone)
{
    int dopoCancella = 0;
    p.links.FiltriDopoCancella.provide([&] { ++dopoCancella; });
    clic("cmdset1");
    clic("cmdset2");
    importa(Scrivi("sweep.txt", TestoSweep(Sweep(50, 0.9, 0, 1.5))));
    w->SetText("txtdbcal", "2");
    clic("cmdcalibra");
    MostraFiltro();
    s.FaseSpostata = Curva(10, 1.0);
    tocca("frmFase");
    finestra("frmFase").Hide();  // closed by Delete even when hidden
    clic("cmdsomma");
    ASSERT_GT(Conta(pic(), ColoreSomma), 0u);

    const int pulizie = pic().cancellazioni();
    clic("cmdcancella");
    // The graph: grid and box response, once.
    EXPECT_EQ(pic().cancellazioni(), pulizie + 1);
    for (const Segmento& seg : pic().segmenti())
        EXPECT_TRUE(seg.colore == ColoreNero || seg.colore == 0xC0C0C0u) << std::hex << seg.colore;
    EXPECT_EQ(Conta(pic(), ColoreNero), 6825u);
    // What it discards.
    EXPECT_TRUE(s.SommaX.empty() && s.SommaY.empty() && s.FaseSpostata.empty());
    EXPECT_TRUE(s.FiltroX.empty() && s.FiltroY.empty());
    EXPECT_FALSE(s.FiltroAttivo);
    EXPECT_FALSE(w->misura().Presente());
    EXPECT_EQ(w->misura().Calibrazione, 2);  // until the next import
    // Both overlays empty: flags, copies, boxes, save menus.
    EXPECT_FALSE(s.CassaRossoPresente || s.MostraCassaRosso || s.CassaBluPresente || s.MostraCassaBlu);
    EXPECT_EQ(s.CassaRossoY, CurvaVuotaUnElemento());
    EXPECT_EQ(s.CassaBluY, CurvaVuotaUnElemento());
    for (const char* c : {"chkonoff1", "chkonoff2"}) {
        EXPECT_FALSE(w->Visible(c)) << c;
        EXPECT_EQ(w->Value(c), 0) << c;
    }
    EXPECT_FALSE(w->Enabled("mnusalvatracciatorosso"));
    EXPECT_FALSE(w->Enabled("mnusalvatracciatoblu"));
    // The commands, the box, the other windows.
    EXPECT_EQ(stato(), (Stato{false, false, false, true}));
    EXPECT_EQ(w->Text("txtdbcal"), "0");
    EXPECT_FALSE(p.windows.isLoaded("frmFase"));
    EXPECT_TRUE(p.windows.isLoaded("frmfiltri"));
    EXPECT_EQ(dopoCancella, 1);

    // Asked to save an overlay anyway: refused before any dialog.
    fx.msg.expect("There are no data", "Error", Icon::Critical);
    w->sovrapposizioni().mnusalvaBlu_Click();
    fx.msg.verify();
}

TEST_F(Somme, TheWindowsCommandsFollowEachEvent)
{
    const std::string sweep = Scrivi("sweep.txt", TestoSweep(Sweep(50, 0.9, 0, 1.5)));
    Modello m = p.modello();
    EXPECT_EQ(stato(), (Stato{false, false, false, true}));  // load
    importa(sweep);
    EXPECT_EQ(stato(), (Stato{true, true, true, false}));
    clic("cmdsomma");
    EXPECT_EQ(stato(), (Stato{false, true, false, false}));
    MostraFiltro();  // the filter tool's View
    EXPECT_EQ(stato(), (Stato{true, true, false, false}));
    TogliFiltroDalGrafico(m);  // the filter tool's Delete: as before the filter
    EXPECT_EQ(stato(), (Stato{false, true, false, false}));
    EXPECT_TRUE(w->misura().Presente());
    p.links.FiltriDopoCancella.provide([] {});
    clic("cmdcancella");
    EXPECT_EQ(stato(), (Stato{false, false, false, true}));
    importa(sweep);
    EXPECT_EQ(stato(), (Stato{true, true, true, false}));
    EventoGraficoCassa(m, EventoCassa::Riprogetto);  // a re-design on the sheet
    EXPECT_EQ(stato(), (Stato{false, false, true, true}));
    importa(sweep);
    EXPECT_EQ(stato(), (Stato{true, true, true, false}));
    clic("cmdset1");  // an overlay stored: nothing changes
    EXPECT_EQ(stato(), (Stato{true, true, true, false}));
    s.SommaX = s.SommaY = Curva(5, 1.0);
    clic("cmdset1");  // the same overlay stored while shown: the sum goes
    EXPECT_EQ(stato(), (Stato{false, false, true, true}));
    EXPECT_TRUE(s.SommaX.empty() && s.SommaY.empty());
    EXPECT_TRUE(w->misura().Presente());  // the response stays
    importa(sweep);
    clic("cmdcancella");
    EXPECT_EQ(stato(), (Stato{false, false, false, true}));
    // Closed and opened again: as at load, whatever it held.
    importa(sweep);
    w->Unload();
    p.finestre.RidisegnaGraficoCassa();
    w = &finestra<FrmGrafCassa>("frmgrafcassa");
    EXPECT_EQ(stato(), (Stato{false, false, false, true}));
    EXPECT_FALSE(w->misura().Presente());
}

TEST_F(Somme, SumClosesAVisiblePhaseGraphAndCallsOnTheFilterToolOnlyWhenOpen)
{
    int dopoSomma = 0;
    p.links.FiltriDopoSomma.provide([&] { ++dopoSomma; });
    const std::string sweep = Scrivi("sweep.txt", TestoSweep(Sweep(50, 0.9, 0, 1.5)));
    tocca("frmFase");
    finestra("frmFase").Hide();
    importa(sweep);
    clic("cmdsomma");
    EXPECT_TRUE(p.windows.isLoaded("frmFase"));  // hidden: left alone
    EXPECT_EQ(dopoSomma, 0);                      // no filter tool open

    finestra("frmFase").Show();
    MostraFiltro();
    clic("cmdsomma");
    EXPECT_FALSE(p.windows.isLoaded("frmFase"));
    EXPECT_EQ(dopoSomma, 1);
}

TEST_F(Somme, InsertFiltersShowsTheFilterTool)
{
    // The frame's tools show the filter tool; a test may provide its own.
    menu("mnufiltri");
    EXPECT_TRUE(p.windows.isLoaded("frmfiltri"));
    EXPECT_TRUE(finestra("frmfiltri").isVisible());
    finestra("frmfiltri").Unload();
    int mostrato = 0;
    p.links.MostraFiltri.provide([&] { ++mostrato; });
    menu("mnufiltri");
    EXPECT_EQ(mostrato, 1);
    EXPECT_FALSE(p.windows.isLoaded("frmfiltri"));
}

}  // namespace
}  // namespace bw
