/*
 * Turns a request for a graph into a curve on its window, with inputs from the sheet's texts and
 * the design state and a choice between the vented and the closed-box procedures. The graphs drawn
 * at a power share one path: the opener works out the starting amplifier power, then CurvaAPotenza
 * refuses the graph or shows the window, splits the power among the drivers and calls the curve
 * procedure. SPL and phase have openers of their own, since no power enters them.
 */
#include "model/curves/FunzioniGrafici.h"

#include <cmath>

#include "model/box/CalcoliCassa.h"
#include "model/curves/CurveCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "model/tools/Sfasamento.h"

namespace bw {

namespace {

double Campo(Modello& m, const char* nome) { return Val(m.sheet().Text(nome)); }

// The closed box's air velocity: there is no port to blow through.
void SoloReflex(Modello& m)
{
    m.msg.show(m.str(132), m.str(133), Icon::Information);
}

// The phase with the active filter's: the sum kept in FaseSpostata, the
// filter's phase in orange and the sum in magenta over the box phase.
void AggiungiFaseFiltro(Modello& m)
{
    CurveGrafici& s = m.s;
    // Stored before anything is drawn, since the magenta curve below is read back from the state.
    // Both curves are drawn against FiltroFaseX, so element i of the filter's phase and of the box
    // phase must belong to the same grid point.
    s.FaseSpostata = FaseConFiltro(s.FiltroFase, s.FaseY);
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmFase, "pctgrafFase");
    DisegnaCurva2(s.FiltroFaseX, s.FiltroFase, AltezzaFase, pic, ColoreFiltro);
    DisegnaCurva2(s.FiltroFaseX, s.FaseSpostata, AltezzaFase, pic, ColoreSomma);
}

}  // namespace

double PotenzaAmplificatore(double P, int NumDriver, const std::string& Collegamento)
{
    // With P = 50 and two drivers, "parallel" gives 100; any other text, "series" included, gives
    // 50.
    return Collegamento == "parallel" ? NumDriver * P : P;
}

double PotenzaPerDriver(double Pamp, int NumDriver, const std::string& Collegamento)
{
    // The test on NumDriver keeps a count of 0 from dividing; the power then comes back whole. For
    // two drivers rated 50 W, parallel wiring gets 100 / 2 = 50 each and series wiring 50 / 2 = 25
    // each.
    if ((Collegamento == "series" || Collegamento == "parallel") && NumDriver > 0)
        return Pamp / NumDriver;
    return Pamp;
}

Curva FaseConFiltro(const Curva& FiltroFase, const Curva& FaseY)
{
    Curva out(static_cast<std::size_t>(PuntiFase) + 1, 0.0);
    // The bounds are tested per point because either curve may be shorter than the grid, or empty;
    // the points it lacks keep the 0 they were filled with.
    for (std::size_t i = 0; i < static_cast<std::size_t>(PuntiFase); ++i)
        if (i < FiltroFase.size() && i < FaseY.size())
            out[i] = AvvolgiFase(FiltroFase[i] + FaseY[i]);
    return out;
}

IngressiGrafici LeggiIngressiGrafici(Modello& m)
{
    IngressiGrafici in;
    in.reflex = m.s.CassaProgettata == TipoBlocco::Reflex;
    in.P = Campo(m, "txtpotenza");
    in.Fs = interno::FsInUso(m);
    in.Fb = Campo(m, "txtfb");
    in.Sd = Campo(m, "txtsd");
    in.Qes = Campo(m, "txtqes");
    in.Cms = Campo(m, "txtcms");
    in.Bl = Campo(m, "txtbl");
    in.Re = Campo(m, "txtrvc");
    return in;
}

const char* NomeFinestraPotenza(GraficoPotenza g)
{
    switch (g) {
    case GraficoPotenza::Escursione:
        return NomeFinestra::frmescursione;
    case GraficoPotenza::SplMax:
        return NomeFinestra::frmsplMax;
    case GraficoPotenza::Velocita:
        return NomeFinestra::frmairspeed;
    }
    // Reached only by a value outside the enumeration. Without a default case, a compiler can warn
    // when a new graph is added and not handled here.
    return "";
}

double PotenzaIniziale(GraficoPotenza g, double P, int NumDriver, const std::string& Collegamento)
{
    // Must agree with what CurvaAPotenza does with the power: for 50 W and two drivers in parallel
    // the excursion starts at 100 and is halved again there, while the maximum SPL starts at 50
    // and is passed on undivided.
    return g == GraficoPotenza::SplMax ? P : PotenzaAmplificatore(P, NumDriver, Collegamento);
}

