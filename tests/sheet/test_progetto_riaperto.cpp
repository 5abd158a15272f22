// A project saved and opened again is the project that was saved: the
// driver it designs with is the one Compute derived (Qts with the
// amplifier's output resistance, not the Qts the sheet shows), so a
// re-design right after Open gives the box that was saved; its box losses
// are those its combo shows; and it is a project of entered parameters
// whatever the project before it was, with Reset always at hand. Every
// number is worked out again here by the textbook formulas from the texts
// the reopened sheet shows.
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

#include "app/FrmOpzioni.h"
#include "app/Frmwooferconn.h"
#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"
#include "platform/Colours.h"
#include "tests/sheet/Progetta.h"
#include "tests/support/RisposteCassa.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {
namespace {

const char* const Domanda = "The project has been modified\n\nDo you want to save the project?";

// The driver's total Q in the box: Qes with the amplifier's output
// resistance Rs in series with the voice coil, Qes' = Qes (Re + Rs) / Re,
// then Qts = Qms Qes' / (Qms + Qes').
double QtsConRs(double Qms, double Qes, double Re, double Rs)
{
    const double QesRs = Qes * (Re + Rs) / Re;
    return Qms * QesRs / (Qms + QesRs);
}

// The closed box of alignment Qtc: Vb = VasT / (1.15 (Qtc / Qts)^2 - 1),
// the apparent volume equal to it in an empty box, and Fc = Fs Qtc / Qts.
struct Chiusa {
    double Vb, Fc;
};
Chiusa ChiusaDaManuale(double VasT, double Qts, double Qtc, double Fs)
{
    const double q = Qtc / Qts;
    const double Vb = VasT / (1.15 * q * q - 1);
    return {Vb, Fs * std::sqrt((VasT / Vb + 1) / 1.15)};
}

// The first vented design: Vb = 20 VasT Qts^3.3, Fb = Fs (VasT / Vb)^0.31,
// and F3 where the textbook response of that box with the losses QL falls
// through half the power.
struct Reflex {
    double Vb, Fb, F3;
};
Reflex ReflexDaManuale(double VasT, double Qts, double Fs, double QL)
{
    const double Vb = 20 * VasT * std::pow(Qts, 3.3);
    const double Fb = Fs * std::pow(VasT / Vb, 0.31);
    const double F3 = MenoTre([&](double f) { return LivelloReflex(f, Fs, Fb, Qts, QL, VasT / Vb); }, 1, 1000);
    return {Vb, Fb, F3};
}

struct Riaperto {
    QTemporaryDir dir;
    AmbienteCassa a;
    DesignState& s = a.s;
    Frmthsm& f() { return a.foglio(); }
    double campo(const char* nome) { return Val(f().Text(nome)); }

    // Save Project as to a file of the folder; `chiudi`: then Project Exit.
    std::string salva(const char* nome, bool chiudi = true)
    {
        const std::string file = dir.filePath(QString::fromUtf8(nome)).toStdString();
        a.fx.dialoghi.expectSave(file);
        EXPECT_EQ(f().mnusalva_Click(), EsitoSalva::Riuscito);
        if (chiudi) {
            f().findChild<QAction*>("mnuesci")->trigger();
            flush();
            EXPECT_FALSE(a.p.windows.isLoaded("frmthsm"));
        }
        return file;
    }
    std::string leggi(const std::string& file)
    {
        std::string byte;
        Motivo errore;
        EXPECT_TRUE(LeggiFileIntero(file, 1u << 24, byte, errore)) << file << ": " << errore;
        return byte;
    }
    void scrivi(const std::string& file, const std::string& byte)
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << byte;
    }
    // The frame's Open, the dialog answered with `file`.
    void apri(const std::string& file)
    {
        a.fx.dialoghi.expectOpen(file);
        a.frame.mnuapriprogetto->trigger();
        a.fx.dialoghi.verify();
        flush();
        a.fx.msg.verify();
    }
    // An item of a box-page combo chosen from its list, the focus coming
    // into the combo from another field (the combo compares with the text
    // it had on entry).
    void scegli(const char* combo, const char* voce)
    {
        const std::string pagina = f().TabStrip1->SelectedKey();
        a.vai(pagina.c_str(), "txtingombro");
        a.vai(pagina.c_str(), combo);
        auto& c = dynamic_cast<Combo&>(a.c(combo));
        const int i = c.findText(QString::fromUtf8(voce));
        ASSERT_GE(i, 0) << combo << " has no item " << voce;
        c.SetListIndex(i);
        a.consegna();
    }
    // The number of drivers chosen, the alignment kept (the question's Yes);
    // two or more through the wiring dialog.
    void driver(const char* n)
    {
        a.fx.msg.expect("To change the volume click on 'Yes' \n\nTo change the Frequency Response click 'No' ",
                        "What would you change?", Icon::Question, Buttons::YesNo, Answer::Yes);
        scegli("cmbnumdriver", n);
        if (auto* d = dynamic_cast<Frmwooferconn*>(a.p.windows.findByName("frmwooferconn"))) {
            d->findChild<QPushButton*>("Command1")->click();
            flush();
        }
        a.fx.msg.verify();
        ASSERT_EQ(s.NumDriver, std::atoi(n));
    }
    // The driver the reopened sheet shows, by the textbook, with the
    // project's Rs: Vas as its field holds it.
    double Qts() { return QtsConRs(campo("txtqmesin"), campo("txtqes"), campo("txtrvc"), s.Rs); }
};

