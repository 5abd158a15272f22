#pragma once
// The print job that the three printouts (project sheet, box-response graph,
// impedance graph) run, each from the menu command of its window:
//
//   1. the printout's own preparation (the project name, the graph title),
//      done by the caller before the job;
//   2. the printer dialog, modal; Cancel ends the command silently;
//   3. the copy count from the dialog;
//   4. the value labels of the pasted graph from its height H, once for all
//      copies (model/EtichetteStampa): a height they cannot be worked out
//      for stops the job before any page is begun;
//   5. each copy a document of its own: its page drawn anew, then ended.
//
// Any error after the dialog stops the job at once with message 134 ("An
// error occurred while printing. ") followed by the description of the
// error, exclamation icon, title 108 ("Error"). A copy that fails part way is
// abandoned first, so that no half page is printed; copies already ended
// stay printed, and no further copy is begun.

#include <functional>
#include <string>
#include <vector>

#include "model/print/EtichetteStampa.h"
#include "platform/Print.h"

namespace bw {

struct Program;

struct LavoroStampa {
    int H = 0;   // scale height of the pasted graph
    int dy = 0;  // how far the graph block stands lower on this page
    TestoEtichette testo = TestoEtichette::Livello;
    PageFormat formato;
    // Draws one copy's page with the value labels given.
    std::function<void(PrintPage&, const std::vector<EtichettaValore>&)> pagina;
};

void EseguiStampa(Program& p, const LavoroStampa& lavoro);

// Message 134 followed by the description of the error.
void AvvisaErroreStampa(Program& p, const std::string& descrizione);

}  // namespace bw
