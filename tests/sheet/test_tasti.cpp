// What the keys, pastes and drops do in the sheet's fields, with real keys
// on the real window: the numeric key rule in each variant, the refusals
// that leave the text as it was, Enter and where it takes the focus, text
// fields whose Enter moves on, pasted text.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

struct Tasti_ : Foglio_ {
    Tasti_()
    {
        frame.mnuinsmanuale_Click();  // entered parameters: Qes, Qts, Mms and Vas typed
    }
    void attesoNumero() { a.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical); }
    void attesoZero() { a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical); }
};

// The key rule, field by field: a key refused is dropped with its message
// and leaves the text as it was, the caret at the start of the selection.
TEST_F(Tasti_, TheKeyRuleOnTheWindow)
{
    struct Caso {
        const char* cosa;
        const char* pagina;
        const char* campo;
        const char* testo;
        int inizio, lunghezza;  // the selection before the key
        Qt::Key tasto;
        const char* dopo;
        bool messaggio;
        int caret;  // where the caret stands after, nothing selected; -1 unchecked
    };
    const Caso casi[] = {
        {"a digit into 0", "gen", "txtpotenza", "0", 1, 0, Qt::Key_5, "0", true, 1},
        {"a digit over a selected 0", "gen", "txtpotenza", "0", 0, 1, Qt::Key_5, "0", true, 0},
        {"a point after 0", "gen", "txtpotenza", "0", 1, 0, Qt::Key_Period, "0.", false, 2},
        {"Backspace on 0", "gen", "txtpotenza", "0", 1, 0, Qt::Key_Backspace, "", false, 0},
        {"Enter on 0: refused, nothing erased", "gen", "txtpotenza", "0", 1, 0, Qt::Key_Return, "0", true, 1},
        {"a comma on 0 is the point", "gen", "txtpotenza", "0", 1, 0, Qt::Key_Comma, "0.", false, 2},
        {"a comma over a selected 0", "gen", "txtpotenza", "0", 0, 1, Qt::Key_Comma, ".", false, 1},
        {"a comma is a point", "par", "txtfs", "12", 2, 0, Qt::Key_Comma, "12.", false, 3},
        {"a comma after a point", "par", "txtfs", "1.2", 3, 0, Qt::Key_Comma, "1.2", true, 3},
        {"a comma over the whole text", "par", "txtfs", "1.5", 0, 3, Qt::Key_Comma, ".", false, 1},
        {"a point over a selected point", "par", "txtfs", "1.5", 0, 3, Qt::Key_Period, "1.5", true, 0},
        {"a digit over the selection", "par", "txtfs", "1.5", 0, 3, Qt::Key_7, "7", false, 1},
        {"a letter over the selection", "par", "txtbl", "45", 0, 2, Qt::Key_A, "45", true, 0},
        {"a minus", "imp", "txtpressione", "95000", 0, 0, Qt::Key_Minus, "95000", true, 0},
        {"a plus", "dim", "txtforo", "", 0, 0, Qt::Key_Plus, "", true, 0},
        {"a blank", "dim", "txtforo", "15", 2, 0, Qt::Key_Space, "15", true, 2},
        {"an exponent", "dim", "txtforo", "15", 2, 0, Qt::Key_E, "15", true, 2},
        {"Escape erases nothing", "dim", "txtforo", "15", 2, 0, Qt::Key_Escape, "15", true, 2},
        {"the occupied volume takes digits after 0", "ref", "txtingombro", "0", 1, 0, Qt::Key_5, "05", false, 2},
        {"a combo's edit text", "ref", "cmbql", "7", 1, 0, Qt::Key_5, "75", false, 2},
        {"a letter in a combo", "ref", "cmbnumdriver", "1", 1, 0, Qt::Key_X, "1", true, 1},
        {"a comma in the voice coils", "gen", "cmbnumvc", "1", 1, 0, Qt::Key_Comma, "1.", false, 2},
    };
    foglio().AggiungiSchedaCassa("ref");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        a.vai(c.pagina, c.campo);
        ASSERT_EQ(a.focus(), c.campo);
        foglio().SetText(c.campo, c.testo);
        if (auto* t = dynamic_cast<TextBox*>(&a.c(c.campo))) {
            t->SetSelStart(c.inizio);
            t->SetSelLength(c.lunghezza);
        } else {
            auto& cb = dynamic_cast<Combo&>(a.c(c.campo));
            cb.SetSelStart(c.inizio);
            cb.SetSelLength(c.lunghezza);
        }
        if (c.messaggio)
            attesoNumero();
        a.premi(c.campo, c.tasto);
        a.fx.msg.verify();
        EXPECT_EQ(foglio().Text(c.campo), c.dopo);
        EXPECT_EQ(a.focus(), c.campo);
        if (c.caret >= 0) {
            EXPECT_EQ(a.selezione(c.campo), std::make_pair(c.caret, 0));
        }
    }
}

