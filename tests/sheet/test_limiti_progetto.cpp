// What the sheet lets a builder make, Save keeps and Open gives back: a
// change of the air that the closed box on the sheet cannot follow is
// refused where it is made, an air without a density or speed of sound is
// refused on leave of its field, an amplifier resistance that leaves the
// driver no Qts is refused by the Project Options, and the design's numbers
// at the edge of a double are saved in digits that read back to them.
// Every number is worked out here again from the typed values by the
// textbook formulas.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/FrmOpzioni.h"
#include "model/state/Numeri.h"
#include "tests/sheet/BancoFile.h"

namespace bw::test {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Gamma = 1.400823478;  // adiabatic exponent of air

// Vas of a driver from its cone and moving mass, in air of pressure P0:
// Vas = rho c^2 Cas with rho c^2 = gamma P0 and Cas = Sd^2 / ((2 pi Fs)^2 Mms),
// as the Parameters page shows it, the Vas the design works with.
double VasDaCompliance(double Fs, double Mms, double Dmm, double P0)
{
    const double Sd = Pi * (Dmm / 2000) * (Dmm / 2000), w = 2 * Pi * Fs;
    return Val(FormattaNumero(Gamma * P0 * Sd * Sd / (w * w * Mms)));
}

// A 6.5" woofer with Vas left empty for Compute to derive: Fs 45.6 Hz,
// Qms 4, Qes 0.7 (Qts 0.596, 0.604 with the amplifier's 0.1 ohm), Mms 13 g,
// cone 130 mm; EBP = 45.6 / 0.7 = 65.14 recommends a vented box.
Woofer Woofer65()
{
    Woofer w{"6.5-inch", false, {{"txtfs", "45.6"}, {"txtrvc", "6"}, {"txtqmesin", "4"},
                                  {"txtbl", "5.65"}, {"txtd", "130"}, {"txtqes", "0.7"},
                                  {"txtqts", "0.59"}, {"txtmms", "0.013"}},
             "ref", "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
             "EBP= 65.1428"};
    AggiungiComuni(w.campi, "0.5");
    return w;
}

using Banco = BancoFile;

// A closed box at 6.6 times the Vas Compute derived, then a pressure of
// 90000 Pa: the Vas would follow to 0.888 of itself, and the box would be
// beyond its largest. The new pressure is refused with the box's own
// message; the Settings page, the Vas and the box are as they were, the box
// tab re-designs nothing, and the project saved opens again.
TEST(LimitiProgetto, AnAirTheClosedBoxCannotFollowIsRefusedAndTheProjectOpensAgain)
{
    Banco b;
    ProgettaConCalcola(b.a, Woofer65(), "chi");
    const double Vas = VasDaCompliance(45.6, 0.013, 130, 101325);
    ASSERT_NEAR(b.s.Vas, Vas, 1e-9 * Vas);
    b.digitaEsci("chi", "txtvolnetto", "154.6");
    const double Vb = 0.1546;
    ASSERT_EQ(b.s.VbChiusa, Vb);
    const double Fc = 45.6 * std::sqrt((Vas / Vb + 1) / 1.15);  // empty box: Vab = Vb
    EXPECT_NEAR(b.s.Fc, Fc, 1e-9 * Fc);
    EXPECT_GT(b.s.Fc, 45.6);

    b.f().TabStrip1->Select(std::string("imp"));
    const std::string vas = b.t("txtvas"), velocita = b.t("txtvelocita");
    const double rho = b.s.DensitaAria, c = b.s.VelSuono;
    b.s.AriaCambiata = false;
    const double Vas90 = VasDaCompliance(45.6, 0.013, 130, 90000);
    const double massimo = Vas90 / 0.15;  // where Vas / Vab = 1.15 - 1
    ASSERT_GT(Vb, massimo);
    b.a.fx.msg.expect(b.a.p.str(292) + FormattaNumero(massimo * 1000), "Error", Icon::Critical);
    b.digitaEsci("imp", "txtpressione", "90000");
    b.a.fx.msg.verify();
    EXPECT_EQ(b.a.focus(), "txtpressione");
    EXPECT_EQ(b.t("txtpressione"), "101325");
    EXPECT_EQ(b.t("txttemperatura"), "25");
    EXPECT_EQ(b.t("txtvelocita"), velocita);
    EXPECT_EQ(b.t("txtvas"), vas);
    EXPECT_EQ(b.s.PressioneAtm, 101325);
    EXPECT_EQ(b.s.DensitaAria, rho);
    EXPECT_EQ(b.s.VelSuono, c);
    EXPECT_NEAR(b.s.Vas, Vas, 1e-9 * Vas);
    EXPECT_FALSE(b.s.AriaCambiata);

    // A pressure the box can follow is still taken: 101000 Pa moves the
    // largest box to 6.667 Vas 101000 / 101325, above 154.6 litres.
    b.digitaEsci("imp", "txtpressione", "101000");
    EXPECT_EQ(b.s.PressioneAtm, 101000);
    EXPECT_TRUE(b.s.AriaCambiata);
    b.digitaEsci("imp", "txtpressione", "101325");

    // The box tab re-designs in the air the Settings page shows, and the
    // file holds that box and that air.
    b.a.fx.msg.expect("Warning!\nWith the above changes have been made several changes to the project",
                      "Information", Icon::Information);
    b.f().TabStrip1->Select(std::string("chi"));
    b.a.fx.msg.verify();
    EXPECT_NEAR(b.s.Fc, Fc, 1e-9 * Fc);
    const std::string file = b.salva("aria.pro");
    EXPECT_EQ(Banco::Riga(file, "Pressure="), "Pressure=101325");
    EXPECT_EQ(Banco::Riga(file, "NetVolume="), "NetVolume=154.6");
    b.apri(file);
    ASSERT_EQ(b.f().TabStrip1->SelectedKey(), "chi");
    EXPECT_EQ(b.s.VbChiusa, Vb);
    EXPECT_NEAR(b.s.Fc, 45.6 * std::sqrt((Val(b.t("txtvas")) / Vb + 1) / 1.15), 1e-9 * Fc);
}

// The largest closed box the sheet names for a driver whose Vas Compute
// derived is the largest the project opens with: the design works with the
// Vas the Parameters page shows, which the file carries. A net volume typed
// a hair below it is saved and opens again as it was.
TEST(LimitiProgetto, AClosedBoxJustInsideItsLargestVolumeOpensAgain)
{
    Banco b;
    ProgettaConCalcola(b.a, Woofer65(), "chi");
    const double Vas = VasDaCompliance(45.6, 0.013, 130, 101325);
    ASSERT_EQ(b.t("txtvas"), FormattaNumero(Vas));
    const double massimo = Vas / 0.15 * 1000;  // litres, empty box: Vas / Vb = 0.15
    b.a.fx.msg.expect(b.a.p.str(292) + FormattaNumero(massimo), "Error", Icon::Critical);
    b.digitaEsci("chi", "txtvolnetto", FormattaNumero(massimo * 1.01));
    b.a.fx.msg.verify();
    const std::string netto = FormattaNumero(massimo - 0.005);
    b.digitaEsci("chi", "txtvolnetto", netto);
    ASSERT_EQ(b.s.VbChiusa, Val(netto) / 1000);
    EXPECT_GT(b.s.Fc, 45.6);
    const double Fc = b.s.Fc;
    const std::string file = b.salva("al_limite.pro");
    EXPECT_EQ(Banco::Riga(file, "NetVolume="), "NetVolume=" + netto);
    b.apri(file);
    ASSERT_EQ(b.f().TabStrip1->SelectedKey(), "chi");
    EXPECT_EQ(b.t("txtvolnetto"), netto);
    EXPECT_EQ(b.s.Vas, Vas);
    EXPECT_NEAR(b.s.Fc, Fc, 1e-6 * Fc);
    EXPECT_NEAR(b.s.Fc, 45.6 * std::sqrt((Vas * 1000 / Val(netto) + 1) / 1.15), 1e-6 * Fc);
}

// A closed box designed at 6.6 times the Vas of 110000 Pa; Default would
// bring the air back to 101325 Pa, the Vas down with it, and the box beyond
// its largest: Default is refused with the box's message and changes
// nothing, the box tab re-designs nothing.
TEST(LimitiProgetto, DefaultTheClosedBoxCannotFollowChangesNothing)
{
    Banco b;
    ProgettaConCalcola(b.a, Woofer65(), "chi");
    b.f().TabStrip1->Select(std::string("imp"));
    b.digitaEsci("imp", "txtpressione", "110000");
    b.a.fx.msg.expect("Warning!\nWith the above changes have been made several changes to the project",
                      "Information", Icon::Information);
    b.f().TabStrip1->Select(std::string("chi"));
    b.a.fx.msg.verify();
    const double Vas110 = VasDaCompliance(45.6, 0.013, 130, 110000);
    ASSERT_NEAR(b.s.Vas, Vas110, 1e-9 * Vas110);
    b.digitaEsci("chi", "txtvolnetto", "168");  // below Vas110 / 0.15 = 169.6 litres
    ASSERT_EQ(b.s.VbChiusa, 0.168);

    b.f().TabStrip1->Select(std::string("imp"));
    const std::string velocita = b.t("txtvelocita"), vas = b.t("txtvas");
    const double rho = b.s.DensitaAria, c = b.s.VelSuono;
    const double massimo = VasDaCompliance(45.6, 0.013, 130, 101325) / 0.15;
    ASSERT_GT(0.168, massimo);
    b.s.Modificato = false;
    b.a.fx.msg.expect(b.a.p.str(292) + FormattaNumero(massimo * 1000), "Error", Icon::Critical);
    b.f().findChild<QPushButton*>("cmddefault")->click();
    b.a.fx.msg.verify();
    EXPECT_EQ(b.t("txtpressione"), "110000");
    EXPECT_EQ(b.t("txtvelocita"), velocita);
    EXPECT_EQ(b.t("txtvas"), vas);
    EXPECT_EQ(b.s.PressioneAtm, 110000);
    EXPECT_EQ(b.s.DensitaAria, rho);
    EXPECT_EQ(b.s.VelSuono, c);
    EXPECT_NEAR(b.s.Vas, Vas110, 1e-9 * Vas110);
    EXPECT_FALSE(b.s.AriaCambiata);
    EXPECT_FALSE(b.s.Modificato);
    // The box tab brings the typed volume's change up to date, in the air
    // of 110000 Pa: Fc = Fs sqrt((Vas / Vb + 1) / 1.15) in an empty box.
    b.a.fx.msg.expect("Warning!\nWith the above changes have been made several changes to the project",
                      "Information", Icon::Information);
    b.f().TabStrip1->Select(std::string("chi"));
    b.a.fx.msg.verify();
    EXPECT_EQ(b.s.VbChiusa, 0.168);
    const double Fc = 45.6 * std::sqrt((Vas110 / 0.168 + 1) / 1.15);
    EXPECT_NEAR(b.s.Fc, Fc, 1e-9 * Fc);
}

// A temperature or pressure whose air has no density or speed of sound (a
// pressure of 1e308 Pa overflows the density, a temperature of 1e308 C
// leaves none) is refused on leave of its field: message 620, the text back
// to what it was, the focus back; the project saves the air it designs in.
TEST(LimitiProgetto, AnAirWithoutDensityOrSpeedOfSoundIsRefusedOnLeave)
{
    const std::string enorme = "1" + std::string(308, '0');
    for (const char* campo : {"txttemperatura", "txtpressione"}) {
        SCOPED_TRACE(campo);
        Banco b;
        ProgettaConCalcola(b.a, WooferChiuso(), "chi");
        b.f().TabStrip1->Select(std::string("imp"));
        b.s.Modificato = false;
        b.a.fx.msg.expect(b.a.p.str(620), "Error", Icon::Critical);
        b.a.vai("imp", campo);
        b.f().SetText(campo, enorme);
        b.a.premi(campo, Qt::Key_Tab);
        b.a.fx.msg.verify();
        EXPECT_EQ(b.a.focus(), campo);
        EXPECT_EQ(b.t("txttemperatura"), "25");
        EXPECT_EQ(b.t("txtpressione"), "101325");
        EXPECT_EQ(b.s.TempAria, 25);
        EXPECT_EQ(b.s.PressioneAtm, 101325);
        EXPECT_FALSE(b.s.AriaCambiata);
        EXPECT_FALSE(b.s.Modificato);
        b.f().TabStrip1->Select(std::string("chi"));
        const std::string file = b.salva("aria.pro");
        EXPECT_EQ(Banco::Riga(file, "Temperature="), "Temperature=25");
        EXPECT_EQ(Banco::Riga(file, "Pressure="), "Pressure=101325");
    }
}

// An amplifier resistance at the largest the field takes. With a Qes of
// 1.2 it overflows Qes (Re + Rs) / Re, so the driver has no Qts: the
// Project Options refuse it with Compute's message and stay open. With a
// Qes of 0.52 it gives Qts = Qms Qes' / (Qms + Qes') = Qms: the box
// follows, and the file keeps the very Rs typed, in the digits that read
// back to it.
TEST(LimitiProgetto, AnAmplifierResistanceAtTheEdgeIsRefusedOrKeptWhole)
{
    char testo[400];
    std::snprintf(testo, sizeof testo, "%.0f", std::nextafter(DBL_MAX, 0.0));
    const double Rs = std::nextafter(DBL_MAX, 0.0);
    ASSERT_EQ(Val(testo), Rs);
    Woofer alto = WooferChiuso();
    for (auto& campo : alto.campi)
        if (campo.first == std::string("txtqes"))
            campo.second = "1.2";
    alto.nome = "12-inch of Qes 1.2";
    alto.titolo = "EBP= 18.3333";
    struct Caso {
        Woofer w;
        bool rifiutato;
    };
    for (const Caso& c : {Caso{alto, true}, Caso{WooferChiuso(), false}}) {
        SCOPED_TRACE(c.w.nome);
        Banco b;
        ProgettaConCalcola(b.a, c.w, "chi");
        const double Qes = Val(b.t("txtqes"));
        ASSERT_EQ(std::isfinite(Qes * (5.6 + Rs)), !c.rifiutato);
        const double Qts = b.s.Qts, Vb = b.s.VbChiusa;
        b.a.frame.mnuopzioni->trigger();
        auto* opzioni = b.a.p.windows.find<FrmOpzioni>();
        ASSERT_NE(opzioni, nullptr);
        opzioni->txtrs->SetText(testo);
        if (c.rifiutato)
            b.a.fx.msg.expect("The parameters cannot be derived from these values.\nQts cannot be computed "
                              "from these values: check the values it comes from.",
                              "Error", Icon::Critical);
        opzioni->cmdok->click();
        flush();
        b.a.fx.msg.verify();
        EXPECT_EQ(b.a.p.windows.isLoaded("frmopzioni"), c.rifiutato);
        if (c.rifiutato) {
            EXPECT_EQ(b.s.Rs, 0.1);
            EXPECT_EQ(b.s.Qts, Qts);
            continue;
        }
        EXPECT_EQ(b.s.Rs, Rs);
        EXPECT_NEAR(b.s.Qts, 4.5, 1e-15);
        EXPECT_EQ(b.s.VbChiusa, Vb);
        const std::string file = b.salva("rs.pro");
        const std::string riga = Banco::Riga(file, "RsAmplifier=");
        EXPECT_EQ(std::strtod(riga.c_str() + 12, nullptr), Rs) << riga.substr(0, 40);
        b.apri(file);
        EXPECT_EQ(b.s.Rs, Rs);
        EXPECT_NEAR(b.s.Qts, 4.5, 1e-15);
    }
}

// Fs 17.976931348623153 over Qes 1e-307 gives an EBP just below the largest
// double; 15 digits would round it past that, and Open refused the file.
// Saved now in the digits that read back to it, the project opens with it.
TEST(LimitiProgetto, AnEBPAtTheEdgeOfADoubleIsSavedAndOpensAgain)
{
    Banco b;
    b.a.frame.mnuinsmanuale->trigger();
    Woofer w = WooferChiuso();
    const std::string qes = "0." + std::string(306, '0') + "1";
    for (const auto& [campo, testo] : w.campi)
        b.f().SetText(campo, testo);
    b.f().SetText("txtfs", "17.976931348623153");
    b.f().SetText("txtqes", qes);
    b.f().TabStrip1->Select(std::string("par"));
    const double EBP = 17.976931348623153 / Val(qes);
    ASSERT_TRUE(std::isfinite(EBP));
    b.a.fx.msg.expect("For this transducer is needed a Vented Box\nDo you want to create a Vented Box?",
                      "EBP= " + FormattaNumero(EBP), Icon::Information, Buttons::YesNo, Answer::No);
    b.f().findChild<QPushButton*>("cmdcalcola")->click();
    b.a.fx.msg.verify();
    EXPECT_EQ(b.s.EBP, EBP);
    const std::string file = b.salva("ebp.pro");
    const std::string riga = Banco::Riga(file, "EBP=");
    EXPECT_EQ(std::strtod(riga.c_str() + 4, nullptr), EBP) << riga.substr(0, 30);
    b.apri(file);
    EXPECT_EQ(b.s.EBP, EBP);
    EXPECT_EQ(b.t("txtfs"), "17.976931348623153");
}

}  // namespace
}  // namespace bw::test
