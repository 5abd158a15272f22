// Add Delay as a builder uses it: after Find Offset, the offset added to one
// sequence to see the two line up. The delayed phase drawn is checked
// against the phase of the delayed sound computed here as a complex
// rotation; Cancel, Close and the Close menu with the sequence they act on.
// Picture for eyes: build/phase-offset-delay-added.png.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "model/state/Numeri.h"
#include "tests/tools/BancoSfasamento.h"
#include "tools/FrmFaseCompl.h"
#include "tools/FrmSommaDelay.h"

namespace bw {
namespace {

using test::BancoSfasamento;
using test::DiColore;
using test::Punti;

const std::vector<double> Frequenze = {100, 200, 300, 500, 700, 1000, 1500, 2000, 3000};

struct Ritardo : ::testing::Test {
    BancoSfasamento b;
    FrmFaseSh* w = nullptr;
    Punti woofer, tweeter;

    // The tweeter arrives 0.2 ms after a reference, the woofer 0.7 ms: at
    // 500 Hz their phases stand 90 degrees apart, 0.5 ms.
    void SetUp() override
    {
        w = &b.apri();
        tweeter = test::RitardoPuro(Frequenze, 0.2);
        woofer = test::RitardoPuro(Frequenze, 0.7);
        b.dueSequenze(woofer, tweeter);
        b.clicca(*w->cmdcalcola);
        FrmFaseCompl& f = *b.p.windows.find<FrmFaseCompl>();
        f.txtfrequenza->SetText("500");
        std::string testo;
        b.fx.msg.capture(&testo, "Value obtained", Icon::None);
        f.cmdok_Click();
        b.fx.msg.verify();
        test::flush();
        ASSERT_NEAR(b.s.RitardoMs, 0.5, 1e-9);
    }
    FrmSommaDelay& apri()
    {
        b.clicca(*w->cmdsomma);
        FrmSommaDelay* d = b.p.windows.find<FrmSommaDelay>();
        EXPECT_NE(d, nullptr);
        return *d;
    }
};

// Opening: sequence 2 (magenta) chosen with the offset found; Cancel
// disabled. Choosing Black moves the delay to its field.
TEST_F(Ritardo, OpensOnSequenceTwoWithTheOffset)
{
    FrmSommaDelay& d = apri();
    EXPECT_EQ(d.windowTitle().toStdString(), "Add Delay");
    EXPECT_TRUE(d.opt2->Value());
    EXPECT_EQ(d.txtfase2->Text(), "0.5");
    EXPECT_EQ(d.txtfase1->Text(), "");
    EXPECT_FALSE(d.txtfase1->isEnabled());
    EXPECT_EQ(d.BackColor("txtfase1"), 0xE0E0E0u);
    EXPECT_TRUE(d.cmdsfasadelay->isEnabled());
    EXPECT_FALSE(d.cmdannulla->isEnabled());
    b.clicca(*d.opt1);
    EXPECT_EQ(d.txtfase1->Text(), "0.5");
    EXPECT_EQ(d.txtfase2->Text(), "");
    EXPECT_TRUE(d.txtfase1->isEnabled());
    EXPECT_FALSE(d.txtfase2->isEnabled());
    EXPECT_EQ(d.BackColor("txtfase1"), 0xFFFFFFu);
}

// The tweeter (sequence 2) delayed by the 0.5 ms found now arrives with the
// woofer: its drawn phase is the woofer's at every frequency, and the two
// summed as complex pressures add to twice one of them. Close keeps it.
TEST_F(Ritardo, TheDelayedSequenceLinesUp)
{
    FrmSommaDelay& d = apri();
    b.s.FaseSpostata = {1, 2, 3};  // the phase graph's own
    b.clicca(*d.cmdsfasadelay);
    EXPECT_EQ(b.s.CurvaSpostata, "Magenta");
    EXPECT_FALSE(d.cmdsfasadelay->isEnabled());
    EXPECT_TRUE(d.cmdannulla->isEnabled());
    EXPECT_EQ(b.s.FaseSpostata, (Curva{1, 2, 3}));
    const auto magenta = DiColore(w->pctgrafFase->image(), ColoreSequenza2);
    ASSERT_EQ(magenta.size(), Frequenze.size() - 2);
    for (std::size_t i = 0; i < magenta.size(); ++i) {
        const double f = Frequenze[i];
        // The tweeter's sound rotated by the added delay.
        const std::complex<double> t = std::polar(1.0, tweeter[i].second * M_PI / 180) *
                                       std::polar(1.0, -2 * M_PI * f * 0.5e-3);
        const std::complex<double> wf = std::polar(1.0, woofer[i].second * M_PI / 180);
        const double fase = 180 - magenta[i].y1;
        EXPECT_NEAR(std::abs(std::polar(1.0, fase * M_PI / 180) + wf), 2, 1e-9) << f << " Hz";
        EXPECT_NEAR(std::abs(t + wf), 2, 1e-9) << f << " Hz";
        EXPECT_NEAR(fase, test::Avvolta(std::arg(t) * 180 / M_PI), 1e-9) << f << " Hz";
        EXPECT_GE(fase, -180);
        EXPECT_LT(fase, 180);
    }
    EXPECT_TRUE(DiColore(w->pctgrafFase->image(), ColoreRosso).empty());
    b.consegna();
    b.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/phase-offset-delay-added.png"));
    b.clicca(*d.cmdchiudi);
    test::flush();
    EXPECT_FALSE(b.p.finestre.Caricata("frmsommadelay"));
    ASSERT_EQ(b.s.SeqFase2.size(), Frequenze.size() + 1);
    for (std::size_t i = 0; i < Frequenze.size(); ++i)
        EXPECT_NEAR(std::cos((b.s.SeqFase2[i] - woofer[i].second) * M_PI / 180), 1, 1e-12);
    EXPECT_EQ(b.s.SeqFase2.back(), 0);  // the spare element
}

// Cancel draws the sequence's own phase again; Close after it keeps the
// sequence as it was. The Close menu after an Add keeps nothing; Close
// without an Add keeps nothing either.
TEST_F(Ritardo, CancelAndTheCloses)
{
    const Curva prima = b.s.SeqFase2;
    {
        FrmSommaDelay& d = apri();
        b.clicca(*d.cmdsfasadelay);
        b.clicca(*d.cmdannulla);
        EXPECT_TRUE(d.cmdsfasadelay->isEnabled());
        EXPECT_FALSE(d.cmdannulla->isEnabled());
        const auto magenta = DiColore(w->pctgrafFase->image(), ColoreSequenza2);
        ASSERT_EQ(magenta.size(), Frequenze.size() - 2);
        for (std::size_t i = 0; i < magenta.size(); ++i)
            EXPECT_NEAR(magenta[i].y1, 180 - tweeter[i].second, 1e-12);
        b.clicca(*d.cmdchiudi);
        test::flush();
        EXPECT_EQ(b.s.SeqFase2, prima);
    }
    {
        FrmSommaDelay& d = apri();
        b.clicca(*d.cmdsfasadelay);
        d.mnuchiudi->trigger();
        test::flush();
        EXPECT_EQ(b.s.SeqFase2, prima);
    }
    {
        FrmSommaDelay& d = apri();
        b.s.CurvaSpostata = "Magenta";
        b.clicca(*d.cmdchiudi);
        test::flush();
        EXPECT_EQ(b.s.SeqFase2, prima);
    }
}

// Add on Black after choosing it; then choosing Magenta and Cancel still
// restores sequence 1, the one delayed.
TEST_F(Ritardo, CancelActsOnTheSequenceAdded)
{
    FrmSommaDelay& d = apri();
    b.clicca(*d.opt1);
    b.clicca(*d.cmdsfasadelay);
    EXPECT_EQ(b.s.CurvaSpostata, "Nero");
    b.clicca(*d.opt2);
    b.clicca(*d.cmdannulla);
    const auto nero = DiColore(w->pctgrafFase->image(), ColoreSequenza1);
    ASSERT_EQ(nero.size(), Frequenze.size() - 2);
    for (std::size_t i = 0; i < nero.size(); ++i)
        EXPECT_NEAR(nero[i].y1, 180 - woofer[i].second, 1e-12);
}

// A delay typed replaces the offset when the field is left; a zero is
// refused on leaving (125) and the delay stays.
TEST_F(Ritardo, TypedDelay)
{
    FrmSommaDelay& d = apri();
    d.txtfase2->SetFocus();
    d.txtfase2->SetText("");
    b.digita(*d.txtfase2, "0");
    b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    b.clicca(*d.cmdsfasadelay);
    b.fx.msg.verify();
    EXPECT_NEAR(b.s.RitardoMs, 0.5, 1e-9);
    EXPECT_EQ(b.s.CurvaSpostata, "");
    d.txtfase2->SetText("");
    b.digita(*d.txtfase2, "1.25");
    b.clicca(*d.cmdsfasadelay);
    EXPECT_EQ(b.s.RitardoMs, 1.25);
    const auto magenta = DiColore(w->pctgrafFase->image(), ColoreSequenza2);
    ASSERT_FALSE(magenta.empty());
    const double atteso = test::Avvolta(tweeter[0].second - 360 * Frequenze[0] * 1.25e-3);
    EXPECT_NEAR(180 - magenta[0].y1, atteso, 1e-9);
}

// The tool's Clear closes the window.
TEST_F(Ritardo, ClearClosesIt)
{
    apri();
    b.clicca(*w->cmdcancella);
    test::flush();
    EXPECT_FALSE(b.p.finestre.Caricata("frmsommadelay"));
}

}  // namespace
}  // namespace bw
