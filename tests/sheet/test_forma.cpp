// The box's shape and inner dimensions on the box page: prismatic or
// trapezoidal, the side ratio, the tilt and the rear width of a trapezoid,
// the occupied volume, and the inner-dimension editor on a double click.
// The dimensions are checked against the box worked out by hand.
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "model/box/DimensioniCassa.h"
#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A 50-litre box in the proportions "1.62  1  0.62": width 10 * 50^(1/3) =
// 36.84 cm, height 59.68 cm (shown 59.7).
const double L50 = 10 * std::cbrt(50.0);
const double H50 = 1.62 * L50;

// The trapezoid of section A and front width L whose side walls lean by
// `gradi`: the depth from L P - tan(tilt) P^2 = A (the shallower box), and
// the rear width that gives the section.
struct Trapezio {
    double P, LD;
};
Trapezio DaAngolo(double A, double L, double gradi)
{
    const double t = std::tan(gradi * Pi / 180);
    const double P = (L - std::sqrt(L * L - 4 * t * A)) / (2 * t);
    return {P, 2 * A / P - L};
}

// A dimension as its field shows it: one decimal.
std::string Cm(double x)
{
    return FormattaNumero(std::nearbyint(x * 10) / 10);
}

struct Forma : ::testing::Test {
    AmbienteCassa a;
    DesignState& s = a.s;
    void SetUp() override
    {
        ProgettaConCalcola(a, WooferChiuso(), "chi");
        // The gross volume of 50 litres, sized as every design sizes it.
        f().SetText("txtboxvolume", "50");
        Modello m = a.p.modello();
        DimensioniCassa(m);
        ASSERT_EQ(f().Text("txth"), "59.7");
        s.Modificato = false;
        s.DimensioniCambiate = false;
    }
    ~Forma() override
    {
        if (Form* e = a.p.windows.findByName("frmdimensioni"))
            e->Unload();
    }
    Frmthsm& f() { return a.foglio(); }
    Combo& combo(const char* nome) { return dynamic_cast<Combo&>(a.c(nome)); }
    void scegli(const char* nome, const std::string& voce)
    {
        const int i = combo(nome).findText(QString::fromStdString(voce));
        ASSERT_GE(i, 0) << voce;
        a.vai("chi", nome);
        combo(nome).SetListIndex(i);
        a.consegna();
    }
    void scrivi(const std::string& campo, const char* testo)
    {
        a.vai("chi", campo);
        f().SetText(campo, testo);
        a.premi(campo, Qt::Key_Tab);
    }
    void trapezoidale()
    {
        scegli("cmbforma", "Trapezoidal");
        ASSERT_EQ(f().Text("cmbforma"), "Trapezoidal");
    }
    // Depth and rear width shown and stored.
    void atteso(const Trapezio& t)
    {
        EXPECT_EQ(f().Text("txtp"), Cm(t.P));
        EXPECT_EQ(f().Text("txtld"), Cm(t.LD));
        EXPECT_NEAR(s.ProfonditaTrapezio, t.P, 1e-9);
        EXPECT_NEAR(s.LarghezzaPosteriore, t.LD, 1e-9);
    }
};

