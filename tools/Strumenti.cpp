#include "tools/Strumenti.h"

#include "tools/FrmCalcolatrice.h"
#include "tools/FrmValori.h"

namespace bw {

void RegistraStrumenti(Program& p)
{
    RegistraCalcolatrice(p);
    RegistraValori(p);
}

}  // namespace bw
