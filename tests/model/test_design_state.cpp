#include <gtest/gtest.h>

#include "model/DesignState.h"
#include "model/Messaggi.h"

namespace bw {
namespace {

struct FakeSheet : Sheet {
    int saveEnabled = 0;
    void AbilitaSalvaProgetto() override { ++saveEnabled; }
};

TEST(DesignState, AFreshStateIsAllZeroEmptyAndFalse)
{
    const DesignState s;
    EXPECT_EQ(s.Vas, 0);
    EXPECT_EQ(s.NumDriver, 0);
    EXPECT_EQ(s.Collegamento, "");
    EXPECT_FALSE(s.Modificato);
    EXPECT_TRUE(s.CassaX.empty());
    EXPECT_EQ(UBound(s.CassaX), -1);
    EXPECT_EQ(UBound(CurvaVuotaUnElemento()), 0);
    EXPECT_EQ(s.sheet, nullptr);
}

TEST(DesignState, SegnaModificatoEnablesSaveOnlyWhileTheSheetIsLoaded)
{
    DesignState s;
    SegnaModificato(s);  // no sheet: only the flag
    EXPECT_TRUE(s.Modificato);
    FakeSheet sheet;
    s.sheet = &sheet;
    s.Modificato = false;
    SegnaModificato(s);
    EXPECT_TRUE(s.Modificato);
    EXPECT_EQ(sheet.saveEnabled, 1);
}

TEST(DesignState, AzzeraFlagGraficiClearsTheSixGraphFlagsOnly)
{
    DesignState s;
    s.GraficoCassaAperto = s.FaseAperto = s.SplAperto = s.SplMaxAperto = s.EscursioneAperto =
        s.VelocitaAperto = true;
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
    str.set(191, "Error, logarithm of a number less than or equal to zero");
    str.set(108, "Error");
    MessaggioLogaritmo(rec, str);
    EXPECT_EQ(rec.text, "Error, logarithm of a number less than or equal to zero");
    EXPECT_EQ(rec.title, "Error");
    EXPECT_EQ(rec.icon, Icon::Critical);
}

}  // namespace
}  // namespace bw
