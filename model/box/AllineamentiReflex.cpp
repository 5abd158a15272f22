/*
 * Places the current vented box on a fixed table of alignments and computes a new box from a
 * chosen row. On opening, ApriAllineamenti forms the volume and tuning ratios and looks for a
 * matching row, and ApplicaApertura stores the rounded ratios. On confirmation,
 * PianificaAllineamento produces either a complete plan or a refusal; ApplicaAllineamento writes
 * the former and AvvisoAllineamento words the latter. Planning changes no state, so a refused row
 * leaves the box untouched.
 */
#include "model/box/AllineamentiReflex.h"

#include <cmath>

#include "model/state/Numeri.h"

namespace bw {

// The integer columns must stay in step with a and h: 0.0954 goes with 954 and 1.73 with 17300.
// Matching uses the integers and planning uses the doubles, so changing one alone would tick a row
// that yields another box. A row is identified by its position, so reordering changes what a row
// number means.
const std::array<RigaAllineamento, RigheAllineamento> TabellaAllineamenti = {{
    {"VbSuVas0954", "Vb/Vas=0.0954", 0.0954, 2, 2.68, 954, 20000, "Label1", "Quasi 3° ordine"},
    {"VbSuVas1337", "Vb/Vas=0.1337", 0.1337, 1.73, 2.28, 1337, 17300, "Label2", "Quasi 3° ordine"},
    {"VbSUVas224", "Vb/Vas=0.2242", 0.2242, 1.42, 1.77, 2242, 14200, "Label3", "Quasi 3° ordine"},
    {"VbSUVas339", "Vb/Vas=0.3390", 0.339, 1.23, 1.45, 3390, 12300, "Label4", "Quasi 3° ordine"},
    {"VbSUVas707", "Vb/Vas= 0.7071", 0.7071, 1, 1, 7071, 10000, "Labe5", "Butterworth 4° ordine"},
    {"VbSuVas9479", "Vb/Vas=0.9479", 0.9479, 0.927, 0.867, 9479, 9270, "Label6", "Chebyschev 4° ordine"},
    {"VbSuVas1372", "Vb/Vas=1.372", 1.372, 0.829, 0.729, 13720, 8290, "Label7", "Chebyschev 4° ordine"},
    {"VbSUVas179", "Vb/Vas=1.790", 1.79, 0.757, 0.641, 17900, 7570, "Label8", "Chebyschev 4° ordine"},
    {"VbSuVas2062", "Vb/Vas=2.062", 2.062, 0.716, 0.6, 20620, 7160, "Label9", "Chebyschev 4° ordine"},
    {"VbSuVas260", "Vb/Vas=2.60", 2.6, 0.638, 0.52, 26000, 6380, "Label10", "Chebyschev 4° ordine"},
    {"VbSUVas366", "Vb/Vas=0.366", 0.366, 1, 1, 3660, 10000, "Label11", "Butterworth 6° ordine"},
    {"VbSUVas429", "Vb/Vas=0.429", 0.429, 0.98, 0.85, 4290, 9800, "Label12", "Chebyschev 6° ordine"},
}};

namespace {

// NaN fails the first comparison and infinity the second.
bool Positivo(double v) { return v > 0 && std::isfinite(v); }

// A ratio times 10000 rounded, a half to the even neighbour.
double DiecimilaArrotondato(double r) { return std::nearbyint(r * 10000); }

// Vas * NumDriver from the sheet's Vas text; 0 when there is none.
double VasTotale(const Trasduttore& s, std::string_view txtvas)
{
    return Val(txtvas) * s.NumDriver;
}

}  // namespace

double FsAllineamenti(const Trasduttore& s, std::string_view txtfs)
{
    // Zero stands for no imported impedance; only then is the text read.
    return s.FsImpedenza != 0 ? s.FsImpedenza : Val(txtfs);
}

int RigaDaRapporti(double rapportoVbVas, double rapportoFbFs)
{
    const double a4 = DiecimilaArrotondato(rapportoVbVas);
    const double h4 = DiecimilaArrotondato(rapportoFbFs);
    for (int i = 0; i < RigheAllineamento; ++i) {
        const RigaAllineamento& r = TabellaAllineamenti[static_cast<std::size_t>(i)];
        // Both ratios must agree: 0.70712 and 1.00003 become 7071 and 10000 and give index 4,
        // while a match on volume alone gives nothing.
        if (a4 == r.a4 && h4 == r.h4)
            return i;
    }
    return -1;
}

AperturaAllineamenti ApriAllineamenti(const Trasduttore& driver, const ValoriCassa& cassa, std::string_view txtvas,
                                      std::string_view txtfs)
{
    AperturaAllineamenti a;
    const double Fs = FsAllineamenti(driver, txtfs);
    const double NVas = VasTotale(driver, txtvas);
    // Checked before the divisions, so a missing Vas or Fs never becomes a divisor.
    const bool divisori = Positivo(NVas) && Positivo(Fs);
    const double rVb = divisori ? cassa.VbReflex * 1000 / (NVas * 1000) : 0;
    const double rFb = divisori ? cassa.Fb / Fs : 0;
    // The quotients are tested as well, because valid divisors do not guarantee a finite result.
    a.definita = divisori && std::isfinite(rVb) && std::isfinite(rFb);
    if (!a.definita) {
        a.txtVbsuVas = a.txtFbSuFs = TestoRapportoIndefinito;
        return a;
    }
    a.RapportoVbVas = DiecimilaArrotondato(rVb) / 10000;
    a.RapportoFbFs = DiecimilaArrotondato(rFb) / 10000;
    a.txtVbsuVas = FormattaNumero(rVb);
    a.txtFbSuFs = FormattaNumero(rFb);
    // Receives the unrounded ratios because RigaDaRapporti does its own rounding.
    a.riga = RigaDaRapporti(rVb, rFb);
    return a;
}

void ApplicaApertura(StatoStrumenti& s, const AperturaAllineamenti& a)
{
    if (!a.definita)
        return;
    s.RapportoVbVas = a.RapportoVbVas;
    s.RapportoFbFs = a.RapportoFbFs;
}

PianoAllineamento PianificaAllineamento(const Trasduttore& s, int riga, TipoBlocco cassa,
                                        std::string_view txtvas, std::string_view txtfs)
{
    PianoAllineamento p;
    // With no row ticked the default plan goes back: nothing to apply and no refusal, hence no
    // message.
    if (riga < 0 || riga >= RigheAllineamento)
        return p;
    // Refusals use a separate plan, so values already computed in p do not leak out when the last
    // check fails.
    PianoAllineamento rifiutato;
    switch (cassa) {
    case TipoBlocco::Nessuno:
    case TipoBlocco::Chiusa:
        rifiutato.rifiuto = RifiutoAllineamento::NonReflex;
        return rifiutato;
    case TipoBlocco::Reflex:
        break;
    }
    // From here on each refusal has the same reason, whether the text is empty, a value is not
    // positive or a result overflows.
    rifiutato.rifiuto = RifiutoAllineamento::SenzaDriver;
    if (txtvas.empty())
        return rifiutato;
    const double Fs = FsAllineamenti(s, txtfs);
    const double Vas = Val(txtvas);
    if (!Positivo(Fs) || !Positivo(Vas * s.NumDriver))
        return rifiutato;
    const RigaAllineamento& r = TabellaAllineamenti[static_cast<std::size_t>(riga)];
    // With Vas 0.1, two drivers, Fs 30 and the second row, the volume is 0.1 * 2 * 0.1337 =
    // 0.02674 m3, the tuning 30 * 1.73 = 51.9 and the -3 dB point 30 * 2.28 = 68.4.
    p.VbReflex = Vas * s.NumDriver * r.a;
    p.Fb = Fs * r.h;
    p.F3Reflex = Fs * r.k;
    // The volume is tested in litres because that larger figure is shown and could overflow while
    // the one in cubic metres is still finite.
    if (!std::isfinite(p.VbReflex * 1000) || !std::isfinite(p.Fb) || !std::isfinite(p.F3Reflex))
        return rifiutato;
    p.applica = true;
    p.txtfb = FormattaNumero(p.Fb);
    p.txtF3dB = FormattaNumero(p.F3Reflex);
    // The state keeps cubic metres and the sheet shows litres: 0.02674 is written as 26.74.
    p.txtvolnetto = FormattaNumero(p.VbReflex * 1000);
    return p;
}

std::optional<Avviso> AvvisoAllineamento(RifiutoAllineamento r, const StringTable& str)
{
    switch (r) {
    case RifiutoAllineamento::Nessuno:
        return std::nullopt;
    case RifiutoAllineamento::NonReflex:
        return Avviso{str(187), str(188), Icon::Information};
    case RifiutoAllineamento::SenzaDriver:
        return Avviso{str(284), str(108), Icon::Critical};
    }
    return std::nullopt;
}

void ApplicaAllineamento(ValoriCassa& s, const PianoAllineamento& p)
{
    // A plan that does not apply holds zeros, which would otherwise overwrite the box.
    if (!p.applica)
        return;
    s.VbReflex = p.VbReflex;
    s.Fb = p.Fb;
    s.F3Reflex = p.F3Reflex;
}

}  // namespace bw
