#include "model/curves/EtichetteAsse.h"

#include <algorithm>

namespace bw {

std::vector<double> DisponiEtichette(const std::vector<EtichettaAsse>& etichette, double lunghezza,
                                     double distanza)
{
    const std::size_t n = etichette.size();
    // Each label's left edge less the room of the labels before it: labels
    // that do not touch keep these in rising order, so the placing is the
    // rising sequence nearest to the wanted one (pooling neighbours that
    // fall out of order into their mean), then held inside the axis.
    std::vector<double> scarto(n), voluto(n);
    double occupato = 0;
    for (std::size_t i = 0; i < n; ++i) {
        scarto[i] = occupato;
        voluto[i] = etichette[i].centro - etichette[i].larghezza / 2 - occupato;
        occupato += etichette[i].larghezza + distanza;
    }
    if (n > 0)
        occupato -= distanza;
    if (occupato > lunghezza)
        return {};

    struct Gruppo {
        double somma;
        std::size_t quanti;
        double media() const { return somma / static_cast<double>(quanti); }
    };
    std::vector<Gruppo> gruppi;
    for (double v : voluto) {
        gruppi.push_back({v, 1});
        while (gruppi.size() > 1 && gruppi[gruppi.size() - 2].media() > gruppi.back().media()) {
            const Gruppo ultimo = gruppi.back();
            gruppi.pop_back();
            gruppi.back().somma += ultimo.somma;
            gruppi.back().quanti += ultimo.quanti;
        }
    }
    std::vector<double> sinistra;
    sinistra.reserve(n);
    const double massimo = lunghezza - occupato;
    for (const Gruppo& g : gruppi) {
        const double posto = std::clamp(g.media(), 0.0, massimo);
        for (std::size_t k = 0; k < g.quanti; ++k)
            sinistra.push_back(posto + scarto[sinistra.size()]);
    }
    return sinistra;
}

}  // namespace bw
