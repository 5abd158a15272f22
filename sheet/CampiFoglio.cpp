#include "sheet/CampiFoglio.h"

namespace bw {

namespace {

constexpr Tasti T = Tasti::Testo, N = Tasti::Numerici, L = Tasti::Liberi;
constexpr Variante Std = Variante::Standard;
constexpr RegolaZero Nessuna = RegolaZero::Nessuna, V = RegolaZero::VuotoONullo,
                     Vs = RegolaZero::NulloSeScritto;
constexpr unsigned I = ProvaCalcolaImpedenza, E = ProvaCalcolaInserimento, A = ProvaAvanti;
constexpr bool Dopo = true, Progetto = true, Misurato = true;

// name, keys, variant, Enter to, zero refused, "0" after leaving, tests, carried by the project,
// filled by the impedance import
const CampoFoglio Campi[] = {
    // General: the identity, Enter moving on; the comment takes Enter as a new line.
    {"txtproduttore", T, Std, nullptr, Nessuna, false, 0, Progetto},
    {"txtmarca", T, Std, nullptr, Nessuna, false, 0, Progetto},
    {"txtmodello", T, Std, nullptr, Nessuna, false, 0, Progetto},
    {"txtdatifor", T, Std, nullptr, Nessuna, false, 0, Progetto},
    {"txtdatacreaz", T, Std, nullptr, Nessuna, false, 0, false},  // saving writes the day of saving
    {"txtcommento", L, Std, nullptr, Nessuna, false, 0, Progetto},
    // General: the driver's ratings.
    {"txtpotenza", N, Std, nullptr, V, false, A, Progetto},
    {"txtimpedenza", N, Std, nullptr, V, false, A, Progetto},
    {"txtsensibilita", N, Std, nullptr, V, false, A, Progetto},
    {"txthg", N, Std, nullptr, Nessuna, Dopo, 0, Progetto},
    {"txtxmax", N, Std, nullptr, V, false, A, Progetto},
    {"txtrendimento", N, Std, nullptr, Nessuna, Dopo, 0, Progetto},
    {"txtle", N, Std, nullptr, Nessuna, Dopo, 0, Progetto},
    {"cmbnumvc", N, Std, nullptr, Nessuna, false, 0, Progetto},
    // Parameters. Re has its own leave rule and Enter target, D and Sd
    // their pairing (Frmthsm.h); Vas may stay empty, to be derived.
    {"txtzmax", N, Std, "txtfs", V, false, I, Progetto, Misurato},
    {"txtfs", N, Std, "txtrvc", V, false, I | E, Progetto, Misurato},
    {"txtrvc", N, Std, nullptr, Nessuna, false, I | E, Progetto},
    {"txtqmesin", N, Std, nullptr, V, false, I | E, Progetto, Misurato},
    {"txtbl", N, Std, nullptr, V, false, I | E, Progetto},
    {"txtd", N, Std, nullptr, Nessuna, false, I | E, Progetto},
    {"txtsd", N, Std, nullptr, Nessuna, false, I | E, Progetto},
    {"txtqes", N, Std, "txtqts", V, false, E, Progetto},
    {"txtqts", N, Std, "txtmms", V, false, E, Progetto},
    {"txtmms", N, Std, "txtvas", V, false, E, Progetto},
    {"txtvas", N, Std, "txtfs", Vs, false, 0, Progetto},
    // Dimensions. The voice coil's Enter also gives the transducer volume.
    {"txtforo", N, Std, nullptr, V, Dopo, 0, Progetto},
    {"txtprof", N, Std, nullptr, V, Dopo, 0, Progetto},
    {"txtlagmagne", N, Std, nullptr, V, Dopo, 0, Progetto},
    {"txtprofmag", N, Std, nullptr, V, Dopo, 0, Progetto},
    {"txtesterno", N, Std, nullptr, V, Dopo, 0, Progetto},
    {"txtspesbordo", N, Std, nullptr, V, Dopo, 0, Progetto},
    {"txtdiambob", N, Std, nullptr, V, Dopo, 0, Progetto},
    // The box page: keys only here, the re-designs have their own rules.
    {"cmballi", N},
    {"cmbql", N},
    {"cmbnumdriver", N},
    {"txtvolnetto", N},
    {"txtingombro", N, Variante::SenzaGuardiaZero},
    {"cmbk", N},
    {"cmbnumcond", N},
    {"txtlungmis", N},
    {"cmbDoa", N},
    {"txtb", N},
    {"txtlungappa", N},
    {"txtareasez", N},
    {"cmbgradi", N},
    {"txtld", N},
    {"txtp", N},
    {"txth", N},
    {"txtl", N},
    // Settings: the air's leave rules are its own.
    {"txttemperatura", N},
    {"txtpressione", N},
};

}  // namespace

std::span<const CampoFoglio> CampiFoglio()
{
    return Campi;
}

}  // namespace bw
