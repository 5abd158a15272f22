#include "printing/StampaGrafici.h"

#include <span>

#include "model/state/NomiFinestre.h"
#include "model/print/TestiStampa.h"
#include "platform/Program.h"
#include "printing/DataStampa.h"
#include "printing/LavoroStampa.h"

namespace bw {

namespace {

// A frequency label: its text and the left edge that puts it under its
// frequency on the pasted graph.
struct FrequencyLabel {
    const char* testo;
    int x;
};

constexpr FrequencyLabel FrequenzeCassa[] = {
    {"10", 800},   {"20", 1625},  {"30", 2120}, {"40", 2460}, {"50", 2730},
    {"100", 3510}, {"200", 4330}, {"300", 4810}, {"1k", 6280}, {"2k", 7110},
    {"3k", 7600},  {"4k", 7940},  {"5k", 8180},
};

constexpr FrequencyLabel FrequenzeImpedenza[] = {
    {"10", 1800}, {"20", 2377}, {"100", 3680}, {"200", 4247},
    {"1k", 5700}, {"2k", 6267}, {"10k", 7620}, {"20k", 8230},
};

struct GraficoStampato {
    const char* finestra;
    const char* picture;
    const char* intestazione;  // header literal, before the title
    std::string titolo;        // the title source: a file title, or a model name
    int altezza;               // the graph's scale height
    TestoEtichette testo;
    const char* unita;  // of the value axis
    std::span<const FrequencyLabel> frequenze;
};

// The page: graph at (900, 800), 7372 x 4536 twips, framed; its value
// labels at x 500, its frequencies at y 5380.
constexpr int XGrafico = 900, YGrafico = 800, LarghezzaGrafico = 7372, AltezzaGrafico = 4536;
// What the page covers, twips: the header and the 5k label reach about this
// far across, the axis's name this far down.
constexpr PageFormat FormatoGrafico{8400, 5800, false};

void StampaGrafico(Program& p, const GraficoStampato& g)
{
    // The title is built once, before the dialog, and carried by every copy.
    const std::string titolo = TitoloStampa(g.titolo);
    LavoroStampa lavoro;
    lavoro.H = g.altezza;
    lavoro.dy = 0;
    lavoro.testo = g.testo;
    lavoro.formato = FormatoGrafico;
    lavoro.pagina = [&p, &g, &titolo](PrintPage& pg, const std::vector<EtichettaValore>& valori) {
        // The time stamp of the moment each copy is drawn.
        pg.text(2000, 580, g.intestazione + titolo + "  " + TestoDataOra(p.clock.now()));
        for (const EtichettaValore& e : valori)
            pg.text(e.x, e.y, e.testo);
        pg.graph(p.finestre.Picture(g.finestra, g.picture), XGrafico, YGrafico, LarghezzaGrafico,
                   AltezzaGrafico);
        pg.rectangle(XGrafico, YGrafico, XGrafico + LarghezzaGrafico, YGrafico + AltezzaGrafico);
        for (const FrequencyLabel& f : g.frequenze)
            pg.text(f.x, 5380, f.testo);
        pg.text(4247, 5600, "Frequenza Hz");
        pg.text(100, 2550, g.unita);
    };
    EseguiStampa(p, lavoro);
}

}  // namespace

void StampaGraficoCassa(Program& p)
{
    const GraficoStampato g{NomeFinestra::frmgrafcassa,
                            "pctgraf",
                            "Funzione di trasferimento. Diffusore: ",
                            p.stato.TitoloProgetto,
                            p.stato.OffsetGrafico,
                            TestoEtichette::Livello,
                            "dB",
                            FrequenzeCassa};
    StampaGrafico(p, g);
}

void StampaGraficoImpedenza(Program& p)
{
    // The curve the window shows, with its height and the title of its file:
    // a project's imported measurement, or the one the inductance and
    // capacitance tools opened.
    const DesignState& s = p.stato;
    const bool strumenti = s.GraficoImpedenza == CurvaImpedenza::Strumenti;
    const GraficoStampato g{NomeFinestra::frmgrafico,
                            "pctgrafimp",
                            "Grafico impedenza. Trasduttore: ",
                            strumenti ? TitoloFile(s.PercorsoImpedenzaStrumenti) : s.TitoloFileImpedenza,
                            strumenti ? s.OffsetGraficoImpedenzaStrumenti : s.OffsetGraficoImpedenza,
                            TestoEtichette::Valore,
                            "Ohm",
                            FrequenzeImpedenza};
    StampaGrafico(p, g);
}

}  // namespace bw
