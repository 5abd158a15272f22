// What the box page shows, the box that is drawn and the file that is saved
// agree after the builder tries alternatives: an option chosen back, a
// refused Qtc, counts and values typed but not applied, a port field
// emptied and typed again, the losses or ports changed and changed back,
// drivers whose Qts leaves no closed box at some Qtc, and the -3 dB
// frequency of every re-design. Real woofers' data, the real windows, and
// every number a builder reads worked out again here.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <sstream>

#include "app/Frmwooferconn.h"
#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"
#include "tests/support/RisposteCassa.h"
#include "tools/FrmAlfa.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Gamma = 1.400823478;
const char* const Lista[] = {"0.5", "0.707", "1.0", "1.4", "2.0"};

// A number as typed, to `decimali` decimals; the texts live as long as the
// test program (a woofer's fields are pointers to them).
const char* Testo(double v, int decimali)
{
    static std::deque<std::string> testi;
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return testi.emplace_back(b).c_str();
}

// A woofer as its data sheet gives it: Fs, the total Qts the box designs
// use (Qes with the amplifier's 0.1 ohm in series with Re, beside Qms), Vas
// typed in m3. Qes is typed to five decimals; `Qts` below is the one those
// texts give, worked out by hand.
struct Scheda {
    Woofer w;
    double Fs, Qts, Vas;
};

Scheda WooferDaScheda(const char* nome, double Fs, double Qts, double Vas, double Re = 5.6, double Qms = 5)
{
    const double QesRs = Qts * Qms / (Qms - Qts);
    const char* qes = Testo(QesRs * Re / (Re + 0.1), 5);
    const double Qes = Val(qes);
    const double EBP = Fs / Qes;
    Woofer w{nome, false,
             {{"txtfs", Testo(Fs, 1)}, {"txtrvc", Testo(Re, 1)}, {"txtqmesin", Testo(Qms, 1)}, {"txtbl", "10"},
              {"txtd", "260"}, {"txtqes", qes}, {"txtqts", Testo(Qms * Qes / (Qms + Qes), 5)},
              {"txtmms", "0.05"}, {"txtvas", Testo(Vas, 4)}},
             EBP < 50 ? "chi" : "ref",
             EBP < 50    ? "For this transducer is needed a Closed Box\nDo you want to create a Closed Box?"
             : EBP < 90 && EBP > 50 ? "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?"
                                    : "For this transducer is needed a Vented Box\nDo you want to create a Vented Box?",
             "EBP= " + FormattaNumero(EBP)};
    AggiungiComuni(w.campi, "2.1");
    return {w, Fs, 1 / (1 / Qms + 1 / (Qes * (Re + 0.1) / Re)), Vas};
}

// Three real woofers: a 12" (Fs 30 Hz, Qts 0.40, Vas 64 l), an 8" (Fs
// 45.9 Hz, Qts 0.49) and a car subwoofer (Fs 35 Hz, Qts 0.718, Re 4).
Scheda Dodici() { return WooferDaScheda("12-inch", 30, 0.40, 0.064); }
Scheda Otto() { return WooferDaScheda("8-inch", 45.9, 0.49, 0.035); }
Scheda Auto() { return WooferDaScheda("car subwoofer", 35, 0.718, 0.05, 4); }

