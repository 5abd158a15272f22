// Closed box: the numbers a builder checks against a calculator.
#include <gtest/gtest.h>

#include <cmath>

#include "model/box/CassaChiusa.h"
#include "model/state/Numeri.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

using test::Banco;
using test::Istantanea;
using test::LivelloChiusa;

// The net volume of the closed box written out by hand:
// Vb = VasT / (1.15 (Qtc / Qts)^2 - 1).
double VolumeChiusa(double VasT, double Qtc, double Qts)
{
    return VasT / (1.15 * (Qtc / Qts) * (Qtc / Qts) - 1);
}

TEST(CassaChiusa, WorkedExampleOfAFirstDesign)
{
    // Fs 30 Hz, Vas 50 l, Qts 0.35, Qtc 0.707, empty box: by hand
    // Vb = 0.05 / (1.15 * 2.02^2 - 1) = 13.5411 l, and with Vab = Vb the
    // resonance is Fs * Qtc / Qts = 60.6 Hz.
    Banco b;
    ASSERT_TRUE(ProgettaCassaChiusa(b.m));
    EXPECT_TRUE(b.msg.mostrati.empty());
    EXPECT_DOUBLE_EQ(b.s.Qtc, 0.707);
    EXPECT_NEAR(b.s.VbChiusa, 0.0135411080959577, 1e-15);
    EXPECT_NEAR(b.s.VolApparenteChiusa, b.s.VbChiusa, 1e-15);
    EXPECT_NEAR(b.s.Fc, 60.6, 1e-9);
    // -3 dB where the textbook second-order high-pass is 3 dB down.
    const double f3 = test::MenoTre([](double f) { return LivelloChiusa(f, 60.6, 0.707); }, 1, 500);
    EXPECT_NEAR(b.s.F3Chiusa, f3, 1e-6);
    EXPECT_NEAR(b.s.F3Chiusa, 60.6092, 1e-4);

    EXPECT_EQ(b.testo("txtvolnetto"), "13.5411");
    EXPECT_EQ(b.testo("txtvolappa"), "13.5411");
    EXPECT_EQ(b.testo("txtfb"), "60.6");
    EXPECT_EQ(b.testo("txtfreriso"), "42.6380");  // sqrt(60.6 * 30)
    EXPECT_EQ(b.testo("txtvoloccu"), "1.2");
    // The gross volume adds the three texts shown: 1.2 + 13.5411 + 0.5.
    EXPECT_EQ(b.testo("txtboxvolume"), "15.2411");
    // ... and the inner dimensions follow from it (1.62 : 1 : 0.62).
    const double a = std::cbrt(15.2411);
    EXPECT_NEAR(b.s.LarghezzaCassa, 10 * a, 1e-9);
    EXPECT_EQ(b.testo("txtl"), "24.8");
    EXPECT_EQ(b.testo("txth"), "40.2");  // 40.1726...
    EXPECT_EQ(b.testo("txtp"), "15.4");  // 15.3747...
    EXPECT_TRUE(b.ridisegnato());
    EXPECT_EQ(b.s.OffsetGrafico, 65);
}

