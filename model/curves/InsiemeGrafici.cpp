#include "model/curves/InsiemeGrafici.h"

#include <array>
#include <utility>

#include "model/curves/DisegnoGrafici.h"
#include "model/curves/GraficoCassa.h"
#include "model/state/Finestre.h"
#include "model/state/NomiFinestre.h"

namespace bw {

namespace {

// The graph windows with their open flags, in showing order.
std::array<std::pair<const char*, bool>, 6> aperti(const FinestreAperte& s)
{
    return {{{NomeFinestra::frmgrafcassa, s.GraficoCassaAperto},
             {NomeFinestra::frmFase, s.FaseAperto},
             {NomeFinestra::frmspl, s.SplAperto},
             {NomeFinestra::frmsplMax, s.SplMaxAperto},
             {NomeFinestra::frmescursione, s.EscursioneAperto},
             {NomeFinestra::frmairspeed, s.VelocitaAperto}}};
}

// The graph window in front of the main frame's windows, the design sheet
// behind them all. A sheet that is not loaded is left alone rather than
// created just to be sent back.
void InPrimoPiano(Modello& m, const char* finestra)
{
    m.finestre.ZOrder(finestra, true);
    if (m.finestre.Caricata(NomeFinestra::frmthsm))
        m.finestre.ZOrder(NomeFinestra::frmthsm, false);
}

}  // namespace

void RidisegnaGraficoCassa(Modello& m)
{
    const DesignState& s = m.s;
    // Touching the picture loads the window when it is closed; its Load
    // draws the graph once, and this redraw draws it again from a clean
    // picture.
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmgrafcassa, "pctgraf");
    Immagine& striscia = m.finestre.Picture(NomeFinestra::frmgrafcassa, "pctvalori");
    Etichette& lbl1 = m.finestre.Labels(NomeFinestra::frmgrafcassa, "lbl1");
    const int H = s.OffsetGrafico;
    pic.SetScaleHeight(H);
    striscia.SetScaleHeight(H);
    pic.Cls();
    DisegnaGrigliaCassa(H, lbl1, pic);
    DisegnaCurva2(s.CassaX, s.CassaY, H, pic, ColoreNero);
    if (s.MostraCassaRosso)
        DisegnaCurva(s.CassaRossoX, s.CassaRossoY, H, pic, ColoreRosso);
    if (s.MostraCassaBlu)
        DisegnaCurva(s.CassaBluX, s.CassaBluY, H, pic, ColoreBlu);
    DisegnaSopraCassa(s, H, pic);
    InPrimoPiano(m, NomeFinestra::frmgrafcassa);
}

void RidisegnaGraficoSpl(Modello& m)
{
    const DesignState& s = m.s;
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmspl, "pctgrafspl");
    Immagine& striscia = m.finestre.Picture(NomeFinestra::frmspl, "pctvalori");
    Etichette& lbl1 = m.finestre.Labels(NomeFinestra::frmspl, "lbl1");
    const int H = s.OffsetGraficoSpl;
    pic.Cls();
    DisegnaGrigliaSpl(H, lbl1, pic, striscia);
    DisegnaCurva2(s.SplX, s.SplY, H, pic, ColoreNero);
    if (s.MostraSplRosso)
        DisegnaCurva(s.SplRossoX, s.SplRossoY, H, pic, ColoreRosso);
    if (s.MostraSplBlu)
        DisegnaCurva(s.SplBluX, s.SplBluY, H, pic, ColoreBlu);
}

void RidisegnaGraficoFase(Modello& m)
{
    const CurveGrafici& s = m.s;
    // A phase p in degrees stands at y = 180 - p on a picture 360 high.
    constexpr int H = 180;
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmFase, "pctgrafFase");
    pic.Cls();
    DisegnaGrigliaFase(pic);
    DisegnaCurva2(s.FaseX, s.FaseY, H, pic, ColoreNero);
    if (s.MostraFaseRosso)
        DisegnaCurva(s.FaseRossoX, s.FaseRossoY, H, pic, ColoreRosso);
    if (s.MostraFaseBlu)
        DisegnaCurva(s.FaseBluX, s.FaseBluY, H, pic, ColoreBlu);
}

void RidisegnaGraficoImpedenza(Modello& m)
{
    const DesignState& s = m.s;
    const bool strumenti = s.GraficoImpedenza == CurvaImpedenza::Strumenti;
    const Curva& X = strumenti ? s.ImpedenzaStrumentiX : s.ImpedenzaX;
    const Curva& Y = strumenti ? s.ImpedenzaStrumentiY : s.ImpedenzaY;
    const int H = strumenti ? s.OffsetGraficoImpedenzaStrumenti : s.OffsetGraficoImpedenza;
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmgrafico, "pctgrafimp");
    Immagine& striscia = m.finestre.Picture(NomeFinestra::frmgrafico, "pctvalori");
    Etichette& lbl1 = m.finestre.Labels(NomeFinestra::frmgrafico, "lbl1");
    pic.SetScaleHeight(H);
    striscia.SetScaleHeight(H);
    pic.Cls();
    DisegnaGrigliaImpedenza(H, lbl1, pic);
    DisegnaCurvaLog(X, Y, H, pic, ColoreNero);
}

void MostraGraficoImpedenza(Modello& m, CurvaImpedenza quale)
{
    m.s.GraficoImpedenza = quale;
    // Loading the window draws the curve; only a window already open needs
    // drawing again, or it would keep the curve of its own Load.
    if (m.finestre.Caricata(NomeFinestra::frmgrafico))
        RidisegnaGraficoImpedenza(m);
    m.finestre.Show(NomeFinestra::frmgrafico);
}

void ScaricaGrafici(Modello& m)
{
    for (const char* nome : {NomeFinestra::frmFase, NomeFinestra::frmspl, NomeFinestra::frmsplMax, NomeFinestra::frmescursione, NomeFinestra::frmairspeed})
        m.finestre.Unload(nome);
}

void MostraGrafici(Modello& m)
{
    for (const auto& [nome, aperto] : aperti(m.s))
        if (aperto)
            m.finestre.Show(nome);
}

void NascondiGrafici(Modello& m)
{
    for (const auto& [nome, aperto] : aperti(m.s))
        if (aperto)
            m.finestre.Hide(nome);
}

}  // namespace bw