// The program with the real graph windows and the real alignment chart.
struct Banco {
    AmbienteCassa a;
    DesignState& s = a.s;
    std::string chiave;
    Banco() { RegistraAllineamenti(a.p); }
    Frmthsm& f() { return a.foglio(); }
    void progetta(const Scheda& w, const char* k)
    {
        ProgettaConCalcola(a, w.w, k);
        chiave = k;
        ASSERT_NEAR(s.Qts, w.Qts, 1e-9) << w.w.nome;
    }
    Combo& combo(const char* nome) { return dynamic_cast<Combo&>(a.c(nome)); }
    void entra(const char* nome) { a.vai(chiave.c_str(), nome); }
    void esci(const char* nome) { a.premi(nome, Qt::Key_Tab); }
    // An item chosen with the mouse from the open list of a combo that has
    // the focus.
    void scegli(const char* nome, const char* voce)
    {
        Combo& c = combo(nome);
        const int i = c.findText(QString::fromUtf8(voce));
        ASSERT_GE(i, 0) << nome << " has no item " << voce;
        c.showPopup();
        QAbstractItemView* lista = c.view();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualRect(lista->model()->index(i, 0)).center());
        a.consegna();
    }
    // A text typed over the whole text of a field or combo that has the focus.
    void digita(const char* nome, const char* testo)
    {
        if (auto* c = dynamic_cast<Combo*>(&a.c(nome)))
            c->lineEdit()->selectAll();
        else
            dynamic_cast<TextBox&>(a.c(nome)).selectAll();
        if (*testo)
            a.digita(nome, testo);
        else
            a.premi(nome, Qt::Key_Delete);
    }
    double campo(const char* nome) { return Val(f().Text(nome)); }
    // The builder works on the sheet: it is the frame's active window, the
    // box window beside it is not.
    void sulFoglio()
    {
        a.frame.activateWindow();
        auto* area = a.frame.findChild<QMdiArea*>();
        ASSERT_NE(area, nullptr);
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f().container()));
        a.consegna();
        ASSERT_EQ(area->activeSubWindow(), f().container());
    }
    std::string f3() { return a.finestra("frmgrafcassa").Text("txtF3dB"); }
};

// Where the box response as drawn (CassaX = 20 log10 f, CassaY = level + 40)
// is half the power of the pass band: read from the top down, between the
// two points around it.
double TaglioDelDisegno(const DesignState& s)
{
    const double soglia = 40 + 10 * std::log10(0.5);
    for (std::size_t i = s.CassaY.size() - 2; i-- > 0;)
        if (s.CassaY[i] < soglia) {
            const double t = (soglia - s.CassaY[i]) / (s.CassaY[i + 1] - s.CassaY[i]);
            return std::pow(10, (s.CassaX[i] + t * (s.CassaX[i + 1] - s.CassaX[i])) / 20);
        }
    return 0;
}

// The -3 dB field against the curve drawn and against the textbook
// response (to the last digit shown).
void ControllaTaglio(Banco& b, double atteso, const char* dove)
{
    SCOPED_TRACE(dove);
    const std::string testo = b.f3();
    ASSERT_NE(testo, "****");
    EXPECT_NEAR(Val(testo), TaglioDelDisegno(b.s), 0.01);
    EXPECT_NEAR(Val(testo), atteso, 1e-4);
}

// Closed box of an empty box (k 1.4008...): Vb = VasT / (1.15 (Qtc/Qts)^2 - 1), Fc = Fs Qtc / Qts.
double VolumeChiusa(double VasT, double Qtc, double Qts)
{
    return VasT / (1.15 * (Qtc / Qts) * (Qtc / Qts) - 1);
}

// --- 1. An option chosen back ----------------------------------------------------

// Closed box at Qtc 0.707, 1.0 chosen, then 0.707 again; a vented box at
// QL 7, 10 chosen, then 7 again: in the same visit of the combo, or after
// leaving it and coming back. The box is the first one again.
TEST(Riprogetti, AnOptionChosenBackIsTheBoxDrawn)
{
    struct Caso {
        const char* chiave;
        const char* combo;
        const char* altra;
    };
    for (const Caso& c : {Caso{"chi", "cmballi", "1.0"}, Caso{"ref", "cmbql", "10"}}) {
        for (bool uscito : {false, true}) {
            SCOPED_TRACE(std::string(c.combo) + (uscito ? ", after leaving" : ", same visit"));
            Banco b;
            b.progetta(Dodici(), c.chiave);
            const std::string primo = b.f().Text(c.combo);
            const std::vector<double> curva = b.s.CassaY;
            const std::string netto = b.f().Text("txtvolnetto");
            b.entra(c.combo);
            b.scegli(c.combo, c.altra);
            ASSERT_NE(b.s.CassaY, curva);
            if (uscito) {
                b.esci(c.combo);
                b.entra(c.combo);
            }
            b.scegli(c.combo, primo.c_str());
            EXPECT_EQ(b.f().Text(c.combo), primo);
            EXPECT_EQ(b.s.CassaY, curva);
            EXPECT_EQ(b.f().Text("txtvolnetto"), netto);
            if (std::string(c.chiave) == "chi") {
                EXPECT_EQ(b.s.Qtc, 0.707);
                EXPECT_EQ(netto, FormattaNumero(VolumeChiusa(0.064, 0.707, b.s.Qts) * 1000));
            } else {
                EXPECT_EQ(b.s.QL, 7);
            }
        }
    }
}

