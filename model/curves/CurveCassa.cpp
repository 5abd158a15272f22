#include "model/curves/CurveCassa.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/state/Finestre.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"

namespace bw {

using interno::ModuloChiusa;
using interno::ModuloReflex;
using interno::Positivi;

namespace {

constexpr double PressioneRiferimento = 2e-5;  // Pa, 0 dB SPL
const double Radice2 = std::sqrt(2.0);          // peak of a sine from its RMS value
const double GradiPerRadiante = 180 / PiGreco;

// Fills a curve of `punti` points: f starts at `inizio` and grows by
// 0.7324 Hz before each point (a running sum, as on every graph of the
// program); X = 20 log10 f, Y = valore(f). Stops at the first point that
// cannot be computed.
template <class Valore>
EsitoCurva Riempi(int punti, double inizio, CurvaCalcolata& c, Valore valore)
{
    interno::PulisciRegistriVettoriali();
    c.x.assign(static_cast<std::size_t>(punti) + 1, 0.0);
    c.y.assign(static_cast<std::size_t>(punti) + 1, 0.0);
    c.massimo = 0;
    double f = inizio;
    for (int i = 0; i < punti; ++i) {
        f = f + PassoFrequenza;
        const auto lf = Log10(f);
        if (!lf)
            return EsitoCurva::Logaritmo;
        double y = 0;
        if (const EsitoCurva e = valore(f, y); e != EsitoCurva::Ok)
            return e;
        if (!std::isfinite(y))
            return EsitoCurva::Valori;
        const auto k = static_cast<std::size_t>(i);
        c.x[k] = 20 * *lf;
        c.y[k] = y;
        if (y > c.massimo)
            c.massimo = y;
    }
    return EsitoCurva::Ok;
}

// 10 log10 v, or a logarithm failure.
EsitoCurva Decibel(double v, double& db)
{
    const auto l = Log10(v);
    if (!l)
        return EsitoCurva::Logaritmo;
    db = 10 * *l;
    return EsitoCurva::Ok;
}

// Level (dB SPL at 1 m, half space) of one watt of acoustic power, taken as
// the round 112 dB (10 log10(rho c / (2 pi p0^2)) is 112.1 dB in room air).
constexpr double LivelloUnWattAcustico = 112;

// A graph height from a curve's largest value: that value rounded (a half
// to the even neighbour) plus `margine`. A value no graph could hold is no
// height.
bool Altezza(double massimo, int margine, int& H)
{
    if (!(massimo < 1e9))
        return false;
    H = OffsetDaMassimo(massimo, margine);
    return true;
}

// Shows the message of a refused curve; true when the curve was refused.
// The box procedures' messages serve all but the power's.
bool Rifiutata(Modello& m, EsitoCurva e)
{
    using interno::Esito;
    switch (e) {
    case EsitoCurva::Ok:
        return false;
    case EsitoCurva::Potenza:
        m.msg.show(m.str(136), m.str(108), Icon::Critical);
        return true;
    case EsitoCurva::Logaritmo:
        return interno::Fallito(m, Esito::Logaritmo);
    case EsitoCurva::Valori:
        return interno::Fallito(m, Esito::Cassa);
    case EsitoCurva::Condotto:
        return interno::Fallito(m, Esito::Condotto);
    }
    return true;
}

Aria AriaDi(const CondizioniAria& s) { return {s.DensitaAria, s.VelSuono}; }

bool PotenzaValida(double P) { return P > 0 && std::isfinite(P); }

// The SPL or maximum-SPL graph: grid at the height H, then the curve.
void DisegnaSpl(Modello& m, const char* finestra, const Curva& X, const Curva& Y, int H)
{
    Immagine& pic = m.finestre.Picture(finestra, "pctgrafspl");
    Immagine& striscia = m.finestre.Picture(finestra, "pctvalori");
    Etichette& lbl1 = m.finestre.Labels(finestra, "lbl1");
    DisegnaGrigliaSpl(H, lbl1, pic, striscia);
    DisegnaCurva2(X, Y, H, pic, ColoreNero);
}

// The excursion graph: grid with the sheet's Xmax, then the curve.
void DisegnaEscursione(Modello& m, const CurvaCalcolata& c)
{
    const double xmax = Val(m.sheet().Text("txtxmax"));
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmescursione, "pctgrafex");
    Etichette& lbl1 = m.finestre.Labels(NomeFinestra::frmescursione, "lbl1");
    DisegnaGrigliaEscursione(AltezzaEscursione, lbl1, pic, xmax);
    DisegnaCurva2(c.x, c.y, AltezzaEscursione, pic, ColoreNero);
}

void DisegnaFase(Modello& m)
{
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmFase, "pctgrafFase");
    DisegnaGrigliaFase(pic);
    DisegnaCurva2(m.s.FaseX, m.s.FaseY, AltezzaFase, pic, ColoreNero);
}

