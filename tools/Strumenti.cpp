#include "tools/Strumenti.h"

#include "tools/FrmAlfa.h"
#include "tools/FrmCalcolatrice.h"
#include "tools/FrmDimensioni.h"

namespace bw {

void RegistraStrumenti(Program& p)
{
    RegistraCalcolatrice(p);
    RegistraDimensioni(p);
    RegistraAllineamenti(p);
}

}  // namespace bw
