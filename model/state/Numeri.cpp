// Number and text helpers of the acoustic model: display and file texts of
// numbers, the locale-free number parse, the base-10 logarithm.
#include "model/state/Numeri.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace bw {

namespace {

// A finite, non-zero magnitude as its significant digits:
// value = 0.D1D2...Dn * 10^(exponent + 1), i.e. the first digit stands at
// the place 10^exponent. Trailing zeros are removed from `digits`.
struct Cifre {
    std::string digits;  // 1 to 17 digits, the first one not 0
    int exponent = 0;
};

// The digits of `magnitude` rounded to 15 significant digits, or with
// `esatte` the fewest digits that read back to the same double (at most 17).
Cifre CifreDi(double magnitude, bool esatte = false)
{
    // std::to_chars is locale-independent: "d.dddddddddddddde+XX"; without
    // a precision it gives the shortest text that reads back exactly.
    char buf[64];
    const auto res = esatte ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                            : std::to_chars(buf, buf + sizeof buf, magnitude,
                                            std::chars_format::scientific, 14);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');

    Cifre c;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            c.digits.push_back(text[i]);
    }
    while (c.digits.size() > 1 && c.digits.back() == '0')
        c.digits.pop_back();

    std::size_t p = e + 1;
    const bool negExp = text[p] == '-';
    if (text[p] == '-' || text[p] == '+')
        ++p;
    int exp = 0;
    for (; p < text.size(); ++p)
        exp = exp * 10 + (text[p] - '0');
    c.exponent = negExp ? -exp : exp;
    return c;
}

// Non-finite values are never passed by the program; be defensive:
// +/-infinity is treated as +/-the largest double (NaN is handled by callers).
double Limita(double x)
{
    if (std::isinf(x))
        return x > 0 ? std::numeric_limits<double>::max()
                     : -std::numeric_limits<double>::max();
    return x;
}

// The shared "decimal text" T: 15 significant digits (or, `esatte`, the
// digits that read back exactly), plain positional notation, no trailing
// zeros after the point, no zero before a leading point, a leading blank
// for values >= 0 and "-" for negatives. x must be finite.
std::string TestoDecimale(double x, bool esatte = false)
{
    if (x == 0)
        return " 0";  // also for -0.0, which is not below 0
    const Cifre c = CifreDi(std::fabs(x), esatte);
    const int n = static_cast<int>(c.digits.size());

    std::string t(1, x < 0 ? '-' : ' ');
    if (c.exponent >= 0) {
        const int whole = c.exponent + 1;  // digits before the point
        if (n <= whole) {
            t += c.digits;
            t.append(static_cast<std::size_t>(whole - n), '0');
        } else {
            t.append(c.digits, 0, static_cast<std::size_t>(whole));
            t += '.';
            t.append(c.digits, static_cast<std::size_t>(whole));
        }
    } else {
        t += '.';
        t.append(static_cast<std::size_t>(-c.exponent - 1), '0');
        t += c.digits;
    }
    return t;
}

// Shaping of T: a "0" before a leading point, no blank before a positive value.
std::string Modella(const std::string& t)
{
    if (t.size() >= 2 && t[1] == '.')
        return (t[0] == '-' ? "-0" : "0") + t.substr(1);
    if (!t.empty() && t[0] == ' ')
        return t.substr(1);
    return t;
}

bool SoloZeri(std::string_view s)
{
    for (char ch : s) {
        if (ch >= '1' && ch <= '9')
            return false;
    }
    return true;
}

// Length of the whole part of a shaped text, sign included.
std::size_t LunghezzaParteIntera(std::string_view s)
{
    const std::size_t p = s.find('.');
    return p == std::string_view::npos ? s.size() : p;
}

// Where the 7-character cut would lose the magnitude: a compact exponent form of at most 10 characters, the
// mantissa of the 15-digit rounded value truncated (not rounded) to fit,
// without trailing zeros: "1.2345E+07", "-1.234E-06", "1E+08".
std::string FormaEsponenziale(double x)
{
    const Cifre c = CifreDi(std::fabs(x));
    const int exp = c.exponent;

    std::string tail = "E";
    tail += exp < 0 ? '-' : '+';
    const int a = exp < 0 ? -exp : exp;
    if (a < 10)
        tail += '0';
    tail += std::to_string(a);

    const bool neg = x < 0;
    constexpr int kMaxLen = 10;
    // Characters left for the mantissa "d.ddd" (at least the one digit).
    int room = kMaxLen - static_cast<int>(tail.size()) - (neg ? 1 : 0);
    int fraction = room - 2;  // digits after the point
    if (fraction < 0)
        fraction = 0;
    const int available = static_cast<int>(c.digits.size()) - 1;
    if (fraction > available)
        fraction = available;

    std::string s = neg ? "-" : "";
    s += c.digits[0];
    if (fraction > 0) {
        s += '.';
        s.append(c.digits, 1, static_cast<std::size_t>(fraction));
    }
    return s + tail;
}

}  // namespace

