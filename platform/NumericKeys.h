#pragma once
// The numeric key rule applied to a window's field: the decision of
// model/TastoNumerico acted on for a typed key (passed, replaced, refused
// with its message, or Enter moving the focus on) and for pasted or dropped
// text. The design sheet's fields and the box graph's calibration box use it.
// A paste never makes a field longer than it holds without a word.

#include <string>

#include "model/fields/CampiFoglio.h"
#include "model/state/Messaggi.h"
#include "model/fields/TastoNumerico.h"

namespace bw {

class Control;

// The selection of a text box or combo, in bytes of its text as the model
// reads it (UTF-8); an empty selection at 0 for other controls.
Selezione SelectionOf(Control& c);

// The KeyPress of a numeric field in the variant `v`. Enter gives the focus
// to the control named `invio`, or with a queued Tab to the next control of
// the tab order when `invio` is null. A refused key is dropped: the message
// box (title 108, critical icon), the text as it was, the caret at the start
// of what was selected.
void TastoNumerico(Control& c, Variante v, const char* invio, MessageService& msg, const StringTable& str,
                   int& KeyAscii);

// The Paste of a numeric field: commas become points, and text the field's
// keys would not let through is refused (with the message, unless dropped).
// What would make the field longer than a one-line field holds is cut as
// PasteText cuts it; what would then read as a number beyond a double is
// refused with message 122 (unless dropped).
void PasteNumeric(Variante v, const std::string& prima, std::string& inserito, const std::string& dopo,
                     bool caduto, bool& Cancel, MessageService& msg, const StringTable& str);

// The Paste of a field that holds at most `limite`: a pasted text that
// would make it longer is cut to what fits, and message 110 says so
// (title 188, information icon); a dropped one is refused instead.
void PasteText(LimiteCampo limite, const std::string& prima, std::string& inserito, const std::string& dopo,
                  bool caduto, bool& Cancel, MessageService& msg, const StringTable& str);

// Gives a field both: its KeyPress and its Paste follow the rule.
void ConnectNumericKeys(Control& c, Variante v, const char* invio, MessageService& msg,
                          const StringTable& str);

// Leaving a field that must hold a number other than zero: an empty or zero
// text (of a field not locked) is refused with message 125 and the field
// keeps the focus.
void RefuseEmptyOrZero(Control& c, bool& Cancel, MessageService& msg, const StringTable& str);

}  // namespace bw
