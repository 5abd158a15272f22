#include "model/tools/RispostaFiltro.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/state/Numeri.h"

namespace bw {

namespace {

const double AngoloRetto = std::atan(1.0) + std::atan(1.0);
const double GradiPerRadiante = 180 / PiGreco;

// The sections of a low pass of `ordine` 1 .. 4, normalised to its corner:
// one first-order section when the order is odd, and second-order sections
// s^2 + k s + 1 of the dampings k. Butterworth spreads its poles on the unit
// circle (k = 2 sin((2m - 1) pi / 2n); 1.4142 for the second order, as the
// tool has always used it); "Bessel" puts all of them on the real axis at
// the corner (k = 2: two coincident poles).
struct Sezioni {
    bool primoOrdine = false;
    int quante = 0;
    double k[2] = {0, 0};
};

Sezioni SezioniDi(bool butterworth, int ordine)
{
    Sezioni s;
    s.primoOrdine = ordine % 2 == 1;
    s.quante = ordine / 2;
    if (butterworth) {
        if (ordine == 2)
            s.k[0] = 1.4142;
        else if (ordine == 3)
            s.k[0] = 1;
        else if (ordine == 4) {
            s.k[0] = 0.765366864730180;  // 2 sin(pi / 8)
            s.k[1] = 1.847759065022573;  // 2 sin(3 pi / 8)
        }
    } else {
        s.k[0] = 2;
        s.k[1] = 2;
    }
    return s;
}

// Phase (radians) of the low pass made of these sections, in r = corner / f.
double FaseBassa(const Sezioni& s, double r)
{
    double fase = 0;
    if (s.primoOrdine)
        fase += std::atan(r) - AngoloRetto;
    for (int m = 0; m < s.quante; ++m)
        fase += std::atan((r - 1 / r) / s.k[m]) - AngoloRetto;
    return fase;
}

// Phase (radians) of the high pass made of these sections, in r = f / corner.
double FaseAlta(const Sezioni& s, double r)
{
    double fase = 0;
    if (s.primoOrdine)
        fase += AngoloRetto - std::atan(r);
    for (int m = 0; m < s.quante; ++m)
        fase += AngoloRetto - std::atan((r - 1 / r) / s.k[m]);
    return fase;
}

// 1 / |H|^2 of the low pass of order n in w = f / corner (for the high
// pass, w = corner / f).
double InversoQuadrato(bool butterworth, int n, double w)
{
    if (butterworth)
        return 1 + std::pow(w, 2 * n);
    return std::pow(1 + w * w, n);
}

// 20 log10(1 / sqrt(x)): the level of a section whose 1 / |H|^2 is x; no
// number when x is not a positive number.
double LivelloDa(double x)
{
    const auto l = Log10(1 / std::sqrt(x));
    return l ? 20 * *l : std::nan("");
}

// 10 log10(N / D) of a biquad; no number when the ratio is not positive.
double LivelloRapporto(double N, double D)
{
    const auto l = Log10(N / D);
    return l ? 10 * *l : std::nan("");
}

// Degrees from -180 up to (not including) 180, as the phase graph keeps them.
// A fourth-order section crosses half a turn exactly at its corner; the
// rounding of the sum may put it a hair below -180, which stays -180 rather
// than jumping to +180.
double Gradi(double radianti)
{
    double g = radianti * GradiPerRadiante;
    if (!std::isfinite(g))
        return g;
    g = std::fmod(g, 360.0);
    if (g >= 180)
        g -= 360;
    if (g < -180)
        g = g > -180 - 1e-9 ? -180 : g + 360;
    return g;
}

bool Positivo(double v) { return v > 0 && std::isfinite(v); }

bool UsaFt(GenereFiltro g)
{
    switch (g) {
    case GenereFiltro::ButterworthPassaAlto:
    case GenereFiltro::BesselPassaAlto:
    case GenereFiltro::ScaffaleAlto:
        return false;
    default:
        return true;
    }
}

bool UsaFinf(GenereFiltro g)
{
    switch (g) {
    case GenereFiltro::ButterworthPassaAlto:
    case GenereFiltro::BesselPassaAlto:
    case GenereFiltro::ButterworthPassaBanda:
    case GenereFiltro::BesselPassaBanda:
    case GenereFiltro::ScaffaleAlto:
        return true;
    default:
        return false;
    }
}

bool UsaQ(GenereFiltro g)
{
    return g == GenereFiltro::ScaffaleBasso || g == GenereFiltro::ScaffaleAlto ||
           g == GenereFiltro::Picco;
}

bool UsaOrdine(GenereFiltro g) { return !UsaQ(g); }

PianoFiltro Rifiuto(EsitoFiltro e, int messaggio, std::string campo = {})
{
    PianoFiltro p;
    p.esito = e;
    p.messaggio = messaggio;
    p.campo = std::move(campo);
    return p;
}

}  // namespace

std::optional<GenereFiltro> GenereDelFiltro(std::string_view tipo, std::string_view allineamento)
{
    using G = GenereFiltro;
    struct Voce {
        std::string_view tipo, allineamento;
        G genere;
    };
    static constexpr Voce voci[] = {
        {"Low Pass", "Butterworth", G::ButterworthPassaBasso},
        {"Hi Pass", "Butterworth", G::ButterworthPassaAlto},
        {"Band Pass", "Butterworth", G::ButterworthPassaBanda},
        {"Low Pass", "Bessel", G::BesselPassaBasso},
        {"Hi Pass", "Bessel", G::BesselPassaAlto},
        {"Band Pass", "Bessel", G::BesselPassaBanda},
        {"Low Pass", "Shelving", G::ScaffaleBasso},
        {"Hi Pass", "Shelving", G::ScaffaleAlto},
    };
    for (const Voce& v : voci) {
        if (v.tipo == tipo && v.allineamento == allineamento)
            return v.genere;
    }
    if (allineamento == "Peaking")
        return G::Picco;
    return std::nullopt;
}

PuntoFiltro RispostaFiltro(GenereFiltro g, const DatiFiltro& d, double f)
{
    using G = GenereFiltro;
    const double Ft = d.Ft, Finf = d.Finf, Q = d.Q;
    const int n = d.OrdineFiltro;
    const float G40 = d.Guadagno + 40.0f;  // formed in single precision
    PuntoFiltro p;

    switch (g) {
    case G::ButterworthPassaBasso:
    case G::BesselPassaBasso: {
        const bool bw = g == G::ButterworthPassaBasso;
        p.livello = LivelloDa(InversoQuadrato(bw, n, f / Ft)) + G40;
        p.fase = Gradi(FaseBassa(SezioniDi(bw, n), Ft / f));
        break;
    }
    case G::ButterworthPassaAlto:
    case G::BesselPassaAlto: {
        const bool bw = g == G::ButterworthPassaAlto;
        p.livello = LivelloDa(InversoQuadrato(bw, n, Finf / f)) + G40;
        p.fase = Gradi(FaseAlta(SezioniDi(bw, n), f / Finf));
        break;
    }
    case G::ButterworthPassaBanda:
    case G::BesselPassaBanda: {
        const bool bw = g == G::ButterworthPassaBanda;
        const Sezioni s = SezioniDi(bw, n);
        p.livello = LivelloDa(InversoQuadrato(bw, n, Finf / f)) + G40 +
                    LivelloDa(InversoQuadrato(bw, n, f / Ft));
        p.fase = Gradi(FaseAlta(s, f / Finf) + FaseBassa(s, Ft / f));
        break;
    }
    case G::ScaffaleBasso: {
        // A (s^2 + sqrt(A)/Q s + A) / (A s^2 + sqrt(A)/Q s + 1), s = j w.
        const double A = std::pow(10.0, d.Guadagno / 40.0);
        const double w = f / Ft, w2 = w * w, rA = std::sqrt(A);
        const double R1 = A * A - A * w2, I1 = rA * A * w / Q;  // numerator
        const double R2 = 1 - A * w2, I2 = rA * w / Q;          // denominator
        p.livello = LivelloRapporto(R1 * R1 + I1 * I1, R2 * R2 + I2 * I2) + 40;
        const double X = I2 * R1 - R2 * I1, Y = I2 * I1 + R2 * R1;
        // The whole circle: a cut leads where a boost lags.
        p.fase = Gradi(std::atan2(-X, Y));
        break;
    }
    case G::ScaffaleAlto: {
        // A (A s^2 + sqrt(A)/Q s + 1) / (s^2 + sqrt(A)/Q s + A), s = j w.
        const double A = std::pow(10.0, d.Guadagno / 40.0);
        const double w = f / Finf, w2 = w * w, rA = std::sqrt(A);
        const double R1 = A - A * A * w2, I1 = rA * A * w / Q;
        const double R2 = A - w2, I2 = rA * w / Q;
        p.livello = LivelloRapporto(R1 * R1 + I1 * I1, R2 * R2 + I2 * I2) + 40;
        const double X = R2 * I1 - I2 * R1, Y = I2 * I1 + R2 * R1;
        p.fase = Gradi(std::atan2(X, Y));
        break;
    }
    case G::Picco: {
        // (s^2 + A/Q s + 1) / (s^2 + s/(A Q) + 1), s = j w.
        const double A = std::pow(10.0, d.Guadagno / 40.0);
        const double w = f / Ft, w2 = w * w;
        const double R = 1 - w2, I1 = A * w / Q, I2 = w / (Q * A);
        p.livello = LivelloRapporto(R * R + I1 * I1, R * R + I2 * I2) + 40;
        const double X = (I1 - I2) * R, Y = R * R + I2 * I1;  // Y > 0 for every w > 0
        p.fase = Gradi(std::atan(X / Y));
        break;
    }
    }
    return p;
}

PianoFiltro PianificaFiltro(const DatiFiltro& d)
{
    const std::optional<GenereFiltro> genere = GenereDelFiltro(d.TipoFiltro, d.Allineamento);

    // The boxes the filter reads, in the tool's focus order.
    if (genere) {
        if (UsaQ(*genere) && !Positivo(d.Q))
            return Rifiuto(EsitoFiltro::ValoreZero, MessaggioValoreZero, "cmbQ");
        if (UsaFt(*genere) && !Positivo(d.Ft))
            return Rifiuto(EsitoFiltro::ValoreZero, MessaggioValoreZero, "txtft");
        if (UsaFinf(*genere) && !Positivo(d.Finf))
            return Rifiuto(EsitoFiltro::ValoreZero, MessaggioValoreZero, "txtFinf");
    }
    // A band pass needs its upper corner above the lower one.
    if (d.TipoFiltro == "Band Pass" && !(d.Ft > d.Finf) && d.Allineamento != "Peaking")
        return Rifiuto(EsitoFiltro::TaglioInvertito, MessaggioTaglioInvertito);
    // Something to compute.
    if (!genere || (UsaOrdine(*genere) && (d.OrdineFiltro < 1 || d.OrdineFiltro > 4)))
        return Rifiuto(EsitoFiltro::NessunFiltro, 0);

    // The curves.
    interno::PulisciRegistriVettoriali();
    PianoFiltro p;
    const auto elementi = static_cast<std::size_t>(PuntiRisposta) + 1;
    p.FiltroX.assign(elementi, 0.0);
    p.FiltroY.assign(elementi, 0.0);
    p.FiltroFaseX.assign(elementi, 0.0);
    p.FiltroFase.assign(elementi, 0.0);
    double f = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(PuntiRisposta); ++i) {
        f = f + PassoFrequenza;
        const PuntoFiltro punto = RispostaFiltro(*genere, d, f);
        if (!std::isfinite(punto.livello) || !std::isfinite(punto.fase))
            return Rifiuto(EsitoFiltro::Valori, MessaggioFiltroNonCalcolabile);
        p.FiltroX[i] = 20 * *Log10(f);
        p.FiltroFaseX[i] = p.FiltroX[i];
        p.FiltroY[i] = punto.livello;
        p.FiltroFase[i] = punto.fase;
    }
    return p;
}

void ApplicaFiltro(CurveGrafici& curve, AltezzeGrafici& altezze, PianoFiltro&& p)
{
    curve.FiltroX = std::move(p.FiltroX);
    curve.FiltroY = std::move(p.FiltroY);
    curve.FiltroFaseX = std::move(p.FiltroFaseX);
    curve.FiltroFase = std::move(p.FiltroFase);
    double massimo = 0;
    const std::size_t punti = std::min(curve.CassaY.size(), static_cast<std::size_t>(PuntiRisposta));
    for (std::size_t i = 0; i < punti; ++i) {
        if (curve.CassaY[i] > massimo && std::isfinite(curve.CassaY[i]))
            massimo = curve.CassaY[i];
    }
    altezze.OffsetGrafico = OffsetDaMassimo(massimo);
}

}  // namespace bw
