// seeds: wdr
// The transducer data file reader: any bytes are read or refused without a
// crash; a refusal fills nothing and gives a reason; an accepted file fills
// every box of the table, every numeric box with a number, and every box
// with what it would take (but the "0" that stands for an empty value).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/fields/CampiFoglio.h"
#include "model/files/DatiTrasduttore.h"

namespace {

void Verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string byte(reinterpret_cast<const char*>(data), size);
    bw::DatiTrasduttore d;
    bw::ErroreFile e;
    if (!bw::LeggiDatiTrasduttore(byte, d, e)) {
        Verifica(d.valori.empty());
        Verifica(!e.motivo.empty() && e.riga >= 0);
        return 0;
    }
    const auto& tabella = bw::TabellaDatiTrasduttore();
    Verifica(d.valori.size() == tabella.size());
    for (std::size_t i = 0; i < tabella.size(); ++i) {
        Verifica(d.valori[i].casella == tabella[i].casella);
        if (tabella[i].numerica)
            Verifica(bw::NumeroConUnita(d.valori[i].testo));
        if (tabella[i].conversione == bw::Conversione::Scala)
            Verifica(d.valori[i].testo.size() <= 11);  // "123.456E-06" at most
        const bw::CampoFoglio* campo = bw::CampoFoglioDi(tabella[i].casella);
        Verifica(campo != nullptr);
        Verifica(bw::GiudicaValore(*campo, d.valori[i].testo) == bw::EsitoValore::Ammesso ||
                 d.valori[i].testo == "0");
    }
    return 0;
}
