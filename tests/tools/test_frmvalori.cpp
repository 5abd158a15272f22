// The inductance and capacitance tools as a builder uses them: a measured
// coil or capacitor opened from the frame's Utility menu, two frequencies
// typed and Next. The files are made here from known components
// (tests/support/MisureSintetiche.h) and the values read back are checked
// against them; refusals and failures keep the window open with only their
// message; the keys, Validate and Next's checks; the tools compute from the
// file their own command opened. Pictures for eyes: build/inductance-tool.png,
// build/capacitance-tool-it.png and build/impedance-tools-graph.png.
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "tests/support/MisureSintetiche.h"
#include "tests/support/Copione.h"
#include "tools/FrmValori.h"

namespace bw {
namespace {

using test::Fixture;

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// 6.2 ohm in series with 0.5 mH, every 100 Hz from 100 Hz to 20 kHz, the
// impedance written with 9 decimals.
std::string TestoBobina(double R = 6.2, double L = 0.5e-3)
{
    return test::TestoMisura(test::Bobina(R, L, test::Frequenze(100, 20000, 100)), 9);
}
// 2 ohm in series with 10 uF, every 10 Hz from 10 Hz to 2 kHz, 4 decimals.
std::string TestoCondensatore()
{
    return test::TestoMisura(test::Condensatore(2, 10e-6, test::Frequenze(10, 2000, 10)), 4);
}

struct Valori : ::testing::Test {
    explicit Valori(Language lingua = Language::English) : fx(lingua) {}

    Fixture fx;
    Program& p = fx.p();
    DesignState& s = p.stato;
    Mdithsm frame{p};
    QTemporaryDir cartella;

    void SetUp() override
    {
        RegistraFinestreGrafici(p);
        ASSERT_TRUE(cartella.isValid());
        ASSERT_TRUE(frame.MDIForm_Load());
        frame.setGeometry(230, 140, 1200, 800);
        frame.show();
    }
    void TearDown() override
    {
        for (const std::string& nome : p.windows.loadedNames())
            if (Form* f = p.windows.findByName(nome); f && f->kind() == FormKind::TopLevel)
                f->Unload();
        flush();
    }

    std::string file(const char* nome, const std::string& testo)
    {
        return test::ScriviMisura(cartella.path(), QString::fromLatin1(nome), testo);
    }
    FrmValori* aperta(const char* nome) { return dynamic_cast<FrmValori*>(p.windows.findByName(nome)); }
    // The frame's Inductance and Resistance Calculator (or Capacitance
    // Calculator) on a file: the tool window it opens.
    FrmValori& apri(QAction* comando, const std::string& percorso, const char* strumento)
    {
        fx.dialoghi.expectOpen(percorso);
        comando->trigger();
        fx.dialoghi.verify();
        FrmValori* w = aperta(strumento);
        if (!w)
            throw std::runtime_error(std::string("no ") + strumento + " opened");
        return *w;
    }
    FrmValori& induttanza(const std::string& testo)
    {
        return apri(frame.munindu, file("bobina.txt", testo), "frmvalf");
    }
    FrmValori& capacita(const std::string& testo)
    {
        return apri(frame.mnucapa, file("condensatore.ovl", testo), "frmvalc");
    }

