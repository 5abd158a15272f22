// The inner-dimension editor's Modify: prismatic and trapezoidal cases
// checked against the box geometry worked out here (volume, section, tilt),
// its refusals, and what applying a plan stores.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/box/ModificaDimensioni.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

using Campi = std::vector<std::pair<std::string, std::string>>;

Campi CampiDi(const PianoModifica& p)
{
    Campi c;
    for (const ScritturaCampo& s : p.campi)
        c.emplace_back(s.campo, s.testo);
    return c;
}

double Tan(double gradi) { return std::tan(gradi * std::numbers::pi / 180); }

DatiModifica Prisma(double litri, const char* rapporto = "1.62  1  0.62")
{
    DatiModifica d;
    d.forma = FormaCassa::Prismatica;
    d.volumeLordo = litri;
    d.rapporto = rapporto;
    return d;
}

DatiModifica Trapezio(double litri, double gradi)
{
    DatiModifica d;
    d.forma = FormaCassa::Trapezoidale;
    d.volumeLordo = litri;
    d.rapporto = "1.62  1  0.62";
    d.gradi = gradi;
    return d;
}

// A trapezoidal box of 60 litres, 40 cm high, 50 cm at the front, side walls
// at 15 degrees: section 1500 cm2, depth from tan(a) P^2 - L P + A = 0.
struct Trapezio60 {
    double A = 1500, L = 50, H = 40;
    double P = (L - std::sqrt(L * L - 4 * Tan(15) * A)) / (2 * Tan(15));
    double LD = L - 2 * P * Tan(15);
};

DesignState Memorizzate(double L, double H, double P, double PT = 0, double LD = 0)
{
    DesignState s;
    s.LarghezzaCassa = L;
    s.AltezzaCassa = H;
    s.ProfonditaCassa = P;
    s.ProfonditaTrapezio = PT;
    s.LarghezzaPosteriore = LD;
    return s;
}

TEST(ModificaDimensioni, PrismaticTwoTypedDimensionsGiveTheThird)
{
    // 60 litres, width 50 and height 40: depth 60000 / 2000 = 30.
    DatiModifica d = Prisma(60);
    d.LarghezzaModificata = d.AltezzaModificata = true;
    d.L = 50, d.H = 40;
    const DesignState s = Memorizzate(33.7, 54.6, 20.9);
    PianoModifica p = PianificaModifica(d, s);
    ASSERT_EQ(p.esito, EsitoModifica::Scrivi);
    EXPECT_EQ(CampiDi(p), (Campi{{"txtl", "50"}, {"txth", "40"}, {"txtp", "30"}, {"cmbrappo", "Non standard"}}));
    EXPECT_EQ(p.LarghezzaCassa, 50);
    EXPECT_EQ(p.AltezzaCassa, 40);
    EXPECT_DOUBLE_EQ(*p.ProfonditaCassa, 30);
    EXPECT_FALSE(p.ProfonditaTrapezio || p.LarghezzaPosteriore);
    EXPECT_FALSE(p.fuocoGradi);
    EXPECT_TRUE(p.azzeraDimensioniCambiate);

    // All three flagged: the typed depth is ignored and worked out again.
    d.ProfonditaModificata = true;
    d.P = 99;
    EXPECT_DOUBLE_EQ(*PianificaModifica(d, s).ProfonditaCassa, 30);

    // A typed 50.25 shows as 50.2 (half to even) and is stored as typed.
    d = Prisma(60);
    d.LarghezzaModificata = d.ProfonditaModificata = true;
    d.L = 50.25, d.P = 30;
    p = PianificaModifica(d, s);
    EXPECT_EQ(p.campi[0].testo, "50.2");
    EXPECT_EQ(p.LarghezzaCassa, 50.25);
    EXPECT_NEAR(*p.AltezzaCassa, 60000 / (50.25 * 30), 1e-12);

    // Height and depth give the width.
    d = Prisma(48);
    d.AltezzaModificata = d.ProfonditaModificata = true;
    d.H = 40, d.P = 30;
    EXPECT_DOUBLE_EQ(*PianificaModifica(d, s).LarghezzaCassa, 40);
}

