// The filter tool and what else the box graph shows: a filter on view
// stays on the graph whatever the builder does with the red and blue
// overlays, and closing the tool takes off the filter and the sums that
// hold it, never a measured response laid over the graph, its calibration
// or its commands. Every curve is read off the picture by colour and held
// against the textbook level worked out here.
#include <QAbstractButton>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/tools/BancoFiltri.h"

namespace bw {
namespace {

using namespace test;

// Grid points where the curves are read: 20.5, 50.5, 100.3, 367 and 1500 Hz.
constexpr std::size_t Punti[] = {27, 68, 136, 500, 2047};

double FrequenzaGriglia(std::size_t i) { return 0.7324 * static_cast<double>(i + 1); }

// A measurement taken on grid frequencies, in file order, and its levels.
struct Misura {
    std::size_t punto;  // grid index
    double L;           // dB as written
};
constexpr Misura Misure[] = {{27, 79.5},   {40, 81.25},   {68, 83.0},   {100, 82.5},  {136, 82.0},
                             {200, 81.75}, {300, 82.25},  {500, 82.0},  {800, 81.5},  {1200, 80.75},
                             {2047, 79.0}, {3000, 77.5}};
constexpr std::size_t NumMisure = std::size(Misure);

struct FiltroEGrafico : BancoFiltri {
    std::filesystem::path cartella = std::filesystem::temp_directory_path() /
                                     ("bw-filtro-grafico-" + std::to_string(std::random_device{}()));

    FiltroEGrafico() { std::filesystem::create_directories(cartella); }
    ~FiltroEGrafico() override { std::filesystem::remove_all(cartella); }

