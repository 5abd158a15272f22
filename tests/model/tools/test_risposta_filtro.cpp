// The filter over the box response: every kind checked point by point
// against the textbook analog prototypes, built here from their poles and
// transfer functions with complex arithmetic; the refusals of View; what a
// plan stores.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/tools/RispostaFiltro.h"
#include "tests/model/BancoCassa.h"
#include "tests/support/FiltriRiferimento.h"

namespace bw {
namespace {

using namespace test;

// The program's grid: a running sum of 0.7324 Hz.
std::vector<double> Griglia()
{
    std::vector<double> f(6827);
    double somma = 0;
    for (auto& v : f)
        v = somma += 0.7324;
    return f;
}

DatiFiltro Dati(const char* allineamento, const char* tipo, int ordine, float G = 0,
                float Ft = 200, float Finf = 40, double Q = 0.707)
{
    DatiFiltro d;
    d.Allineamento = allineamento;
    d.TipoFiltro = tipo;
    d.OrdineFiltro = ordine;
    d.Guadagno = G;
    d.Ft = Ft;
    d.Finf = Finf;
    d.Q = Q;
    return d;
}

// Checks a whole plan against a textbook response (level without the 40).
template <class Riferimento>
void ConfrontaCurva(const DatiFiltro& d, double gainSulLivello, Riferimento rif,
                    double tolleranzaFase)
{
    const PianoFiltro p = PianificaFiltro(d);
    ASSERT_EQ(p.esito, EsitoFiltro::Ok);
    const std::vector<double> f = Griglia();
    double peggioreLivello = 0, peggioreFase = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const cplx h = rif(f[i]);
        peggioreLivello = std::max(peggioreLivello, std::abs(p.FiltroY[i] - (Db(h) + gainSulLivello + 40)));
        peggioreFase = std::max(peggioreFase, std::abs(DistanzaFase(p.FiltroFase[i], Gradi(h))));
        ASSERT_GE(p.FiltroFase[i], -180);
        ASSERT_LT(p.FiltroFase[i], 180);
    }
    EXPECT_LT(peggioreLivello, 1e-9);
    EXPECT_LT(peggioreFase, tolleranzaFase);
}

TEST(RispostaFiltro, ButterworthAndBesselFollowTheirTextbookPrototypesAtEveryGridPoint)
{
    // Every alignment, type and order, with a gain: level and phase of the
    // cascade at each of the 6827 points. The tool's second-order damping
    // 1.4142 (not sqrt 2) moves the phase by less than 3e-4 degrees.
    for (const bool butterworth : {true, false}) {
        const char* allineamento = butterworth ? "Butterworth" : "Bessel";
        for (int n = 1; n <= 4; ++n) {
            for (const float G : {0.0f, 6.0f, -3.5f}) {
                SCOPED_TRACE(std::string(allineamento) + " order " + std::to_string(n) +
                             " gain " + std::to_string(G));
                ConfrontaCurva(Dati(allineamento, "Low Pass", n, G), G,
                               [&](double f) { return PassaBasso(butterworth, n, f, 200); }, 1e-3);
                ConfrontaCurva(Dati(allineamento, "Hi Pass", n, G), G,
                               [&](double f) { return PassaAlto(butterworth, n, f, 40); }, 1e-3);
                ConfrontaCurva(Dati(allineamento, "Band Pass", n, G), G,
                               [&](double f) {
                                   return PassaAlto(butterworth, n, f, 40) *
                                          PassaBasso(butterworth, n, f, 200);
                               },
                               2e-3);
            }
        }
    }
}

TEST(RispostaFiltro, CornerLevelsAndPhasesOfEveryOrder)
{
    // At the corner: Butterworth 3.0103 dB down whatever the order, the
    // coincident poles 3.0103 dB per pole; -45 degrees per order for the low
    // pass, +45 for the high pass.
    const double tre = 10 * std::log10(2.0);
    EXPECT_NEAR(tre, 3.0103, 1e-5);
    for (int n = 1; n <= 4; ++n) {
        for (const float G : {0.0f, 4.0f}) {
            const auto bwLP = RispostaFiltro(GenereFiltro::ButterworthPassaBasso, Dati("Butterworth", "Low Pass", n, G), 200);
            const auto beLP = RispostaFiltro(GenereFiltro::BesselPassaBasso, Dati("Bessel", "Low Pass", n, G), 200);
            const auto bwHP = RispostaFiltro(GenereFiltro::ButterworthPassaAlto, Dati("Butterworth", "Hi Pass", n, G), 40);
            const auto beHP = RispostaFiltro(GenereFiltro::BesselPassaAlto, Dati("Bessel", "Hi Pass", n, G), 40);
            EXPECT_NEAR(bwLP.livello, 40 + G - tre, 1e-12) << n;
            EXPECT_NEAR(bwHP.livello, 40 + G - tre, 1e-12) << n;
            EXPECT_NEAR(beLP.livello, 40 + G - n * tre, 1e-12) << n;
            EXPECT_NEAR(beHP.livello, 40 + G - n * tre, 1e-12) << n;
            // -45, -90, -135, -180 (the last kept at -180, the phase graph's range).
            for (const auto& p : {bwLP, beLP})
                EXPECT_NEAR(p.fase, -45.0 * n, 1e-9) << n;
            for (const auto& p : {bwHP, beHP})
                EXPECT_NEAR(DistanzaFase(p.fase, 45.0 * n), 0, 1e-9) << n;
        }
    }
    EXPECT_NEAR(RispostaFiltro(GenereFiltro::ButterworthPassaAlto, Dati("Butterworth", "Hi Pass", 2), 40).fase, 90, 1e-9);
    EXPECT_NEAR(RispostaFiltro(GenereFiltro::BesselPassaAlto, Dati("Bessel", "Hi Pass", 1), 40).fase, 45, 1e-9);
}

TEST(RispostaFiltro, BesselFallsAtTheSlopeItsLabelSays)
{
    // Far above the corner each coincident pole takes 6.02 dB per octave, so
    // "24 dB/Oct" falls by 24 dB from 1 kHz to 2 kHz over a 20 Hz corner
    // (with (1 + f/Ft)^n under the root it would fall by only 12).
    for (int n = 1; n <= 4; ++n) {
        const DatiFiltro d = Dati("Bessel", "Low Pass", n, 0, 20);
        const double ottava = RispostaFiltro(GenereFiltro::BesselPassaBasso, d, 1000).livello -
                              RispostaFiltro(GenereFiltro::BesselPassaBasso, d, 2000).livello;
        EXPECT_NEAR(ottava, 20 * std::log10(2.0) * n, 0.01) << n;
        const DatiFiltro h = Dati("Bessel", "Hi Pass", n, 0, 200, 1000);
        const double ottavaAlta = RispostaFiltro(GenereFiltro::BesselPassaAlto, h, 20).livello -
                                  RispostaFiltro(GenereFiltro::BesselPassaAlto, h, 10).livello;
        EXPECT_NEAR(ottavaAlta, 20 * std::log10(2.0) * n, 0.01) << n;
    }
}

TEST(RispostaFiltro, ShelvesAndPeakFollowTheAnalogBiquadsBoostAndCut)
{
    // A cut leads where a boost lags: the full-circle phase of a cut is the
    // textbook's, half a turn away from the one-argument arctangent's.
    for (const double G : {6.0, -6.0, 12.0, -10.0, 0.5}) {
        for (const double Q : {0.5, 0.707, 2.0, 10.0}) {
            SCOPED_TRACE("gain " + std::to_string(G) + " Q " + std::to_string(Q));
            const float g = static_cast<float>(G);
            ConfrontaCurva(Dati("Shelving", "Low Pass", 2, g, 100, 40, Q), 0,
                           [&](double f) { return ScaffaleBasso(G, Q, f, 100); }, 1e-9);
            ConfrontaCurva(Dati("Shelving", "Hi Pass", 2, g, 100, 400, Q), 0,
                           [&](double f) { return ScaffaleAlto(G, Q, f, 400); }, 1e-9);
            ConfrontaCurva(Dati("Peaking", "Band Pass", 2, g, 80, 400, Q), 0,
                           [&](double f) { return Picco(G, Q, f, 80); }, 1e-9);
        }
    }
    // A low-shelf cut leads in its transition band.
    const auto taglio = RispostaFiltro(GenereFiltro::ScaffaleBasso, Dati("Shelving", "Low Pass", 2, -6, 100), 100);
    EXPECT_GT(taglio.fase, 0);
    EXPECT_NEAR(taglio.fase, Gradi(ScaffaleBasso(-6, 0.707, 100, 100)), 1e-9);
}

TEST(RispostaFiltro, ShelfAndPeakLevelsAtTheirCornersAndFarFromThem)
{
    for (const float G : {6.0f, -9.0f, 3.0f}) {
        const DatiFiltro basso = Dati("Shelving", "Low Pass", 2, G, 100, 40, 0.707);
        const DatiFiltro alto = Dati("Shelving", "Hi Pass", 2, G, 100, 400, 0.707);
        const DatiFiltro picco = Dati("Peaking", "Low Pass", 2, G, 80, 40, 2);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::Picco, picco, 80).livello, 40 + G, 1e-12);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::ScaffaleBasso, basso, 100).livello, 40 + G / 2, 1e-12);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::ScaffaleBasso, basso, 0.7324).livello, 40 + G, 1e-3);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::ScaffaleBasso, basso, 5000).livello, 40, 1e-2);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::ScaffaleAlto, alto, 400).livello, 40 + G / 2, 1e-12);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::ScaffaleAlto, alto, 0.7324).livello, 40, 1e-3);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::ScaffaleAlto, alto, 1e6).livello, 40 + G, 1e-3);
        EXPECT_NEAR(RispostaFiltro(GenereFiltro::Picco, picco, 0.7324).livello, 40, 1e-3);
    }
}

