/*
 * Hands the one Program to each tool's own registration function in turn; a tool added to this
 * folder needs its header and its call here.
 */
#include "tools/Strumenti.h"

#include "tools/FrmAlfa.h"
#include "tools/FrmCalcolatrice.h"
#include "tools/FrmDimensioni.h"
#include "tools/FrmFiltri.h"
#include "tools/FrmFaseCompl.h"
#include "tools/FrmFaseSh.h"
#include "tools/FrmSommaDelay.h"
#include "tools/FrmValori.h"

namespace bw {

void RegistraStrumenti(Program& p)
{
    RegistraCalcolatrice(p);
    RegistraDimensioni(p);
    RegistraAllineamenti(p);
    // This one call covers two names, frmvalf and frmvalc.
    RegistraValori(p);
    RegistraFiltri(p);
    RegistraFaseSh(p);
    RegistraFaseCompl(p);
    RegistraSommaDelay(p);
}

}  // namespace bw
