// seeds: etichetta
// The label beside a copy that a save cut short has kept: any bytes are
// read as the one project path they name or refused, without a crash; a
// path read is the bytes without their line end, one line, absolute, with
// no NUL byte, within the label's limit; and a copy listed with that label
// is a kept copy of that project, with nothing else of the listing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/RigheFile.h"
#include "model/files/CopieConservate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::Verifica;
    const std::string byte(reinterpret_cast<const char*>(data), size);
    std::string progetto = "untouched";
    const bool letta = bw::ProgettoDellEtichetta(byte, progetto);
    const std::vector<bw::CopiaConservata> copie = bw::CopieNellElenco(
        {"w300.pro.~Ab12Cd.bak", "w300.pro.~Ab12Cd.bak.path", "w300.pro", "altro.pro.~Zz9Zz9.bak"},
        [&](const std::string&) -> std::optional<std::string> { return byte; });
    if (!letta) {
        Verifica(progetto == "untouched");
        Verifica(copie.empty());
        return 0;
    }
    Verifica(size >= 2 && size <= bw::DimensioneMassimaEtichetta);
    Verifica(byte.back() == '\n' && progetto == std::string_view(byte).substr(0, size - 1));
    Verifica(progetto[0] == '/');
    for (char c : progetto)
        Verifica(c != '\0' && c != '\n' && c != '\r');
    Verifica(copie.size() == 1 && copie[0].copia == "w300.pro.~Ab12Cd.bak" && copie[0].progetto == progetto);
    return 0;
}