TEST(ModificaDimensioni, PrismaticOneTypedDimensionFollowsTheSideRatio)
{
    // 64 litres, stored width 40, golden ratio, width typed 50:
    // s = sqrt(64000 / 50) = 35.7771; height 57.7050, depth 22.1818.
    DatiModifica d = Prisma(64);
    d.LarghezzaModificata = true;
    d.L = 50;
    const DesignState s = Memorizzate(40, 64.8, 24.8);
    const PianoModifica p = PianificaModifica(d, s);
    ASSERT_EQ(p.esito, EsitoModifica::Scrivi);
    const double lato = std::sqrt(64000.0 / 50);
    EXPECT_NEAR(lato, 35.7771, 1e-4);
    EXPECT_NEAR(*p.AltezzaCassa, 57.7050, 1e-4);
    EXPECT_NEAR(*p.ProfonditaCassa, 22.1818, 1e-4);
    EXPECT_EQ(CampiDi(p), (Campi{{"txtl", "50"}, {"txth", "57.7"}, {"txtp", "22.2"}, {"cmbrappo", "Non standard"}}));

    // Every dimension, grown and shrunk, for both ratios: the volume is
    // kept, the typed value stays, and the other two stand in the ratio's
    // proportion (growth divides by 0.62 or 0.8, shrinkage multiplies by
    // 1.62 or 1.25).
    struct Rapporto {
        const char* testo;
        double r, R;
    };
    for (const Rapporto rap : {Rapporto{"1.62  1  0.62", 0.62, 1.62}, Rapporto{"1.25  1  0.8", 0.8, 1.25}}) {
        for (int quale = 0; quale < 3; ++quale) {
            for (const bool cresce : {true, false}) {
                DatiModifica e = Prisma(64, rap.testo);
                const DesignState m = Memorizzate(40, 50, 32);
                const double memorizzato = quale == 0 ? 40 : quale == 1 ? 50 : 32;
                const double x = cresce ? memorizzato + 5 : memorizzato - 5;
                (quale == 0 ? e.LarghezzaModificata : quale == 1 ? e.AltezzaModificata : e.ProfonditaModificata) = true;
                (quale == 0 ? e.L : quale == 1 ? e.H : e.P) = x;
                const PianoModifica q = PianificaModifica(e, m);
                SCOPED_TRACE(std::string(rap.testo) + " dimension " + std::to_string(quale) + (cresce ? " grown" : " shrunk"));
                ASSERT_EQ(q.esito, EsitoModifica::Scrivi);
                const double L = *q.LarghezzaCassa, H = *q.AltezzaCassa, P = *q.ProfonditaCassa;
                EXPECT_NEAR(L * H * P, 64000, 1e-8);
                EXPECT_EQ(quale == 0 ? L : quale == 1 ? H : P, x);
                // The larger of the two others over the smaller.
                const double atteso = cresce ? 1 / (rap.r * rap.r) : rap.R * rap.R;
                const double grande = quale == 0 ? H : quale == 1 ? L : H;
                const double piccola = quale == 2 ? L : P;
                EXPECT_NEAR(grande / piccola, atteso, 1e-12);
            }
        }
    }
}

TEST(ModificaDimensioni, PrismaticCasesThatComputeNothing)
{
    // The ratio left "Non standard" by an earlier edit, a width typed equal
    // to the stored one, a shape that is neither, or no edit at all.
    const DesignState s = Memorizzate(40, 64.8, 24.8);
    DatiModifica nonStandard = Prisma(64, "Non standard");
    nonStandard.LarghezzaModificata = true;
    nonStandard.L = 50;
    DatiModifica uguale = Prisma(64);
    uguale.LarghezzaModificata = true;
    uguale.L = 40;
    DatiModifica nulla = Prisma(64);
    for (const DatiModifica& d : {nonStandard, uguale, nulla}) {
        const PianoModifica p = PianificaModifica(d, s);
        EXPECT_EQ(p.esito, EsitoModifica::Niente);
        EXPECT_TRUE(p.campi.empty());
        EXPECT_FALSE(p.LarghezzaCassa || p.AltezzaCassa || p.ProfonditaCassa);
        EXPECT_TRUE(p.azzeraDimensioniCambiate);  // a prismatic Modify always ends so
        EXPECT_FALSE(p.fuocoGradi);
    }
    DatiModifica forma = nonStandard;
    forma.forma = FormaCassa::Nessuna;
    forma.rapporto = "1.62  1  0.62";
    const PianoModifica p = PianificaModifica(forma, s);
    EXPECT_EQ(p.esito, EsitoModifica::Niente);
    EXPECT_FALSE(p.azzeraDimensioniCambiate);
    EXPECT_FALSE(p.fuocoGradi);
}

