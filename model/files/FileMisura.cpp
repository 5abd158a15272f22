#include "model/files/FileMisura.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"

namespace bw {

namespace {

// What a byte is to the reader, looked up at once: a blank (space, tab, CR,
// VT, FF), a separator of numbers (a blank or ";").
enum : unsigned char { ClasseSpazio = 1, ClasseSeparatore = 2 };
constexpr std::array<unsigned char, 256> Classi = [] {
    std::array<unsigned char, 256> t{};
    for (unsigned char c : {' ', '\t', '\r', '\v', '\f'})
        t[c] = ClasseSpazio | ClasseSeparatore;
    t[static_cast<unsigned char>(';')] = ClasseSeparatore;
    return t;
}();

bool Spazio(char c) { return Classi[static_cast<unsigned char>(c)] & ClasseSpazio; }

bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool Separatore(char c) { return Classi[static_cast<unsigned char>(c)] & ClasseSeparatore; }

// Whether a number starts at s[i]: a digit, or a sign or a point before one.
bool IniziaNumero(std::string_view s, std::size_t i)
{
    auto cifraA = [&](std::size_t k) { return k < s.size() && Cifra(s[k]); };
    if (cifraA(i))
        return true;
    if (i < s.size() && s[i] == '.')
        return cifraA(i + 1);
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        return cifraA(i + 1) || (i + 1 < s.size() && s[i + 1] == '.' && cifraA(i + 2));
    return false;
}

// A short text for a message: an item as written, cut when long.
std::string Citato(std::string_view t)
{
    constexpr std::size_t massimo = 24;
    std::string s = "'";
    s += t.substr(0, massimo);
    if (t.size() > massimo)
        s += "...";
    s += "'";
    return s;
}

// The power of ten of a number written as `t` (validated), that is where its
// first significant digit stands; used only to tell an overflow from an
// underflow when the conversion is out of range.
long EsponenteDecimale(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    long intere = 0;          // digits of the whole part after leading zeros
    long zeriDopoPunto = 0;   // zeros after the point before the first significant digit
    bool significativa = false;
    for (; i < t.size() && Cifra(t[i]); ++i) {
        if (t[i] != '0')
            significativa = true;
        if (significativa)
            ++intere;
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && Cifra(t[i]); ++i) {
            if (significativa)
                continue;
            if (t[i] == '0')
                ++zeriDopoPunto;
            else
                significativa = true;
        }
    }
    long esponente = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativo = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            negativo = t[i++] == '-';
        for (; i < t.size() && Cifra(t[i]); ++i)
            if (esponente < 100000000)
                esponente = esponente * 10 + (t[i] - '0');
        if (negativo)
            esponente = -esponente;
    }
    return (intere > 0 ? intere : -zeriDopoPunto) + esponente;
}

enum class Conversione { Ok, NonNumero, TroppoGrande };

// Reads `t` as one whole number (see the header's form). A value too small
// for a double reads as 0 of its sign.
Conversione Converti(std::string_view t, double& v)
{
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negativo = t[i++] == '-';
    const std::size_t inizio = i;
    std::size_t cifre = 0;
    for (; i < t.size() && Cifra(t[i]); ++i)
        ++cifre;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && Cifra(t[i]); ++i)
            ++cifre;
    if (cifre == 0)
        return Conversione::NonNumero;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t cifreEsponente = 0;
        for (; i < t.size() && Cifra(t[i]); ++i)
            ++cifreEsponente;
        if (cifreEsponente == 0)
            return Conversione::NonNumero;
    }
    if (i != t.size())
        return Conversione::NonNumero;

    double x = 0;
    const auto [fine, ec] = std::from_chars(t.data() + inizio, t.data() + t.size(), x,
                                            std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (EsponenteDecimale(t) > 0)
            return Conversione::TroppoGrande;
        x = 0;
    } else if (ec != std::errc() || fine != t.data() + t.size()) {
        return Conversione::NonNumero;
    }
    if (!std::isfinite(x))
        return Conversione::TroppoGrande;
    v = negativo ? -x : x;
    return Conversione::Ok;
}