// A builder who writes decimals with a comma types the small parameters as
// they start, "0," and on: each gives its number, no message.
TEST_F(Tasti_, SmallParametersTypedWithADecimalComma)
{
    for (const char* campo : {"txtsd", "txtqes", "txtqts", "txtmms", "txtvas"}) {
        SCOPED_TRACE(campo);
        a.vai("par", campo);
        ASSERT_EQ(a.focus(), campo);
        foglio().SetText(campo, "");
        a.digita(campo, "0,0221");
        EXPECT_EQ(foglio().Text(campo), "0.0221");
        EXPECT_EQ(a.fx.msg.shown(), 0u);
    }
}

// A locked derived value still judges its keys: a refused key shows the
// message, an accepted one changes nothing, Enter goes on.
TEST_F(Tasti_, ALockedFieldStillJudgesItsKeys)
{
    frame.mnuthisma_Click();  // Qes, Qts and Mms locked
    a.vai("par", "txtqes");
    foglio().SetText("txtqes", "0.35");
    a.premi("txtqes", Qt::Key_5);
    EXPECT_EQ(foglio().Text("txtqes"), "0.35");
    attesoNumero();
    a.premi("txtqes", Qt::Key_A);
    a.fx.msg.verify();
    EXPECT_EQ(foglio().Text("txtqes"), "0.35");
    a.premi("txtqes", Qt::Key_Return);
    EXPECT_EQ(a.focus(), "txtqts");
}

// Enter moves the focus: to a named field, or on by the tab order; the
// field left is validated on the way, as by any other move.
TEST_F(Tasti_, EnterAndWhereItGoes)
{
    struct Caso {
        const char* cosa;
        const char* pagina;
        const char* campo;
        std::function<void()> prima;
        const char* arrivo;
    };
    auto scrivi = [this](std::vector<std::pair<const char*, const char*>> testi) {
        return [this, testi] {
            for (const auto& [n, t] : testi)
                foglio().SetText(n, t);
        };
    };
    const Caso casi[] = {
        {"Fs to Re", "par", "txtfs", scrivi({{"txtfs", "28"}}), "txtrvc"},
        {"Re to Qms", "par", "txtrvc", scrivi({{"txtrvc", "5.6"}, {"txtqmesin", ""}}), "txtqmesin"},
        {"Re past a Qms already there, to Bl", "par", "txtrvc", scrivi({{"txtrvc", "5.6"}, {"txtqmesin", "4"}}),
         "txtbl"},
        {"Re to Bw once Qms is locked", "par", "txtrvc",
         [this] {
             foglio().SetText("txtrvc", "5.6");
             foglio().SetLocked("txtqmesin", true);
         },
         "txtbw"},
        {"Qms on by the tab order", "par", "txtqmesin",
         [this] {
             foglio().SetLocked("txtqmesin", false);
             foglio().SetText("txtqmesin", "4");
         },
         "txtbl"},
        {"Qes to Qts", "par", "txtqes", scrivi({{"txtqes", "0.38"}}), "txtqts"},
        {"Qts to Mms", "par", "txtqts", scrivi({{"txtqts", "0.35"}}), "txtmms"},
        {"Mms to Vas", "par", "txtmms", scrivi({{"txtmms", "0.03"}}), "txtvas"},
        {"Vas back to Fs", "par", "txtvas", scrivi({{"txtvas", "0.05"}}), "txtfs"},
        {"Zmax to Fs", "par", "txtzmax",
         [this] {
             foglio().SetLocked("txtzmax", false);
             foglio().SetText("txtzmax", "60");
         },
         "txtfs"},
        {"a rating on", "gen", "txtpotenza", scrivi({{"txtpotenza", "100"}}), "txtimpedenza"},
        {"a text field on", "gen", "txtproduttore", scrivi({{"txtproduttore", "Fabbrica"}}), "txtmarca"},
        {"the date on", "gen", "txtdatacreaz", [] {}, "txtcommento"},
        {"the net volume on", "ref", "txtvolnetto",
         [this] {
             foglio().SetText("txtvolnetto", "40");
             // No woofer behind this box tab: leaving the new volume refuses
             // its re-design.
             a.fx.msg.expect(p.str(284), "Error", Icon::Critical);
         },
         "txtingombro"},
    };
    foglio().AggiungiSchedaCassa("ref");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        a.vai(c.pagina, c.campo);
        c.prima();
        a.premi(c.campo, Qt::Key_Return);
        EXPECT_EQ(a.focus(), c.arrivo);
    }

    // Shift+Enter in a text field moves on too; Enter in the comment is a
    // new line.
    a.vai("gen", "txtmarca");
    a.premi("txtmarca", Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(a.focus(), "txtmodello");
    a.vai("gen", "txtcommento");
    foglio().SetText("txtcommento", "a");
    dynamic_cast<TextArea&>(a.c("txtcommento")).SetSelStart(1);
    a.premi("txtcommento", Qt::Key_Return);
    EXPECT_EQ(a.focus(), "txtcommento");
    EXPECT_EQ(foglio().Text("txtcommento"), "a\n");

    // A refusal on the way keeps the focus: Qes empty.
    a.vai("par", "txtqes");
    foglio().SetText("txtqes", "");
    attesoZero();
    a.premi("txtqes", Qt::Key_Return);
    EXPECT_EQ(a.focus(), "txtqes");
}

