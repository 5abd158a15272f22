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
    CalcolaSommaTutto(s.CassaX, s.CassaY, s.FiltroX, s.FiltroY, misura_.ImportX, misura_.ImportY, s.SommaX,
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
    CalcolaSommaRisposta(s.CassaX, s.CassaY, misura_.ImportX, misura_.ImportY, s.SommaX, s.SommaY);
}

void FrmGrafCassa::cmdsomma_Click()
{
    DesignState& s = p_.stato;
    const bool filtriAperti = p_.finestre.Caricata(NomeFinestra::frmfiltri);
    // Apply stays enabled from an import until the next Sum or Delete: the
    // record that a measured response waits to be summed.
    // The filter counts only while one is shown and its curve holds points.
    const bool filtro = s.FiltroAttivo && !s.FiltroX.empty() && !s.FiltroY.empty();
    const SommaScelta scelta = ScegliSomma(filtro, Enabled("cmdcalibra"), filtriAperti);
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
    // Drawn once over the graph and not kept: the next redraw takes it away.
    DisegnaCurva(s.SommaX, s.SommaY, AltezzaSopra(), grafico().immagine(), ColoreSomma);
    s.SommaX.clear();
    s.SommaY.clear();
    ApplicaAbilitazioni(*this, EventoCassa::Somma);
    if (scelta == SommaScelta::Risposta)
        sommaConFiltro_.reset();
    else
        sommaConFiltro_ = scelta;
    cancellazioniSomma_ = grafico().immagine().cancellazioni();
    if (filtriAperti)
        p_.collegamenti.FiltriDopoSomma();
    if (Form* fase = p_.windows.findByName(NomeFinestra::frmFase); fase && !fase->container()->isHidden())
        fase->Unload();
}

void FrmGrafCassa::RidisegnaNuovaCassa()
{
    DesignState& s = p_.stato;
    Immagine& pic = grafico().immagine();
    std::optional<SommaScelta> somma;
    if (sommaConFiltro_ && cancellazioniSomma_ == pic.cancellazioni())
        somma = sommaConFiltro_;
    sommaConFiltro_.reset();
    Modello m = p_.modello();
    RidisegnaGraficoCassa(m);
    if (!s.FiltroAttivo || s.FiltroX.empty() || s.FiltroY.empty())
        return;
    DisegnaMisura();
    ApplicaAbilitazioni(*this, EventoCassa::FiltroMostrato);
    if (!somma)
        return;
    if (*somma == SommaScelta::Tutto && misura_.Presente())
        SommaTutto();
    else
        SommaFiltro();
    DisegnaCurva(s.SommaX, s.SommaY, AltezzaSopra(), pic, ColoreSomma);
    s.SommaX.clear();
    s.SommaY.clear();
    ApplicaAbilitazioni(*this, EventoCassa::Somma);
    sommaConFiltro_ = somma;
    cancellazioniSomma_ = pic.cancellazioni();
}

void FrmGrafCassa::cmdcancella_Click()
{
    DesignState& s = p_.stato;
    Modello m = p_.modello();
    // Both overlays emptied first (their boxes hidden and unticked, their
    // save menus disabled), so that the graph is drawn again with the grid
    // and the box response alone.
    SvuotaSovrapposizioni(m, SovrapposizioniCassa());
    RidisegnaGraficoCassa(m);
    ApplicaAbilitazioni(*this, EventoCassa::Cancella);
    s.SommaX.clear();
    s.SommaY.clear();
    s.FaseSpostata.clear();
    misura_.Svuota();
    s.FiltroX.clear();
    s.FiltroY.clear();
    // The calibration total stays until the next import sets it to 0.
    SetText("txtdbcal", "0");
    s.FiltroAttivo = false;
    p_.finestre.Unload(NomeFinestra::frmFase);
    if (p_.finestre.Caricata(NomeFinestra::frmfiltri))
        p_.collegamenti.FiltriDopoCancella();
}

void FrmGrafCassa::mnufiltri_Click()
{
    p_.collegamenti.MostraFiltri();
}

}  // namespace bw
