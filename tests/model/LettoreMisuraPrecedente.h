#pragma once
// The measurement files' line reader as it was before it walked the bytes in
// place (the text copied while decoded, every line indexed first), kept for
// the tests only: the reader of model/FileMisura must give the very same
// records, refusals and reasons on any bytes.

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/files/FileMisura.h"
#include "model/files/FileTesto.h"
#include "tests/model/MotiviProva.h"

namespace bw::precedente {

using bw::MassimaRigaMisura;
using bw::MassimoByteMisura;
using bw::MassimoRigheMisura;
using bw::MotivoTestoNonLetto;
using bw::NumeriRiga;
using bw::RecordMisura;
using bw::TipoRiga;

// Its refusals as it gave them: the line and the reason in English words.
struct ErroreFile {
    int riga = 0;
    std::string motivo;
};

namespace testo {

// Windows-1252 from 0x80 to 0x9F; the five bytes the code page leaves
// undefined stand for the control characters of the same value.
inline constexpr char32_t Cp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline void AggiungiUTF8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}


inline bool UTF8ValidoPrecedente(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int n;
        char32_t minimo;
        if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            minimo = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            minimo = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            minimo = 0x10000;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(n) >= s.size())
            return false;  // cut short at the end
        char32_t c = n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (t & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}


inline std::string DecodificaTestoPrecedente(std::string_view byte)
{
    if (byte.substr(0, 3) == "\xEF\xBB\xBF")
        byte.remove_prefix(3);
    if (UTF8ValidoPrecedente(byte))
        return std::string(byte);
    std::string s;
    s.reserve(byte.size() + byte.size() / 4);
    for (char ch : byte) {
        const auto b = static_cast<unsigned char>(ch);
        AggiungiUTF8(s, b >= 0x80 && b < 0xA0 ? Cp1252Alto[b - 0x80] : char32_t(b));
    }
    return s;
}


// Lines end at CR LF, LF or a lone CR (the rule every reader has kept
// since files with mixed line ends lost records), taken a byte at a time.
inline std::vector<std::string_view> RigheDelTestoPrecedente(std::string_view testo)
{
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\n' && testo[i] != '\r')
            continue;
        righe.push_back(testo.substr(inizio, i - inizio));
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.push_back(testo.substr(inizio));
    return righe;
}


}  // namespace testo

using testo::DecodificaTestoPrecedente;
using testo::RigheDelTestoPrecedente;
using testo::UTF8ValidoPrecedente;

class LettoreMisura {
public:
    LettoreMisura(std::string_view byte, bool primaRigaIntestazione);
    bool Prossimo(RecordMisura& r);
    bool ProssimaRigaDati(std::string_view& testo, int& numero);
    bool Rifiuta(int riga, std::string motivo);
    std::size_t Righe() const { return righe_.size(); }
    bool Fallito() const { return fallito_; }
    const ErroreFile& Errore() const { return errore_; }
    std::string MotivoSenzaDati() const;

private:
    std::string testo_;
    std::vector<std::string_view> righe_;
    std::size_t prossima_ = 0;
    bool intestazione_ = false;
    bool fallito_ = false;
    ErroreFile errore_;
};


namespace {

bool Spazio(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool Separatore(char c) { return Spazio(c) || c == ';'; }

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

}  // namespace

inline TipoRiga LeggiRiga(std::string_view riga, NumeriRiga& n, std::string& motivo)
{
    n = NumeriRiga{};
    std::size_t inizio = 0;
    while (inizio < riga.size() && Spazio(riga[inizio]))
        ++inizio;
    if (!IniziaNumero(riga, inizio))
        return TipoRiga::Commento;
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
                const bool continua = VirgolaDecimale(campo) ? e.Aggiungi(campo, true)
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
            motivo = Citato(e.testo[k]) + " is not a number.";
            return TipoRiga::Errore;
        case Conversione::TroppoGrande:
            motivo = "the number " + Citato(e.testo[k]) + " is too large.";
            return TipoRiga::Errore;
        }
        n.numero[k] = v;
    }
    n.quanti = e.quanti;
    n.primo = e.testo[0];
    n.secondo = e.testo[1];
    return TipoRiga::Dati;
}