// Reference level of the 1 W curve: one driver's level plus the drivers'.
EsitoCurva Riferimento(Modello& m, double Fs, double V, double Qes, double& R)
{
    if (m.s.NumDriver <= 0)
        return EsitoCurva::Valori;
    double L1 = 0;
    if (const EsitoCurva e = LivelloUnWatt(AriaDi(m.s), Fs, V, Qes, L1); e != EsitoCurva::Ok)
        return e;
    R = L1 + LivelloDriver(m.s.NumDriver, m.s.Collegamento);
    return EsitoCurva::Ok;
}

// Reference level at the power P: the 1 W level plus 10 log10 P.
EsitoCurva RiferimentoMax(Modello& m, double Fs, double V, double Qes, double P, double& R)
{
    if (!PotenzaValida(P))
        return EsitoCurva::Potenza;
    double R1 = 0, LP = 0;
    if (const EsitoCurva e = Riferimento(m, Fs, V, Qes, R1); e != EsitoCurva::Ok)
        return e;
    if (const EsitoCurva e = Decibel(P, LP); e != EsitoCurva::Ok)
        return e;
    R = R1 + LP;
    return EsitoCurva::Ok;
}

// Stores a 1 W curve, its reference level and its graph height, and draws it.
bool ApplicaSpl(Modello& m, CurvaCalcolata&& c, double R)
{
    int H = 0;
    if (!Altezza(c.massimo, 10, H))
        return !Rifiutata(m, EsitoCurva::Valori);
    DesignState& s = m.s;
    s.SplRiferimento = R;
    s.SplX = std::move(c.x);
    s.SplY = std::move(c.y);
    s.OffsetGraficoSpl = H;
    DisegnaSpl(m, NomeFinestra::frmspl, s.SplX, s.SplY, H);
    return true;
}

// Stores the maximum-SPL reference level and graph height, draws the curve
// and leaves the maximum-SPL arrays empty.
bool ApplicaSplMax(Modello& m, CurvaCalcolata&& c, double R)
{
    int H = 0;
    if (!Altezza(c.massimo, 10, H))
        return !Rifiutata(m, EsitoCurva::Valori);
    DesignState& s = m.s;
    s.SplMaxRiferimento = R;
    s.SplMaxX = std::move(c.x);
    s.SplMaxY = std::move(c.y);
    s.OffsetGraficoSplMax = H;
    DisegnaSpl(m, NomeFinestra::frmsplMax, s.SplMaxX, s.SplMaxY, H);
    s.SplMaxX.clear();
    s.SplMaxY.clear();
    return true;
}

}  // namespace

// --- Pure computations ----------------------------------------------------

EsitoCurva LivelloUnWatt(const Aria& aria, double Fs, double V, double Qes, double& livello)
{
    const double rho = aria.densita, c = aria.velSuono;
    if (!Positivi(rho, c, Fs, V, Qes))
        return EsitoCurva::Valori;
    // Reference efficiency of one driver in half space.
    const double eta0 = (4 * PiGreco * PiGreco / (c * c * c)) * Fs * Fs * Fs * (V / Qes);
    double Leta = 0, Lpi = 0, Lp0 = 0;
    if (const EsitoCurva e = Decibel(eta0, Leta); e != EsitoCurva::Ok)
        return e;
    if (const EsitoCurva e = Decibel(1 / DuePi, Lpi); e != EsitoCurva::Ok)
        return e;
    if (const EsitoCurva e =
            Decibel(PressioneRiferimento * PressioneRiferimento / (rho * c * 1e-12), Lp0);
        e != EsitoCurva::Ok)
        return e;
    // 10 log10(eta0 rho c / (2 pi p0^2)): the SPL at 1 m of eta0 watts
    // radiated into half space.
    livello = Leta + (Lpi + 120) - Lp0;
    return std::isfinite(livello) ? EsitoCurva::Ok : EsitoCurva::Valori;
}

