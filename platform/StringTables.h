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

enum class Lingua { Inglese, Italiano };

Lingua LinguaDiSistema();
StringTable CaricaTabella(Lingua lingua);

// Qt's own texts in the program's language, for as long as this object
// lives: Italian installs Qt's Italian translation (qtbase_it, from Qt's
// translations folder); English needs none, Qt speaks it already. Where the
// translation is missing Qt's texts stay English and nothing else changes.
class TraduzioniQt {
public:
    explicit TraduzioniQt(Lingua lingua);
    ~TraduzioniQt();
    TraduzioniQt(const TraduzioniQt&) = delete;
    TraduzioniQt& operator=(const TraduzioniQt&) = delete;

    // Whether a translation of Qt's texts is in force.
    bool Installata() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace bw
