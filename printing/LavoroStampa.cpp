#include "printing/LavoroStampa.h"

#include "platform/Program.h"

namespace bw {

namespace {

// What the platform says of the arithmetic errors of the value labels.
std::string Descrizione(const StringTable& str, ErroreEtichette e)
{
    switch (e) {
    case ErroreEtichette::DivisioneZero: return str(126);  // "Division by zero"
    case ErroreEtichette::Overflow: return str(129);       // "The result is too large"
    case ErroreEtichette::Nessuno: break;
    }
    return {};
}

}  // namespace

void AvvisaErroreStampa(Program& p, const std::string& descrizione)
{
    const StringTable& str = p.str;
    p.msg.show(str(134) + descrizione, str(108), Icon::Exclamation, Buttons::OK);
}

void EseguiStampa(Program& p, const LavoroStampa& lavoro)
{
    // The printer dialog, marked open like every modal box.
    std::optional<int> copie;
    {
        Runtime::BoxScope aperto(p.windows.runtime());
        copie = p.printer.dialog();
    }
    if (!copie)
        return;

    // The value labels, the same on every copy.
    const EtichetteValori etichette = EtichetteValoriStampa(lavoro.H, lavoro.dy, lavoro.testo);
    if (etichette.errore != ErroreEtichette::Nessuno) {
        AvvisaErroreStampa(p, Descrizione(p.str, etichette.errore));
        return;
    }

    // One document per copy.
    for (int copia = 1; copia <= *copie; ++copia) {
        std::unique_ptr<PrintDocument> doc = p.printer.begin(lavoro.formato);
        lavoro.pagina(*doc, etichette.etichette);
        if (const std::string errore = doc->error(); !errore.empty()) {
            doc->abandon();
            AvvisaErroreStampa(p, errore);
            return;
        }
        if (!doc->finish()) {
            AvvisaErroreStampa(p, doc->error());
            return;
        }
    }
}

}  // namespace bw
