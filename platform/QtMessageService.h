#pragma once
// The message boxes and the input box of the running program. Window code
// never calls QMessageBox itself: it goes through MessageService, which tests
// replace by a scripted double.

#include "model/Messaggi.h"

class QWidget;

namespace bw {

class QtMessageService : public MessageService {
public:
    Answer show(const std::string& text, const std::string& title, Icon icon,
                Buttons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
};

}  // namespace bw
