#pragma once
// The table of the design sheet's fields and the rules each one carries:
// what its keys may do, where Enter takes the focus, which zero it refuses,
// which buttons its changes may enable, and whether a user's edit changes
// the project. The sheet's key and field handlers are wired from it; the
// few handlers with rules of their own are named members of the sheet.

#include <span>

#include "model/RegoleCampi.h"
#include "model/TastoNumerico.h"

namespace bw {

// What the keys of a field do.
enum class Tasti {
    Liberi,    // anything may be typed (the comment, the derived values)
    Testo,     // a one-line text: Enter moves on to the next field
    Numerici,  // the numeric key rule in the row's variant
};

// The readiness tests a field's changes run (bits).
enum ProntezzaCampo : unsigned {
    NessunaProva = 0,
    ProvaCalcolaImpedenza = 1,   // Compute, project from an impedance
    ProvaCalcolaInserimento = 2, // Compute, project with entered parameters
    ProvaAvanti = 4,             // the General page's Next
};

struct CampoFoglio {
    const char* nome;
    Tasti tasti = Tasti::Liberi;
    Variante variante = Variante::Standard;
    // Enter gives the focus to this field; null: a queued Tab moves it on.
    const char* invio = nullptr;
    // Refused on leave (the field keeps the focus).
    RegolaZero zero = RegolaZero::Nessuna;
    // The text "0" refused once the focus has left (the field takes it back).
    bool zeroDopoUscita = false;
    unsigned prove = NessunaProva;
    // The project file carries the field: a user's edit marks the project modified.
    bool progetto = false;
    // Import Impedance Transducer fills the field: before it has, a project
    // from a measurement lets it be left empty (RegolaCampoMisurato).
    bool misurato = false;
};

// Every field of the sheet with a rule, in tab order.
std::span<const CampoFoglio> CampiFoglio();

}  // namespace bw
