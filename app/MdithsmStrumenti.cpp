// The frame's Utility tools. Phase Offset shows the phase-offset tool. The
// two impedance tools, Inductance and Resistance Calculator and Capacitance
// Calculator: each asks for an impedance measurement, reads it
// whole into the tools' own curve (a project's imported impedance is never
// touched), shows it on the impedance graph and then its tool window, which
// computes from that curve.
#include "app/Mdithsm.h"

#include "model/files/Impedenza.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "platform/Program.h"

namespace bw {

namespace {

// The Open dialog of the two commands, every property given afresh each
// time: the impedance files first, then any text file; the program's
// impedance folder; no extension added; no name proposed.
DialogoFile DialogoImpedenzaStrumenti(const StringTable& str)
{
    DialogoFile d;
    d.filtro = str(470) + " (*.ovl)|*.ovl|File di testo (*.txt)|*.txt";
    d.indiceFiltro = 1;
    d.estensione.clear();
    d.nomeFile.clear();
    d.cartella = str(471);
    d.inizio.clear();
    return d;
}

}  // namespace

void Mdithsm::mnudelay_Click()
{
    p_.finestre.Show(NomeFinestra::frmFaseSh);
}

void Mdithsm::munindu_Click()
{
    ImpedenzaStrumenti(NomeFinestra::frmvalf);
}

void Mdithsm::mnucapa_Click()
{
    ImpedenzaStrumenti(NomeFinestra::frmvalc);
}

void Mdithsm::ImpedenzaStrumenti(const char* strumento)
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    const std::optional<std::string> percorso = p_.dialoghi.Apri(DialogoImpedenzaStrumenti(str));
    if (!percorso)
        return;
    s.PercorsoUltimoFile = *percorso;

    // Read and checked whole before anything changes: a file refused leaves
    // the tools with the curve they had.
    MisuraImpedenza misura;
    int altezza = 0;
    ErroreFile errore;
    if (!ApriImpedenzaStrumenti(*percorso, misura, altezza, errore)) {
        p_.msg.show(str(166) + errore.Testo(str), str(108), Icon::Critical, Buttons::OK);
        return;
    }
    s.ImpedenzaStrumentiX = std::move(misura.X);
    s.ImpedenzaStrumentiY = std::move(misura.Y);
    s.OffsetGraficoImpedenzaStrumenti = altezza;
    s.PercorsoImpedenzaStrumenti = *percorso;

    Modello m = p_.modello();
    MostraGraficoImpedenza(m, CurvaImpedenza::Strumenti);
    p_.finestre.Show(strumento);
}

}  // namespace bw