// Closed: the alignment saved chosen again right after Open gives the
// volume and the resonance that were saved.
TEST(ProgettoRiaperto, AClosedBoxReDesignedAtItsSavedAlignmentIsTheSavedBox)
{
    Riaperto r;
    ProgettaConCalcola(r.a, WooferChiuso(), "chi");
    ASSERT_EQ(r.s.Rs, 0.1);
    const double Vb = r.s.VbChiusa, Fc = r.s.Fc, Qts = r.s.Qts;
    const std::string netto = r.f().Text("txtvolnetto");
    r.apri(r.salva("chiusa.pro"));
    ASSERT_EQ(r.f().TabStrip1->SelectedKey(), "chi");

    // The box as opened, and the driver it is designed with: the sheet
    // shows the driver's own Qts, the design has Rs in it.
    EXPECT_NEAR(r.s.Qts, r.Qts(), 1e-12);
    EXPECT_NEAR(r.s.Qts, Qts, 1e-12);
    EXPECT_NE(r.f().Text("txtqts"), FormattaNumero(r.s.Qts));
    EXPECT_EQ(r.f().Text("txtvolnetto"), netto);
    EXPECT_NEAR(r.s.Fc, Fc, 1e-4 * Fc);

    // Another alignment, then the saved one again: the saved box.
    r.scegli("cmballi", "1.0");
    r.scegli("cmballi", "0.707");
    const Chiusa c = ChiusaDaManuale(r.campo("txtvas"), r.Qts(), 0.707, r.campo("txtfs"));
    EXPECT_NEAR(r.s.VbChiusa, c.Vb, 1e-9 * c.Vb);
    EXPECT_NEAR(r.s.Fc, c.Fc, 1e-9 * c.Fc);
    // Vas comes back as its field showed it (seven characters).
    EXPECT_NEAR(r.s.VbChiusa, Vb, 1e-4 * Vb);
    EXPECT_NEAR(r.s.Fc, Fc, 1e-4 * Fc);
    EXPECT_NEAR(r.campo("txtvolnetto"), Val(netto), 1e-4 * Val(netto));
}

