// The phase sequences: their two readers and their store.
#include "model/SequenzeFase.h"

#include <cmath>
#include <optional>
#include <vector>

#include "model/FileTesto.h"
#include "model/Numeri.h"

namespace bw {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }
// A CR not followed by LF is no line end, but it still separates items.
bool Separatore(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// A whole item that is a number: an optional sign, digits with at most one
// ".", at least one digit, an optional exponent (E or D, optional sign,
// digits). Its value is read by Val, so it never reads as infinity.
std::optional<double> Numero(std::string_view t)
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
    // "5." and ".5" pass, while a lone sign or a lone point stops here.
    if (cifre == 0)
        return std::nullopt;
    if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t esp = 0;
        while (i < n && Cifra(t[i])) {
            ++i;
            ++esp;
        }
        // An exponent mark needs digits after it, so "1E" and "1E+" are not numbers.
        if (esp == 0)
            return std::nullopt;
    }
    // Characters left over reject the whole item: "12abc" is not accepted as 12.
    if (i != n)
        return std::nullopt;
    return Val(t);
}

// Makes a rejected item fit for a message: bytes outside printable ASCII become "?", and an item
// of 30 bytes shows its first 24 followed by "...".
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

// Tells LeggiRecord what the first number of a pair is; the other quantity is computed from it.
enum class Asse { Frequenza, Tracciato };

// Reads the records after the first line: pairs of items, the first the
// frequency (or the trace's x), the second the phase.
LetturaSequenza LeggiRecord(const std::vector<std::string_view>& righe, Asse asse)
{
    LetturaSequenza out;
    // Discards the pairs gathered so far, so a failed read returns an empty sequence together with
    // its error and never a partial curve.
    auto errore = [&out](MotivoSequenza m, long riga, std::string elemento = {}) {
        out.sequenza = SequenzaFase{};
        out.errore = {m, riga, std::move(elemento)};
        return out;
    };

    SequenzaFase& s = out.sequenza;
    // This state outlives the line loop: a pair may be split over two lines, and one line may hold
    // several pairs.
    bool inAttesa = false;  // a first item read, its phase not yet
    double primo = 0;
    // Frequency and missing-phase errors name the line of the pair's first number, even when the
    // reader has already moved on to a later line.
    long rigaPrimo = 0;

    // Line 1 is the header or the colour line.
    for (std::size_t r = 1; r < righe.size(); ++r) {
        const std::string_view riga = righe[r];
        const long n = static_cast<long>(r) + 1;
        if (riga.size() > LunghezzaMassimaRiga)
            return errore(MotivoSequenza::RigaTroppoLunga, n);
        std::size_t i = 0;
        while (i < riga.size()) {
            // Runs of separators count as one, so ",," or trailing blanks produce no empty item.
            while (i < riga.size() && Separatore(riga[i]))
                ++i;
            if (i == riga.size())
                break;
            std::size_t j = i;
            while (j < riga.size() && !Separatore(riga[j]))
                ++j;
            const std::string_view item = riga.substr(i, j - i);
            i = j;
            const auto v = Numero(item);
            if (!v)
                return errore(MotivoSequenza::NonNumero, n, Mostrabile(item));
            if (!inAttesa) {
                primo = *v;
                rigaPrimo = n;
                inAttesa = true;
                continue;
            }
            inAttesa = false;
            double x = 0, f = 0;
            if (asse == Asse::Frequenza) {
                f = primo;
                // Zero and negative frequencies have no place on a logarithmic axis. The test
                // waits until the phase has been read, so a bad phase item is reported first.
                if (!(f > 0))
                    return errore(MotivoSequenza::FrequenzaNonValida, rigaPrimo);
                x = AsseSequenza(f);
            } else {
                x = primo;
                f = FrequenzaAsse(x);
                // A finite x can still leave the range of double: x = 10000 asks for 10 to the
                // power 500.5, which is infinite, and x = -10000 underflows to 0.
                if (!(f > 0) || !std::isfinite(f))
                    return errore(MotivoSequenza::FrequenzaNonValida, rigaPrimo);
            }
            s.X.push_back(x);
            s.Freq.push_back(f);
            s.Fase.push_back(*v);
        }
    }
    // An odd count of numbers ends here, with the last one lacking its phase.
    if (inAttesa)
        return errore(MotivoSequenza::FaseMancante, rigaPrimo);
    if (s.X.empty())
        return errore(MotivoSequenza::NessunaCoppia, 0);
    // Each successful sequence ends with an extra zero entry in all three arrays, so two pairs
    // give three entries and the arrays keep equal lengths. It is added after the empty check,
    // which would otherwise never trigger.
    s.X.push_back(0);
    s.Freq.push_back(0);
    s.Fase.push_back(0);
    return out;
}

}  // namespace

// Maps 10 Hz to 10 and 1000 Hz to 50. If Log10 gives no value, the result is -10.
double AsseSequenza(double f)
{
    return 20 * Log10(f).value_or(0) - 10;
}

// Inverse of AsseSequenza for positive frequencies: x = 50 gives 10 to the power 3, or 1000 Hz.
double FrequenzaAsse(double x)
{
    return std::pow(10.0, (x + 10) / 20);
}

LetturaSequenza LeggiSequenzaFase(std::string_view testo)
{
    const auto righe = RigheDelTesto(testo);
    // Only the first nine characters are compared, and case matters; whatever follows them on the
    // header line is ignored. The empty test comes first because righe[0] needs a line.
    if (righe.empty() || righe[0].substr(0, 9) != ";Freq(Hz)") {
        LetturaSequenza out;
        out.errore = {MotivoSequenza::Intestazione, 1, {}};
        return out;
    }
    if (righe[0].size() > LunghezzaMassimaRiga) {
        LetturaSequenza out;
        out.errore = {MotivoSequenza::RigaTroppoLunga, 1, {}};
        return out;
    }
    return LeggiRecord(righe, Asse::Frequenza);
}

LetturaSequenza LeggiTracciatoFase(std::string_view byte)
{
    // The decoded text needs a named variable because the lines are views that must stay valid
    // while LeggiRecord runs. The result holds only numbers and its own strings, so it can outlive
    // the text.
    const std::string testo = DecodificaTesto(byte);
    // The colour line is skipped whatever it holds.
    return LeggiRecord(RigheDelTesto(testo), Asse::Tracciato);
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
    }
    if (e.riga > 0)
        return str(115) + std::to_string(e.riga) + ": " + motivo;
    return motivo;
}

Avviso AvvisoSequenzaIncollata(const ErroreSequenza& e, const StringTable& str)
{
    return {str(140) + "\n" + TestoErroreSequenza(e, str), str(141), Icon::Information};
}

Avviso AvvisoTracciatoFase(const ErroreSequenza& e, const StringTable& str)
{
    return {str(135) + TestoErroreSequenza(e, str), str(108), Icon::Critical};
}

// Fills the first free slot and returns its number, 1 or 2. With both slots taken it returns 0 and
// leaves the state unchanged.
int CaricaSequenza(DesignState& s, SequenzaFase seq)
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

void SvuotaSequenze(DesignState& s)
{
    for (Curva* c : {&s.SeqX1, &s.SeqFase1, &s.SeqFreq1, &s.SeqX2, &s.SeqFase2, &s.SeqFreq2})
        c->clear();
    // With the count back at zero, the next CaricaSequenza fills slot 1.
    s.NumSequenze = 0;
    s.CurvaSpostata.clear();
}

}  // namespace bw
