#pragma once
// The desktop clipboard as the windows use it: its text, whether it changed,
// and clearing it. Behind an interface so that tests put a scripted
// clipboard in its place (tests/support/AppuntiFinti.h) and never touch the
// user's.

#include <QString>
#include <cstddef>
#include <memory>
#include <string>

class QObject;

namespace bw {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text (UTF-8); empty when it holds no text. A text of
    // more than `limit` bytes comes back cut after `limit` + 1 bytes:
    // enough for the caller to refuse it, without ever holding all of it.
    virtual std::string text(std::size_t limit) = 0;
    // A number that changes whenever the clipboard takes other contents
    // (copied here or in another program): read before and after, it tells
    // whether the clipboard still holds what was read, without reading it
    // again.
    virtual unsigned long version() = 0;
    // Empties the clipboard.
    virtual void clear() = 0;
};

// The desktop's clipboard (QClipboard).
class DesktopClipboard : public Clipboard {
public:
    DesktopClipboard();
    ~DesktopClipboard() override;
    std::string text(std::size_t limit) override;
    unsigned long version() override;
    void clear() override;

private:
    // Counts the clipboard's changes from the first use on (the clipboard
    // exists only once the application does).
    void watch();
    std::unique_ptr<QObject> watcher_;
    unsigned long version_ = 0;
};

}  // namespace bw
