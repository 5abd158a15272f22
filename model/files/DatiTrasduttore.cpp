#include "model/files/DatiTrasduttore.h"

#include <cmath>
#include <limits>

#include "model/fields/CampiFoglio.h"
#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"

namespace bw {

const std::vector<RigaTrasduttore>& TabellaDatiTrasduttore()
{
    using C = Conversione;
    static const std::vector<RigaTrasduttore> tabella = {
        {2, 7, "txtmarca", C::Testo, 1, false, 800},  // the brand
        {3, 7, "txtmodello", C::Testo, 1, false, 801},  // the model
        {4, 14, "txtproduttore", C::Testo, 1, false, 802},  // the manufacturer
        {5, 12, "txtdatifor", C::Testo, 1, false, 803},  // who provided the data
        {6, 9, "txtcommento", C::Testo, 1, false, 804},  // the comment
        {10, 6, "txtimpedenza", C::Punto, 1, true, 805},  // the nominal impedance (ohm)
        {12, 4, "txtpotenza", C::Punto, 1, true, 806},  // the power handling (W)
        {13, 5, "txtsensibilita", C::Punto, 1, true, 807},  // the sensitivity (dB 1 W / 1 m)
        {14, 4, "txtrvc", C::Punto, 1, true, 808},  // the voice-coil resistance Re (ohm)
        {15, 4, "txtle", C::Scala, 1000, true, 809},  // the voice-coil inductance Le (H)
        {18, 4, "txtbl", C::Punto, 1, true, 810},  // the force factor Bl (T m)
        {19, 6, "txtxmax", C::Scala, 1000, true, 811},  // the maximum excursion Xmax (m)
        {29, 4, "txtrendimento", C::Scala, 100, true, 812},  // the efficiency (a fraction)
        {30, 4, "txtd", C::Scala, 1000, true, 813},  // the cone diameter D (m)
        {32, 7, "cmbnumvc", C::Testo, 1, true, 814},  // the number of voice coils
        {34, 4, "txthg", C::Scala, 1000, true, 815},  // the magnetic gap depth (m)
        {48, 7, "txtspesbordo", C::Scala, 1000, true, 816},  // the rim thickness (m)
        {49, 7, "txtprof", C::Scala, 1000, true, 817},  // the transducer depth (m)
        {50, 10, "txtprofmag", C::Scala, 1000, true, 818},  // the magnet depth (m)
        {51, 8, "txtlagmagne", C::Scala, 1000, true, 819},  // the magnet diameter (m)
        {52, 8, "txtforo", C::Scala, 1000, true, 820},  // the baffle cut-out diameter (m)
        {53, 7, "txtesterno", C::Scala, 1000, true, 821},  // the overall diameter (m)
        {54, 5, "txtdiambob", C::Scala, 1000, true, 822},  // the voice-coil diameter (m)
        {55, 6, "txtvolume", C::Scala, 1000, true, 823},  // the transducer volume (m3)
    };
    return tabella;
}

std::string DatiTrasduttore::Testo(std::string_view casella) const
{
    for (const ValoreTrasduttore& v : valori)
        if (v.casella == casella)
            return v.testo;
    return {};
}

namespace {

bool Saltato(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool Cifra(char c)
{
    return c >= '0' && c <= '9';
}

// The text from the n-th character on (characters, not bytes: the file's
// 8-bit characters may have become two or three bytes of UTF-8).
std::string_view DalCarattere(std::string_view riga, int n)
{
    std::size_t i = 0;
    for (int k = 1; k < n && i < riga.size(); ++k) {
        ++i;
        while (i < riga.size() && (static_cast<unsigned char>(riga[i]) & 0xC0) == 0x80)
            ++i;
    }
    return riga.substr(i);
}

// The characters Val reads of a value (blanks skipped) and how many there
// are; `fine` is where the number stops among them.
struct Lettura {
    std::vector<std::size_t> pos;
    std::size_t fine = 0;
    bool numero = false;
};

Lettura LeggiNumero(std::string_view t)
{
    Lettura l;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!Saltato(t[i]))
            l.pos.push_back(i);
    const auto& pos = l.pos;
    std::size_t k = 0;
    auto c = [&](std::size_t j) { return j < pos.size() ? t[pos[j]] : '\0'; };
    if (c(k) == '+' || c(k) == '-')
        ++k;
    std::size_t cifre = 0;
    for (; Cifra(c(k)); ++k)
        ++cifre;
    if (c(k) == '.')
        for (++k; Cifra(c(k)); ++k)
            ++cifre;
    if (cifre == 0)
        return l;
    if (c(k) == 'E' || c(k) == 'e' || c(k) == 'D' || c(k) == 'd') {
        std::size_t j = k + 1;
        if (c(j) == '+' || c(j) == '-')
            ++j;
        if (Cifra(c(j))) {
            while (Cifra(c(j)))
                ++j;
            k = j;
        }
    }
    l.fine = k;
    // What stops the number must stand apart from it: "0.0065 m", not "0.0065m" or "1.2.3".
    l.numero = k == pos.size() || (pos[k] > 0 && (t[pos[k] - 1] == ' ' || t[pos[k] - 1] == '\t'));
    return l;
}

// The number of a value as Val reads it, without its blanks or its unit:
// "  5.6 ohm" gives "5.6".
std::string SoloNumero(std::string_view t)
{
    const Lettura l = LeggiNumero(t);
    std::string n;
    for (std::size_t j = 0; j < l.fine; ++j)
        n += t[l.pos[j]];
    return n;
}

}  // namespace

bool NumeroConUnita(std::string_view t)
{
    const Lettura l = LeggiNumero(t);
    return l.pos.empty() || l.numero;  // blanks: no value at all
}

std::string ValoreInScala(std::string_view valore, double fattore)
{
    const double x = Val(valore) * fattore;
    return FormattaNumero(Val(NumeroInTesto(x)));
}

bool LeggiDatiTrasduttore(std::string_view byte, DatiTrasduttore& risultato, ErroreFile& errore)
{
    std::string testo;
    if (!TestoDelFile(byte, testo, errore))
        return false;
    const std::vector<std::string_view> righe = RigheDelTesto(testo);
    if (righe.empty()) {
        errore = {0, Motivo(756)};
        return false;
    }
    if (righe.size() < static_cast<std::size_t>(RigheDatiTrasduttore)) {
        errore = {static_cast<int>(righe.size()) + 1, Motivo(770, {std::to_string(RigheDatiTrasduttore)})};
        return false;
    }
    DatiTrasduttore d;
    for (const RigaTrasduttore& r : TabellaDatiTrasduttore()) {
        const std::string_view valore = DalCarattere(righe[static_cast<std::size_t>(r.riga - 1)], r.colonna);
        std::string v = r.conversione == Conversione::Testo ? std::string(valore)
                                                             : VirgolaPunto(std::string(valore));
        // "the brand is too large, the file has "..."": what the line holds,
        // from the tables, one text for each line's quantity.
        const Motivo grandezza(r.grandezza);
        const std::string citato = "\"" + CitaTesto(valore) + "\"";
        auto rifiuto = [&](Motivo motivo) {
            errore = {r.riga, Motivo(771, {grandezza, std::move(motivo), citato})};
            return false;
        };
        if (r.numerica && !NumeroConUnita(v)) {
            errore = {r.riga, Motivo(772, {grandezza, citato})};
            return false;
        }
        // A value with no number at all leaves its box empty, or "0" when
        // scaled: no value is no error.
        const bool vuoto = r.numerica && SoloNumero(v).empty();
        if (r.conversione == Conversione::Scala) {
            // The product must stay a number: 1e308 m is no length in mm.
            if (!(std::fabs(Val(v) * r.fattore) < std::numeric_limits<double>::max()))
                return rifiuto(Motivo(747));
            v = ValoreInScala(v, r.fattore);
        } else if (r.numerica) {
            // The box takes the number, not the blanks or the unit around it.
            v = SoloNumero(v);
        }
        // What the box would take from the keyboard.
        const CampoFoglio* campo = CampoFoglioDi(r.casella);
        if (campo && !vuoto) {
            const EsitoValore esito = GiudicaValore(*campo, v);
            if (esito != EsitoValore::Ammesso)
                return rifiuto(MotivoValore(esito, *campo));
        }
        d.valori.push_back({r.riga, r.casella, std::move(v)});
    }
    risultato = std::move(d);
    return true;
}

bool ApriFileDatiTrasduttore(const std::string& percorso, DatiTrasduttore& d, ErroreFile& errore)
{
    std::string byte;
    if (!LeggiFileIntero(percorso, DimensioneMassimaFile, byte, errore.motivo)) {
        errore.riga = 0;
        return false;
    }
    return LeggiDatiTrasduttore(byte, d, errore);
}

}  // namespace bw
