#include "model/fields/CampiFoglio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/box/CalcoliCassa.h"
#include "model/state/Numeri.h"

namespace bw {

namespace {

constexpr Tasti T = Tasti::Testo, N = Tasti::Numerici, L = Tasti::Liberi;
constexpr Variante Std = Variante::Standard;
constexpr RegolaZero Nessuna = RegolaZero::Nessuna, V = RegolaZero::VuotoONullo,
                     Vs = RegolaZero::NulloSeScritto;
constexpr unsigned I = ProvaCalcolaImpedenza, E = ProvaCalcolaInserimento, A = ProvaAvanti;
constexpr bool Dopo = true, Progetto = true, Misurato = true, Propria = true;
constexpr Contenuto Num = Contenuto::Numero, Calc = Contenuto::Calcolato, Riga = Contenuto::Riga,
                    Opz = Contenuto::Opzione;

// name, keys, variant, Enter to, zero refused, "0" after leaving, tests, carried by the project,
// filled by the impedance import, a leave rule of its own, content, combo list, notice
const CampoFoglio Campi[] = {
    // General: the identity, Enter moving on; the comment takes Enter as a new line.
    {"txtproduttore", T, Std, nullptr, Nessuna, false, 0, Progetto, false, false, Riga},
    {"txtmarca", T, Std, nullptr, Nessuna, false, 0, Progetto, false, false, Riga},
    {"txtmodello", T, Std, nullptr, Nessuna, false, 0, Progetto, false, false, Riga},
    {"txtdatifor", T, Std, nullptr, Nessuna, false, 0, Progetto, false, false, Riga},
    {"txtdatacreaz", T, Std, nullptr, Nessuna, false, 0, false, false, false, Riga},  // saving writes the day of saving
    {"txtcommento", L, Std, nullptr, Nessuna, false, 0, Progetto, false, false, Contenuto::Commento},
    // General: the driver's ratings.
    {"txtpotenza", N, Std, nullptr, V, false, A, Progetto},
    {"txtimpedenza", N, Std, nullptr, V, false, A, Progetto},
    {"txtsensibilita", N, Std, nullptr, V, false, A, Progetto},
    {"txthg", N, Std, nullptr, Nessuna, Dopo, 0, Progetto},
    {"txtxmax", N, Std, nullptr, V, false, A, Progetto},
    {"txtrendimento", N, Std, nullptr, Nessuna, Dopo, 0, Progetto},
    {"txtle", N, Std, nullptr, Nessuna, Dopo, 0, Progetto},
    // Leaving puts "1" back in place of anything but an item of the list.
    {"cmbnumvc", N, Std, nullptr, Nessuna, false, 0, Progetto, false, Propria, Opz, ComboOpzione::Bobine},
    // Parameters. Re has its own leave rule (zero refused unless locked)
    // and Enter target, D and Sd their pairing (Frmthsm.h); Vas may stay
    // empty, to be derived.
    {"txtzmax", N, Std, "txtfs", V, false, I, Progetto, Misurato},
    {"txtfs", N, Std, "txtrvc", V, false, I | E, Progetto, Misurato},
    {"txtrvc", N, Std, nullptr, V, false, I | E, Progetto, false, Propria},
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
    // The box page: keys here, the leave rules are the re-designs' own
    // (model/OpzioniCassa, the ports', the shape's): the alignment and the
    // losses put the design's value back, the filling "1.40", the counts
    // refuse what is no count; the net volume, the port's diameter or side
    // a and side b refuse a text reading 0, the effective length, the tilt
    // and the rear width the text "0". The occupied volume takes 0.
    {"cmballi", N, Std, nullptr, V, false, 0, false, false, Propria},
    {"cmbql", N, Std, nullptr, V, false, 0, false, false, Propria},
    {"cmbnumdriver", N, Std, nullptr, V, false, 0, false, false, Propria},
    {"txtvolnetto", N, Std, nullptr, V, false, 0, false, false, Propria},
    {"txtingombro", N, Variante::SenzaGuardiaZero},
    {"cmbk", N, Std, nullptr, Nessuna, false, 0, false, false, Propria, Opz, ComboOpzione::Riempimento},
    {"cmbnumcond", N, Std, nullptr, V, false, 0, false, false, Propria},
    {"txtlungmis", N, Std, nullptr, Nessuna, Dopo, 0, false, false, Propria, Num, {}, TestoTroppoCorto},
    {"cmbDoa", N, Std, nullptr, Vs, false, 0, false, false, Propria},
    {"txtb", N, Std, nullptr, Vs, false, 0, false, false, Propria},
    {"txtlungappa", N, Std, nullptr, Nessuna, false, 0, false, false, false, Num, {}, TestoTroppoCorto},
    {"txtareasez", N},
    {"cmbgradi", N, Std, nullptr, Nessuna, Dopo, 0, false, false, Propria},
    {"txtld", N, Std, nullptr, Nessuna, Dopo, 0, false, false, Propria},
    {"txtp", N},
    {"txth", N},
    {"txtl", N},
    // Settings: the air's leave rules are its own (model/Aria): the
    // temperature refuses the text "0", the pressure any text reading 0.
    {"txttemperatura", N, Std, nullptr, Nessuna, Dopo, 0, false, false, Propria},
    {"txtpressione", N, Std, nullptr, V, false, 0, false, false, Propria},
    // What the program works out and shows: the derived parameters, the
    // transducer volume, the box's volumes, frequencies and port sections,
    // the speed of sound. The box's shape and side ratio are texts.
    {"txtzmin", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtfl", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtfh", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtbw", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtlces", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtcmes", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtrmes", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtqmes", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtcms", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtrms", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtcas", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtmas", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtras", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtvolume", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtvoloccu", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtvolappa", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtfb", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtfreriso", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtseztot", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtminsv", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtboxvolume", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"txtvelocita", L, Std, nullptr, Nessuna, false, 0, false, false, false, Calc},
    {"cmbforma", L, Std, nullptr, Nessuna, false, 0, false, false, false, Riga},
    {"cmbrappo", L, Std, nullptr, Nessuna, false, 0, false, false, false, Riga},
};

bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool ZeroDellaRiga(const CampoFoglio& c, std::string_view testo)
{
    if (c.zero != RegolaZero::Nessuna && Val(testo) == 0)
        return true;
    return c.zeroDopoUscita && testo == "0";
}

EsitoValore Numerico(std::string_view testo, Variante v, const CampoFoglio* zero)
{
    if (!NumeroMostrato(testo))
        return EsitoValore::NonNumero;
    if (testo[0] == '-' && v != Variante::ConSegno)
        return EsitoValore::Negativo;
    if (OltreUnDouble(testo))
        return EsitoValore::TroppoGrande;
    if (zero && ZeroDellaRiga(*zero, testo))
        return EsitoValore::Zero;
    return EsitoValore::Ammesso;
}

}  // namespace

std::span<const CampoFoglio> CampiFoglio()
{
    return Campi;
}

const CampoFoglio* CampoFoglioDi(std::string_view nome)
{
    for (const CampoFoglio& c : Campi)
        if (nome == c.nome)
            return &c;
    return nullptr;
}

std::size_t CaratteriNelCampo(std::string_view testo)
{
    std::size_t n = 0;
    for (char c : testo) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80)
            ++n;  // the first byte of a character
        if ((b & 0xF8) == 0xF0)
            ++n;  // a character beyond U+FFFF: two units
    }
    return n;
}

