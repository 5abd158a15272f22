// The vented alignment chart: its table, the row it ticks for a design, and
// what its OK sets before the sheet re-designs the box.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/box/AllineamentiReflex.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

// A vented design of one 30 Hz woofer with Vas 50 litres.
DesignState Progetto(int driver = 1)
{
    DesignState s;
    s.NumDriver = driver;
    s.VbReflex = 0.04;
    s.Fb = 33;
    return s;
}

TEST(AllineamentiReflex, TheTwelveRowsInTheWindowsOrder)
{
    const char* opzioni[] = {"VbSuVas0954", "VbSuVas1337", "VbSUVas224", "VbSUVas339",
                             "VbSUVas707",  "VbSuVas9479", "VbSuVas1372", "VbSUVas179",
                             "VbSuVas2062", "VbSuVas260",  "VbSUVas366",  "VbSUVas429"};
    const double a[] = {0.0954, 0.1337, 0.2242, 0.339, 0.7071, 0.9479, 1.372, 1.79, 2.062, 2.6, 0.366, 0.429};
    for (int i = 0; i < RigheAllineamento; ++i) {
        const RigaAllineamento& r = TabellaAllineamenti[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i + 1);
        EXPECT_STREQ(r.opzione, opzioni[i]);
        EXPECT_EQ(r.a, a[i]);
        // The integers the tick rule compares are the ratios themselves.
        EXPECT_EQ(r.a4, std::lround(r.a * 10000));
        EXPECT_EQ(r.h4, std::lround(r.h * 10000));
        // Each caption names its own volume ratio.
        EXPECT_NEAR(std::stod(std::string(r.didascalia).substr(7)), r.a, 1e-12);
        EXPECT_EQ(std::string(r.etichetta), i == 4 ? "Labe5" : "Label" + std::to_string(i + 1));
    }
    EXPECT_STREQ(TabellaAllineamenti[0].famiglia, "Quasi 3° ordine");
    EXPECT_STREQ(TabellaAllineamenti[4].famiglia, "Butterworth 4° ordine");
    EXPECT_STREQ(TabellaAllineamenti[11].famiglia, "Chebyschev 6° ordine");
}