// Vented: one driver more and back, keeping the alignment, designs the
// first vented box of the reopened driver again: the saved one. A woofer
// measured on the impedance road comes back as a project of entered
// parameters: its derived Qes and Vas, as their fields show them, give the
// same driver.
TEST(ProgettoRiaperto, AVentedBoxReDesignedForItsDriverIsTheSavedBox)
{
    // The saved box against the reopened one: the texts keep six or seven
    // significant digits of Vas (and Qes on the impedance road).
    constexpr double tolleranza = 1e-4;
    for (const Woofer& w : {WooferReflex(), WooferImpedenza()}) {
        SCOPED_TRACE(w.nome);
        Riaperto r;
        ProgettaConCalcola(r.a, w, "ref");
        const double Vb = r.s.VbReflex, Fb = r.s.Fb, F3 = r.s.F3Reflex, Qts = r.s.Qts;
        r.apri(r.salva("reflex.pro"));
        ASSERT_EQ(r.f().TabStrip1->SelectedKey(), "ref");
        EXPECT_NEAR(r.s.Qts, r.Qts(), 1e-12);
        EXPECT_NEAR(r.s.Qts, Qts, tolleranza * Qts);
        // As opened, the ports tuned again from their length in the air the
        // box was designed in: the saved tuning, to the digits the port's
        // fields keep; the Settings page's speed of sound is the air's.
        EXPECT_NEAR(r.s.Fb, Fb, 1e-5 * Fb);
        EXPECT_EQ(r.f().Text("txtvelocita"), FormattaNumero(r.s.VelSuono));

        r.driver("2");
        r.driver("1");
        const Reflex x = ReflexDaManuale(r.campo("txtvas"), r.Qts(), r.campo("txtfs"), r.s.QL);
        EXPECT_NEAR(r.s.VbReflex, x.Vb, 1e-9 * x.Vb);
        EXPECT_NEAR(r.s.Fb, x.Fb, 1e-9 * x.Fb);
        EXPECT_NEAR(r.s.F3Reflex, x.F3, 1e-4);
        EXPECT_NEAR(r.s.VbReflex, Vb, tolleranza * Vb);
        EXPECT_NEAR(r.s.Fb, Fb, tolleranza * Fb);
        EXPECT_NEAR(r.s.F3Reflex, F3, tolleranza * F3);
    }
}

// The amplifier's output resistance changed in the Project Options while a
// box is on the sheet (the dialog opened before the sheet and left open,
// then OK): the box is re-designed at once with the driver's Qts derived
// again with the new Rs (a closed box keeps its volume, a vented one its
// volume, tuning and ports), its -3 dB frequency is the textbook one of
// that box, and the saved project reopens as the same box. From the Parameters
// page too: the box page comes back with the new box.
TEST(ProgettoRiaperto, AnotherAmplifierResistanceReachesTheBoxAndTheSavedFileReopensIt)
{
    struct Caso {
        Woofer w;
        const char* chiave;
        const char* pagina;  // the page on view when OK is pressed
    };
    const Caso casi[] = {
        {WooferChiuso(), "chi", "chi"},
        {WooferChiuso(), "chi", "par"},
        {WooferReflex(), "ref", "ref"},
        {WooferImpedenza(), "ref", "dim"},
    };
    constexpr double Rs = 1.5;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.w.nome) + " on the page " + c.pagina);
        Riaperto r;
        r.a.frame.mnuopzioni->trigger();
        auto* opzioni = r.a.p.windows.find<FrmOpzioni>();
        ASSERT_NE(opzioni, nullptr);
        ProgettaConCalcola(r.a, c.w, c.chiave);
        ASSERT_TRUE(r.a.p.windows.isLoaded(*opzioni));
        const bool chiusa = std::string(c.chiave) == "chi";
        const double Vb = chiusa ? r.s.VbChiusa : r.s.VbReflex, Fb = r.s.Fb, F3Prima = chiusa ? r.s.F3Chiusa : r.s.F3Reflex;
        const double Fs = r.campo("txtfs"), VasT = r.s.NumDriver * r.s.Vas;
        // The driver Compute derived: on the impedance road Qes is its own.
        const double Qes = c.w.impedenza ? r.campo("txtqmesin") / (r.campo("txtzmax") / r.campo("txtrvc") - 1)
                                         : r.campo("txtqes");
        const double Qts = QtsConRs(r.campo("txtqmesin"), Qes, r.campo("txtrvc"), Rs);
        ASSERT_NEAR(r.s.Qts, QtsConRs(r.campo("txtqmesin"), Qes, r.campo("txtrvc"), 0.1), 1e-12);

        r.f().TabStrip1->Select(std::string(c.pagina));
        opzioni->txtrs->SetText("1.5");
        opzioni->cmdok->click();
        flush();
        r.a.fx.msg.verify();
        EXPECT_FALSE(r.a.p.windows.isLoaded("frmopzioni"));
        EXPECT_EQ(r.s.Rs, Rs);
        EXPECT_NEAR(r.s.Qts, Qts, 1e-12);
        EXPECT_EQ(r.f().TabStrip1->SelectedKey(), c.chiave);
        EXPECT_TRUE(r.s.Modificato);

        // The same box, and its response for the new driver, by the textbook.
        double F3 = 0;
        if (chiusa) {
            EXPECT_EQ(r.s.VbChiusa, Vb);
            const double k = std::sqrt((VasT / Vb + 1) / 1.15);
            EXPECT_NEAR(r.s.Qtc, Qts * k, 1e-9);
            EXPECT_NEAR(r.s.Fc, Fs * k, 1e-9 * Fs);
            EXPECT_EQ(r.f().Text("cmballi"), FormattaNumero(Qts * k));
            F3 = MenoTre([&](double f) { return LivelloChiusa(f, Fs * k, Qts * k); }, 1, 1000);
            EXPECT_NEAR(r.s.F3Chiusa, F3, 1e-4);
        } else {
            EXPECT_EQ(r.s.VbReflex, Vb);
            EXPECT_EQ(r.s.Fb, Fb);
            F3 = MenoTre([&](double f) { return LivelloReflex(f, Fs, Fb, Qts, r.s.QL, VasT / Vb); }, 1, 1000);
            EXPECT_NEAR(r.s.F3Reflex, F3, 1e-4);
        }
        // A larger Rs raises the driver's Q: the box is another one.
        EXPECT_GT(std::abs(F3 - F3Prima), 0.05);
        EXPECT_EQ(r.a.p.finestre.Finestra("frmgrafcassa").Text("txtF3dB"), FormattaNumero(chiusa ? r.s.F3Chiusa : r.s.F3Reflex));

        // Saved and opened again: the Rs, the driver and the box shown.
        const double QtsSalvato = r.s.Qts;
        r.apri(r.salva("rs.pro"));
        ASSERT_EQ(r.f().TabStrip1->SelectedKey(), c.chiave);
        EXPECT_EQ(r.s.Rs, Rs);
        EXPECT_NEAR(r.s.Qts, r.Qts(), 1e-12);
        EXPECT_NEAR(r.s.Qts, QtsSalvato, 1e-4 * QtsSalvato);
        EXPECT_NEAR(chiusa ? r.s.F3Chiusa : r.s.F3Reflex, F3, 1e-4 * F3);
    }
}

