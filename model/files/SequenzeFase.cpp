// The phase sequences: their two readers and their store.
#include "model/files/SequenzeFase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/files/FileMisura.h"
#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"

namespace bw {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }
bool Separatore(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

enum class Item { Numero, NonNumero, TroppoGrande };

// A whole item that is a number: an optional sign, digits with at most one
// ".", at least one digit, an optional exponent (E or D, optional sign,
// digits). Its value is read by Val, which reads a number beyond a double
// as the largest double: an item that reaches it is too large.
Item Numero(std::string_view t, double& v)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t cifre = 0;
    while (i < n && Cifra(t[i])) {
        ++i;
        ++cifre;
    }
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && Cifra(t[i])) {
            ++i;
            ++cifre;
        }
    }
    if (cifre == 0)
        return Item::NonNumero;
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t esp = 0;
        while (i < n && Cifra(t[i])) {
            ++i;
            ++esp;
        }
        if (esp == 0)
            return Item::NonNumero;
    }
    if (i != n)
        return Item::NonNumero;
    v = Val(t);
    return std::fabs(v) < std::numeric_limits<double>::max() ? Item::Numero : Item::TroppoGrande;
}

std::string Mostrabile(std::string_view t)
{
    constexpr std::size_t kMax = 24;
    std::string out;
    for (std::size_t i = 0; i < t.size() && i < kMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    if (t.size() > kMax)
        out += "...";
    return out;
}

// Whether a text is within the measurement files' bounds.
bool Entro(std::string_view t)
{
    return t.size() <= MassimoByteMisura && ContaRighe(t) <= MassimoRigheMisura;
}

LetturaSequenza Rifiuto(MotivoSequenza m, long riga, std::string elemento = {})
{
    LetturaSequenza out;
    out.errore = {m, riga, std::move(elemento)};
    return out;
}

enum class Asse { Frequenza, Tracciato };

// Reads the records after the first line: pairs of items, the first the
// frequency (or the trace's x), the second the phase.
LetturaSequenza LeggiRecord(ScorriRighe righe, Asse asse)
{
    LetturaSequenza out;
    SequenzaFase& s = out.sequenza;
    bool inAttesa = false;  // a first item read, its phase not yet
    double primo = 0;
    long rigaPrimo = 0;

    // Line 1 (the header or the colour line) has been taken.
    std::string_view riga, rigaInAttesa;
    for (long n = 2; righe.Prossima(riga); ++n) {
        if (riga.size() > LunghezzaMassimaRiga)
            return Rifiuto(MotivoSequenza::RigaTroppoLunga, n);
        int elementi = 0;  // items on this line
        std::size_t i = 0;
        while (i < riga.size()) {
            while (i < riga.size() && Separatore(riga[i]))
                ++i;
            if (i == riga.size())
                break;
            std::size_t j = i;
            while (j < riga.size() && !Separatore(riga[j]))
                ++j;
            const std::string_view item = riga.substr(i, j - i);
            i = j;
            // A trace holds one point a line, x and its phase: a line of one
            // number followed by more, or of three, puts every pair after it
            // out of step, so it is refused where it stands.
            if (asse == Asse::Tracciato) {
                if (elementi == 0 && inAttesa)
                    return Rifiuto(MotivoSequenza::PuntoNonValido, rigaPrimo, Mostrabile(rigaInAttesa));
                if (elementi == 2)
                    return Rifiuto(MotivoSequenza::PuntoNonValido, n, Mostrabile(riga));
            }
            ++elementi;
            double v = 0;
            switch (Numero(item, v)) {
            case Item::Numero:
                break;
            case Item::NonNumero:
                return Rifiuto(MotivoSequenza::NonNumero, n, Mostrabile(item));
            case Item::TroppoGrande:
                return Rifiuto(MotivoSequenza::NumeroTroppoGrande, n, Mostrabile(item));
            }
            if (!inAttesa) {
                primo = v;
                rigaPrimo = n;
                rigaInAttesa = riga;
                inAttesa = true;
                continue;
            }
            inAttesa = false;
            double x = 0, f = 0;
            if (asse == Asse::Frequenza) {
                f = primo;
                if (!(f > 0))
                    return Rifiuto(MotivoSequenza::FrequenzaNonValida, rigaPrimo);
                x = AsseSequenza(f);
            } else {
                x = primo;
                f = FrequenzaAsse(x);
                if (!(f > 0) || !std::isfinite(f))
                    return Rifiuto(MotivoSequenza::FrequenzaNonValida, rigaPrimo);
            }
            if (!(std::fabs(v) <= FaseMassimaSequenza))
                return Rifiuto(MotivoSequenza::FaseFuoriScala, n, Mostrabile(item));
            s.X.push_back(x);
            s.Freq.push_back(f);
            s.Fase.push_back(v);
        }
    }
    if (inAttesa)
        return Rifiuto(MotivoSequenza::FaseMancante, rigaPrimo);
    if (s.X.empty())
        return Rifiuto(MotivoSequenza::NessunaCoppia, 0);
    s.X.push_back(0);
    s.Freq.push_back(0);
    s.Fase.push_back(0);
    return out;
}

}  // namespace