double LivelloDriver(int NumDriver, const std::string& Collegamento)
{
    if (Collegamento == "series" || NumDriver <= 0)
        return 0;
    return 20 * Log10(NumDriver).value_or(0);
}

EsitoCurva CalcolaSplChiusa(double Qtc, double Fc, double R, CurvaCalcolata& c)
{
    if (!Positivi(Qtc, Fc) || !std::isfinite(R))
        return EsitoCurva::Valori;
    const double q2 = Qtc * Qtc;
    return Riempi(PuntiSpl, 0, c, [&](double f, double& y) {
        const double k = f / Fc;
        double db = 0;
        const EsitoCurva e = Decibel(ModuloChiusa(k * k, q2), db);
        y = db + R;
        return e;
    });
}

EsitoCurva CalcolaSplReflex(double Fs, double VasT, double Qts, double Fb, double Vb, double QL,
                            double R, CurvaCalcolata& c)
{
    if (!Positivi(Fs, VasT, Qts, Fb, Vb, QL) || !std::isfinite(R))
        return EsitoCurva::Valori;
    const ModuloReflex H(Fs, Fb, Qts, QL, VasT / Vb);
    return Riempi(PuntiSpl, 0, c, [&](double f, double& y) {
        const double k = f / Fs;
        double db = 0;
        const EsitoCurva e = Decibel(H(k * k), db);
        y = db + R;
        return e;
    });
}

EsitoCurva CalcolaEscursioneChiusa(const Aria& aria, const DatiEscursioneChiusa& d,
                                   CurvaCalcolata& c)
{
    if (!PotenzaValida(d.Pdriver))
        return EsitoCurva::Potenza;
    const double rho = aria.densita, vs = aria.velSuono;
    if (!Positivi(rho, vs, d.V, d.Qes, d.Sd, d.Fs, d.Fc, d.Qtc, d.alfa))
        return EsitoCurva::Valori;
    // Static peak excursion of the driver in the box (mm).
    const double k1 = std::sqrt(d.Pdriver / DuePi) / d.Sd;
    const double k2 = std::sqrt(d.V / (vs * vs * d.Qes * d.Fs * rho));
    const double statica = 1000 * Radice2 * k1 * k2 / (1 + d.alfa);
    const double q2 = d.Qtc * d.Qtc;
    return Riempi(PuntiEscursione, 0, c, [&](double f, double& y) {
        const double k = f / d.Fc;
        const double x = k * k;
        const double e = statica / std::sqrt(x / q2 + (1 - x) * (1 - x));
        // Above the top of the graph the curve runs along its top edge.
        y = std::min(e, double(AltezzaEscursione));
        return EsitoCurva::Ok;
    });
}