// --- 2. A refused Qtc ------------------------------------------------------------

// The car subwoofer's closed box, re-designed at 1.4; 0.5 (below its Qts)
// refused: the combo shows 1.4, the Qtc of the box drawn.
TEST(Riprogetti, ARefusedQtcPutsBackTheQtcOfTheBoxDrawn)
{
    Banco b;
    const Scheda w = Auto();
    b.progetta(w, "chi");
    b.entra("cmballi");
    b.scegli("cmballi", "1.4");
    ASSERT_EQ(b.s.Qtc, 1.4);
    const std::string netto = b.f().Text("txtvolnetto");
    b.a.fx.msg.expect(b.a.p.str(283) + FormattaNumero(w.Qts), "Error", Icon::Critical);
    b.scegli("cmballi", "0.5");
    b.a.fx.msg.verify();
    EXPECT_EQ(b.f().Text("cmballi"), "1.4");
    EXPECT_EQ(b.s.Qtc, 1.4);
    EXPECT_EQ(b.f().Text("txtvolnetto"), netto);
    EXPECT_EQ(netto, FormattaNumero(VolumeChiusa(w.Vas, 1.4, w.Qts) * 1000));
}

// --- 3. Counts and values typed but not applied -----------------------------------

// 3 drivers and 3 ports typed and left, QL 15 typed with the focus still in
// its combo: the combos show the design's 1, 1 and (once left) 7 again; a
// save writes what the box was designed with, and the file reopens as the
// same box.
TEST(Riprogetti, CountsTypedButNotAppliedAreNeitherShownNorSaved)
{
    QTemporaryDir dir;
    Banco b;
    b.progetta(Otto(), "ref");
    const double Fb = b.s.Fb;
    b.entra("cmbnumdriver");
    b.digita("cmbnumdriver", "3");
    b.esci("cmbnumdriver");
    EXPECT_EQ(b.f().Text("cmbnumdriver"), "1");
    EXPECT_FALSE(b.a.p.windows.isLoaded("frmwooferconn"));
    b.entra("cmbnumcond");
    b.digita("cmbnumcond", "3");
    b.esci("cmbnumcond");
    EXPECT_EQ(b.f().Text("cmbnumcond"), "1");
    b.entra("cmbql");
    b.digita("cmbql", "15");
    EXPECT_EQ(b.s.NumDriver, 1);
    EXPECT_EQ(b.s.NumCondotti, 1);
    EXPECT_EQ(b.s.QL, 7);

    const std::string file = dir.filePath(QStringLiteral("typed.pro")).toStdString();
    b.a.fx.dialoghi.expectSave(file);
    ASSERT_EQ(b.f().mnusalva_Click(), EsitoSalva::Riuscito);
    b.a.fx.dialoghi.verify();
    std::string byte;
    Motivo errore;
    ASSERT_TRUE(LeggiFileIntero(file, 1u << 20, byte, errore)) << errore;
    for (const char* riga : {"\r\nDriversNum=1\r\n", "\r\nVentNum=1\r\n", "\r\nQl=7\r\n"})
        EXPECT_NE(byte.find(riga), std::string::npos) << riga;
    b.esci("cmbql");
    EXPECT_EQ(b.f().Text("cmbql"), "7");

    b.f().findChild<QAction*>("mnuesci")->trigger();
    flush();
    b.a.fx.dialoghi.expectOpen(file);
    b.a.frame.mnuapriprogetto->trigger();
    b.a.fx.dialoghi.verify();
    flush();
    EXPECT_EQ(b.s.NumDriver, 1);
    EXPECT_EQ(b.s.NumCondotti, 1);
    EXPECT_EQ(b.s.QL, 7);
    EXPECT_NEAR(b.s.Fb, Fb, 1e-3 * Fb);  // tuned again from the saved port length
}

