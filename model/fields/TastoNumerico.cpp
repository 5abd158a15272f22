#include "model/fields/TastoNumerico.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/state/Numeri.h"

namespace bw {

namespace {

bool Cifra(int k) { return k >= '0' && k <= '9'; }

Decisione Rifiuto(Variante v)
{
    return {Decisione::Rifiuta, 0, v == Variante::Intera ? MessaggioIntero : MessaggioNumero};
}

// The selection held inside the text (a caret past the end stands at it).
Selezione Entro(std::string_view testo, Selezione sel)
{
    const int n = static_cast<int>(testo.size());
    sel.inizio = std::clamp(sel.inizio, 0, n);
    sel.lunghezza = std::clamp(sel.lunghezza, 0, n - sel.inizio);
    return sel;
}

}  // namespace

Decisione GiudicaTasto(std::string_view testo, Selezione sel, int tasto, Variante v)
{
    const bool guardiaZero = v == Variante::Standard || v == Variante::Intera;
    // A field holding "0" takes a point or Backspace only (and the comma
    // that stands for the point, where commas are points: "0," begins
    // Vas, Sd, Mms, Qes and Qts as a builder types them); for a digit or
    // Enter the message comes before anything else.
    const bool punto = tasto == TastoPunto || (tasto == TastoVirgola && v == Variante::Standard);
    if (guardiaZero && testo == "0" && !punto && tasto != TastoBackspace)
        return {Decisione::Rifiuta, 0, MessaggioNumero};
    // Digits and Backspace always pass.
    if (Cifra(tasto) || tasto == TastoBackspace)
        return {Decisione::Passa};
    // Enter moves on.
    if (tasto == TastoInvio)
        return {Decisione::Avanti};
    // The comma stands for the point: judged as a point typed once the
    // comma has replaced the selection.
    if (tasto == TastoVirgola) {
        if (v == Variante::Intera)
            return Rifiuto(v);
        const std::string dopo = TestoConInserimento(testo, sel, "");
        if (ContienePunto(dopo))
            return Rifiuto(v);
        return {Decisione::Sostituisci, TastoPunto};
    }
    // One point, judged on the whole text before the key; a minus sign
    // only where the field is signed.
    if (tasto == TastoPunto)
        return ContienePunto(testo) ? Rifiuto(v) : Decisione{Decisione::Passa};
    if (tasto == TastoMeno && v == Variante::ConSegno)
        return {Decisione::Passa};
    // Any other key, control characters included.
    return Rifiuto(v);
}

std::string TestoConInserimento(std::string_view testo, Selezione sel, std::string_view inserito)
{
    sel = Entro(testo, sel);
    std::string t(testo.substr(0, static_cast<std::size_t>(sel.inizio)));
    t += inserito;
    t += testo.substr(static_cast<std::size_t>(sel.inizio + sel.lunghezza));
    return t;
}

std::string TestoIncollato(std::string_view incollato, Variante v)
{
    std::string t(incollato);
    if (v != Variante::Intera)
        std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

bool OltreUnDouble(std::string_view testo)
{
    // Val reads a number beyond a double as the largest one.
    return !(std::fabs(Val(testo)) < std::numeric_limits<double>::max());
}

bool TestoAmmesso(std::string_view testo, Variante v)
{
    int punti = 0;
    for (char c : testo) {
        if (c == '.')
            ++punti;
        else if (!(Cifra(c) || (c == '-' && v == Variante::ConSegno)))
            return false;
    }
    return punti <= 1;
}

}  // namespace bw
