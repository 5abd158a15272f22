// The box re-designs that follow the sheet's options, the number of drivers
// and the net volume.
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::VolnettoLostfocus()
{
    // A net volume of "0" is no volume: the text on entry comes back. The
    // re-design from a new net volume comes with the box re-designs; until
    // then a new volume is left in the field as typed.
    if (Text("txtvolnetto") == "0")
        SetText("txtvolnetto", p_.stato.TestoPrecedente);
}

}  // namespace bw
