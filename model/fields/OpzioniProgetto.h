#pragma once
// The project options as the Project Options dialog shows and takes them:
// how several drivers are wired to the amplifier, the amplifier's output
// resistance and the wall thickness of the box. OK checks both numbers
// before it writes anything, then writes all three values together.

#include <string>

#include "model/state/DesignState.h"

namespace bw {

// What the dialog shows: the wiring ("biamp", "parallel", "series"; any
// other text selects no option) and the texts of the two boxes.
struct TestiOpzioni {
    std::string collegamento;
    std::string rs;
    std::string spessore;
};

// The texts the dialog shows for the options in the state.
TestiOpzioni OpzioniMostrate(const ImpostazioniProgetto& s);

// The largest wall thickness the project keeps (mm).
inline constexpr int SpessoreMassimo = 32767;

// What OK will do.
struct PianoOpzioni {
    // 0 when the values may be written; else the string id of the refusal:
    // 158 "Specify a value for Rs" for an empty Rs box, 159 for a thickness
    // that is empty, 0, or outside 1 .. 32767 mm once rounded.
    int messaggio = 0;
    std::string Collegamento;
    double Rs = 0;
    int SpessoreLegno = 0;
    // A value differs from the state's.
    bool cambiato = false;
};

// OK on what the dialog shows now (`ora`), the dialog having shown
// `mostrati` for the state `s` when it loaded. An empty wiring keeps the
// state's. Rs is the Rs box read as a number ("." the only decimal point);
// a box still holding the text it showed keeps the state's Rs, so that OK
// never cuts a resistance with more digits than the box shows. The
// thickness is the box's number rounded to the nearest millimetre, a half
// to the even one (18.5 gives 18, 19.5 gives 20).
PianoOpzioni PianificaOpzioni(const TestiOpzioni& ora, const TestiOpzioni& mostrati, const ImpostazioniProgetto& s);

// Writes the three values of an accepted plan.
void ApplicaOpzioni(const PianoOpzioni& piano, ImpostazioniProgetto& s);

}  // namespace bw
