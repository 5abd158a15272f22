// seeds: progetto
// The project file reader: any bytes are read or refused without a crash;
// a refusal names a line of the file and a reason; what is accepted holds
// only values the re-design can take and numbers in the form and range
// their fields take, and is saved again as a file that reads back to the
// same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/fields/CampiFoglio.h"
#include "model/files/FileProgetto.h"
#include "model/files/FileTesto.h"
#include "model/state/Messaggi.h"
#include "model/state/Numeri.h"

namespace {

const bw::StringTable& Tabella()
{
    static const bw::StringTable t = [] {
        bw::StringTable s;
        s.set(200, "Side b");
        s.set(503, "Trapezoidal");
        s.set(504, "Prismatic");
        return s;
    }();
    return t;
}

void Verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string byte(reinterpret_cast<const char*>(data), size);
    bw::DatiProgetto d;
    d.txtmodello = "untouched";
    bw::ErroreFile e;
    if (!bw::LeggiProgetto(byte, Tabella(), d, e)) {
        Verifica(d.txtmodello == "untouched");
        Verifica(!e.motivo.empty());
        Verifica(e.riga >= 0 && e.riga <= static_cast<int>(bw::RigheDelTesto(bw::DecodificaTesto(byte)).size()) + 1);
        return 0;
    }
    if (d.blocco != bw::TipoBlocco::Nessuno) {
        Verifica(d.NumDriver >= 1 && d.NumDriver <= 4);
        Verifica(bw::Val(d.txtvas) > 0 && bw::Val(d.txtqts) > 0);
    }
    if (bw::BloccoReflex(d.blocco))
        Verifica(d.NumCondotti >= 1 && d.NumCondotti <= 6);
    Verifica(d.SpessoreLegno >= 1 && d.SpessoreLegno <= 32767);
    Verifica(d.Collegamento == "biamp" || d.Collegamento == "parallel" || d.Collegamento == "series");
    for (const bw::CampoProgetto& c : bw::CampiDelFoglio()) {
        const bw::CampoFoglio* campo = bw::CampoFoglioDi(c.controllo);
        Verifica(campo != nullptr);
        const std::string& testo = d.*c.testo;
        if (!bw::CampoNelFile(d, c) || testo.empty())
            continue;
        // Every number a number of its field's form, finite, without a "-".
        if (campo->contenuto == bw::Contenuto::Numero || campo->contenuto == bw::Contenuto::Calcolato) {
            Verifica(bw::NumeroMostrato(testo) && testo[0] != '-');
            Verifica(bw::Val(testo) < 1.7976931348623157e308);
        }
        if (campo->contenuto == bw::Contenuto::Riga)
            Verifica(bw::CaratteriNelCampo(testo) <= bw::LunghezzaMassimaCampo);
    }
    // What was read is saved again: the save refuses none of its fields.
    bw::EsitoValore esito;
    Verifica(bw::CampoRifiutato(d, esito) == nullptr);
    const std::string scritto = bw::TestoProgetto(d, Tabella());
    bw::DatiProgetto d2;
    Verifica(bw::LeggiProgetto(scritto, Tabella(), d2, e));
    Verifica(bw::TestoProgetto(d2, Tabella()) == scritto);
    return 0;
}
