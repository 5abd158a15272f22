// What a field holds at its limits goes through the project file and comes
// back whole: the longest texts in either encoding the file is written in,
// lines measured in the file's own bytes, and every field of the sheet at
// the largest value it accepts. What the field refuses, the save refuses too.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/fields/CampiFoglio.h"
#include "model/fields/OpzioniCassa.h"
#include "model/files/FileProgetto.h"
#include "model/state/Numeri.h"
#include "tests/model/ProgettoProva.h"

namespace bw {
namespace {

using test::Inglese;

std::string Ripeti(const char* carattere, std::size_t volte)
{
    std::string t;
    for (std::size_t i = 0; i < volte; ++i)
        t += carattere;
    return t;
}

const char* const Euro = "\xE2\x82\xAC";        // one byte (0x80) in Windows-1252, three in UTF-8
const char* const EAcuta = "\xC3\xA9";          // one byte (0xE9) in Windows-1252, two in UTF-8
const char* const Ideogramma = "\xE4\xB8\xAD";  // not in Windows-1252: the file is UTF-8

// The line beginning with `chiave`, without its CR LF, in the file's bytes.
std::string RigaDelFile(const std::string& byte, const std::string& chiave)
{
    const std::size_t inizio = byte.rfind("\n" + chiave) + 1;
    return byte.substr(inizio, byte.find("\r\n", inizio) - inizio);
}

// The longest texts a one-line field holds are saved and read back whole,
// whichever encoding the file takes; the line is as long as its bytes in
// that encoding.
TEST(ProgettoLimiti, TheLongestTextsAFieldHoldsAreSavedAndReadBackWhole)
{
    struct Caso {
        const char* cosa;
        std::string marca;
        std::string altrove;     // the manufacturer, to make the file UTF-8 or not
        std::size_t byteRiga;    // "Brand=" and the text, in the file's bytes
    };
    const Caso casi[] = {
        {"30000 euro signs, Windows-1252", Ripeti(Euro, 30000), "Northfield", 6 + 30000},
        {"32767 e-acute, Windows-1252", Ripeti(EAcuta, 32767), "Northfield", 6 + 32767},
        {"32767 e-acute in a UTF-8 file", Ripeti(EAcuta, 32767), Ideogramma, 6 + 2 * 32767},
        {"32767 euro signs in a UTF-8 file", Ripeti(Euro, 32767), Ideogramma, 6 + 3 * 32767},
        {"32767 ideograms", Ripeti(Ideogramma, 32767), "Northfield", 6 + 3 * 32767},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        DatiProgetto d = test::ProgettoReflex();
        d.txtcommento = "Paper cone";
        d.txtmarca = c.marca;
        d.txtproduttore = c.altrove;
        EsitoValore esito;
        EXPECT_EQ(CampoRifiutato(d, esito), nullptr);
        const std::string byte = TestoProgetto(d, Inglese());
        EXPECT_EQ(RigaDelFile(byte, "Brand=").size(), c.byteRiga);
        DatiProgetto letto;
        ErroreFile e;
        ASSERT_TRUE(LeggiProgetto(byte, Inglese(), letto, e)) << e.Testo(test::Inglese());
        EXPECT_EQ(letto.txtmarca, c.marca);
        EXPECT_EQ(letto.txtproduttore, c.altrove);
    }
}

// A line is measured in the file's own bytes: 32767 accents of a
// Windows-1252 file make a line of 32767 bytes, not of the 65534 their
// UTF-8 would take; what is too long says bytes, in either encoding.
TEST(ProgettoLimiti, ALineIsMeasuredInTheFilesOwnEncoding)
{
    const std::string buono = TestoProgetto(test::ProgettoReflex(), Inglese());
    auto conMarca = [&](const std::string& valore) {
        const std::size_t inizio = buono.find("\r\nBrand=") + 2;
        const std::size_t fine = buono.find("\r\n", inizio);
        return buono.substr(0, inizio) + "Brand=" + valore + buono.substr(fine);
    };
    ASSERT_EQ(buono.find("\xC2\xB0"), std::string::npos) << "the fixture is written in Windows-1252";
    DatiProgetto d;
    ErroreFile e;
    ASSERT_TRUE(LeggiProgetto(conMarca(std::string(32767, '\xE9')), Inglese(), d, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(d.txtmarca, Ripeti(EAcuta, 32767));
    // One more is more than the field holds: its own reason, not the line's.
    EXPECT_FALSE(LeggiProgetto(conMarca(std::string(32768, '\xE9')), Inglese(), d, e));
    EXPECT_EQ(e.Testo(test::Inglese()).rfind("Line 2: \"Brand=\" is longer than the 32767 characters its field holds", 0), 0u)
        << e.Testo(test::Inglese());
    // A line longer than any field's: said in bytes.
    EXPECT_FALSE(LeggiProgetto(conMarca(std::string(RigaMassimaProgetto, 'x')), Inglese(), d, e));
    EXPECT_EQ(e.Testo(test::Inglese()), "Line 2: the line is longer than 131072 bytes: this is not a file of this kind");
}

// The largest number a double holds below its very largest, in full
// digits, as a field's keys let it in: 1.7976931348623155E+308.
std::string NumeroMassimo()
{
    char testo[400];
    std::snprintf(testo, sizeof testo, "%.0f", std::nextafter(DBL_MAX, 0.0));
    return testo;
}

// The largest text a field accepts, as its row says what it holds.
std::string ValoreMassimo(const CampoFoglio& c)
{
    const std::string nome = c.nome;
    // The counts of ports and drivers are their combos' lists, which the
    // combos put back on leave and the reader holds the file to.
    if (nome == "cmbnumcond")
        return "6";
    if (nome == "cmbnumdriver")
        return "4";
    // The air must keep a density and a speed of sound, the other field at
    // its standard value: rho = P0 28.9644 / ((t + 273.15) 8314.472) is
    // finite up to a pressure of about 6.2e306 Pa and above 0 up to a
    // temperature of about 2.1e304 C (the product in its divisor finite).
    if (nome == "txtpressione")
        return "6" + std::string(306, '0');
    if (nome == "txttemperatura")
        return "2" + std::string(304, '0');
    switch (c.contenuto) {
    case Contenuto::Numero:
    case Contenuto::Calcolato:
        return NumeroMassimo();
    case Contenuto::Riga:
        return Ripeti(Euro, LunghezzaMassimaCampo);
    case Contenuto::Commento:
        return Ripeti(EAcuta, CommentoMassimo / 2) + "x";
    case Contenuto::Opzione: {
        const auto voci = VociOpzione(c.opzione);
        return voci[voci.size() - 1];
    }
    }
    return {};
}

// Every field the project file carries, one at a time at the largest value
// it accepts, is saved and opens again with that value; a number past it
// (the largest double itself) is refused by the field and by the save.
TEST(ProgettoLimiti, EveryFieldAtItsLargestAcceptedValueIsSavedAndOpensAgain)
{
    EXPECT_EQ(NumeroMassimo().size(), 309u);
    char oltre[400];
    std::snprintf(oltre, sizeof oltre, "%.0f", DBL_MAX);
    DatiProgetto reflex = test::ProgettoReflex();
    reflex.ZmaxImpedenza = 0;  // the sheet's Zmax is written
    DatiProgetto chiusa = reflex;
    chiusa.blocco = TipoBlocco::Chiusa;
    int provati = 0;
    for (const CampoProgetto& c : CampiDelFoglio()) {
        const CampoFoglio* campo = CampoFoglioDi(c.controllo);
        ASSERT_NE(campo, nullptr) << c.controllo;
        if (std::string_view(c.controllo) == "txtdatacreaz")
            continue;  // the file takes a date there
        SCOPED_TRACE(c.controllo);
        DatiProgetto d = CampoNelFile(reflex, c) ? reflex : chiusa;
        ASSERT_TRUE(CampoNelFile(d, c));
        d.*c.testo = ValoreMassimo(*campo);
        EXPECT_EQ(GiudicaValore(*campo, d.*c.testo), EsitoValore::Ammesso);
        if (c.controllo == std::string("txtpressione") || c.controllo == std::string("txttemperatura")) {
            const double t = Val(d.txttemperatura), P0 = Val(d.txtpressione);
            const double rho = P0 * 28.9644 / ((t + 273.15) * 8314.472);
            EXPECT_TRUE(std::isfinite(rho) && rho > 0 && std::isfinite(std::sqrt(1.400823478 * P0 / rho)));
        }
        EsitoValore esito;
        EXPECT_EQ(CampoRifiutato(d, esito), nullptr);
        DatiProgetto letto;
        ErroreFile e;
        ASSERT_TRUE(LeggiProgetto(TestoProgetto(d, Inglese()), Inglese(), letto, e)) << e.Testo(test::Inglese());
        EXPECT_EQ(letto.*c.testo, d.*c.testo);
        ++provati;
        if (campo->contenuto != Contenuto::Numero || c.controllo == std::string("cmbnumcond") ||
            c.controllo == std::string("cmbnumdriver"))
            continue;
        // Past it: the field, the save and the reader refuse it alike.
        d.*c.testo = oltre;
        EXPECT_EQ(GiudicaValore(*campo, d.*c.testo), EsitoValore::TroppoGrande);
        const CampoProgetto* rifiutato = CampoRifiutato(d, esito);
        ASSERT_NE(rifiutato, nullptr);
        EXPECT_EQ(rifiutato->controllo, c.controllo);
        EXPECT_EQ(esito, EsitoValore::TroppoGrande);
        EXPECT_EQ(MessaggioValore(esito), 122);
        EXPECT_FALSE(LeggiProgetto(TestoProgetto(d, Inglese()), Inglese(), letto, e));
        EXPECT_NE(test::InInglese(e.motivo).find("is too large"), std::string::npos) << e.Testo(test::Inglese());
    }
    EXPECT_EQ(provati, static_cast<int>(CampiDelFoglio().size()) - 1);
}

// "." alone, a zero the field refuses, 400 digits: the save names the first
// such field in the order of the file, with what its field says of it.
TEST(ProgettoLimiti, TheSaveNamesTheFirstFieldThatWouldNotOpenAgain)
{
    struct Caso {
        const char* campo;
        std::string DatiProgetto::*testo;
        std::string valore;
        EsitoValore esito;
        int messaggio;
    };
    const Caso casi[] = {
        {"txtpotenza", &DatiProgetto::txtpotenza, std::string(400, '9'), EsitoValore::TroppoGrande, 122},
        {"txtfs", &DatiProgetto::txtfs, std::string(400, '9'), EsitoValore::TroppoGrande, 122},
        {"txtvas", &DatiProgetto::txtvas, "0", EsitoValore::Zero, 125},
        {"txtle", &DatiProgetto::txtle, ".", EsitoValore::NonNumero, 114},
        {"txtd", &DatiProgetto::txtd, ".", EsitoValore::NonNumero, 114},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        DatiProgetto d = test::ProgettoReflex();
        d.*c.testo = c.valore;
        EsitoValore esito;
        const CampoProgetto* rifiutato = CampoRifiutato(d, esito);
        ASSERT_NE(rifiutato, nullptr);
        EXPECT_STREQ(rifiutato->controllo, c.campo);
        EXPECT_EQ(esito, c.esito);
        EXPECT_EQ(MessaggioValore(esito), c.messaggio);
    }
    // Fs found by an impedance import is written in place of the field.
    DatiProgetto d = test::ProgettoReflex();
    d.txtfs = std::string(400, '9');
    d.FsImpedenza = 27.5;
    EsitoValore esito;
    EXPECT_EQ(CampoRifiutato(d, esito), nullptr);
    EXPECT_EQ(esito, EsitoValore::Ammesso);
    // "Pe=0" and "Hg=0" are what the file has for empty fields: opened,
    // they are saved again.
    d = test::ProgettoReflex();
    d.txtpotenza = "0";
    d.txthg = "0";
    EXPECT_EQ(CampoRifiutato(d, esito), nullptr);
    DatiProgetto letto;
    ErroreFile e;
    ASSERT_TRUE(LeggiProgetto(TestoProgetto(d, Inglese()), Inglese(), letto, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(letto.txtpotenza, "0");
    EXPECT_EQ(CampoRifiutato(letto, esito), nullptr);
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// The design's own numbers at the edges of a double: each is written in the
// digits that give it back, read back as the very same double, and the file
// read is saved again to the same bytes. The largest double and one just
// below it (an Rs typed at the largest the field takes; the EBP of Fs
// 17.976931348623153 over Qes 1e-307) used to be written to 15 digits,
// rounded up past the largest double, and Open refused them.
TEST(ProgettoLimiti, TheDesignsNumbersAtTheEdgesOfADoubleOpenAsTheyWereSaved)
{
    struct Caso {
        const char* chiave;
        double DatiProgetto::*valore;
        double x;
    };
    const double sotto = std::nextafter(DBL_MAX, 0.0);
    const Caso casi[] = {
        {"RsAmplifier=", &DatiProgetto::Rs, sotto},
        {"RsAmplifier=", &DatiProgetto::Rs, DBL_MAX},
        {"RsAmplifier=", &DatiProgetto::Rs, 0.1 + 0.2},  // 0.30000000000000004
        {"RsAmplifier=", &DatiProgetto::Rs, DBL_TRUE_MIN},
        {"EBP=", &DatiProgetto::EBP, 17.976931348623153 / 1e-307},
        {"roo=", &DatiProgetto::DensitaAria, 1.1838908393237058},
        {"SPLmax=", &DatiProgetto::SplMaxRiferimento, -sotto},
        {"WidthPrism=", &DatiProgetto::LarghezzaCassa, 27.679612345678912},
        {"Fb-3dB=", &DatiProgetto::F3Reflex, 1.0 / 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + " " + std::to_string(c.x));
        DatiProgetto d = test::ProgettoReflex();
        d.*c.valore = c.x;
        const std::string byte = TestoProgetto(d, Inglese());
        // The line holds plain digits, as every number of the file.
        const std::string riga = RigaDelFile(byte, c.chiave);
        EXPECT_EQ(riga.find_first_of("eE", std::string(c.chiave).size()), std::string::npos) << riga;
        char atteso[400];
        std::snprintf(atteso, sizeof atteso, "%.17g", c.x);
        EXPECT_EQ(std::strtod(riga.c_str() + std::string(c.chiave).size(), nullptr), std::strtod(atteso, nullptr));
        DatiProgetto letto;
        ErroreFile e;
        ASSERT_TRUE(LeggiProgetto(byte, Inglese(), letto, e)) << e.Testo(test::Inglese());
        EXPECT_EQ(letto.*c.valore, c.x);
        EXPECT_EQ(TestoProgetto(letto, Inglese()), byte);
    }
    // Past the largest double the reader still says so.
    DatiProgetto d;
    ErroreFile e;
    const std::string byte = TestoProgetto(test::ProgettoReflex(), Inglese());
    const std::string riga = RigaDelFile(byte, "RsAmplifier=");
    std::string oltre = byte;
    oltre.replace(oltre.find(riga), riga.size(), "RsAmplifier=17976931348623159" + std::string(292, '0'));
    EXPECT_FALSE(LeggiProgetto(oltre, Inglese(), d, e));
    EXPECT_NE(test::InInglese(e.motivo).find("\"RsAmplifier=\" is too large"), std::string::npos) << e.Testo(test::Inglese());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// A temperature or a pressure each its field takes, that together give an
// air without a density or speed of sound, is refused at the line of the
// value that takes them away; the largest pressure that keeps them opens.
TEST(ProgettoLimiti, AnAirWithoutDensityOrSpeedOfSoundIsRefusedAtItsLine)
{
    struct Caso {
        std::string temperatura, pressione;
        int riga;  // 0: opens
    };
    const Caso casi[] = {
        {"22", "1" + std::string(308, '0'), 48},  // P0 28.9644 overflows
        {"1" + std::string(308, '0'), "100800", 47},  // (t + 273.15) 8314.472 overflows: rho is 0
        {"22", "6" + std::string(306, '0'), 0},
        {"2" + std::string(304, '0'), "100800", 0},
    };
    for (const Caso& c : casi) {
        DatiProgetto d = test::ProgettoReflex();
        d.txttemperatura = c.temperatura;
        d.txtpressione = c.pressione;
        DatiProgetto letto;
        ErroreFile e;
        const bool aperto = LeggiProgetto(TestoProgetto(d, Inglese()), Inglese(), letto, e);
        EXPECT_EQ(aperto, c.riga == 0) << e.Testo(test::Inglese());
        if (!aperto) {
            EXPECT_EQ(e.riga, c.riga);
            EXPECT_NE(test::InInglese(e.motivo).find("give an air without a density or speed of sound"), std::string::npos)
                << e.Testo(test::Inglese());
        }
    }
}

}  // namespace
}  // namespace bw
