#pragma once
// The two string tables compiled into the program, English and Italian,
// with the same ids. The system's language picks one: Italian gives the
// Italian table, every other language the English one. Qt's own texts (the
// buttons of the message boxes, the file and print dialogs) follow the same
// language, from the translations the desktop's Qt carries.

#include <memory>

#include "model/state/Messaggi.h"

class QTranslator;

namespace bw {

enum class Language { English, Italian };

Language SystemLanguage();
StringTable LoadTable(Language language);

// Qt's own texts in the program's language, for as long as this object
// lives: Italian installs Qt's Italian translation (qtbase_it, from Qt's
// translations folder); English needs none, Qt speaks it already. Where the
// translation is missing Qt's texts stay English and nothing else changes.
class QtTranslations {
public:
    explicit QtTranslations(Language language);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Whether a translation of Qt's texts is in force.
    bool installed() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace bw
