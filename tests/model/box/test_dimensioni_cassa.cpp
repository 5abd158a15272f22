// Inner dimensions, the trapezoidal depth, and the rounding rules the box
// fields and graph heights rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "model/box/CalcoliCassa.h"
#include "model/box/DimensioniCassa.h"
#include "model/state/Numeri.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

using test::Banco;

constexpr double Pi = 3.14159265358979323846;

TEST(Arrotondamenti, OneDecimalJudgesTiesOnTenTimesTheValue)
{
    // The double nearest 0.35 lies below it, but 0.35 * 10 is exactly 3.5:
    // the rule rounds the half to the even 4, as the decimal value reads.
    struct Caso {
        double x, atteso;
    };
    for (const Caso c : {Caso{0.25, 0.2}, Caso{0.35, 0.4}, Caso{0.45, 0.4}, Caso{0.15, 0.2},
                         Caso{1.15, 1.2}, Caso{18.599999999999998, 18.6}, Caso{2.675, 2.7},
                         Caso{48.6, 48.6}, Caso{-0.25, -0.2}, Caso{36.8403, 36.8}, Caso{0.04, 0.0}})
        EXPECT_EQ(ArrotondaUnDecimale(c.x), c.atteso) << c.x;
}

TEST(Arrotondamenti, GraphHeightSendsAHalfToTheEvenInteger)
{
    struct Caso {
        double massimo;
        int offset;
    };
    for (const Caso c : {Caso{40.5, 65}, Caso{41.5, 67}, Caso{42.5, 67}, Caso{43.5, 69}, Caso{40.49, 65},
                         Caso{40.51, 66}, Caso{0, 25}})
        EXPECT_EQ(OffsetDaMassimo(c.massimo), c.offset) << c.massimo;
    EXPECT_EQ(OffsetDaMassimo(99.5, 10), 110);
}

TEST(Arrotondamenti, ALengthFieldHoldsANumberOnlyWhenValReadsOne)
{
    for (const char* si : {"12", " 3.5", ".5", "-2", "+ 7", "0", "1e3", "12 cm"})
        EXPECT_TRUE(ContieneNumero(si)) << si;
    for (const char* no : {"", "   ", "Troppo corto", ".", "-", "abc", "-.", "E5"})
        EXPECT_FALSE(ContieneNumero(no)) << no;
}

struct CasoDimensioni {
    const char* volume;
    const char* rapporto;
    const char *l, *h, *p;
};

TEST(DimensioniCassa, StandardProportionsFromTheGrossVolume)
{
    // 27 litres is a cube of 3 dm: 1.62 : 1 : 0.62 gives 30 x 48.6 x 18.6 cm
    // (W H D = 1.0044 V), 1.25 : 1 : 0.8 gives 30 x 37.5 x 24 (exactly V).
    const CasoDimensioni casi[] = {
        {"27", "1.62  1  0.62", "30", "48.6", "18.6"},
        {"27", "1.25  1  0.8", "30", "37.5", "24"},
        {"50", "1.62  1  0.62", "36.8", "59.7", "22.8"},
        {"0.5", "1.25  1  0.8", "7.9", "9.9", "6.3"},
    };
    for (const auto& c : casi) {
        Banco b;
        b.foglio().c["txtboxvolume"].text = c.volume;
        b.foglio().c["cmbrappo"].text = c.rapporto;
        DimensioniCassa(b.m);
        EXPECT_EQ(b.testo("txtl"), c.l) << c.volume << " " << c.rapporto;
        EXPECT_EQ(b.testo("txth"), c.h);
        EXPECT_EQ(b.testo("txtp"), c.p);
        const double a = std::cbrt(Val(c.volume));
        const double r = std::string(c.rapporto) == "1.25  1  0.8" ? 1.25 : 1.62;
        EXPECT_NEAR(b.s.LarghezzaCassa, 10 * a, 1e-12);  // stored unrounded
        EXPECT_NEAR(b.s.AltezzaCassa, 10 * a * r, 1e-12);
    }
    Banco b;
    b.foglio().c["txtboxvolume"].text = "27";
    DimensioniCassa(b.m);
    EXPECT_NEAR(b.s.ProfonditaCassa, 18.6, 1e-12);
    EXPECT_NEAR(b.s.LarghezzaCassa * b.s.AltezzaCassa * b.s.ProfonditaCassa, 1.0044 * 27000, 1e-9);
}

