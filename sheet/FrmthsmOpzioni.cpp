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

void Frmthsm::SelNumDriver()
{
    // The re-design for a new number of drivers comes with the box
    // re-designs; the wiring dialog's OK already calls it here, after
    // storing the wiring.
}

}  // namespace bw
