// The phase-offset tool's two loading commands: Paste, a sequence from the
// clipboard's text, and Import Phase Overlay, a sequence from a trace file.
// Each reads its input whole (model/SequenzeFase) before anything changes:
// a text or file refused shows its reason and leaves the sequences, the
// count, the graph and the buttons as they were.
#include <QAction>

#include "model/curves/DisegnoGrafici.h"
#include "model/files/FileMisura.h"
#include "model/files/FileTesto.h"
#include "model/tools/GraficoSfasamento.h"
#include "model/state/NomiFinestre.h"
#include "model/files/SequenzeFase.h"
#include "platform/Program.h"
#include "tools/FrmFaseSh.h"

namespace bw {

void FrmFaseSh::cmdimporta_Click()
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    // The clipboard is read once, and never more of it than a sequence may
    // have: a longer text is refused at once by the reader.
    const unsigned long versione = p_.clipboard->version();
    const std::string testo = p_.clipboard->text(MassimoByteMisura);
    if (testo.empty()) {
        p_.msg.show(str(138), str(139), Icon::Information, Buttons::OK);
        return;
    }
    LetturaSequenza l = LeggiSequenzaFase(testo);
    if (!l.ok()) {
        const Avviso a = AvvisoSequenzaIncollata(l.errore, str);
        p_.msg.show(a.testo, a.titolo, a.icona, Buttons::OK);
        return;
    }
    const int n = CaricaSequenza(s, std::move(l.sequenza));
    if (n == 0)
        return;
    // The same sequence is not pasted twice by accident; anything the user
    // copied meanwhile stays.
    if (p_.clipboard->version() == versione)
        p_.clipboard->clear();
    DisegnaSequenza(n);
    AggiornaPulsanti();
}

void FrmFaseSh::mnuimportafase_Click()
{
    const StringTable& str = p_.str;
    const auto percorso =
        p_.finestre.MostraApri(NomeFinestra::frmFaseSh, "CommonDialog1", DialogoTracciato(str, 0));
    if (!percorso)
        return;
    std::string byte;
    Motivo motivo;
    if (LeggiFileIntero(*percorso, MassimoByteMisura, byte, motivo))
        motivo = MotivoTestoNonLetto(byte);  // UTF-16 text said as such
    if (!motivo.Vuoto()) {
        p_.msg.show(str(135) + motivo.Testo(str), str(108), Icon::Critical, Buttons::OK);
        return;
    }
    LetturaSequenza l = LeggiTracciatoFase(byte);
    if (!l.ok()) {
        const Avviso a = AvvisoTracciatoFase(l.errore, str);
        p_.msg.show(a.testo, a.titolo, a.icona, Buttons::OK);
        return;
    }
    const int n = CaricaSequenza(p_.stato, std::move(l.sequenza));
    if (n == 0)
        return;
    DisegnaSequenza(n);
    AggiornaPulsanti();
}

void FrmFaseSh::DisegnaSequenza(int n)
{
    const DesignState& s = p_.stato;
    // Over what the graph shows.
    if (n == 1)
        bw::DisegnaSequenza(s.SeqX1, s.SeqFase1, 180, pctgrafFase->image(), ColoreSequenza1);
    else
        bw::DisegnaSequenza(s.SeqX2, s.SeqFase2, 180, pctgrafFase->image(), ColoreSequenza2);
}

}  // namespace bw
