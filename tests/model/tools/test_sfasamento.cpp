// The phase-offset tool's computations: the shift and offset between the
// two sequences at a frequency, and a sequence's phase with a delay added.
#include "model/tools/Sfasamento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "tests/model/BancoCassa.h"

namespace {

using bw::Curva;
using bw::RisultatoSfasamento;
using Esito = RisultatoSfasamento::Esito;

struct Punto {
    double f, fase;
};

// A sequence as the store holds it: the points, then the spare element.
void Metti(Curva& freq, Curva& fase, const std::vector<Punto>& punti)
{
    freq.clear();
    fase.clear();
    for (const auto& p : punti) {
        freq.push_back(p.f);
        fase.push_back(p.fase);
    }
    freq.push_back(0);
    fase.push_back(0);
}

bw::DesignState Sequenze(const std::vector<Punto>& uno, const std::vector<Punto>& due)
{
    bw::DesignState s;
    Metti(s.SeqFreq1, s.SeqFase1, uno);
    Metti(s.SeqFreq2, s.SeqFase2, due);
    s.NumSequenze = 2;
    return s;
}

// The builder's worked example: at 500 Hz the lines between the points
// around it read -40 (halfway from -30 to -50) and +50 (a fifth of the way
// from +60 to +10): 90 degrees apart, a quarter period of 2 ms = 0.5 ms,
// that is 24 samples at 48 kHz and 22.05 at 44.1 kHz.
TEST(CalcolaSfasamento, TheWorkedExampleAndItsMessage)
{
    const auto s = Sequenze({{400, -30}, {600, -50}}, {{450, 60}, {700, 10}});
    const RisultatoSfasamento r = bw::CalcolaSfasamento(s, "500", false);
    ASSERT_EQ(r.esito, Esito::Calcolato);
    EXPECT_DOUBLE_EQ(r.p1, -40);
    EXPECT_DOUBLE_EQ(r.p2, 50);
    EXPECT_DOUBLE_EQ(r.SfasamentoGradi, 90);
    EXPECT_DOUBLE_EQ(r.RitardoMs, 0.5);
    EXPECT_DOUBLE_EQ(r.Campioni48, 24);
    EXPECT_DOUBLE_EQ(r.Campioni441, 22.05);

    const bw::Avviso a = bw::AvvisoSfasamento(r, bw::test::TabellaInglese());
    EXPECT_EQ(a.testo,
              "Degrees phase shift = 90 \u00B0\n\n"
              "Milliseconds phase shift = 0.5 ms\n\n"
              "Time offset in salmple @ 48KHz = 24 samp.\n\n"
              "Time offset in salmple @ 44.1KHz = 22.05 samp.");
    EXPECT_EQ(a.titolo, "Value obtained");
    EXPECT_EQ(a.icona, bw::Icon::None);
}

// The phase on the straight line between two points (f0, p0) and (f1, p1).
double SullaRetta(double f0, double p0, double f1, double p1, double F)
{
    return p0 + (p1 - p0) * (F - f0) / (f1 - f0);
}

TEST(CalcolaSfasamento, WhereEachSequenceIsRead)
{
    struct Caso {
        const char* nome;
        const char* F;
        double p1, p2;
    };
    // Sequence 1 from 100 Hz, sequence 2 from 250 Hz, both to 1 kHz.
    const auto s = Sequenze({{100, -10}, {200, -20}, {300, -30}, {1000, -40}},
                            {{250, 5}, {400, 15}, {1000, 25}});
    for (const auto& c : std::vector<Caso>{
             {"on the first point", "100", -10, 5},
             {"between the first two points", "150", -15, 5},
             {"on a point that is not the last", "200", -20, 5},
             {"on a point of sequence 2", "400", SullaRetta(300, -30, 1000, -40, 400), 15},
             {"just below the last points", "999.9", SullaRetta(300, -30, 1000, -40, 999.9),
              SullaRetta(400, 15, 1000, 25, 999.9)},
             {"below sequence 2 but not below sequence 1", "120", -12, 5},
         }) {
        const RisultatoSfasamento r = bw::CalcolaSfasamento(s, c.F, false);
        ASSERT_EQ(r.esito, Esito::Calcolato) << c.nome;
        EXPECT_NEAR(r.p1, c.p1, 1e-12) << c.nome;
        EXPECT_NEAR(r.p2, c.p2, 1e-12) << c.nome;
        EXPECT_NEAR(r.SfasamentoGradi, std::fabs(c.p1 - c.p2), 1e-12) << c.nome;
    }

    // Equal phases: everything 0.
    const auto uguali = Sequenze({{100, -45}, {200, 0}}, {{100, -45}, {200, 0}});
    const RisultatoSfasamento z = bw::CalcolaSfasamento(uguali, "150", true);
    ASSERT_EQ(z.esito, Esito::Calcolato);
    EXPECT_EQ(z.SfasamentoGradi, 0);
    EXPECT_EQ(z.RitardoMs, 0);
    EXPECT_EQ(z.Campioni48, 0);
    EXPECT_EQ(z.Campioni441, 0);
}

// A frequency where a sequence has no point below and one above is refused;
// the last point is never read as a phase of 0.
TEST(CalcolaSfasamento, FrequenciesOutsideTheSequencesAreRefused)
{
    const auto s = Sequenze({{100, -10}, {200, -20}, {300, -30}}, {{50, 5}, {250, 15}});
    struct Caso {
        const char* F;
        Esito esito;
    };
    for (const auto& c : std::vector<Caso>{
             {"", Esito::FrequenzaMancante},
             {"99.99", Esito::TroppoPiccola},
             {"abc", Esito::TroppoPiccola},     // reads 0
             {"250", Esito::TroppoGrande},      // the last point of sequence 2
             {"260", Esito::TroppoGrande},
             {"300", Esito::TroppoGrande},      // the last point of sequence 1
             {"1e6", Esito::TroppoGrande},
             {"249.99", Esito::Calcolato},
         })
        EXPECT_EQ(bw::CalcolaSfasamento(s, c.F, false).esito, c.esito) << "F = " << c.F;

    // A sequence of one point has nothing above it.
    EXPECT_EQ(bw::CalcolaSfasamento(Sequenze({{100, 0}}, {{50, 0}, {500, 0}}), "100", false).esito,
              Esito::TroppoGrande);

    const bw::StringTable str = bw::test::TabellaInglese();
    RisultatoSfasamento r;
    r.esito = Esito::TroppoPiccola;
    bw::Avviso a = bw::AvvisoSfasamento(r, str);
    EXPECT_EQ(a.testo, "The entered value is too small\nProvare con un valore maggiore");
    EXPECT_EQ(a.titolo, "Error");
    EXPECT_EQ(a.icona, bw::Icon::Critical);
    r.esito = Esito::TroppoGrande;
    a = bw::AvvisoSfasamento(r, str);
    EXPECT_EQ(a.testo, "The entered value is too large\nTry a smaller value");
    EXPECT_EQ(a.titolo, "Error");
    r.esito = Esito::FrequenzaMancante;
    a = bw::AvvisoSfasamento(r, str);
    EXPECT_EQ(a.testo, "You must specify a frequency value");
    EXPECT_EQ(a.titolo, "Enter a value");
}

// "Take into Account": one turn for each step from a negative phase to one
// above +170, counted only up to the point below F; such a step between the
// two points around F is taken away before reading between them.
TEST(CalcolaSfasamento, TurnsUpToThePointTaken)
{
    const std::vector<Punto> piatta = {{10, 0}, {100000, 0}};
    struct Caso {
        const char* nome;
        std::vector<Punto> uno;
        const char* F;
        double relativa, assoluta;  // p1 without and with the turns
    };
    for (const auto& c : std::vector<Caso>{
             {"-175 to +175 counts one turn", {{100, -170}, {200, -175}, {300, 175}, {400, 160}}, "350",
              167.5, 167.5 - 360},
             {"-175 to +170 counts none", {{100, -175}, {200, 170}, {300, 0}}, "250", 85, 85},
             {"0 to +175 counts none", {{100, 0}, {200, 175}, {300, 0}}, "250", 87.5, 87.5},
             {"a wrap between the two points is read through -180, not counted",
              {{100, -175}, {200, 175}, {300, 170}}, "150", -180, -180},
             {"a quarter of the way through that wrap", {{100, -175}, {200, 175}, {300, 170}}, "125",
              -177.5, -177.5},
             {"two turns", {{100, -175}, {200, 175}, {300, -175}, {400, 175}, {500, 90}, {600, 0}}, "450",
              132.5, 132.5 - 720},
         }) {
        const auto s = Sequenze(c.uno, piatta);
        const RisultatoSfasamento r = bw::CalcolaSfasamento(s, c.F, false);
        const RisultatoSfasamento t = bw::CalcolaSfasamento(s, c.F, true);
        ASSERT_EQ(r.esito, Esito::Calcolato) << c.nome;
        ASSERT_EQ(t.esito, Esito::Calcolato) << c.nome;
        EXPECT_DOUBLE_EQ(r.p1, c.relativa) << c.nome;
        EXPECT_DOUBLE_EQ(t.p1, c.assoluta) << c.nome;
        EXPECT_DOUBLE_EQ(t.SfasamentoGradi, std::fabs(c.assoluta)) << c.nome;
    }
}

// Far more turns than a 16-bit count could multiply by 360 (91): the
// unwrapped phase is still exact.
TEST(CalcolaSfasamento, ManyTurnsDoNotOverflow)
{
    std::vector<Punto> dente;  // a falling phase that wraps 150 times
    for (int i = 0; i < 302; ++i)
        dente.push_back({100.0 + i, i % 2 == 0 ? -175.0 : 175.0});
    const auto s = Sequenze(dente, {{10, 0}, {100000, 0}});
    // 399.5 Hz lies halfway between the point 299 (+175), after 150 steps
    // from -175 to +175, and the point 300 (-175): 0 on the line between.
    const RisultatoSfasamento r = bw::CalcolaSfasamento(s, "399.5", true);
    ASSERT_EQ(r.esito, Esito::Calcolato);
    EXPECT_EQ(r.p1, 0.0 - 150 * 360);
    EXPECT_EQ(r.SfasamentoGradi, 54000);
    EXPECT_DOUBLE_EQ(r.RitardoMs, 54000 / (399.5 * 360) * 1000);
}

// Two sequences of a driver that only delays the sound, one by tau1 and one
// by tau2, measured on the same points: at any frequency between the points
// they are tau2 - tau1 apart. Read at the point below, a frequency between
// two points gave the delay of that point's phase over the frequency typed
// (at 1 kHz with a point at 958.9 Hz: 172.6 degrees and 0.47944 ms for
// 0.5 ms).
TEST(CalcolaSfasamento, APureDelayReadsTheSameAtEveryFrequency)
{
    // The wrapped phase of a delay of `ms` at f, the turns counted apart.
    const auto ritardo = [](const std::vector<double>& frequenze, double ms) {
        std::vector<Punto> out;
        for (double f : frequenze) {
            const double giri = 360 * f * ms / 1000;
            out.push_back({f, std::remainder(-giri, 360.0) == 180 ? -180 : std::remainder(-giri, 360.0)});
        }
        return out;
    };
    // A measurement on 1/48 octave from 20 Hz, and FFT bins of 48 kHz / 4096.
    std::vector<double> ottave, bin;
    for (int j = 0; 20 * std::pow(2.0, j / 48.0) < 2500; ++j)
        ottave.push_back(20 * std::pow(2.0, j / 48.0));
    for (int j = 1; j * 48000.0 / 4096 < 2500; ++j)
        bin.push_back(j * 48000.0 / 4096);
    struct Caso {
        const char* nome;
        const std::vector<double>& punti;
        double tau1, tau2;  // ms
        bool tieniConto;
        std::vector<const char*> F;
    };
    const std::vector<Caso> casi = {
        // Within the first turn of both: either option reads it.
        {"1/48 octave, first turn", ottave, 0.1, 0.6, false, {"33.3", "100.3", "333.3", "777.7"}},
        {"FFT bins, first turn", bin, 0, 0.25, false, {"30", "250", "1234.5"}},
        // Over several turns: the turns taken into account.
        {"1/48 octave, turns", ottave, 0.1, 0.6, true, {"1000", "1234.5", "1999.9", "2222"}},
        {"FFT bins, turns", bin, 1.5, 0.25, true, {"333.3", "1000", "2100.1"}},
    };
    for (const Caso& c : casi)
        for (const char* F : c.F) {
            const auto s = Sequenze(ritardo(c.punti, c.tau1), ritardo(c.punti, c.tau2));
            const RisultatoSfasamento r = bw::CalcolaSfasamento(s, F, c.tieniConto);
            ASSERT_EQ(r.esito, Esito::Calcolato) << c.nome << " at " << F;
            const double tau = std::fabs(c.tau2 - c.tau1);
            EXPECT_NEAR(r.RitardoMs, tau, 1e-9) << c.nome << " at " << F;
            EXPECT_NEAR(r.SfasamentoGradi, 360 * std::atof(F) * tau / 1000, 1e-6) << c.nome << " at " << F;
        }

    // The builder's case: 0.5 ms apart read at 1 kHz between the points at
    // 958.9 Hz (-172.6 degrees) and 1041.1 Hz (+172.6, past -180): half a
    // turn, whichever option.
    const auto s = Sequenze({{900, 0}, {958.9, 0}, {1041.1, 0}, {1100, 0}},
                            ritardo({900, 958.9, 1041.1, 1100}, 0.5));
    for (bool tieniConto : {false, true}) {
        const RisultatoSfasamento r = bw::CalcolaSfasamento(s, "1000", tieniConto);
        ASSERT_EQ(r.esito, Esito::Calcolato);
        EXPECT_NEAR(r.SfasamentoGradi, 180, 1e-9) << tieniConto;
        EXPECT_NEAR(r.RitardoMs, 0.5, 1e-12) << tieniConto;
    }
}

TEST(ArrotondaDueDecimali, HalvesGoToTheEvenDigit)
{
    EXPECT_EQ(bw::ArrotondaDueDecimali(22.05), 22.05);
    EXPECT_EQ(bw::ArrotondaDueDecimali(0.125), 0.12);
    EXPECT_EQ(bw::ArrotondaDueDecimali(0.375), 0.38);
    EXPECT_EQ(bw::ArrotondaDueDecimali(-0.125), -0.12);
    EXPECT_EQ(bw::ArrotondaDueDecimali(1.23456), 1.23);
}

// Every band edge of the delayed phase and the values the old table left
// unwrapped (540 and above) or dropped to 0 (below -1620).
TEST(AvvolgiFase, IntoMinus180To180)
{
    struct Caso {
        double in, out;
    };
    for (const auto& c : std::vector<Caso>{
             {0, 0},          {-0.0, 0},      {-180, -180},   {180, -180},   {-540, -180},
             {-900, -180},    {-1260, -180},  {-1620, -180},  {-179.5, -179.5}, {179.5, 179.5},
             {-180.5, 179.5}, {-540.5, 179.5}, {-539.5, -179.5}, {359, -1},   {360, 0},
             {540, -180},     {541, -179},    {900, -180},    {-1621, 179},  {-1e6, 80},
             {1e6, -80},      {-1799.75, 0.25},
         }) {
        const double r = bw::AvvolgiFase(c.in);
        EXPECT_DOUBLE_EQ(r, c.out) << "in " << c.in;
    }
    // A hair below -180 lands a hair below +180, or on -180: never on 180.
    for (double x : {std::nextafter(-180.0, -1000.0), std::nextafter(-540.0, -1000.0),
                     std::nextafter(180.0, 0.0), -180.0 - 1e-12, 1e300, -1e300,
                     std::numeric_limits<double>::max()}) {
        const double r = bw::AvvolgiFase(x);
        EXPECT_GE(r, -180) << x;
        EXPECT_LT(r, 180) << x;
    }
    EXPECT_EQ(bw::AvvolgiFase(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(bw::AvvolgiFase(std::nan("")), 0);
}

TEST(FaseRitardata, EveryPointDelayedAndWrapped)
{
    // 0.5 ms is 18 degrees at 100 Hz, 180 at 1 kHz, 3600 at 20 kHz.
    const Curva freq = {100, 1000, 20000, 0};
    const Curva fase = {-30, -30, 10, 0};
    const Curva ritardata = bw::FaseRitardata(freq, fase, 0.5);
    const Curva attesa = {-48, 150, 10, 0};
    ASSERT_EQ(ritardata.size(), attesa.size());
    for (std::size_t i = 0; i < attesa.size(); ++i)
        EXPECT_NEAR(ritardata[i], attesa[i], 1e-9) << "point " << i;
    // A delay of 10 ms at 20 kHz is 200 turns: the phase comes back to itself.
    const Curva lunga = bw::FaseRitardata(freq, fase, 10);
    EXPECT_NEAR(lunga[2], 10, 1e-9);
    EXPECT_EQ(lunga[3], 0);  // the spare element stays 0
    // No delay: each phase as it was, but +180 is written -180.
    EXPECT_EQ(bw::FaseRitardata({100, 200, 0}, {180, 45, 0}, 0), (Curva{-180, 45, 0}));
    EXPECT_TRUE(bw::FaseRitardata({}, {}, 1).empty());
}

TEST(TieniRitardo, OnlyADelayedPhaseOfTheSequencesLength)
{
    auto s = Sequenze({{100, -30}, {200, -40}}, {{100, 10}});
    EXPECT_TRUE(bw::TieniRitardo(s, 2, {-5, 0}));
    EXPECT_EQ(s.SeqFase2, (Curva{-5, 0}));
    EXPECT_EQ(s.SeqFase1, (Curva{-30, -40, 0}));

    EXPECT_FALSE(bw::TieniRitardo(s, 1, {-5, 0}));  // the length of sequence 2
    EXPECT_FALSE(bw::TieniRitardo(s, 1, {}));
    EXPECT_EQ(s.SeqFase1, (Curva{-30, -40, 0}));
    EXPECT_TRUE(bw::TieniRitardo(s, 1, {1, 2, 0}));
    EXPECT_EQ(s.SeqFase1, (Curva{1, 2, 0}));
}

}  // namespace