EsitoCurva CalcolaEscursioneReflex(const Aria& aria, const DatiEscursioneReflex& d,
                                   CurvaCalcolata& c)
{
    if (!PotenzaValida(d.P))
        return EsitoCurva::Potenza;
    const double rho = aria.densita, vs = aria.velSuono;
    const double VasT = d.NumDriver * d.V;
    if (!Positivi(rho, vs, d.V, VasT, d.Qts, d.Sd, d.Fb, d.Fs, d.Vapp, d.QL, d.Qes))
        return EsitoCurva::Valori;
    const ModuloReflex H(d.Fs, d.Fb, d.Qts, d.QL, VasT / d.Vapp);
    const double h4 = H.h2 * H.h2;
    // What of the total output comes from the cone: |U_cone / U_total|^2 =
    // ((x - h^2)^2 + x h^2 / QL^2) / x^2 = (h^4 + x^2 - k x) / x^2.
    const double k = (2 - 1 / (d.QL * d.QL)) * H.h2;
    // The SPL at 1 m for the power P of one driver, and the level of one
    // acoustic watt: their difference is the radiated power in dB re 1 W.
    double L1 = 0, LP = 0;
    if (const EsitoCurva e = LivelloUnWatt(aria, d.Fs, d.V, d.Qes, L1); e != EsitoCurva::Ok)
        return e;
    if (const EsitoCurva e = Decibel(d.P, LP); e != EsitoCurva::Ok)
        return e;
    const double Lrif = L1 + LP - LivelloUnWattAcustico;
    const double Fs4 = d.Fs * d.Fs * d.Fs * d.Fs;
    // Half-space power of a cone of unit volume displacement, peak: 4 pi^3 rho / c.
    const double radiazione = 4 * PiGreco * PiGreco * PiGreco * rho / vs;
    return Riempi(PuntiEscursione, InizioEscursioneReflex, c, [&](double f, double& y) {
        const double kf = f / d.Fs;
        const double x = kf * kf;
        const double x2 = x * x;
        double LH = 0, LQ = 0;
        if (const EsitoCurva e = Decibel(H(x), LH); e != EsitoCurva::Ok)
            return e;
        const double L = Lrif + LH;
        const double Q = radiazione * Fs4 * x2 * x2 / (h4 + (x2 - k * x));
        if (const EsitoCurva e = Decibel(Q, LQ); e != EsitoCurva::Ok)
            return e;
        const double e = std::pow(10.0, (L - LQ) / 20) * 1000 / d.Sd;
        y = std::min(e, double(AltezzaEscursione));
        return EsitoCurva::Ok;
    });
}

EsitoCurva CalcolaVelocitaCondotto(const DatiVelocita& d, CurvaCalcolata& c)
{
    if (!PotenzaValida(d.P))
        return EsitoCurva::Potenza;
    const double Sp = d.NumCondotti * d.SezioneCondotto;
    if (!Positivi(Sp))
        return EsitoCurva::Condotto;
    const double Rtot = d.Re + d.Rs;
    if (!Positivi(d.Fs, d.V, d.Cms, d.Bl, d.Qts, d.QL, d.QA, d.QP, d.Sd, Rtot, d.Fb, d.Vb,
                  d.NumDriver))
        return EsitoCurva::Valori;
    const double Sc = d.NumDriver * d.Sd;
    const double h = d.Fb / d.Fs;
    const double h2 = h * h;
    // The box as the port sees it: the net volume enlarged by the absorption.
    const double VB = d.Vb * (1 + 0.9 / std::pow(d.QA, 0.9));
    const double alfa = d.NumDriver * d.V / VB;
    // The three losses referred to the driver's resonance.
    const double A = d.QA / h, B = d.QL / h, C = d.QP / h;
    const double E1 = 1 / (B * A) + 1;
    const double E2 = 1 / (B * A * C) + 1 / C + 1 / A;
    const double E3 = 1 / (C * B) + 1;
    // The fourth-order denominator w^4 - K1 w^3 ... in w = f / Fs, split
    // into its real part D1 and its imaginary part D2.
    const double K1 = h2 * E2 + (alfa / A + 1 / B + E1 / d.Qts);
    const double K2 = h2 * (alfa / (C * A) + E3 + E2 / d.Qts) + (1 / (B * d.Qts) + alfa + E1);
    const double K3 = h2 * (alfa / C + E3 / d.Qts + E2) + 1 / B;
    const double K4 = h2 * E3;
    const double R = Sc / Sp;
    // The driver's static displacement per volt, and the RMS voltage of P.
    const double G = d.Cms * d.Bl / Rtot;
    const double Eg = std::sqrt(Rtot * d.P);
    const double hA = h2 / A;
    return Riempi(PuntiSpl, 0, c, [&](double f, double& y) {
        const double w = f / d.Fs;
        const double w2 = w * w;
        const double D1 = w2 * w2 - K2 * w2 + K4;
        const double D2 = K3 * w - K1 * w2 * w;
        const double num = std::sqrt((hA * w) * (hA * w) + h2 * h2);
        y = f * DuePi * R * (G / std::sqrt(D1 * D1 + D2 * D2)) * num * Eg * Radice2;
        return EsitoCurva::Ok;
    });
}

