#pragma once
// The two string tables compiled into the program, English and Italian,
// with the same ids. The system's language picks one: Italian gives the
// Italian table, every other language the English one.

#include "model/Messaggi.h"

namespace bw {

enum class Lingua { Inglese, Italiano };

Lingua LinguaDiSistema();
StringTable CaricaTabella(Lingua lingua);

}  // namespace bw
