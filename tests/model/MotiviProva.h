#pragma once
// The program's own string tables as the tests read them, and the model's
// reasons in English: an expectation compares the very words a builder
// reads, and a failure's message (`<< motivo`, or gtest printing a Motivo)
// says them.

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "model/files/ControlloFile.h"
#include "model/files/Motivo.h"
#include "model/state/Messaggi.h"

namespace bw {

namespace test {

// "en" or "it", from the sources' resources/strings.
inline StringTable Tabella(const char* lingua)
{
    std::ifstream in(std::string(BW_SOURCE_DIR) + "/resources/strings/" + lingua + ".txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    StringTable t;
    t.parse(ss.str());
    return t;
}

inline const StringTable& Inglese()
{
    static const StringTable t = Tabella("en");
    return t;
}

inline const StringTable& Italiano()
{
    static const StringTable t = Tabella("it");
    return t;
}

inline std::string InInglese(const Motivo& m) { return m.Testo(Inglese()); }
inline std::string InInglese(const ErroreFile& e) { return e.Testo(Inglese()); }

}  // namespace test

inline std::ostream& operator<<(std::ostream& out, const Motivo& m) { return out << test::InInglese(m); }

}  // namespace bw