TEST(CassaChiusa, VolumeAndResonanceAcrossDriversAndFillings)
{
    struct Caso {
        int driver;
        double Qtc, k;
    };
    for (const Caso c : {Caso{1, 0.5, CoeffKVuota}, Caso{1, 1.0, CoeffKVuota}, Caso{2, 0.707, CoeffKVuota},
                         Caso{3, 1.4, 1.27272727}, Caso{1, 0.707, 1.050617609}}) {
        Banco b;
        b.s.NumDriver = c.driver;
        b.s.CoeffK = c.k;
        b.foglio().c["cmballi"].text = FormattaNumero(c.Qtc);
        ASSERT_TRUE(ProgettaCassaChiusa(b.m));
        const double VasT = c.driver * 0.05;
        const double Vb = VolumeChiusa(VasT, c.Qtc, 0.35);
        const double Vab = Vb * 1.400823478 / c.k;  // filling makes the box look larger
        const double Fc = 30 * std::sqrt((VasT / Vab + 1) / 1.15);
        EXPECT_NEAR(b.s.VbChiusa, Vb, 1e-14) << c.driver << " " << c.Qtc;
        EXPECT_NEAR(b.s.VolApparenteChiusa, Vab, 1e-14);
        EXPECT_NEAR(b.s.Fc, Fc, 1e-9);
        const double f3 = test::MenoTre([&](double f) { return LivelloChiusa(f, Fc, c.Qtc); }, 1, 1000);
        EXPECT_NEAR(b.s.F3Chiusa, f3, 1e-6);
        if (c.k == CoeffKVuota) {
            EXPECT_NEAR(b.s.Fc, 30 * c.Qtc / 0.35, 1e-9);  // empty box: Fc = Fs Qtc / Qts
        }
    }
}

TEST(CassaChiusa, TwoDriversDoubleTheVolumeAtTheSameTuning)
{
    Banco uno, due;
    due.s.NumDriver = 2;
    ASSERT_TRUE(ProgettaCassaChiusa(uno.m));
    ASSERT_TRUE(ProgettaCassaChiusa(due.m));
    EXPECT_NEAR(due.s.VbChiusa, 2 * uno.s.VbChiusa, 1e-15);
    EXPECT_NEAR(due.s.Fc, uno.s.Fc, 1e-9);
    EXPECT_EQ(due.testo("txtvoloccu"), "2.4");
}

TEST(CassaChiusa, ResponseFollowsTheTextbookHighPassOnTheSharedGrid)
{
    // Graph height: the largest level rounded, + 25. Qtc up to 0.707 never
    // rises above the 40 of high frequencies; Qtc 2 peaks 6.3 dB above it.
    struct Caso {
        double Qtc;
        int offset;
    };
    for (const Caso c : {Caso{0.5, 65}, Caso{0.707, 65}, Caso{1.0, 66}, Caso{1.4, 69}, Caso{2.0, 71}}) {
        Banco b;
        ASSERT_TRUE(RispostaCassaChiusa(b.m, c.Qtc, 60.6));
        ASSERT_EQ(b.s.CassaX.size(), 6828u);
        ASSERT_EQ(b.s.CassaY.size(), 6828u);
        EXPECT_EQ(b.s.CassaX.back(), 0);  // the spare element
        EXPECT_EQ(b.s.CassaY.back(), 0);
        for (std::size_t i : {0u, 81u, 82u, 500u, 6826u}) {
            const double f = 0.7324 * (i + 1.0);
            EXPECT_NEAR(b.s.CassaX[i], 20 * std::log10(f), 1e-9) << i;
            EXPECT_NEAR(b.s.CassaY[i], LivelloChiusa(f, 60.6, c.Qtc) + 40, 1e-9) << i;
        }
        EXPECT_EQ(b.s.OffsetGrafico, c.offset) << c.Qtc;
        EXPECT_FALSE(b.ridisegnato());  // the callers redraw
    }
    // At Fc the level is 20 log10(Qtc) above the pass band.
    Banco b;
    const double Fc = 0.7324 * 83;  // a grid frequency
    ASSERT_TRUE(RispostaCassaChiusa(b.m, 0.707, Fc));
    EXPECT_NEAR(b.s.CassaY[82], 20 * std::log10(0.707) + 40, 1e-9);
}

