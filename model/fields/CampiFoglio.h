#pragma once
// The table of the design sheet's fields and the rules each one carries:
// what its keys may do, where Enter takes the focus, which zero it refuses,
// which buttons its changes may enable, whether a user's edit changes the
// project, and what a file may put into it. The sheet's key and field
// handlers are wired from it; the few handlers with rules of their own are
// named members of the sheet, and their rows still say what those rules
// refuse. The readers of the project file and of the transducer data file
// hold every value to the row of the field it is meant for
// (GiudicaValore), so that no file puts into a field what the field would
// refuse from the keyboard.

#include <cstddef>
#include <span>
#include <string_view>

#include "model/files/ControlloFile.h"
#include "model/fields/OpzioniCassa.h"
#include "model/fields/RegoleCampi.h"
#include "model/fields/TastoNumerico.h"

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

// What a field holds, as a file may fill it.
enum class Contenuto {
    Numero,     // a number as the field's keys let it in (its variant), or as
                // the program shows one (FormattaNumero: "123.456E-06", "1.2345E+07")
    Calcolato,  // a value the program works out and shows: a number as
                // FormattaNumero writes it, not negative
    Riga,       // one line of text, of at most LunghezzaMassimaCampo characters
    Commento,   // the comment: at most CommentoMassimo bytes
    Opzione,    // an item of the combo's list (`opzione`, model/OpzioniCassa)
};

// The most characters (UTF-16 units, as the desktop counts them) a
// one-line field holds; a longer text would be cut there.
inline constexpr std::size_t LunghezzaMassimaCampo = 32767;
// The most bytes (UTF-8) of comment the project file holds: 64 KiB for its
// line with its CR, less the key "Comment=", as it has always held.
inline constexpr std::size_t CommentoMassimo = 64u * 1024u - 1 - 8;
// The longest line of a project file, in its own bytes: a one-line field's
// LunghezzaMassimaCampo characters with their key fit it whichever encoding
// the file is written in (Windows-1252 one byte a character, UTF-8 up to
// three; a character beyond U+FFFF takes four bytes and counts two), and so
// does the comment. A field never holds more than its line takes, and the
// save never cuts one.
inline constexpr std::size_t RigaMassimaProgetto = 128u * 1024u;
inline constexpr std::size_t ChiaveMassimaProgetto = 32;  // longer than every key of the file
static_assert(LunghezzaMassimaCampo * 3 + ChiaveMassimaProgetto + 2 <= RigaMassimaProgetto);
static_assert(CommentoMassimo + ChiaveMassimaProgetto + 2 <= RigaMassimaProgetto);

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
    // The field's leave rule is a handler of its own (Frmthsm.h): the table
    // wires no zero rule for it, and `zero` and `zeroDopoUscita` say what
    // that handler refuses.
    bool uscitaPropria = false;
    Contenuto contenuto = Contenuto::Numero;
    ComboOpzione opzione = ComboOpzione::Allineamento;  // Contenuto::Opzione only
    // A notice the program itself writes in place of a number (a port too
    // short for the walls it goes through), which a file may carry back.
    const char* avviso = nullptr;
};

// Every field of the sheet with a rule, in tab order, then the values the
// program works out and shows.
std::span<const CampoFoglio> CampiFoglio();

// The row of a field by name, or null.
const CampoFoglio* CampoFoglioDi(std::string_view nome);

// The characters of a UTF-8 text as a field counts them (UTF-16 units: a
// character beyond U+FFFF counts two).
std::size_t CaratteriNelCampo(std::string_view testo);

// How much text a field holds: a one-line field LunghezzaMassimaCampo
// characters, the comment CommentoMassimo bytes of UTF-8 (what its line in
// the project file holds).
struct LimiteCampo {
    std::size_t massimo;
    bool inByte;
    std::size_t Misura(std::string_view testo) const
    {
        return inByte ? testo.size() : CaratteriNelCampo(testo);
    }
};
LimiteCampo LimiteDi(const CampoFoglio& campo);
inline constexpr LimiteCampo LimiteRiga{LunghezzaMassimaCampo, false};

// Text pasted, dropped or typed into a field holding `prima` and `dopo`
// around the place it goes: `inserito` cut at a character's boundary so
// that the field holds no more than its limit. True when it was cut.
bool TagliaAlLimite(LimiteCampo limite, std::string_view prima, std::string& inserito, std::string_view dopo);

// Whether a text is a number as the program shows one: an optional "-",
// digits with at most one "." and at least one digit, and an optional
// exponent as FormattaNumero writes it ("E", a sign, digits). Nothing else,
// not even a blank.
bool NumeroMostrato(std::string_view testo);

// What a field says of a text a file would put into it.
enum class EsitoValore {
    Ammesso,
    NonNumero,     // not a number the field could hold
    Negativo,      // a "-" in a field whose keys take none
    Zero,          // zero where the field refuses zero
    TroppoGrande,  // beyond a double
    TroppoLungo,   // longer than the field holds
    FuoriLista,    // not an item the combo takes
};

// The text as the field would take it: by the row's content, the empty
// text always (an empty field is one never filled), and the row's notice; a number in the row's
// form, finite, without a "-" unless the variant takes one, and not zero
// where the row refuses zero (its `zero` rule: any text reading 0; its
// `zeroDopoUscita`: the text "0"); a line or comment within its length; an
// item of the combo's list.
EsitoValore GiudicaValore(const CampoFoglio& campo, std::string_view testo);

// The message a field gives for an outcome other than Ammesso: a number
// beyond a double "The entered value is too large" (122), zero "Please
// enter a non zero value" (125), anything else the numeric keys' "Warning:
// Inputs must be a number" (114).
int MessaggioValore(EsitoValore esito);

// What leaving a field refuses besides its zero rule (which has its own
// time, before or after leaving, and speaks of every text reading 0 where
// the field refuses zero, "." too): a text the file readers would refuse in
// it, such as "." alone or 400 digits, beyond a double. The message id
// (MessaggioValore), or 0 when the text may stay, and always 0 for a locked
// field (nobody could correct it) and for the combos whose leave puts the
// design's own value back in place of a text they do not take (alignment,
// losses, ports, drivers, filling, voice coils: model/OpzioniCassa), which
// never keep such a text.
int MessaggioAllUscita(const CampoFoglio& campo, std::string_view testo, bool bloccato);

// The reason of an outcome other than Ammesso, for words a builder reads
// after what the value is: "is not a number its field can hold", "cannot
// be negative", ...
Motivo MotivoValore(EsitoValore esito, const CampoFoglio& campo);

}  // namespace bw
