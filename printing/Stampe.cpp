#include "printing/Stampe.h"

#include "platform/Program.h"
#include "printing/StampaGrafici.h"
#include "printing/StampaProgetto.h"

namespace bw {

void RegistraStampe(Program& p)
{
    p.collegamenti.StampaProgetto.provide([&p] { StampaProgetto(p); });
    p.collegamenti.StampaGraficoCassa.provide([&p] { StampaGraficoCassa(p); });
    p.collegamenti.StampaGraficoImpedenza.provide([&p] { StampaGraficoImpedenza(p); });
}

}  // namespace bw
