// The calculator's keys and readout.
#include "model/tools/Calcolatrice.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/state/Numeri.h"

namespace bw {

// Val knows only "." as decimal mark, so the comma is swapped on a copy first: "12," becomes "12."
// and reads 12.
double LeggiReadout(std::string_view testo)
{
    std::string t(testo);
    std::replace(t.begin(), t.end(), ',', '.');
    // Val reads "-", "." and "-." as 0 and never gives infinity.
    return Val(t);
}

// Splits x into its significant digits and a decimal exponent, then places the comma by hand. For
// 1234.5 the digits are "12345" and the exponent 3, so four digits go before the comma: "1234,5".
// x must not be infinite; Operator checks its results before they get here.
std::string ScriviReadout(double x)
{
    if (x == 0 || std::isnan(x))
        return "0";
    // 15 significant digits: "d.dddddddddddddde+XX".
    char buf[64];
    // Rounding comes before the exponent is read, so the choice of form follows the rounded value:
    // 999999999999999.9 becomes 1.00000000000000e+15 and is shown as "1E+15".
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = s.find('e');
    std::string cifre;
    for (std::size_t i = 0; i < e; ++i) {
        if (s[i] != '.')
            cifre += s[i];
    }
    while (cifre.size() > 1 && cifre.back() == '0')
        cifre.pop_back();
    int esp = 0;
    // from_chars accepts a "-" but no "+", so a plus sign is stepped over and a minus sign is left
    // in.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), esp);

    std::string out = x < 0 ? "-" : "";
    const int n = static_cast<int>(cifre.size());
    if (esp >= -4 && esp <= 14) {
        // 0.05 has the digit "5" and exponent -2, so one zero goes in after the comma: "0,05".
        if (esp < 0) {
            out += "0,";
            out.append(static_cast<std::size_t>(-esp - 1), '0');
            out += cifre;
        } else if (n <= esp + 1) {
            // A whole number gets its stripped zeros back, 1200 from "12" and exponent 3, and no
            // closing comma, unlike a typed entry.
            out += cifre;
            out.append(static_cast<std::size_t>(esp + 1 - n), '0');
        } else {
            out.append(cifre, 0, static_cast<std::size_t>(esp + 1));
            out += ',';
            out.append(cifre, static_cast<std::size_t>(esp + 1));
        }
        return out;
    }
    out += cifre[0];
    if (n > 1) {
        out += ',';
        out.append(cifre, 1);
    }
    out += esp < 0 ? "E-" : "E+";
    const int a = esp < 0 ? -esp : esp;
    if (a < 10)
        out += '0';
    out += std::to_string(a);
    return out;
}

Calcolatrice::Calcolatrice(std::string testoErrore) : testoErrore_(std::move(testoErrore))
{
    Apri();
}

void Calcolatrice::Apri()
{
    errore_ = false;
    HasDecimal = false;
    OperandCount = 0;
    LastKey = "NESSUNO";
    PendingOperator = ' ';
    readout_ = "0";
}

double Calcolatrice::Numero(const Operando& o) const
{
    return o.testo ? LeggiReadout(o.t) : o.v;
}

void Calcolatrice::Azzera()
{
    readout_ = "0";
    FirstOperand = Operando{};
    SecondOperand = Operando{};
    Apri();
}

void Calcolatrice::Errore()
{
    // Azzera ends in Apri, which lowers errore_, so the flag has to be raised afterwards.
    Azzera();
    errore_ = true;
}

void Calcolatrice::PrimaDelTasto()
{
    // The error text is only shown: the state is already the one C leaves.
    errore_ = false;
}

void Calcolatrice::Number(int cifra)
{
    if (cifra < 0 || cifra > 9)
        return;
    PrimaDelTasto();
    // The first digit of an entry starts from a bare ",". From then on the readout holds a comma,
    // which the insertion below relies on: "12," and 3 give "123,".
    if (LastKey != "NUM") {
        readout_ = ",";
        HasDecimal = false;
    }
    const char d = static_cast<char>('0' + cifra);
    if (HasDecimal) {
        readout_ += d;
    } else {
        readout_ = readout_.substr(0, readout_.find(',')) + d + ',';
    }
    // LastKey is still "NEG" only on the first digit after a sign, so the "-" is put in front
    // once: "5," becomes "-5,".
    if (LastKey == "NEG")
        readout_ = "-" + readout_;
    LastKey = "NUM";
}

void Calcolatrice::Decimal()
{
    PrimaDelTasto();
    if (LastKey == "NEG")
        readout_ = "-,";
    else if (LastKey != "NUM")
        readout_ = ",";
    // In an entry already begun the text stays as it is, since its comma is there; the flag just
    // sends later digits behind it.
    HasDecimal = true;
    LastKey = "NUM";
}

// OperandCount picks the step: 0 has nothing to work on, 1 takes the readout as first operand, 2
// computes the pending operation and falls back to 1. Pressing a second operator straight after
// the first merely replaces the pending one.
Calcolatrice::Esito Calcolatrice::Operator(char c)
{
    PrimaDelTasto();
    Esito esito = Esito::Nessuno;
    PreviousReadout = readout_;
    // The count stops at 2: after the percent key a new entry and an
    // operator key still compute (the pending "%" multiplies).
    if (LastKey == "NUM")
        OperandCount = std::min(OperandCount + 1, 2);

    if (OperandCount == 0) {
        if (c == '-' && LastKey != "NEG") {
            readout_ = "-" + readout_;
            LastKey = "NEG";
        }
    } else if (OperandCount == 1) {
        // While a sign is being entered the readout holds no operand yet
        // ("-"): the first operand stays the one already taken.
        if (LastKey != "NEG")
            FirstOperand = Operando{true, readout_, 0};
        // The pending operator must survive a sign: in 5 X - 3 = the "-" leaves 'X' pending, the
        // entry becomes "-3," and "=" shows -15.
        if (c == '-' && LastKey != "NUM" && PendingOperator != '=') {
            readout_ = "-";
            LastKey = "NEG";
        }
    } else {
        SecondOperand = Operando{true, PreviousReadout, 0};
        const double a = Numero(FirstOperand);
        const double b = Numero(SecondOperand);
        bool calcolato = true;
        double r = 0;
        switch (PendingOperator) {
        case '+': r = a + b; break;
        case '-': r = a - b; break;
        case 'X':
        case '%': r = a * b; break;
        case '/':
            if (b == 0) {
                // The first operand is kept and shown again, so 8 / 0 = returns to "8," while the
                // window is told to show its message.
                esito = Esito::DivisionePerZero;
                calcolato = false;
            } else {
                r = a / b;
            }
            break;
        case '=':
            // A number typed after "=" starts a new calculation and replaces the old result.
            FirstOperand = SecondOperand;
            calcolato = false;
            break;
        default:
            calcolato = false;
            break;
        }
        if (calcolato) {
            if (!std::isfinite(r)) {
                Errore();
                return esito;
            }
            // The unrounded result is kept, so 1 / 3 X 3 = gives 1. After "=", the next operator
            // takes the 15-digit readout instead, and 1 / 3 = X 3 = gives 0,999999999999999.
            FirstOperand = Operando{false, {}, r};
        }
        readout_ = FirstOperand.testo ? FirstOperand.t : ScriviReadout(FirstOperand.v);
        OperandCount = 1;
    }

    if (LastKey != "NEG") {
        LastKey = "OP";
        PendingOperator = c;
    }
    return esito;
}

void Calcolatrice::Percent()
{
    PrimaDelTasto();
    const double v = LeggiReadout(readout_) / 100;
    readout_ = ScriviReadout(v);
    LastKey = "OP";
    PendingOperator = '%';
    HasDecimal = true;
    OperandCount = std::min(OperandCount + 1, 2);
}

void Calcolatrice::CancelEntry()
{
    PrimaDelTasto();
    readout_ = "0";
    HasDecimal = false;
    // This key does not count as an entry, and the count and pending operator stay, so 5 + 3 CE 4
    // = shows 9.
    LastKey = "CE";
}

void Calcolatrice::Cancel()
{
    PrimaDelTasto();
    Azzera();
}

}  // namespace bw
