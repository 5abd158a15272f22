#include "tools/Strumenti.h"

#include "tools/FrmCalcolatrice.h"

namespace bw {

void RegistraStrumenti(Program& p)
{
    RegistraCalcolatrice(p);
}

}  // namespace bw