bool GraficoPossibile(Modello& m, GraficoPotenza g)
{
    if (g == GraficoPotenza::Velocita && m.s.CassaProgettata != TipoBlocco::Reflex) {
        SoloReflex(m);
        return false;
    }
    return true;
}

std::string TitoloPotenza(GraficoPotenza g, const StringTable& str, const std::string& potenza, bool caricamento)
{
    switch (g) {
    case GraficoPotenza::Escursione:
        // Nothing is put between the string and the number, so any space between them has to come
        // from the string table.
        return str(204) + potenza + " W Rms";
    case GraficoPotenza::SplMax:
        return caricamento ? str(317) + " @ " + potenza + " W Rms" : str(205) + potenza + " W Rms";
    case GraficoPotenza::Velocita:
        return str(208) + potenza + " W Rms";
    }
    return {};
}

bool CurvaAPotenza(Modello& m, GraficoPotenza g, double Pamp)
{
    // Tested before the window is shown, so a refused graph opens no window.
    if (!GraficoPossibile(m, g))
        return false;
    const IngressiGrafici in = LeggiIngressiGrafici(m);
    const DesignState& s = m.s;
    const double Pdriver = PotenzaPerDriver(Pamp, s.NumDriver, s.Collegamento);
    const char* finestra = NomeFinestraPotenza(g);
    m.finestre.Show(finestra);
    bool disegnata = false;
    switch (g) {
    case GraficoPotenza::Escursione:
        disegnata = in.reflex ? EscursioneCassaReflex(m, s.Vas, s.Qts, in.Sd, in.Fb, in.Fs,
                                                      s.VolApparenteReflex, Pdriver, in.Qes)
                              : EscursioneCassaChiusa(m, s.Vas, in.Qes, in.Sd, in.Fs, Pdriver);
        break;
    case GraficoPotenza::SplMax:
        disegnata = in.reflex
                        ? SplMaxCassaReflex(m, in.Fs, s.Vas, s.Qts, Pamp, in.Fb, s.VbReflex, in.Qes)
                        : SplMaxCassaChiusa(m, s.Qtc, s.Fc, in.Fs, s.Vas, in.Qes, Pamp);
        break;
    case GraficoPotenza::Velocita:
        // No test for a vented box is needed here: GraficoPossibile has already turned the others
        // back.
        disegnata = VelocitaAriaCondotto(m, in.Fs, s.Vas, in.Cms, in.Bl, s.Qts, QAssorbimento,
                                         QCondotto, Pdriver, in.Sd, in.Re, s.Rs);
        break;
    }
    // Shown again whether or not a curve was drawn; only the returned value tells the two apart.
    m.finestre.Show(finestra);
    return disegnata;
}

namespace {

// A power graph opened from a menu: drawn at the amplifier power its window
// shows first, from the sheet's power per driver and the wiring.
void MostraGraficoPotenza(Modello& m, GraficoPotenza g)
{
    const DesignState& s = m.s;
    CurvaAPotenza(m, g, PotenzaIniziale(g, Campo(m, "txtpotenza"), s.NumDriver, s.Collegamento));
}

}  // namespace

void MostraGraficoEscursione(Modello& m) { MostraGraficoPotenza(m, GraficoPotenza::Escursione); }
void MostraGraficoVelocita(Modello& m) { MostraGraficoPotenza(m, GraficoPotenza::Velocita); }
void MostraGraficoSplMax(Modello& m) { MostraGraficoPotenza(m, GraficoPotenza::SplMax); }

void MostraGraficoSpl(Modello& m)
{
    const IngressiGrafici in = LeggiIngressiGrafici(m);
    const DesignState& s = m.s;
    m.finestre.Show(NomeFinestra::frmspl);
    if (in.reflex)
        SplCassaReflex(m, in.Fs, s.Vas, s.Qts, in.Fb, s.VbReflex, in.Qes);
    else
        SplCassaChiusa(m, s.Qtc, s.Fc, in.Fs, s.Vas, in.Qes);
    m.finestre.Show(NomeFinestra::frmspl);
}

void MostraGraficoFase(Modello& m)
{
    const IngressiGrafici in = LeggiIngressiGrafici(m);
    const DesignState& s = m.s;
    m.finestre.Show(NomeFinestra::frmFase);
    const bool disegnata = in.reflex ? FaseCassaReflex(m, s.VbReflex, in.Fs, s.Qts, s.Fb, s.NumDriver * s.Vas)
                                     : FaseCassaChiusa(m, s.Qtc, s.Fc);
    // The filter is added only over a box phase that was drawn, because the sum is built from
    // FaseY. Otherwise FaseSpostata is left as it was.
    if (disegnata && s.FiltroAttivo)
        AggiungiFaseFiltro(m);
    m.finestre.Show(NomeFinestra::frmFase);
}

}  // namespace bw