TEST(ModificaDimensioni, TrapezoidWidthAndHeightGiveDepthAndRearWidth)
{
    // 60 litres at 15 degrees, width 50 and height 40: depth 37.5603, rear
    // width 29.8715; the tilt box takes the focus at the end.
    const Trapezio60 t;
    EXPECT_NEAR(t.P, 37.5603, 1e-4);
    EXPECT_NEAR(t.LD, 29.8715, 1e-4);
    DatiModifica d = Trapezio(60, 15);
    d.LarghezzaModificata = d.AltezzaModificata = true;
    d.L = 50, d.H = 40;
    const PianoModifica p = PianificaModifica(d, Memorizzate(36.8, 59.7, 22.8, 28.7, 21.4));
    ASSERT_EQ(p.esito, EsitoModifica::Scrivi);
    EXPECT_EQ(CampiDi(p), (Campi{{"txtl", "50"}, {"txth", "40"}, {"txtp", "37.6"}, {"txtld", "29.9"},
                                 {"cmbrappo", "Non standard"}}));
    EXPECT_NEAR(*p.ProfonditaTrapezio, t.P, 1e-10);
    EXPECT_NEAR(*p.LarghezzaPosteriore, t.LD, 1e-10);
    EXPECT_EQ(p.LarghezzaCassa, 50);
    EXPECT_EQ(p.AltezzaCassa, 40);
    EXPECT_FALSE(p.ProfonditaCassa);
    EXPECT_TRUE(p.fuocoGradi);
    EXPECT_TRUE(p.azzeraDimensioniCambiate);
}

TEST(ModificaDimensioni, TrapezoidOneOrTwoTypedDimensionsKeepVolumeAndTilt)
{
    // Start from the box above and type one dimension, or height and depth.
    const Trapezio60 t;
    const DesignState s = Memorizzate(t.L, t.H, 30, t.P, t.LD);
    const double V = 60000;

    // Width alone: the stored height gives the section; the tilt holds.
    DatiModifica d = Trapezio(60, 15);
    d.LarghezzaModificata = true;
    d.L = 55;
    PianoModifica p = PianificaModifica(d, s);
    ASSERT_EQ(p.esito, EsitoModifica::Scrivi);
    EXPECT_EQ(p.campi[0].campo, "txtl");
    EXPECT_EQ(p.campi[1].campo, "txtp");
    EXPECT_EQ(p.campi[2].campo, "txtld");
    double P = *p.ProfonditaTrapezio, LD = *p.LarghezzaPosteriore;
    EXPECT_NEAR(P * (55 + LD) / 2 * t.H, V, 1e-8);
    EXPECT_NEAR(55 - LD, 2 * P * Tan(15), 1e-10);
    EXPECT_FALSE(p.AltezzaCassa);

    // Height alone: the stored width; written height, rear width, depth.
    d = Trapezio(60, 15);
    d.AltezzaModificata = true;
    d.H = 35;
    p = PianificaModifica(d, s);
    ASSERT_EQ(p.esito, EsitoModifica::Scrivi);
    EXPECT_EQ(CampiDi(p)[0].first + CampiDi(p)[1].first + CampiDi(p)[2].first, "txthtxtldtxtp");
    P = *p.ProfonditaTrapezio, LD = *p.LarghezzaPosteriore;
    EXPECT_NEAR(P * (t.L + LD) / 2 * 35, V, 1e-8);
    EXPECT_NEAR(t.L - LD, 2 * P * Tan(15), 1e-10);
    EXPECT_FALSE(p.LarghezzaCassa);

    // Depth alone, equal to the stored depth: the rear width stays and the
    // height is 2 V / ((LD0 + L0) P).
    d = Trapezio(60, 15);
    d.ProfonditaModificata = true;
    d.P = t.P;
    p = PianificaModifica(d, s);
    ASSERT_EQ(p.esito, EsitoModifica::Scrivi);
    EXPECT_EQ(*p.LarghezzaPosteriore, t.LD);
    EXPECT_NEAR(*p.AltezzaCassa, 2 * V / ((t.LD + t.L) * t.P), 1e-12);
    EXPECT_NEAR(*p.AltezzaCassa, 40, 1e-9);
    // A deeper box narrows at the rear by 2 tan(a) per cm and gets lower.
    d.P = t.P + 5;
    p = PianificaModifica(d, s);
    EXPECT_NEAR(*p.LarghezzaPosteriore, t.LD - 10 * Tan(15), 1e-10);
    EXPECT_NEAR(*p.AltezzaCassa * (t.L + *p.LarghezzaPosteriore) / 2 * d.P, V, 1e-8);
    EXPECT_EQ(CampiDi(p)[0].first + CampiDi(p)[1].first + CampiDi(p)[2].first, "txthtxtptxtld");

    // Height and depth: the width the volume asks for is shared between front
    // and rear, so the section times the height is the volume again.
    d = Trapezio(60, 15);
    d.AltezzaModificata = d.ProfonditaModificata = true;
    d.H = 45, d.P = 35;
    p = PianificaModifica(d, s);
    ASSERT_EQ(p.esito, EsitoModifica::Scrivi);
    const double L = *p.LarghezzaCassa;
    LD = *p.LarghezzaPosteriore;
    EXPECT_NEAR((L + LD) / 2 * 35 * 45, V, 1e-8);
    EXPECT_NEAR(L - t.L, (2 * V / (45.0 * 35) - (t.LD + 2 * Tan(15) * (t.P - 35)) - t.L) / 2, 1e-10);

    // Width and depth without the height: nothing, but the ending still runs.
    d = Trapezio(60, 15);
    d.LarghezzaModificata = d.ProfonditaModificata = true;
    d.L = 45, d.P = 35;
    p = PianificaModifica(d, s);
    EXPECT_EQ(p.esito, EsitoModifica::Niente);
    EXPECT_TRUE(p.campi.empty());
    EXPECT_TRUE(p.fuocoGradi);
    EXPECT_TRUE(p.azzeraDimensioniCambiate);
}

