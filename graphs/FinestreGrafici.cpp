#include "graphs/FinestreGrafici.h"

#include <memory>

#include "graphs/FrmGrafCassa.h"
#include "model/FunzioniGrafici.h"
#include "model/InsiemeGrafici.h"
#include "platform/Program.h"

namespace bw {

namespace {

// The entries the windows share.
MenuGrafico File(const char* nome, std::vector<VoceMenu> voci)
{
    return {nome, "&File", 0, std::move(voci)};
}
MenuGrafico Mostra(const char* nome, std::vector<VoceMenu> voci)
{
    return {nome, nullptr, 428, std::move(voci)};
}
MenuGrafico Calcolatrice()
{
    return {"mnucalcolatrice", nullptr, 414, {}, Comando::Calcolatrice};
}
MenuGrafico Info(const char* nome)
{
    return {nome, "&?", 0, {{"mnuguida", 415, Comando::Guida}, {"mnuinformazioni", 416, Comando::About}}};
}
const VoceMenu GraficoFase{"mnugraffase", 429, Comando::Fase};
const VoceMenu GraficoSpl{"mnuspl", 430, Comando::Spl};
const VoceMenu GraficoSplMax{"mnusplmax", 433, Comando::SplMax};
const VoceMenu GraficoEscursione{"mnuescursione", 431, Comando::Escursione};
const VoceMenu GraficoVelocita{"mnuairspeed", 432, Comando::Velocita};

template <class F>
void Registra(Program& p, const char* nome, const std::shared_ptr<ApritoriGrafici>& apritori)
{
    p.finestre.registra(nome, [&p, apritori]() -> Form& {
        return p.windows.get<F>([&] { return new F(p, *apritori); });
    });
}

}  // namespace

FrmEscursione::FrmEscursione(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a,
                      {"frmescursione", "pctgrafex", TipoGrafico::Escursione,
                       10, 50, 20, 8850, 6015, 5000, 715, 231, nullptr,
                       &DesignState::EscursioneAperto, 1000,
                       {File("mnufileex", {{"mnuchiudi", 458, Comando::Chiudi}}),
                        Mostra("mnuvisualizza",
                               {GraficoFase, GraficoSpl, GraficoSplMax, GraficoVelocita}),
                        Calcolatrice(), Info("mnuinfo3")}})
{
}

FrmSplMax::FrmSplMax(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a,
                      {"frmsplMax", "pctgrafspl", TipoGrafico::SplMax,
                       10, 56.02, 100, 8850, 6015, 5000, 1515, 0,
                       "SplMax", &DesignState::SplMaxAperto, 2000,
                       {File("mnufile", {{"mnuchiudi", 427, Comando::Chiudi}}),
                        Mostra("mnuvisualizza",
                               {GraficoFase, GraficoSpl, GraficoEscursione, GraficoVelocita}),
                        Calcolatrice(), Info("mnuinfo4")}})
{
}

FrmAirspeed::FrmAirspeed(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a,
                      {"frmairspeed", "pctgrafair", TipoGrafico::Velocita,
                       10, 50, 100, 8850, 6015, 5000, 715, 221, nullptr,
                       &DesignState::VelocitaAperto, 1000,
                       {File("mnufileex", {{"mnuchiudi", 459, Comando::Chiudi}}),
                        Mostra("mnuvisualizza",
                               {GraficoFase, GraficoSpl, GraficoSplMax, GraficoEscursione}),
                        Calcolatrice(), Info("mnuinfo3")}})
{
}

ApritoriGrafici& RegistraFinestreGrafici(Program& p)
{
    auto apritori = std::make_shared<ApritoriGrafici>();
    Registra<FrmGrafCassa>(p, "frmgrafcassa", apritori);
    Registra<FrmGrafico>(p, "frmgrafico", apritori);
    Registra<FrmEscursione>(p, "frmescursione", apritori);
    Registra<FrmSplMax>(p, "frmsplMax", apritori);
    Registra<FrmSpl>(p, "frmspl", apritori);
    Registra<FrmFase>(p, "frmFase", apritori);
    Registra<FrmAirspeed>(p, "frmairspeed", apritori);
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
    // The graphs' Print menus run the printouts, registered by name.
    apritori->StampaGraficoCassa = [&p] { p.comandi.Esegui("StampaGraficoCassa"); };
    apritori->StampaGraficoImpedenza = [&p] { p.comandi.Esegui("StampaGraficoImpedenza"); };
    p.finestre.ridisegnaGraficoCassa = [&p] {
        Modello m = p.modello();
        RidisegnaGraficoCassa(m);
    };
    return *apritori;
}

}  // namespace bw
