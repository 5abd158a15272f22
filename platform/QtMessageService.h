#pragma once
// The message boxes and the input box of the running program. Window code
// never calls QMessageBox itself: it goes through MessageService, which tests
// replace by a scripted double.

#include <QPixmap>
#include <map>
#include <utility>

#include "model/state/Messaggi.h"

class QMessageBox;
class QWidget;

namespace bw {

class QtMessageService : public MessageService {
public:
    Answer show(const std::string& text, const std::string& title, Icon icon,
                Buttons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;

private:
    // The box's icon: the desktop's picture for its kind, looked up in the
    // style (and the icon theme) at the first box of that kind and kept.
    void MettiIcona(QMessageBox& box, Icon icon);

    std::map<std::pair<int, qreal>, QPixmap> icone_;  // kind, pixel ratio
};

}  // namespace bw