TEST(ModificaDimensioni, RefusalsWriteNothingAndKeepTheEditorOpen)
{
    const Trapezio60 t;
    const DesignState trapezio = Memorizzate(t.L, t.H, 30, t.P, t.LD);
    const auto con = [](DatiModifica d, int quali, double L, double H, double P) {
        d.LarghezzaModificata = quali & 1;
        d.AltezzaModificata = quali & 2;
        d.ProfonditaModificata = quali & 4;
        d.L = L, d.H = H, d.P = P;
        return d;
    };
    struct Caso {
        const char* nome;
        DatiModifica d;
        DesignState s;
        int messaggio;
        const char* campo;
    };
    const Caso casi[] = {
        // 20 degrees, width 20: no depth (L^2 < 4 tan(a) A).
        {"too steep", con(Trapezio(60, 20), 3, 20, 40, 0), trapezio, 196, ""},
        // A depth typed too large: the rear width would come out below 0.
        {"depth alone too deep", con(Trapezio(60, 15), 4, 0, 0, 100), trapezio, 196, ""},
        {"height and depth too deep", con(Trapezio(60, 15), 6, 0, 40, 100), trapezio, 196, ""},
        // No designed box, a stored dimension of 0, a tilt of 0.
        {"no volume", con(Prisma(0), 3, 50, 40, 0), Memorizzate(1, 1, 1), 284, ""},
        {"no volume, trapezoid", con(Trapezio(0, 15), 3, 50, 40, 0), trapezio, 284, ""},
        {"stored height 0", con(Trapezio(60, 15), 1, 50, 0, 0), Memorizzate(50, 0, 30, t.P, t.LD), 284, ""},
        {"stored width 0", con(Trapezio(60, 15), 2, 0, 40, 0), Memorizzate(0, 40, 30, t.P, t.LD), 284, ""},
        {"stored rear width 0", con(Trapezio(60, 15), 4, 0, 0, 40), Memorizzate(50, 40, 30, t.P, 0), 284, ""},
        {"stored height 0, prism", con(Prisma(60), 2, 0, 45, 0), Memorizzate(50, 0, 30), 284, ""},
        {"tilt 0", con(Trapezio(60, 0), 3, 50, 40, 0), trapezio, 284, ""},
        {"tilt 0, depth alone", con(Trapezio(60, 0), 4, 0, 0, 35), trapezio, 284, ""},
        // A flagged box that holds nothing.
        {"typed width 0", con(Prisma(60), 3, 0, 40, 0), Memorizzate(1, 1, 1), 125, "txtLmanual"},
        {"typed depth 0", con(Trapezio(60, 15), 6, 0, 40, 0), trapezio, 125, "txtPmanual"},
        // Sizes beyond any number.
        {"enormous", con(Prisma(60), 3, 1e300, 1e300, 0), Memorizzate(1, 1, 1), 284, ""},
    };
    for (const Caso& c : casi) {
        const PianoModifica p = PianificaModifica(c.d, c.s);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(p.esito, EsitoModifica::Rifiuto);
        EXPECT_EQ(p.messaggio, c.messaggio);
        EXPECT_EQ(p.campo, c.campo);
        EXPECT_TRUE(p.campi.empty());
        EXPECT_FALSE(p.LarghezzaCassa || p.AltezzaCassa || p.ProfonditaCassa || p.ProfonditaTrapezio ||
                     p.LarghezzaPosteriore);
        EXPECT_FALSE(p.fuocoGradi || p.azzeraDimensioniCambiate);
        DesignState dopo = c.s;
        dopo.DimensioniCambiate = true;
        ApplicaModifica(dopo, dopo, p);
        EXPECT_TRUE(dopo.DimensioniCambiate);
        EXPECT_EQ(dopo.LarghezzaCassa, c.s.LarghezzaCassa);
        EXPECT_EQ(dopo.LarghezzaPosteriore, c.s.LarghezzaPosteriore);
    }
    // Just inside: a rear width that stays above 0 is accepted.
    const double limite = t.P + t.LD / (2 * Tan(15));
    EXPECT_EQ(PianificaModifica(con(Trapezio(60, 15), 4, 0, 0, limite - 0.5), trapezio).esito,
              EsitoModifica::Scrivi);
}