// A number of drivers chosen from the list waits for the wiring dialog:
// leaving the combo meanwhile keeps it, and the dialog's OK applies it.
TEST(Riprogetti, DriversAwaitingTheirWiringStayWhenTheComboIsLeft)
{
    Banco b;
    b.progetta(Otto(), "ref");
    b.entra("cmbnumdriver");
    b.scegli("cmbnumdriver", "2");
    auto* dialogo = dynamic_cast<Frmwooferconn*>(b.a.p.windows.findByName("frmwooferconn"));
    ASSERT_NE(dialogo, nullptr);
    b.esci("cmbnumdriver");
    EXPECT_EQ(b.f().Text("cmbnumdriver"), "2");
    b.a.fx.msg.expect("To change the volume click on 'Yes' \n\nTo change the Frequency Response click 'No' ",
                      "What would you change?", Icon::Question, Buttons::YesNo, Answer::No);
    dialogo->findChild<QPushButton*>("Command1")->click();
    flush();
    b.a.fx.msg.verify();
    EXPECT_EQ(b.s.NumDriver, 2);
    EXPECT_EQ(b.f().Text("cmbnumdriver"), "2");
}

// The losses chosen go into the file and come back with it: the reopened
// box is drawn with them.
TEST(Riprogetti, LossesChosenComeBackWithTheFile)
{
    QTemporaryDir dir;
    Banco b;
    b.progetta(Otto(), "ref");
    b.entra("cmbql");
    b.scegli("cmbql", "15");
    b.esci("cmbql");
    const std::string file = dir.filePath(QStringLiteral("losses.pro")).toStdString();
    b.a.fx.dialoghi.expectSave(file);
    ASSERT_EQ(b.f().mnusalva_Click(), EsitoSalva::Riuscito);
    b.f().findChild<QAction*>("mnuesci")->trigger();
    flush();
    b.a.fx.dialoghi.expectOpen(file);
    b.a.frame.mnuapriprogetto->trigger();
    b.a.fx.dialoghi.verify();
    flush();
    EXPECT_EQ(b.f().Text("cmbql"), "15");
    EXPECT_EQ(b.s.QL, 15);
}

// --- 4. A port field entered empty ---------------------------------------------------

// A rectangular port: side b typed 5, emptied; side a entered and left;
// then side b, entered empty, gets the side a text: the port is the
// square of that side, its section and lengths with it.
TEST(Riprogetti, SideBEmptiedAndTypedAgainIsApplied)
{
    Banco b;
    b.progetta(Otto(), "ref");
    QTest::mouseClick(dynamic_cast<QWidget*>(b.f().control("imgforma(0)")), Qt::LeftButton);
    b.a.consegna();
    ASSERT_TRUE(b.f().Visible("imgforma(1)"));
    const std::string lato = b.f().Text("cmbDoa");
    for (const char* testo : {"5", ""}) {
        b.entra("txtb");
        b.digita("txtb", testo);
        b.esci("txtb");
    }
    EXPECT_NEAR(b.s.SezioneCondotto, Val(lato) * 5 / 10000, 1e-12);
    b.entra("cmbDoa");
    b.esci("cmbDoa");
    b.entra("txtb");
    b.digita("txtb", lato.c_str());
    b.esci("txtb");

    const double a = Val(lato) / 100;  // m
    EXPECT_NEAR(b.s.SezioneCondotto, a * a, 1e-12);
    EXPECT_EQ(b.f().Text("txtareasez"), FormattaNumero(a * a * 10000));
    // The length shown tunes the box to Fb with this square: a Helmholtz
    // resonator of apparent length La = duct + 2 end corrections of a
    // square of half side x, 16 / (9 pi) (x^2 + x^2 + x^2) / (2 x).
    const double x = a / 2;
    const double La = Val(b.f().Text("txtlungmis")) / 100 + 2 * 16 / (9 * Pi) * 1.5 * x;
    const double c2 = Gamma * b.s.PressioneAtm / b.s.DensitaAria;
    EXPECT_NEAR(std::sqrt(c2) / (2 * Pi) * std::sqrt(a * a / (b.s.VolApparenteReflex * La)), b.s.Fb,
                1e-4 * b.s.Fb);
}

// --- 5. The same box re-designed for other losses or ports ----------------------------