TEST(AllineamentiReflex, OkSetsTheRowsVolumeTuningAndMinus3dBPoint)
{
    struct Caso {
        int riga;       // 0-based
        int driver;
        const char* txtvas;
        const char* txtfs;
        double FsImpedenza;
        double Vb, Fb, F3;  // worked out by hand
        const char *volnetto, *fb, *f3;
    };
    const Caso casi[] = {
        // Row 1: Fb = 2 Fs, F3 = 2.68 Fs; Vb = 0.0954 x 50 litres.
        {0, 1, "0.05", "30", 0, 0.00477, 60, 80.4, "4.77", "60", "80.4"},
        // Rows 5 and 11: Fb = F3 = Fs, the volumes 0.7071 and 0.366 Vas.
        {4, 1, "0.05", "30", 0, 0.035355, 30, 30, "35.355", "30", "30"},
        {10, 1, "0.05", "30", 0, 0.0183, 30, 30, "18.3", "30", "30"},
        // Two drivers on row 5: twice the volume, 70.71 litres.
        {4, 2, "0.05", "30", 0, 0.07071, 30, 30, "70.71", "30", "30"},
        // An imported impedance's Fs wins over the typed one.
        {0, 1, "0.05", "30", 25, 0.00477, 50, 67, "4.77", "50", "67"},
        {9, 1, "0.05", "40", 0, 0.13, 25.52, 20.8, "130", "25.52", "20.8"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("row " + std::to_string(c.riga + 1) + ", " + std::to_string(c.driver) + " drivers");
        DesignState s = Progetto(c.driver);
        s.FsImpedenza = c.FsImpedenza;
        const PianoAllineamento p = PianificaAllineamento(s, c.riga, TipoBlocco::Reflex, c.txtvas, c.txtfs);
        ASSERT_TRUE(p.applica);
        EXPECT_EQ(p.rifiuto, RifiutoAllineamento::Nessuno);
        EXPECT_FALSE(AvvisoAllineamento(p.rifiuto, test::TabellaInglese()));
        EXPECT_NEAR(p.VbReflex, c.Vb, 1e-15);
        EXPECT_NEAR(p.Fb, c.Fb, 1e-12);
        EXPECT_NEAR(p.F3Reflex, c.F3, 1e-12);
        EXPECT_EQ(p.txtvolnetto, c.volnetto);
        EXPECT_EQ(p.txtfb, c.fb);
        EXPECT_EQ(p.txtF3dB, c.f3);
        ApplicaAllineamento(s, p);
        EXPECT_EQ(s.VbReflex, p.VbReflex);
        EXPECT_EQ(s.Fb, p.Fb);
        EXPECT_EQ(s.F3Reflex, p.F3Reflex);
    }
}

// A row that cannot apply writes nothing and says why: the design's box is
// no longer vented (the chart is a window of its own, the sheet may have
// dropped the box or designed a closed one), or there is no Vas or Fs. No
// row ticked says nothing.
TEST(AllineamentiReflex, ARowThatCannotApplyWritesNothingAndSaysWhy)
{
    struct Caso {
        const char* perche;
        int riga;
        TipoBlocco cassa;
        const char *txtvas, *txtfs;
        int driver;
        const char* messaggio;  // nullptr: none
    };
    const char* const nonReflex = "Feature available only for Vented Box";
    const char* const senzaDriver = "The box cannot be computed from these values. Check the transducer "
                                    "parameters, the volumes and the air conditions.";
    const Caso casi[] = {
        {"no row ticked", -1, TipoBlocco::Reflex, "0.05", "30", 1, nullptr},
        {"no such row", 12, TipoBlocco::Reflex, "0.05", "30", 1, nullptr},
        {"no row ticked, no vented box", -1, TipoBlocco::Chiusa, "0.05", "30", 1, nullptr},
        {"the design's box is closed", 0, TipoBlocco::Chiusa, "0.05", "30", 1, nonReflex},
        {"no box designed", 0, TipoBlocco::Nessuno, "0.05", "30", 1, nonReflex},
        {"Vas emptied", 0, TipoBlocco::Reflex, "", "30", 1, senzaDriver},
        {"Vas 0", 0, TipoBlocco::Reflex, "0", "30", 1, senzaDriver},
        {"no Fs", 0, TipoBlocco::Reflex, "0.05", "", 1, senzaDriver},
        {"no drivers", 0, TipoBlocco::Reflex, "0.05", "30", 0, senzaDriver},
        {"a volume beyond any number", 0, TipoBlocco::Reflex, "1e308", "30", 4, senzaDriver},
    };
    const StringTable str = test::TabellaInglese();
    for (const Caso& c : casi) {
        DesignState s = Progetto(c.driver);
        s.F3Reflex = 36;
        const PianoAllineamento p = PianificaAllineamento(s, c.riga, c.cassa, c.txtvas, c.txtfs);
        EXPECT_FALSE(p.applica) << c.perche;
        const std::optional<Avviso> a = AvvisoAllineamento(p.rifiuto, str);
        if (c.messaggio) {
            ASSERT_TRUE(a) << c.perche;
            EXPECT_EQ(a->testo, c.messaggio) << c.perche;
            const bool reflex = c.messaggio == nonReflex;
            EXPECT_EQ(a->titolo, reflex ? "Information" : "Error") << c.perche;
            EXPECT_EQ(a->icona, reflex ? Icon::Information : Icon::Critical) << c.perche;
        } else {
            EXPECT_FALSE(a) << c.perche;
        }
        EXPECT_TRUE(p.txtfb.empty() && p.txtF3dB.empty() && p.txtvolnetto.empty()) << c.perche;
        ApplicaAllineamento(s, p);
        EXPECT_EQ(s.VbReflex, 0.04) << c.perche;
        EXPECT_EQ(s.Fb, 33) << c.perche;
        EXPECT_EQ(s.F3Reflex, 36) << c.perche;
    }
}

TEST(AllineamentiReflex, OpeningTicksTheRowTheDesignLiesOnToFourDecimals)
{
    struct Caso {
        double Vb, Fb, FsImpedenza;
        int riga;
        const char *testoVb, *testoFb;
        double rapportoVb, rapportoFb;
    };
    // Vas 50 litres, one driver, Fs 30 Hz (typed) unless imported.
    const Caso casi[] = {
        {0.0954 * 0.05, 60, 0, 0, "0.0954", "2", 0.0954, 2},            // exactly row 1
        {0.70712 * 0.05, 30, 0, 4, "0.70712", "1", 0.7071, 1},          // shown unrounded, ticks row 5
        {0.70714 * 0.05, 30.0012, 0, 4, "0.70714", "1.00004", 0.7071, 1},
        {0.70716 * 0.05, 30, 0, -1, "0.70716", "1", 0.7072, 1},         // rounds to 0.7072
        {0.7071 * 0.05, 30.0018, 0, -1, "0.7071", "1.00006", 0.7071, 1.0001},
        {0.366 * 0.05, 30, 0, 10, "0.366", "1", 0.366, 1},               // row 11 shares h with row 5
        {0.2 * 0.05, 40, 0, -1, "0.2", "1.33333", 0.2, 1.3333},          // between rows
        {0.339 * 0.05, 24.6, 20, 3, "0.339", "1.23", 0.339, 1.23},       // the imported Fs
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testoVb);
        DesignState s = Progetto();
        s.VbReflex = c.Vb;
        s.Fb = c.Fb;
        s.FsImpedenza = c.FsImpedenza;
        const AperturaAllineamenti a = ApriAllineamenti(s, s, "0.05", "30");
        EXPECT_TRUE(a.definita);
        EXPECT_EQ(a.riga, c.riga);
        EXPECT_EQ(a.txtVbsuVas, c.testoVb);
        EXPECT_EQ(a.txtFbSuFs, c.testoFb);
        EXPECT_NEAR(a.RapportoVbVas, c.rapportoVb, 1e-15);
        EXPECT_NEAR(a.RapportoFbFs, c.rapportoFb, 1e-15);
        ApplicaApertura(s, a);
        EXPECT_EQ(s.RapportoVbVas, a.RapportoVbVas);
        EXPECT_EQ(s.RapportoFbFs, a.RapportoFbFs);
    }
    // Two drivers: the same box is half the ratio.
    DesignState s = Progetto(2);
    s.VbReflex = 0.07071;
    s.Fb = 30;
    EXPECT_EQ(ApriAllineamenti(s, s, "0.05", "30").riga, 4);
}

