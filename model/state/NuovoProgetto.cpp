/*
 * Fills a design state with the values a project starts from, through a load step and a reset step
 * that can each be called on an existing state. StatoNuovoProgetto runs both on a
 * default-constructed state: the load step alone sets the air and lowers the import and dimension
 * flags, while the reset step also empties the curves and applies the project options. Fields that
 * both write take the same constants, so a new starting value needs changing in one place.
 */
#include "model/state/NuovoProgetto.h"

#include "model/box/Aria.h"

namespace bw {

namespace {

constexpr int DriverIniziali = 1;
constexpr int CondottiIniziali = 1;
constexpr double PerditeIniziali = 7;  // QL

// The four curves are replaced by the one-element form, not emptied like those StatoAzzerato
// clears.
void NessunaSovrapposizioneCassa(CurveGrafici& s)
{
    s.CassaRossoPresente = s.CassaBluPresente = false;
    s.MostraCassaRosso = s.MostraCassaBlu = false;
    s.CassaRossoX = CurvaVuotaUnElemento();
    s.CassaRossoY = CurvaVuotaUnElemento();
    s.CassaBluX = CurvaVuotaUnElemento();
    s.CassaBluY = CurvaVuotaUnElemento();
}

}  // namespace

void OpzioniProgettoIniziali(ImpostazioniProgetto& s)
{
    s.Collegamento = "biamp";
    s.Rs = 0.1;
    s.SpessoreLegno = 18;
}

void StatoFoglioCaricato(DesignState& s)
{
    AriaIniziale(s);
    s.CoeffK = CoeffKVuota;
    s.CassaProgettata = TipoBlocco::Nessuno;
    s.DimensioniCambiate = false;
    s.DatiImportati = false;
    s.NumDriver = DriverIniziali;
    s.NumCondotti = CondottiIniziali;
    s.SezioneCondotto = SezioneCondottoIniziale;
    s.QL = PerditeIniziali;
    NessunaSovrapposizioneCassa(s);
    s.SplRossoPresente = s.SplBluPresente = false;
    s.MostraSplRosso = s.MostraSplBlu = false;
    s.Cambiato = false;
    s.Modificato = false;
    s.FiltroAttivo = false;
}

void StatoAzzerato(DesignState& s)
{
    s.ProgettoDaImpedenza = false;
    s.TitoloProgetto.clear();
    for (Curva* c : {&s.ImpedenzaX, &s.ImpedenzaY, &s.CassaX, &s.CassaY, &s.SommaY, &s.SommaX, &s.SplX,
                     &s.SplMaxX, &s.SplY, &s.FaseX, &s.FaseY, &s.FaseSpostata, &s.FiltroFaseX,
                     &s.FiltroFase})
        c->clear();
    s.SommeCassa.clear();
    s.NumDriver = DriverIniziali;
    s.NumCondotti = CondottiIniziali;
    // Vas keeps its value, but with 0 here a later change of air no longer recalculates it.
    s.CasVasDerivato = 0;
    s.FsImpedenza = s.ZmaxImpedenza = s.EBP = s.Fc = s.Qtc = s.Fb = s.F3Reflex = 0;
    s.SezioneCondotto = SezioneCondottoIniziale;
    s.QL = PerditeIniziali;
    s.CoeffK = CoeffKVuota;
    NessunaSovrapposizioneCassa(s);
    // For the SPL and phase overlays only the flags go down; their stored points stay.
    s.SplRossoPresente = s.SplBluPresente = s.MostraSplRosso = s.MostraSplBlu = false;
    s.FaseRossoPresente = s.FaseBluPresente = s.MostraFaseRosso = s.MostraFaseBlu = false;
    s.ProgettoAperto = false;
    s.AriaCambiata = false;
    s.FiltroAttivo = false;
    s.VbReflex = s.VbChiusa = s.VolApparenteChiusa = s.VolApparenteReflex = s.VolApparente = 0;
    s.CassaProgettata = TipoBlocco::Nessuno;
    OpzioniProgettoIniziali(s);
    s.Cambiato = false;
    s.EsitoSalvataggio = 0;
    s.Modificato = false;
}

DesignState StatoNuovoProgetto()
{
    DesignState s;
    StatoFoglioCaricato(s);
    StatoAzzerato(s);
    return s;
}

}  // namespace bw