// A field holding one number written with a decimal comma: exactly one
// comma, between two digits, and no point.
bool VirgolaDecimale(std::string_view campo)
{
    const std::size_t k = campo.find(',');
    if (k == std::string_view::npos || campo.find(',', k + 1) != std::string_view::npos)
        return false;
    if (campo.find('.') != std::string_view::npos)
        return false;
    return k > 0 && Cifra(campo[k - 1]) && k + 1 < campo.size() && Cifra(campo[k + 1]);
}

// The items of a data line, at most `massimo` of them.
struct Elementi {
    std::string_view testo[2];
    bool virgola[2] = {false, false};  // written with a decimal comma
    int quanti = 0;

    bool Aggiungi(std::string_view t, bool decimale)
    {
        if (t.empty())
            return true;
        testo[quanti] = t;
        virgola[quanti] = decimale;
        return ++quanti < 2;
    }
};

// Splits `t` at runs of commas; false once two items are held.
bool DividiAVirgole(std::string_view t, Elementi& e)
{
    std::size_t i = 0;
    while (i <= t.size()) {
        std::size_t k = t.find(',', i);
        if (k == std::string_view::npos)
            k = t.size();
        if (!e.Aggiungi(t.substr(i, k - i), false))
            return false;
        i = k + 1;
    }
    return true;
}

Conversione ConvertiElemento(std::string_view t, bool virgola, double& v)
{
    if (!virgola)
        return Converti(t, v);
    std::string punto(t);
    punto[punto.find(',')] = '.';
    return Converti(punto, v);
}

// A plain decimal number starting at s[i], an optional sign and digits with
// an optional point (no exponent), read as Converti reads it: its value and
// where it ends. Only where one division gives the value exactly as
// written rounded to a double: at most 19 digits, their whole number no
// larger than 2^53, so that both it and the power of ten are exact and the
// quotient is the correctly rounded value, as from_chars gives it. False
// elsewhere (then the general reading takes the line).
bool DecimaleSemplice(std::string_view s, std::size_t i, std::size_t& fine, double& v)
{
    static constexpr double Potenze[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                         1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
    const char* p = s.data() + i;
    const char* const e = s.data() + s.size();
    bool negativo = false;
    if (p < e && (*p == '+' || *p == '-'))
        negativo = *p++ == '-';
    // The digits as one whole number; past 19 of them it may wrap, and the
    // number is left to the general reading.
    std::uint64_t cifre = 0;
    const char* const intere = p;
    while (p < e && static_cast<unsigned char>(*p - '0') < 10)
        cifre = cifre * 10 + static_cast<unsigned char>(*p++ - '0');
    std::ptrdiff_t quante = p - intere, decimali = 0;
    if (p < e && *p == '.') {
        const char* const dopo = ++p;
        while (p < e && static_cast<unsigned char>(*p - '0') < 10)
            cifre = cifre * 10 + static_cast<unsigned char>(*p++ - '0');
        decimali = p - dopo;
        quante += decimali;
    }
    if (quante == 0 || quante > 19 || cifre > (std::uint64_t{1} << 53))
        return false;
    const double x = static_cast<double>(cifre) / Potenze[decimali];
    fine = static_cast<std::size_t>(p - s.data());
    v = negativo ? -x : x;
    return true;
}

// Nearly every data line: two plain numbers, each ended by a separator or
// the line's end ("2.00028 85.0667 -45.000"), the first at `inizio`. Read at
// once into `n`, they are the first two fields and numbers LeggiRiga's
// general rules find on such a line; false for any other line (`n` then
// holds nothing to go by).
bool DueNumeriSemplici(std::string_view riga, std::size_t inizio, NumeriRiga& n)
{
    std::size_t p1 = 0;
    if (!DecimaleSemplice(riga, inizio, p1, n.numero[0]) || p1 == riga.size() || !Separatore(riga[p1]))
        return false;
    std::size_t q = p1;
    while (q < riga.size() && Separatore(riga[q]))
        ++q;
    std::size_t p2 = 0;
    if (q == riga.size() || !DecimaleSemplice(riga, q, p2, n.numero[1]) ||
        (p2 != riga.size() && !Separatore(riga[p2])))
        return false;
    n.quanti = 2;
    n.primo = riga.substr(inizio, p1 - inizio);
    n.secondo = riga.substr(q, p2 - q);
    return true;
}

}  // namespace

