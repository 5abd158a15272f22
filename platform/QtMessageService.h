#pragma once
// The message boxes and the input box of the running program. Window code
// never calls QMessageBox itself: it goes through MessageService, which tests
// replace by a scripted double.

#include "model/state/Messaggi.h"

namespace bw {

class QtMessageService : public MessageService {
public:
    Answer show(const std::string& text, const std::string& title, Icon icon,
                Buttons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
};

// Makes ready, while the program waits for the builder, what the first box
// of a run would otherwise pay for: the desktop's picture of every kind (the
// icon theme is read at the first), and the style, fonts and glyphs a box is
// laid out and painted with (one box drawn into an image, never a window).
// Queued on the event loop in short steps, the first once the events already
// posted (the frame's first paint) are done; what it keeps goes with the
// application object.
void PrepareMessageBoxesAhead();

}  // namespace bw