LimiteCampo LimiteDi(const CampoFoglio& c)
{
    if (c.contenuto == Contenuto::Commento)
        return {CommentoMassimo, true};
    return LimiteRiga;
}

bool TagliaAlLimite(LimiteCampo limite, std::string_view prima, std::string& inserito, std::string_view dopo)
{
    const std::size_t attorno = limite.Misura(prima) + limite.Misura(dopo);
    if (attorno + limite.Misura(inserito) <= limite.massimo)
        return false;
    const std::size_t resta = attorno < limite.massimo ? limite.massimo - attorno : 0;
    // Character by character, never splitting one.
    std::size_t fine = 0, misura = 0;
    while (fine < inserito.size()) {
        std::size_t dopoCarattere = fine + 1;
        while (dopoCarattere < inserito.size() &&
               (static_cast<unsigned char>(inserito[dopoCarattere]) & 0xC0) == 0x80)
            ++dopoCarattere;
        const std::size_t m = limite.Misura(std::string_view(inserito).substr(fine, dopoCarattere - fine));
        if (misura + m > resta)
            break;
        misura += m;
        fine = dopoCarattere;
    }
    inserito.resize(fine);
    return true;
}

bool NumeroMostrato(std::string_view t)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && t[i] == '-')
        ++i;
    std::size_t cifre = 0;
    for (; i < n && Cifra(t[i]); ++i)
        ++cifre;
    if (i < n && t[i] == '.')
        for (++i; i < n && Cifra(t[i]); ++i)
            ++cifre;
    if (cifre == 0)
        return false;
    if (i < n && t[i] == 'E') {
        ++i;
        if (i >= n || (t[i] != '+' && t[i] != '-'))
            return false;
        ++i;
        std::size_t esponente = 0;
        for (; i < n && Cifra(t[i]); ++i)
            ++esponente;
        if (esponente == 0)
            return false;
    }
    return i == n;
}

