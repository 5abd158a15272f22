// The air on the Settings page: the first selection, typing, Default, and
// the leave rules that keep the focus.
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include "model/state/Numeri.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

TEST_F(Foglio_, FirstSettingsPageShowsTheAirOfTheFieldFormula)
{
    // The air is written into the fields while the other pages are already
    // hidden and before the Settings page comes into view.
    foglio().TabStrip1->Select(std::string("gen"));
    std::vector<std::vector<std::string>> viste;
    auto regola = foglio().txttemperatura->Change;
    foglio().txttemperatura->Change = [&] {
        viste.push_back(a.pagineVisibili());
        regola();
    };
    foglio().TabStrip1->Select(std::string("imp"));
    EXPECT_EQ(viste, std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"fraimpo"});
    EXPECT_EQ(foglio().Text("txttemperatura"), "25");
    EXPECT_EQ(foglio().Text("txtpressione"), "101325");
    EXPECT_EQ(foglio().Text("txtvelocita"), "346.253");  // not Load's 346.031
    EXPECT_NEAR(s.DensitaAria, 1.1838908393237058, 1e-15);
    EXPECT_NEAR(s.VelSuono, 346.2535080618973, 1e-12);
    EXPECT_EQ(foglio().TemperaturaPrecedente, "25");
    EXPECT_EQ(foglio().PressionePrecedente, "101325");
    EXPECT_FALSE(s.AriaCambiata);
    EXPECT_FALSE(s.Modificato);
}

TEST_F(Foglio_, TypingAnAirAndDefaultOnTheWindow)
{
    foglio().TabStrip1->Select(std::string("imp"));
    // Default over the standard texts: nothing changed, to the last digit.
    s.AriaCambiata = true;
    const double rho = s.DensitaAria, c = s.VelSuono;
    foglio().findChild<QAbstractButton*>("cmddefault")->click();
    EXPECT_FALSE(s.AriaCambiata);
    EXPECT_FALSE(s.Modificato);
    EXPECT_EQ(s.DensitaAria, rho);
    EXPECT_EQ(s.VelSuono, c);

    // A new temperature recomputes the air at each change of the text.
    foglio().SetText("txttemperatura", "2");
    EXPECT_EQ(s.TempAria, 2);
    foglio().SetText("txttemperatura", "20");
    EXPECT_EQ(s.TempAria, 20);
    EXPECT_NEAR(Val(foglio().Text("txtvelocita")), std::sqrt(1.400823478 * 287.058 * 293.15), 0.01);
    foglio().SetText("txttemperatura", "");
    EXPECT_EQ(s.TempAria, 20);  // blank: the air stays

    // Default after the change: the changed air is kept as a change.
    foglio().SetText("txttemperatura", "30");
    foglio().findChild<QAbstractButton*>("cmddefault")->click();
    EXPECT_EQ(foglio().Text("txttemperatura"), "25");
    EXPECT_EQ(foglio().TemperaturaPrecedente, "30");
    EXPECT_TRUE(s.AriaCambiata);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(foglio().Enabled("mnusalvadir"));
}

TEST_F(Foglio_, LeavingAnAirFieldWithNoValueKeepsTheFocusThere)
{
    foglio().TabStrip1->Select(std::string("imp"));
    struct Caso {
        const char *campo, *altro, *testo, *buono;
    };
    const Caso casi[] = {
        {"txttemperatura", "txtpressione", "0", "25"},
        {"txttemperatura", "txtpressione", "", "25"},
        {"txtpressione", "txttemperatura", "0", "101325"},
        {"txtpressione", "txttemperatura", "", "101325"},
        {"txtpressione", "txttemperatura", "0.0", "101325"},
    };
    for (const Caso& c : casi) {
        foglio().SetFocus(c.campo);
        ASSERT_EQ(a.focus(), c.campo);
        foglio().SetText(c.campo, c.testo);
        a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
        foglio().SetFocus(c.altro);
        a.fx.msg.verify();
        EXPECT_EQ(a.focus(), c.campo) << c.campo << " '" << c.testo << "'";
        foglio().SetText(c.campo, c.buono);
    }
    EXPECT_FALSE(s.AriaCambiata);
    EXPECT_FALSE(s.Modificato);

    // A click on another tab with a refused temperature: one message, the
    // focus back in the field and the Settings page still selected.
    foglio().SetFocus("txttemperatura");
    foglio().SetText("txttemperatura", "0");
    a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    QTest::mouseClick(foglio().TabStrip1, Qt::LeftButton, {}, foglio().TabStrip1->tabRect(0).center());
    a.fx.msg.verify();
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "imp");
    EXPECT_EQ(a.focus(), "txttemperatura");
    foglio().SetText("txttemperatura", "25");

    // A new pressure, left by a move to the Default button.
    foglio().SetFocus("txtpressione");
    foglio().SetText("txtpressione", "95000");
    foglio().SetFocus("cmddefault");
    EXPECT_EQ(a.focus(), "cmddefault");
    EXPECT_TRUE(s.AriaCambiata);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(foglio().Enabled("mnusalvadir"));
}

}  // namespace
}  // namespace bw::test
