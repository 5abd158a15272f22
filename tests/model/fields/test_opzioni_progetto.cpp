// The Project Options dialog's OK as a plan: both numbers checked before
// anything is written, the thickness rounded to the even millimetre, a
// thickness the project cannot keep refused, and what counts as a change.
#include <gtest/gtest.h>

#include "model/fields/OpzioniProgetto.h"

namespace bw {
namespace {

DesignState Opzioni(const char* collegamento, double rs, int spessore)
{
    DesignState s;
    s.Collegamento = collegamento;
    s.Rs = rs;
    s.SpessoreLegno = spessore;
    return s;
}

TEST(OpzioniProgetto, TheDialogShowsTheStatesOptions)
{
    const TestiOpzioni t = OpzioniMostrate(Opzioni("series", 0.1, 18));
    EXPECT_EQ(t.collegamento, "series");
    EXPECT_EQ(t.rs, "0.1");
    EXPECT_EQ(t.spessore, "18");
}

TEST(OpzioniProgetto, OkPlansAllThreeValuesOrRefusesWithItsMessage)
{
    const DesignState s = Opzioni("biamp", 0.1, 18);
    const TestiOpzioni mostrati = OpzioniMostrate(s);
    struct Caso {
        const char* cosa;
        TestiOpzioni ora;
        int messaggio;
        const char* collegamento;
        double rs;
        int spessore;
    };
    const Caso casi[] = {
        {"as shown", {"biamp", "0.1", "18"}, 0, "biamp", 0.1, 18},
        {"a new wiring", {"parallel", "0.1", "18"}, 0, "parallel", 0.1, 18},
        {"no option chosen keeps the wiring", {"", "0.1", "18"}, 0, "biamp", 0.1, 18},
        {"a new Rs", {"series", "0.25", "18"}, 0, "series", 0.25, 18},
        // Halves go to the even millimetre.
        {"18.5 mm", {"biamp", "0.1", "18.5"}, 0, "biamp", 0.1, 18},
        {"19.5 mm", {"biamp", "0.1", "19.5"}, 0, "biamp", 0.1, 20},
        {"18.6 mm", {"biamp", "0.1", "18.6"}, 0, "biamp", 0.1, 19},
        {"1 mm, the thinnest", {"biamp", "0.1", "1"}, 0, "biamp", 0.1, 1},
        {"32767 mm, the thickest", {"biamp", "0.1", "32767"}, 0, "biamp", 0.1, 32767},
        {"32767.5 rounds to 32768", {"biamp", "0.1", "32767.5"}, 159, "", 0, 0},
        {"a thickness that does not fit", {"biamp", "0.1", "40000"}, 159, "", 0, 0},
        {"digits without end", {"biamp", "0.1", std::string(400, '9')}, 159, "", 0, 0},
        {"0.4 mm would be kept as 0", {"biamp", "0.1", "0.4"}, 159, "", 0, 0},
        {"0.5 mm would be kept as 0", {"biamp", "0.1", "0.5"}, 159, "", 0, 0},
        {"a thickness of 0", {"biamp", "0.1", "0"}, 159, "", 0, 0},
        {"no thickness", {"biamp", "0.1", ""}, 159, "", 0, 0},
        {"a point alone reads 0", {"biamp", "0.1", "."}, 159, "", 0, 0},
        // Rs is checked first: both refusals leave everything as it was.
        {"no Rs", {"series", "", "0"}, 158, "", 0, 0},
        {"no Rs, a good thickness", {"series", "", "20"}, 158, "", 0, 0},
        {"a new wiring with a bad thickness", {"series", "0.2", "0"}, 159, "", 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const PianoOpzioni piano = PianificaOpzioni(c.ora, mostrati, s);
        EXPECT_EQ(piano.messaggio, c.messaggio);
        if (c.messaggio != 0)
            continue;
        EXPECT_EQ(piano.Collegamento, c.collegamento);
        EXPECT_DOUBLE_EQ(piano.Rs, c.rs);
        EXPECT_EQ(piano.SpessoreLegno, c.spessore);
        DesignState scritto = s;
        ApplicaOpzioni(piano, scritto);
        EXPECT_EQ(scritto.Collegamento, c.collegamento);
        EXPECT_DOUBLE_EQ(scritto.Rs, c.rs);
        EXPECT_EQ(scritto.SpessoreLegno, c.spessore);
    }
}

TEST(OpzioniProgetto, AChangeIsAValueThatDiffers)
{
    const DesignState s = Opzioni("parallel", 0.1, 18);
    const TestiOpzioni mostrati = OpzioniMostrate(s);
    struct Caso {
        TestiOpzioni ora;
        bool cambiato;
    };
    const Caso casi[] = {
        {{"parallel", "0.1", "18"}, false},
        {{"", "0.1", "18"}, false},
        {{"parallel", "0.10", "18.4"}, false},  // other texts, the same values
        {{"series", "0.1", "18"}, true},
        {{"parallel", "0.2", "18"}, true},
        {{"parallel", "0.1", "19"}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ora.collegamento + " " + c.ora.rs + " " + c.ora.spessore);
        EXPECT_EQ(PianificaOpzioni(c.ora, mostrati, s).cambiato, c.cambiato);
    }
}

// A resistance with more digits than the box shows (from a project file)
// is not cut by an OK that leaves its box alone; a typed one is taken.
TEST(OpzioniProgetto, OkDoesNotCutAResistanceTheBoxShowsShortened)
{
    const DesignState s = Opzioni("biamp", 0.123456789, 18);
    const TestiOpzioni mostrati = OpzioniMostrate(s);
    ASSERT_EQ(mostrati.rs, "0.12345");
    PianoOpzioni piano = PianificaOpzioni(mostrati, mostrati, s);
    EXPECT_EQ(piano.Rs, 0.123456789);
    EXPECT_FALSE(piano.cambiato);
    piano = PianificaOpzioni({"biamp", "0.12346", "18"}, mostrati, s);
    EXPECT_EQ(piano.Rs, 0.12346);
    EXPECT_TRUE(piano.cambiato);
}

}  // namespace
}  // namespace bw