TipoRiga LeggiRiga(std::string_view riga, NumeriRiga& n, Motivo& motivo)
{
    n = NumeriRiga{};
    std::size_t inizio = 0;
    while (inizio < riga.size() && Spazio(riga[inizio]))
        ++inizio;
    if (!IniziaNumero(riga, inizio))
        return TipoRiga::Commento;
    if (DueNumeriSemplici(riga, inizio, n))
        return TipoRiga::Dati;
    n = NumeriRiga{};
    std::size_t fine = riga.size();
    while (fine > inizio && Spazio(riga[fine - 1]))
        --fine;
    const std::string_view linea = riga.substr(inizio, fine - inizio);

    Elementi e;
    bool campi = false;
    for (char c : linea)
        if (Separatore(c)) {
            campi = true;
            break;
        }
    if (campi) {
        std::size_t i = 0;
        while (i < linea.size()) {
            while (i < linea.size() && Separatore(linea[i]))
                ++i;
            std::size_t k = i;
            while (k < linea.size() && !Separatore(linea[k]))
                ++k;
            if (k > i) {
                const std::string_view campo = linea.substr(i, k - i);
                // Most fields hold no comma at all: one number as it stands.
                const bool continua = campo.find(',') == std::string_view::npos ? e.Aggiungi(campo, false)
                                      : VirgolaDecimale(campo)                  ? e.Aggiungi(campo, true)
                                                                                : DividiAVirgole(campo, e);
                if (!continua)
                    break;
            }
            i = k;
        }
    } else {
        DividiAVirgole(linea, e);
    }

    for (int k = 0; k < e.quanti; ++k) {
        double v = 0;
        switch (ConvertiElemento(e.testo[k], e.virgola[k], v)) {
        case Conversione::Ok:
            break;
        case Conversione::NonNumero:
            motivo = Motivo(712, {Citato(e.testo[k])});
            return TipoRiga::Errore;
        case Conversione::TroppoGrande:
            motivo = Motivo(713, {Citato(e.testo[k])});
            return TipoRiga::Errore;
        }
        n.numero[k] = v;
    }
    n.quanti = e.quanti;
    n.primo = e.testo[0];
    n.secondo = e.testo[1];
    return TipoRiga::Dati;
}

std::string NumeroNelMotivo(double x)
{
    return FormattaNumero(x);
}

Motivo MotivoUnNumero(const NumeriRiga& n)
{
    return Motivo(718, {std::string(n.primo.substr(0, 24))});
}

