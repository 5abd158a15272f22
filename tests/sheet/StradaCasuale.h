#pragma once
// A seeded random walk through the real sheet, as a builder works: a new
// project typed (Vas typed or left for Compute to derive, decimal commas,
// values at the edges of what the fields take), Compute answered Yes or No,
// then a few hundred changes of the box page, the air, the Project Options
// and the alignment chart, with other pages looked at in between. After
// every change, accepted or refused, the project is saved (Save Project as)
// and opened again (the frame's Open): neither may show a box, the reopened
// sheet shows every text the file holds as the sheet showed it (a number
// the program works out again from the file's texts, within what those
// texts' own digits allow: a last digit, or more where a text keeps few),
// its box is the box that was saved, and saved again it gives the same
// lines. The walk goes on from the reopened project, or, half the time, a
// second program opens the file while the walk goes on from the sheet as
// it was (a Vas Compute derived follows the air only until the project is
// reopened).
//
// The boxes a change raises (refusals, questions, notices) are taken in by
// an Accoglienza and answered at random; a box during Save or Open fails.
// A failure names the seed, the step and the last changes, and how to run
// that road again:
//
//   BW_STRADA_SEME=<seed> BW_STRADA_PASSI=<steps> build/tests/sheet/test_sheet --gtest_filter='StradaCasuale.<road>'
//
// (BW_STRADA_TUTTA=1 prints every step of the road as it is made.)
#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cfloat>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrmOpzioni.h"
#include "app/Frmbox.h"
#include "app/Frmwooferconn.h"
#include "model/files/FileProgetto.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"
#include "tools/FrmAlfa.h"

namespace bw::test {

// How a road starts and which numbers it prefers.
struct ProfiloStrada {
    const char* nome;
    std::uint64_t seme;
    int passi;
    bool vasDerivato;  // Vas left empty for Compute; otherwise typed
    bool virgole;      // the driver typed with real keys, "," for the decimal point
    double bordi;      // share of values taken at the edges of what a field takes
    const char* cassa;  // "chi", "ref" or "" (either, as the seed has it)
    double riapri = 0.5;  // share of the saves the walk goes on from the reopened project
};

// The texts of numbers a builder may type: in a range, to some decimals,
// and at the edges (the largest double below DBL_MAX written whole, a tiny
// fraction, many digits).
class Cifre {
public:
    explicit Cifre(std::mt19937_64& g) : g_(g) {}
    double tra(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    int intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    bool moneta(double p) { return tra(0, 1) < p; }
    template <class T>
    const T& una(const std::vector<T>& v)
    {
        return v[static_cast<std::size_t>(intero(0, static_cast<int>(v.size()) - 1))];
    }
    static std::string Testo(double v, int decimali)
    {
        char b[400];
        std::snprintf(b, sizeof b, "%.*f", decimali, v);
        std::string t = b;
        // No trailing zeros after the point, as a builder types.
        if (t.find('.') != std::string::npos) {
            while (t.back() == '0')
                t.pop_back();
            if (t.back() == '.')
                t.pop_back();
        }
        return t;
    }
    // The largest double below DBL_MAX, whole (309 digits).
    static std::string Massimo() { return Testo(std::nextafter(DBL_MAX, 0.0), 0); }
    // 10^-n written out: "0.000...1".
    static std::string Minimo(int n) { return "0." + std::string(static_cast<std::size_t>(n - 1), '0') + "1"; }
    // `v` to `n` significant digits, written out without an exponent.
    static std::string Significative(double v, int n)
    {
        const int e = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
        return Testo(v, std::max(0, n - 1 - e));
    }
    // A value at the edge of what a field takes.
    std::string bordo()
    {
        switch (intero(0, 5)) {
        case 0: return Massimo();
        case 1: return Minimo(intero(7, 307));
        case 2: return "17.976931348623153";
        case 3: return Testo(tra(1, 9), 17) + std::string(static_cast<std::size_t>(intero(0, 3)), '7');
        case 4: return Testo(std::pow(10.0, tra(6, 30)), 0);
        default: return Testo(tra(0, 1e-3), 12);
        }
    }
    // A sane value in [a, b] to 1 .. `cifre` significant digits, or an edge one.
    std::string valore(double a, double b, int cifre, double bordi)
    {
        if (moneta(bordi))
            return bordo();
        return Significative(tra(a, b), intero(1, cifre));
    }

private:
    std::mt19937_64& g_;
};

class StradaCasuale {
public:
    StradaCasuale(const ProfiloStrada& profilo);
    // Runs the road; stops at the first step that fails, saying how to
    // replay it.
    void Percorri();

private:
    ProfiloStrada pr_;
    std::mt19937_64 g_;
    Cifre cifre_{g_};
    QTemporaryDir dir_;
    AmbienteCassa a_;
    // A second program that opens the saved files while the walk goes on
    // from the sheet as it was.
    std::unique_ptr<AmbienteCassa> gemello_;
    DesignState& s_ = a_.s;
    int passo_ = 0;
    int salvataggi_ = 0;
    bool tutta_ = false;
    // The texts the builder typed or chose, by field, as the field took them.
    std::map<std::string, std::string> digitati_;
    // Computed texts that came back a digit off after Open (the first few).
    std::string scarti_;  // BW_STRADA_TUTTA: every step printed as it is made
    // The road so far, one line a change, with the boxes it raised.
    std::deque<std::string> storia_;
    std::string cambio_;  // what the current step does
    bool aria_ = false;   // the step changed the air or Rs