EsitoValore GiudicaValore(const CampoFoglio& c, std::string_view testo)
{
    if (testo.empty() || (c.avviso && testo == c.avviso))
        return EsitoValore::Ammesso;
    switch (c.contenuto) {
    case Contenuto::Numero:
        return Numerico(testo, c.variante, &c);
    case Contenuto::Calcolato:
        return Numerico(testo, Variante::Standard, nullptr);
    case Contenuto::Riga:
        return CaratteriNelCampo(testo) <= LunghezzaMassimaCampo ? EsitoValore::Ammesso
                                                                 : EsitoValore::TroppoLungo;
    case Contenuto::Commento:
        return testo.size() <= CommentoMassimo ? EsitoValore::Ammesso : EsitoValore::TroppoLungo;
    case Contenuto::Opzione: {
        if (c.opzione == ComboOpzione::Riempimento)
            return CoeffKDaTesto(testo) ? EsitoValore::Ammesso : EsitoValore::FuoriLista;
        const auto voci = VociOpzione(c.opzione);
        return std::find(voci.begin(), voci.end(), testo) != voci.end() ? EsitoValore::Ammesso
                                                                        : EsitoValore::FuoriLista;
    }
    }
    return EsitoValore::Ammesso;
}

int MessaggioValore(EsitoValore esito)
{
    switch (esito) {
    case EsitoValore::Ammesso:
        return 0;
    case EsitoValore::TroppoGrande:
        return MessaggioTroppoGrande;
    case EsitoValore::Zero:
        return MessaggioZero;
    default:
        return MessaggioNumero;
    }
}

int MessaggioAllUscita(const CampoFoglio& c, std::string_view testo, bool bloccato)
{
    if (bloccato || c.tasti != Tasti::Numerici || c.contenuto != Contenuto::Numero)
        return 0;
    for (const char* rimesso : {"cmballi", "cmbql", "cmbnumcond", "cmbnumdriver"})
        if (std::string_view(c.nome) == rimesso)
            return 0;
    // A text reading 0 ("." too) in a field that refuses zero is its zero
    // rule's, with that rule's message.
    if (c.zero != RegolaZero::Nessuna && Val(testo) == 0)
        return 0;
    const EsitoValore esito = GiudicaValore(c, testo);
    return esito == EsitoValore::Zero ? 0 : MessaggioValore(esito);
}

Motivo MotivoValore(EsitoValore esito, const CampoFoglio& c)
{
    switch (esito) {
    case EsitoValore::Ammesso:
        return {};
    case EsitoValore::NonNumero:
        return Motivo(744);  // is not a number its field can hold
    case EsitoValore::Negativo:
        return Motivo(745);  // cannot be negative
    case EsitoValore::Zero:
        return Motivo(746);  // cannot be 0, which its field refuses
    case EsitoValore::TroppoGrande:
        return Motivo(747);  // is too large
    case EsitoValore::TroppoLungo:
        // is longer than the N bytes the comment holds / the N characters its field holds
        if (c.contenuto == Contenuto::Commento)
            return Motivo(748, {std::to_string(CommentoMassimo)});
        return Motivo(749, {std::to_string(LunghezzaMassimaCampo)});
    case EsitoValore::FuoriLista: {
        if (c.opzione == ComboOpzione::Riempimento)
            return Motivo(750);  // is not a filling of the list (1.40, ...)
        // must be "1" or "2"
        std::vector<Motivo> voci;
        for (const auto& v : VociOpzione(c.opzione))
            voci.emplace_back("\"" + std::string(v) + "\"");
        return Motivo(751, {ElencoAlternative(std::move(voci))});
    }
    }
    return {};
}

}  // namespace bw