    // The closed box designed on the sheet, dB, as the textbook has it.
    double Cassa(double f)
    {
        const cplx sc(0, f / s.Fc);
        return Db(sc * sc / (sc * sc + sc / s.Qtc + 1.0));
    }
    // A peak of 6 dB at 50 Hz with Q 2, viewed.
    void picco()
    {
        if (!aperto())
            apri();
        scegli("cmballineamento", "Peaking");
        scrivi("txtft", "50");
        scrivi("cmbQ", "2");
        scrivi("cmbgain", "6");
        clicca("cmdvisualizza");
        ASSERT_TRUE(s.FiltroAttivo);
    }
    double Filtro(double f) { return Db(Picco(6, 2, f, 50)); }
    void bottoneGrafico(const char* nome)
    {
        auto* b = dynamic_cast<QAbstractButton*>(grafico->control(nome));
        if (!b)
            throw std::runtime_error(std::string("no button ") + nome + " on the box graph");
        b->click();
        this->b.consegna();
    }
    // The measurement imported through the box graph's File menu.
    void importa()
    {
        std::string testo = "Freq(Hz) SPL(dB)\r\n";
        char riga[64];
        for (const Misura& m : Misure) {
            std::snprintf(riga, sizeof riga, "%.4f %.2f\r\n", FrequenzaGriglia(m.punto), m.L);
            testo += riga;
        }
        const auto percorso = cartella / "misura.ovl";
        std::ofstream(percorso, std::ios::binary) << testo;
        b.fx.dialoghi.expectOpen(percorso.string());
        QAction* a = grafico->findChild<QAction*>("mnuimportaOverlay");
        ASSERT_NE(a, nullptr);
        a->trigger();
        b.consegna();
        b.fx.dialoghi.verify();
        ASSERT_EQ(grafico->misura().Punti(), NumMisure);
    }
    // The peak in orange on the graph, each point at its textbook level,
    // and the tool claiming it: View disabled, Delete enabled, inputs locked.
    void filtroSulGrafico()
    {
        const double H = pic().ScaleHeight();
        const auto arancio = diColore(ColoreFiltro);
        ASSERT_EQ(arancio.size(), 6825u);
        for (const std::size_t i : Punti)
            EXPECT_NEAR(H - arancio[i]->y1, 40 + Filtro(FrequenzaGriglia(i)), 1e-6) << FrequenzaGriglia(i);
        FrmFiltri& t = *aperto();
        EXPECT_FALSE(t.Enabled("cmdvisualizza"));
        EXPECT_TRUE(t.Enabled("cmdcanc"));
        EXPECT_TRUE(t.Locked("txtft"));
        EXPECT_TRUE(s.FiltroAttivo);
    }
    // The sum of the box and the peak in magenta at its textbook level, or none.
    void sommaFiltro(bool attesa)
    {
        const auto magenta = diColore(ColoreSomma);
        if (!attesa) {
            EXPECT_TRUE(magenta.empty());
            return;
        }
        ASSERT_EQ(magenta.size(), 6825u);
        const double H = pic().ScaleHeight();
        for (const std::size_t i : Punti) {
            const double f = FrequenzaGriglia(i);
            EXPECT_NEAR(H - magenta[i]->y1, (Cassa(f) + 40) + (Filtro(f) + 40) - 39.99999, 1e-6) << f;
        }
    }
    // The measurement in green, each record at its level plus the calibration.
    void misuraSulGrafico(double calibrazione)
    {
        const double H = pic().ScaleHeight();
        const auto verde = diColore(ColoreMisura);
        ASSERT_EQ(verde.size(), NumMisure - 2);
        for (std::size_t k = 0; k < verde.size(); ++k) {
            EXPECT_NEAR(verde[k]->x1, 20 * std::log10(FrequenzaGriglia(Misure[k].punto)), 1e-9) << k;
            EXPECT_NEAR(H - verde[k]->y1, Misure[k].L + 40 + calibrazione, 1e-9) << k;
        }
    }
    // Sum, Delete, calibration, import: enabled or not.
    std::array<bool, 4> comandi()
    {
        return {grafico->Enabled("cmdsomma"), grafico->Enabled("cmdcancella"), grafico->Enabled("cmdcalibra"),
                grafico->Enabled("mnuimportaOverlay")};
    }
};

// A filter on view, summed with the box, with a red overlay shown and a
// blue one stored: unticking and ticking either overlay leaves the filter
// and its sum on the graph, storing a shown one again drops the sum but not
// the filter; through it all the tool claims the filter, and its Delete
// still takes it off.
TEST_F(FiltroEGrafico, OverlaysTickedUntickedOrStoredNeverTakeTheShownFilterOff)
{
    bottoneGrafico("cmdset1");
    bottoneGrafico("cmdset2");
    ASSERT_TRUE(s.MostraCassaRosso && s.MostraCassaBlu);
    picco();
    bottoneGrafico("cmdsomma");
    filtroSulGrafico();
    sommaFiltro(true);

    struct Passo {
        const char* nome;
        const char* controllo;
        bool rossa, blu;  // shown after the step
        bool somma;       // the sum still on view
    };
    const Passo passi[] = {
        {"red unticked", "chkonoff1", false, true, true},
        {"blue unticked", "chkonoff2", false, false, true},
        {"red ticked again", "chkonoff1", true, false, true},
        {"blue ticked again", "chkonoff2", true, true, true},
        {"red stored again while shown", "cmdset1", true, true, false},
        {"blue unticked", "chkonoff2", true, false, false},
        {"blue stored while hidden", "cmdset2", true, true, false},
        {"blue stored again while shown", "cmdset2", true, true, false},
    };
    for (const Passo& x : passi) {
        SCOPED_TRACE(x.nome);
        bottoneGrafico(x.controllo);
        EXPECT_EQ(s.MostraCassaRosso, x.rossa);
        EXPECT_EQ(s.MostraCassaBlu, x.blu);
        EXPECT_EQ(diColore(ColoreRosso).size(), x.rossa ? 6825u : 0u);
        EXPECT_EQ(diColore(ColoreBlu).size(), x.blu ? 6825u : 0u);
        filtroSulGrafico();
        sommaFiltro(x.somma);
        // The box response under them all, as the textbook has it.
        const auto nero = diColore(ColoreNero);
        ASSERT_GE(nero.size(), 6825u);
        const double H = pic().ScaleHeight();
        for (const std::size_t i : Punti)
            EXPECT_NEAR(H - nero[nero.size() - 6825 + i]->y1, Cassa(FrequenzaGriglia(i)) + 40, 1e-6);
    }

    // The tool's Delete still finds its filter to take away.
    clicca("cmdcanc");
    EXPECT_FALSE(s.FiltroAttivo);
    EXPECT_TRUE(diColore(ColoreFiltro).empty());
    EXPECT_TRUE(aperto()->Enabled("cmdvisualizza"));
}

// A measurement imported and calibrated (and summed with the box, or not),
// then the peak viewed and summed, and the tool closed by its Close menu or
// its close box: the filter and the sums holding it go; the measurement
// stays in green where its calibration put it, a sum of the box with it
// alone stays, and the graph's commands are as before the filter, so that
// the builder goes on with the measurement without importing it again.
TEST_F(FiltroEGrafico, ClosingTheToolKeepsTheMeasuredResponseItsCalibrationAndItsCommands)
{
    for (const bool sommataPrima : {false, true}) {
        for (const bool menuChiudi : {true, false}) {
            SCOPED_TRACE(std::string(sommataPrima ? "summed before the filter" : "not summed") +
                         (menuChiudi ? ", Close menu" : ", close box"));
            importa();
            grafico->SetText("txtdbcal", "-82");
            bottoneGrafico("cmdcalibra");
            if (sommataPrima)
                bottoneGrafico("cmdsomma");
            const auto primaDelFiltro = comandi();
            misuraSulGrafico(-82);

            picco();
            bottoneGrafico("cmdsomma");
            ASSERT_FALSE(diColore(ColoreSomma).empty());
            if (menuChiudi)
                menu("mnuchiudi");
            else
                aperto()->close();
            flush();
            ASSERT_FALSE(p.windows.isLoaded("frmfiltri"));

            EXPECT_FALSE(s.FiltroAttivo);
            EXPECT_TRUE(diColore(ColoreFiltro).empty());
            misuraSulGrafico(-82);
            EXPECT_EQ(grafico->misura().Calibrazione, -82);
            EXPECT_EQ(grafico->Text("txtdbcal"), "-82");
            EXPECT_EQ(comandi(), primaDelFiltro);
            // Only the sum of the box and the measurement, when it was on view.
            const auto magenta = diColore(ColoreSomma);
            ASSERT_EQ(magenta.size(), sommataPrima ? NumMisure - 2 : 0u);
            const double H = pic().ScaleHeight();
            for (std::size_t k = 0; k < magenta.size(); ++k) {
                const double f = FrequenzaGriglia(Misure[k].punto);
                EXPECT_NEAR(H - magenta[k]->y1, (Cassa(f) + 40) + (Misure[k].L + 40 - 82) - 39.99999, 1e-6) << f;
            }
            // The measurement goes on where it was: one more dB, then its sum.
            if (!sommataPrima) {
                bottoneGrafico("cmdpiu");
                misuraSulGrafico(-81);
                bottoneGrafico("cmdsomma");
                EXPECT_EQ(diColore(ColoreSomma).size(), NumMisure - 2);
            }
            bottoneGrafico("cmdcancella");
            ASSERT_FALSE(grafico->misura().Presente());
        }
    }
}

}  // namespace
}  // namespace bw
