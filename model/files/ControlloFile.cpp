#include "model/files/ControlloFile.h"

#include "model/files/FileTesto.h"

namespace bw {

std::string ErroreFile::Testo(const StringTable& str) const
{
    return TestoConRiga(riga, motivo.Testo(str), str);
}

bool TestoDelFile(std::string_view byte, std::string& testo, ErroreFile& errore, std::size_t rigaMassima)
{
    if (byte.size() > DimensioneMassimaFile) {
        errore = {0, Motivo(700, {std::to_string(DimensioneMassimaFile / (1024 * 1024))})};
        return false;
    }
    if (Motivo motivo = MotivoTestoNonLetto(byte); !motivo.Vuoto()) {
        errore = {0, std::move(motivo)};
        return false;
    }
    // Lines are split as every reader splits them (CR LF, LF or a lone CR)
    // and measured in the file's own bytes, in the encoding it was written
    // in: a line of Windows-1252 accents is as long as it has characters,
    // not as long as its UTF-8 would be. Line ends are the same bytes in
    // both encodings, so the split needs no decoding.
    ScorriRighe righe(byte);
    std::string_view r;
    for (int riga = 1; righe.Prossima(r); ++riga) {
        // Whichever of the two comes first on the line is said.
        const std::size_t nul = r.find('\0');
        if (nul != std::string_view::npos && nul <= rigaMassima) {
            errore = {riga, Motivo(701)};
            return false;
        }
        if (r.size() > rigaMassima) {
            errore = {riga, Motivo(702, {std::to_string(rigaMassima)})};
            return false;
        }
    }
    testo = DecodificaTesto(byte);
    return true;
}

std::string CitaTesto(std::string_view testo, std::size_t massimo)
{
    if (testo.size() <= massimo)
        return std::string(testo);
    std::size_t n = massimo;
    // Not in the middle of a UTF-8 character.
    while (n > 0 && (static_cast<unsigned char>(testo[n]) & 0xC0) == 0x80)
        --n;
    return std::string(testo.substr(0, n)) + "...";
}

}  // namespace bw
