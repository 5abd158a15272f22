// Compute's derivation as a plan: both roads against the textbook relations
// of a moving-coil driver worked out here, the order of the writes, the cone
// rule, the refusals that name the value, and the recommendation by EBP.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "model/box/CalcoloParametri.h"
#include "model/state/Numeri.h"
#include "tests/model/BancoCassa.h"

namespace bw::test {
namespace {

// The program's pi: 15 significant digits.
constexpr double Pi = 3.14159265358979;

const StringTable& Inglese()
{
    static const StringTable t = TabellaInglese();
    return t;
}

// An 8" woofer typed on the Parameters page (entered parameters).
IngressiCalcolo Inserito()
{
    IngressiCalcolo in;
    in.campi = {{"txtpotenza", "150"}, {"txtimpedenza", "8"}, {"txtsensibilita", "89.5"},
                {"txtxmax", "6"},      {"txtvolume", "1.2"},  {"txtfs", "28"},
                {"txtrvc", "5.6"},     {"txtqmesin", "4.2"},  {"txtbl", "9.34"},
                {"txtd", "170"},       {"txtqes", "0.35"},    {"txtqts", "0.323"},
                {"txtmms", "0.031"}};
    in.Rs = 0.1;
    in.DensitaAria = Rho25;
    in.VelSuono = C25;
    return in;
}

// The same woofer measured: Fs, Zmax and Qms typed on the impedance road.
IngressiCalcolo DaImpedenza()
{
    IngressiCalcolo in = Inserito();
    in.daImpedenza = true;
    for (const char* n : {"txtqes", "txtqts", "txtmms"})
        in.campi.erase(n);
    in.campi["txtzmax"] = "48";
    return in;
}

std::map<std::string, std::string> Scritte(const PianoCalcolo& p)
{
    return {p.scritture.begin(), p.scritture.end()};
}

std::vector<std::string> Ordine(const PianoCalcolo& p)
{
    std::vector<std::string> out;
    for (const auto& [campo, testo] : p.scritture)
        out.push_back(campo);
    return out;
}

// The text a field shows for a value: the sheet's seven characters.
#define EXPECT_MOSTRA(scritte, campo, valore) EXPECT_EQ((scritte).at(campo), FormattaNumero(valore)) << campo

TEST(CalcoloParametri, EnteredParametersAgainstTheTextbookRelations)
{
    const PianoCalcolo p = PianificaCalcolo(Inserito(), Inglese());
    ASSERT_EQ(p.esito, EsitoCalcolo::Pronto) << p.avviso.testo;

    // The driver: Fs 28 Hz, Re 5.6, Qms 4.2, Qes 0.35, Bl 9.34, Mms 31 g, D 170 mm.
    const double Fs = 28, Re = 5.6, Qms = 4.2, Qes = 0.35, Bl = 9.34, Mms = 0.031;
    const double w = 2 * Pi * Fs;
    const double Cms = 1 / (w * w * Mms);          // the suspension resonates with the mass at Fs
    const double Rms = w * Mms / Qms;              // Qms = w Mms / Rms
    const double Res = Bl * Bl * Qms / (w * Mms);  // the mechanical losses seen from the coil
    const double Sd = Pi * 0.085 * 0.085;
    const double Vas = Rho25 * C25 * C25 * Sd * Sd * Cms;  // the air volume of the same compliance
    const auto s = Scritte(p);
    EXPECT_MOSTRA(s, "txtsd", Sd);
    EXPECT_EQ(s.at("txtsd"), "0.02269");
    EXPECT_MOSTRA(s, "txtcms", Cms);
    EXPECT_MOSTRA(s, "txtrms", Rms);
    EXPECT_MOSTRA(s, "txtlces", Bl * Bl * Cms * 1000);  // mH
    EXPECT_MOSTRA(s, "txtcmes", Mms / (Bl * Bl) * 1e6);  // uF
    EXPECT_MOSTRA(s, "txtrmes", Res);
    EXPECT_MOSTRA(s, "txtcas", Sd * Sd * Cms);
    EXPECT_MOSTRA(s, "txtmas", Mms / (Sd * Sd));
    EXPECT_MOSTRA(s, "txtras", Rms / (Sd * Sd));
    EXPECT_MOSTRA(s, "txtvas", Vas);
    EXPECT_MOSTRA(s, "txtrendimento", 4 * Pi * Pi * std::pow(Fs, 3) * Vas / (std::pow(C25, 3) * Qes) * 100);
    EXPECT_EQ(s.at("txtqmes"), "4.2");  // the text, copied
    // A driver of these parameters has its impedance peak at about
    // Re (1 + Qms / Qes): Res is Re Qms / Qes to the precision of the typed Bl.
    EXPECT_NEAR(Res, Re * Qms / Qes, 0.002 * Res);
    // Vas of an 8" woofer of 28 Hz: about 76 litres.
    EXPECT_NEAR(p.Vas, 0.0762, 0.0005);

    // The design: Vas of one driver as its field shows it, Qts with the
    // amplifier's 0.1 ohm in series with the coil, EBP without it.
    EXPECT_EQ(p.Vas, Val(FormattaNumero(Vas)));
    EXPECT_NEAR(p.Vas, Vas, 1e-4 * Vas);
    // A derived Vas follows the air: the compliance it came from, unrounded.
    EXPECT_NEAR(p.CasVasDerivato, Sd * Sd * Cms, 1e-12 * Sd * Sd * Cms);
    const double QesRs = Qes * 5.7 / 5.6;
    EXPECT_NEAR(p.Qts, 1 / (1 / Qms + 1 / QesRs), 1e-12);
    EXPECT_NEAR(p.EBP, 80, 1e-12);
    // What the builder typed for Qts, Qes and Mms is not written over.
    for (const char* n : {"txtqts", "txtqes", "txtmms", "txtzmax"})
        EXPECT_EQ(s.count(n), 0u) << n;
    EXPECT_EQ(Ordine(p), (std::vector<std::string>{"txtsd", "txtvas", "txtqmes", "txtcms", "txtlces", "txtcmes",
                                                   "txtrmes", "txtrms", "txtcas", "txtmas", "txtras",
                                                   "txtrendimento"}));
}

TEST(CalcoloParametri, EnteredParametersTypedSdVasAndQtsAndTheAmplifierResistance)
{
    struct Caso {
        const char* nome;
        std::map<std::string, std::string> campi;
        double Rs;
    };
    const Caso casi[] = {
        {"typed Sd wins over D", {{"txtsd", "0.05"}}, 0.1},
        {"typed Vas kept", {{"txtvas", "0.09"}}, 0.1},
        {"another typed Qts", {{"txtqts", "0.9"}}, 0.1},
        {"no amplifier resistance", {}, 0},
    };
    const PianoCalcolo base = PianificaCalcolo(Inserito(), Inglese());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        IngressiCalcolo in = Inserito();
        for (const auto& [k, v] : c.campi)
            in.campi[k] = v;
        in.Rs = c.Rs;
        const PianoCalcolo p = PianificaCalcolo(in, Inglese());
        ASSERT_EQ(p.esito, EsitoCalcolo::Pronto);
        const auto s = Scritte(p);
        const double Cms = 1 / (std::pow(2 * Pi * 28, 2) * 0.031);
        const double Sd = c.campi.count("txtsd") ? 0.05 : Pi * 0.085 * 0.085;
        EXPECT_EQ(s.count("txtsd"), c.campi.count("txtsd") ? 0u : 1u);
        EXPECT_MOSTRA(s, "txtcas", Sd * Sd * Cms);  // derived whether Vas is typed or not
        if (c.campi.count("txtvas")) {
            EXPECT_EQ(s.count("txtvas"), 0u);
            EXPECT_EQ(p.Vas, 0.09);
            EXPECT_EQ(p.CasVasDerivato, 0);  // a typed Vas never follows the air
            EXPECT_MOSTRA(s, "txtrendimento", 4 * Pi * Pi * std::pow(28.0, 3) * 0.09 / (std::pow(C25, 3) * 0.35) * 100);
        }
        EXPECT_NEAR(p.Qts, 1 / (1 / 4.2 + 1 / (0.35 * (5.6 + c.Rs) / 5.6)), 1e-12);
        if (std::string(c.nome) == "another typed Qts") {
            EXPECT_EQ(p.scritture, base.scritture);  // the typed Qts changes nothing
        }
    }
}

TEST(CalcoloParametri, ImpedanceRoadWithTypedResonance)
{
    const PianoCalcolo p = PianificaCalcolo(DaImpedenza(), Inglese());
    ASSERT_EQ(p.esito, EsitoCalcolo::Pronto) << p.avviso.testo;
    const double Fs = 28, Re = 5.6, Zmax = 48, Qms = 4.2, Bl = 9.34;
    const double w = 2 * Pi * Fs;
    const double R0 = Zmax / Re;
    const double Res = Zmax - Re;       // the motional peak above Re
    const double Qes = Qms / (R0 - 1);  // Qms / Qes = Res / Re
    const auto s = Scritte(p);
    EXPECT_NEAR(p.R0, R0, 1e-12);
    EXPECT_NEAR(Qes, 0.5547, 0.0001);
    EXPECT_MOSTRA(s, "txtqes", Qes);
    EXPECT_MOSTRA(s, "txtqts", Qms / R0);  // the driver's own Qts, no Rs
    EXPECT_MOSTRA(s, "txtrmes", Res);
    // The motional branch: Lces and Cmes resonate at Fs, Res sets the Q.
    EXPECT_EQ(s.at("txtlces"), "57.3823");  // mH: Res / (Qms w)
    EXPECT_EQ(s.at("txtcmes"), "563.048");  // uF: Qms / (Res w)
    // Mms and Rms from Cmes and Res as the page shows them.
    const double Mms = Bl * Bl * 563.048e-6;
    EXPECT_MOSTRA(s, "txtmms", Mms);
    const double Cms = Res / (Qms * w) / (Bl * Bl);
    EXPECT_MOSTRA(s, "txtcms", Cms);
    EXPECT_MOSTRA(s, "txtrms", Bl * Bl / 42.4);
    EXPECT_NEAR(w * w * Mms * Cms, 1, 1e-6);  // mass and compliance resonate at Fs
    const double Sd = Pi * 0.085 * 0.085;
    const double Vas = Rho25 * C25 * C25 * Sd * Sd * Cms;
    EXPECT_MOSTRA(s, "txtvas", Vas);
    EXPECT_EQ(p.Vas, Val(FormattaNumero(Vas)));
    EXPECT_NEAR(p.CasVasDerivato, Sd * Sd * Cms, 1e-12 * Sd * Sd * Cms);
    EXPECT_MOSTRA(s, "txtrendimento", 4 * Pi * Pi * std::pow(Fs, 3) * Vas / (std::pow(C25, 3) * Qes) * 100);
    EXPECT_NEAR(p.EBP, Fs / Qes, 1e-12);
    EXPECT_NEAR(p.Qts, 1 / (1 / Qms + 1 / (Qes * 5.7 / 5.6)), 1e-12);
    EXPECT_EQ(Ordine(p), (std::vector<std::string>{"txtqts", "txtsd", "txtqes", "txtqmes", "txtrmes", "txtlces",
                                                   "txtcmes", "txtmms", "txtcms", "txtrms", "txtcas", "txtmas",
                                                   "txtras", "txtvas", "txtrendimento"}));

    // A Vas typed on this road is always replaced.
    IngressiCalcolo in = DaImpedenza();
    in.campi["txtvas"] = "0.2";
    EXPECT_EQ(Scritte(PianificaCalcolo(in, Inglese())).at("txtvas"), FormattaNumero(Vas));

    // Rms from Res as shown: with Zmax 48.123456789 the page shows Res
    // 42.5234, and Bl 20.1 gives 404.01 / 42.5234 = 9.500887..., where the
    // unrounded Res would give 9.500874...
    in.campi["txtzmax"] = "48.123456789";
    in.campi["txtbl"] = "20.1";
    const auto r = Scritte(PianificaCalcolo(in, Inglese()));
    EXPECT_EQ(r.at("txtrmes"), "42.5234");
    EXPECT_EQ(r.at("txtrms"), "9.50088");
}

TEST(CalcoloParametri, ImpedanceRoadFromAnImportedCurveIgnoresTheTypedResonance)
{
    IngressiCalcolo in = DaImpedenza();
    in.campi["txtfs"] = "99";
    in.campi["txtzmax"] = "99";
    in.campi["txtqmesin"] = "4.35";  // the import's own text, copied as it is
    in.FsImpedenza = 27.8;
    in.ZmaxImpedenza = 47.5;
    in.BandaImpedenza = 7.1;
    const PianoCalcolo p = PianificaCalcolo(in, Inglese());
    ASSERT_EQ(p.esito, EsitoCalcolo::Pronto) << p.avviso.testo;
    const double R0 = 47.5 / 5.6;
    // Qms of a peak of width Bw at Re sqrt(R0): sqrt(R0) Fs / Bw.
    const double Qms = std::sqrt(R0) * 27.8 / 7.1;
    const double Qes = Qms / (R0 - 1);
    const auto s = Scritte(p);
    EXPECT_EQ(s.at("txtqmes"), "4.35");
    EXPECT_MOSTRA(s, "txtqes", Qes);
    EXPECT_MOSTRA(s, "txtrmes", 47.5 - 5.6);
    EXPECT_MOSTRA(s, "txtlces", (47.5 - 5.6) / (Qms * 2 * Pi * 27.8) * 1000);
    EXPECT_NEAR(p.EBP, 27.8 / Qes, 1e-12);
}

TEST(CalcoloParametri, RefusalsNameTheValueAndPlanNothing)
{
    struct Caso {
        bool impedenza;
        std::map<std::string, std::string> campi;
        const char* perche;
        double velSuono = C25;
        double bandaImportata = -1;  // >= 0: an imported curve with this width
    };
    const Caso casi[] = {
        {false, {{"txtfs", "0"}}, "Fs must be greater than zero."},
        {false, {{"txtrvc", "0"}}, "Re must be greater than zero."},
        {false, {{"txtqmesin", "0.0"}}, "Qms must be greater than zero."},
        {false, {{"txtqes", "0"}}, "Qes must be greater than zero."},
        {false, {{"txtbl", "."}}, "Bl must be greater than zero."},
        {false, {{"txtmms", "0"}}, "Mms must be greater than zero."},
        {false, {{"txtsd", "0"}}, "Sd must be greater than zero."},  // a typed Sd wins, even 0
        {false, {{"txtd", "0"}}, "D must be greater than zero."},
        {false, {{"txtvas", "0"}}, "Vas must be greater than zero."},
        {false, {{"txtfs", "1e300"}}, "Cms cannot be computed from these values: check the values it comes from."},
        {false, {}, "Vas cannot be computed from these values: check the values it comes from.", 0},
        // Lces = Bl^2 / (w^2 Mms) = 1.87e305 H is a double, its 1.87e308 mH
        // shown is none; Cmes = Mms / Bl^2 = 1e303 F likewise in uF.
        {false, {{"txtbl", "1.34e154"}}, "Lces cannot be computed from these values: check the values it comes from."},
        {false, {{"txtbl", "5.57e-153"}}, "Cmes cannot be computed from these values: check the values it comes from."},
        {true, {{"txtzmax", "5.6"}}, "Zmax must be greater than Re."},
        {true, {{"txtzmax", "4"}}, "Zmax must be greater than Re."},
        {true, {{"txtzmax", "0"}}, "Zmax must be greater than zero."},
        {true, {{"txtbl", "0"}}, "Bl must be greater than zero."},
        {true, {}, "Bw must be greater than zero.", C25, 0},
    };
    for (const Caso& c : casi) {
        IngressiCalcolo in = c.impedenza ? DaImpedenza() : Inserito();
        for (const auto& [k, v] : c.campi)
            in.campi[k] = v;
        in.VelSuono = c.velSuono;
        if (c.bandaImportata >= 0) {
            in.FsImpedenza = 28;
            in.ZmaxImpedenza = 48;
            in.BandaImpedenza = c.bandaImportata;
        }
        const PianoCalcolo p = PianificaCalcolo(in, Inglese());
        SCOPED_TRACE(c.perche);
        EXPECT_EQ(p.esito, EsitoCalcolo::NonCalcolabile);
        EXPECT_EQ(p.avviso.testo, std::string("The parameters cannot be derived from these values.\n") + c.perche);
        EXPECT_EQ(p.avviso.titolo, "Error");
        EXPECT_EQ(p.avviso.icona, Icon::Critical);
        EXPECT_TRUE(p.scritture.empty());
        EXPECT_EQ(p.Qts, 0);
        EXPECT_EQ(p.Vas, 0);
        EXPECT_EQ(p.EBP, 0);
    }
}

TEST(CalcoloParametri, MissingFieldsRatingsAndVolumeComeFirst)
{
    struct Caso {
        bool impedenza;
        std::vector<const char*> vuoti;
        EsitoCalcolo esito;
        const char* testo;
        const char* titolo;
    };
    const char* const SenzaCampi = "Compute needs a value in each of these fields: ";
    const char* const Specifiche =
        "Enter a nonzero value\n\nRms power handling, Nominal impedance, Sensitivity @ (1W/1m), Max excursion Xmax";
    const Caso casi[] = {
        {false, {"txtbl"}, EsitoCalcolo::MancanoParametri, "Bl", "Incomplete Data"},
        {false, {"txtd", "txtqts"}, EsitoCalcolo::MancanoParametri, "Qts, D/Sd", "Incomplete Data"},
        {true, {"txtzmax", "txtbl", "txtqes"}, EsitoCalcolo::MancanoParametri, "Zmax, Bl", "Incomplete Data"},
        // The fields first, then the ratings, then the volume.
        {false, {"txtxmax", "txtvolume", "txtfs"}, EsitoCalcolo::MancanoParametri, "Fs", "Incomplete Data"},
        {false, {"txtxmax", "txtvolume"}, EsitoCalcolo::MancanoSpecifiche, "", "Error"},
        {false, {"txtpotenza"}, EsitoCalcolo::MancanoSpecifiche, "", "Error"},
        {false, {"txtvolume"}, EsitoCalcolo::MancaVolume, "Enter values for the size of the transducer",
         "Incomplete Data"},
    };
    for (const Caso& c : casi) {
        IngressiCalcolo in = c.impedenza ? DaImpedenza() : Inserito();
        for (const char* n : c.vuoti)
            in.campi[n] = "";
        const PianoCalcolo p = PianificaCalcolo(in, Inglese());
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(p.esito, c.esito);
        const std::string atteso = c.esito == EsitoCalcolo::MancanoParametri ? std::string(SenzaCampi) + c.testo
                                   : c.esito == EsitoCalcolo::MancanoSpecifiche ? Specifiche
                                                                                : c.testo;
        EXPECT_EQ(p.avviso.testo, atteso);
        EXPECT_EQ(p.avviso.titolo, c.titolo);
        EXPECT_EQ(p.avviso.icona, Icon::Critical);
        EXPECT_TRUE(p.scritture.empty());
    }
    // Only an empty rating stops Compute: a "0" goes through.
    IngressiCalcolo in = Inserito();
    in.campi["txtpotenza"] = "0";
    EXPECT_EQ(PianificaCalcolo(in, Inglese()).esito, EsitoCalcolo::Pronto);
}

TEST(CalcoloParametri, TheRecommendationByEbpAndItsQuestion)
{
    const std::string Chiusa = "For this transducer is needed a Closed Box\nDo you want to create a Closed Box?";
    const std::string Consigliata =
        "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?";
    const std::string Necessaria = "For this transducer is needed a Vented Box\nDo you want to create a Vented Box?";
    struct Caso {
        double EBP;
        Raccomandazione r;
        const std::string* testo;
        const char* titolo;
    };
    const Caso casi[] = {
        {49.99, Raccomandazione::Chiusa, &Chiusa, "EBP= 49.99"},
        {50, Raccomandazione::ReflexNecessaria, &Necessaria, "EBP= 50"},
        {50.01, Raccomandazione::ReflexConsigliata, &Consigliata, "EBP= 50.01"},
        {62.5, Raccomandazione::ReflexConsigliata, &Consigliata, "EBP= 62.5"},
        {89.99, Raccomandazione::ReflexConsigliata, &Consigliata, "EBP= 89.99"},
        {90, Raccomandazione::ReflexNecessaria, &Necessaria, "EBP= 90"},
        {140.123456, Raccomandazione::ReflexNecessaria, &Necessaria, "EBP= 140.123"},
        {-3, Raccomandazione::Chiusa, &Chiusa, "EBP= -3"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.EBP);
        EXPECT_EQ(RaccomandaCassa(c.EBP, false), c.r);
        const Avviso a = DomandaCassa(c.r, c.EBP, Inglese());
        EXPECT_EQ(a.testo, *c.testo);
        EXPECT_EQ(a.titolo, c.titolo);
        EXPECT_EQ(a.icona, Icon::Information);
    }
    EXPECT_EQ(RaccomandaCassa(0, false), Raccomandazione::Nessuna);
    EXPECT_EQ(RaccomandaCassa(62.5, true), Raccomandazione::Nessuna);
}

}  // namespace
}  // namespace bw::test
