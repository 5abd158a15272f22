#include "printing/Stampe.h"

#include "platform/Program.h"
#include "printing/StampaGrafici.h"
#include "printing/StampaProgetto.h"

namespace bw {

void RegistraStampe(Program& p)
{
    p.collegamenti.StampaProgetto.fornisci([&p] { StampaProgetto(p); });
    p.collegamenti.StampaGraficoCassa.fornisci([&p] { StampaGraficoCassa(p); });
    p.collegamenti.StampaGraficoImpedenza.fornisci([&p] { StampaGraficoImpedenza(p); });
}

}  // namespace bw
