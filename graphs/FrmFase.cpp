#include "graphs/FrmFase.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/curves/DisegnoGrafici.h"
#include "model/state/NomiFinestre.h"
#include "platform/Program.h"

namespace bw {

FrmFase::FrmFase(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a,
                      {NomeFinestra::frmFase, "pctgrafFase", TipoGrafico::Fase,
                       20, 53.96, 360, 8850, 6015, 5000, 0, 237, nullptr,
                       &FinestreAperte::FaseAperto, 5000,
                       {{"mnufilefase", "&File", 0,
                         {{"mnuimportafase", 456, Comando::Nessuno},
                          {"mnusalvarosso", 435, Comando::Nessuno},
                          {"mnusalvablu", 436, Comando::Nessuno},
                          {"mnuchiudifase", 457, Comando::Chiudi}}},
                        MenuMostra("mnuvisualizzafase", Comando::Fase),
                        MenuCalcolatrice(), MenuInfo("mnuinfoFase")}})
{
    AggiungiTitoli("lbltitolo", "lblfrequenza");
    // +180 degrees at the top to -180 at the bottom, every 45.
    std::vector<std::pair<double, QString>> scala;
    for (int fase = 180; fase >= -180; fase -= 45)
        scala.emplace_back(180 - fase, QString::number(fase));
    EtichetteFisse(scala);

    // What the colours of the graph are: the box's phase in black, the
    // filter's in orange, their sum in magenta.
    auto* legenda = new QGroupBox(this);
    legenda->setObjectName(QStringLiteral("fraleggenda"));
    auto* l = new QVBoxLayout(legenda);
    for (const char* nome : {"Label1", "Label2", "Label3"}) {
        auto* e = new QLabel(legenda);
        e->setObjectName(QString::fromLatin1(nome));
        l->addWidget(e);
    }
    pannello()->addWidget(legenda);
    SetForeColor("Label2", ColoreFiltro);
    SetForeColor("Label3", ColoreSomma);

    sovrapposizioni_ = std::make_unique<SovrapposizioniFinestra>(*this, p_, SovrapposizioniFase());
    pannello()->addWidget(sovrapposizioni_->riquadro());
    pannello()->addStretch();
}

FrmFase::~FrmFase() = default;

void FrmFase::Form_Load()
{
    const StringTable& str = p_.str;
    PortaDavanti();
    Colloca();
    Intitola();
    SetCaption("lbltitolo", str(237));
    SetCaption("fraleggenda", str(238));
    SetCaption("Label1", str(239));
    SetCaption("Label2", str(240));
    SetCaption("Label3", str(241));
    SetCaption("lblfrequenza", str(242));
    CaricaDidascalieMenu();
    // The check boxes keep their state from creation (hidden, unticked),
    // whatever the phase-offset tool has stored meanwhile.
    SetEnabled("mnusalvarosso", false);
    SetEnabled("mnusalvablu", false);
    ImpostaAperto(true);
}

void FrmFase::Form_Unload(bool& cancel)
{
    // The phase overlays are shared with the phase-offset tool and go with
    // this window, as does the shifted phase.
    DesignState& s = p_.stato;
    for (Curva* c : {&s.FaseX, &s.FaseY, &s.FaseRossoX, &s.FaseRossoY, &s.FaseBluX, &s.FaseBluY,
                     &s.FaseSpostata})
        c->clear();
    s.FaseRossoPresente = s.FaseBluPresente = false;
    s.MostraFaseRosso = s.MostraFaseBlu = false;
    FinestraGrafico::Form_Unload(cancel);
}

}  // namespace bw