TEST(CassaChiusa, AlignmentNoClosedBoxCanGiveIsRefusedAndChangesNothing)
{
    // Qts 0.35: a box only stiffens the driver, so Fc / Fs = Qtc / Qts
    // must be above 1; the lowest Qtc is 0.35 itself, refused too (below
    // 0.35 / sqrt(1.15) = 0.326377 the volume formula has no box at all).
    for (const char* qtc : {"0.35", "0.34", "0.33", "0.3", "0.32", "0.2", "", "0", "-1"}) {
        Banco b;
        b.foglio().c["cmballi"].text = qtc;
        const std::string prima = Istantanea(b);
        EXPECT_FALSE(ProgettaCassaChiusa(b.m));
        ASSERT_EQ(b.msg.mostrati.size(), 1u) << qtc;
        EXPECT_EQ(b.msg.mostrati[0].testo,
                  "This transducer cannot reach the chosen Qtc in a closed box. Choose a Qtc greater "
                  "than 0.35");
        EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");
        EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);
        EXPECT_EQ(Istantanea(b), prima);
        EXPECT_TRUE(b.foglio().writes.empty());
    }
    Banco b;
    b.foglio().c["cmballi"].text = "0.36";  // just above the limit: a (large) box
    EXPECT_TRUE(ProgettaCassaChiusa(b.m));
    EXPECT_NEAR(b.s.VbChiusa, VolumeChiusa(0.05, 0.36, 0.35), 1e-12);
    // Empty box (Vab = Vb): its resonance just above the driver's.
    EXPECT_NEAR(b.s.Fc, 30 * 0.36 / 0.35, 1e-9);
}

// The net volume at which a closed box would resonate at Fs itself, by hand:
// Fc = Fs sqrt((VasT / Vab + 1) / 1.15) = Fs when VasT / Vab = 0.15, and
// Vab = Vb 1.400823478 / k, so Vb = VasT k / (0.15 * 1.400823478).
double VolumeAlLimite(double VasT, double k)
{
    return VasT / 0.15 * (k / 1.400823478);
}

// Every closed design that keeps a net volume (a volume typed, drivers
// added or taken away, a project opened, the box updated, a new filling)
// takes a box just inside the limit, its resonance just above Fs, and
// refuses one just beyond it with message 292 naming the limit in litres,
// changing nothing.
TEST(CassaChiusa, ANetVolumeTooLargeForTheDriversIsRefusedAtTheEdge)
{
    struct Caso {
        int driver;
        double k;
    };
    for (const Caso c : {Caso{1, CoeffKVuota}, Caso{2, CoeffKVuota}, Caso{3, 1.27272727},
                         Caso{1, 1.050617609}, Caso{4, 1.166666666}}) {
        SCOPED_TRACE(std::to_string(c.driver) + " drivers, k " + std::to_string(c.k));
        const double VasT = c.driver * 0.05;
        const double limite = VolumeAlLimite(VasT, c.k);
        EXPECT_NEAR(VolumeChiusaMassimo(VasT, c.k), limite, 1e-13 * limite);
        const double dentro = limite * (1 - 1e-9), fuori = limite * (1 + 1e-9);
        EXPECT_TRUE(VolumeChiusaAmmesso(dentro, VasT, c.k));
        EXPECT_FALSE(VolumeChiusaAmmesso(fuori, VasT, c.k));
        EXPECT_FALSE(VolumeChiusaAmmesso(limite * 2, VasT, c.k));

        const std::string messaggio =
            "This net volume is too large for a closed box of this transducer: its Qtc would fall below "
            "the transducer's Qts and its resonance below Fs. Choose a net volume in litres smaller "
            "than " + FormattaNumero(limite * 1000);
        // Each road, with the volume just beyond the limit, then just inside.
        // (An opened or updated box keeps the net volume of the state.)
        struct Strada {
            const char* nome;
            bool nelloStato;
            bool (*progetta)(Banco&, double Vb);
        };
        const Strada strade[] = {
            {"volume kept", false, [](Banco& b, double Vb) { return RiprogettaChiusaDaVolume(b.m, Vb); }},
            {"new filling", false, [](Banco& b, double Vb) { return CambiaKCassaChiusa(b.m, Vb); }},
            {"opened", true, [](Banco& b, double) { return RicalcolaCassaChiusa(b.m); }},
            {"updated", true, [](Banco& b, double) { return AggiornaCassaChiusa(b.m); }},
        };
        for (const Strada& st : strade) {
            SCOPED_TRACE(st.nome);
            Banco b;
            b.s.NumDriver = c.driver;
            b.s.CoeffK = c.k;
            b.foglio().c["cmballi"].text = "0.5";
            if (st.nelloStato)
                b.s.VbChiusa = fuori;
            const std::string prima = Istantanea(b);
            EXPECT_FALSE(st.progetta(b, fuori));
            ASSERT_EQ(b.msg.mostrati.size(), 1u);
            EXPECT_EQ(b.msg.mostrati[0].testo, messaggio);
            EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");
            EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);
            EXPECT_EQ(Istantanea(b), prima);

            if (st.nelloStato)
                b.s.VbChiusa = dentro;
            ASSERT_TRUE(st.progetta(b, dentro));
            EXPECT_EQ(b.msg.mostrati.size(), 1u);
            EXPECT_GT(b.s.Fc, 30);
            EXPECT_NEAR(b.s.Fc, 30, 1e-6);
        }
        // The alignment the kept volume gives stays above Qts.
        Banco b;
        b.s.NumDriver = c.driver;
        b.s.CoeffK = c.k;
        ASSERT_TRUE(RiprogettaChiusaDaVolume(b.m, dentro));
        EXPECT_GT(b.s.Qtc, 0.35);
        EXPECT_NEAR(b.s.Qtc, 0.35, 1e-6);
    }
}

