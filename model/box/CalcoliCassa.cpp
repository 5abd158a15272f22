#include "model/box/CalcoliCassa.h"

#include <cmath>
#include <utility>

#include "model/state/Finestre.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"

namespace bw {

int OffsetDaMassimo(double massimo, int margine)
{
    // nearbyint under the default rounding mode sends a half to the even
    // integer; the levels of a box response are a few hundred dB at most.
    return static_cast<int>(std::nearbyint(massimo)) + margine;
}

double VolumeApparenteReflex(const CondizioniAria& aria, const ValoriCassa& cassa, double Vb)
{
    return Vb / (aria.PressioneAtm * cassa.CoeffK) * Gamma * aria.PressioneAtm;
}

double VolumeReflexIniziale(const Trasduttore& s)
{
    const double VasT = s.NumDriver * s.Vas;
    return VasT * 20 * std::pow(s.Qts, 3.3);
}

double SezioneCondottoProposta(const DesignState& s, std::string_view xmax, std::string_view sd, double Fb)
{
    if (!xmax.empty() && !sd.empty()) {
        const double minima = interno::SezioneMinima(s, xmax, sd, Fb);
        if (minima > 0)
            return minima;
    }
    return SezioneCondottoIniziale;
}

bool ContieneNumero(std::string_view testo)
{
    std::size_t i = 0;
    auto salta = [&] {
        while (i < testo.size() &&
               (testo[i] == ' ' || testo[i] == '\t' || testo[i] == '\n' || testo[i] == '\r'))
            ++i;
    };
    auto cifra = [&] { return i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; };
    salta();
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        ++i;
        salta();
    }
    if (cifra())
        return true;
    if (i < testo.size() && testo[i] == '.') {
        ++i;
        salta();
        return cifra();
    }
    return false;
}

double TaglioReflex(double Fs, double Fb, double Qts, double QL, double a)
{
    using interno::Positivi;
    if (!Positivi(Fs, Fb, Qts, QL, a))
        return 0;
    const interno::ModuloReflex H(Fs, Fb, Qts, QL, a);
    // Half the power of the passband, which the response approaches far
    // above the tuning.
    auto sotto = [&](double f) {
        const double k = f / Fs;
        const double h2 = H(k * k);
        return std::isfinite(h2) && h2 < 0.5;
    };
    double sopra = PassoFrequenza * PuntiRisposta;
    if (sotto(sopra))
        return 0;
    // From the top of the span down, the first point of the grid below half
    // the power; the crossing lies between it and the point above.
    for (int n = PuntiRisposta - 1; n >= 1; --n) {
        double sottoF = PassoFrequenza * n;
        if (!sotto(sottoF)) {
            sopra = sottoF;
            continue;
        }
        for (int i = 0; i < 100 && sopra - sottoF > 1e-12 * sopra; ++i) {
            const double mezzo = (sottoF + sopra) / 2;
            (sotto(mezzo) ? sottoF : sopra) = mezzo;
        }
        return (sottoF + sopra) / 2;
    }
    return 0;
}