TEST(ModificaDimensioni, ApplyStoresThePlannedDimensionsThenClearsTheFlag)
{
    DesignState s = Memorizzate(1, 2, 3, 4, 5);
    s.DimensioniCambiate = true;
    PianoModifica p;
    p.esito = EsitoModifica::Scrivi;
    p.AltezzaCassa = 20;
    p.ProfonditaTrapezio = 30;
    p.LarghezzaPosteriore = 40;
    p.azzeraDimensioniCambiate = true;
    ApplicaModifica(s, s, p);
    EXPECT_EQ(s.LarghezzaCassa, 1);
    EXPECT_EQ(s.AltezzaCassa, 20);
    EXPECT_EQ(s.ProfonditaCassa, 3);
    EXPECT_EQ(s.ProfonditaTrapezio, 30);
    EXPECT_EQ(s.LarghezzaPosteriore, 40);
    EXPECT_FALSE(s.DimensioniCambiate);
}

TEST(ModificaDimensioni, LeavingABoxLocksTheOneThatMustFollow)
{
    using V = std::vector<std::string>;
    const FormaCassa prisma = FormaCassa::Prismatica, trapezio = FormaCassa::Trapezoidale;
    struct Caso {
        const char* lasciato;
        FormaCassa forma;
        bool L, H, P;
        V bloccati;
    };
    const Caso casi[] = {
        // Prism: two typed dimensions fix the third.
        {"txtLmanual", prisma, true, true, false, {"txtPmanual"}},
        {"txtLmanual", prisma, true, false, true, {"txtHmanual"}},
        {"txtLmanual", prisma, true, false, false, {}},
        {"txtLmanual", prisma, false, true, true, {}},
        {"txtPmanual", prisma, false, true, true, {"txtLmanual"}},
        {"txtPmanual", prisma, true, false, true, {"txtHmanual"}},
        {"txtHmanual", prisma, true, true, false, {"txtPmanual"}},
        {"txtHmanual", prisma, false, true, true, {"txtLmanual"}},
        {"txtHmanual", prisma, false, true, false, {}},
        // Trapezoid: a typed width fixes the depth and a typed depth the width.
        {"txtLmanual", trapezio, true, false, false, {"txtPmanual"}},
        {"txtPmanual", trapezio, false, false, true, {"txtLmanual"}},
        {"txtPmanual", trapezio, false, true, false, {}},
        // The height box looks at its neighbours whatever the shape, both of them.
        {"txtHmanual", trapezio, true, true, true, {"txtPmanual", "txtLmanual"}},
        {"txtHmanual", FormaCassa::Nessuna, true, true, false, {"txtPmanual"}},
        {"txtLmanual", FormaCassa::Nessuna, true, true, true, {}},
        {"txtL", prisma, true, true, true, {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(BoxDaBloccare(c.lasciato, c.forma, c.L, c.H, c.P), c.bloccati)
            << c.lasciato << " " << c.L << c.H << c.P;
}

TEST(ModificaDimensioni, ItsMessagesExistInBothLanguages)
{
    const StringTable en = test::TabellaInglese();
    const StringTable it = test::TabellaItaliana();
    for (const int id : {MessaggioDimensioneZero, MessaggioAngoloTroppoElevato, MessaggioCassaNonCalcolabile}) {
        EXPECT_TRUE(en.has(id)) << id;
        EXPECT_TRUE(it.has(id)) << id;
    }
    EXPECT_EQ(en(MessaggioAngoloTroppoElevato), "The value of the angle is too high.");
}

}  // namespace
}  // namespace bw
