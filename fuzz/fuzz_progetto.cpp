// seeds: progetto
// The project file reader: any bytes are read or refused without a crash;
// a refusal names a line of the file and a reason (a file that ends too
// soon, the line after its last, counted here from the bytes whatever their
// line ends); what is accepted holds only values the re-design can take
// (Fs, Qts and Vas above 0 with a box) and, in every field, what the field
// would take (its number form, no zero where it refuses one, no text beyond
// its length, the comment's included) or the text the writer puts for an
// empty field; and it is saved again as a file that reads back to the same
// bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/RigheFile.h"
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

using fuzz::Verifica;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string byte(reinterpret_cast<const char*>(data), size);
    bw::DatiProgetto d;
    d.txtmodello = "untouched";
    bw::ErroreFile e;
    if (!bw::LeggiProgetto(byte, Tabella(), d, e)) {
        Verifica(d.txtmodello == "untouched");
        Verifica(!e.motivo.Vuoto());
        const int righe = static_cast<int>(fuzz::ContaRighe(byte));
        Verifica(e.riga >= 0 && e.riga <= righe + 1);
        if (fuzz::FinitoPrimaDellaRiga(e.motivo))
            Verifica(e.riga == righe + 1);
        return 0;
    }
    if (d.blocco != bw::TipoBlocco::Nessuno) {
        Verifica(d.NumDriver >= 1 && d.NumDriver <= 4);
        Verifica(bw::Val(d.txtfs) > 0 && bw::Val(d.txtvas) > 0 && bw::Val(d.txtqts) > 0);
    }
    if (bw::BloccoReflex(d.blocco))
        Verifica(d.NumCondotti >= 1 && d.NumCondotti <= 6);
    Verifica(d.SpessoreLegno >= 1 && d.SpessoreLegno <= 32767);
    Verifica(d.Collegamento == "biamp" || d.Collegamento == "parallel" || d.Collegamento == "series");
    for (const bw::CampoProgetto& c : bw::CampiDelFoglio()) {
        const bw::CampoFoglio* campo = bw::CampoFoglioDi(c.controllo);
        Verifica(campo != nullptr);
        const std::string& testo = d.*c.testo;
        if (!bw::CampoNelFile(d, c))
            continue;
        // What the field would take by its row of the sheet's field table,
        // the table the fields judge their leave by (the zero rule, a number
        // finite as a double, the length of a line and of the comment);
        // otherwise the text the writer puts for the field left empty.
        if (bw::GiudicaValore(*campo, testo) != bw::EsitoValore::Ammesso) {
            bw::DatiProgetto vuoto = d;
            vuoto.*c.testo = "";
            Verifica(bw::TestoProgetto(vuoto, Tabella()) == bw::TestoProgetto(d, Tabella()));
        }
        if (testo.empty())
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
