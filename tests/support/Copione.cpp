/*
 * Plays the user for the program under test: a test queues the boxes and dialogs it expects with
 * the reply to each, and whatever the program then shows takes the head of the queue, is compared
 * with it and gets that reply at once. Message and input boxes share one queue, so their order
 * relative to each other is checked too; file dialogs have their own. Entries left over fail the
 * test in verify(), which the destructors also run. Accoglienza answers message boxes for which
 * the queue has none ready, and Fixture hands both scripts to a Program.
 */
#include "tests/support/Copione.h"

#include <gtest/gtest.h>

namespace bw::test {

namespace {

const char* iconName(Icon i)
{
    switch (i) {
    case Icon::None: return "none";
    case Icon::Critical: return "critical";
    case Icon::Question: return "question";
    case Icon::Exclamation: return "exclamation";
    case Icon::Information: return "information";
    }
    return "?";
}

const char* buttonsName(Buttons b)
{
    switch (b) {
    case Buttons::OK: return "OK";
    case Buttons::YesNo: return "Yes/No";
    case Buttons::YesNoCancel: return "Yes/No/Cancel";
    }
    return "?";
}

const char* answerName(Answer a)
{
    switch (a) {
    case Answer::OK: return "OK";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Cancel: return "Cancel";
    }
    return "?";
}

}  // namespace

std::string Descrivi(const MessaggioVisto& m)
{
    return std::string("[") + iconName(m.icon) + ", " + buttonsName(m.buttons) + "] \"" + m.titolo +
           "\": \"" + m.testo + "\" -> " + answerName(m.risposta);
}

// The handler already in place is set aside, not called, until the destructor puts it back; nested
// ones must therefore end in reverse order of creation.
Accoglienza::Accoglienza(MessaggiCopione& m, std::function<Answer(const MessaggioVisto&)> risposta)
    : m_(m), prima_(std::move(m.fuoriCopione))
{
    // The handler holds this object's address, so the object must not move while installed.
    m_.fuoriCopione = [this, risposta = std::move(risposta)](const MessaggioVisto& v) -> std::optional<Answer> {
        MessaggioVisto preso = v;
        preso.risposta = risposta(v);
        accolti.push_back(preso);
        return preso.risposta;
    };
}

Accoglienza::~Accoglienza()
{
    m_.fuoriCopione = std::move(prima_);
}

// Agrees to everything: Yes for Yes/No and Yes/No/Cancel alike.
Answer Accoglienza::RispostaPrima(const MessaggioVisto& m)
{
    return m.buttons == Buttons::OK ? Answer::OK : Answer::Yes;
}

MessaggiCopione::~MessaggiCopione()
{
    verify();
}

MessaggiCopione& MessaggiCopione::expect(std::string text, std::string title, Icon icon,
                                           Buttons buttons, Answer answer)
{
    expected_.push_back({false, std::move(text), std::move(title), icon, buttons, answer, {}});
    return *this;
}

// The text is stored in *testo when the box comes, so the string must live until then; title, icon
// and buttons are still compared.
MessaggiCopione& MessaggiCopione::capture(std::string* testo, std::string title, Icon icon,
                                            Buttons buttons, Answer answer)
{
    Box b;
    b.title = std::move(title);
    b.icon = icon;
    b.buttons = buttons;
    b.answer = answer;
    b.captured = testo;
    expected_.push_back(std::move(b));
    return *this;
}

MessaggiCopione& MessaggiCopione::expectInput(std::string prompt, std::string title,
                                                std::optional<std::string> reply)
{
    Box b;
    b.isInput = true;
    b.text = std::move(prompt);
    b.title = std::move(title);
    b.reply = std::move(reply);
    expected_.push_back(std::move(b));
    return *this;
}

Answer MessaggiCopione::show(const std::string& text, const std::string& title, Icon icon,
                              Buttons buttons)
{
    ++shown_;
    // Runs before the queue is read, so a box queued from here can still match this one.
    if (onShow)
        onShow(text);
    const Answer fallback = buttons == Buttons::OK ? Answer::OK : Answer::Cancel;
    MessaggioVisto visto{text, title, icon, buttons, fallback};
    // A queued message box comes first even if its text differs; the handler is asked only when
    // the queue is empty or an input box heads it, and an empty answer falls through to the
    // failure below.
    if ((expected_.empty() || expected_.front().isInput) && fuoriCopione) {
        if (const std::optional<Answer> presa = fuoriCopione(visto)) {
            visto.risposta = *presa;
            visti.push_back(visto);
            return *presa;
        }
    }
    if (expected_.empty() || expected_.front().isInput) {
        visti.push_back(visto);
        ADD_FAILURE() << "unexpected message box: title \"" << title << "\", text \"" << text
                      << "\", icon " << iconName(icon);
        return fallback;
    }
    // Copied, because pop_front destroys the element.
    const Box box = expected_.front();
    expected_.pop_front();
    visto.risposta = box.answer;
    visti.push_back(visto);
    if (box.captured)
        *box.captured = text;
    else
        EXPECT_EQ(box.text, text) << "message box text";
    EXPECT_EQ(box.title, title) << "message box title";
    // One side is a std::string so that the names are compared by content, not by pointer.
    EXPECT_EQ(iconName(box.icon), std::string(iconName(icon))) << "message box icon";
    EXPECT_EQ(int(box.buttons), int(buttons)) << "message box buttons";
    return box.answer;
}

// An unexpected input box leaves the queue as it was; neither onShow nor fuoriCopione is
// consulted.
std::optional<std::string> MessaggiCopione::input(const std::string& prompt,
                                                   const std::string& title, const std::string&)
{
    ++shown_;
    if (expected_.empty() || !expected_.front().isInput) {
        ADD_FAILURE() << "unexpected input box: title \"" << title << "\", prompt \"" << prompt
                      << "\"";
        return std::nullopt;
    }
    const Box box = expected_.front();
    expected_.pop_front();
    EXPECT_EQ(box.text, prompt);
    EXPECT_EQ(box.title, title);
    return box.reply;
}

void MessaggiCopione::verify()
{
    for (const Box& b : expected_)
        ADD_FAILURE() << "expected " << (b.isInput ? "input" : "message") << " box never came: \""
                      << b.title << "\" / \"" << b.text << "\"";
    // Emptied so that the destructor's call does not report the same boxes again.
    expected_.clear();
}

DialoghiCopione::~DialoghiCopione()
{
    verify();
}

DialoghiCopione& DialoghiCopione::expectOpen(std::optional<std::string> reply)
{
    expected_.emplace_back(false, std::move(reply));
    return *this;
}

DialoghiCopione& DialoghiCopione::expectSave(std::optional<std::string> reply)
{
    expected_.emplace_back(true, std::move(reply));
    return *this;
}

std::optional<std::string> DialoghiCopione::Apri(const DialogoFile& d)
{
    return answer(false, d);
}

std::optional<std::string> DialoghiCopione::Salva(const DialogoFile& d)
{
    return answer(true, d);
}

// A dialog of the wrong kind still uses up its entry: after expectSave("a"), Apri fails the test
// yet returns "a".
std::optional<std::string> DialoghiCopione::answer(bool save, const DialogoFile& d)
{
    asked.push_back({save, d});
    const char* kind = save ? "Save" : "Open";
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " dialog: filter \"" << d.filtro << "\"";
        return std::nullopt;
    }
    auto [expectedSave, reply] = expected_.front();
    expected_.pop_front();
    EXPECT_EQ(expectedSave, save) << "expected a " << (expectedSave ? "Save" : "Open")
                                  << " dialog, got " << kind;
    return reply;
}

void DialoghiCopione::verify()
{
    for (const auto& [save, reply] : expected_)
        ADD_FAILURE() << "expected " << (save ? "Save" : "Open") << " dialog never came";
    expected_.clear();
}

Fixture::Fixture(Language lingua, std::string commandLine)
    : program(std::make_unique<Program>(msg, dialoghi, lingua, screen, registry, help, clock,
                                        processi, stampa, "/opt/basswright", std::move(commandLine)))
{
    // Set once Program is built, so its constructor runs before this clipboard is in place.
    program->clipboard = &appunti;
}

}  // namespace bw::test
