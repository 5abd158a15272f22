// The numeric key rule without a window: each key on a text and selection,
// in every variant; pasted text.
#include <gtest/gtest.h>

#include "model/fields/TastoNumerico.h"

namespace bw {
namespace {

const char* Nome(Decisione::Esito e)
{
    switch (e) {
    case Decisione::Passa: return "passes";
    case Decisione::Sostituisci: return "replaced";
    case Decisione::Rifiuta: return "refused";
    case Decisione::Avanti: return "moves on";
    }
    return "?";
}

TEST(TastoNumerico, EachKeyOnItsTextAndSelection)
{
    constexpr auto S = Variante::Standard, Z = Variante::SenzaGuardiaZero, M = Variante::ConSegno,
                   I = Variante::Intera;
    constexpr auto P = Decisione::Passa, X = Decisione::Sostituisci, R = Decisione::Rifiuta,
                   A = Decisione::Avanti;
    struct Caso {
        const char* testo;
        Selezione sel;
        int tasto;
        Variante v;
        Decisione::Esito esito;
        int tasto2;  // the character typed instead, or the message of a refusal
    };
    const Caso casi[] = {
        // A field holding "0": only a point or Backspace, and the comma
        // taken as the point just as the point is ("0," then "0221" gives
        // 0.0221); digits and Enter are refused, with the number message in
        // every variant that has the rule. The integer field refuses the
        // comma as it refuses it anywhere.
        {"0", {1, 0}, '5', S, R, 114},
        {"0", {0, 1}, '5', S, R, 114},  // selected, as on entry
        {"0", {1, 0}, '.', S, P, 0},
        {"0", {1, 0}, ',', S, X, '.'},
        {"0", {0, 1}, '.', S, P, 0},
        {"0", {0, 1}, ',', S, X, '.'},  // over the selected "0" as the point would be
        {"0", {1, 0}, 8, S, P, 0},
        {"0", {1, 0}, 13, S, R, 114},
        {"0", {1, 0}, '5', I, R, 114},
        {"0", {1, 0}, ',', I, R, 114},
        {"0", {1, 0}, '.', I, P, 0},
        {"0", {1, 0}, '5', Z, P, 0},  // the occupied volume: 0 then 5 gives 05
        {"0", {1, 0}, 13, Z, A, 0},
        {"0", {1, 0}, '5', M, P, 0},
        {"00", {2, 0}, '5', S, P, 0},  // only the exact "0"
        // Digits and Backspace anywhere, over any selection.
        {"1.5", {0, 3}, '7', S, P, 0},
        {"", {0, 0}, '0', S, P, 0},
        {"12", {2, 0}, 13, S, A, 0},
        // The comma is a point: judged once it replaced the selection.
        {"12", {2, 0}, ',', S, X, '.'},
        {"1.2", {3, 0}, ',', S, R, 114},
        {"1.5", {0, 3}, ',', S, X, '.'},  // the whole text selected: a lone point
        {"1.5", {1, 2}, ',', S, X, '.'},
        {"1.5", {2, 1}, ',', S, R, 114},  // the point stays outside the selection
        {"12", {2, 0}, ',', Z, X, '.'},
        {"12", {2, 0}, ',', I, R, 160},
        // One point, judged on the whole text, selection included.
        {"12", {2, 0}, '.', S, P, 0},
        {"1.5", {0, 3}, '.', S, R, 114},
        {"18", {2, 0}, '.', I, P, 0},
        {"18.5", {4, 0}, '.', I, R, 160},
        // Signs, letters, blanks, control characters.
        {"45", {0, 2}, 'a', S, R, 114},
        {"", {0, 0}, '-', S, R, 114},
        {"", {0, 0}, '+', S, R, 114},
        {"12", {2, 0}, 'E', S, R, 114},
        {"12", {2, 0}, ' ', S, R, 114},
        {"12", {2, 0}, 27, S, R, 114},  // Escape
        {"12", {2, 0}, 22, S, R, 114},  // the paste control character
        {"", {0, 0}, '-', M, P, 0},
        {"", {0, 0}, '-', Z, R, 114},
        {"18", {2, 0}, 'a', I, R, 160},
    };
    for (const Caso& c : casi) {
        const Decisione d = GiudicaTasto(c.testo, c.sel, c.tasto, c.v);
        const std::string dove = std::string("\"") + c.testo + "\" [" + std::to_string(c.sel.inizio) + "," +
                                 std::to_string(c.sel.lunghezza) + "] key " + std::to_string(c.tasto) +
                                 " variant " + std::to_string(int(c.v));
        EXPECT_STREQ(Nome(d.esito), Nome(c.esito)) << dove;
        if (c.esito == R) {
            EXPECT_EQ(d.messaggio, c.tasto2) << dove;
        } else if (c.esito == X) {
            EXPECT_EQ(d.tasto, c.tasto2) << dove;
        }
    }
}

TEST(TastoNumerico, PastedTextIsJudgedAsTheFieldWouldHoldIt)
{
    struct Caso {
        const char* testo;
        Selezione sel;
        const char* incollato;
        Variante v;
        const char* risultato;
        bool ammesso;
    };
    const Caso casi[] = {
        {"", {0, 0}, "12.5", Variante::Standard, "12.5", true},
        {"1.5", {1, 2}, "7", Variante::Standard, "17", true},
        {"12", {2, 0}, ",5", Variante::Standard, "12.5", true},  // a comma is a point
        {"1.2", {3, 0}, ".3", Variante::Standard, "1.2.3", false},
        {"1.2", {0, 3}, "3.4", Variante::Standard, "3.4", true},  // the point went with the selection
        {"", {0, 0}, "-5", Variante::Standard, "-5", false},
        {"", {0, 0}, "-5", Variante::SenzaGuardiaZero, "-5", false},
        {"", {0, 0}, "-5", Variante::ConSegno, "-5", true},
        {"", {0, 0}, "1e5", Variante::Standard, "1e5", false},
        {"", {0, 0}, " 5", Variante::Standard, " 5", false},
        {"", {0, 0}, "12a", Variante::Standard, "12a", false},
        {"", {0, 0}, "1\n2", Variante::Standard, "1\n2", false},
        {"", {0, 0}, "18,5", Variante::Intera, "18,5", false},
        {"", {0, 0}, "18.5", Variante::Intera, "18.5", true},
        {"12", {0, 2}, "", Variante::Standard, "", true},
        {"12", {9, 4}, "3", Variante::Standard, "123", true},  // a selection past the end stands at it
    };
    for (const Caso& c : casi) {
        const std::string t = TestoConInserimento(c.testo, c.sel, TestoIncollato(c.incollato, c.v));
        EXPECT_EQ(t, c.risultato) << c.testo << " + " << c.incollato;
        EXPECT_EQ(TestoAmmesso(t, c.v), c.ammesso) << t;
    }
}

}  // namespace
}  // namespace bw
