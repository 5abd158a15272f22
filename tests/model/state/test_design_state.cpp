/*
 * Drives a DesignState through the functions that act on it and reads back the flags it holds or
 * the window calls it caused. Modello ties the state to a message service, a string table and the
 * windows, and it works on the caller's own objects: the tests change the state after building it
 * and look for the results there. FakeFinestre stands for the real windows and keeps a log of
 * show, hide and unload calls, so the order of calls can be compared too. The message services are
 * local stubs that either record a message or fail the test when one appears.
 */
#include <gtest/gtest.h>

#include "model/state/DesignState.h"
#include "model/state/Finestre.h"
#include "model/state/Messaggi.h"
#include "tests/support/FakeFinestre.h"

namespace bw {
namespace {

TEST(DesignState, AFreshStateIsAllZeroEmptyAndFalse)
{
    const DesignState s;
    EXPECT_EQ(s.Vas, 0);
    EXPECT_EQ(s.NumDriver, 0);
    EXPECT_EQ(s.Collegamento, "");
    EXPECT_FALSE(s.Modificato);
    EXPECT_TRUE(s.CassaX.empty());
    // UBound is the last index, size minus one: -1 for no elements, 0 for the one-element curve on
    // the next line.
    EXPECT_EQ(UBound(s.CassaX), -1);
    EXPECT_EQ(UBound(CurvaVuotaUnElemento()), 0);
}

TEST(DesignState, SegnaModificatoEnablesSaveOnlyWhileTheSheetIsLoaded)
{
    DesignState s;
    StringTable str;
    test::FakeFinestre w;
    struct : MessageService {
        Answer show(const std::string&, const std::string&, Icon, Buttons) override
        {
            ADD_FAILURE() << "no message expected";
            return Answer::OK;
        }
        std::optional<std::string> input(const std::string&, const std::string&,
                                         const std::string&) override
        {
            return std::nullopt;
        }
    } msg;
    Modello m{s, msg, str, w};
    SegnaModificato(m);  // no sheet: only the flag, and the sheet is not created
    EXPECT_TRUE(s.Modificato);
    EXPECT_FALSE(w.Caricata("frmthsm"));
    // Indexing the fake brings the sheet in, so the Caricata check has to come first. The item
    // starts disabled, so only SegnaModificato can have enabled it below.
    w["frmthsm"].c["mnusalvadir"].enabled = false;
    s.Modificato = false;
    SegnaModificato(m);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(w["frmthsm"].c["mnusalvadir"].enabled);
}

TEST(DesignState, AzzeraFlagGraficiClearsTheSixGraphFlagsOnly)
{
    DesignState s;
    s.GraficoCassaAperto = s.FaseAperto = s.SplAperto = s.SplMaxAperto = s.EscursioneAperto =
        s.VelocitaAperto = true;
    // Set as a control: a helper that reset the whole state would clear this one too.
    s.Modificato = true;
    AzzeraFlagGrafici(s);
    EXPECT_FALSE(s.GraficoCassaAperto || s.FaseAperto || s.SplAperto || s.SplMaxAperto ||
                 s.EscursioneAperto || s.VelocitaAperto);
    EXPECT_TRUE(s.Modificato);
}

TEST(Messages, ALogarithmOfZeroShowsMessage191WithTheErrorTitle)
{
    struct Recorder : MessageService {
        std::string text, title;
        Icon icon = Icon::None;
        Answer show(const std::string& t, const std::string& ti, Icon i, Buttons) override
        {
            text = t;
            title = ti;
            icon = i;
            return Answer::OK;
        }
        std::optional<std::string> input(const std::string&, const std::string&,
                                         const std::string&) override
        {
            return std::nullopt;
        }
    } rec;
    StringTable str;
    // The text and the title differ, so a swap of the two numbers would show in the recorded
    // fields.
    str.set(191, "Error, logarithm of a number less than or equal to zero");
    str.set(108, "Error");
    MessaggioLogaritmo(rec, str);
    EXPECT_EQ(rec.text, "Error, logarithm of a number less than or equal to zero");
    EXPECT_EQ(rec.title, "Error");
    EXPECT_EQ(rec.icon, Icon::Critical);
}

}  // namespace
}  // namespace bw

#include "model/curves/InsiemeGrafici.h"

namespace bw {
namespace {

struct NoMessages : MessageService {
    Answer show(const std::string& t, const std::string&, Icon, Buttons) override
    {
        ADD_FAILURE() << "unexpected message " << t;
        return Answer::OK;
    }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override
    {
        return std::nullopt;
    }
};

TEST(GraphSet, ShowHideAndUnloadFollowTheOpenFlags)
{
    DesignState s;
    StringTable str;
    NoMessages msg;
    test::FakeFinestre w;
    Modello m{s, msg, str, w};

    MostraGrafici(m);  // no flag set: nothing opens
    NascondiGrafici(m);
    EXPECT_TRUE(w.events.empty());

    s.GraficoCassaAperto = s.SplAperto = s.VelocitaAperto = true;
    // Loaded by hand, because setting the open flags does not load a window in the fake.
    w.loaded = {"frmgrafcassa", "frmspl", "frmairspeed"};
    NascondiGrafici(m);
    MostraGrafici(m);
    // Comparing the whole log proves the order within each call, and that the windows whose flags
    // are false were left alone.
    EXPECT_EQ(w.events, (std::vector<std::string>{
                            "hide frmgrafcassa", "hide frmspl", "hide frmairspeed",
                            "show frmgrafcassa", "show frmspl", "show frmairspeed"}));
    w.events.clear();
    ScaricaGrafici(m);  // only the loaded secondary windows close; the box stays
    EXPECT_EQ(w.events, (std::vector<std::string>{"unload frmspl", "unload frmairspeed"}));
    EXPECT_TRUE(w.Caricata("frmgrafcassa"));
}

}  // namespace
}  // namespace bw
