// The phase shift at a frequency as a builder uses it: Find Offset on the
// phase-offset tool with two sequences loaded, a frequency typed and OK.
// The numbers in the result are computed here from the phases taken; the
// refusals keep the window open and store nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/tools/BancoSfasamento.h"
#include "tools/FrmFaseCompl.h"

namespace bw {
namespace {

using test::BancoSfasamento;
using test::Punti;

struct Offset : ::testing::Test {
    BancoSfasamento b;
    FrmFaseSh* w = nullptr;

    // The woofer at -30 and the tweeter at +60 degrees at 500 Hz.
    void SetUp() override
    {
        w = &b.apri();
        b.dueSequenze({{100, -10}, {300, -20}, {500, -30}, {700, -40}, {1000, -50}},
                      {{200, 80}, {400, 70}, {500, 60}, {800, 50}, {2000, 40}});
    }
    FrmFaseCompl& finestra()
    {
        b.clicca(*w->cmdcalcola);
        FrmFaseCompl* f = b.p.windows.find<FrmFaseCompl>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Types F and presses OK.
    void calcola(FrmFaseCompl& f, const char* testo)
    {
        f.txtfrequenza->SetFocus();
        b.digita(*f.txtfrequenza, testo);
        b.clicca(*f.cmdok);
    }
};

// The builder's worked example: 90 degrees apart at 500 Hz is a quarter of
// a 2 ms period, 0.5 ms: 24 samples at 48 kHz, 22.05 at 44.1 kHz. Stored
// as the delay the add-delay window proposes, Add Delay enabled, the
// window gone before the message.
TEST_F(Offset, TheWorkedExample)
{
    FrmFaseCompl& f = finestra();
    EXPECT_EQ(f.windowTitle().toStdString(), "Relative or Absolute Phase");
    EXPECT_TRUE(f.optrelativa->Value());
    EXPECT_FALSE(w->cmdsomma->isEnabled());
    const double gradi = 60 - (-30);
    const double ms = gradi / 360 / 500 * 1000;  // the part of a period, in ms
    b.fx.msg.onShow = [&](const std::string&) { EXPECT_FALSE(b.p.finestre.Caricata("frmfasecompl")); };
    b.fx.msg.expect("Degrees phase shift = 90 \u00B0\n\nMilliseconds phase shift = 0.5 ms\n\n"
                    "Time offset in salmple @ 48KHz = 24 samp.\n\n"
                    "Time offset in salmple @ 44.1KHz = 22.05 samp.",
                    "Value obtained", Icon::None);
    calcola(f, "500");
    b.fx.msg.verify();
    b.fx.msg.onShow = nullptr;
    EXPECT_DOUBLE_EQ(b.s.SfasamentoGradi, gradi);
    EXPECT_NEAR(b.s.RitardoMs, ms, 1e-12);
    EXPECT_NEAR(ms * 48, 24, 1e-9);
    EXPECT_NEAR(ms * 44.1, 22.05, 1e-9);
    EXPECT_TRUE(w->cmdsomma->isEnabled());
    test::flush();
    EXPECT_FALSE(b.p.finestre.Caricata("frmfasecompl"));
}

// Refusals: an empty field at OK (142/143), a frequency below sequence 1
// (144 and the hint), at or above the last point of a sequence (the mend:
// refused, never read as 0), a zero left in the field (125). The window
// stays, nothing is stored, Add Delay stays disabled.
TEST_F(Offset, RefusalsStoreNothing)
{
    FrmFaseCompl& f = finestra();
    b.s.RitardoMs = 7;
    b.fx.msg.expect("You must specify a frequency value", "Enter a value", Icon::Critical);
    f.cmdok_Click();
    b.fx.msg.verify();
    struct Caso {
        const char* testo;
        std::string messaggio;
    };
    const std::vector<Caso> casi = {
        {"50", "The entered value is too small\nProvare con un valore maggiore"},
        {"1000", "The entered value is too large\nTry a smaller value"},  // the last point of sequence 1
        {"5000", "The entered value is too large\nTry a smaller value"},
    };
    for (const Caso& c : casi) {
        f.txtfrequenza->SetText(c.testo);
        b.fx.msg.expect(c.messaggio, "Error", Icon::Critical);
        f.cmdok_Click();
        b.fx.msg.verify();
        EXPECT_TRUE(b.p.finestre.Caricata("frmfasecompl")) << c.testo;
    }
    f.txtfrequenza->SetText("");
    f.txtfrequenza->SetFocus();
    b.digita(*f.txtfrequenza, "0");
    b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    b.clicca(*f.cmdok);
    b.fx.msg.verify();
    EXPECT_EQ(b.s.RitardoMs, 7);
    EXPECT_FALSE(w->cmdsomma->isEnabled());
}

// "Take into Account": a falling phase that wrapped from -175 to +175
// below F counts one turn, -175 to +170 none; "Not Take into Account"
// reads the wrapped phase. 350 Hz lies halfway between the point after -175
// and the next, at 0.
TEST(FrmFaseCompl, TurnsTakenIntoAccount)
{
    struct Caso {
        double dopo;  // the phase after -175
        bool tieniConto;
        double gradi;
    };
    const std::vector<Caso> casi = {
        {175, true, 360 - 175.0 / 2},  // p1 = 175 / 2 - 360, p2 = 0
        {175, false, 175.0 / 2},
        {170, true, 170.0 / 2},
    };
    for (const Caso& c : casi) {
        BancoSfasamento b;
        FrmFaseSh& w = b.apri();
        b.dueSequenze({{100, -150}, {200, -175}, {300, c.dopo}, {400, 0}, {500, 0}},
                      {{100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}});
        b.clicca(*w.cmdcalcola);
        FrmFaseCompl& f = *b.p.windows.find<FrmFaseCompl>();
        if (c.tieniConto)
            b.clicca(*f.optcomplessiva);
        f.txtfrequenza->SetText("350");
        std::string testo;
        b.fx.msg.capture(&testo, "Value obtained", Icon::None);
        f.cmdok_Click();
        b.fx.msg.verify();
        EXPECT_NEAR(b.s.SfasamentoGradi, c.gradi, 1e-9) << c.dopo << " " << c.tieniConto;
        EXPECT_NEAR(b.s.RitardoMs, c.gradi / (350 * 360) * 1000, 1e-12);
    }
}

// A woofer measured as it is and a tweeter 0.5 ms later, as a measurement
// program copies them (1/24 octave): Find Offset at a frequency between
// their points finds the 0.5 ms, and the degrees 0.5 ms is at that
// frequency, whatever the points.
TEST(FrmFaseCompl, ATimeOffsetIsFoundBetweenThePoints)
{
    const double woofer = 0.2, tweeter = 0.7;  // ms
    const double tau = tweeter - woofer;
    std::vector<double> punti;
    for (int j = 0; 100 * std::pow(2.0, j / 24.0) < 1100; ++j)
        punti.push_back(100 * std::pow(2.0, j / 24.0));
    struct Caso {
        const char* F;
        bool tieniConto;
    };
    // Below 1/(2 x 0.7 ms) = 714 Hz both phases lie in their first turn.
    for (const Caso c : {Caso{"150", false}, Caso{"555.5", false}, Caso{"1000", true}, Caso{"777.7", true}}) {
        BancoSfasamento b;
        FrmFaseSh& w = b.apri();
        b.dueSequenze(test::RitardoPuro(punti, woofer), test::RitardoPuro(punti, tweeter));
        b.clicca(*w.cmdcalcola);
        FrmFaseCompl& f = *b.p.windows.find<FrmFaseCompl>();
        if (c.tieniConto)
            b.clicca(*f.optcomplessiva);
        f.txtfrequenza->SetFocus();
        b.digita(*f.txtfrequenza, c.F);
        std::string testo;
        b.fx.msg.capture(&testo, "Value obtained", Icon::None);
        b.clicca(*f.cmdok);
        b.fx.msg.verify();
        EXPECT_NEAR(b.s.RitardoMs, tau, 1e-9) << c.F;
        EXPECT_NEAR(b.s.SfasamentoGradi, 360 * std::atof(c.F) * tau / 1000, 1e-6) << c.F;
        EXPECT_TRUE(w.cmdsomma->isEnabled());
    }
}

// Clear on the tool closes an open Find Offset window.
TEST_F(Offset, ClearClosesIt)
{
    finestra();
    b.clicca(*w->cmdcancella);
    test::flush();
    EXPECT_FALSE(b.p.finestre.Caricata("frmfasecompl"));
}

}  // namespace
}  // namespace bw
