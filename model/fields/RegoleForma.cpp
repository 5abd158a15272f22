#include "model/fields/RegoleForma.h"

#include <cmath>

#include "model/box/CalcoliCassa.h"
#include "model/box/DimensioniCassa.h"
#include "model/state/Numeri.h"

namespace bw {

using interno::Positivi;

namespace {

// x rounded to two decimals, a half going to the even neighbour.
double ArrotondaDueDecimali(double x)
{
    return std::nearbyint(x * 100) / 100;
}

}  // namespace

std::optional<double> SezioneDaiCampi(FormaCondotto forma, std::string_view diametro,
                                      std::string_view latoB)
{
    double sezione = 0;
    switch (forma) {
    case FormaCondotto::Tondo:
        if (!diametro.empty()) {
            const double r = (Val(diametro) / 100) / 2;
            sezione = PiGreco * r * r;
        }
        break;
    case FormaCondotto::Rettangolare:
        if (!diametro.empty() && !latoB.empty())
            sezione = Val(diametro) * Val(latoB) / 10000;
        break;
    }
    if (!Positivi(sezione))
        return std::nullopt;
    return sezione;
}

bool DimensioniCondottoPresenti(FormaCondotto forma, std::string_view diametro,
                                std::string_view latoB)
{
    switch (forma) {
    case FormaCondotto::Tondo:
        return !diametro.empty();
    case FormaCondotto::Rettangolare:
        return !diametro.empty() && !latoB.empty();
    }
    return false;
}

std::string LatoConStessaSezione(FormaCondotto verso, double sezione)
{
    switch (verso) {
    case FormaCondotto::Rettangolare:
        return FormattaNumero(100 * std::sqrt(sezione));
    case FormaCondotto::Tondo:
        return FormattaNumero(200 * std::sqrt(sezione / PiGreco));
    }
    return {};
}

bool RapportoStandard(std::string_view testo)
{
    return testo == "1.62  1  0.62" || testo == "1.25  1  0.8";
}

double SezioneOrizzontale(double volumeLitri, double altezza)
{
    if (!Positivi(altezza))
        return 0;
    return volumeLitri * 1000 / altezza;
}

bool AngoloAmmesso(double gradi)
{
    return gradi > 0 && gradi <= 30;
}

PianoTrapezio TrapezioDaAngolo(double area, double larghezza, double gradi)
{
    PianoTrapezio t;
    if (const int messaggio = ProfonditaDaAngolo(area, larghezza, gradi, t.P)) {
        t.messaggio = messaggio;
        return t;
    }
    t.LD = 2 * area / t.P - larghezza;
    // A tilt that just closes the walls at the rear leaves no rear panel (a
    // rear width that would show as 0).
    if (!Positivi(ArrotondaUnDecimale(t.LD))) {
        t.messaggio = MessaggioAngolo;
        return t;
    }
    t.testoP = FormattaNumero(ArrotondaUnDecimale(t.P));
    t.testoLD = FormattaNumero(ArrotondaUnDecimale(t.LD));
    return t;
}

PianoLarghezzaPosteriore TrapezioDaLarghezzaPosteriore(double area, double larghezza, double posteriore)
{
    using Caso = PianoLarghezzaPosteriore::Caso;
    PianoLarghezzaPosteriore p;
    if (!Positivi(area, larghezza)) {
        p.messaggio = MessaggioCassa;
        return p;
    }
    if (!Positivi(posteriore)) {
        p.messaggio = MessaggioAngolo;
        return p;
    }
    if (posteriore >= larghezza) {
        p.caso = Caso::AngoloNormale;
        return p;
    }
    const double P = 2 * area / (larghezza + posteriore);
    const double gradi = std::atan(((larghezza - posteriore) / 2) / P) * 180 / PiGreco;
    // A rear width a hair narrower than the front (the width shown cut to
    // 0.1 cm, typed back) leans the walls by less than the tilt field
    // shows: a tilt shown as 0 is no tilt, the box as wide at the rear.
    if (!(ArrotondaDueDecimali(gradi) > 0)) {
        p.caso = Caso::AngoloNormale;
        return p;
    }
    p.caso = Caso::DallaLarghezza;
    p.P = P;
    p.gradi = gradi;
    p.testoP = FormattaNumero(ArrotondaUnDecimale(p.P));
    p.testoGradi = FormattaNumero(ArrotondaDueDecimali(p.gradi));
    return p;
}

}  // namespace bw
