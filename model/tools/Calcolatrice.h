#pragma once
// The calculator's keys and readout as a plain state machine: the window
// frmcalcolatrice forwards each button to one call here and shows Readout().
//
// The readout is the calculator's own text, the same in every language: ","
// is its decimal mark, and an entry without a decimal part ends with it
// ("12,"). The zero text is "0". Every operand is taken from the readout.
// An operator key computes the operation pending since the previous one,
// shows the result and becomes the pending one; "=" makes the next operator
// start from the shown result. A "-" right after an operator (or at the
// start, but not right after "=") begins a negative entry.

#include <string>
#include <string_view>

namespace bw {

class Calcolatrice {
public:
    // What a key asks of the window besides showing the readout.
    enum class Esito {
        Nessuno,
        DivisionePerZero,  // show message 148, exclamation icon, title 149
    };

    // `testoErrore` is what the readout shows after a result that is not a
    // finite number (the window passes the text of id 108).
    explicit Calcolatrice(std::string testoErrore);

    // The opening steps: no decimal, no operand, no key, no pending
    // operator, readout "0" (an error shown before is gone). The operands
    // keep their values.
    void Apri();

    void Number(int cifra);   // a digit key, 0 .. 9 (others are ignored)
    void Decimal();           // the "." key: writes the mark ","
    // An operator key by its caption: '+', '-', 'X', '/' or '='.
    Esito Operator(char c);
    void Percent();           // divides the entry by 100; "%" becomes pending
    void CancelEntry();       // CE: the entry becomes "0", operands stay
    void Cancel();            // C: everything back to the opening state

    // The text to show: the readout, or the error text after a result that
    // is not finite (the calculator is then in the state C leaves).
    const std::string& Readout() const { return errore_ ? testoErrore_ : readout_; }

private:
    // An operand is the readout text taken by an operator key or a number
    // computed; a text still shows as it was typed ("8,").
    struct Operando {
        bool testo = false;
        std::string t;
        double v = 0;
    };

    double Numero(const Operando& o) const;
    void Azzera();          // C without leaving the error state
    void Errore();          // a result that is not finite
    void PrimaDelTasto();   // any key ends the error state first

    std::string testoErrore_;
    bool errore_ = false;

    std::string readout_ = "0";
    Operando FirstOperand;
    Operando SecondOperand;
    std::string PreviousReadout;
    bool HasDecimal = false;
    int OperandCount = 0;
    std::string LastKey = "NESSUNO";  // "NESSUNO", "NUM", "NEG", "OP", "CE"
    char PendingOperator = ' ';       // ' ', '+', '-', 'X', '/', '=', '%'
};

// Reads a readout text as a number: an optional "-", digits, the mark ","
// and digits, optionally an exponent ("1,5E+20"). A text with no digit
// (",", "-," or "-") reads 0; a magnitude beyond a double reads as the
// largest finite value of its sign.
double LeggiReadout(std::string_view testo);

// Writes a number for the readout: "," as decimal mark, at most 15
// significant digits, no thousands separators, "-" when negative, 0 as "0";
// from 1E+15 up and below 0,0001 in exponent form ("1,5E+20", "1E-05").
std::string ScriviReadout(double x);

}  // namespace bw