namespace {

// What one look at a file's bytes tells: its line ends (LF, CR LF, and a
// CR alone, as RigheDelTesto splits lines), whether a control byte no text
// file holds is among them, and whether any byte lies above ASCII (only
// then can the text be anything but plain ASCII, valid UTF-8).
struct EsameByte {
    std::size_t fini = 0;
    bool binario = false;
    bool alti = false;
};

// Adds what `n` bytes at `p` show to `e` (n at most 255; the byte after
// each of them, p[n] included, may be read). Without a branch per byte, on
// byte-wide counters, so that the compiler makes vector instructions of the
// fixed-size blocks.
template <std::size_t N>
void EsaminaBlocco(const unsigned char* p, std::size_t n, EsameByte& e)
{
    unsigned char fini = 0, binario = 0, alti = 0;
    for (std::size_t i = 0; i < (N ? N : n); ++i) {
        const unsigned char b = p[i];
        // An LF ends a line, and so does a CR that no LF follows.
        fini = static_cast<unsigned char>(fini + ((b == '\n') | ((b == '\r') & (p[i + 1] != '\n'))));
        // Tab, LF, VT, FF, CR and the old end-of-file mark (0x1A) are the
        // only control bytes a text file may hold.
        binario |= static_cast<unsigned char>((b < 0x20) & (b != '\t') & (b != '\n') & (b != '\v') &
                                              (b != '\f') & (b != '\r') & (b != 0x1A));
        alti |= b;
    }
    e.fini += fini;
    e.binario |= binario != 0;
    e.alti |= (alti & 0x80) != 0;
}

EsameByte EsaminaByte(std::string_view byte)
{
    EsameByte e;
    if (byte.empty())
        return e;
    // Every byte but the last, each with the one after it; then the last.
    const auto* p = reinterpret_cast<const unsigned char*>(byte.data());
    constexpr std::size_t Blocco = 128;
    std::size_t n = byte.size() - 1;
    for (; n >= Blocco; n -= Blocco, p += Blocco)
        EsaminaBlocco<Blocco>(p, Blocco, e);
    EsaminaBlocco<0>(p, n, e);
    const unsigned char ultimo[2] = {p[n], 0};
    EsaminaBlocco<0>(ultimo, 1, e);
    return e;
}

// "the line is longer than 4096 characters."
Motivo RigaTroppoLunga()
{
    return Motivo(717, {std::to_string(MassimaRigaMisura)});
}

// The line of the first control byte no text file holds.
int RigaBinaria(std::string_view byte)
{
    int riga = 1;
    for (std::size_t i = 0; i < byte.size(); ++i) {
        const auto b = static_cast<unsigned char>(byte[i]);
        if (b == '\n' || (b == '\r' && (i + 1 == byte.size() || byte[i + 1] != '\n')))
            ++riga;
        else if (b < 0x20 && b != '\t' && b != '\r' && b != '\v' && b != '\f' && b != 0x1A)
            return riga;
    }
    return riga;
}

}  // namespace

LettoreMisura::LettoreMisura(std::string_view byte, bool primaRigaIntestazione)
{
    if (byte.size() > MassimoByteMisura) {
        Rifiuta(0, Motivo(714, {std::to_string(MassimoByteMisura)}));
        return;
    }
    // UTF-16 text said as such, as a sentence of its own.
    if (const Motivo motivo = MotivoTestoNonLetto(byte); !motivo.Vuoto()) {
        Rifiuta(0, Motivo(711, motivo.Valori()));
        return;
    }
    // A text file never holds these control bytes; a binary file nearly
    // always does within its first lines.
    const EsameByte esame = EsaminaByte(byte);
    if (esame.binario) {
        Rifiuta(RigaBinaria(byte), Motivo(715));
        return;
    }
    // The lines: each ended by LF, CR LF or a CR alone, and a last one
    // without its end.
    righe_ = esame.fini + (!byte.empty() && byte.back() != '\n' && byte.back() != '\r');
    if (righe_ > MassimoRigheMisura) {
        Rifiuta(0, Motivo(716, {std::to_string(MassimoRigheMisura)}));
        return;
    }
    // The text as every file of the program is decoded (DecodificaTesto),
    // read in place when it is UTF-8, as numbers files nearly always are.
    testo_ = byte;
    if (testo_.substr(0, 3) == "\xEF\xBB\xBF")
        testo_.remove_prefix(3);
    if (esame.alti && !UTF8Valido(testo_)) {
        decodificato_ = DecodificaTesto(byte);
        testo_ = decodificato_;
    }
    if (testo_.empty())
        righe_ = 0;
    righeTesto_ = ScorriRighe(testo_);
    if (primaRigaIntestazione) {
        std::string_view prima;
        int numero = 0;
        if (ProssimaRiga(prima, numero)) {
            if (prima.size() > MassimaRigaMisura) {
                Rifiuta(1, RigaTroppoLunga());
                return;
            }
            intestazione_ = true;
        }
    }
}