TEST(AllineamentiReflex, AHalfAtTheFourthDecimalGoesToTheEvenNeighbour)
{
    // 0.33905 * 10000 and 0.70705 * 10000 are exactly 3390.5 and 7070.5 in
    // double precision: the first rounds to 3390 (row 4), the second to 7070
    // (no row; rounding a half up would have ticked row 5 instead).
    ASSERT_EQ(0.33905 * 10000, 3390.5);
    ASSERT_EQ(0.70705 * 10000, 7070.5);
    EXPECT_EQ(RigaDaRapporti(0.33905, 1.23), 3);
    EXPECT_EQ(RigaDaRapporti(0.70705, 1), -1);
    EXPECT_EQ(RigaDaRapporti(0.339049, 1.23), 3);
    EXPECT_EQ(RigaDaRapporti(0.33906, 1.23), -1);
    EXPECT_EQ(RigaDaRapporti(0.0954, 1.73), -1);  // both ratios must match one row
}

TEST(AllineamentiReflex, WithoutVasOrFsTheChartShowsStarsAndTicksNothing)
{
    struct Caso {
        const char *txtvas, *txtfs;
        int driver;
    };
    for (const Caso& c : {Caso{"", "30", 1}, Caso{"0", "30", 1}, Caso{"0.05", "", 1}, Caso{"0.05", "0", 2},
                          Caso{"0.05", "30", 0}}) {
        DesignState s = Progetto(c.driver);
        s.RapportoVbVas = 0.5;
        s.RapportoFbFs = 0.75;
        const AperturaAllineamenti a = ApriAllineamenti(s, s, c.txtvas, c.txtfs);
        EXPECT_FALSE(a.definita) << c.txtvas << " / " << c.txtfs;
        EXPECT_EQ(a.txtVbsuVas, "****");
        EXPECT_EQ(a.txtFbSuFs, "****");
        EXPECT_EQ(a.riga, -1);
        ApplicaApertura(s, a);
        EXPECT_EQ(s.RapportoVbVas, 0.5);
        EXPECT_EQ(s.RapportoFbFs, 0.75);
        // Its OK then only closes.
        EXPECT_FALSE(PianificaAllineamento(s, 4, TipoBlocco::Reflex, c.txtvas, c.txtfs).applica);
    }
}

}  // namespace
}  // namespace bw
