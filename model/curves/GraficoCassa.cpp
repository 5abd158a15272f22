#include "model/curves/GraficoCassa.h"

#include <algorithm>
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

namespace {

bool HaFiltro(SommaScelta c) { return c != SommaScelta::Risposta; }
bool HaRisposta(SommaScelta c) { return c != SommaScelta::Filtro; }

// Drops the sums on view that `via` picks.
template <class Via>
void TogliSomme(CurveGrafici& s, Via via)
{
    std::erase_if(s.SommeCassa, via);
}

}  // namespace

void EventoGraficoCassa(Modello& m, EventoCassa e)
{
    if (e == EventoCassa::Riprogetto && m.s.FiltroAttivo)
        e = EventoCassa::RiprogettoConFiltro;
    if (e == EventoCassa::Riprogetto || e == EventoCassa::RiprogettoConFiltro ||
        e == EventoCassa::SovrapposizioneRifatta) {
        m.s.SommaX.clear();
        m.s.SommaY.clear();
    }
    if (e == EventoCassa::Riprogetto || e == EventoCassa::SovrapposizioneRifatta)
        m.s.SommeCassa.clear();
    if (e == EventoCassa::RiprogettoConFiltro)
        TogliSomme(m.s, [](SommaScelta c) { return !HaFiltro(c); });
    const char* finestra = SovrapposizioniCassa().finestra;
    if (m.finestre.Caricata(finestra))
        ApplicaAbilitazioni(m.finestre.Finestra(finestra), e);
}

bool FiltroMostrato(const CurveGrafici& s)
{
    return s.FiltroAttivo && !s.FiltroX.empty() && !s.FiltroY.empty();
}

void DisegnaSopraCassa(const CurveGrafici& s, int H, Immagine& pic)
{
    const MisuraCassa& misura = s.MisuraGraficoCassa;
    const bool filtro = FiltroMostrato(s);
    if (misura.Presente())
        DisegnaCurva(misura.ImportX, misura.ImportY, H, pic, ColoreMisura);
    if (filtro)
        DisegnaCurva(s.FiltroX, s.FiltroY, H, pic, ColoreFiltro);
    for (const SommaScelta c : s.SommeCassa) {
        if ((HaFiltro(c) && !filtro) || (HaRisposta(c) && !misura.Presente()))
            continue;
        // Worked out aside: SommaX and SommaY may hold another window's sum.
        Curva x, y;
        switch (c) {
        case SommaScelta::Tutto:
            CalcolaSommaTutto(s.CassaX, s.CassaY, s.FiltroX, s.FiltroY, misura.ImportX, misura.ImportY, x, y);
            break;
        case SommaScelta::Filtro:
            CalcolaSommaFiltro(s.CassaY, s.FiltroX, s.FiltroY, x, y);
            break;
        case SommaScelta::Risposta:
            CalcolaSommaRisposta(s.CassaX, s.CassaY, misura.ImportX, misura.ImportY, x, y);
            break;
        }
        DisegnaCurva(x, y, H, pic, ColoreSomma);
    }
}

void RidisegnaCassaRiprogettata(Modello& m)
{
    DesignState& s = m.s;
    const bool filtro = FiltroMostrato(s);
    // A sum of the old response with the measured response alone goes; one
    // with the filter shown is worked out again for the new response.
    TogliSomme(s, [filtro](SommaScelta c) { return !filtro || !HaFiltro(c); });
    RidisegnaGraficoCassa(m);
    if (!filtro)
        return;
    Controlli& w = m.finestre.Finestra(SovrapposizioniCassa().finestra);
    ApplicaAbilitazioni(w, EventoCassa::FiltroMostrato);
    if (!s.SommeCassa.empty())
        ApplicaAbilitazioni(w, EventoCassa::Somma);
}

void MostraFiltroSulGrafico(Modello& m)
{
    Immagine& pic = m.finestre.Picture(NomeFinestra::frmgrafcassa, "pctgraf");
    DisegnaCurva(m.s.FiltroX, m.s.FiltroY, m.s.OffsetGrafico, pic, ColoreFiltro);
    EventoGraficoCassa(m, EventoCassa::FiltroMostrato);
}

namespace {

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

namespace {

// The filter off the box graph: the filter and the sums that hold it
// discarded, FiltroAttivo cleared, then (`prima`, e.g. the overlays
// emptied) and the graph drawn again with all it still shows, with the
// window's commands for that: with a measured response, as after its
// import (and as after Sum while its sum with the box is on view); without
// one, Sum and Delete disabled and the import enabled. A box window that is
// not open is left closed.
template <class Prima>
void FiltroTolto(Modello& m, Prima prima)
{
    DesignState& s = m.s;
    s.FiltroAttivo = false;
    ScartaFiltro(s);
    TogliSomme(s, HaFiltro);
    prima();
    const FamigliaSovrapposizioni& f = SovrapposizioniCassa();
    if (!m.finestre.Caricata(f.finestra))
        return;
    RidisegnaGraficoCassa(m);
    Controlli& w = m.finestre.Finestra(f.finestra);
    if (!s.MisuraGraficoCassa.Presente()) {
        ApplicaAbilitazioni(w, EventoCassa::FiltroTolto);
        return;
    }
    ApplicaAbilitazioni(w, EventoCassa::Importazione);
    if (std::any_of(s.SommeCassa.begin(), s.SommeCassa.end(), HaRisposta))
        ApplicaAbilitazioni(w, EventoCassa::Somma);
}

}  // namespace

void TogliFiltroDalGrafico(Modello& m)
{
    // The flags go before the boxes are unticked, so that their Click finds
    // nothing to draw.
    FiltroTolto(m, [&m] { SvuotaSovrapposizioni(m, SovrapposizioniCassa()); });
    m.finestre.Unload(NomeFinestra::frmFase);
}

void ChiudiFiltroSulGrafico(Modello& m)
{
    FiltroTolto(m, [] {});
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