TEST_F(Forma, TheTrapezoidOfAFiftyLitreBox)
{
    // Chosen: on the height as shown, 59.7.
    trapezoidale();
    const Trapezio shown = DaAngolo(50000 / 59.7, L50, 15);
    EXPECT_NEAR(shown.P, 28.74, 0.005);
    EXPECT_NEAR(shown.LD, 21.44, 0.005);
    atteso(shown);
    EXPECT_EQ(f().Text("txtp"), "28.7");
    EXPECT_EQ(f().Text("txtld"), "21.4");
    EXPECT_FALSE(f().Visible("imgbox(0)"));
    EXPECT_TRUE(f().Visible("imgbox(1)"));
    for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
        EXPECT_TRUE(f().Enabled(n)) << n;
    EXPECT_EQ(a.focus(), "cmbgradi");
    EXPECT_EQ(f().AngoloPrecedente, 15);
    EXPECT_FALSE(s.DimensioniCambiate);
    EXPECT_TRUE(s.Modificato);

    // 15 chosen again: on the height stored.
    scegli("cmbgradi", "15");
    const Trapezio stored = DaAngolo(50000 / H50, L50, 15);
    atteso(stored);
    EXPECT_EQ(f().Text("txtp"), "28.8");

    // A rear width of 20 cm: the depth for the section, the tilt from both.
    a.vai("chi", "txtld");
    a.digita("txtld", "20");
    a.premi("txtld", Qt::Key_Tab);
    const double P20 = 2 * (50000 / H50) / (L50 + 20);
    const double gradi20 = std::atan((L50 - 20) / 2 / P20) * 180 / Pi;
    EXPECT_NEAR(P20, 29.48, 0.005);
    EXPECT_EQ(f().Text("txtp"), "29.5");
    EXPECT_EQ(f().Text("cmbgradi"), "15.94");
    EXPECT_NEAR(gradi20, 15.94, 0.005);
    EXPECT_NEAR(s.ProfonditaTrapezio, P20, 1e-9);
    EXPECT_EQ(s.LarghezzaPosteriore, 20);
    EXPECT_NEAR(f().AngoloPrecedente, gradi20, 1e-9);
    EXPECT_FALSE(s.DimensioniCambiate);

    // A tilt past 30 degrees: the usual 15, without a word.
    scrivi("cmbgradi", "45");
    EXPECT_EQ(f().Text("cmbgradi"), "15");
    atteso(stored);
    EXPECT_FALSE(s.DimensioniCambiate);

    // 25 degrees is too steep for this box (L^2 < 4 tan(25) A): the message,
    // and the tilt it had on entry; depth and rear width stay.
    ASSERT_LT(L50 * L50, 4 * std::tan(25 * Pi / 180) * 50000 / H50);
    a.fx.msg.expect("The value of the angle is too high.", "Error", Icon::Critical);
    scrivi("cmbgradi", "25");
    a.fx.msg.verify();
    EXPECT_EQ(f().Text("cmbgradi"), "15");
    atteso(stored);

    // As wide at the rear as at the front: the tilt 15 and its rear width.
    scrivi("txtld", "40");
    EXPECT_EQ(f().Text("cmbgradi"), "15");
    atteso(stored);
    EXPECT_FALSE(s.DimensioniCambiate);

    // Back to prismatic: the box of the side ratio again.
    scegli("cmbforma", "Prismatic");
    EXPECT_TRUE(f().Visible("imgbox(0)"));
    EXPECT_FALSE(f().Visible("imgbox(1)"));
    EXPECT_EQ(f().Text("txtld"), "");
    for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
        EXPECT_FALSE(f().Enabled(n)) << n;
    EXPECT_EQ(f().Text("txtp"), Cm(0.62 * L50));
    EXPECT_FALSE(s.DimensioniCambiate);
}

// Zeros and signs never reach the trapezoid.
TEST_F(Forma, NoTiltOrRearWidthOfNothing)
{
    trapezoidale();
    const Trapezio t = DaAngolo(50000 / 59.7, L50, 15);
    // "0" refused where typed: the message, the focus kept.
    for (const char* campo : {"cmbgradi", "txtld"}) {
        SCOPED_TRACE(campo);
        a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
        scrivi(campo, "0");
        a.fx.msg.verify();
        EXPECT_EQ(a.focus(), campo);
        EXPECT_EQ(f().Text(campo), "0");
        f().SetText(campo, campo == std::string("txtld") ? Cm(t.LD) : "15");
        a.premi(campo, Qt::Key_Tab);
    }
    // Another tilt that reads 0: the usual 15.
    scrivi("cmbgradi", "0.0");
    EXPECT_EQ(f().Text("cmbgradi"), "15");
    // A rear width that reads 0 leaves no rear panel: the width it had comes back.
    const std::string prima = f().Text("txtld");
    const double P = s.ProfonditaTrapezio;
    a.fx.msg.expect("The value of the angle is too high.", "Error", Icon::Critical);
    scrivi("txtld", "0.0");
    a.fx.msg.verify();
    EXPECT_EQ(f().Text("txtld"), prima);
    EXPECT_EQ(s.ProfonditaTrapezio, P);
    EXPECT_NEAR(s.LarghezzaPosteriore, Val(prima), 0.05);
    EXPECT_FALSE(s.DimensioniCambiate);
    // A minus sign is no key of these fields.
    for (const char* campo : {"cmbgradi", "txtld"}) {
        SCOPED_TRACE(campo);
        a.vai("chi", campo);
        const std::string testo = f().Text(campo);
        a.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
        a.premi(campo, Qt::Key_End);
        a.digita(campo, "-");
        a.fx.msg.verify();
        EXPECT_EQ(f().Text(campo), testo);
    }
}