EsitoCurva CalcolaFaseChiusa(double Qtc, double Fc, CurvaCalcolata& c)
{
    if (!Positivi(Qtc, Fc))
        return EsitoCurva::Valori;
    const double quarto = 2 * std::atan(1.0);
    return Riempi(PuntiFase, 0, c, [&](double f, double& y) {
        const double r = Fc / f;
        y = (quarto - std::atan((1 - r * r) / (r / Qtc))) * GradiPerRadiante;
        return EsitoCurva::Ok;
    });
}

EsitoCurva CalcolaFaseReflex(double Vb, double Fs, double Qts, double Fb, double VasT, double QL,
                             CurvaCalcolata& c)
{
    if (!Positivi(Vb, Fs, Qts, Fb, VasT, QL))
        return EsitoCurva::Valori;
    const double a = VasT / Vb;
    const double K1 = 1 / (QL * Fb) + 1 / (Fs * Qts);
    const double K2 = 1 / (Qts * Fb) + 1 / (QL * Fs);
    // The s^2 coefficient of the box's denominator: the driver's stiffness,
    // the box's (a) and the port's (1) over Fb^2, and the losses.
    const double K3 = 1 / (Fs * Fs) + (a + 1) / (Fb * Fb) + 1 / (Fs * Fb * Qts * QL);
    const double quarto = 2 * std::atan(1.0);
    const double FsFb = Fs * Fb;
    double precedente = 0;
    bool primoTratto = true;
    return Riempi(PuntiFase, 0, c, [&](double f, double& y) {
        const double g = FsFb / f;
        const double B = (K1 * g / f - K2) * g;
        const double A = 1 + g * g * (1 / (f * f) - K3);
        // At B = 0 the angle is a quarter turn, on the side of A.
        const double angolo = B != 0 ? std::atan(A / B) : (A >= 0 ? quarto : -quarto);
        const double phi = (angolo - quarto) * GradiPerRadiante;  // -180 .. 0
        // Below the tuning the phase falls from 0 towards -180; from the
        // first point where it no longer falls it is shown half a turn up.
        if (precedente > phi) {
            y = primoTratto ? phi : phi + 180;
        } else {
            primoTratto = false;
            y = phi + 180;
        }
        precedente = phi;
        return EsitoCurva::Ok;
    });
}

// --- The procedures ------------------------------------------------------

bool SplCassaChiusa(Modello& m, double Qtc, double Fc, double Fs, double V, double Qes)
{
    double R = 0;
    CurvaCalcolata c;
    if (Rifiutata(m, Riferimento(m, Fs, V, Qes, R)) || Rifiutata(m, CalcolaSplChiusa(Qtc, Fc, R, c)))
        return false;
    return ApplicaSpl(m, std::move(c), R);
}

bool SplCassaReflex(Modello& m, double Fs, double V, double Qts, double Fb, double Vb, double Qes)
{
    double R = 0;
    CurvaCalcolata c;
    if (Rifiutata(m, Riferimento(m, Fs, V, Qes, R)) ||
        Rifiutata(m, CalcolaSplReflex(Fs, m.s.NumDriver * V, Qts, Fb, Vb, m.s.QL, R, c)))
        return false;
    return ApplicaSpl(m, std::move(c), R);
}

bool SplMaxCassaChiusa(Modello& m, double Qtc, double Fc, double Fs, double V, double Qes, double P)
{
    double R = 0;
    CurvaCalcolata c;
    if (Rifiutata(m, RiferimentoMax(m, Fs, V, Qes, P, R)) ||
        Rifiutata(m, CalcolaSplChiusa(Qtc, Fc, R, c)))
        return false;
    return ApplicaSplMax(m, std::move(c), R);
}

bool SplMaxCassaReflex(Modello& m, double Fs, double V, double Qts, double P, double Fb, double Vb,
                       double Qes)
{
    double R = 0;
    CurvaCalcolata c;
    if (Rifiutata(m, RiferimentoMax(m, Fs, V, Qes, P, R)) ||
        Rifiutata(m, CalcolaSplReflex(Fs, m.s.NumDriver * V, Qts, Fb, Vb, m.s.QL, R, c)))
        return false;
    return ApplicaSplMax(m, std::move(c), R);
}

