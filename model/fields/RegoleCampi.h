#pragma once
// The rules behind the design sheet's fields, without a window: which texts
// a field refuses as zero, when Compute and the Next button may be used, the
// cone diameter and area derived from each other, and the volume one
// transducer takes up inside the box.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// --- Zero refused -------------------------------------------------------

// What a field's validation refuses before the focus may leave it.
enum class RegolaZero {
    Nessuna,
    VuotoONullo,     // the empty text and any text that reads 0 ("0", "00", "0.", ".")
    NulloSeScritto,  // a text that reads 0, but not the empty text (which asks for a derived value)
};

// True when the validation refuses the text. A locked field is never
// refused: nobody could correct it, so it must not keep the focus.
bool ZeroRifiutato(RegolaZero regola, std::string_view testo, bool bloccato);

// The rule after leaving: true when the text is exactly "0" (nothing
// around it) and the field is not locked; the field then takes the focus
// back. An empty text, "00" or "0.0" pass.
bool ZeroDopoUscita(std::string_view testo, bool bloccato);

// --- Readiness ----------------------------------------------------------

// The tests that enable a button once the fields it needs hold text. A
// field counts as filled when its text is not empty, whatever it reads.
enum class Prova {
    Impedenza,    // Compute, for a project whose parameters come from an impedance
    Inserimento,  // Compute, for a project with entered parameters
    Avanti,       // the General page's Next
};

// Whether the test holds: every field it needs is filled (for Compute, one
// of the cone diameter and area is enough) and the project is of its kind.
// `testo` gives a field's text by name.
bool ProvaSuperata(Prova prova, bool progettoDaImpedenza,
                   const std::function<std::string(const std::string&)>& testo);

// The fields a test still needs, in the order of the page ("txtd" standing
// for the cone's diameter and area while both are empty); empty when every
// field it needs is filled. The project's kind is not looked at.
std::vector<std::string> CampiMancanti(Prova prova,
                                       const std::function<std::string(const std::string&)>& testo);

// --- Cone diameter and area ----------------------------------------------

// The value of pi the cone and transducer formulas use.
inline constexpr double PiGrecoCono = 3.14159265358979;

// Cone area (m2) of a cone diameter D in mm: pi (D / 2000)^2.
double AreaDaDiametro(double diametroMm);
// Cone diameter (mm) of a cone area in m2: 2000 sqrt(Sd / pi).
double DiametroDaArea(double areaM2);

// --- Transducer volume ---------------------------------------------------

// The Dimensions page's texts, in mm.
struct MisureTrasduttore {
    std::string profondita;     // transducer depth P
    std::string foro;           // baffle cut-out diameter Dc
    std::string magnete;        // magnet diameter Dm
    std::string profMagnete;    // magnet depth Hm
    std::string spessoreBordo;  // rim thickness Sb (may stay empty)
    std::string bobina;         // voice-coil diameter Dv
};

// The five dimensions the volume needs each hold a text (blanks count and
// read 0); the rim thickness may be empty.
bool MisureComplete(const MisureTrasduttore& m);

// The volume one transducer takes up, in litres: the magnet as a cylinder
// Hm pi (Dm/2)^2 plus a truncated cone of height P - Hm - Sb between the
// cut-out and the voice coil, h pi (R1^2 + R2^2 + R1 R2) / 3. Negative when
// the magnet depth and the rim are deeper than the transducer.
double VolumeTrasduttore(const MisureTrasduttore& m);

}  // namespace bw