TEST(RispostaFiltro, NoGainLeavesShelvesAndPeakFlatAndWithoutPhase)
{
    for (const auto& d : {Dati("Shelving", "Low Pass", 2, 0, 100, 40, 0.707), Dati("Shelving", "Hi Pass", 2, 0, 100, 40, 3),
                          Dati("Peaking", "Hi Pass", 2, 0, 100, 40, 10)}) {
        const PianoFiltro p = PianificaFiltro(d);
        ASSERT_EQ(p.esito, EsitoFiltro::Ok);
        for (std::size_t i = 0; i < 6827; ++i) {
            ASSERT_NEAR(p.FiltroY[i], 40, 1e-12) << i;
            ASSERT_EQ(p.FiltroFase[i], 0) << i;
        }
    }
}

TEST(RispostaFiltro, TheCurvesLieOnTheBoxResponseGrid)
{
    const PianoFiltro p = PianificaFiltro(Dati("Butterworth", "Low Pass", 2));
    ASSERT_EQ(p.esito, EsitoFiltro::Ok);
    for (const Curva* c : {&p.FiltroX, &p.FiltroY, &p.FiltroFaseX, &p.FiltroFase}) {
        ASSERT_EQ(c->size(), 6828u);
        EXPECT_EQ(c->back(), 0);  // the spare element
    }
    EXPECT_NEAR(p.FiltroX[0], 20 * std::log10(0.7324), 1e-12);
    EXPECT_NEAR(p.FiltroX[6826], 20 * std::log10(5000.0948), 1e-6);
    EXPECT_EQ(p.FiltroFaseX, p.FiltroX);
}

