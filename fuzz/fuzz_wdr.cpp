// seeds: wdr
// The transducer data file reader: any bytes are read or refused without a
// crash; a refusal fills nothing and gives a reason; an accepted file has
// its 55 lines (counted here from the bytes, whatever their line ends) and
// fills every box of the table, every numeric box with a number, and every
// box with what it would take: no zero where the box refuses it, no text
// beyond the box's length (the comment's included). The one exception is a
// value with no number at all, which leaves its box empty, or "0" when the
// value is scaled.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/RigheFile.h"
#include "model/fields/CampiFoglio.h"
#include "model/files/DatiTrasduttore.h"

namespace {

using fuzz::Verifica;

// The value of a line: from its n-th character (UTF-8) on.
std::string_view DalCarattere(std::string_view riga, int n)
{
    std::size_t i = 0;
    for (int k = 1; k < n && i < riga.size(); ++k) {
        ++i;
        while (i < riga.size() && (static_cast<unsigned char>(riga[i]) & 0xC0) == 0x80)
            ++i;
    }
    return riga.substr(i);
}

bool SenzaCifre(std::string_view t)
{
    for (char c : t)
        if (c >= '0' && c <= '9')
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string byte(reinterpret_cast<const char*>(data), size);
    const std::string testo = bw::DecodificaTesto(byte);
    const std::vector<std::string_view> righe = fuzz::Righe(testo);
    bw::DatiTrasduttore d;
    bw::ErroreFile e;
    if (!bw::LeggiDatiTrasduttore(byte, d, e)) {
        Verifica(d.valori.empty());
        Verifica(!e.motivo.Vuoto() && e.riga >= 0);
        Verifica(static_cast<std::size_t>(e.riga) <= righe.size() + 1);
        // A file that ends too soon ends where the lines counted here do.
        if (fuzz::FinitoPrimaDellaRiga(e.motivo))
            Verifica(static_cast<std::size_t>(e.riga) == righe.size() + 1 &&
                     righe.size() < static_cast<std::size_t>(bw::RigheDatiTrasduttore));
        return 0;
    }
    Verifica(righe.size() >= static_cast<std::size_t>(bw::RigheDatiTrasduttore));
    const auto& tabella = bw::TabellaDatiTrasduttore();
    Verifica(d.valori.size() == tabella.size());
    for (std::size_t i = 0; i < tabella.size(); ++i) {
        const bw::RigaTrasduttore& r = tabella[i];
        const std::string& valore = d.valori[i].testo;
        Verifica(d.valori[i].casella == r.casella && d.valori[i].riga == r.riga);
        if (r.numerica)
            Verifica(bw::NumeroConUnita(valore));
        if (r.conversione == bw::Conversione::Scala)
            Verifica(valore.size() <= 11);  // "123.456E-06" at most
        // Every box held to its row of the sheet's field table, the table
        // the fields judge their leave by: the form of a number, finite as a
        // double, the zero rule, the longest text.
        const bw::CampoFoglio* campo = bw::CampoFoglioDi(r.casella);
        Verifica(campo != nullptr);
        if (bw::GiudicaValore(*campo, valore) == bw::EsitoValore::Ammesso)
            continue;
        // Only a value without a number may stand where the box would
        // refuse what it holds.
        const bool vuoto = r.conversione == bw::Conversione::Scala ? valore == "0" : valore.empty() && r.numerica;
        Verifica(vuoto && SenzaCifre(DalCarattere(righe[static_cast<std::size_t>(r.riga - 1)], r.colonna)));
    }
    return 0;
}
