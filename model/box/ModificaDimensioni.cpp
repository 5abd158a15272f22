/*
 * Turns typed sizes into a plan without touching the sheet or the stored state, then applies the
 * stored part of a plan in a separate step. PianificaModifica hands the data to the function for
 * the shape, where each computing case checks its inputs, derives the missing sizes, checks those
 * too and then fills in the fields and values. Sizes are in cm and volumes in cm3 throughout, so
 * litres are converted on entry. BoxDaBloccare stands apart and limits which sizes can be typed
 * together.
 */
#include "model/box/ModificaDimensioni.h"

#include <cmath>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/box/DimensioniCassa.h"
#include "model/state/Numeri.h"

namespace bw {

namespace {

// Prismatica has no factors for this text, so while the sheet shows it a single typed dimension
// plans nothing; two typed dimensions still work.
constexpr const char* NonStandard = "Non standard";

// NaN fails the first test and infinity the second.
bool Positivo(double v) { return v > 0 && std::isfinite(v); }

std::string Testo(double cm) { return FormattaNumero(ArrotondaUnDecimale(cm)); }

PianoModifica Rifiuto(int messaggio, std::string campo = {})
{
    // A fresh plan rather than the caller's half-filled one: both closing flags stay false, so a
    // refusal neither moves the focus nor clears DimensioniCambiate.
    PianoModifica p;
    p.esito = EsitoModifica::Rifiuto;
    p.messaggio = messaggio;
    p.campo = std::move(campo);
    return p;
}

// A typed value the case reads, with the editor's box it came from.
struct Letto {
    double valore;
    const char* box;
};

// The refusals that come before any computation: the gross volume, the
// typed values and the stored dimensions the case reads. Nothing when all
// are sound.
std::optional<PianoModifica> Controlla(double V, std::initializer_list<Letto> digitati,
                                       std::initializer_list<double> memorizzati)
{
    // The volume comes first, so without a valid one the user sees 284 even if a typed box is
    // empty too.
    if (!Positivo(V))
        return Rifiuto(MessaggioCassaNonCalcolabile);
    // The first bad value in list order decides which box keeps the focus.
    for (const Letto& x : digitati) {
        if (!Positivo(x.valore))
            return Rifiuto(MessaggioDimensioneZero, x.box);
    }
    for (const double x : memorizzati) {
        if (!Positivo(x))
            return Rifiuto(MessaggioCassaNonCalcolabile);
    }
    return std::nullopt;
}

// The computed dimensions must be sizes: a value beyond any number cannot
// be built (284), one of 0 or less means the typed size does not fit the
// box at this tilt (196 for a trapezoid).
std::optional<PianoModifica> ControllaRisultati(std::initializer_list<double> valori,
                                                int messaggioNonPositivo)
{
    // Two passes, so that a value that is not finite gives 284 even when an earlier one in the
    // list is 0 or less.
    for (const double v : valori) {
        if (!std::isfinite(v))
            return Rifiuto(MessaggioCassaNonCalcolabile);
    }
    for (const double v : valori) {
        if (!(v > 0))
            return Rifiuto(messaggioNonPositivo);
    }
    return std::nullopt;
}

constexpr Letto Larghezza(double v) { return {v, "txtLmanual"}; }
constexpr Letto Altezza(double v) { return {v, "txtHmanual"}; }
constexpr Letto Profondita(double v) { return {v, "txtPmanual"}; }

PianoModifica Prismatica(const DatiModifica& d, const DimensioniInterneCassa& s)
{
    PianoModifica piano;
    // Set before any case is chosen, so the early returns that compute nothing still carry it.
    piano.azzeraDimensioniCambiate = true;
    const bool l = d.LarghezzaModificata, h = d.AltezzaModificata, p = d.ProfonditaModificata;
    const double V = d.volumeLordo * 1000;
    double L = 0, H = 0, P = 0;

    // If all three are flagged, width and height win and the typed depth is recomputed.
    if ((l && h) || (l && p) || (h && p)) {
        // Two typed dimensions give the third.
        if (l && h) {
            if (auto r = Controlla(V, {Larghezza(d.L), Altezza(d.H)}, {}))
                return *r;
            // For example, 27 litres with L = 30 and H = 45 gives P = 27000 / 1350 = 20.
            L = d.L, H = d.H, P = V / (L * H);
        } else if (l && p) {
            if (auto r = Controlla(V, {Larghezza(d.L), Profondita(d.P)}, {}))
                return *r;
            L = d.L, P = d.P, H = V / (L * P);
        } else {
            if (auto r = Controlla(V, {Altezza(d.H), Profondita(d.P)}, {}))
                return *r;
            H = d.H, P = d.P, L = V / (H * P);
        }
    } else if (l || h || p) {
        // One typed dimension and the side ratio give the other two.
        double r = 0, R = 0;
        if (d.rapporto == "1.62  1  0.62")
            r = 0.62, R = 1.62;
        else if (d.rapporto == "1.25  1  0.8")
            r = 0.8, R = 1.25;
        else
            return piano;
        const Letto x = l ? Larghezza(d.L) : h ? Altezza(d.H) : Profondita(d.P);
        const double memorizzato = l ? s.LarghezzaCassa : h ? s.AltezzaCassa : s.ProfonditaCassa;
        // An exact comparison with the unrounded stored value: a stored 27.144 is shown as 27.1,
        // and typing 27.1 counts as shrinking. It comes before Controlla, so an unchanged value
        // ends quietly even when the volume is invalid.
        if (x.valore == memorizzato)
            return piano;
        if (auto rifiuto = Controlla(V, {x}, {memorizzato}))
            return *rifiuto;
        const bool cresce = x.valore > memorizzato;
        // Side of the square whose area is the face left over. Below, one side is multiplied and
        // the other divided by the same factor, so their product stays V / x and the volume is
        // kept.
        const double lato = std::sqrt(V / x.valore);
        // With 27 litres, a width going from 30 to 40 and r = 0.62, lato is 25.98, the height 41.9
        // and the depth 16.1.
        const double grande = cresce ? lato / r : lato * R;  // the other face dimension
        const double piccola = cresce ? lato * r : lato / R;
        if (l)
            L = x.valore, H = grande, P = piccola;
        else if (h)
            H = x.valore, L = grande, P = piccola;
        else
            P = x.valore, L = piccola, H = grande;
    } else {
        return piano;
    }

    // Valid inputs can still overflow or underflow in the products and quotients above.
    if (auto r = ControllaRisultati({L, H, P}, MessaggioCassaNonCalcolabile))
        return *r;
    piano.esito = EsitoModifica::Scrivi;
    piano.campi = {{"txtl", Testo(L)}, {"txth", Testo(H)}, {"txtp", Testo(P)}, {"cmbrappo", NonStandard}};
    piano.LarghezzaCassa = L;
    piano.AltezzaCassa = H;
    piano.ProfonditaCassa = P;
    return piano;
}

PianoModifica Trapezoidale(const DatiModifica& d, const DimensioniInterneCassa& s)
{
    PianoModifica piano;
    piano.fuocoGradi = true;
    piano.azzeraDimensioniCambiate = true;
    const bool l = d.LarghezzaModificata, h = d.AltezzaModificata, p = d.ProfonditaModificata;
    const double V = d.volumeLordo * 1000;
    // The depth of this shape is ProfonditaTrapezio; ProfonditaCassa is neither read nor planned
    // here.
    const double L0 = s.LarghezzaCassa, H0 = s.AltezzaCassa, P0 = s.ProfonditaTrapezio,
                 LD0 = s.LarghezzaPosteriore;
    const double t = std::tan(d.gradi * PiGreco / 180);

    // The rear width after a change of depth, the tilt kept.
    const auto posterioreDaProfondita = [&](double P) {
        // With t = 0.1, a box 5 cm deeper has a rear 1 cm narrower.
        return P > P0 ? LD0 - 2 * t * (P - P0) : LD0 + 2 * t * (P0 - P);
    };
    // The depth for a section and a front width at the tilt, or its refusal.
    double P = 0;
    const auto profondita = [&](double area, double larghezza) {
        // Fills the captured P, which holds a depth only after a return of 0.
        return ProfonditaDaAngolo(area, larghezza, d.gradi, P);
    };
    const auto tiltValido = [&]() -> std::optional<PianoModifica> {
        if (!Positivo(t))
            return Rifiuto(MessaggioCassaNonCalcolabile);
        return std::nullopt;
    };

    // Also taken when all three are flagged; the typed depth is then ignored.
    if (l && h) {
        // The tilt is tested only if Controlla found nothing, so r holds the first refusal and an
        // empty box is reported before a bad tilt.
        if (auto r = Controlla(V, {Larghezza(d.L), Altezza(d.H)}, {}); r || (r = tiltValido()))
            return *r;
        const double A = V / d.H;
        if (const int e = profondita(A, d.L))
            return Rifiuto(e);
        // From A = P (L + LD) / 2. With A = 1000, L = 40 and t = 0.1, P is 26.8 and LD 34.6.
        const double LD = 2 * A / P - d.L;
        // ProfonditaDaAngolo accepts walls that just meet at the rear; the resulting LD of 0 is
        // refused here.
        if (auto r = ControllaRisultati({P, LD}, MessaggioAngoloTroppoElevato))
            return *r;
        piano.campi = {{"txtl", Testo(d.L)}, {"txth", Testo(d.H)}, {"txtp", Testo(P)}, {"txtld", Testo(LD)}};
        piano.LarghezzaCassa = d.L;
        piano.AltezzaCassa = d.H;
        piano.ProfonditaTrapezio = P;
        piano.LarghezzaPosteriore = LD;
    } else if (h && p) {
        if (auto r = Controlla(V, {Altezza(d.H), Profondita(d.P)}, {L0, P0, LD0}); r || (r = tiltValido()))
            return *r;
        const double LD1 = posterioreDaProfondita(d.P);
        // The width the volume asks for, its change shared by front and rear.
        const double Lw = 2 * V / (d.H * d.P) - LD1;
        // Moving both widths by half the difference keeps L - LD, and so the tilt. From L0 = 40,
        // LD0 = 36, P0 = 20 and t = 0.1, typing H = 40 and P = 25 for 40 litres gives LD1 = 35, Lw
        // = 45, then L = 42.5 and LD = 37.5.
        const double scarto = Lw - L0;
        const double LD = LD1 + scarto / 2;
        const double L = Lw - scarto / 2;
        if (auto r = ControllaRisultati({L, LD}, MessaggioAngoloTroppoElevato))
            return *r;
        piano.campi = {{"txtl", Testo(L)}, {"txth", Testo(d.H)}, {"txtp", Testo(d.P)}, {"txtld", Testo(LD)}};
        piano.LarghezzaCassa = L;
        piano.AltezzaCassa = d.H;
        piano.ProfonditaTrapezio = d.P;
        piano.LarghezzaPosteriore = LD;
    } else if (l && !p) {
        // The height is not flagged here, so the stored one is used and must be valid; its field
        // and stored value stay out of the plan.
        if (auto r = Controlla(V, {Larghezza(d.L)}, {H0}); r || (r = tiltValido()))
            return *r;
        const double A = V / H0;
        if (const int e = profondita(A, d.L))
            return Rifiuto(e);
        const double LD = 2 * A / P - d.L;
        if (auto r = ControllaRisultati({P, LD}, MessaggioAngoloTroppoElevato))
            return *r;
        piano.campi = {{"txtl", Testo(d.L)}, {"txtp", Testo(P)}, {"txtld", Testo(LD)}};
        piano.LarghezzaCassa = d.L;
        piano.ProfonditaTrapezio = P;
        piano.LarghezzaPosteriore = LD;
    } else if (h) {
        // P0 and LD0 are not required, because both are derived anew from the section and the
        // stored width.
        if (auto r = Controlla(V, {Altezza(d.H)}, {L0}); r || (r = tiltValido()))
            return *r;
        const double A = V / d.H;
        if (const int e = profondita(A, L0))
            return Rifiuto(e);
        const double LD = 2 * A / P - L0;
        if (auto r = ControllaRisultati({P, LD}, MessaggioAngoloTroppoElevato))
            return *r;
        // Here the rear width precedes the depth, unlike in the other cases; the order of this
        // list is the order of writing.
        piano.campi = {{"txth", Testo(d.H)}, {"txtld", Testo(LD)}, {"txtp", Testo(P)}};
        piano.AltezzaCassa = d.H;
        piano.ProfonditaTrapezio = P;
        piano.LarghezzaPosteriore = LD;
    } else if (p && !l) {
        if (auto r = Controlla(V, {Profondita(d.P)}, {L0, P0, LD0}); r || (r = tiltValido()))
            return *r;
        const double LD = posterioreDaProfondita(d.P);
        // From V = H P (L0 + LD) / 2: 40 litres with P = 25, LD = 35 and L0 = 40 gives H = 42.7.
        // LD is checked on its own below because a negative one can still leave H positive.
        const double H = 2 * V / ((LD + L0) * d.P);
        if (auto r = ControllaRisultati({LD, H}, MessaggioAngoloTroppoElevato))
            return *r;
        piano.campi = {{"txth", Testo(H)}, {"txtp", Testo(d.P)}, {"txtld", Testo(LD)}};
        piano.AltezzaCassa = H;
        piano.ProfonditaTrapezio = d.P;
        piano.LarghezzaPosteriore = LD;
    } else {
        // The outcome stays Niente, but both closing flags set at the top remain in force.
        return piano;  // width and depth without the height, or nothing edited
    }
    piano.esito = EsitoModifica::Scrivi;
    piano.campi.push_back({"cmbrappo", NonStandard});
    return piano;
}

}  // namespace

PianoModifica PianificaModifica(const DatiModifica& d, const DimensioniInterneCassa& s)
{
    switch (d.forma) {
    case FormaCassa::Prismatica:
        return Prismatica(d, s);
    case FormaCassa::Trapezoidale:
        return Trapezoidale(d, s);
    case FormaCassa::Nessuna:
        break;
    }
    // The default plan has both flags false, so DimensioniCambiate is left alone for an unknown
    // shape.
    return {};
}

std::vector<std::string> BoxDaBloccare(std::string_view lasciato, FormaCassa forma, bool L, bool H,
                                       bool P)
{
    const bool trapezio = forma == FormaCassa::Trapezoidale;
    const bool prisma = forma == FormaCassa::Prismatica;
    std::vector<std::string> bloccati;
    if (lasciato == "txtLmanual") {
        // One edited width is enough to lock the depth, since Trapezoidale has no case for those
        // two without the height.
        if (trapezio && L)
            bloccati.push_back("txtPmanual");
        else if (prisma && L && H)
            bloccati.push_back("txtPmanual");
        else if (prisma && L && P)
            bloccati.push_back("txtHmanual");
    } else if (lasciato == "txtPmanual") {
        if (trapezio && P)
            bloccati.push_back("txtLmanual");
        else if (prisma && P && H)
            bloccati.push_back("txtLmanual");
        else if (prisma && P && L)
            bloccati.push_back("txtHmanual");
    } else if (lasciato == "txtHmanual") {
        // Two independent tests with no regard to shape: if all three boxes differ, both depth and
        // width are locked.
        if (L && H)
            bloccati.push_back("txtPmanual");
        if (P && H)
            bloccati.push_back("txtLmanual");
    }
    return bloccati;
}

void ApplicaModifica(DimensioniInterneCassa& dim, StatoProgetto& progetto, const PianoModifica& p)
{
    if (p.esito != EsitoModifica::Rifiuto) {
        // An absent value means the case did not compute it, and the stored one is kept.
        if (p.LarghezzaCassa)
            dim.LarghezzaCassa = *p.LarghezzaCassa;
        if (p.AltezzaCassa)
            dim.AltezzaCassa = *p.AltezzaCassa;
        if (p.ProfonditaCassa)
            dim.ProfonditaCassa = *p.ProfonditaCassa;
        if (p.ProfonditaTrapezio)
            dim.ProfonditaTrapezio = *p.ProfonditaTrapezio;
        if (p.LarghezzaPosteriore)
            dim.LarghezzaPosteriore = *p.LarghezzaPosteriore;
    }
    // Outside the outcome test, so a plan that computed nothing can clear the flag as well.
    if (p.azzeraDimensioniCambiate)
        progetto.DimensioniCambiate = false;
}

}  // namespace bw
