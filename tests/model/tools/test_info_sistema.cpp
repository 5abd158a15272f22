// Which program the About box's System Info starts, from the two registry
// places, and how a registry string value reads.
#include "model/tools/InfoSistema.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using bw::LuogoRegistro;

TEST(InfoSistema, TheProgramFromTheTwoRegistryPlaces)
{
    struct Caso {
        const char* nome;
        std::map<std::string, std::string> registro;  // by value name
        std::set<std::string> file;                   // the files that exist
        std::optional<std::string> programma;
    };
    const std::vector<Caso> casi = {
        {"nothing registered", {}, {"/opt/info/MSINFO32.EXE"}, std::nullopt},
        // The first place's path is taken as it is, even when no such file
        // exists and the second place would give one.
        {"the path alone", {{"PATH", "/usr/bin/info-sistema"}}, {}, "/usr/bin/info-sistema"},
        {"the path first",
         {{"PATH", "/usr/bin/info-sistema"}, {"MSINFO", "/opt/info"}},
         {"/opt/info/MSINFO32.EXE"},
         "/usr/bin/info-sistema"},
        {"the folder with the tool", {{"MSINFO", "/opt/info"}}, {"/opt/info/MSINFO32.EXE"},
         "/opt/info/MSINFO32.EXE"},
        {"the folder with a trailing separator", {{"MSINFO", "/opt/info/"}},
         {"/opt/info/MSINFO32.EXE"}, "/opt/info/MSINFO32.EXE"},
        {"the folder without the tool", {{"MSINFO", "/opt/info"}}, {"/opt/info/msinfo32.exe"},
         std::nullopt},
        {"an empty path is still a path", {{"PATH", ""}}, {}, ""},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> letti;
        const auto leggi = [&](const LuogoRegistro& l) -> std::optional<std::string> {
            letti.push_back(std::string(l.chiave) + "|" + l.valore);
            const auto it = c.registro.find(l.valore);
            if (it == c.registro.end())
                return std::nullopt;
            return it->second;
        };
        const auto esiste = [&](const std::string& f) { return c.file.count(f) > 0; };
        EXPECT_EQ(bw::ProgrammaInfoSistema(leggi, esiste), c.programma) << c.nome;
        // The places are read in order, the second only when the first is missing.
        ASSERT_FALSE(letti.empty());
        EXPECT_EQ(letti[0], "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH") << c.nome;
        if (letti.size() > 1) {
            EXPECT_EQ(letti[1], "SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO") << c.nome;
        }
        EXPECT_EQ(letti.size(), c.registro.count("PATH") ? 1u : 2u) << c.nome;
    }
}

TEST(InfoSistema, ARegistryStringReadsWithoutItsTerminatingZero)
{
    using namespace std::string_literals;
    EXPECT_EQ(bw::TestoValoreRegistro("/opt/info\0"s), "/opt/info");
    EXPECT_EQ(bw::TestoValoreRegistro("/opt/info"s), "/opt/info");
    EXPECT_EQ(bw::TestoValoreRegistro(""s), "");
    EXPECT_EQ(bw::TestoValoreRegistro("\0"s), "");
    EXPECT_EQ(bw::TestoValoreRegistro("a\0\0"s), "a\0"s);  // only the terminating one
    // The value must fit the 1024-character buffer, its zero included.
    EXPECT_EQ(bw::TestoValoreRegistro(std::string(1023, 'x') + '\0'), std::string(1023, 'x'));
    EXPECT_EQ(bw::TestoValoreRegistro(std::string(1024, 'x')), std::string(1024, 'x'));
    EXPECT_EQ(bw::TestoValoreRegistro(std::string(1024, 'x') + '\0'), std::nullopt);
}

}  // namespace
