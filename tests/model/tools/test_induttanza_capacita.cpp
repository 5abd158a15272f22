// Inductance, series resistance and capacitance from two points of an
// impedance curve, the curves made here from known components.
#include "model/tools/InduttanzaCapacita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/state/Numeri.h"
#include "tests/model/BancoCassa.h"

namespace {

using bw::Curva;
using bw::EsitoComponente;
using bw::GuastoCalcolo;

struct Curve {
    Curva f, z;
};

// |Z| of a two-element circuit at the given frequencies, with the spare element.
Curve Misura(const std::vector<double>& frequenze, const std::function<std::complex<double>(double)>& zeta)
{
    Curve c;
    for (double f : frequenze) {
        c.f.push_back(f);
        c.z.push_back(std::abs(zeta(f)));
    }
    c.f.push_back(0);
    c.z.push_back(0);
    return c;
}

std::vector<double> Passi(double da, double a, double passo)
{
    std::vector<double> v;
    for (double f = da; f <= a + 1e-9; f += passo)
        v.push_back(f);
    return v;
}

constexpr double kPi = std::numbers::pi;

// 6.2 ohm in series with 0.5 mH, measured every 100 Hz from 100 Hz to 20 kHz.
Curve Bobina(double R = 6.2, double L = 0.5e-3)
{
    return Misura(Passi(100, 20000, 100),
                  [=](double f) { return std::complex<double>(R, 2 * kPi * f * L); });
}

// 2 ohm in series with 10 uF, measured every 10 Hz from 10 Hz to 2 kHz.
Curve Condensatore(double R = 2, double C = 10e-6)
{
    return Misura(Passi(10, 2000, 10),
                  [=](double f) { return std::complex<double>(R, -1 / (2 * kPi * f * C)); });
}

const bw::StringTable& Inglese()
{
    static const bw::StringTable t = bw::test::TabellaInglese();
    return t;
}

TEST(CalcolaInduttanza, RecoversTheCoilsInductanceAndResistance)
{
    const Curve c = Bobina();
    // The typed frequencies fall just above the records 2000 and 8000 Hz.
    const auto r = bw::CalcolaInduttanza(c.f, c.z, 2050, 8050);
    ASSERT_EQ(r.esito, EsitoComponente::Calcolato);
    EXPECT_EQ(r.punti.F1, 2000);
    EXPECT_EQ(r.punti.F2, 8000);
    EXPECT_NEAR(r.mH, 0.5, 1e-12);
    EXPECT_NEAR(r.Ohm, 6.2, 1e-9);

    // The same coil with a winding of no resistance: R is 0, not a failure.
    const Curve pura = Bobina(0, 0.5e-3);
    const auto p = bw::CalcolaInduttanza(pura.f, pura.z, 2050, 8050);
    ASSERT_EQ(p.esito, EsitoComponente::Calcolato);
    EXPECT_NEAR(p.mH, 0.5, 1e-12);
    EXPECT_NEAR(p.Ohm, 0, 1e-5);

    // A measurement file keeps a few decimals of each impedance: the values
    // come back to within what that rounding allows.
    Curve file = Bobina();
    for (double& z : file.z)
        z = std::round(z * 1000) / 1000;
    const auto f = bw::CalcolaInduttanza(file.f, file.z, 2050, 5050);
    ASSERT_EQ(f.esito, EsitoComponente::Calcolato);
    EXPECT_NEAR(f.mH, 0.5, 0.5 * 1e-4);
    EXPECT_NEAR(f.Ohm, 6.2, 6.2 * 1e-3);
}

TEST(CalcolaCapacita, RecoversTheCapacitorsCapacitance)
{
    const Curve c = Condensatore();
    const auto r = bw::CalcolaCapacita(c.f, c.z, 105, 505);
    ASSERT_EQ(r.esito, EsitoComponente::Calcolato);
    EXPECT_EQ(r.punti.F1, 100);
    EXPECT_EQ(r.punti.F2, 500);
    EXPECT_NEAR(r.uF, 10, 1e-10);

    Curve file = Condensatore();
    for (double& z : file.z)
        z = std::round(z * 10000) / 10000;
    const auto f = bw::CalcolaCapacita(file.f, file.z, 105, 505);
    ASSERT_EQ(f.esito, EsitoComponente::Calcolato);
    EXPECT_NEAR(f.uF, 10, 10 * 1e-5);
}

// The result messages show each value whole as the screen shows numbers:
// cut to 7 characters, never rounded, and the "E-06" form kept whole.
TEST(AvvisoComponenti, ResultsAreCutNotRounded)
{
    bw::RisultatoInduttanza l;
    l.mH = 0.4999987;  // rounding would show 0.50000
    l.Ohm = 6.1999951;
    bw::Avviso a = bw::AvvisoInduttanza(l, Inglese());
    EXPECT_EQ(a.testo, "The inductor value is: 0.49999 mH\nThe resistor value is: 6.19999 Ohm");
    EXPECT_EQ(a.titolo, "Inductance-Resistance");
    EXPECT_EQ(a.icona, bw::Icon::Information);

    l.mH = 0.4567891;
    l.Ohm = 6.2;
    EXPECT_EQ(bw::AvvisoInduttanza(l, Inglese()).testo,
              "The inductor value is: 0.45678 mH\nThe resistor value is: 6.2 Ohm");

    struct Caso {
        double uF;
        const char* testo;
    };
    for (const auto& c : std::vector<Caso>{
             {10.0000482, "The capacitor value is: 10.0000 \u00B5F"},
             {9.9999962, "The capacitor value is: 9.99999 \u00B5F"},
             {0.000470123, "The capacitor value is: 470.123E-06 \u00B5F"},
             {12345678.9, "The capacitor value is: 1.2345E+07 \u00B5F"},
         }) {
        bw::RisultatoCapacita r;
        r.uF = c.uF;
        a = bw::AvvisoCapacita(r, Inglese());
        EXPECT_EQ(a.testo, c.testo);
        EXPECT_EQ(a.titolo, "Capacitance");
        EXPECT_EQ(a.icona, bw::Icon::Information);
    }
}

// Which records the typed frequencies pick.
TEST(ScegliPunti, TheLowerRecordOfTheFirstPairThatBracketsEachFrequency)
{
    const Curva f = {100, 200, 300, 400, 500, 0};
    const Curva z = {1, 2, 3, 4, 5, 0};
    struct Caso {
        double F1, F2;
        bool t1, t2;
        double f1, f2;
    };
    for (const auto& c : std::vector<Caso>{
             {150, 450, true, true, 100, 400},
             {100, 500, true, true, 100, 400},   // the first record; the last record's pair
             {500, 500, true, true, 400, 400},   // equal to the fifth record: the fourth
             {200, 300, true, true, 100, 200},   // a record's frequency takes the one before
             {210, 290, true, true, 200, 200},   // both in one pair: one record
             {99, 450, false, false, 0, 0},
             {150, 501, true, false, 100, 0},
             {501, 600, false, false, 0, 0},
         }) {
        const bw::PuntiScelti p = bw::ScegliPunti(f, z, c.F1, c.F2);
        EXPECT_EQ(p.trovato1, c.t1) << c.F1 << " " << c.F2;
        EXPECT_EQ(p.trovato2, c.t2) << c.F1 << " " << c.F2;
        EXPECT_EQ(p.F1, c.f1) << c.F1 << " " << c.F2;
        EXPECT_EQ(p.F2, c.f2) << c.F1 << " " << c.F2;
        EXPECT_EQ(p.Z1, c.f1 / 100) << c.F1 << " " << c.F2;
        EXPECT_EQ(p.Z2, c.f2 / 100) << c.F1 << " " << c.F2;
    }
    // A curve of one record or none brackets nothing; the spare element is no record.
    EXPECT_FALSE(bw::ScegliPunti({100, 0}, {5, 0}, 100, 100).trovato1);
    EXPECT_FALSE(bw::ScegliPunti({}, {}, 100, 200).trovato1);
    EXPECT_FALSE(bw::ScegliPunti({100, 200, 0}, {1, 2, 0}, 150, 250).trovato2);
}

// A refused or failed computation gives only its message, never a value.
TEST(CalcolaInduttanza, RefusalsAndFailures)
{
    const Curve bobina = Bobina();
    const Curve condensatore = Condensatore();
    struct Caso {
        const char* nome;
        Curve curva;
        double F1, F2;
        EsitoComponente esito;
        GuastoCalcolo guasto;
        std::string testo;
    };
    const std::string campo = "Choose both frequencies within the measured curve: 100 - 20000 Hz";
    for (const auto& c : std::vector<Caso>{
             {"a falling impedance", condensatore, 105, 505, EsitoComponente::Rifiutato,
              GuastoCalcolo::Nessuno,
              "You have chosen two values of frequency for which Z2 is less than Z1"},
             {"F2 above the curve", bobina, 2050, 25000, EsitoComponente::FuoriIntervallo,
              GuastoCalcolo::Nessuno, campo},
             {"F1 below the curve", bobina, 50, 5000, EsitoComponente::FuoriIntervallo,
              GuastoCalcolo::Nessuno, campo},
             {"both above the curve", bobina, 21000, 22000, EsitoComponente::FuoriIntervallo,
              GuastoCalcolo::Nessuno, campo},
             {"both between the same two records", bobina, 2010, 2090, EsitoComponente::Errore,
              GuastoCalcolo::ZeroDivisoZero, "It was not possible to calculate a value. Zero divided by zero"},
         }) {
        const auto r = bw::CalcolaInduttanza(c.curva.f, c.curva.z, c.F1, c.F2);
        EXPECT_EQ(r.esito, c.esito) << c.nome;
        EXPECT_EQ(r.guasto, c.guasto) << c.nome;
        const bw::Avviso a = bw::AvvisoInduttanza(r, Inglese());
        EXPECT_EQ(a.testo, c.testo) << c.nome;
        EXPECT_EQ(a.titolo, "Error") << c.nome;
        EXPECT_EQ(a.icona, bw::Icon::Critical) << c.nome;
        EXPECT_EQ(a.testo.find("-1"), std::string::npos) << c.nome;
    }

    // Impedances beyond what a double can square.
    const double enorme = std::numeric_limits<double>::max();
    const auto o = bw::CalcolaInduttanza({100, 200, 300, 0}, {1, enorme, enorme, 0}, 150, 250);
    EXPECT_EQ(o.esito, EsitoComponente::Errore);
    EXPECT_EQ(o.guasto, GuastoCalcolo::Overflow);
    EXPECT_EQ(bw::AvvisoInduttanza(o, Inglese()).testo,
              "It was not possible to calculate a value. The result is too large");
}

// An impedance that rises faster than a resistor and an inductor in series
// can (F1 * Z2 > F2 * Z1): the inductance, and why there is no resistance.
TEST(CalcolaInduttanza, InductanceWithoutResistance)
{
    const auto r = bw::CalcolaInduttanza({1000, 2000, 3000, 0}, {1, 5, 9, 0}, 1000, 2500);
    ASSERT_EQ(r.esito, EsitoComponente::SoloInduttanza);
    EXPECT_EQ(r.guasto, GuastoCalcolo::RadiceNegativa);
    // L = sqrt((25 - 1) / (2000^2 - 1000^2)) / (2 pi) henries.
    EXPECT_NEAR(r.mH, std::sqrt(24.0 / 3e6) / (2 * kPi) * 1000, 1e-12);
    const bw::Avviso a = bw::AvvisoInduttanza(r, Inglese());
    EXPECT_EQ(a.testo, "The inductor value is: " + bw::FormattaNumero(r.mH) +
                           " mH\nThe resistor value could not be calculated: between these frequencies the "
                           "impedance rises faster than a resistor in series with an inductor allows.");
    EXPECT_EQ(bw::FormattaNumero(r.mH), "0.45015");
    EXPECT_EQ(a.titolo, "Inductance-Resistance");
    EXPECT_EQ(a.icona, bw::Icon::Exclamation);
}

TEST(CalcolaCapacita, RefusalsAndFailures)
{
    const Curve bobina = Bobina();
    const Curve condensatore = Condensatore();
    const Curve piatta = Misura(Passi(10, 100, 10), [](double) { return std::complex<double>(8, 0); });
    struct Caso {
        const char* nome;
        Curve curva;
        double F1, F2;
        EsitoComponente esito;
        GuastoCalcolo guasto;
        std::string testo;
    };
    for (const auto& c : std::vector<Caso>{
             {"a rising impedance", bobina, 2050, 8050, EsitoComponente::Rifiutato, GuastoCalcolo::Nessuno,
              "You have chosen two values of frequency for which Z2 is greater than Z1"},
             {"F2 above the curve", condensatore, 105, 2500, EsitoComponente::FuoriIntervallo,
              GuastoCalcolo::Nessuno, "Choose both frequencies within the measured curve: 10 - 2000 Hz"},
             {"F1 below the curve", condensatore, 5, 500, EsitoComponente::FuoriIntervallo,
              GuastoCalcolo::Nessuno, "Choose both frequencies within the measured curve: 10 - 2000 Hz"},
             {"both between the same two records", condensatore, 101, 109, EsitoComponente::Errore,
              GuastoCalcolo::ZeroDivisoZero, "It was not possible to calculate the value. Zero divided by zero"},
             {"equal impedances at two records", piatta, 15, 55, EsitoComponente::Errore,
              GuastoCalcolo::DivisionePerZero, "It was not possible to calculate the value. Division by zero"},
         }) {
        const auto r = bw::CalcolaCapacita(c.curva.f, c.curva.z, c.F1, c.F2);
        EXPECT_EQ(r.esito, c.esito) << c.nome;
        EXPECT_EQ(r.guasto, c.guasto) << c.nome;
        const bw::Avviso a = bw::AvvisoCapacita(r, Inglese());
        EXPECT_EQ(a.testo, c.testo) << c.nome;
        EXPECT_EQ(a.titolo, "Error") << c.nome;
        EXPECT_EQ(a.icona, bw::Icon::Critical) << c.nome;
    }
    // Records out of order put F2 below F1: a square root of a negative number.
    const auto n = bw::CalcolaCapacita({100, 200, 50, 60, 0}, {10, 8, 5, 4, 0}, 150, 55);
    EXPECT_EQ(n.punti.F2, 50);
    EXPECT_EQ(n.esito, EsitoComponente::Errore);
    EXPECT_EQ(n.guasto, GuastoCalcolo::RadiceNegativa);
    EXPECT_EQ(bw::AvvisoCapacita(n, Inglese()).testo,
              "It was not possible to calculate the value. Square root of a negative number");
}

TEST(ControllaFrequenze, NextChecksTheFieldsInOrder)
{
    struct Caso {
        const char* f1;
        const char* f2;
        const char* testo;  // nullptr: both fit
    };
    const char* minore = "The value Frequency1 must be less than the value Frequency2";
    const char* vuoti = "You must specify values for Frequency1 and Frequency2";
    for (const auto& c : std::vector<Caso>{
             {"", "", minore},         // an empty field reads 0: the order test comes first
             {"100", "", minore},
             {"200", "100", minore},
             {"100", "100", minore},
             {"", "100", vuoti},
             {"100", "200", nullptr},
             {"99.5", "100", nullptr},
         }) {
        const auto a = bw::ControllaFrequenze(c.f1, c.f2, Inglese());
        if (!c.testo) {
            EXPECT_FALSE(a) << c.f1 << " " << c.f2;
            continue;
        }
        ASSERT_TRUE(a) << c.f1 << " " << c.f2;
        EXPECT_EQ(a->testo, c.testo);
        EXPECT_EQ(a->titolo, "Data entry error");
        EXPECT_EQ(a->icona, bw::Icon::Critical);
    }
}

}  // namespace
