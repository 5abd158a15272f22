#include "graphs/FinestreGrafici.h"

#include <memory>
#include <utility>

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

FrmSpl::FrmSpl(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a,
                      {"frmspl", "pctgrafspl", TipoGrafico::Spl,
                       10, 56.02, 100, 8850, 6015, 5000, 2315, 0,
                       "Spl @ 1W/1m", &DesignState::SplAperto, 2000,
                       {File("mnufile", {{"mnuimportatracciato", 434, Comando::Nessuno},
                                         {"mnusalvasplRosso", 435, Comando::Nessuno},
                                         {"mnusalvaSplBlu", 436, Comando::Nessuno},
                                         {"mnuimportaOverlay", 437, Comando::Nessuno},
                                         {"mnuchiudi", 438, Comando::Chiudi}}),
                        Mostra("mnuvisualizza",
                               {GraficoFase, GraficoSplMax, GraficoEscursione, GraficoVelocita}),
                        Calcolatrice(), Info("mnuinfo4")}})
{
}

void FrmSpl::Form_Unload(bool& cancel)
{
    // The SPL curve and its overlays belong to this window: reopening it
    // computes the curve again, without the overlays.
    DesignState& s = p_.stato;
    for (Curva* c : {&s.SplX, &s.SplY, &s.SplRossoX, &s.SplRossoY, &s.SplBluX, &s.SplBluY})
        c->clear();
    s.SplRossoPresente = s.SplBluPresente = false;
    s.MostraSplRosso = s.MostraSplBlu = false;
    FinestraGrafico::Form_Unload(cancel);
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
    // What the box graph asks of the filter tool, which the tools register
    // by name; without them Insert Filters only shows the window.
    apritori->MostraFiltri = [&p] {
        if (p.comandi.registrato("MostraFiltri"))
            p.comandi.Esegui("MostraFiltri");
        else
            p.finestre.Show("frmfiltri");
    };
    for (auto [hook, nome] : {std::pair{&ApritoriGrafici::FiltriDopoSomma, "FiltriDopoSomma"},
                              std::pair{&ApritoriGrafici::FiltriDopoCancella, "FiltriDopoCancella"}})
        apritori.get()->*hook = [&p, nome] {
            if (p.comandi.registrato(nome))
                p.comandi.Esegui(nome);
        };
    p.finestre.ridisegnaGraficoCassa = [&p] {
        Modello m = p.modello();
        RidisegnaGraficoCassa(m);
    };
    return *apritori;
}

}  // namespace bw
