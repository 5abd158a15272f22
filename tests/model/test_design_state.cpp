/*
 * Checks the starting values of a design state, the helpers that set and clear its flags, and the
 * message for a logarithm that cannot be taken. The tests hand the code a fake window set and
 * small message services in place of real dialogs, then look at what was left in them. No state is
 * shared between tests, since each one builds its own objects.
 */
#include <gtest/gtest.h>

#include "model/DesignState.h"
#include "model/Finestre.h"
#include "model/Messaggi.h"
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
    // UBound gives the last valid index, not the size: an empty vector gives -1 and one element
    // gives 0.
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
    // This access must come after the Caricata check, because it brings the sheet into the fake
    // for the second half.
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
    // Set beforehand so that a helper resetting the whole state, and not just the graph flags,
    // would fail the last check.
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
    // The two texts differ, so swapping message and title would be noticed.
    str.set(191, "Error, logarithm of a number less than or equal to zero");
    str.set(108, "Error");
    MessaggioLogaritmo(rec, str);
    EXPECT_EQ(rec.text, "Error, logarithm of a number less than or equal to zero");
    EXPECT_EQ(rec.title, "Error");
    EXPECT_EQ(rec.icon, Icon::Critical);
}

}  // namespace
}  // namespace bw
