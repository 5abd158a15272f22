// The box graph's Sum with its three sums, Delete, and Insert Filters.
#include "graphs/FrmGrafCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "model/files/RispostaMisurata.h"
#include "platform/Controls.h"
#include "platform/Program.h"

namespace bw {

void FrmGrafCassa::CollegaSomme()
{
    cmdsomma_->Click = [this] { cmdsomma_Click(); };
    cmdcancella_->Click = [this] { cmdcancella_Click(); };
    SuMenu("mnufiltri", [this] { mnufiltri_Click(); });
}

void FrmGrafCassa::SommaTutto()
{
    DesignState& s = p_.stato;
    CalcolaSommaTutto(s.CassaX, s.CassaY, s.FiltroX, s.FiltroY, misura().ImportX, misura().ImportY, s.SommaX,
                      s.SommaY);
}

void FrmGrafCassa::SommaFiltro()
{
    DesignState& s = p_.stato;
    CalcolaSommaFiltro(s.CassaY, s.FiltroX, s.FiltroY, s.SommaX, s.SommaY);
}

void FrmGrafCassa::SommaRisposta()
{
    DesignState& s = p_.stato;
    CalcolaSommaRisposta(s.CassaX, s.CassaY, misura().ImportX, misura().ImportY, s.SommaX, s.SommaY);
}

void FrmGrafCassa::cmdsomma_Click()
{
    DesignState& s = p_.stato;
    const bool filtriAperti = p_.finestre.Caricata(NomeFinestra::frmfiltri);
    // Apply stays enabled from an import until the next Sum or Delete: the
    // record that a measured response waits to be summed.
    // The filter counts only while one is shown and its curve holds points.
    const SommaScelta scelta = ScegliSomma(FiltroMostrato(s), Enabled("cmdcalibra"), filtriAperti);
    switch (scelta) {
    case SommaScelta::Tutto:
        SommaTutto();
        break;
    case SommaScelta::Filtro:
        SommaFiltro();
        break;
    case SommaScelta::Risposta:
        SommaRisposta();
        break;
    }
    // Drawn over the graph; its curve is not kept, only which sum is on
    // view: every redraw works it out again from its operands.
    DisegnaCurva(s.SommaX, s.SommaY, AltezzaSopra(), grafico().image(), ColoreSomma);
    s.SommaX.clear();
    s.SommaY.clear();
    s.SommeCassa.push_back(scelta);
    ApplicaAbilitazioni(*this, EventoCassa::Somma);
    if (filtriAperti)
        p_.links.FiltriDopoSomma();
    if (Form* fase = p_.windows.findByName(NomeFinestra::frmFase); fase && !fase->container()->isHidden())
        fase->Unload();
}

void FrmGrafCassa::RidisegnaNuovaCassa()
{
    Modello m = p_.modello();
    RidisegnaCassaRiprogettata(m);
}

void FrmGrafCassa::cmdcancella_Click()
{
    DesignState& s = p_.stato;
    Modello m = p_.modello();
    // Everything laid over the graph is discarded first, both overlays
    // emptied (their boxes hidden and unticked, their save menus disabled),
    // so that the graph is drawn again with the grid and the box response
    // alone.
    s.SommaX.clear();
    s.SommaY.clear();
    s.SommeCassa.clear();
    s.FaseSpostata.clear();
    Misura().Svuota();
    s.FiltroX.clear();
    s.FiltroY.clear();
    s.FiltroAttivo = false;
    SvuotaSovrapposizioni(m, SovrapposizioniCassa());
    RidisegnaGraficoCassa(m);
    ApplicaAbilitazioni(*this, EventoCassa::Cancella);
    // The calibration total stays until the next import sets it to 0.
    SetText("txtdbcal", "0");
    p_.finestre.Unload(NomeFinestra::frmFase);
    if (p_.finestre.Caricata(NomeFinestra::frmfiltri))
        p_.links.FiltriDopoCancella();
}

void FrmGrafCassa::mnufiltri_Click()
{
    p_.links.MostraFiltri();
}

}  // namespace bw