TEST_F(Forma, TheSideRatio)
{
    // The other standard ratio, chosen: 1.25 high and 0.8 deep for a width.
    trapezoidale();
    f().SetLocked("txtld", true);
    scegli("cmbrappo", "1.25  1  0.8");
    EXPECT_EQ(f().Text("txtl"), Cm(L50));
    EXPECT_EQ(f().Text("txth"), Cm(1.25 * L50));
    EXPECT_EQ(f().Text("txtp"), Cm(0.8 * L50));
    EXPECT_EQ(f().Text("txth"), "46.1");
    EXPECT_EQ(f().Text("cmbforma"), "Prismatic");
    EXPECT_FALSE(f().Locked("txtld"));
    EXPECT_EQ(f().BackColor("txtld"), 0x80000005u);
    EXPECT_FALSE(s.DimensioniCambiate);
    EXPECT_TRUE(s.Modificato);

    // "Non standard", as the inner-dimension editor leaves it: leaving the
    // combo puts back the usual ratio and sizes the box by it.
    f().SetText("cmbrappo", "Non standard");
    a.vai("chi", "cmbrappo");
    a.premi("cmbrappo", Qt::Key_Tab);
    EXPECT_EQ(f().Text("cmbrappo"), "1.62  1  0.62");
    EXPECT_EQ(f().Text("txth"), "59.7");
    EXPECT_EQ(f().Text("txtp"), Cm(0.62 * L50));
    EXPECT_NEAR(s.AltezzaCassa, H50, 1e-9);
}

TEST_F(Forma, TheOccupiedVolume)
{
    // Left unchanged: nothing, and a change pending from elsewhere stays.
    s.Cambiato = true;
    a.vai("chi", "txtingombro");
    a.premi("txtingombro", Qt::Key_Tab);
    EXPECT_EQ(f().Text("txtboxvolume"), "50");
    EXPECT_FALSE(s.Modificato);
    EXPECT_TRUE(s.Cambiato);

    // Five litres of bracing: the gross volume is the three volumes shown,
    // the box sized for it, back to a prism.
    trapezoidale();
    s.Cambiato = false;
    s.Modificato = false;
    a.vai("chi", "txtingombro");
    a.digita("txtingombro", "5");
    a.premi("txtingombro", Qt::Key_Tab);
    const double V = Val(f().Text("txtvoloccu")) + Val(f().Text("txtvolnetto")) + 5;
    EXPECT_NEAR(Val(f().Text("txtboxvolume")), V, 1e-4);
    EXPECT_EQ(f().Text("txtl"), Cm(10 * std::cbrt(Val(f().Text("txtboxvolume")))));
    EXPECT_EQ(f().Text("cmbforma"), "Prismatic");
    EXPECT_EQ(f().Text("txtld"), "");
    EXPECT_TRUE(s.Cambiato);
    EXPECT_TRUE(s.Modificato);
}

TEST_F(Forma, ADoubleClickOnADimensionOpensTheEditor)
{
    for (const char* campo : {"txtl", "txth", "txtp"}) {
        SCOPED_TRACE(campo);
        ASSERT_FALSE(a.p.windows.isLoaded("frmdimensioni"));
        QTest::mouseDClick(a.tastiera(campo), Qt::LeftButton);
        a.consegna();
        Form* e = a.p.windows.findByName("frmdimensioni");
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->container()->isVisible());
        // It opens with the sheet's dimensions, and the sheet's stay as they were.
        EXPECT_EQ(f().Text("txth"), "59.7");
        EXPECT_FALSE(s.Modificato);
        e->Unload();
        flush();
    }
}

// A 10-inch woofer for a vented box: Fs 30 Hz, Qms 4, Qes 0.35, so Qts =
// 4 * 0.35 / 4.35 = 0.3218 and EBP = 30 / 0.35 = 85.71 (a vented box is
// recommended); Bl^2 = 2 pi Fs Mms Re / Qes.
Woofer WooferDieci()
{
    Woofer w{"10-inch vented", false, {{"txtfs", "30"}, {"txtrvc", "6"}, {"txtqmesin", "4"},
                                        {"txtbl", "10.63"}, {"txtd", "210"}, {"txtqes", "0.35"},
                                        {"txtqts", "0.3218"}, {"txtmms", "0.035"}},
             "ref", "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
             "EBP= 85.7142"};
    AggiungiComuni(w.campi, "1.6");
    return w;
}