// Losses chosen and chosen back, ports 1, 2 and back to 1: the net and
// apparent volumes stay as stored, so the port lengths come back to the
// digit.
TEST(Riprogetti, LossesAndPortsKeepTheStoredVolumes)
{
    for (const Scheda& w : {Dodici(), Otto()}) {
        SCOPED_TRACE(w.w.nome);
        Banco b;
        b.progetta(w, "ref");
        const double Vb = b.s.VbReflex, Vab = b.s.VolApparenteReflex;
        const std::string lunghezza = b.f().Text("txtlungmis");
        const std::string appa = b.f().Text("txtlungappa");
        b.entra("cmbql");
        b.scegli("cmbql", "10");
        EXPECT_EQ(b.f().Text("txtlungmis"), lunghezza);  // the losses do not tune the port
        b.scegli("cmbql", "7");
        b.esci("cmbql");
        b.entra("cmbnumcond");
        b.scegli("cmbnumcond", "2");
        b.scegli("cmbnumcond", "1");
        EXPECT_EQ(b.s.VbReflex, Vb);
        EXPECT_EQ(b.s.VolApparenteReflex, Vab);
        EXPECT_EQ(b.f().Text("txtlungmis"), lunghezza);
        EXPECT_EQ(b.f().Text("txtlungappa"), appa);
    }
}

// --- 6. No closed box resonates below the driver --------------------------------------

// A closed box's resonance lies above the driver's: Fc / Fs = Qtc / Qts.
// The first closed design takes 0.707 while it is above Qts, else the
// smallest Qtc of the list above it; every Qtc at or below Qts is refused
// with message 283 naming Qts, the box staying as it was.
TEST(Riprogetti, NoClosedBoxResonatesAtOrBelowTheDriver)
{
    struct Caso {
        double Qts;
        const char* primo;
    };
    for (const Caso& c : {Caso{0.40, "0.707"}, Caso{0.70, "0.707"}, Caso{0.718, "1.0"}, Caso{0.9, "1.0"}}) {
        SCOPED_TRACE(c.Qts);
        const Scheda w = WooferDaScheda("woofer", 35, c.Qts, 0.05, 4);
        Banco b;
        b.progetta(w, "chi");
        const double primo = Val(c.primo);
        EXPECT_EQ(b.f().Text("cmballi"), c.primo);
        EXPECT_EQ(b.s.Qtc, primo);
        EXPECT_EQ(b.f().Text("txtvolnetto"), FormattaNumero(VolumeChiusa(w.Vas, primo, w.Qts) * 1000));
        EXPECT_NEAR(b.campo("txtfb"), 35 * primo / w.Qts, 1e-4 * 35);
        EXPECT_GT(b.s.Fc, 35);

        b.entra("cmballi");
        std::string mostrato = c.primo;  // the item of the box drawn
        for (const char* voce : Lista) {
            SCOPED_TRACE(voce);
            const double Qtc = Val(voce);
            if (voce == mostrato)
                continue;
            const std::vector<double> curva = b.s.CassaY;
            const double prima = b.s.Qtc;
            if (Qtc <= w.Qts) {
                b.a.fx.msg.expect(b.a.p.str(283) + FormattaNumero(w.Qts), "Error", Icon::Critical);
                b.scegli("cmballi", voce);
                b.a.fx.msg.verify();
                EXPECT_EQ(b.s.Qtc, prima);
                EXPECT_EQ(b.s.CassaY, curva);
                EXPECT_EQ(b.f().Text("cmballi"), mostrato);
            } else {
                b.scegli("cmballi", voce);
                EXPECT_EQ(b.s.Qtc, Qtc);
                EXPECT_NEAR(b.s.Fc, 35 * Qtc / w.Qts, 1e-6 * 35);
                mostrato = voce;
            }
        }
    }
}

// --- 7. No net volume puts a closed box below the driver -------------------------

// The largest net volume (litres) of a closed box on `n` drivers of Vas
// `Vas` (m3) filled to k, by hand: Fc = Fs sqrt((VasT / Vab + 1) / 1.15)
// reaches Fs when VasT / Vab = 0.15, with Vab = Vb 1.400823478 / k.
double VolumeMassimo(int n, double Vas, double k = Gamma)
{
    return n * Vas / 0.15 * (k / Gamma) * 1000;
}