    std::string focus(FrmValori& w)
    {
        Control* c = w.focus().current();
        return c ? c->Name() : std::string();
    }
    // Real keys, then whatever they queued, as the event loop would.
    void premi(QWidget* dove, Qt::Key tasto, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(dove, tasto, mod);
        p.windows.runtime().flush();
        QCoreApplication::processEvents();
    }
    void scrivi(QWidget* dove, const char* testo)
    {
        QTest::keyClicks(dove, QString::fromLatin1(testo));
        p.windows.runtime().flush();
        QCoreApplication::processEvents();
    }
    // The two frequencies put in their boxes, then a click on Next.
    void avanti(FrmValori& w, const char* f1, const char* f2)
    {
        w.SetText("txtf1", f1);
        w.SetText("txtf2", f2);
        QTest::mouseClick(w.cmdavanti, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

struct ValoriItaliani : Valori {
    ValoriItaliani() : Valori(Language::Italian) {}
};

// The number after `prima` in a message, up to the blank before its unit.
double NumeroDopo(const std::string& testo, const std::string& prima)
{
    const std::size_t i = testo.find(prima);
    if (i == std::string::npos)
        return NAN;
    return std::stod(testo.substr(i + prima.size()));
}

// The coil's 0.5 mH and 6.2 ohm, and the capacitor's 10 uF, come back from
// their files. The display cuts a value to 7 characters and never rounds:
// from the coil file's records at 1000 and 10000 Hz the two-point formulas
// give 0.4999999999957 mH and 6.1999999998 ohm, shown "0.49999" and
// "6.19999"; from the capacitor's at 100 and 500 Hz, 10.0000011 uF.
TEST_F(Valori, TheCoilAndTheCapacitorComeBackFromTheirFiles)
{
    FrmValori& l = induttanza(TestoBobina());
    // Each typed frequency takes the record below it.
    fx.msg.expect("The inductor value is: 0.49999 mH\nThe resistor value is: 6.19999 Ohm",
                  "Inductance-Resistance", Icon::Information);
    avanti(l, "1050", "10050");
    fx.msg.verify();
    EXPECT_EQ(s.Freq1, 1050);
    EXPECT_EQ(s.Freq2, 10050);
    EXPECT_NEAR(s.Resistenza, 6.2, 1e-8);
    EXPECT_EQ(aperta("frmvalf"), nullptr) << "a result closes the window";
    flush();

    FrmValori& c = capacita(TestoCondensatore());
    fx.msg.expect("The capacitor value is: 10.0000 \u00B5F", "Capacitance", Icon::Information);
    avanti(c, "105", "505");
    fx.msg.verify();
    EXPECT_EQ(aperta("frmvalc"), nullptr);
    flush();

    // Other stretches of the same curves, and files written with fewer
    // decimals: the values within what the file's rounding allows.
    struct Caso {
        bool bobina;
        int decimali;
        const char *f1, *f2;
        double tolleranza;  // relative
    };
    const Caso casi[] = {
        {true, 3, "520", "5020", 1e-4},  {true, 4, "2050", "8050", 1e-5}, {true, 6, "150", "19950", 1e-6},
        {false, 3, "52", "1020", 1e-4},  {false, 4, "205", "1505", 1e-5}, {false, 6, "15", "1995", 1e-6},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.f1) + " - " + caso.f2);
        std::string testo;
        if (caso.bobina) {
            FrmValori& w = induttanza(
                test::TestoMisura(test::Bobina(6.2, 0.5e-3, test::Frequenze(100, 20000, 100)), caso.decimali));
            fx.msg.capture(&testo, "Inductance-Resistance", Icon::Information);
            avanti(w, caso.f1, caso.f2);
            EXPECT_NEAR(NumeroDopo(testo, "The inductor value is: "), 0.5, 0.5 * caso.tolleranza) << testo;
            // The resistance is the small part of a large impedance: it
            // carries the file's rounding a hundred times over.
            EXPECT_NEAR(NumeroDopo(testo, "The resistor value is: "), 6.2, 6.2 * caso.tolleranza * 100) << testo;
            EXPECT_NE(testo.find(" mH\nThe resistor value is: "), std::string::npos) << testo;
            EXPECT_TRUE(testo.ends_with(" Ohm")) << testo;
        } else {
            FrmValori& w = capacita(test::TestoMisura(
                test::Condensatore(2, 10e-6, test::Frequenze(10, 2000, 10)), caso.decimali));
            fx.msg.capture(&testo, "Capacitance", Icon::Information);
            avanti(w, caso.f1, caso.f2);
            EXPECT_NEAR(NumeroDopo(testo, "The capacitor value is: "), 10, 10 * caso.tolleranza) << testo;
            EXPECT_TRUE(testo.ends_with(" \u00B5F")) << testo;
        }
        fx.msg.verify();
        flush();
    }
}

// A refused or failed computation shows its message alone (never a -1 as a
// value) and the window stays, its frequencies in place, the focus back in
// F1 for others. Only a result closes it.
TEST_F(Valori, RefusalsAndFailuresKeepTheWindowOpen)
{
    struct Caso {
        const char* cosa;
        bool induttanza;
        bool bobina;  // on the coil's file, else the capacitor's
        const char *f1, *f2;
        const char* messaggio;
        double resistenza;  // Resistenza after it (0 as the window starts)
    };
    const Caso casi[] = {
        {"an inductance where the impedance falls", true, false, "105", "505",
         "You have chosen two values of frequency for which Z2 is less than Z1", 0},
        {"a capacitance where the impedance rises", false, true, "1050", "10050",
         "You have chosen two values of frequency for which Z2 is greater than Z1", 0},
        {"an inductance from one record twice", true, true, "1020", "1050",
         "It was not possible to calculate a value. Zero divided by zero", -1},
        {"a capacitance from one record twice", false, false, "102", "105",
         "It was not possible to calculate the value. Zero divided by zero", 0},
        {"F2 above the coil's last record", true, true, "1050", "25000",
         "Choose both frequencies within the measured curve: 100 - 20000 Hz", 0},
        {"F1 below the coil's first record", true, true, "50", "1050",
         "Choose both frequencies within the measured curve: 100 - 20000 Hz", 0},
        {"F2 above the capacitor's last record", false, false, "105", "2500",
         "Choose both frequencies within the measured curve: 10 - 2000 Hz", 0},
        {"F1 below the capacitor's first record", false, false, "5", "105",
         "Choose both frequencies within the measured curve: 10 - 2000 Hz", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const std::string testo = c.bobina ? TestoBobina() : TestoCondensatore();
        FrmValori& w = c.induttanza ? induttanza(testo) : capacita(testo);
        fx.msg.expect(c.messaggio, "Error", Icon::Critical);
        avanti(w, c.f1, c.f2);
        fx.msg.verify();
        ASSERT_EQ(aperta(c.induttanza ? "frmvalf" : "frmvalc"), &w);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Text("txtf1"), c.f1);
        EXPECT_EQ(w.Text("txtf2"), c.f2);
        EXPECT_EQ(focus(w), "txtf1");
        if (c.induttanza) {
            EXPECT_EQ(s.Resistenza, c.resistenza);
        }
        std::string risultato;

        // On its own component's curve, two sound frequencies in the same
        // window then give the value and close it.
        if (c.bobina == c.induttanza) {
            fx.msg.capture(&risultato, c.induttanza ? "Inductance-Resistance" : "Capacitance",
                           Icon::Information);
            avanti(w, c.induttanza ? "1050" : "105", c.induttanza ? "10050" : "505");
            fx.msg.verify();
            EXPECT_EQ(aperta(c.induttanza ? "frmvalf" : "frmvalc"), nullptr) << risultato;
        } else {
            w.Unload();
        }
        flush();
    }
}

// An impedance rising faster than a resistor and an inductor allow: the
// inductance is shown with the reason the resistance has none, and the
// window stays. Z = f^2 / 100000 ohm gives 10 ohm at 1 kHz and 1000 ohm at
// 10 kHz: L = sqrt((1000^2 - 10^2) / (10000^2 - 1000^2)) / (2 pi) =
// 15.9948738 mH, and 1000^2 - (2 pi 10000 L)^2 = -10000 has no root.
TEST_F(Valori, AnInductanceWithoutAResistanceSaysWhy)
{
    std::vector<test::RecordImpedenza> r;
    for (double f : test::Frequenze(100, 20000, 100))
        r.push_back({f, f * f / 100000});
    FrmValori& w = induttanza(test::TestoMisura(r, 3));
    fx.msg.expect("The inductor value is: 15.9948 mH\nThe resistor value could not be calculated: "
                  "between these frequencies the impedance rises faster than a resistor in series "
                  "with an inductor allows.",
                  "Inductance-Resistance", Icon::Exclamation);
    avanti(w, "1050", "10050");
    fx.msg.verify();
    EXPECT_EQ(aperta("frmvalf"), &w);
    EXPECT_EQ(s.Resistenza, -1);
}

// The frequencies checked before anything is computed, and the boxes'
// own refusal of a zero when the focus leaves them.
TEST_F(Valori, NextChecksTheFrequenciesFirst)
{
    FrmValori& w = induttanza(TestoBobina());
    ASSERT_EQ(focus(w), "txtf1");
    const std::string minore = "The value Frequency1 must be less than the value Frequency2";
    const std::string entrambe = "You must specify values for Frequency1 and Frequency2";
    const std::string zero = "Please enter a non zero value";

    // Empty F1 with the focus in it: its Validate refuses, Next never runs.
    fx.msg.expect(zero, "Error", Icon::Critical);
    avanti(w, "", "");
    fx.msg.verify();
    EXPECT_EQ(focus(w), "txtf1");
    fx.msg.expect(zero, "Error", Icon::Critical);
    avanti(w, "0", "1000");
    fx.msg.verify();

    struct Caso {
        const char *f1, *f2, *messaggio;
    };
    const Caso casi[] = {
        {"1000", "", minore.c_str()},      // the empty F2 reads 0
        {"1000", "500", minore.c_str()},
        {"1000", "1000", minore.c_str()},
        {"1000", "1000.0", minore.c_str()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.f1) + " / " + c.f2);
        fx.msg.expect(c.messaggio, "Data entry error", Icon::Critical);
        avanti(w, c.f1, c.f2);
        fx.msg.verify();
        EXPECT_EQ(aperta("frmvalf"), &w);
        EXPECT_EQ(focus(w), "txtf1");  // for two other frequencies
    }