TEST(RispostaFiltro, TypeAndAlignmentSelectTheKindExactly)
{
    using G = GenereFiltro;
    struct Caso {
        const char *tipo, *allineamento;
        std::optional<G> genere;
    };
    const Caso casi[] = {
        {"Low Pass", "Butterworth", G::ButterworthPassaBasso},
        {"Hi Pass", "Butterworth", G::ButterworthPassaAlto},
        {"Band Pass", "Butterworth", G::ButterworthPassaBanda},
        {"Low Pass", "Bessel", G::BesselPassaBasso},
        {"Hi Pass", "Bessel", G::BesselPassaAlto},
        {"Band Pass", "Bessel", G::BesselPassaBanda},
        {"Low Pass", "Shelving", G::ScaffaleBasso},
        {"Hi Pass", "Shelving", G::ScaffaleAlto},
        {"Band Pass", "Peaking", G::Picco},
        {"anything", "Peaking", G::Picco},
        {"Band Pass", "Shelving", std::nullopt},
        {"low pass", "Butterworth", std::nullopt},
        {"Low Pass", "butterworth", std::nullopt},
        {"Low Pass", "peaking", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(GenereDelFiltro(c.tipo, c.allineamento), c.genere) << c.tipo << " / " << c.allineamento;
}

TEST(RispostaFiltro, ViewRefusesWhatCannotBeDrawnBeforeComputingAnything)
{
    struct Caso {
        DatiFiltro d;
        EsitoFiltro esito;
        int messaggio;
        const char* campo;
    };
    const Caso casi[] = {
        // The band-pass order: equal or crossed corners, Butterworth or Bessel.
        {Dati("Butterworth", "Band Pass", 4, 0, 50, 50), EsitoFiltro::TaglioInvertito, 137, ""},
        {Dati("Bessel", "Band Pass", 2, 0, 40, 200), EsitoFiltro::TaglioInvertito, 137, ""},
        {Dati("Butterworth", "Band Pass", 4, 0, 50.01f, 50), EsitoFiltro::Ok, 0, ""},
        // Peaking skips the check whatever the type and corners.
        {Dati("Peaking", "Band Pass", 2, 3, 40, 200), EsitoFiltro::Ok, 0, ""},
        // Corners in use and the Q of a shelf or peak must not be 0.
        {Dati("Butterworth", "Low Pass", 2, 0, 0, 20), EsitoFiltro::ValoreZero, 125, "txtft"},
        {Dati("Butterworth", "Low Pass", 2, 0, 50, 0), EsitoFiltro::Ok, 0, ""},
        {Dati("Bessel", "Hi Pass", 3, 0, 0, 0), EsitoFiltro::ValoreZero, 125, "txtFinf"},
        {Dati("Butterworth", "Band Pass", 2, 0, 0, 0), EsitoFiltro::ValoreZero, 125, "txtft"},
        {Dati("Butterworth", "Band Pass", 2, 0, 200, 0), EsitoFiltro::ValoreZero, 125, "txtFinf"},
        {Dati("Butterworth", "Low Pass", 2, 0, 50, 20, 0), EsitoFiltro::Ok, 0, ""},
        {Dati("Shelving", "Low Pass", 2, 3, 0, 20, 0), EsitoFiltro::ValoreZero, 125, "cmbQ"},
        {Dati("Shelving", "Hi Pass", 2, 3, 0, 20, 1), EsitoFiltro::Ok, 0, ""},
        {Dati("Shelving", "Hi Pass", 2, 3, 50, 0, 1), EsitoFiltro::ValoreZero, 125, "txtFinf"},
        {Dati("Peaking", "Hi Pass", 2, 3, 0, 20, 1), EsitoFiltro::ValoreZero, 125, "txtft"},
        {Dati("Peaking", "Low Pass", 2, 3, 50, 20, -1), EsitoFiltro::ValoreZero, 125, "cmbQ"},
        // A zero box comes before the corners' order.
        {Dati("Bessel", "Band Pass", 2, 0, 0, 20), EsitoFiltro::ValoreZero, 125, "txtft"},
        // Nothing selected: no message, nothing to draw.
        {Dati("Shelving", "Band Pass", 2, 0, 200, 20), EsitoFiltro::NessunFiltro, 0, ""},
        {Dati("Shelving", "Band Pass", 2, 0, 20, 200), EsitoFiltro::TaglioInvertito, 137, ""},
        {Dati("Butterworth", "Low Pass", 0), EsitoFiltro::NessunFiltro, 0, ""},
        {Dati("Bessel", "Hi Pass", 5), EsitoFiltro::NessunFiltro, 0, ""},
        {Dati("Peaking", "Low Pass", 9, 3, 50, 20, 1), EsitoFiltro::Ok, 0, ""},
        // Values that give no number: a gain of thousands of dB, a corner
        // far below a millihertz.
        {Dati("Shelving", "Low Pass", 2, 5000, 50, 20, 1), EsitoFiltro::Valori, 286, ""},
        {Dati("Peaking", "Low Pass", 2, -20000, 50, 20, 1), EsitoFiltro::Valori, 286, ""},
        {Dati("Butterworth", "Low Pass", 4, 0, 1e-40f, 20), EsitoFiltro::Valori, 286, ""},
        {Dati("Butterworth", "Low Pass", 2, std::numeric_limits<float>::infinity(), 50, 20), EsitoFiltro::Valori, 286, ""},
    };
    for (const Caso& c : casi) {
        const PianoFiltro p = PianificaFiltro(c.d);
        SCOPED_TRACE(c.d.Allineamento + " " + c.d.TipoFiltro + " Ft " + std::to_string(c.d.Ft) +
                     " Finf " + std::to_string(c.d.Finf) + " Q " + std::to_string(c.d.Q));
        EXPECT_EQ(p.esito, c.esito);
        EXPECT_EQ(p.messaggio, c.messaggio);
        EXPECT_EQ(p.campo, c.campo);
        EXPECT_EQ(p.FiltroY.empty(), c.esito != EsitoFiltro::Ok);
    }
}

TEST(RispostaFiltro, ItsMessagesExistInBothLanguages)
{
    const StringTable en = test::TabellaInglese();
    const StringTable it = test::TabellaItaliana();
    for (const int id : {MessaggioValoreZero, MessaggioTaglioInvertito, MessaggioFiltroNonCalcolabile}) {
        EXPECT_TRUE(en.has(id)) << id;
        EXPECT_TRUE(it.has(id)) << id;
    }
    EXPECT_EQ(en(MessaggioTaglioInvertito),
              "The upper cutoff frequency must be greater than the lower cutoff frequency");
    EXPECT_EQ(en(MessaggioValoreZero), "Please enter a non zero value");
}

TEST(RispostaFiltro, ApplyStoresTheCurvesAndTheBoxGraphHeightAndNothingElse)
{
    struct Caso {
        std::vector<double> cassa;
        int offset;
    };
    // The height follows the box response (largest level from 0, a half to
    // the even integer, + 25), not the filter, however loud the filter is.
    const Caso casi[] = {{{10, 40.5, 3}, 65}, {{41.5, 12}, 67}, {{-3, -8}, 25}, {{}, 25}};
    for (const Caso& c : casi) {
        DesignState s;
        s.CassaY = c.cassa;
        s.SommaX = {1, 2, 3};
        s.SommaY = {4, 5, 6};
        s.OffsetGrafico = 999;
        PianoFiltro p = PianificaFiltro(Dati("Peaking", "Low Pass", 2, 10, 50, 20, 1));
        const Curva y = p.FiltroY, fase = p.FiltroFase;
        ApplicaFiltro(s, s, std::move(p));
        EXPECT_EQ(s.OffsetGrafico, c.offset);
        EXPECT_EQ(s.FiltroY, y);
        EXPECT_EQ(s.FiltroFase, fase);
        EXPECT_EQ(s.FiltroX.size(), 6828u);
        EXPECT_EQ(s.FiltroFaseX, s.FiltroX);
        // A sum kept by the SPL graph survives the filter.
        EXPECT_EQ(s.SommaX, (Curva{1, 2, 3}));
        EXPECT_EQ(s.SommaY, (Curva{4, 5, 6}));
        EXPECT_FALSE(s.FiltroAttivo);
    }
}

}  // namespace
}  // namespace bw