// The 5.25-inch woofer of a builder's walk: Fs 56.4 Hz, Qts 0.51781, Vas
// 9.6 litres typed. A 67.2-litre closed box would have Qtc 0.51619 and Fc
// 56.22 Hz, both below the driver's: the largest box is 9.6 / 0.15 = 64
// litres.
TEST(CassaChiusa, ARealWooferKeepsItsClosedBoxAboveItsOwnResonance)
{
    Banco b;
    b.s.Vas = 0.0096;
    b.s.Qts = 0.51781;
    b.foglio().c["txtfs"].text = "56.4";
    const std::string prima = Istantanea(b);
    EXPECT_FALSE(RiprogettaChiusaDaVolume(b.m, 0.0672));
    ASSERT_EQ(b.msg.mostrati.size(), 1u);
    EXPECT_EQ(b.msg.mostrati[0].testo.substr(b.msg.mostrati[0].testo.size() - 3), " 64");
    EXPECT_EQ(Istantanea(b), prima);
    ASSERT_TRUE(RiprogettaChiusaDaVolume(b.m, 0.0639));
    EXPECT_NEAR(b.s.Fc, 56.4 * std::sqrt((9.6 / 63.9 + 1) / 1.15), 1e-9);
    EXPECT_GT(b.s.Fc, 56.4);
    EXPECT_GT(b.s.Qtc, 0.51781);
}

// A filled box works against a larger air spring than the empty box its
// alignment's volume is worked out for, so a Qtc just above Qts would put
// its resonance below Fs: the lowest Qtc there is grows with the filling,
// Qts sqrt((1 + 0.15 * 1.400823478 / k) / 1.15), and the message names it.
TEST(CassaChiusa, AFilledBoxNeedsAQtcHigherThanQts)
{
    const double k = 1.050617609;
    const double minimo = 0.35 * std::sqrt((1 + 0.15 * 1.400823478 / k) / 1.15);  // 0.35757...
    EXPECT_NEAR(QtcMinimoRiempita(0.35, k), minimo, 1e-12);
    EXPECT_EQ(QtcMinimoRiempita(0.35, CoeffKVuota), 0.35);
    for (double Qtc : {0.351, 0.357}) {
        Banco b;
        b.s.CoeffK = k;
        b.foglio().c["cmballi"].text = FormattaNumero(Qtc);
        const std::string prima = Istantanea(b);
        EXPECT_FALSE(ProgettaCassaChiusa(b.m)) << Qtc;
        ASSERT_EQ(b.msg.mostrati.size(), 1u);
        EXPECT_EQ(b.msg.mostrati[0].testo,
                  "This transducer cannot reach the chosen Qtc in a closed box. Choose a Qtc greater than " +
                      FormattaNumero(minimo));
        EXPECT_EQ(Istantanea(b), prima);
    }
    Banco b;
    b.s.CoeffK = k;
    b.foglio().c["cmballi"].text = "0.358";
    ASSERT_TRUE(ProgettaCassaChiusa(b.m));
    EXPECT_GT(b.s.Fc, 30);
}

