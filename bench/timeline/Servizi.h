#pragma once
// The program's own message boxes and file dialogs, with the timeline's
// hand on them. A box is shown for real (QtMessageService) only where the
// box is what an action is measured to; elsewhere it is answered at once,
// unseen, as a builder setting up the action would answer it (Yes to the
// recommended box, No to saving, OK), and one that comes while an action is
// measured is kept (the run fails on it unless the action asks it itself,
// `Azione::boxRisposti`). An Open dialog is the real one
// only for "menu -> file dialog shown"; for the imports and Open it answers
// the file prepared for the run at once, so that the figure starts where the
// builder's choice ends.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/Messaggi.h"
#include "platform/QtMessageService.h"
#include "platform/Services.h"

namespace bw::timeline {

class MessaggiCronometro : public MessageService {
public:
    bool reali = false;       // the boxes are shown (the measured box)
    bool misurando = false;   // an action is being measured
    std::vector<std::string> inattesi;

    Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override
    {
        if (reali)
            return reale_.show(text, title, icon, buttons);
        if (misurando)
            inattesi.push_back(title + ": " + text);
        switch (buttons) {
        case Buttons::OK: return Answer::OK;
        case Buttons::YesNo: return Answer::Yes;
        case Buttons::YesNoCancel: return Answer::No;
        }
        return Answer::OK;
    }
    // Print Project's name for the sheet, as typed by the builder.
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override
    {
        if (reali)
            return reale_.input(prompt, title, initial);
        return std::string("Timeline");
    }

private:
    QtMessageService reale_;
};

class DialoghiCronometro : public DialoghiFile {
public:
    // `documenti`: where the desktop's dialogs keep the program's folders
    // (the run's own, not the builder's documents folder).
    DialoghiCronometro(std::string cartellaProgramma, std::string documenti)
        : reale_(std::move(cartellaProgramma), std::move(documenti))
    {
    }
    bool reali = false;                   // the desktop's dialog is shown
    std::optional<std::string> prossimo;  // else the file the next Open answers

    std::optional<std::string> Apri(const DialogoFile& d) override
    {
        if (reali)
            return reale_.Apri(d);
        return std::exchange(prossimo, std::nullopt);
    }
    std::optional<std::string> Salva(const DialogoFile& d) override
    {
        if (reali)
            return reale_.Salva(d);
        return std::nullopt;
    }

private:
    QtFileDialogs reale_;
};

}  // namespace bw::timeline
