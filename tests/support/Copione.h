#pragma once
// Test doubles for the desktop services: a scripted message service that
// expects an exact sequence of boxes and fails the test on any other, and
// plain fakes for the screen, the registry, the help viewer and the clock.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/Messaggi.h"
#include "platform/Program.h"
#include "platform/Services.h"
#include "platform/StringTables.h"
#include "tests/support/StampaFinta.h"

namespace bw::test {

// A message box as it came, and the answer it was given.
struct MessaggioVisto {
    std::string testo, titolo;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    Answer risposta = Answer::OK;
};
std::string Descrivi(const MessaggioVisto& m);

class MessaggiCopione : public MessageService {
public:
    ~MessaggiCopione() override;

    // Expects a box with exactly this text, title, icon and buttons; answers it.
    MessaggiCopione& expect(std::string text, std::string title, Icon icon,
                             Buttons buttons = Buttons::OK, Answer answer = Answer::OK);
    // Expects a box with this title, icon and buttons whatever its text,
    // which goes to `testo` (for a text with a computed number in it that a
    // test reads back); answers it.
    MessaggiCopione& capture(std::string* testo, std::string title, Icon icon,
                              Buttons buttons = Buttons::OK, Answer answer = Answer::OK);
    // Expects an input box with this prompt and title; nullopt cancels it.
    MessaggiCopione& expectInput(std::string prompt, std::string title,
                                  std::optional<std::string> reply);

    Answer show(const std::string& text, const std::string& title, Icon icon,
                Buttons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;

    // Fails the test for every expected box that never came, then forgets them.
    void verify();
    std::size_t shown() const { return shown_; }
    // Runs as each message box comes, before it is answered: a test looks
    // there at what the program had done by then.
    std::function<void(const std::string& text)> onShow;
    // Every message box shown, in order, with its answer: what a failure
    // tells of what happened before it.
    std::vector<MessaggioVisto> visti;
    // A box that comes while none is expected goes here when it is set:
    // an answer takes the box in (see Accoglienza), none fails the test.
    std::function<std::optional<Answer>(const MessaggioVisto&)> fuoriCopione;

private:
    struct Box {
        bool isInput = false;
        std::string text, title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::OK;
        Answer answer = Answer::OK;
        std::optional<std::string> reply;
        std::string* captured = nullptr;
    };
    std::deque<Box> expected_;
    std::size_t shown_ = 0;
};

// A stretch of a test in which the program may show boxes that no script
// names (the refusals, questions and notices of a change chosen at random):
// each is taken in, answered by `risposta` and kept in `accolti`. Outside
// the stretch a box nobody expects fails the test again.
//
//   {
//       Accoglienza libere(a.fx.msg, [&](const MessaggioVisto& m) { return Answer::Yes; });
//       ... the change ...
//   }   // libere.accolti: what came
class Accoglienza {
public:
    // By default OK for a box with OK alone, Yes for a question.
    explicit Accoglienza(MessaggiCopione& m,
                         std::function<Answer(const MessaggioVisto&)> risposta = RispostaPrima);
    ~Accoglienza();
    Accoglienza(const Accoglienza&) = delete;
    Accoglienza& operator=(const Accoglienza&) = delete;
    static Answer RispostaPrima(const MessaggioVisto& m);
    std::vector<MessaggioVisto> accolti;

private:
    MessaggiCopione& m_;
    std::function<std::optional<Answer>(const MessaggioVisto&)> prima_;
};

// The Open and Save As dialogs of a test: each expected dialog is answered
// with its reply (nullopt: the user cancels); any other dialog fails the
// test and is cancelled. What each dialog was asked for is kept in `asked`.
class DialoghiCopione : public DialoghiFile {
public:
    ~DialoghiCopione() override;
    DialoghiCopione& expectOpen(std::optional<std::string> reply);
    DialoghiCopione& expectSave(std::optional<std::string> reply);

    std::optional<std::string> Apri(const DialogoFile& d) override;
    std::optional<std::string> Salva(const DialogoFile& d) override;

    // Fails the test for every expected dialog that never came, then forgets them.
    void verify();
    struct Asked {
        bool save;
        DialogoFile d;
    };
    std::vector<Asked> asked;

private:
    std::optional<std::string> answer(bool save, const DialogoFile& d);
    std::deque<std::pair<bool, std::optional<std::string>>> expected_;
};

class SchermoFinto : public ScreenService {
public:
    double width = 1920 * 15;
    double workAreaWidthTwips() const override { return width; }
};

// Keeps what is written; reads the values a test puts into `values`, by
// key and value name.
class RegistroFinto : public RegistryService {
public:
    std::vector<std::pair<std::string, std::string>> writes;
    std::map<std::pair<std::string, std::string>, std::string> values;
    void setDefaultValue(const std::string& key, const std::string& value) override
    {
        writes.emplace_back(key, value);
    }
    std::optional<std::string> queryValue(const std::string& key, const std::string& name) override
    {
        const auto it = values.find({key, name});
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
};

// Records the programs started; `riesce` false makes every start fail.
class ProcessiFinti : public ProcessStarter {
public:
    std::vector<std::string> started;
    bool riesce = true;
    bool startDetached(const std::string& program) override
    {
        started.push_back(program);
        return riesce;
    }
};

// Records the help files asked for and answers `esito` (shown, by default).
class GuidaFinta : public HelpService {
public:
    std::vector<std::string> shown;
    Outcome esito;
    Outcome showHelpFile(const std::string& path) override
    {
        shown.push_back(path);
        return esito;
    }
};

// Today is `date`; the time now is `adesso`, which moves on by `passo`
// seconds each time it is read.
class OrologioFinto : public Clock {
public:
    QDate date{2026, 12, 12};
    QDate today() const override { return date; }
    mutable QDateTime adesso{QDate(2026, 12, 12), QTime(15, 4, 5)};
    int passo = 0;
    QDateTime now() const override
    {
        const QDateTime ora = adesso;
        adesso = adesso.addSecs(passo);
        return ora;
    }
};

// The clipboard of a test: holds what the test puts in `testo`; counts
// the times it was emptied. The user's own clipboard is never touched.
class AppuntiFinti : public Clipboard {
public:
    std::string testo;
    int svuotature = 0;
    int letture = 0;
    std::string text(std::size_t massimo) override
    {
        ++letture;
        return testo.substr(0, massimo + 1);
    }
    // Changes with the text, as the desktop's does with its contents.
    unsigned long version() override { return static_cast<unsigned long>(std::hash<std::string>{}(testo)); }
    void clear() override
    {
        testo.clear();
        ++svuotature;
    }
};

// A fresh program for one test: its own design, string table and doubles.
struct Fixture {
    explicit Fixture(Language lingua = Language::English, std::string commandLine = {});
    MessaggiCopione msg;
    DialoghiCopione dialoghi;
    SchermoFinto screen;
    RegistroFinto registry;
    GuidaFinta help;
    OrologioFinto clock;
    ProcessiFinti processi;
    StampaFinta stampa;
    AppuntiFinti appunti;
    std::unique_ptr<Program> program;
    Program& p() { return *program; }
};

}  // namespace bw::test
