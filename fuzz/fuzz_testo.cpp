// The decoding and encoding of file texts: any bytes decode to valid UTF-8,
// a decoded text encodes and decodes back to itself, and the line split
// every reader uses gives the lines split here a byte at a time (a line
// ending at CR LF, LF or a lone CR), and as many as it counts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/RigheFile.h"
#include "model/files/FileTesto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string byte(reinterpret_cast<const char*>(data), size);
    const std::string testo = bw::DecodificaTesto(byte);
    if (!bw::UTF8Valido(testo))
        std::abort();
    // A byte-order mark at the start is not text: it goes on reading.
    const std::string_view senzaBom =
        std::string_view(testo).substr(testo.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0);
    if (bw::DecodificaTesto(bw::CodificaTesto(testo)) != senzaBom)
        std::abort();
    const std::vector<std::string_view> righe = bw::RigheDelTesto(testo);
    fuzz::Verifica(righe == fuzz::Righe(testo));
    fuzz::Verifica(bw::ContaRighe(testo) == righe.size());
    std::size_t totale = 0;
    for (std::string_view r : righe)
        totale += r.size();
    fuzz::Verifica(totale <= testo.size());
    return 0;
}