std::optional<double> Log10(double x)
{
    if (!(x > 0))  // also catches NaN
        return std::nullopt;
    return std::log(x) / std::log(10.0);
}

std::string FormattaNumero(double x)
{
    if (std::isnan(x))
        return "0";
    x = Limita(x);
    if (x == 0)
        return "0";

    std::string s;
    if (x > 0 && x < 0.001) {
        s = Modella(TestoDecimale(x * 1000000.0)).substr(0, 7);
        // x * 1e6 is below 1000: the whole part is never cut; only a very
        // small value (about 1e-11 or less) can show just zeros.
        if (SoloZeri(s))
            return FormaEsponenziale(x);
        return s + "E-06";
    }

    const std::string full = Modella(TestoDecimale(x));
    if (LunghezzaParteIntera(full) > 7)
        return FormaEsponenziale(x);  // the cut would lose the magnitude
    s = full.substr(0, 7);
    if (SoloZeri(s))
        return FormaEsponenziale(x);  // e.g. -0.00001 would give "-0.0000"
    return s;
}

std::string NumeroInTesto(double x)
{
    if (std::isnan(x))
        return "0";
    return Modella(TestoDecimale(Limita(x)));
}

std::string NumeroEsatto(double x)
{
    if (std::isnan(x))
        return "0";
    return Modella(TestoDecimale(Limita(x), true));
}

std::string VirgolaPunto(std::string s)
{
    const std::size_t p = s.find(',');
    if (p != std::string::npos)
        s[p] = '.';
    return s;
}

std::string TogliACapo(std::string s)
{
    for (char& ch : s) {
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    }
    return s;
}

bool ContienePunto(std::string_view s)
{
    return s.find('.') != std::string_view::npos;
}

namespace {

// Val, and whether the text's value lies beyond the largest double.
double Leggi(std::string_view text, bool& oltre)
{
    oltre = false;
    // A copy without the skipped characters.
    std::string clean;
    clean.reserve(text.size());
    for (char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r')
            clean.push_back(ch);
    }

    auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const std::size_t n = clean.size();
    std::size_t i = 0;

    // The number rebuilt for std::from_chars (which takes no "+" and only
    // "e" as exponent letter).
    std::string num;
    bool negative = false;
    if (i < n && (clean[i] == '+' || clean[i] == '-')) {
        negative = clean[i] == '-';
        ++i;
    }
    if (negative)
        num += '-';

    // Order of magnitude of the leading non-zero digit, to tell an overflow
    // from an underflow when from_chars reports the value out of range.
    long long intDigits = 0;      // integer digits after leading zeros
    long long leadingFracZeros = 0;
    bool nonZeroSeen = false;
    std::size_t mantissaDigits = 0;

    for (; i < n && isDigit(clean[i]); ++i) {
        num += clean[i];
        ++mantissaDigits;
        if (clean[i] != '0')
            nonZeroSeen = true;
        if (nonZeroSeen)
            ++intDigits;
    }
    if (i < n && clean[i] == '.') {
        num += '.';
        for (++i; i < n && isDigit(clean[i]); ++i) {
            num += clean[i];
            ++mantissaDigits;
            if (!nonZeroSeen) {
                if (clean[i] == '0')
                    ++leadingFracZeros;
                else
                    nonZeroSeen = true;
            }
        }
    }
    if (mantissaDigits == 0)
        return 0.0;  // empty, or not starting with a number
    if (!nonZeroSeen)
        return negative ? -0.0 : 0.0;

    // Optional exponent: kept only when at least one digit follows.
    long long exponent = 0;
    if (i < n && (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' ||
                  clean[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNeg = false;
        if (j < n && (clean[j] == '+' || clean[j] == '-')) {
            expNeg = clean[j] == '-';
            ++j;
        }
        if (j < n && isDigit(clean[j])) {
            num += 'e';
            if (expNeg)
                num += '-';
            for (; j < n && isDigit(clean[j]); ++j) {
                num += clean[j];
                if (exponent < 1000000000LL)  // saturate: only the sign matters
                    exponent = exponent * 10 + (clean[j] - '0');
            }
            if (expNeg)
                exponent = -exponent;
        }
    }

    double value = 0.0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow reads as the largest finite value of the text's sign,
        // underflow as 0: a text never yields infinity.
        const long long order =
            (intDigits > 0 ? intDigits : -leadingFracZeros) + exponent;
        if (order > 0) {
            oltre = true;
            return negative ? -std::numeric_limits<double>::max()
                            : std::numeric_limits<double>::max();
        }
        return negative ? -0.0 : 0.0;
    }
    if (res.ec != std::errc())
        return 0.0;
    return value;
}

}  // namespace

double Val(std::string_view text)
{
    bool oltre = false;
    return Leggi(text, oltre);
}

bool OltreIlDouble(std::string_view text)
{
    bool oltre = false;
    Leggi(text, oltre);
    return oltre;
}

}  // namespace bw
