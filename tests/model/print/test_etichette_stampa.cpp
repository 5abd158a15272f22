// The value labels beside a printed graph: step, spacing, positions and
// texts for the heights the printouts meet, and the heights they refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/print/EtichetteStampa.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

TEST(EtichetteStampa, StepSpacingPositionsAndTexts)
{
    struct Caso {
        const char* dove;
        int H, dy;
        TestoEtichette testo;
        int k, n;
        std::vector<int> y;
        std::vector<std::string> testi;
    };
    const Caso casi[] = {
        // 45000 / 150 = 300: fifteen labels from 4990 up to 790.
        {"box graph, H 150", 150, 0, TestoEtichette::Livello, 1, 300,
         {4990, 4690, 4390, 4090, 3790, 3490, 3190, 2890, 2590, 2290, 1990, 1690, 1390, 1090, 790},
         {"-30", "-20", "-10", "0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "110"}},
        // 45000 / 80 = 562.5, a half to the even 562.
        {"box graph, H 160", 160, 0, TestoEtichette::Livello, 2, 562,
         {4728, 4166, 3604, 3042, 2480, 1918, 1356, 794},
         {"-20", "0", "20", "40", "60", "80", "100", "120"}},
        // 45000 / (320 / 3) = 421.875.
        {"box graph, H 320", 320, 0, TestoEtichette::Livello, 3, 422,
         {4868, 4446, 4024, 3602, 3180, 2758, 2336, 1914, 1492, 1070},
         {"-10", "20", "50", "80", "110", "140", "170", "200", "230", "260"}},
        {"box graph, H 500", 500, 0, TestoEtichette::Livello, 4, 360,
         {4930, 4570, 4210, 3850, 3490, 3130, 2770, 2410, 2050, 1690, 1330, 970},
         {"0", "40", "80", "120", "160", "200", "240", "280", "320", "360", "400", "440"}},
        {"too low for a label", 5, 0, TestoEtichette::Livello, 1, 9000, {}, {}},
        // The project sheet's graph block sits 200 twips lower.
        {"project sheet, H 130", 130, 200, TestoEtichette::Livello, 1, 346,
         {5144, 4798, 4452, 4106, 3760, 3414, 3068, 2722, 2376, 2030, 1684, 1338, 992},
         {"-30", "-20", "-10", "0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}},
        // 45000 / 66 = 681.8.
        {"box graph, H 66", 66, 0, TestoEtichette::Livello, 1, 682,
         {4608, 3926, 3244, 2562, 1880, 1198},
         {"-30", "-20", "-10", "0", "10", "20"}},
        {"impedance, H 60", 60, 0, TestoEtichette::Valore, 1, 750,
         {4540, 3790, 3040, 2290, 1540, 790},
         {"10", "20", "30", "40", "50", "60"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dove);
        const EtichetteValori e = EtichetteValoriStampa(c.H, c.dy, c.testo);
        ASSERT_EQ(e.errore, ErroreEtichette::Nessuno);
        EXPECT_EQ(e.k, c.k);
        EXPECT_EQ(e.n, c.n);
        std::vector<int> y;
        std::vector<std::string> testi;
        for (const EtichettaValore& l : e.etichette) {
            EXPECT_EQ(l.x, 500);
            y.push_back(l.y);
            testi.push_back(l.testo);
        }
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(testi, c.testi);
    }
}

TEST(EtichetteStampa, EachLabelStandsAtItsValueOnThePastedGraph)
{
    // Label j carries the value i = 10 k j; the graph puts that value at
    // 5336 - 4536 i / H. The label's top stands about 46 twips above it (so a
    // text line of the printer's font is centred on it), drifting by less
    // than 50 twips up the scale: well within a text line.
    for (const int H : {66, 90, 150, 200, 333, 480, 700}) {
        const EtichetteValori e = EtichetteValoriStampa(H, 0, TestoEtichette::Valore);
        ASSERT_EQ(e.errore, ErroreEtichette::Nessuno);
        for (const EtichettaValore& l : e.etichette) {
            const double i = std::stod(l.testo);
            const double yValore = 5336 - 4536 * i / H;
            EXPECT_NEAR(l.y, yValore - 46, 50) << H << " " << l.testo;
        }
    }
}

TEST(EtichetteStampa, HeightsTheSixteenBitCountersCannotTake)
{
    struct Caso {
        int H;
        ErroreEtichette errore;
    };
    const Caso casi[] = {
        {0, ErroreEtichette::DivisioneZero},
        {1, ErroreEtichette::Overflow},      // a spacing of 45000 twips
        {-1, ErroreEtichette::Overflow},
        {32767, ErroreEtichette::Overflow},  // the value counter passes 32767 after 32760
        {40000, ErroreEtichette::Overflow},  // no 16-bit height
        {2, ErroreEtichette::Nessuno},       // 22500 fits, and no label is due
        {-50, ErroreEtichette::Nessuno},
        {32759, ErroreEtichette::Nessuno},
    };
    for (const Caso& c : casi) {
        const EtichetteValori e = EtichetteValoriStampa(c.H, 0, TestoEtichette::Livello);
        EXPECT_EQ(e.errore, c.errore) << c.H;
        if (c.errore != ErroreEtichette::Nessuno) {
            EXPECT_TRUE(e.etichette.empty()) << c.H;
        }
    }
    EXPECT_EQ(EtichetteValoriStampa(32759, 0, TestoEtichette::Livello).etichette.size(), 818u);
}

TEST(EtichetteStampa, ThePrintingErrorMessageExistsInBothLanguages)
{
    EXPECT_EQ(test::TabellaInglese()(MessaggioErroreStampa), "An error occurred while printing. ");
    EXPECT_EQ(test::TabellaItaliana()(MessaggioErroreStampa), "La stampa non è andata a buon fine. ");
}

}  // namespace
}  // namespace bw
