#pragma once
// The project sheet: the design printed on one page to take to the
// workshop, from the design sheet's File > Print Project (`mnustampa`).
//
// The page carries a header (box type, project name, date), the
// box-response graph as its window draws it with value and frequency
// labels, the transducer's dimension drawing, the box drawing and, for a
// vented box, the port drawing, and six ruled tables: inner box dimensions,
// port dimensions (vented box only), specifications of the design,
// Thiele-Small parameters, transducer dimensions and transducer
// specifications. Every value is the text of a sheet field exactly as the
// sheet shows it, cut to a table's width where the table says so; nothing
// is computed, and nothing is written back.

#include <string>
#include <vector>

#include "model/print/EtichetteStampa.h"
#include "platform/Print.h"

namespace bw {

struct Program;

// Asks the project's name (an empty answer or Cancel give "Unknown", string
// 502), then prints the sheet through the print job.
void StampaProgetto(Program& p);

// One copy's page, for the name given and the value labels of the graph.
void DisegnaFoglioProgetto(Program& p, PrintPage& pg, const std::string& nome,
                           const std::vector<EtichettaValore>& etichette);

// A row of a table: the label at (x, y), the value at Tab column c1 and the
// unit at Tab column c2 (0: none). An item whose column the text before it
// has reached follows that text after one blank.
void StampaRiga(PrintPage& pg, int x, int y, const std::string& etichetta,
                const std::string& valore, int c1, int c2, const std::string& unita);

}  // namespace bw