    // An empty F1 left behind, the focus in a sound F2: Next finds it empty.
    {
        FocusController::WithoutValidation quieto(w.focus());
        w.SetText("txtf1", "");
        w.txtf2->SetFocus();
    }
    w.SetText("txtf2", "1000");
    fx.msg.expect(entrambe, "Data entry error", Icon::Critical);
    QTest::mouseClick(w.cmdavanti, Qt::LeftButton);
    fx.msg.verify();
    EXPECT_EQ(aperta("frmvalf"), &w);
    EXPECT_EQ(focus(w), "txtf1");

    // F2 emptied: leaving it is refused too.
    w.SetText("txtf1", "500");
    QTest::mouseClick(w.txtf2, Qt::LeftButton);
    ASSERT_EQ(focus(w), "txtf2");
    w.SetText("txtf2", "");
    fx.msg.expect(zero, "Error", Icon::Critical);
    QTest::mouseClick(w.txtf1, Qt::LeftButton);
    fx.msg.verify();
    EXPECT_EQ(focus(w), "txtf2");

    // Close acts with a refused box holding the focus, without a message;
    // so does the close box.
    w.mnuchiudi->trigger();
    EXPECT_EQ(aperta("frmvalf"), nullptr);
    flush();
    FrmValori& nuova = induttanza(TestoBobina());
    ASSERT_EQ(focus(nuova), "txtf1");
    EXPECT_TRUE(nuova.close());
    EXPECT_EQ(aperta("frmvalf"), nullptr);
}

// The keys of the two boxes: digits and one point, a comma typed as a
// point, anything else refused with its message and left out; Enter moves
// from F1 to F2 to Next, and Enter on Next computes.
TEST_F(Valori, TheBoxesKeysAndAComputationByKeyboardAlone)
{
    FrmValori& w = induttanza(TestoBobina());
    QWidget* f1 = w.txtf1;
    scrivi(f1, "10,5");
    EXPECT_EQ(w.Text("txtf1"), "10.5");
    const std::string numero = "Warning: Inputs must be a number";
    for (Qt::Key k : {Qt::Key_A, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Minus, Qt::Key_Space}) {
        fx.msg.expect(numero, "Error", Icon::Critical);
        premi(f1, k);
        fx.msg.verify();
        EXPECT_EQ(w.Text("txtf1"), "10.5");
    }
    // A box holding "0" takes only a point or Backspace.
    w.SetText("txtf1", "0");
    w.txtf1->SetSelStart(1);
    fx.msg.expect(numero, "Error", Icon::Critical);
    premi(f1, Qt::Key_5);
    fx.msg.verify();
    EXPECT_EQ(w.Text("txtf1"), "0");

    // A paste goes in only as a number, a comma as a point.
    w.SetText("txtf1", "");
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5"));
    premi(f1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Text("txtf1"), "1.5");
    QGuiApplication::clipboard()->setText(QStringLiteral("12 Hz"));
    fx.msg.expect(numero, "Error", Icon::Critical);
    premi(f1, Qt::Key_V, Qt::ControlModifier);
    fx.msg.verify();
    EXPECT_EQ(w.Text("txtf1"), "1.5");

    // The whole computation from the keyboard.
    w.SetText("txtf1", "");
    scrivi(f1, "1050");
    premi(f1, Qt::Key_Return);
    EXPECT_EQ(focus(w), "txtf2");
    scrivi(w.txtf2, "10050");
    premi(w.txtf2, Qt::Key_Return);
    EXPECT_EQ(focus(w), "cmdavanti");
    fx.msg.expect("The inductor value is: 0.49999 mH\nThe resistor value is: 6.19999 Ohm",
                  "Inductance-Resistance", Icon::Information);
    premi(w.cmdavanti, Qt::Key_Return);
    fx.msg.verify();
    EXPECT_EQ(aperta("frmvalf"), nullptr);
}

// The tools compute from the file their own command opened: a file chosen
// in another dialog since, or that file changed on disk, changes nothing.
// Opening the other tool on a second file gives both tools that file, as
// the impedance graph then shows it.
TEST_F(Valori, TheToolsComputeFromTheFileTheirCommandOpened)
{
    const std::string bobina = file("bobina.ovl", TestoBobina());
    FrmValori& w = apri(frame.munindu, bobina, "frmvalf");
    EXPECT_EQ(s.PercorsoImpedenzaStrumenti, bobina);
    // Another dialog of the program chose another file, and the coil's file
    // was written over since.
    s.PercorsoUltimoFile = file("condensatore.ovl", TestoCondensatore());
    file("bobina.ovl", TestoCondensatore());
    fx.msg.expect("The inductor value is: 0.49999 mH\nThe resistor value is: 6.19999 Ohm",
                  "Inductance-Resistance", Icon::Information);
    avanti(w, "1050", "10050");
    fx.msg.verify();
    EXPECT_EQ(s.PercorsoImpedenzaStrumenti, bobina);
    flush();

    // A coil of 1 mH opened through the Capacitance Calculator while the
    // inductance tool is open: the open tool computes from it.
    FrmValori& l = apri(frame.munindu, file("bobina.ovl", TestoBobina()), "frmvalf");
    const std::string secondo = file("bobina2.ovl", TestoBobina(3.3, 1e-3));
    apri(frame.mnucapa, secondo, "frmvalc");
    EXPECT_EQ(aperta("frmvalf"), &l);
    std::string testo;
    fx.msg.capture(&testo, "Inductance-Resistance", Icon::Information);
    avanti(l, "1050", "10050");
    fx.msg.verify();
    EXPECT_NEAR(NumeroDopo(testo, "The inductor value is: "), 1.0, 1e-4) << testo;
    EXPECT_NEAR(s.Resistenza, 3.3, 1e-4);
}

// The window: captions, the unit labels, the Close command on its own bar,
// centred on the frame; created with empty boxes and Resistenza 0; the
// command run again while it is open brings the same window up as it was.
TEST_F(Valori, TheWindowAsItOpensAndOpensAgain)
{
    s.Resistenza = 4.7;
    FrmValori& w = induttanza(TestoBobina());
    EXPECT_EQ(s.Resistenza, 0);
    EXPECT_EQ(w.windowTitle(), "Frequencies on inductive curve");
    EXPECT_EQ(w.Caption("lbldescriz"),
              "Insert two frequency values F1 F2, selected on the curve where the impedance is "
              "predominantly inductive, that is where Z1 < Z2.");
    EXPECT_EQ(w.Caption("lblf1"), "Frequency 1");
    EXPECT_EQ(w.Caption("lblf2"), "Frequency 2");
    EXPECT_EQ(w.Caption("Label3"), "Hz");
    EXPECT_EQ(w.Caption("Label4"), "Hz");
    EXPECT_EQ(w.Caption("cmdavanti"), "&Next");
    EXPECT_EQ(w.Caption("mnuchiudi"), "&Close");
    EXPECT_EQ(w.Text("txtf1"), "");
    EXPECT_EQ(w.Text("txtf2"), "");
    EXPECT_EQ(focus(w), "txtf1");
    EXPECT_TRUE(w.isWindow());
    auto* bar = w.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().front(), w.mnuchiudi);
    // Rows: the instruction, F1, F2, then Next.
    const auto alto = [](QWidget* x) { return x->geometry().top(); };
    EXPECT_LT(w.lbldescriz->geometry().bottom(), alto(w.txtf1));
    EXPECT_LT(w.txtf1->geometry().bottom(), alto(w.txtf2));
    EXPECT_LT(w.txtf2->geometry().bottom(), alto(w.cmdavanti));
    EXPECT_LT(w.lblf1->geometry().right(), w.txtf1->geometry().left());
    EXPECT_LT(w.txtf1->geometry().right(), w.Label3->geometry().left());

