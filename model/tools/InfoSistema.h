#pragma once
// Where the About box's System Info finds the system information tool: two
// places of the registry, tried in order.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// A place of the registry: the key (a path below its root, parts joined by
// "\") and the name of the value.
struct LuogoRegistro {
    const char* chiave;
    const char* valore;
};

inline constexpr const char* RadiceInfoSistema = "HKEY_LOCAL_MACHINE";
// The full path of the tool.
inline constexpr LuogoRegistro PercorsoInfoSistema{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"};
// The folder of the tool, which holds it as "MSINFO32.EXE".
inline constexpr LuogoRegistro CartellaInfoSistema{"SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"};
inline constexpr const char* FileInfoSistema = "MSINFO32.EXE";

// The text of a registry string value as read into a buffer of 1024
// characters: nothing when it does not fit; a terminating zero stored with
// the value is dropped.
std::optional<std::string> TestoValoreRegistro(std::string_view letto);

// The program System Info starts: the path of the first place as it stands
// (a path that names no program fails when it is started, and then nothing
// else is tried), else the folder of the second place followed by the
// tool's file name when that file exists, else nothing. `leggi` reads a
// place (nothing when it cannot); `esiste` tells whether a file exists.
// On this desktop "/" joins the folder and the file name.
std::optional<std::string> ProgrammaInfoSistema(
    const std::function<std::optional<std::string>(const LuogoRegistro&)>& leggi,
    const std::function<bool(const std::string&)>& esiste);

}  // namespace bw
