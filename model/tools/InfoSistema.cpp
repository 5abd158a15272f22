/*
 * Turns registry text into a path to launch, reaching the registry and the disk only through the
 * caller's two functions.
 */
#include "model/tools/InfoSistema.h"

namespace bw {

std::optional<std::string> TestoValoreRegistro(std::string_view letto)
{
    constexpr std::size_t Buffer = 1024;
    // The limit counts a stored terminating zero, so the size is tested before that zero is
    // dropped.
    if (letto.size() > Buffer)
        return std::nullopt;
    if (!letto.empty() && letto.back() == '\0')
        letto.remove_suffix(1);
    return std::string(letto);
}

std::optional<std::string> ProgrammaInfoSistema(
    const std::function<std::optional<std::string>(const LuogoRegistro&)>& leggi,
    const std::function<bool(const std::string&)>& esiste)
{
    if (auto percorso = leggi(PercorsoInfoSistema))
        return percorso;
    if (auto cartella = leggi(CartellaInfoSistema)) {
        std::string file = *cartella;
        // Trailing separators go first, so exactly one joins folder and file name.
        while (!file.empty() && (file.back() == '/' || file.back() == '\\'))
            file.pop_back();
        file += '/';
        file += FileInfoSistema;
        if (esiste(file))
            return file;
    }
    return std::nullopt;
}

}  // namespace bw