    Frmthsm& f() { return a_.foglio(); }
    std::string chiave();  // the box tab's key, or ""
    bool visibile(const std::string& nome);
    void annota(const std::string& testo) { cambio_ += (cambio_.empty() ? "" : "; ") + testo; }

    // --- the changes -------------------------------------------------------
    bool NuovoProgetto();
    bool Aria();
    bool Rs();
    bool Driver();
    bool OpzioneCombo();
    bool VolumeNetto();
    bool Condotti();
    bool FormaCondotto();
    bool SezioneCondotto();
    bool LunghezzaCondotto();
    bool Forma();
    bool Inclinazione();
    bool LarghezzaPosteriore();
    bool Ingombro();
    bool Carta();
    // After a refusal naming the largest net volume or the lowest Qtc:
    // a value just inside it. False for any other box.
    bool AlLimite(const std::string& rifiuto);
    bool AltraPagina();

    // --- the builder's hands -------------------------------------------------
    void scegli(const char* combo, const std::string& voce);
    void scriviCombo(const char* combo, const std::string& testo);
    void scrivi(const char* pagina, const char* campo, const std::string& testo);
    void tornaAllaCassa();
    void tieni(const char* campo, std::string testo);

    // --- Save, Open, and what must hold ---------------------------------------
    void SalvaEApri();
    // The relative precision of a text of the file: none for a text the
    // builder typed (it is the value), otherwise a unit in its last digit
    // over its value (a text cut to its characters lies within that of the
    // value it shows).
    double precisione(const char* campo, const std::string& testo) const;
    // How far (relative) a text of a vented box that Open works out again
    // from the file's texts may move, by what those texts' own digits
    // allow; a negative value for a text Open does not work out again.
    double ricalcolo(const std::string& campo, const DatiProgetto& d) const;
    std::string FileDelPasso(const char* lettera);
    static std::string Byte(const std::string& file);
};

// The value of a unit in the last digit of a number's text ("36.5369",
// "615.709E-06"); 0 when the text is no number.
double UnitaUltimaCifra(const std::string& t);

// The box tab's key of a sheet ("chi" or "ref"), or "" where it has none.
std::string ChiaveCassa(Frmthsm& f);

// The seed and the number of steps of a road: the profile's, or those the
// environment gives (BW_STRADA_SEME, BW_STRADA_PASSI).
ProfiloStrada ProfiloDallAmbiente(ProfiloStrada p);

}  // namespace bw::test