bool EscursioneCassaChiusa(Modello& m, double V, double Qes, double Sd, double Fs, double P)
{
    const DesignState& s = m.s;
    if (!PotenzaValida(P))
        return !Rifiutata(m, EsitoCurva::Potenza);
    if (s.NumDriver <= 0)
        return !Rifiutata(m, EsitoCurva::Valori);
    DatiEscursioneChiusa d;
    d.V = V;
    d.Qes = Qes;
    d.Sd = Sd;
    d.Fs = Fs;
    d.Pdriver = P;
    d.Fc = s.Fc;
    d.Qtc = s.Qtc;
    d.alfa = s.VolApparenteChiusa > 0 ? s.NumDriver * V / s.VolApparenteChiusa : 0;
    CurvaCalcolata c;
    if (Rifiutata(m, CalcolaEscursioneChiusa(AriaDi(s), d, c)))
        return false;
    DisegnaEscursione(m, c);
    return true;
}

bool EscursioneCassaReflex(Modello& m, double V, double Qts, double Sd, double Fb, double Fs,
                           double Vapp, double P, double Qes)
{
    const DesignState& s = m.s;
    DatiEscursioneReflex d;
    d.V = V;
    d.NumDriver = s.NumDriver;
    d.Qts = Qts;
    d.Sd = Sd;
    d.Fb = Fb;
    d.Fs = Fs;
    d.Vapp = Vapp;
    d.P = P;
    d.QL = s.QL;
    d.Qes = Qes;
    CurvaCalcolata c;
    if (Rifiutata(m, CalcolaEscursioneReflex(AriaDi(s), d, c)))
        return false;
    DisegnaEscursione(m, c);
    return true;
}

bool VelocitaAriaCondotto(Modello& m, double Fs, double V, double Cms, double Bl, double Qts,
                          double qa, double qp, double P, double Sd, double Re, double Rs)
{
    DesignState& s = m.s;
    DatiVelocita d;
    d.Fs = Fs;
    d.V = V;
    d.Cms = Cms;
    d.Bl = Bl;
    d.Qts = Qts;
    d.QL = s.QL;
    d.QA = qa;
    d.QP = qp;
    d.P = P;
    d.Sd = Sd;
    d.Re = Re;
    d.Rs = Rs;
    d.NumDriver = s.NumDriver;
    d.Fb = s.Fb;
    d.Vb = s.VbReflex;
    d.NumCondotti = s.NumCondotti;
    d.SezioneCondotto = s.SezioneCondotto;
    CurvaCalcolata c;
    if (Rifiutata(m, CalcolaVelocitaCondotto(d, c)))
        return false;
    int H = 0;
    if (!Altezza(c.massimo, 10, H))
        return !Rifiutata(m, EsitoCurva::Valori);
    s.OffsetGraficoVelocita = H;
    s.VelocitaX = std::move(c.x);
    s.VelocitaY = std::move(c.y);
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmairspeed, "pctgrafair");
    Immagine& striscia = m.finestre.Picture(NomeFinestra::frmairspeed, "pctvalori");
    Etichette& lbl1 = m.finestre.Labels(NomeFinestra::frmairspeed, "lbl1");
    DisegnaGrigliaVelocita(H, lbl1, pic, striscia, s.VelSuono);
    DisegnaCurva2(s.VelocitaX, s.VelocitaY, H, pic, ColoreNero);
    s.VelocitaX.clear();
    s.VelocitaY.clear();
    return true;
}

bool FaseCassaChiusa(Modello& m, double Qtc, double Fc)
{
    CurvaCalcolata c;
    if (Rifiutata(m, CalcolaFaseChiusa(Qtc, Fc, c)))
        return false;
    m.s.FaseX = std::move(c.x);
    m.s.FaseY = std::move(c.y);
    DisegnaFase(m);
    return true;
}

bool FaseCassaReflex(Modello& m, double Vb, double Fs, double Qts, double Fb, double VasT)
{
    CurvaCalcolata c;
    if (Rifiutata(m, CalcolaFaseReflex(Vb, Fs, Qts, Fb, VasT, m.s.QL, c)))
        return false;
    m.s.FaseX = std::move(c.x);
    m.s.FaseY = std::move(c.y);
    DisegnaFase(m);
    return true;
}

}  // namespace bw