namespace interno {

void MostraTaglio(Modello& m, double F3)
{
    m.finestre.Finestra(NomeFinestra::frmgrafcassa).SetText("txtF3dB", F3 > 0 ? FormattaNumero(F3) : "****");
}

Avviso AvvisoErrore(const StringTable& str, Esito e)
{
    switch (e) {
    case Esito::Ok:
        break;
    case Esito::Logaritmo:
        return {str(191), str(108), Icon::Critical};
    case Esito::Cassa:
        return {str(284), str(108), Icon::Critical};
    case Esito::Condotto:
        return {str(285), str(108), Icon::Critical};
    }
    return {};
}

void MostraErrore(Modello& m, Esito e)
{
    if (e == Esito::Logaritmo) {
        MessaggioLogaritmo(m.msg, m.str);
        return;
    }
    if (e != Esito::Ok) {
        const Avviso a = AvvisoErrore(m.str, e);
        m.msg.show(a.testo, a.titolo, a.icona);
    }
}

bool Fallito(Modello& m, Esito e)
{
    if (e == Esito::Ok)
        return false;
    MostraErrore(m, e);
    return true;
}

void ScriviVolumiLordi(Modello& m)
{
    Controlli& f = m.sheet();
    f.SetText("txtvoloccu", FormattaNumero(m.s.NumDriver * Val(f.Text("txtvolume"))));
    ScriviVolumeLordo(m);
}

void ScriviVolumeLordo(Modello& m)
{
    Controlli& f = m.sheet();
    // Read back from the texts as shown: the gross volume a builder can add
    // up from the three fields on the screen.
    f.SetText("txtboxvolume", FormattaNumero(Val(f.Text("txtvoloccu")) + Val(f.Text("txtvolnetto")) +
                                             Val(f.Text("txtingombro"))));
}

double FsInUso(Modello& m)
{
    if (m.s.FsImpedenza != 0)
        return m.s.FsImpedenza;
    return Val(m.sheet().Text("txtfs"));
}

namespace {

// Prepares the two arrays: 6827 points and the spare element, all 0.
void Prepara(Risposta& r)
{
    PulisciRegistriVettoriali();
    r.x.assign(PuntiRisposta + 1, 0.0);
    r.y.assign(PuntiRisposta + 1, 0.0);
}

}  // namespace

// Fills the box response point by point: level in dB + 40 of the high-pass
// |H|^2 = modulo(x), x = (f / Fref)^2, on the 6827-point grid.
template <class Modulo>
Esito RiempiRisposta(double Fref, const Modulo& modulo, Risposta& r)
{
    Prepara(r);
    double f = 0;
    double massimo = 0;
    for (int i = 0; i < PuntiRisposta; ++i) {
        f = f + PassoFrequenza;
        const double k = f / Fref;
        const double h2 = modulo(k * k);
        if (!std::isfinite(h2))
            return Esito::Cassa;
        const auto lf = Log10(f);
        const auto lh = Log10(h2);
        if (!lf || !lh)
            return Esito::Logaritmo;
        const double y = 10 * *lh + 40;
        r.x[static_cast<std::size_t>(i)] = 20 * *lf;
        r.y[static_cast<std::size_t>(i)] = y;
        if (y > massimo)
            massimo = y;
    }
    r.offset = OffsetDaMassimo(massimo);
    return Esito::Ok;
}

Esito CalcolaRispostaChiusa(double Qtc, double Fc, Risposta& r)
{
    // Second-order high-pass of the closed box:
    // |H|^2 = x^2 / ((x - 1)^2 + x / Qtc^2), x = (f / Fc)^2.
    if (!Positivi(Qtc, Fc))
        return Esito::Cassa;
    const double q2 = Qtc * Qtc;
    return RiempiRisposta(Fc, [q2](double x) { return ModuloChiusa(x, q2); }, r);
}

Esito CalcolaRispostaReflex(double Vb, double Fs, double Qts, double Fb, double VasT, double QL,
                            Risposta& r)
{
    // Fourth-order high-pass of the vented box with leakage losses QL, in
    // x = (f / Fs)^2, h = Fb / Fs and the compliance ratio a = VasT / Vb.
    if (!Positivi(Vb, Fs, Qts, Fb, VasT, QL))
        return Esito::Cassa;
    const ModuloReflex H(Fs, Fb, Qts, QL, VasT / Vb);
    if (!std::isfinite(H.A1) || !std::isfinite(H.A2) || !std::isfinite(H.A3))
        return Esito::Cassa;
    return RiempiRisposta(Fs, H, r);
}

void ApplicaRisposta(CurveGrafici& curve, AltezzeGrafici& altezze, Risposta&& r)
{
    curve.CassaX = std::move(r.x);
    curve.CassaY = std::move(r.y);
    altezze.OffsetGrafico = r.offset;
}

double CorrezioneTonda(double diametroCm)
{
    // Radius (m) times 8 / (3 pi): both ends of a duct flush with a wall.
    return diametroCm / 200 * 8 / TrePi;
}

double CorrezioneRettangolare(double latoACm, double latoBCm)
{
    // Half sides x, y (m); a square of half side r gets the correction of a
    // round port of radius r.
    const double x = latoACm / 200;
    const double y = latoBCm / 200;
    return (x * x + x * y + y * y) / (x + y) * 16 / NovePi;
}

double SezioneMinima(const DesignState& s, std::string_view xmax, std::string_view sd, double Fb)
{
    // The port area that keeps the air speed at the driver's full excursion
    // below 7.5 % of the speed of sound, shared over the ports.
    const double X = Val(xmax) / 1000;
    const double S = Val(sd) * s.NumDriver;
    const double v = 7.5 / 100 * s.VelSuono;
    if (!Positivi(v, s.NumCondotti))
        return 0;
    const double radicando = S * S * X / v * 2 * PiGreco * Fb;
    if (!(radicando >= 0) || !std::isfinite(radicando))
        return 0;
    const double Q = std::sqrt(radicando);
    const double raggio = std::sqrt(Q / (s.NumCondotti * PiGreco));
    const double sezione = PiGreco * raggio * raggio;
    return std::isfinite(sezione) ? sezione : 0;
}

}  // namespace interno
}  // namespace bw
