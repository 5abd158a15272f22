/*
 * Hands the program's links three callbacks that run the printouts; each holds the Program by
 * reference, so it must outlive them.
 */
#include "printing/Stampe.h"

#include "platform/Program.h"
#include "printing/StampaGrafici.h"
#include "printing/StampaProgetto.h"

namespace bw {

void RegistraStampe(Program& p)
{
    p.links.StampaProgetto.provide([&p] { StampaProgetto(p); });
    p.links.StampaGraficoCassa.provide([&p] { StampaGraficoCassa(p); });
    p.links.StampaGraficoImpedenza.provide([&p] { StampaGraficoImpedenza(p); });
}

}  // namespace bw