double AsseSequenza(double f)
{
    return 20 * Log10(f).value_or(0) - 10;
}

double FrequenzaAsse(double x)
{
    return std::pow(10.0, (x + 10) / 20);
}

LetturaSequenza LeggiSequenzaFase(std::string_view testo)
{
    if (!Entro(testo))
        return Rifiuto(MotivoSequenza::TestoTroppoGrande, 0);
    ScorriRighe righe(testo);
    std::string_view prima;
    if (!righe.Prossima(prima) || prima.substr(0, 9) != ";Freq(Hz)")
        return Rifiuto(MotivoSequenza::Intestazione, 1);
    if (prima.size() > LunghezzaMassimaRiga)
        return Rifiuto(MotivoSequenza::RigaTroppoLunga, 1);
    return LeggiRecord(righe, Asse::Frequenza);
}

LetturaSequenza LeggiTracciatoFase(std::string_view byte)
{
    if (!Entro(byte))
        return Rifiuto(MotivoSequenza::TestoTroppoGrande, 0);
    const std::string testo = DecodificaTesto(byte);
    // The colour line is skipped whatever it holds.
    ScorriRighe righe(testo);
    std::string_view colore;
    righe.Prossima(colore);
    return LeggiRecord(righe, Asse::Tracciato);
}

std::string TestoErroreSequenza(const ErroreSequenza& e, const StringTable& str)
{
    std::string motivo;
    switch (e.motivo) {
    case MotivoSequenza::Nessuno: return {};
    case MotivoSequenza::Intestazione: motivo = str(116); break;
    case MotivoSequenza::NonNumero: motivo = "\"" + e.elemento + "\"" + str(117); break;
    case MotivoSequenza::FrequenzaNonValida: motivo = str(118); break;
    case MotivoSequenza::NessunaCoppia: motivo = str(119); break;
    case MotivoSequenza::FaseMancante: motivo = str(120); break;
    case MotivoSequenza::RigaTroppoLunga: motivo = str(121); break;
    case MotivoSequenza::NumeroTroppoGrande: motivo = "\"" + e.elemento + "\"" + str(111); break;
    case MotivoSequenza::FaseFuoriScala: motivo = "\"" + e.elemento + "\"" + str(112); break;
    case MotivoSequenza::TestoTroppoGrande: motivo = str(113); break;
    case MotivoSequenza::PuntoNonValido: motivo = "\"" + e.elemento + "\"" + str(611); break;
    }
    return TestoConRiga(e.riga, motivo, str);
}

Avviso AvvisoSequenzaIncollata(const ErroreSequenza& e, const StringTable& str)
{
    return {str(140) + "\n" + TestoErroreSequenza(e, str), str(141), Icon::Information};
}

Avviso AvvisoTracciatoFase(const ErroreSequenza& e, const StringTable& str)
{
    return {str(135) + TestoErroreSequenza(e, str), str(108), Icon::Critical};
}

int CaricaSequenza(StatoStrumenti& s, SequenzaFase seq)
{
    if (s.NumSequenze >= 2)
        return 0;
    const int n = s.NumSequenze + 1;
    Curva& x = n == 1 ? s.SeqX1 : s.SeqX2;
    Curva& f = n == 1 ? s.SeqFreq1 : s.SeqFreq2;
    Curva& p = n == 1 ? s.SeqFase1 : s.SeqFase2;
    x = std::move(seq.X);
    f = std::move(seq.Freq);
    p = std::move(seq.Fase);
    s.NumSequenze = n;
    return n;
}

void SvuotaSequenze(StatoStrumenti& s)
{
    for (Curva* c : {&s.SeqX1, &s.SeqFase1, &s.SeqFreq1, &s.SeqX2, &s.SeqFase2, &s.SeqFreq2})
        c->clear();
    s.NumSequenze = 0;
    s.CurvaSpostata.clear();
}

}  // namespace bw