// The width field shows the box's width cut to 0.1 cm; typed back a hair
// narrower as the rear width, it would lean the walls by less than the
// tilt field shows (0.00... degrees, shown "0"). That is the box as wide
// at the rear: the usual 15 degrees and its depth and rear width, and the
// project saves without a word and keeps that tilt.
TEST(FormaVentilata, ARearWidthAHairNarrowerThanTheFrontIsTheUsualTilt)
{
    AmbienteCassa a;
    QTemporaryDir dir;
    ProgettaConCalcola(a, WooferDieci(), "ref");
    Frmthsm& f = a.foglio();
    auto& forma = dynamic_cast<Combo&>(a.c("cmbforma"));
    a.vai("ref", "cmbforma");
    forma.SetListIndex(forma.findText(QStringLiteral("Trapezoidal")));
    a.consegna();
    ASSERT_EQ(f.Text("cmbgradi"), "15");
    DesignState& s = a.s;
    const double L = s.LarghezzaCassa;
    const double A = 1000 * Val(f.Text("txtboxvolume")) / s.AltezzaCassa;

    // 0.001 cm narrower, typed.
    const std::string posteriore = FormattaNumero(L - 0.001);
    const double LD = Val(posteriore);
    ASSERT_LT(LD, L);
    ASSERT_GT(LD, L - 0.002);
    // By hand: P = 2 A / (L + LD), the walls leaning atan(((L - LD) / 2) / P),
    // below the 0.005 degrees two decimals show.
    const double gradi = std::atan((L - LD) / 2 / (2 * A / (L + LD))) * 180 / Pi;
    ASSERT_LT(gradi, 0.005);
    a.vai("ref", "txtld");
    f.SetText("txtld", "");
    a.digita("txtld", posteriore.c_str());
    a.premi("txtld", Qt::Key_Tab);
    EXPECT_EQ(f.Text("cmbgradi"), "15");
    const Trapezio t = DaAngolo(A, L, 15);
    EXPECT_EQ(f.Text("txtp"), Cm(t.P));
    EXPECT_EQ(f.Text("txtld"), Cm(t.LD));
    EXPECT_NEAR(s.ProfonditaTrapezio, t.P, 1e-9);
    EXPECT_NEAR(s.LarghezzaPosteriore, t.LD, 1e-9);
    EXPECT_EQ(f.AngoloPrecedente, 15);

    // Saved (any box fails the test) and carried in the file.
    const std::string file = dir.filePath(QStringLiteral("trapezio.pro")).toStdString();
    a.fx.dialoghi.expectSave(file);
    EXPECT_EQ(f.mnusalva_Click(), EsitoSalva::Riuscito);
    a.fx.dialoghi.verify();
    std::string byte;
    Motivo errore;
    ASSERT_TRUE(LeggiFileIntero(file, 1u << 20, byte, errore)) << errore;
    EXPECT_NE(byte.find("\r\nTiltDegrees=15\r\n"), std::string::npos);
    EXPECT_NE(byte.find("\r\nLd=" + Cm(t.LD) + "\r\n"), std::string::npos);
}

// For eyes: a vented box with a rectangular slot port in a trapezoidal
// cabinet, the box page as the builder sees it (build/box-shaped.png).
TEST(FormaInVista, AVentedTrapezoidWithASlotPort)
{
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferReflex(), "ref");
    Frmthsm& f = a.foglio();
    QTest::mouseClick(dynamic_cast<QWidget*>(f.control("imgforma(0)")), Qt::LeftButton);
    a.vai("ref", "txtb");
    f.SetText("txtb", "3");
    a.premi("txtb", Qt::Key_Tab);
    auto& forma = dynamic_cast<Combo&>(a.c("cmbforma"));
    a.vai("ref", "cmbforma");
    forma.SetListIndex(forma.findText(QStringLiteral("Trapezoidal")));
    a.consegna();
    EXPECT_TRUE(f.Visible("imgbox(1)"));
    EXPECT_TRUE(f.Visible("txtb"));
    EXPECT_EQ(f.Text("txtb"), "3");
    EXPECT_FALSE(f.Text("txtld").empty());
    EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/box-shaped.png")));
}

}  // namespace
}  // namespace bw::test