// The closed box as designed and shown: what a refused volume must leave.
std::string DisegnoChiusa(Banco& b)
{
    std::ostringstream o;
    o.precision(17);
    o << b.s.Qtc << ' ' << b.s.VbChiusa << ' ' << b.s.VolApparenteChiusa << ' ' << b.s.Fc << ' '
      << b.s.F3Chiusa << ' ' << b.s.NumDriver << ' ' << b.s.CassaY.size() << ' ' << b.s.CassaY[1000] << ' '
      << b.s.Modificato;
    for (const char* n : {"txtvolnetto", "txtvolappa", "txtfb", "txtfreriso", "cmballi", "cmbnumdriver",
                          "txtvoloccu", "txtboxvolume", "txtl", "txth", "txtp"})
        o << " | " << b.f().Text(n);
    return o.str();
}

std::string MessaggioVolume(Banco& b, double massimo)
{
    return b.a.p.str(292) + FormattaNumero(massimo);
}

// The 12" (Vas 64 l typed) in a closed box: a net volume typed just beyond
// 64 / 0.15 = 426.666... litres (r just below 1: Qtc below Qts, Fc below
// Fs) is refused with that limit, the text on entry and the design put
// back; the last text the field can hold inside the limit is taken, its
// Qtc and Fc just above the driver's. Two drivers double the limit.
TEST(Riprogetti, ANetVolumeBeyondTheDriversIsRefusedAtTheEdge)
{
    struct Caso {
        int driver;
        const char* fuori;   // r just below 1
        const char* dentro;  // r just above 1
    };
    for (const Caso c : {Caso{1, "426.667", "426.666"}, Caso{2, "853.334", "853.333"}}) {
        SCOPED_TRACE(c.driver);
        const Scheda w = Dodici();
        Banco b;
        b.progetta(w, "chi");
        if (c.driver == 2) {
            b.entra("cmbnumdriver");
            b.scegli("cmbnumdriver", "2");
            auto* dialogo = dynamic_cast<Frmwooferconn*>(b.a.p.windows.findByName("frmwooferconn"));
            ASSERT_NE(dialogo, nullptr);
            b.a.fx.msg.expect("To change the volume click on 'Yes' \n\no change the Qtc click 'No' ",
                              "What would you change?", Icon::Question, Buttons::YesNo, Answer::Yes);
            dialogo->findChild<QPushButton*>("Command1")->click();
            flush();
            b.a.fx.msg.verify();
            ASSERT_EQ(b.s.NumDriver, 2);
        }
        const double massimo = VolumeMassimo(c.driver, w.Vas);
        ASSERT_GT(Val(c.fuori), massimo);
        ASSERT_LT(Val(c.dentro), massimo);
        b.s.Modificato = false;
        const std::string prima = DisegnoChiusa(b);
        const std::string entrata = b.f().Text("txtvolnetto");

        b.entra("txtvolnetto");
        b.digita("txtvolnetto", c.fuori);
        b.a.fx.msg.expect(MessaggioVolume(b, massimo), "Error", Icon::Critical);
        b.esci("txtvolnetto");
        b.a.fx.msg.verify();
        EXPECT_EQ(b.f().Text("txtvolnetto"), entrata);
        EXPECT_EQ(DisegnoChiusa(b), prima);

        b.entra("txtvolnetto");
        b.digita("txtvolnetto", c.dentro);
        b.esci("txtvolnetto");
        const double VasT = c.driver * w.Vas, Vb = Val(c.dentro) / 1000;
        const double r = std::sqrt((VasT / Vb + 1) / 1.15);  // empty box: Vab = Vb
        EXPECT_GT(r, 1);
        EXPECT_EQ(b.f().Text("txtvolnetto"), c.dentro);
        EXPECT_EQ(b.f().Text("cmballi"), FormattaNumero(w.Qts * r));
        EXPECT_NEAR(b.s.Qtc, w.Qts * r, 1e-12);
        EXPECT_GT(b.s.Qtc, w.Qts);
        EXPECT_GT(b.s.Fc, w.Fs);
        EXPECT_NEAR(b.s.Fc, w.Fs * r, 1e-9);
        EXPECT_TRUE(b.s.Modificato);
    }
}

