#include "model/curves/Sovrapposizioni.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/curves/DisegnoGrafici.h"
#include "model/files/FileMisura.h"
#include "model/files/FileTesto.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/files/LetturaTracciato.h"
#include "model/state/NomiFinestre.h"
#include "model/files/Tracciato.h"

namespace bw {

const FamigliaSovrapposizioni& SovrapposizioniCassa()
{
    static const FamigliaSovrapposizioni f{
        NomeFinestra::frmgrafcassa, "pctgraf", &CurveGrafici::CassaX, &CurveGrafici::CassaY, 0, &RidisegnaGraficoCassa,
        {&CurveGrafici::CassaRossoX, &CurveGrafici::CassaRossoY, &CurveGrafici::CassaRossoPresente,
         &CurveGrafici::MostraCassaRosso, ColoreRosso, "cmdset1", "chkonoff1", "mnusalvatracciatorosso"},
        {&CurveGrafici::CassaBluX, &CurveGrafici::CassaBluY, &CurveGrafici::CassaBluPresente,
         &CurveGrafici::MostraCassaBlu, ColoreBlu, "cmdset2", "chkonoff2", "mnusalvatracciatoblu"},
        "mnuimportatracciato", 468, "cmdsomma", "cmdcancella", "mnuimportaOverlay"};
    return f;
}

const FamigliaSovrapposizioni& SovrapposizioniSpl()
{
    static const FamigliaSovrapposizioni f{
        NomeFinestra::frmspl, "pctgrafspl", &CurveGrafici::SplX, &CurveGrafici::SplY, 0, &RidisegnaGraficoSpl,
        {&CurveGrafici::SplRossoX, &CurveGrafici::SplRossoY, &CurveGrafici::SplRossoPresente,
         &CurveGrafici::MostraSplRosso, ColoreRosso, "cmdset1", "chkonoff1", "mnusalvasplRosso"},
        {&CurveGrafici::SplBluX, &CurveGrafici::SplBluY, &CurveGrafici::SplBluPresente, &CurveGrafici::MostraSplBlu,
         ColoreBlu, "cmdset2", "chkonoff2", "mnusalvaSplBlu"},
        "mnuimportatracciato", 0, "cmdsommaspl", "cmdcancellaspl", "mnuimportaOverlay"};
    return f;
}

const FamigliaSovrapposizioni& SovrapposizioniFase()
{
    // A phase p stands at y = 180 - p on a picture 360 high.
    static const FamigliaSovrapposizioni f{
        NomeFinestra::frmFase, "pctgrafFase", &CurveGrafici::FaseX, &CurveGrafici::FaseY, 180, &RidisegnaGraficoFase,
        {&CurveGrafici::FaseRossoX, &CurveGrafici::FaseRossoY, &CurveGrafici::FaseRossoPresente,
         &CurveGrafici::MostraFaseRosso, ColoreRosso, "cmdset1", "chkonoff1", "mnusalvarosso"},
        {&CurveGrafici::FaseBluX, &CurveGrafici::FaseBluY, &CurveGrafici::FaseBluPresente,
         &CurveGrafici::MostraFaseBlu, ColoreBlu, "cmdset2", "chkonoff2", "mnusalvablu"},
        "mnuimportafase", 0, nullptr, nullptr, nullptr};
    return f;
}

StatoSovrapposizione Stato(const CurveGrafici& s, const ColoreSovrapposizione& c)
{
    if (!(s.*c.presente))
        return StatoSovrapposizione::Vuota;
    return s.*c.mostra ? StatoSovrapposizione::Mostrata : StatoSovrapposizione::Nascosta;
}

bool TieneCurva(const CurveGrafici& s, const ColoreSovrapposizione& c)
{
    // The trace writer leaves out the last point: two points and the spare
    // element give one point line.
    return s.*c.presente && std::min((s.*c.X).size(), (s.*c.Y).size()) >= 3;
}

int AltezzaSovrapposta(const FamigliaSovrapposizioni& f, const Immagine& pic)
{
    if (f.altezzaFissa)
        return f.altezzaFissa;
    return static_cast<int>(std::lround(pic.ScaleHeight()));
}

namespace {

void AggiornaMenuSalva(Modello& m, const FamigliaSovrapposizioni& f, const ColoreSovrapposizione& c)
{
    m.finestre.Finestra(f.finestra).SetEnabled(c.menuSalva, TieneCurva(m.s, c));
}

void Svuota(CurveGrafici& s, const ColoreSovrapposizione& c)
{
    s.*c.presente = false;
    s.*c.mostra = false;
    s.*c.X = CurvaVuotaUnElemento();
    s.*c.Y = CurvaVuotaUnElemento();
}

}  // namespace

void MemorizzaSovrapposizione(Modello& m, const FamigliaSovrapposizioni& f, Sovrapposizione colore)
{
    DesignState& s = m.s;
    const ColoreSovrapposizione& c = f.di(colore);
    s.*c.X = s.*f.X;
    s.*c.Y = s.*f.Y;
    Controlli& w = m.finestre.Finestra(f.finestra);
    if (s.*c.mostra) {
        // Already on the graph: the old copy goes with a full redraw, and
        // so does the sum; the box graph keeps all else it shows.
        if (f.somma)
            AnnullaSomma(m, f);
        f.ridisegna(m);
    } else {
        s.*c.presente = true;
        s.*c.mostra = true;
        w.SetVisible(c.casella, true);
        // An unticked box runs its Click, which draws the new copy.
        w.SetValue(c.casella, 1);
    }
    AggiornaMenuSalva(m, f, c);
}

void SpuntaSovrapposizione(Modello& m, const FamigliaSovrapposizioni& f, Sovrapposizione colore)
{
    DesignState& s = m.s;
    const ColoreSovrapposizione& c = f.di(colore);
    if (!(s.*c.presente))
        return;
    if (m.finestre.Finestra(f.finestra).Value(c.casella) == 1) {
        Immagine& pic = m.finestre.Picture(f.finestra, f.picture);
        DisegnaCurva(s.*c.X, s.*c.Y, AltezzaSovrapposta(f, pic), pic, c.colore);
        s.*c.mostra = true;
    } else {
        // The graph again without it: grid, curve and the other overlay
        // when shown, and on the box graph all else it shows.
        s.*c.mostra = false;
        f.ridisegna(m);
    }
    AggiornaMenuSalva(m, f, c);
}

bool SalvaSovrapposizione(Modello& m, const FamigliaSovrapposizioni& f, Sovrapposizione colore)
{
    const ColoreSovrapposizione& c = f.di(colore);
    static const Curva nessuna;
    // A copy left behind by an overlay that is no longer stored is never
    // offered: the writer refuses the empty curve with its message.
    const bool tiene = TieneCurva(m.s, c);
    return SalvaTracciato(m, f.finestra, c.colore, tiene ? m.s.*c.X : nessuna, tiene ? m.s.*c.Y : nessuna);
}

DialogoFile DialogoTracciato(const StringTable& str, int tipoTracciato)
{
    DialogoFile d;
    d.filtro = (tipoTracciato ? str(tipoTracciato) : std::string("Tracciato")) + " (*.trc)|*.trc|";
    d.indiceFiltro = 1;
    d.estensione = ".trc";
    d.cartella = str(469);
    return d;
}

void ImportaTracciato(Modello& m, const FamigliaSovrapposizioni& f)
{
    const StringTable& str = m.str;
    const auto percorso = m.finestre.MostraApri(f.finestra, "CommonDialog1", DialogoTracciato(str, f.tipoTracciato));
    if (!percorso)
        return;
    std::string byte;
    TracciatoLetto t;
    ErroreFile e;
    if (!LeggiFileIntero(*percorso, MassimoByteMisura, byte, e.motivo) || !LeggiTracciato(byte, t, e)) {
        m.msg.show(str(135) + e.Testo(str), str(108), Icon::Critical);
        return;
    }
    Immagine& pic = m.finestre.Picture(f.finestra, f.picture);
    DisegnaCurva(t.X, t.Y, AltezzaSovrapposta(f, pic), pic, t.colore);
}

void SvuotaSovrapposizioni(Modello& m, const FamigliaSovrapposizioni& f)
{
    // The flags go first: the Click of a box unticked below then finds
    // nothing stored and draws nothing.
    Svuota(m.s, f.rossa);
    Svuota(m.s, f.blu);
    if (!m.finestre.Caricata(f.finestra))
        return;
    Controlli& w = m.finestre.Finestra(f.finestra);
    for (const ColoreSovrapposizione* c : {&f.rossa, &f.blu}) {
        w.SetVisible(c->casella, false);
        w.SetValue(c->casella, 0);
        w.SetEnabled(c->menuSalva, false);
    }
}

void RipristinaSovrapposizioni(Modello& m, const FamigliaSovrapposizioni& f)
{
    Controlli& w = m.finestre.Finestra(f.finestra);
    for (const ColoreSovrapposizione* c : {&f.rossa, &f.blu}) {
        w.SetVisible(c->casella, m.s.*c->presente);
        if (m.s.*c->mostra)
            w.SetValue(c->casella, 1);
        AggiornaMenuSalva(m, f, *c);
    }
}

void AnnullaSomma(Modello& m, const FamigliaSovrapposizioni& f)
{
    m.s.SommaX.clear();
    m.s.SommaY.clear();
    // The box graph draws its sums again at each redraw: none is on view now.
    if (&f == &SovrapposizioniCassa())
        m.s.SommeCassa.clear();
    if (!f.somma || !m.finestre.Caricata(f.finestra))
        return;
    Controlli& w = m.finestre.Finestra(f.finestra);
    w.SetEnabled(f.somma, false);
    w.SetEnabled(f.cancella, false);
    w.SetEnabled(f.importaRisposta, true);
}

}  // namespace bw