TEST(DimensioniCassa, EveryCallReturnsTheSheetToThePrismaticShape)
{
    // Also when nothing can be computed: a volume that is not a positive
    // number, or a ratio typed by hand, leaves the dimensions as they were.
    for (const char* volume : {"40", "0", "-5", "abc", ""}) {
        for (const char* rapporto : {"1.62  1  0.62", "2  1  1"}) {
            Banco b;
            auto& f = b.foglio();
            f.c["imgbox(0)"].visible = false;
            f.c["txtld"].text = "20";
            f.c["cmbforma"].text = "Trapezoidal";
            f.c["txtl"].text = "11.1";
            f.c["cmbrappo"].text = rapporto;
            f.c["txtboxvolume"].text = volume;
            b.s.LarghezzaCassa = 11.1;
            DimensioniCassa(b.m);
            EXPECT_TRUE(f.c["imgbox(0)"].visible);
            EXPECT_FALSE(f.c["imgbox(1)"].visible);
            EXPECT_EQ(f.c["txtld"].text, "");
            for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
                EXPECT_FALSE(f.c[n].enabled) << n;
            EXPECT_EQ(f.c["cmbforma"].text, "Prismatic");
            const bool calcola = std::string(volume) == "40" && std::string(rapporto) == "1.62  1  0.62";
            EXPECT_EQ(b.s.LarghezzaCassa == 11.1, !calcola) << volume << " " << rapporto;
            EXPECT_EQ(f.c["txtl"].text == "11.1", !calcola);
        }
    }
}

TEST(DimensioniCassa, NonStandardIsWorkedOutAsTheFirstRatioAndThenShownAsIt)
{
    Banco b;
    auto& f = b.foglio();
    int cambi = 0;
    f.onChange["cmbrappo"] = [&] { ++cambi; };
    f.c["cmbrappo"].text = "Non standard";
    f.c["txtboxvolume"].text = "27";
    DimensioniCassa(b.m);
    EXPECT_EQ(b.testo("txth"), "48.6");
    EXPECT_EQ(f.c["cmbrappo"].text, "1.62  1  0.62");
    EXPECT_EQ(cambi, 1);  // the combo's change rule ran
    Banco z;
    z.foglio().c["cmbrappo"].text = "Non standard";
    z.foglio().c["txtboxvolume"].text = "0";
    DimensioniCassa(z.m);
    EXPECT_EQ(z.foglio().c["cmbrappo"].text, "Non standard");
}

TEST(DimensioniCassa, TrapezoidDepthFromTheFrontWidthSectionAndTilt)
{
    // 50 l in 1.62 proportions: W 36.84, H 59.68, section A = 50000 / H.
    Banco b;
    const double W = 10 * std::cbrt(50.0), H = W * 1.62, A = 50000 / H;
    EXPECT_NEAR(A, 837.78, 0.01);
    const double P = VerificaAngoloTrapezio(b.m, A, W, 15);
    EXPECT_NEAR(P, 28.75, 0.005);
    // The box it describes: rear width W - 2 tan(15) P, and the section of a
    // trapezoid (W + LD) / 2 * P is A again.
    const double LD = W - 2 * std::tan(15 * Pi / 180) * P;
    EXPECT_NEAR(LD, 21.43, 0.01);
    EXPECT_NEAR((W + LD) / 2 * P, A, 1e-9);
    EXPECT_NEAR(2 * A / P - W, LD, 1e-9);
    EXPECT_TRUE(b.msg.mostrati.empty());

    // Too steep: the side walls meet before the section is enclosed.
    EXPECT_EQ(VerificaAngoloTrapezio(b.m, A, W, 30), -1);
    ASSERT_EQ(b.msg.mostrati.size(), 1u);
    EXPECT_EQ(b.msg.mostrati[0].testo, "The value of the angle is too high.");
    EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");
    EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);

    // No tilt, or no box: no division by zero, a message and -1.
    for (const auto& [area, larghezza, gradi] :
         {std::tuple{A, W, 0.0}, std::tuple{A, W, -10.0}, std::tuple{0.0, W, 15.0}, std::tuple{A, 0.0, 15.0}, std::tuple{1e300, 1e300, 15.0}}) {
        Banco z;
        EXPECT_EQ(VerificaAngoloTrapezio(z.m, area, larghezza, gradi), -1);
        ASSERT_EQ(z.msg.mostrati.size(), 1u);
        EXPECT_EQ(z.msg.mostrati[0].testo, z.str(284));
    }
}

}  // namespace
}  // namespace bw
