#include "model/box/CassaChiusa.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/box/CalcoliCassa.h"
#include "model/box/DimensioniCassa.h"
#include "model/state/Finestre.h"
#include "model/state/Numeri.h"

namespace bw {

using interno::Esito;
using interno::Fallito;
using interno::Positivi;

namespace {

// A closed box worked out from its alignment and its net volume.
struct Chiusa {
    double VasT = 0, Qtc = 0, Vb = 0, VolApp = 0, Fs = 0, Fc = 0, F3 = 0, Fpolo = 0;
    interno::Risposta risposta;
};

// The refusal of a net volume too large for the drivers in use: the
// message names the largest there is, in litres as the sheet shows volumes.
Avviso VolumeRifiutato(const Modello& m, double VasT)
{
    const StringTable& str = m.str;
    return {str(292) + FormattaNumero(VolumeChiusaMassimo(VasT, m.s.CoeffK) * 1000), str(108),
            Icon::Critical};
}

bool RifiutaVolume(Modello& m, double VasT)
{
    const Avviso a = VolumeRifiutato(m, VasT);
    m.msg.show(a.testo, a.titolo, a.icona);
    return false;
}

// Shows a refusal, if there is one: true when there was none.
bool Riuscito(Modello& m, const std::optional<Avviso>& rifiuto)
{
    if (!rifiuto)
        return true;
    m.msg.show(rifiuto->testo, rifiuto->titolo, rifiuto->icona);
    return false;
}

// Apparent volume, resonance, -3 dB frequency, pole frequency and response
// of a closed box of net volume Vb (m3) aligned to Qtc; reads the design
// and the sheet, writes nothing. The refusal's message when the box cannot
// be computed or is too large for the drivers.
std::optional<Avviso> CalcolaChiusa(Modello& m, double Qtc, double Vb, Chiusa& c)
{
    const DesignState& s = m.s;
    const auto errore = [&m](Esito e) { return std::optional<Avviso>(interno::AvvisoErrore(m.str, e)); };
    c.VasT = s.NumDriver * s.Vas;
    c.Qtc = Qtc;
    c.Vb = Vb;
    if (!Positivi(c.VasT, Qtc, Vb, s.CoeffK))
        return errore(Esito::Cassa);
    c.VolApp = Vb * Gamma / s.CoeffK;
    c.Fs = interno::FsInUso(m);
    if (!Positivi(c.VolApp, c.Fs))
        return errore(Esito::Cassa);
    // The box's air spring stiffens the driver's: Fc = Fs * r, never at or
    // below Fs.
    if (!VolumeChiusaAmmesso(Vb, c.VasT, s.CoeffK))
        return VolumeRifiutato(m, c.VasT);
    c.Fc = c.Fs * RapportoChiusa(c.VasT, Vb, s.CoeffK);
    // -3 dB of the second-order high-pass of total Q Qtc.
    const double x = 1 / (Qtc * Qtc) - 2;
    c.F3 = c.Fc * std::sqrt((x + std::sqrt(x * x + 4)) / 2);
    c.Fpolo = std::sqrt(c.Fc * c.Fs);
    if (!Positivi(c.Fc, c.F3, c.Fpolo))
        return errore(Esito::Cassa);
    if (const Esito e = interno::CalcolaRispostaChiusa(Qtc, c.Fc, c.risposta); e != Esito::Ok)
        return errore(e);
    return std::nullopt;
}

// Stores the alignment, the volumes and the frequencies of a computed box.
void ApplicaChiusa(ValoriCassa& s, const Chiusa& c)
{
    s.Qtc = c.Qtc;
    s.VbChiusa = c.Vb;
    s.VolApparenteChiusa = c.VolApp;
    s.Fc = c.Fc;
    s.F3Chiusa = c.F3;
}

// The box response of a computed box on the graph, with its -3 dB
// frequency: the window shows the box drawn.
void Disegna(Modello& m, Chiusa& c)
{
    interno::ApplicaRisposta(m.s, m.s, std::move(c.risposta));
    m.finestre.RidisegnaGraficoCassa();
    interno::MostraTaglio(m, c.F3);
}

}  // namespace

double QtcMinimo(double Qts)
{
    return Qts;
}

bool QtcAmmesso(double Qtc, double Qts)
{
    return Positivi(Qts) && std::isfinite(Qtc) && Qtc > QtcMinimo(Qts);
}

double RapportoChiusa(double VasT, double Vb, double k)
{
    const double volApparente = Vb * Gamma / k;
    return std::sqrt((VasT / volApparente + 1) / FattoreChiusa);
}

double VolumeChiusaMassimo(double VasT, double k)
{
    // VasT / Vab = 1.15 - 1, written as the 0.15 it is.
    return VasT / 0.15 * (k / Gamma);
}

bool VolumeChiusaAmmesso(double Vb, double VasT, double k)
{
    return Positivi(Vb, VasT, k) && RapportoChiusa(VasT, Vb, k) > 1;
}

double QtcMinimoRiempita(double Qts, double k)
{
    if (!(k < Gamma))
        return QtcMinimo(Qts);
    return std::max(QtcMinimo(Qts), Qts * std::sqrt((1 + (FattoreChiusa - 1) * Gamma / k) / FattoreChiusa));
}

bool ProgettaCassaChiusa(Modello& m)
{
    const StringTable& str = m.str;
    Controlli& f = m.sheet();
    const double VasT = m.s.NumDriver * m.s.Vas;
    const double Qtc = Val(f.Text("cmballi"));
    if (!Positivi(m.s.Qts))
        return !Fallito(m, Esito::Cassa);
    // Net volume that gives the total Q Qtc: VasT / (1.15 (Qtc / Qts)^2 - 1).
    // A box only stiffens the driver: at or below Qtc = Qts its resonance
    // would lie at or below Fs (and at or below Qts / sqrt(1.15) no box,
    // however large, would be enough).
    const double q = Qtc / m.s.Qts;
    const double divisore = FattoreChiusa * (q * q) - 1;
    // A filled box enlarges the air spring the volume was worked out for, so
    // a Qtc just above Qts could still leave Fc below Fs there.
    const double Vb = VasT / divisore;
    const bool troppoGrande = Positivi(VasT, m.s.CoeffK) && !VolumeChiusaAmmesso(Vb, VasT, m.s.CoeffK);
    if (!QtcAmmesso(Qtc, m.s.Qts) || !(divisore > 0) || troppoGrande) {
        const double minimo = Positivi(m.s.CoeffK) ? QtcMinimoRiempita(m.s.Qts, m.s.CoeffK)
                                                   : QtcMinimo(m.s.Qts);
        m.msg.show(str(283) + FormattaNumero(minimo), str(108), Icon::Critical);
        return false;
    }
    Chiusa c;
    if (!Riuscito(m, CalcolaChiusa(m, Qtc, Vb, c)))
        return false;

    ApplicaChiusa(m.s, c);
    f.SetText("txtfreriso", FormattaNumero(c.Fpolo));
    Disegna(m, c);
    f.SetText("txtfb", FormattaNumero(c.Fc));
    f.SetText("txtvolnetto", FormattaNumero(c.Vb * 1000));
    f.SetText("txtvolappa", FormattaNumero(c.VolApp * 1000));
    interno::ScriviVolumiLordi(m);
    DimensioniCassa(m);
    return true;
}

bool RicalcolaCassaChiusa(Modello& m)
{
    Chiusa c;
    if (!Riuscito(m, CalcolaChiusa(m, Val(m.sheet().Text("cmballi")), m.s.VbChiusa, c)))
        return false;
    ApplicaChiusa(m.s, c);
    Disegna(m, c);
    return true;
}

std::optional<Avviso> RifiutoAggiornaCassaChiusa(Modello& m)
{
    Chiusa c;
    return CalcolaChiusa(m, Val(m.sheet().Text("cmballi")), m.s.VbChiusa, c);
}

bool AggiornaCassaChiusa(Modello& m)
{
    Controlli& f = m.sheet();
    Chiusa c;
    if (!Riuscito(m, CalcolaChiusa(m, Val(f.Text("cmballi")), m.s.VbChiusa, c)))
        return false;
    ApplicaChiusa(m.s, c);
    Disegna(m, c);
    f.SetText("txtvolnetto", FormattaNumero(c.Vb * 1000));
    f.SetText("txtvolappa", FormattaNumero(c.VolApp * 1000));
    f.SetText("txtfb", FormattaNumero(c.Fc));
    f.SetText("txtfreriso", FormattaNumero(c.Fpolo));
    return true;
}

bool CambiaKCassaChiusa(Modello& m, double Vb)
{
    Controlli& f = m.sheet();
    Chiusa c;
    if (!Riuscito(m, CalcolaChiusa(m, Val(f.Text("cmballi")), Vb, c)))
        return false;
    ApplicaChiusa(m.s, c);
    f.SetText("txtfreriso", FormattaNumero(c.Fpolo));
    Disegna(m, c);
    f.SetText("txtfb", FormattaNumero(c.Fc));
    f.SetText("txtvolnetto", FormattaNumero(c.Vb * 1000));
    // The apparent volume shown goes with the net volume shown (cut to
    // seven characters), so the two fields agree for a builder who checks.
    m.s.VolApparenteChiusa = Val(f.Text("txtvolnetto")) / 1000 * Gamma / m.s.CoeffK;
    f.SetText("txtvolappa", FormattaNumero(m.s.VolApparenteChiusa * 1000));
    interno::ScriviVolumiLordi(m);
    DimensioniCassa(m);
    return true;
}

bool RispostaCassaChiusa(Modello& m, double Qtc, double Fc)
{
    interno::Risposta r;
    if (Fallito(m, interno::CalcolaRispostaChiusa(Qtc, Fc, r)))
        return false;
    interno::ApplicaRisposta(m.s, m.s, std::move(r));
    return true;
}

bool RiprogettaChiusaDaVolume(Modello& m, double Vb)
{
    const DesignState& s = m.s;
    const double VasT = s.NumDriver * s.Vas;
    if (!Positivi(VasT, s.Qts, Vb, s.CoeffK))
        return !Fallito(m, Esito::Cassa);
    // A volume too large for the drivers is refused before the alignment it
    // would give (below Qts) is worked out.
    if (!VolumeChiusaAmmesso(Vb, VasT, s.CoeffK))
        return RifiutaVolume(m, VasT);
    // The alignment the volume gives: Qtc = Qts * r.
    const double Qtc = s.Qts * RapportoChiusa(VasT, Vb, s.CoeffK);
    Chiusa c;
    if (!Riuscito(m, CalcolaChiusa(m, Qtc, Vb, c)))
        return false;

    Controlli& f = m.sheet();
    ApplicaChiusa(m.s, c);
    f.SetText("txtvolappa", FormattaNumero(c.VolApp * 1000));
    f.SetText("cmballi", FormattaNumero(c.Qtc));
    f.SetText("txtfreriso", FormattaNumero(c.Fpolo));
    Disegna(m, c);
    f.SetText("txtfb", FormattaNumero(c.Fc));
    interno::ScriviVolumiLordi(m);
    DimensioniCassa(m);
    return true;
}

}  // namespace bw

