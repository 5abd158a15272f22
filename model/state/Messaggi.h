#pragma once
// Message boxes and the string table as the model sees them: plain C++
// interfaces, implemented by the desktop layer and by scripted test doubles.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { OK, YesNo, YesNoCancel };
enum class Answer { OK, Yes, No, Cancel };

// Texts that the program joins with a line break use "\n".
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer show(const std::string& text, const std::string& title, Icon icon,
                        Buttons buttons = Buttons::OK) = 0;
    // The input box: the typed text, or nothing when the user cancels.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& initial) = 0;
};

// A message box the model composes for a window to show: text, title, icon.
struct Avviso {
    std::string testo;
    std::string titolo;
    Icon icona = Icon::None;
};

// Captions and messages by numeric id, in one language.
class StringTable {
public:
    StringTable() = default;
    // Reads "id<TAB>text" lines; "#" starts a comment line; "\n" and "\\"
    // in a text stand for a line break and a backslash. Malformed lines are
    // skipped. Returns the number of texts read.
    std::size_t parse(std::string_view data);

    bool has(int id) const { return texts_.count(id) != 0; }
    // The text of an id; an id the table lacks gives an empty text.
    const std::string& operator()(int id) const;
    const std::map<int, std::string>& all() const { return texts_; }
    void set(int id, std::string text) { texts_[id] = std::move(text); }

private:
    std::map<int, std::string> texts_;
};

// Message 191 for a logarithm of zero or less: the computation that met it
// is abandoned by its caller, the program goes on.
void MessaggioLogaritmo(MessageService& msg, const StringTable& str);

}  // namespace bw
