// The air and the designed box: a look at the Settings page, or Default
// over the standard air, changes no number of the design; a Vas the builder
// typed stays the Vas the field shows, the design uses, the alignment chart
// reads and the project file keeps; a Vas Compute derived follows a real
// change of the air in its field and in the design together. Every number
// is worked out here from the typed values by the textbook formulas.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "model/state/Numeri.h"
#include "tests/sheet/BancoFile.h"
#include "tests/support/RisposteCassa.h"
#include "tools/FrmAlfa.h"

namespace bw::test {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Gamma = 1.400823478;  // adiabatic exponent of air

// Dry air as an ideal gas: molar mass 28.9644 kg/kmol, gas constant
// 8314.472 J/(kmol K); the adiabatic speed of sound.
double Rho(double t, double P0) { return P0 * 28.9644 / ((t + 273.15) * 8314.472); }
double C(double t, double P0) { return std::sqrt(Gamma * P0 / Rho(t, P0)); }

// Qes with the amplifier's output resistance Rs in series with the coil.
double QtsConRs(double Qms, double Qes, double Re, double Rs)
{
    const double QesRs = Qes * (Re + Rs) / Re;
    return Qms * QesRs / (Qms + QesRs);
}

// A 5.25" woofer typed from its datasheet, Vas included: 0.0096 m3, while
// its Mms and cone give Cas = Sd^2 / ((2 pi Fs)^2 Mms), a Vas of 0.0084 m3
// in standard air. EBP = 56.4 / 0.55 = 102.5 (a vented box is needed).
Woofer Woofer525()
{
    Woofer w{"5.25-inch", false, {{"txtfs", "56.4"}, {"txtrvc", "5.6"}, {"txtqmesin", "6"},
                                   {"txtbl", "6.04"}, {"txtd", "105"}, {"txtqes", "0.55"},
                                   {"txtqts", "0.51"}, {"txtmms", "0.0101"}, {"txtvas", "0.0096"}},
             "ref", "For this transducer is needed a Vented Box\nDo you want to create a Vented Box?",
             "EBP= 102.545"};
    AggiungiComuni(w.campi, "0.3");
    return w;
}

struct Banco : BancoFile {
    Banco() { RegistraAllineamenti(a.p); }
    // A look at the Settings page, then back to the box tab.
    void guardaImpostazioni()
    {
        const std::string chiave = f().TabStrip1->Key(4);
        f().TabStrip1->Select(std::string("imp"));
        f().TabStrip1->Select(chiave);
    }
    // An item of a box-page combo chosen from its list, the focus coming in
    // from another field.
    void scegli(const char* combo, const char* voce)
    {
        a.vai(f().TabStrip1->SelectedKey().c_str(), "txtingombro");
        a.vai(f().TabStrip1->SelectedKey().c_str(), combo);
        auto& c = dynamic_cast<Combo&>(a.c(combo));
        const int i = c.findText(QString::fromUtf8(voce));
        ASSERT_GE(i, 0) << combo << " has no item " << voce;
        c.SetListIndex(i);
        a.consegna();
    }
    // The numbers of a vented design, on the sheet and in the state.
    std::string numeriReflex()
    {
        std::ostringstream o;
        o.precision(17);
        for (const char* n : {"txtvas", "txtvolnetto", "txtvolappa", "txtfb", "txtfreriso", "txtminsv",
                              "txtareasez", "txtlungmis", "txtlungappa", "txtl", "txth", "txtp"})
            o << n << '=' << t(n) << ' ';
        o << s.DensitaAria << ' ' << s.VelSuono << ' ' << s.Vas << ' ' << s.VbReflex << ' ' << s.Fb << ' '
          << s.F3Reflex << ' ' << s.SezioneCondotto;
        return o.str();
    }
};

// The typed Vas after a look at the Settings page: the field, the design,
// the alignment chart's row, the saved line and the reopened box are all
// the datasheet's 0.0096 m3.
TEST(AriaProgetto, ATypedVasStaysTheVasAfterALookAtSettings)
{
    Banco b;
    ProgettaConCalcola(b.a, Woofer525(), "ref");
    const double Vas = 0.0096, Fs = 56.4, QL = 7;
    const double Qts = QtsConRs(6, 0.55, 5.6, b.s.Rs);
    // The compliance shown is not the one of the typed Vas, and no box may
    // follow it: Sd^2 / (w^2 Mms) in standard air gives about 0.0084 m3.
    const double w = 2 * Pi * Fs, Sd = Pi * 0.0525 * 0.0525;
    ASSERT_LT(Sd * Sd / (w * w * 0.0101) * Rho(25, 101325) * C(25, 101325) * C(25, 101325), 0.0085);

    b.guardaImpostazioni();
    EXPECT_EQ(b.t("txtvas"), "0.0096");
    EXPECT_EQ(b.s.Vas, Vas);
    EXPECT_NEAR(b.s.VbReflex, 20 * Vas * std::pow(Qts, 3.3), 1e-12);

    // The chart's fourth-order Butterworth row: Vb = 0.7071 Vas, Fb = Fs.
    QTest::mouseClick(&b.a.c("txtvolnetto").widget(), Qt::RightButton);
    b.a.consegna();
    auto* carta = dynamic_cast<FrmAlfa*>(b.a.p.windows.findByName("frmalfa"));
    ASSERT_NE(carta, nullptr);
    QTest::mouseClick(&carta->opzioni[4]->widget(), Qt::LeftButton);
    QTest::mouseClick(&carta->cmdok->widget(), Qt::LeftButton);
    b.a.consegna();
    flush();
    const double Vb = 0.7071 * Vas;
    EXPECT_NEAR(b.s.VbReflex, Vb, 1e-12);
    EXPECT_EQ(b.t("txtvolnetto"), FormattaNumero(Vb * 1000));  // 6.79 litres
    EXPECT_EQ(b.s.Fb, Fs);

    // Saved and opened again: the file keeps the typed Vas, and the box
    // reopened is the chart's box of that Vas, tuned from its ports.
    const std::string file = b.salva("vas.pro");
    EXPECT_EQ(Banco::Riga(file, "Vas="), "Vas=0.0096");
    b.apri(file);
    ASSERT_EQ(b.f().TabStrip1->SelectedKey(), "ref");
    EXPECT_EQ(b.t("txtvas"), "0.0096");
    EXPECT_EQ(b.s.Vas, Vas);
    const double VbLetto = Val(b.t("txtvolnetto")) / 1000;
    EXPECT_NEAR(VbLetto, Vb, 1e-8);
    EXPECT_NEAR(b.s.Fb, Fs, 1e-3 * Fs);
    const double F3 =
        MenoTre([&](double f) { return LivelloReflex(f, Fs, b.s.Fb, Qts, QL, Vas / VbLetto); }, 1, 1000);
    EXPECT_NEAR(b.s.F3Reflex, F3, 1e-4);
    EXPECT_EQ(b.a.finestra("frmgrafcassa").Text("txtF3dB"), FormattaNumero(F3));
}

// A Vas Compute derived follows a real change of the pressure: the field
// and the design's Vas together, Cas rho c^2 = Cas gamma P0 in the new air,
// and the box re-designed with it when its tab is selected again. A look
// at the page before the change moves nothing.
TEST(AriaProgetto, ADerivedVasFollowsARealChangeOfTheAir)
{
    struct Caso {
        Woofer w;
        const char* chiave;
        double Cas;  // m^5/N, from the typed values
    };
    const double Sd12 = Pi * 0.13 * 0.13, w12 = 2 * Pi * 22;
    const double Sd8 = Pi * 0.085 * 0.085, w8 = 2 * Pi * 28;
    // The impedance road: Cms = Lces / Bl^2 with Lces = (Zmax - Re) / (Qms w).
    const double Cms8 = (48 - 5.6) / (4.2 * w8) / (9.34 * 9.34);
    const Caso casi[] = {
        {WooferChiuso(), "chi", Sd12 * Sd12 / (w12 * w12 * 0.085)},
        {WooferImpedenza(), "ref", Sd8 * Sd8 * Cms8},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.w.nome);
        Banco b;
        ProgettaConCalcola(b.a, c.w, c.chiave);
        // The design's Vas as its field shows it.
        const double Vas0 = c.Cas * Rho(25, 101325) * C(25, 101325) * C(25, 101325);
        EXPECT_EQ(b.t("txtvas"), FormattaNumero(Vas0));
        EXPECT_EQ(b.s.Vas, Val(b.t("txtvas")));
        const double Vas = b.s.Vas;
        b.guardaImpostazioni();
        EXPECT_EQ(b.s.Vas, Vas);

        b.f().TabStrip1->Select(std::string("imp"));
        b.f().SetFocus("txtpressione");
        b.f().SetText("txtpressione", "90000");
        b.f().SetFocus("txttemperatura");
        ASSERT_TRUE(b.s.AriaCambiata);
        const double Vas1 = c.Cas * Rho(25, 90000) * C(25, 90000) * C(25, 90000);
        EXPECT_NEAR(Vas1, c.Cas * 1.400823478 * 90000, 1e-12 * Vas1);
        EXPECT_EQ(b.t("txtvas"), FormattaNumero(Vas1));
        EXPECT_EQ(b.s.Vas, Val(b.t("txtvas")));

        const bool chiusa = std::string(c.chiave) == "chi";
        b.a.fx.msg.expect(std::string("Warning!\n") +
                              (chiusa ? "With the above changes have been made several changes to the project"
                                      : "With the above changes may have been made several changes to the project"),
                          "Information", Icon::Information);
        b.f().TabStrip1->Select(std::string(c.chiave));
        b.a.fx.msg.verify();
        if (chiusa) {
            // The box keeps its net volume; its resonance is the new Vas's:
            // Fc = Fs sqrt((Vas / Vb + 1) / 1.15) in an empty box.
            const double Fc = 22 * std::sqrt((Val(FormattaNumero(Vas1)) / b.s.VbChiusa + 1) / 1.15);
            EXPECT_NEAR(b.s.Fc, Fc, 1e-4 * Fc);
            EXPECT_EQ(b.t("txtfb"), FormattaNumero(b.s.Fc));
        }
        // The project keeps what the sheet shows.
        const std::string vas = b.t("txtvas");
        EXPECT_EQ(Banco::Riga(b.salva("derivato.pro"), "Vas="), "Vas=" + vas);
    }
}

// A look at the Settings page and Default over the standard air change no
// number: the losses 10 and back to 7 give the port of the first design to
// the last digit, in the standard air the page shows.
TEST(AriaProgetto, ALookAtSettingsAndDefaultChangeNoNumber)
{
    for (const Woofer& w : {Woofer525(), WooferReflex()}) {
        SCOPED_TRACE(w.nome);
        Banco b;
        ProgettaConCalcola(b.a, w, "ref");
        const std::string prima = b.numeriReflex();
        EXPECT_EQ(b.s.DensitaAria, Rho(25, 101325));
        EXPECT_EQ(b.s.VelSuono, C(25, 101325));

        b.f().TabStrip1->Select(std::string("imp"));
        EXPECT_EQ(b.t("txtvelocita"), "346.253");
        b.f().findChild<QPushButton*>("cmddefault")->click();
        EXPECT_FALSE(b.s.AriaCambiata);
        b.f().TabStrip1->Select(std::string("ref"));  // no re-design, no message
        EXPECT_EQ(b.numeriReflex(), prima);

        b.scegli("cmbql", "10");
        b.scegli("cmbql", "7");
        EXPECT_EQ(b.numeriReflex(), prima);
    }
}

}  // namespace
}  // namespace bw::test
