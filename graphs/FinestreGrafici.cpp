/*
 * Binds window names to factories, so that a window is built when first asked for and not at
 * registration. The seven factories share one openers table, which goes back to the caller to be
 * completed. The function members set here let menus and the model act without knowing the window
 * classes; where a Modello is needed, it is made from the program at the moment of the call.
 */
#include "graphs/FinestreGrafici.h"

#include <memory>
#include <utility>

#include "graphs/FrmGrafCassa.h"
#include "model/curves/FunzioniGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "platform/Program.h"

namespace bw {

namespace {

template <class F>
void Registra(Program& p, const char* nome, const std::shared_ptr<ApritoriGrafici>& apritori)
{
    // The closure holds its own shared_ptr, so the table outlives RegistraFinestreGrafici; without
    // these copies the reference returned there would dangle.
    p.finestre.add(nome, [&p, apritori]() -> Form& {
        return p.windows.get<F>([&] { return new F(p, *apritori); });
    });
}

}  // namespace

ApritoriGrafici& RegistraFinestreGrafici(Program& p)
{
    auto apritori = std::make_shared<ApritoriGrafici>();
    Registra<FrmGrafCassa>(p, NomeFinestra::frmgrafcassa, apritori);
    Registra<FrmGrafico>(p, NomeFinestra::frmgrafico, apritori);
    Registra<FrmEscursione>(p, NomeFinestra::frmescursione, apritori);
    Registra<FrmSplMax>(p, NomeFinestra::frmsplMax, apritori);
    Registra<FrmSpl>(p, NomeFinestra::frmspl, apritori);
    Registra<FrmFase>(p, NomeFinestra::frmFase, apritori);
    Registra<FrmAirspeed>(p, NomeFinestra::frmairspeed, apritori);
    // The graphs' Show menus open the predicted graphs from the design.
    auto apri = [&p](void (*apritore)(Modello&)) {
        return [&p, apritore] {
            Modello m = p.modello();
            apritore(m);
        };
    };
    apritori->MostraGraficoFase = apri(&MostraGraficoFase);
    apritori->MostraGraficoSpl = apri(&MostraGraficoSpl);
    apritori->MostraGraficoSplMax = apri(&MostraGraficoSplMax);
    apritori->MostraGraficoEscursione = apri(&MostraGraficoEscursione);
    apritori->MostraGraficoVelocita = apri(&MostraGraficoVelocita);
    // Every box design draws its response this way: an open box window
    // draws it with whatever the filter tool shows over it.
    p.finestre.ridisegnaGraficoCassa = [&p] {
        // A window that exists but is not loaded counts as no open window: the curve is then
        // redrawn through the model.
        if (FrmGrafCassa* grafico = p.windows.find<FrmGrafCassa>(); grafico && p.windows.isLoaded(*grafico)) {
            grafico->RidisegnaNuovaCassa();
            return;
        }
        Modello m = p.modello();
        RidisegnaGraficoCassa(m);
    };
    return *apritori;
}

void PreparaGraficoCassa(Program& p, ApritoriGrafici& apritori)
{
    // `p` and `apritori` are held by reference for builds that happen later, so both must outlive
    // the preparation.
    p.windows.prepareAhead<FrmGrafCassa>([&p, &apritori] { return new FrmGrafCassa(p, apritori); });
}

}  // namespace bw