    const QRect f = frame.frameGeometry();
    ASSERT_NE(f.topLeft(), QPoint(0, 0));
    const QSize propria = w.frameGeometry().size();
    EXPECT_EQ(w.frameGeometry().topLeft(),
              f.topLeft() + QPoint((f.width() - propria.width()) / 2, (f.height() - propria.height()) / 2));

    scrivi(w.txtf1, "1050");
    w.grab().save(QStringLiteral(BW_BUILD_DIR "/inductance-tool.png"));
    w.hide();
    s.Resistenza = 4.7;
    FrmValori& ancora = induttanza(TestoBobina());
    EXPECT_EQ(&ancora, &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text("txtf1"), "1050");
    EXPECT_EQ(s.Resistenza, 4.7);
    EXPECT_EQ(p.windows.loadCount("frmvalf"), 1);

    // The capacitance tool beside it: its own captions, the same rows.
    FrmValori& c = capacita(TestoCondensatore());
    EXPECT_NE(static_cast<Form*>(&c), static_cast<Form*>(&w));
    EXPECT_EQ(c.windowTitle(), "Frequencies on capacitive curve");
    EXPECT_EQ(c.Caption("lbldescriz"),
              "Insert two frequency values F1 F2, selected on the curve where the impedance is "
              "predominantly capacitive, that is where Z1 > Z2.");
    EXPECT_EQ(c.Caption("cmdavanti"), "&Next");
}

// The frame's closing takes the impedance graph with it but leaves the tools
// open, and they still compute.
TEST_F(Valori, TheFramesClosingLeavesTheToolsOpen)
{
    FrmValori& w = induttanza(TestoBobina());
    ASSERT_TRUE(p.windows.isLoaded("frmgrafico"));
    EXPECT_TRUE(frame.close());
    flush();
    EXPECT_FALSE(p.windows.isLoaded("frmgrafico"));
    ASSERT_EQ(aperta("frmvalf"), &w);
    fx.msg.expect("The inductor value is: 0.49999 mH\nThe resistor value is: 6.19999 Ohm",
                  "Inductance-Resistance", Icon::Information);
    avanti(w, "1050", "10050");
}

TEST_F(ValoriItaliani, CaptionsAndMessagesInItalian)
{
    FrmValori& c = capacita(TestoCondensatore());
    EXPECT_EQ(c.windowTitle(), "Frequenze sulla parte capacitiva");
    EXPECT_EQ(c.Caption("lblf1"), "Frequenza 1");
    EXPECT_EQ(c.Caption("lblf2"), "Frequenza 2");
    EXPECT_EQ(c.Caption("cmdavanti"), "&Avanti");
    EXPECT_EQ(c.Caption("mnuchiudi"), "&Chiudi Valori frequenza");
    EXPECT_EQ(c.Caption("Label3"), "Hz");
    scrivi(c.txtf1, "105");
    scrivi(c.txtf2, "505");
    c.grab().save(QStringLiteral(BW_BUILD_DIR "/capacitance-tool-it.png"));
    fx.msg.expect("Il valore Frequenza1 deve essere minore del valore Frequenza2", "Errore nei dati immessi",
                  Icon::Critical);
    avanti(c, "505", "105");
    fx.msg.expect("Il valore del capacitore è: 10.0000 \u00B5F", "Capacità", Icon::Information);
    avanti(c, "105", "505");
    fx.msg.verify();
}

// What a builder sees after the Inductance and Resistance Calculator: the
// coil's impedance on the graph and the tool in front of it.
TEST_F(Valori, PictureOfTheGraphAndTheTool)
{
    std::vector<test::RecordImpedenza> r;
    // A driver's voice coil well above resonance: Re 6.2 ohm and 0.5 mH,
    // log-spaced from 20 Hz to 20 kHz.
    std::vector<double> f;
    for (int i = 0; i < 200; ++i)
        f.push_back(20 * std::pow(1000.0, i / 199.0));
    FrmValori& w = induttanza(test::TestoMisura(test::Bobina(6.2, 0.5e-3, f), 4));
    Form& grafico = dynamic_cast<Form&>(p.finestre.Finestra("frmgrafico"));
    EXPECT_TRUE(grafico.container()->isVisible());
    scrivi(w.txtf1, "1000");
    frame.grab().save(QStringLiteral(BW_BUILD_DIR "/impedance-tools-graph.png"));
}

}  // namespace
}  // namespace bw
