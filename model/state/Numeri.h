// Number and text helpers of the acoustic model: display and file texts of
// numbers, the locale-free number parse, the base-10 logarithm.
// Plain C++20, no Qt. Nothing here depends on the process locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Base-10 logarithm computed as ln(x) / ln(10), on which every curve's x
// values rest (so Log10(1000) is 2.9999999999999996, not 3). For x <= 0 or NaN the result
// is std::nullopt: the caller shows message 191 and abandons that one
// computation; the program never ends here.
std::optional<double> Log10(double x);

// Display text of at most 7 characters, "." as decimal point,
// truncated, never rounded: 0 -> "0", 12.3456789 -> "12.3456",
// -12.3456789 -> "-12.345"; 0 < x < 0.001 takes the form of x * 1e6 cut to
// 7 characters followed by "E-06" (0.000123456789 -> "123.456E-06").
// Where the 7-character cut would lose the magnitude (the
// whole part, sign included, longer than 7 characters) or show only zeros for
// a value that is not 0 (negatives above -0.0001, positives below about
// 1e-11), the text is a compact exponent form of at most 10 characters with
// a truncated mantissa, e.g. "1.2345E+07" for 12345678.9 and "-1.234E-06"
// for -0.000001234. Val reads every result back.
// Non-finite input (never given by the program): NaN gives "0"; +/-infinity
// is treated as +/-the largest finite double.
std::string FormattaNumero(double x);

// Full text for files: x rounded to 15 significant digits in plain
// positional notation (never an exponent), "." as decimal point, "0" before
// a leading point, "-" for negatives, no leading blank, no trailing zeros:
// 1.0/3 -> "0.333333333333333", 1e20 -> "100000000000000000000".
// Values of magnitude 2^96 or more are written the same way (15 significant digits followed by zeros), so the text
// stays exact to 15 digits for Val; very small values are written with all
// their leading zeros. Non-finite input: NaN gives "0"; +/-infinity is
// treated as +/-the largest finite double.
std::string NumeroInTesto(double x);

// Full text for project files: the fewest significant digits that Val
// reads back to the very same double (at most 17), in NumeroInTesto's plain
// positional form: 0.1 -> "0.1", 1.0/3 -> "0.3333333333333333", the
// largest double -> "17976931348623157" followed by 292 zeros. A double
// read from a text of 15 significant digits or fewer gets that text back
// (two such texts never read as one double, down to about 2.2e-308, below
// which doubles hold fewer digits), so a file written with NumeroInTesto's
// 15 digits is written again byte for byte. Non-finite input as
// NumeroInTesto.
std::string NumeroEsatto(double x);

// The first "," of s (searched over the whole text) becomes "."; the rest,
// blanks included, is unchanged.
std::string VirgolaPunto(std::string s);

// Every CR (13) and LF (10) becomes one blank; the length is unchanged.
std::string TogliACapo(std::string s);

// True when s holds at least one ".".
bool ContienePunto(std::string_view s);

// The locale-independent number parse of the whole program ("Val").
// Blanks, tabs, LF and CR anywhere in the text are skipped ("1 2" reads 12);
// then an optional sign, digits with at most one ".", and an optional
// exponent (E, e, D or d, optional sign, at least one digit). Reading stops
// at the first character that cannot continue the number ("12abc" -> 12,
// "1.2.3" -> 1.2, "1E+" -> 1). An empty text or one that does not start with
// a number reads 0. Out of range: a value too large for a double reads as
// +/-std::numeric_limits<double>::max() (never infinity), a value too small
// to be represented reads as 0 (of the text's sign).
double Val(std::string_view text);

// True when the number a text begins with lies beyond the largest double,
// so that Val reads it as +/-that largest double without it being that.
bool OltreIlDouble(std::string_view text);

}  // namespace bw
