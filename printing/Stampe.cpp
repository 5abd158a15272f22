#include "printing/Stampe.h"

#include "platform/Program.h"
#include "printing/StampaGrafici.h"
#include "printing/StampaProgetto.h"

namespace bw {

void RegistraStampe(Program& p)
{
    p.comandi.registra("StampaProgetto", [&p] { StampaProgetto(p); });
    p.comandi.registra("StampaGraficoCassa", [&p] { StampaGraficoCassa(p); });
    p.comandi.registra("StampaGraficoImpedenza", [&p] { StampaGraficoImpedenza(p); });
}

}  // namespace bw