// A 6.5-inch woofer whose Vas Compute derives (left empty): Fs 45.6 Hz,
// Qms 3.6, Qes 0.706, so Qts = 3.6 * 0.706 / 4.306 = 0.59 and EBP = 45.6 /
// 0.706 = 64.59 (a vented box is recommended); Mms 13 g on a 130 mm cone
// gives Vas = rho c^2 Sd^2 / ((2 pi Fs)^2 Mms), about 23.4 litres.
Woofer WooferSeiEMezzo()
{
    Woofer w{"6.5-inch, Vas derived", false, {{"txtfs", "45.6"}, {"txtrvc", "5.8"}, {"txtqmesin", "3.6"},
                                              {"txtbl", "5.53"}, {"txtd", "130"}, {"txtqes", "0.706"},
                                              {"txtqts", "0.59"}, {"txtmms", "0.013"}},
             "ref", "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
             "EBP= 64.5892"};
    AggiungiComuni(w.campi, "0.4");
    return w;
}

// A closed-box file whose alignment was edited to a Qtc its driver cannot
// have (at or below Qts with the amplifier's resistance, the Qts the opened
// box is designed with) is refused at its line, naming the lowest Qtc, and
// the sheet keeps the project it showed. An alignment the combo could show
// for a box just above Qts (Qts cut to seven characters) still opens.
TEST(ProgettoRiaperto, AClosedBoxFileAlignedAtOrBelowItsDriversQtsIsRefusedAtThatLine)
{
    Riaperto r;
    r.a.frame.mnuopzioni->trigger();
    auto* opzioni = r.a.p.windows.find<FrmOpzioni>();
    ASSERT_NE(opzioni, nullptr);
    ProgettaConCalcola(r.a, WooferSeiEMezzo(), "chi");
    opzioni->txtrs->SetText("1");
    opzioni->cmdok->click();
    flush();
    r.a.fx.msg.verify();
    ASSERT_EQ(r.s.Rs, 1);
    // The driver in the box, by the textbook: Qes' = 0.706 * 6.8 / 5.8.
    const double Qts = QtsConRs(3.6, 0.706, 5.8, 1);
    ASSERT_NEAR(r.s.Qts, Qts, 1e-12);
    const std::string file = r.salva("chiusa.pro", false);
    const std::string salvato = r.leggi(file);
    // The box kept its volume; its alignment followed the new Qts.
    const std::string allineamento = r.f().Text("cmballi");
    const std::string riga = "\r\nAlignment=" + allineamento + "\r\n";
    ASSERT_NE(salvato.find(riga), std::string::npos);
    const std::string netto = r.f().Text("txtvolnetto");
    const std::string percorso = r.s.PercorsoProgetto, ultimo = r.s.PercorsoUltimoFile;

    struct Caso {
        std::string allineamento;
        bool apre;
    };
    const Caso casi[] = {
        {"0.55", false},
        {"0.59", false},                          // the driver's own Qts, without Rs
        {FormattaNumero(Qts - 1e-4), false},
        {"", false},                              // no alignment: no box
        {FormattaNumero(Qts), true},              // a box just above Qts, as the combo shows it
        {"0.7", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Alignment=" + c.allineamento);
        std::string byte = salvato;
        byte.replace(byte.find(riga), riga.size(), "\r\nAlignment=" + c.allineamento + "\r\n");
        const std::string modificato = r.dir.filePath("modificato.pro").toStdString();
        r.scrivi(modificato, byte);
        if (!c.apre) {
            std::string testo;
            r.a.fx.msg.capture(&testo, "Error", Icon::Critical);
            r.apri(modificato);
            EXPECT_EQ(testo, "The file could not be opened. Line 51: the alignment Qtc of a closed box on these "
                             "drivers must be above " + FormattaNumero(Qts) +
                                 ", their Qts with the amplifier's resistance (a lower one brings Fc to or below "
                                 "Fs); the file gives \"" + c.allineamento + "\"");
            // The sheet still shows the saved project.
            EXPECT_EQ(r.s.PercorsoProgetto, percorso);
            EXPECT_EQ(r.s.PercorsoUltimoFile, ultimo);
            EXPECT_EQ(r.f().Text("cmballi"), allineamento);
            EXPECT_NEAR(r.s.Qtc, Val(allineamento), 1e-5);
            continue;
        }
        r.apri(modificato);
        EXPECT_TRUE(r.s.ProgettoSuFile);
        EXPECT_EQ(r.f().Text("cmballi"), c.allineamento);
        EXPECT_EQ(r.f().Text("txtvolnetto"), netto);
        // Back to the saved project for the next case.
        r.apri(file);
        EXPECT_EQ(r.f().Text("cmballi"), allineamento);
    }
}

// A vented box with losses other than the list's first choice: the reopened
// box is computed with the losses its combo shows.
TEST(ProgettoRiaperto, AVentedBoxComesBackWithItsLosses)
{
    Riaperto r;
    ProgettaConCalcola(r.a, WooferReflex(), "ref");
    r.scegli("cmbql", "15");
    ASSERT_EQ(r.s.QL, 15);
    r.apri(r.salva("perdite.pro"));
    EXPECT_EQ(r.f().Text("cmbql"), "15");
    EXPECT_EQ(r.s.QL, 15);
}

// A port too short for the walls has no length to tune by: the reopened box
// keeps the tuning it was saved with and sizes its port for it again.
TEST(ProgettoRiaperto, APortTooShortForItsWallsKeepsTheSavedTuning)
{
    Riaperto r;
    r.s.SpessoreLegno = 300;  // as Project Options sets it
    ProgettaConCalcola(r.a, WooferReflex(), "ref");
    ASSERT_EQ(r.f().Text("txtlungmis"), "Troppo corto");
    const double Fb = r.s.Fb;
    const std::string fb = r.f().Text("txtfb");
    // (Any box now fails the test: none is expected.)
    r.apri(r.salva("corto.pro"));
    EXPECT_EQ(r.f().Text("txtfb"), fb);
    EXPECT_NEAR(r.s.Fb, Fb, 1e-5 * Fb);
    EXPECT_EQ(r.f().Text("txtlungmis"), "Troppo corto");
}

// An opened project is one of entered parameters: after an impedance
// project its fields are locked and coloured as New Project with Entered
// Parameters has them, the Parameters page starts at Fs, and Reset works.
TEST(ProgettoRiaperto, AfterAnImpedanceProjectTheOpenedOneHasTheEnteredParametersFields)
{
    Riaperto r;
    ProgettaConCalcola(r.a, WooferChiuso(), "chi");
    const std::string file = r.salva("chiusa.pro");
    ProgettaConCalcola(r.a, WooferImpedenza(), "ref");
    ASSERT_TRUE(r.s.ProgettoDaImpedenza);
    r.a.fx.msg.expect(Domanda, "Exit", Icon::None, Buttons::YesNoCancel, Answer::No);
    r.apri(file);
    Frmthsm& f = r.f();
    EXPECT_FALSE(r.s.ProgettoDaImpedenza);

    // The entered-parameters column of New Project: typed fields in the
    // window colour, derived ones locked, Zmax and the bandwidth grey too.
    struct Casella {
        const char* nome;
        bool bloccata;
        std::uint32_t colore;  // 0: any
    };
    const Casella caselle[] = {
        {"txtzmax", true, 0x00E0E0E0}, {"txtbw", true, 0x00E0E0E0},
        {"txtqes", false, ColoreSfondoFinestra}, {"txtqts", false, ColoreSfondoFinestra},
        {"txtmms", false, ColoreSfondoFinestra}, {"txtvas", false, ColoreSfondoFinestra},
        {"txtlces", true, 0}, {"txtcmes", true, 0}, {"txtrmes", true, 0}, {"txtqmes", true, 0},
        {"txtzmin", true, 0}, {"txtcms", true, 0}, {"txtrms", true, 0}, {"txtcas", true, 0},
        {"txtmas", true, 0}, {"txtras", true, 0}, {"txtfl", true, 0}, {"txtfh", true, 0},
    };
    for (const Casella& c : caselle) {
        EXPECT_EQ(f.Locked(c.nome), c.bloccata) << c.nome;
        if (c.colore) {
            EXPECT_EQ(f.BackColor(c.nome), c.colore) << c.nome;
        }
    }
    // The Parameters page starts at Fs: an empty Zmax is none of this
    // project's values and holds nobody.
    f.TabStrip1->Select(std::string("par"));
    EXPECT_EQ(r.a.focus(), "txtfs");

    // A value typed into a typed parameter: Compute takes the entered road.
    r.a.vai("par", "txtqes");
    r.a.digita("txtqes", "1");
    EXPECT_TRUE(f.Enabled("cmdcalcola"));
}

// Reset is clicked from the field that has the focus, whatever it holds: an
// empty Zmax of an impedance project (which refuses to be left empty) does
// not keep the click away, nor does a zero Re of an opened project.
TEST(ProgettoRiaperto, ResetWorksFromAFieldThatRefusesItsValue)
{
    struct Caso {
        const char* nome;
        const char* campo;
        const char* testo;
    };
    const Caso casi[] = {{"impedance project, Zmax empty", "txtzmax", ""},
                         {"opened project, Re zero", "txtrvc", "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Riaperto r;
        if (std::string(c.campo) == "txtzmax") {
            r.a.frame.mnuthisma->trigger();
        } else {
            ProgettaConCalcola(r.a, WooferChiuso(), "chi");
            r.apri(r.salva("chiusa.pro"));
        }
        Frmthsm& f = r.f();
        r.a.vai("par", c.campo);
        f.SetText(c.campo, c.testo);
        ASSERT_EQ(r.a.focus(), c.campo);
        // (Any box now fails the test: none is expected.)
        QTest::mouseClick(f.findChild<QPushButton*>("cmdreset"), Qt::LeftButton);
        r.a.consegna();
        r.a.fx.msg.verify();
        EXPECT_EQ(f.TabStrip1->Count(), 4);
        EXPECT_FALSE(r.s.ProgettoDaImpedenza);
        EXPECT_TRUE(f.Locked("txtzmax"));
        EXPECT_EQ(f.Text("txtfs"), "");
    }
}

}  // namespace
}  // namespace bw::test