TEST(CassaChiusa, ValuesThatCannotMakeABoxChangeNothing)
{
    struct Caso {
        const char* nome;
        void (*prepara)(Banco&);
    };
    const Caso casi[] = {
        {"Qts 0", [](Banco& b) { b.s.Qts = 0; }},
        {"Vas 0", [](Banco& b) { b.s.Vas = 0; }},
        {"no drivers", [](Banco& b) { b.s.NumDriver = 0; }},
        {"Fs empty", [](Banco& b) { b.foglio().c["txtfs"].text = ""; }},
        {"Fs negative", [](Banco& b) { b.foglio().c["txtfs"].text = "-30"; }},
        {"filling 0", [](Banco& b) { b.s.CoeffK = 0; }},
    };
    for (const auto& c : casi) {
        Banco b;
        c.prepara(b);
        const std::string prima = Istantanea(b);
        EXPECT_FALSE(ProgettaCassaChiusa(b.m)) << c.nome;
        ASSERT_EQ(b.msg.mostrati.size(), 1u) << c.nome;
        EXPECT_EQ(b.msg.mostrati[0].testo, b.str(284)) << c.nome;
        EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);
        EXPECT_EQ(Istantanea(b), prima) << c.nome;
    }
    // The re-computations of a box already designed refuse the same way.
    for (auto procedura : {&RicalcolaCassaChiusa, &AggiornaCassaChiusa}) {
        Banco b;
        ASSERT_TRUE(ProgettaCassaChiusa(b.m));
        b.w.events.clear();
        b.s.VbChiusa = 0;
        const std::string prima = Istantanea(b);
        EXPECT_FALSE(procedura(b.m));
        EXPECT_EQ(b.msg.mostrati.size(), 1u);
        EXPECT_EQ(Istantanea(b), prima);
    }
    Banco b;
    ASSERT_TRUE(ProgettaCassaChiusa(b.m));
    b.w.events.clear();
    const std::string prima = Istantanea(b);
    EXPECT_FALSE(CambiaKCassaChiusa(b.m, -0.01));
    EXPECT_FALSE(RispostaCassaChiusa(b.m, 0, 60));
    EXPECT_EQ(Istantanea(b), prima);
}

TEST(CassaChiusa, ALevelTooLowForTheLogarithmAbandonsTheCurve)
{
    // A resonance so high that the lowest points underflow to a level of 0.
    Banco b;
    ASSERT_TRUE(RispostaCassaChiusa(b.m, 0.707, 60.6));
    const std::string prima = Istantanea(b);
    EXPECT_FALSE(RispostaCassaChiusa(b.m, 0.707, 1e200));
    ASSERT_EQ(b.msg.mostrati.size(), 1u);
    EXPECT_EQ(b.msg.mostrati[0].testo, "Error, logarithm of a number less than or equal to zero");
    EXPECT_EQ(Istantanea(b), prima);
}

