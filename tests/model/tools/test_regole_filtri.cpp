// The filter tool's box rules without a window: what a combo holds once
// it is left, the order of each slope, and which rows each alignment and
// type uses.
#include <gtest/gtest.h>

#include "model/tools/RegoleFiltri.h"

namespace bw {
namespace {

TEST(RegoleFiltri, ALeftComboHoldsOneOfItsEntriesAndOnlyTheSlopesZeroIsWarnedAbout)
{
    const std::vector<std::string> tipiSenzaBanda = {"Low Pass", "Hi Pass"};
    struct Caso {
        const char* testo;
        const std::vector<std::string>* voci;
        const char* predefinito;
        bool avvisaZero;
        const char* atteso;
        int messaggio;
    };
    const Caso casi[] = {
        {"Bessel", &VociAllineamento, "Butterworth", false, "Bessel", 0},
        {"bessel", &VociAllineamento, "Butterworth", false, "Butterworth", 0},
        {"", &VociAllineamento, "Butterworth", false, "Butterworth", 0},
        {"Band Pass", &VociTipo, "Low Pass", false, "Band Pass", 0},
        {"Band Pass", &tipiSenzaBanda, "Low Pass", false, "Low Pass", 0},
        {"24 dB/Oct", &VociPendenza, "12 dB/Oct", true, "24 dB/Oct", 0},
        {"0", &VociPendenza, "12 dB/Oct", true, "12 dB/Oct", 125},
        {"0.0", &VociPendenza, "12 dB/Oct", true, "12 dB/Oct", 0},
        {"24 dB/Oct ", &VociPendenza, "12 dB/Oct", true, "12 dB/Oct", 0},
        {"0", &VociTipo, "Low Pass", false, "Low Pass", 0},
    };
    for (const Caso& c : casi) {
        const UscitaCombo u = LasciaCombo(c.testo, *c.voci, c.predefinito, c.avvisaZero);
        EXPECT_EQ(u.testo, c.atteso) << c.testo;
        EXPECT_EQ(u.messaggio, c.messaggio) << c.testo;
    }
}

TEST(RegoleFiltri, SlopesOrdersTypesAndAlignments)
{
    EXPECT_EQ(OrdineDaPendenza("6 dB/Oct"), 1);
    EXPECT_EQ(OrdineDaPendenza("24 dB/Oct"), 4);
    EXPECT_EQ(OrdineDaPendenza("12 dB/oct"), std::nullopt);
    EXPECT_EQ(OrdineDaPendenza("0"), std::nullopt);

    EXPECT_FALSE(RegolaTipo("Low Pass")->inferiore);
    EXPECT_TRUE(RegolaTipo("Band Pass")->inferiore && RegolaTipo("Band Pass")->superiore);
    EXPECT_FALSE(RegolaTipo("Hi Pass")->superiore);
    EXPECT_FALSE(RegolaTipo("High Pass"));

    // Only the shelf and the peak use Q; only the peak hides the type and
    // the lower cutoff and calls its corner a centre.
    for (const std::string& a : VociAllineamento) {
        const auto r = RegolaAllineamento(a);
        ASSERT_TRUE(r) << a;
        const bool biquad = a == "Shelving" || a == "Peaking";
        EXPECT_EQ(r->QAbilitato, biquad) << a;
        EXPECT_EQ(r->pendenzaVisibile, !biquad) << a;
        EXPECT_EQ(r->inferioreVisibile, a != "Peaking") << a;
        EXPECT_EQ(r->didascaliaFt, a == "Peaking" ? 207 : 206) << a;
    }
    EXPECT_FALSE(RegolaAllineamento("Chebyshev"));
    EXPECT_TRUE(FrequenzaRifiutata("0"));
    for (const char* t : {"0.0", "00", "", " 0"})
        EXPECT_FALSE(FrequenzaRifiutata(t)) << t;
    EXPECT_TRUE(PassivoDisponibile("0.0"));
    EXPECT_FALSE(PassivoDisponibile("0"));
}

}  // namespace
}  // namespace bw
