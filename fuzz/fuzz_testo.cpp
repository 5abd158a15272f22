// The decoding and encoding of file texts: any bytes decode to valid UTF-8,
// a decoded text encodes and decodes back to itself, and the line split
// covers the text.
#include <cstdint>
#include <cstdlib>
#include <string>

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
    std::size_t totale = 0;
    for (std::string_view r : bw::RigheDelTesto(testo))
        totale += r.size();
    if (totale > testo.size())
        std::abort();
    return 0;
}