// Pasted text goes in only when the field could hold what results; a comma
// in it is a point. A refused keyboard paste says why; a drop is refused
// without a word.
TEST_F(Tasti_, PastedTextIsJudged)
{
    struct Caso {
        const char* campo;
        const char* testo;
        const char* appunti;
        const char* dopo;
        bool messaggio;
    };
    const Caso casi[] = {
        {"txtfs", "", "12,5", "12.5", false},
        {"txtfs", "", "abc", "", true},
        {"txtfs", "1.5", "2.5", "1.5", true},  // a second point
        {"txtbl", "7", "-3", "7", true},       // a sign never goes into these fields
        {"txtbl", "", " 9", "", true},
        {"txtqes", "", "0.38", "0.38", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " <- " + c.appunti);
        a.vai("par", c.campo);
        foglio().SetText(c.campo, c.testo);
        auto& t = dynamic_cast<TextBox&>(a.c(c.campo));
        t.SetSelStart(int(std::string(c.testo).size()));  // the caret at the end
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.appunti));
        if (c.messaggio)
            attesoNumero();
        a.premi(c.campo, Qt::Key_V, Qt::ControlModifier);
        a.fx.msg.verify();
        EXPECT_EQ(foglio().Text(c.campo), c.dopo);
    }
}

// A field takes no more than it holds, and a paste that brings more is cut
// with a word: the comment what its line in the project file holds (so a
// comment is never cut on saving), bounded before the text is laid out; a
// one-line field 32767 characters. Typing at the comment's limit types
// nothing.
TEST_F(Tasti_, PastesLongerThanAFieldHoldsAreCutWithAWord)
{
    auto attesoTaglio = [&] {
        a.fx.msg.expect("The pasted text was longer than this field can hold: it has been cut to fit.",
                        "Information", Icon::Information);
    };
    struct Caso {
        const char* pagina;
        const char* campo;
        std::string appunti;
        std::size_t tenuti;  // bytes the field keeps
    };
    const Caso casi[] = {
        {"gen", "txtcommento", std::string(70000, 'c'), 65527},
        {"gen", "txtcommento", std::string(1000000, 'w'), 65527},  // one line of a million
        {"gen", "txtmarca", std::string(40000, 'b'), 32767},
        // Digits below 1: a number however long it is cut (400 digits
        // above 1 are refused, as the next test has them).
        {"par", "txtfs", "0." + std::string(39998, '7'), 32767},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " <- " + std::to_string(c.appunti.size()));
        a.vai(c.pagina, c.campo);
        foglio().SetText(c.campo, "");
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.appunti));
        attesoTaglio();
        a.premi(c.campo, Qt::Key_V, Qt::ControlModifier);
        a.fx.msg.verify();
        EXPECT_EQ(foglio().Text(c.campo), c.appunti.substr(0, c.tenuti));
    }
    // A comment of two-byte characters keeps whole characters, as many as
    // its bytes hold, around what it had.
    a.vai("gen", "txtcommento");
    foglio().SetText("txtcommento", "ab");
    auto& commento = dynamic_cast<TextArea&>(a.c("txtcommento"));
    commento.SetSelStart(1);
    std::string accentate;
    for (int i = 0; i < 40000; ++i)
        accentate += "\xc3\xa8";
    QGuiApplication::clipboard()->setText(QString::fromStdString(accentate));
    attesoTaglio();
    a.premi("txtcommento", Qt::Key_V, Qt::ControlModifier);
    a.fx.msg.verify();
    EXPECT_EQ(foglio().Text("txtcommento"), "a" + accentate.substr(0, 65524) + "b");

    // A comment at its limit types nothing more, not even a new line;
    // Backspace still erases.
    foglio().SetText("txtcommento", std::string(65527, 'c'));
    commento.SetSelStart(65527);
    a.premi("txtcommento", Qt::Key_A);
    a.premi("txtcommento", Qt::Key_Return);
    EXPECT_EQ(foglio().Text("txtcommento").size(), 65527u);
    a.premi("txtcommento", Qt::Key_Backspace);
    a.premi("txtcommento", Qt::Key_A);
    EXPECT_EQ(foglio().Text("txtcommento"), std::string(65526, 'c') + "a");
    // What fits goes in without a word.
    foglio().SetText("txtcommento", "");
    QGuiApplication::clipboard()->setText(QStringLiteral("Paper cone"));
    a.premi("txtcommento", Qt::Key_V, Qt::ControlModifier);
    a.fx.msg.verify();
    EXPECT_EQ(foglio().Text("txtcommento"), "Paper cone");
}

}  // namespace
}  // namespace bw::test