LettoreMisura::LettoreMisura(Parte parte) : testo_(parte.testo), righeTesto_(parte.testo) {}

std::vector<std::string_view> LettoreMisura::PartiRestanti(std::size_t quante) const
{
    std::vector<std::string_view> parti;
    if (fallito_ || quante == 0)
        return parti;
    std::string_view resto = testo_.substr(std::min(righeTesto_.Posizione(), testo_.size()));
    // Each cut just after the first LF at or past its share of the bytes:
    // a line, CR LF included, never straddles two parts, and every part
    // splits into the very lines the whole text does.
    const std::size_t quota = resto.size() / quante;
    while (!resto.empty()) {
        std::size_t taglio = resto.size();
        if (parti.size() + 1 < quante && quota > 0 && quota < resto.size()) {
            const std::size_t lf = resto.find('\n', quota - 1);
            if (lf != std::string_view::npos)
                taglio = lf + 1;
        }
        parti.push_back(resto.substr(0, taglio));
        resto.remove_prefix(taglio);
    }
    return parti;
}

bool LettoreMisura::ProssimaRiga(std::string_view& riga, int& numero)
{
    if (!righeTesto_.Prossima(riga))
        return false;
    numero = ++riga_;
    return true;
}

bool LettoreMisura::Rifiuta(int riga, Motivo motivo)
{
    if (!fallito_) {
        fallito_ = true;
        errore_.riga = riga;
        errore_.motivo = std::move(motivo);
    }
    return false;
}

bool LettoreMisura::ProssimaRigaDati(std::string_view& testo, int& numero)
{
    std::string_view r;
    int n = 0;
    while (!fallito_ && ProssimaRiga(r, n)) {
        if (r.size() > MassimaRigaMisura)
            return Rifiuta(n, RigaTroppoLunga());
        std::size_t i = 0;
        while (i < r.size() && Spazio(r[i]))
            ++i;
        if (!IniziaNumero(r, i))
            continue;
        testo = r;
        numero = n;
        return true;
    }
    return false;
}

// Every call within taken inline: the record of a usual line goes from
// the bytes to `r` without passing through memory between the steps.
[[gnu::flatten]] bool LettoreMisura::Prossimo(RecordMisura& r)
{
    std::string_view testo;
    int numero = 0;
    if (!ProssimaRigaDati(testo, numero))
        return false;
    // The usual line straight away, the others by every rule of LeggiRiga.
    NumeriRiga n;
    std::size_t inizio = 0;
    while (inizio < testo.size() && Spazio(testo[inizio]))
        ++inizio;
    if (DueNumeriSemplici(testo, inizio, n)) {
        r.f = n.numero[0];
        r.valore = n.numero[1];
        r.riga = numero;
        return true;
    }
    Motivo motivo;
    if (LeggiRiga(testo, n, motivo) != TipoRiga::Dati)
        return Rifiuta(numero, std::move(motivo));
    if (n.quanti < 2)
        return Rifiuta(numero, MotivoUnNumero(n));
    r.f = n.numero[0];
    r.valore = n.numero[1];
    r.riga = numero;
    return true;
}

Motivo LettoreMisura::MotivoSenzaDati() const
{
    auto vuota = [](std::string_view r) {
        for (char c : r)
            if (!Spazio(c))
                return false;
        return true;
    };
    // Every line from the first, as RigheDelTesto splits them.
    bool intestazione = false;
    ScorriRighe righe(testo_);
    std::string_view riga;
    for (std::size_t k = 0; righe.Prossima(riga); ++k) {
        if (vuota(riga))
            continue;
        if (k > 0 || !intestazione_)
            return Motivo(719);
        intestazione = true;
    }
    return Motivo(intestazione ? 720 : 721);
}

}  // namespace bw