// Two drivers in a closed box of 853.333 litres (inside their limit), then
// one driver keeping the volume: one driver allows only 426.666... litres,
// so the answer No is refused with that limit; the combo, the number of
// drivers and the box stay as they were.
TEST(Riprogetti, FewerDriversKeepingTheVolumeCannotPutTheBoxBelowThem)
{
    const Scheda w = Dodici();
    Banco b;
    b.progetta(w, "chi");
    b.entra("cmbnumdriver");
    b.scegli("cmbnumdriver", "2");
    auto* dialogo = dynamic_cast<Frmwooferconn*>(b.a.p.windows.findByName("frmwooferconn"));
    ASSERT_NE(dialogo, nullptr);
    const std::string domanda = "To change the volume click on 'Yes' \n\no change the Qtc click 'No' ";
    b.a.fx.msg.expect(domanda, "What would you change?", Icon::Question, Buttons::YesNo, Answer::Yes);
    dialogo->findChild<QPushButton*>("Command1")->click();
    flush();
    b.entra("txtvolnetto");
    b.digita("txtvolnetto", "853.333");
    b.esci("txtvolnetto");
    b.a.fx.msg.verify();
    ASSERT_EQ(b.s.NumDriver, 2);
    ASSERT_NEAR(b.s.VbChiusa, 0.853333, 1e-12);
    const std::string alli = b.f().Text("cmballi");
    b.s.Modificato = false;
    const std::string prima = DisegnoChiusa(b);

    b.entra("cmbnumdriver");
    b.a.fx.msg.expect(domanda, "What would you change?", Icon::Question, Buttons::YesNo, Answer::No);
    b.a.fx.msg.expect(MessaggioVolume(b, VolumeMassimo(1, w.Vas)), "Error", Icon::Critical);
    b.scegli("cmbnumdriver", "1");
    b.a.fx.msg.verify();
    EXPECT_EQ(b.s.NumDriver, 2);
    EXPECT_EQ(b.f().Text("cmbnumdriver"), "2");
    EXPECT_EQ(DisegnoChiusa(b), prima);

}

// --- 8. The -3 dB frequency of the box drawn ---------------------------------------

// After a Qtc chosen, a port length typed and the alignment chart's OK (a
// fourth-order Butterworth row on the 8", whose Qts 0.49 does not make it
// one), the box window shows the -3 dB frequency of the curve it draws.
TEST(Riprogetti, TheMinusThreeDecibelsOfEveryReDesignAreThoseOfTheBoxDrawn)
{
    {
        Banco b;
        const Scheda w = Dodici();
        b.progetta(w, "chi");
        b.sulFoglio();
        b.entra("cmballi");
        b.scegli("cmballi", "1.4");
        const double Fc = 30 * 1.4 / w.Qts;  // an empty box
        ControllaTaglio(b, MenoTre([&](double f) { return LivelloChiusa(f, Fc, 1.4); }, 1, 500), "Qtc 1.4");
    }
    {
        Banco b;
        const Scheda w = Otto();
        b.progetta(w, "ref");
        b.entra("txtlungmis");
        b.digita("txtlungmis", "20");
        b.esci("txtlungmis");
        // The tuning the 20 cm port gives is the port tests'; here, the
        // response of that tuning.
        const double Fb = b.s.Fb, a = w.Vas / b.s.VbReflex;
        ControllaTaglio(b, MenoTre([&](double f) { return LivelloReflex(f, 45.9, Fb, w.Qts, 7, a); }, 1, 500),
                        "port length 20 cm");
    }
    {
        Banco b;
        const Scheda w = Otto();
        b.progetta(w, "ref");
        QTest::mouseClick(&b.a.c("txtvolnetto").widget(), Qt::RightButton);
        b.a.consegna();
        auto* carta = dynamic_cast<FrmAlfa*>(b.a.p.windows.findByName("frmalfa"));
        ASSERT_NE(carta, nullptr);
        QTest::mouseClick(&carta->opzioni[4]->widget(), Qt::LeftButton);  // Vb/Vas = 0.7071, Fb = Fs
        QTest::mouseClick(&carta->cmdok->widget(), Qt::LeftButton);
        b.a.consegna();
        flush();
        ASSERT_EQ(b.s.Fb, 45.9);
        const double a = 1 / 0.7071;
        const double F3 = MenoTre([&](double f) { return LivelloReflex(f, 45.9, 45.9, w.Qts, 7, a); }, 1, 500);
        ControllaTaglio(b, F3, "fourth-order Butterworth row");
        EXPECT_GT(F3, 50);  // not the row's 45.9 Hz
    }
}

}  // namespace
}  // namespace bw::test