TEST(CassaChiusa, RecomputationsKeepTheVolumeAndRenewTheMinusThreeDecibels)
{
    // A project opened, then the air or an option changed: the net volume
    // stays, Fc follows the new alignment and filling, and the -3 dB of the
    // box window is never the one of an earlier design.
    for (bool aggiorna : {false, true}) {
        Banco b;
        b.s.VbChiusa = 0.02;
        b.s.F3Chiusa = 999;
        b.s.CoeffK = 1.166666666;
        b.foglio().c["cmballi"].text = "1.0";
        ASSERT_TRUE(aggiorna ? AggiornaCassaChiusa(b.m) : RicalcolaCassaChiusa(b.m));
        const double Vab = 0.02 * 1.400823478 / 1.166666666;
        const double Fc = 30 * std::sqrt((0.05 / Vab + 1) / 1.15);
        EXPECT_DOUBLE_EQ(b.s.VbChiusa, 0.02);
        EXPECT_NEAR(b.s.VolApparenteChiusa, Vab, 1e-15);
        EXPECT_NEAR(b.s.Fc, Fc, 1e-9);
        EXPECT_NEAR(b.s.F3Chiusa, 0.786151 * Fc, 1e-5 * Fc);  // Qtc 1: F3 = 0.7862 Fc
        EXPECT_DOUBLE_EQ(b.s.Qtc, 1.0);
        EXPECT_TRUE(b.ridisegnato());
        EXPECT_NEAR(b.s.CassaY[100], LivelloChiusa(0.7324 * 101, Fc, 1.0) + 40, 1e-9);
        if (aggiorna) {
            EXPECT_EQ(b.testo("txtvolnetto"), "20");
            EXPECT_EQ(b.testo("txtvolappa"), "24.0141");
            EXPECT_EQ(b.testo("txtfb"), FormattaNumero(Fc));
            EXPECT_EQ(b.testo("txtfreriso"), FormattaNumero(std::sqrt(Fc * 30)));
            EXPECT_TRUE(b.testo("txtl").empty());  // the inner dimensions stay
        } else {
            EXPECT_TRUE(b.foglio().writes.empty());  // an opened project shows its fields as saved
        }
    }
}

TEST(CassaChiusa, NewFillingShowsTheApparentVolumeOfTheDisplayedNetVolume)
{
    // 12.3456789 l shows as 12.3456; 12.3456 * 1.400823478 / 1.050617609 =
    // 16.46079999..., shown 16.4607 (the exact net volume would give 16.4609).
    Banco b;
    b.s.CoeffK = 1.050617609;
    b.s.F3Chiusa = 999;
    ASSERT_TRUE(CambiaKCassaChiusa(b.m, 0.0123456789));
    EXPECT_EQ(b.testo("txtvolnetto"), "12.3456");
    EXPECT_EQ(b.testo("txtvolappa"), "16.4607");
    EXPECT_DOUBLE_EQ(b.s.VbChiusa, 0.0123456789);
    // Fc, F3 and the pole from the exact volume.
    const double Vab = 0.0123456789 * 1.400823478 / 1.050617609;
    const double Fc = 30 * std::sqrt((0.05 / Vab + 1) / 1.15);
    EXPECT_NEAR(b.s.Fc, Fc, 1e-9);
    EXPECT_NEAR(b.s.F3Chiusa, 1.00015 * Fc, 1e-4 * Fc);
    EXPECT_EQ(b.testo("txtfreriso"), FormattaNumero(std::sqrt(Fc * 30)));
    EXPECT_EQ(b.testo("txtboxvolume"), "14.0456");  // 1.2 + 12.3456 + 0.5
    EXPECT_EQ(b.testo("txtl"), "24.1");             // cube root of 14.0456 l
}

TEST(CassaChiusa, AnImportedFsWinsOverTheTypedOne)
{
    Banco b;
    b.s.FsImpedenza = 30;
    b.foglio().c["txtfs"].text = "45";
    ASSERT_TRUE(ProgettaCassaChiusa(b.m));
    EXPECT_NEAR(b.s.Fc, 60.6, 1e-9);
    EXPECT_EQ(b.testo("txtfreriso"), "42.6380");
}

}  // namespace
}  // namespace bw