inline LettoreMisura::LettoreMisura(std::string_view byte, bool primaRigaIntestazione)
{
    if (byte.size() > MassimoByteMisura) {
        Rifiuta(0, "The file is larger than " + std::to_string(MassimoByteMisura) + " bytes.");
        return;
    }
    // UTF-16 text said as such.
    if (std::string motivo = test::InInglese(MotivoTestoNonLetto(byte)); !motivo.empty()) {
        motivo[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(motivo[0])));
        Rifiuta(0, motivo + ".");
        return;
    }
    // A text file never holds these control bytes; a binary file nearly
    // always does within its first lines.
    int riga = 1;
    for (std::size_t i = 0; i < byte.size(); ++i) {
        const auto b = static_cast<unsigned char>(byte[i]);
        if (b == '\n' || (b == '\r' && (i + 1 == byte.size() || byte[i + 1] != '\n'))) {
            ++riga;
        } else if (b < 0x20 && b != '\t' && b != '\r' && b != '\v' && b != '\f' && b != 0x1A) {
            Rifiuta(riga, "the file holds binary data: it is not a text file of numbers.");
            return;
        }
    }
    // The lines: each ended by LF, CR LF or a lone CR, and a last one
    // without its end.
    const std::size_t righe =
        static_cast<std::size_t>(riga - 1) + (!byte.empty() && byte.back() != '\n' && byte.back() != '\r');
    if (righe > MassimoRigheMisura) {
        Rifiuta(0, "The file has more than " + std::to_string(MassimoRigheMisura) + " lines.");
        return;
    }
    testo_ = DecodificaTestoPrecedente(byte);
    righe_ = RigheDelTestoPrecedente(testo_);
    if (primaRigaIntestazione && !righe_.empty()) {
        if (righe_[0].size() > MassimaRigaMisura) {
            Rifiuta(1, "the line is longer than " + std::to_string(MassimaRigaMisura) + " characters.");
            return;
        }
        prossima_ = 1;
        intestazione_ = true;
    }
}

inline bool LettoreMisura::Rifiuta(int riga, std::string motivo)
{
    if (!fallito_) {
        fallito_ = true;
        errore_.riga = riga;
        errore_.motivo = std::move(motivo);
    }
    return false;
}

inline bool LettoreMisura::ProssimaRigaDati(std::string_view& testo, int& numero)
{
    while (!fallito_ && prossima_ < righe_.size()) {
        const std::string_view r = righe_[prossima_++];
        const int n = static_cast<int>(prossima_);
        if (r.size() > MassimaRigaMisura)
            return Rifiuta(n, "the line is longer than " + std::to_string(MassimaRigaMisura) + " characters.");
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

inline bool LettoreMisura::Prossimo(RecordMisura& r)
{
    std::string_view testo;
    int numero = 0;
    if (!ProssimaRigaDati(testo, numero))
        return false;
    NumeriRiga n;
    std::string motivo;
    if (precedente::LeggiRiga(testo, n, motivo) != TipoRiga::Dati)
        return Rifiuta(numero, std::move(motivo));
    if (n.quanti < 2)
        return Rifiuta(numero, "only one number (" + std::string(n.primo.substr(0, 24)) +
                                   "): a data line needs a frequency and its value.");
    r.f = n.numero[0];
    r.valore = n.numero[1];
    r.riga = numero;
    return true;
}

inline std::string LettoreMisura::MotivoSenzaDati() const
{
    auto vuota = [](std::string_view r) {
        for (char c : r)
            if (!Spazio(c))
                return false;
        return true;
    };
    bool intestazione = false;
    for (std::size_t k = 0; k < righe_.size(); ++k) {
        if (vuota(righe_[k]))
            continue;
        if (k > 0 || !intestazione_)
            return "The file holds no data: no line starts with a number.";
        intestazione = true;
    }
    return intestazione ? "The file holds only its header line, no data." : "The file is empty.";
}


}  // namespace bw::precedente
