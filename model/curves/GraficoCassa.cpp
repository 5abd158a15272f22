#include "model/curves/GraficoCassa.h"

#include <utility>

#include "model/curves/DisegnoGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "model/curves/Sovrapposizioni.h"

namespace bw {

AbilitazioniCassa AbilitazioniDopo(EventoCassa e)
{
    constexpr bool on = true, off = false;
    constexpr std::nullopt_t uguale = std::nullopt;
    switch (e) {
    case EventoCassa::Caricamento:
        return {off, off, off, on};
    case EventoCassa::Importazione:
        return {on, on, on, off};
    case EventoCassa::Somma:
        return {off, uguale, off, uguale};
    case EventoCassa::Cancella:
        return {off, off, off, on};
    case EventoCassa::Riprogetto:
    case EventoCassa::SovrapposizioneRifatta:
        return {off, off, uguale, on};
    case EventoCassa::RiprogettoConFiltro:
        return {uguale, uguale, uguale, on};
    case EventoCassa::FiltroMostrato:
        return {on, on, uguale, uguale};
    case EventoCassa::FiltroTolto:
        return {off, off, uguale, on};
    }
    return {};
}

void ApplicaAbilitazioni(Controlli& w, EventoCassa e)
{
    const AbilitazioniCassa a = AbilitazioniDopo(e);
    if (a.cmdsomma)
        w.SetEnabled("cmdsomma", *a.cmdsomma);
    if (a.cmdcancella)
        w.SetEnabled("cmdcancella", *a.cmdcancella);
    if (a.calibrazione)
        for (const char* nome : ControlliCalibrazione)
            w.SetEnabled(nome, *a.calibrazione);
    if (a.mnuimportaOverlay)
        w.SetEnabled("mnuimportaOverlay", *a.mnuimportaOverlay);
}

void EventoGraficoCassa(Modello& m, EventoCassa e)
{
    if (e == EventoCassa::Riprogetto && m.s.FiltroAttivo)
        e = EventoCassa::RiprogettoConFiltro;
    if (e == EventoCassa::Riprogetto || e == EventoCassa::RiprogettoConFiltro ||
        e == EventoCassa::SovrapposizioneRifatta) {
        m.s.SommaX.clear();
        m.s.SommaY.clear();
    }
    const char* finestra = SovrapposizioniCassa().finestra;
    if (m.finestre.Caricata(finestra))
        ApplicaAbilitazioni(m.finestre.Finestra(finestra), e);
}

void MostraFiltroSulGrafico(Modello& m)
{
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmgrafcassa, "pctgraf");
    DisegnaCurva(m.s.FiltroX, m.s.FiltroY, m.s.OffsetGrafico, pic, ColoreFiltro);
    EventoGraficoCassa(m, EventoCassa::FiltroMostrato);
}

namespace {

// The box graph without the filter: its grid and box response, and the
// overlays shown when `sovrapposizioni`; nothing when it is not open.
void GraficoSenzaFiltro(Modello& m, bool sovrapposizioni)
{
    const DesignState& s = m.s;
    const FamigliaSovrapposizioni& f = SovrapposizioniCassa();
    if (!m.finestre.Caricata(f.finestra))
        return;
    Immagine& pic = m.finestre.Picture(f.finestra, "pctgraf");
    const int H = s.OffsetGrafico;
    pic.Cls();
    DisegnaGrigliaCassa(H, m.finestre.Labels(f.finestra, "lbl1"), pic);
    DisegnaCurva2(s.CassaX, s.CassaY, H, pic, ColoreNero);
    if (!sovrapposizioni)
        return;
    if (s.MostraCassaRosso)
        DisegnaCurva(s.CassaRossoX, s.CassaRossoY, H, pic, ColoreRosso);
    if (s.MostraCassaBlu)
        DisegnaCurva(s.CassaBluX, s.CassaBluY, H, pic, ColoreBlu);
}

// What every removal of the filter discards of it.
void ScartaFiltro(CurveGrafici& s)
{
    s.SommaX.clear();
    s.SommaY.clear();
    s.FaseSpostata.clear();
    s.FiltroX.clear();
    s.FiltroY.clear();
}

}  // namespace

void TogliFiltroDalGrafico(Modello& m)
{
    DesignState& s = m.s;
    GraficoSenzaFiltro(m, false);
    EventoGraficoCassa(m, EventoCassa::FiltroTolto);
    ScartaFiltro(s);
    // The flags go before the boxes are unticked, so that their Click finds
    // nothing to draw over the clean graph.
    SvuotaSovrapposizioni(m, SovrapposizioniCassa());
    s.FiltroAttivo = false;
    m.finestre.Unload(NomeFinestra::frmFase);
}

void ChiudiFiltroSulGrafico(Modello& m)
{
    DesignState& s = m.s;
    s.FiltroAttivo = false;
    ScartaFiltro(s);
    GraficoSenzaFiltro(m, true);
    EventoGraficoCassa(m, EventoCassa::FiltroTolto);
    // The phase graph showed the filter's phase and the sum with it.
    if (m.finestre.Caricata(NomeFinestra::frmFase))
        RidisegnaGraficoFase(m);
}

SommaScelta ScegliSomma(bool filtroDaSommare, bool rispostaDaSommare, bool filtriAperti)
{
    if (filtroDaSommare && rispostaDaSommare)
        return SommaScelta::Tutto;
    // A tool open with no filter drawn has nothing to add.
    if (filtroDaSommare && !rispostaDaSommare && filtriAperti)
        return SommaScelta::Filtro;
    return SommaScelta::Risposta;
}

void MisuraCassa::Importa(RispostaMisurata r)
{
    ImportX = std::move(r.X);
    livelli_ = std::move(r.Y);
    Calibrazione = 0;
    ImportY = livelli_;
}

void MisuraCassa::Calibra(double v)
{
    Calibrazione = v;
    ImportY.resize(livelli_.size());
    // Every element, the spare one too, as the response was always shifted.
    for (std::size_t i = 0; i < livelli_.size(); ++i)
        ImportY[i] = livelli_[i] + v;
}

void MisuraCassa::Svuota()
{
    ImportX.clear();
    ImportY.clear();
    livelli_.clear();
}

}  // namespace bw
