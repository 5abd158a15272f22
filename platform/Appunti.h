#pragma once
// The desktop clipboard as the windows use it: its text, and clearing it.
// Behind an interface so that tests put a scripted clipboard in its place
// (tests/support/AppuntiFinti.h) and never touch the user's.

#include <QString>
#include <string>

namespace bw {

class Appunti {
public:
    virtual ~Appunti() = default;
    // The clipboard's text (UTF-8); empty when it holds no text.
    virtual std::string Testo() = 0;
    // Empties the clipboard.
    virtual void Svuota() = 0;
};

// The desktop's clipboard (QClipboard).
class AppuntiDesktop : public Appunti {
public:
    std::string Testo() override;
    void Svuota() override;
};

}  // namespace bw
