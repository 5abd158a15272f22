#include "model/curves/LetturaMouse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace bw {

namespace {

// Two decimals from a number's shortest fixed-point text ("-37.655",
// "100", "0.004999"): the third decimal decides, a 5 rounding away from
// zero.
std::string DueDecimali(const char* inizio, const char* fine, char separatore)
{
    bool negativo = false;
    if (inizio != fine && *inizio == '-') {
        negativo = true;
        ++inizio;
    }
    const char* punto = std::find(inizio, fine, '.');
    // The whole part, then the two decimals kept.
    std::string cifre = punto == inizio ? std::string(1, '0') : std::string(inizio, punto);
    std::string decimali = punto == fine ? std::string() : std::string(punto + 1, fine);
    decimali.resize(std::max<std::size_t>(decimali.size(), 3), '0');
    cifre += decimali.substr(0, 2);
    if (decimali[2] >= '5') {
        // Carry through the kept digits: 99.995 becomes 100.00.
        std::size_t i = cifre.size();
        while (i > 0 && cifre[i - 1] == '9')
            cifre[--i] = '0';
        if (i == 0)
            cifre.insert(cifre.begin(), '1');
        else
            ++cifre[i - 1];
    }
    // Leading zeros go, but one digit always stands before the separator.
    const std::size_t primo = std::min(cifre.find_first_not_of('0'), cifre.size() - 3);
    const std::string intero = cifre.substr(primo, cifre.size() - 2 - primo);
    const bool zero = cifre.find_first_not_of('0') == std::string::npos;
    std::string out = negativo && !zero ? "-" : "";
    out += intero;
    out += separatore;
    out += cifre.substr(cifre.size() - 2);
    return out;
}

template <class T>
std::string Formato(T v, char separatore)
{
    if (!std::isfinite(v))
        return std::string("0") + separatore + "00";
    // The shortest fixed-point text that reads back as v: 400 characters
    // hold the largest double written out in full.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc())
        return std::string("0") + separatore + "00";
    return DueDecimali(buf, r.ptr, separatore);
}

struct Membro {
    const char* unita;
    int sottoTwips;  // how far below the pointer the box goes in the upper half
};

Membro MembroDi(TipoGrafico tipo)
{
    switch (tipo) {
    case TipoGrafico::Cassa: return {" dB", 60};
    case TipoGrafico::Impedenza: return {" ohm", 60};
    case TipoGrafico::Escursione: return {" mm", 50};
    case TipoGrafico::SplMax: return {" dB", 60};
    case TipoGrafico::Spl: return {" dB", 60};
    case TipoGrafico::Fase: return {" \xC2\xB0", 60};  // a blank and the degree sign
    case TipoGrafico::Velocita: return {" m/s", 50};
    case TipoGrafico::Sequenze: return {" \xC2\xB0", 60};
    }
    return {"", 60};
}

// The value under the pointer as the read-out shows it. The impedance and
// the excursion are single-precision values, the others double.
std::string Valore(TipoGrafico tipo, double H, float Y, char separatore)
{
    switch (tipo) {
    case TipoGrafico::Cassa:
        return FormatoLettura(H - (double(Y) + 40), separatore);  // the curve is level + 40
    case TipoGrafico::Impedenza:
        return FormatoLettura(static_cast<float>(H - Y), separatore);
    case TipoGrafico::Escursione:
        return FormatoLettura(static_cast<float>(20 - Y), separatore);
    case TipoGrafico::Fase:
    case TipoGrafico::Sequenze:
        return FormatoLettura(180 - double(Y), separatore);
    case TipoGrafico::SplMax:
    case TipoGrafico::Spl:
    case TipoGrafico::Velocita:
        break;
    }
    return FormatoLettura(H - double(Y), separatore);
}

}  // namespace

std::string FormatoLettura(double v, char separatore) { return Formato(v, separatore); }
std::string FormatoLettura(float v, char separatore) { return Formato(v, separatore); }

LetturaMouse LeggiSottoMouse(TipoGrafico tipo, const Scala& scala, double altezzaTwips, float X,
                             float Y, char separatore)
{
    const Membro membro = MembroDi(tipo);
    const double f = std::pow(10.0, (double(X) + (tipo == TipoGrafico::Sequenze ? 10 : 0)) / 20);
    const std::string testoF = FormatoLettura(f, separatore);
    const std::string testoV = Valore(tipo, scala.height, Y, separatore);

    // Scale width and height as whole numbers, a half to the even one. A
    // picture less than half a unit high would give a zero height; it counts
    // as one unit rather than dividing by zero.
    const double sw = std::nearbyint(scala.width);
    const double sh = std::max(1.0, std::nearbyint(scala.height));

    LetturaMouse l;
    l.testo = testoF + " Hz ; " + testoV + membro.unita;
    // One unit per character of the short text "F(f) F(v)".
    const double larghezza = double(testoF.size() + 1 + testoV.size());
    l.width = larghezza;
    // Past the middle (threshold in single precision, as the pointer) the
    // box ends one unit left of the pointer, else it starts one unit right.
    if (X > static_cast<float>(sw) / 2 + 7)
        l.left = double(X) - larghezza - 1;
    else
        l.left = double(X) + 1;
    // k: twips per vertical unit of the picture. A picture with no height
    // on the screen cannot be pressed; its box would stand at the pointer.
    const double unita = altezzaTwips > 0 ? sh / altezzaTwips : 0;  // 1 / k
    if (double(Y) > sh / 2)
        l.top = double(Y) - 320 * unita;
    else
        l.top = double(Y) + membro.sottoTwips * unita;
    return l;
}

}  // namespace bw
