// The rules behind the sheet's fields without a window: zero refused,
// readiness, the cone's diameter and area, the transducer's volume.
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

#include "model/state/Numeri.h"
#include "model/fields/RegoleCampi.h"

namespace bw {
namespace {

// Runs one table of texts through the three refusal checks, first unlocked and then locked. A text
// counts as zero when it does not read as a nonzero number, so "." and "abc" fall in with "0.000",
// while "0.001" does not.
TEST(RegoleCampi, ZeroRefusedOnLeaveAndAfterLeaving)
{
    struct Caso {
        const char* testo;
        // Expected answers while unlocked, in the order VuotoONullo, NulloSeScritto,
        // ZeroDopoUscita.
        bool vuotoONullo, nulloSeScritto, dopoUscita;
    };
    // The first two columns part only on the empty text, which NulloSeScritto lets through. The
    // third is true for the exact text "0" alone: "00" and "0.0" pass there although they are also
    // zero.
    const Caso casi[] = {
        {"", true, false, false},      {"0", true, true, true},       {"00", true, true, false},
        {"0.", true, true, false},     {".", true, true, false},      {"0.000", true, true, false},
        {"0.0", true, true, false},    {"0.001", false, false, false}, {"12", false, false, false},
        {" 0", true, true, false},     {"abc", true, true, false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(ZeroRifiutato(RegolaZero::VuotoONullo, c.testo, false), c.vuotoONullo) << '"' << c.testo << '"';
        EXPECT_EQ(ZeroRifiutato(RegolaZero::NulloSeScritto, c.testo, false), c.nulloSeScritto)
            << '"' << c.testo << '"';
        EXPECT_FALSE(ZeroRifiutato(RegolaZero::Nessuna, c.testo, false));
        EXPECT_EQ(ZeroDopoUscita(c.testo, false), c.dopoUscita) << '"' << c.testo << '"';
        // Locked, nothing is refused: the field could not be corrected.
        EXPECT_FALSE(ZeroRifiutato(RegolaZero::VuotoONullo, c.testo, true));
        EXPECT_FALSE(ZeroRifiutato(RegolaZero::NulloSeScritto, c.testo, true));
        EXPECT_FALSE(ZeroDopoUscita(c.testo, true));
    }
}

TEST(RegoleCampi, ReadinessOfComputeAndNextByKind)
{
    using Campi = std::map<std::string, std::string>;
    // The "x" in txtqts is deliberate: readiness asks whether a field holds text, not whether it
    // is a number. The cone is given by its diameter alone, with no txtsd entry.
    const Campi inserimento = {{"txtfs", "28"},  {"txtrvc", "5.6"},  {"txtqmesin", "4"}, {"txtbl", "9.1"},
                               {"txtd", "200"},  {"txtqes", "0.38"}, {"txtqts", "x"},    {"txtmms", "0.03"}};
    // Here the cone comes from its area, and txtqes, txtqts and txtmms are absent, so the
    // impedance check must pass without them.
    const Campi impedenza = {{"txtzmax", "60"}, {"txtfs", "28"}, {"txtrvc", "5.6"},
                             {"txtqmesin", "4"}, {"txtbl", "9.1"}, {"txtsd", "0.022"}};
    const Campi avanti = {{"txtpotenza", "100"}, {"txtimpedenza", "8"}, {"txtsensibilita", "90"},
                          {"txtxmax", "0"}};
    struct Caso {
        const char* cosa;
        Prova prova;
        bool daImpedenza;
        Campi campi;
        const char* svuotato;  // a field emptied, or null
        bool superata;
    };
    // Inserimento passes only with daImpedenza false and Impedenza only with it true, even when
    // every field is filled; Avanti ignores the flag.
    const Caso casi[] = {
        {"entered, all", Prova::Inserimento, false, inserimento, nullptr, true},
        {"entered, no Qts", Prova::Inserimento, false, inserimento, "txtqts", false},
        {"entered, no Bl", Prova::Inserimento, false, inserimento, "txtbl", false},
        {"entered, no cone", Prova::Inserimento, false, inserimento, "txtd", false},
        {"entered, on an impedance project", Prova::Inserimento, true, inserimento, nullptr, false},
        {"impedance, all", Prova::Impedenza, true, impedenza, nullptr, true},
        {"impedance, no Zmax", Prova::Impedenza, true, impedenza, "txtzmax", false},
        {"impedance, on an entered project", Prova::Impedenza, false, impedenza, nullptr, false},
        {"next, all", Prova::Avanti, false, avanti, nullptr, true},  // "0" counts as filled
        {"next, either kind", Prova::Avanti, true, avanti, nullptr, true},
        {"next, no Xmax", Prova::Avanti, false, avanti, "txtxmax", false},
    };
    for (const Caso& c : casi) {
        Campi campi = c.campi;
        if (c.svuotato)
            campi[c.svuotato] = "";
        // A field missing from the map reads as empty, so a set may leave out what its check does
        // not need; at() alone would throw on a missing key.
        const auto testo = [&](const std::string& n) { return campi.count(n) ? campi.at(n) : std::string(); };
        EXPECT_EQ(ProvaSuperata(c.prova, c.daImpedenza, testo), c.superata) << c.cosa;
    }
    // Either of the cone's values will do, and a text of blanks counts.
    Campi campi = inserimento;
    // With txtd empty this set fails in the table above ("no cone"), so the blank in txtsd is what
    // makes it pass.
    campi["txtd"] = "";
    campi["txtsd"] = " ";
    EXPECT_TRUE(ProvaSuperata(Prova::Inserimento, false, [&](const std::string& n) {
        return campi.count(n) ? campi.at(n) : std::string();
    }));
}

TEST(RegoleCampi, ConeAreaAndDiameterFromEachOther)
{
    // A 200 mm cone: pi r^2 with r = 0.1 m; shown 0.03141.
    EXPECT_NEAR(AreaDaDiametro(200), std::numbers::pi * 0.1 * 0.1, 1e-15);
    // The digits are cut, not rounded: 0.0314159 would round to 0.03142.
    EXPECT_EQ(FormattaNumero(AreaDaDiametro(200)), "0.03141");
    // 0.022 m2: r = sqrt(0.022 / pi) = 0.0836828 m, D = 167.3657 mm.
    EXPECT_NEAR(DiametroDaArea(0.022), 167.3657, 1e-4);
    // Cut to seven characters as well: 167.3657 would round to 167.366.
    EXPECT_EQ(FormattaNumero(DiametroDaArea(0.022)), "167.365");
    EXPECT_NEAR(DiametroDaArea(AreaDaDiametro(165)), 165, 1e-12);
}

TEST(RegoleCampi, TransducerVolume)
{
    // Magnet cylinder plus the truncated cone between cut-out and voice coil,
    // worked out by hand in mm3 and taken to litres.
    const auto volume = [](double Dm, double Hm, double P, double Sb, double Dc, double Dv) {
        const double magnete = std::numbers::pi * Dm * Dm / 4 * Hm;
        // Height left for the truncated cone: depth less magnet height less rim. In the first row
        // 80 - 20 - 5 = 55 mm.
        const double h = P - Hm - Sb;
        // The frustum formula pi h / 3 (R^2 + r^2 + R r) written with diameters, hence each
        // product over 4. For 150 and 30 mm the bracket is 5625 + 225 + 1125 = 6975.
        const double tronco = std::numbers::pi * h / 3 * (Dc * Dc / 4 + Dv * Dv / 4 + Dc * Dv / 4);
        return (magnete + tronco) / 1e6;
    };
    struct Caso {
        MisureTrasduttore m;
        bool complete;
        double litri;
    };
    // The texts run depth, cut-out, magnet diameter, magnet height, rim, voice coil, which is not
    // the order of the lambda's arguments. An empty rim still counts as complete; an empty depth
    // or voice coil does not.
    const Caso casi[] = {
        {{"80", "150", "100", "20", "5", "30"}, true, 0.5588108},
        {{"80", "150", "100", "20", "", "30"}, true, 0.5953318},  // no rim: h = 60 mm
        {{"80", "150", "10", "70", "20", "30"}, true, volume(10, 70, 80, 20, 150, 30)},  // below zero
        {{"80", "150", "100", " ", "5", "30"}, true, volume(100, 0, 80, 5, 150, 30)},    // blanks read 0
        {{"", "150", "100", "20", "5", "30"}, false, 0},
        {{"80", "150", "100", "20", "5", ""}, false, 0},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(MisureComplete(c.m), c.complete) << c.m.profondita << " " << c.m.bobina;
        // An incomplete set has no volume to compare; its 0 in the table is only a filler.
        if (c.complete) {
            EXPECT_NEAR(VolumeTrasduttore(c.m), c.litri, 5e-8);
        }
    }
    // Ties the lambda to the figure worked out by hand, since two rows take their expected value
    // from it.
    EXPECT_NEAR(volume(100, 20, 80, 5, 150, 30), 0.5588108, 5e-8);
    // Shows that the third row really expects a negative volume: h = 80 - 70 - 20 = -10 mm, and
    // the negative cone outweighs the thin magnet. A result clamped to zero would fail that row.
    EXPECT_LT(volume(10, 70, 80, 20, 150, 30), 0);
}

}  // namespace
}  // namespace bw
