// The phase-offset tool's red and blue overlays: Set 1 / Set 2 store a
// sequence in the overlay it shares with the phase graph, the check boxes
// show and hide it, the save menus write it as a trace file on the tool's
// axis. The shared overlays are kept on the phase graph's axis
// (model/GraficoSfasamento); the phase graph's boxes follow every change.
#include <QAction>

#include "model/tools/GraficoSfasamento.h"
#include "model/state/NomiFinestre.h"
#include "model/files/Tracciato.h"
#include "platform/Program.h"
#include "tools/FrmFaseSh.h"

namespace bw {

void FrmFaseSh::cmdset1_Click()
{
    Memorizza(Sovrapposizione::Rossa);
}

void FrmFaseSh::cmdset2_Click()
{
    Memorizza(Sovrapposizione::Blu);
}

void FrmFaseSh::chkonoff1_Click()
{
    Spunta(Sovrapposizione::Rossa);
}

void FrmFaseSh::chkonoff2_Click()
{
    Spunta(Sovrapposizione::Blu);
}

void FrmFaseSh::mnusalvarosso_Click()
{
    Salva(Sovrapposizione::Rossa);
}

void FrmFaseSh::mnusalvablu_Click()
{
    Salva(Sovrapposizione::Blu);
}

void FrmFaseSh::Memorizza(Sovrapposizione c)
{
    CheckBox* casella = c == Sovrapposizione::Rossa ? chkonoff1 : chkonoff2;
    const bool giaMostrata = MemorizzaSequenza(p_.stato, p_.stato, c);
    casella->setVisible(true);
    if (giaMostrata || casella->Value() == 1) {
        // The copy replaces the one drawn.
        RidisegnaSfasamento(p_.stato, p_.stato, pctgrafFase->image());
        (c == Sovrapposizione::Rossa ? mnusalvarosso : mnusalvablu)->setEnabled(true);
        SeguiGraficoFase();
    } else {
        casella->SetValue(1);  // its Click draws it
    }
}

void FrmFaseSh::Spunta(Sovrapposizione c)
{
    DesignState& s = p_.stato;
    const bool rossa = c == Sovrapposizione::Rossa;
    const int tick = (rossa ? chkonoff1 : chkonoff2)->Value();
    bool& mostra = s.*SovrapposizioniFase().di(c).mostra;
    QAction* salva = rossa ? mnusalvarosso : mnusalvablu;
    if (!(s.*SovrapposizioniFase().di(c).presente))
        return;
    if (tick == 1) {
        DisegnaSovrapposizioneSfasamento(s, c, pctgrafFase->image());
        mostra = true;
        salva->setEnabled(true);
    } else {
        mostra = false;
        RidisegnaSfasamento(s, s, pctgrafFase->image());
        salva->setEnabled(false);
    }
    SeguiGraficoFase();
}

void FrmFaseSh::Salva(Sovrapposizione c)
{
    DesignState& s = p_.stato;
    const ColoreSovrapposizione& col = SovrapposizioniFase().di(c);
    static const Curva nessuna;
    // An overlay erased meanwhile (the phase graph closed) is refused by the
    // writer with its message; a stored one goes out on the tool's axis.
    const bool tiene = TieneCurva(s, col);
    Modello m = p_.modello();
    SalvaTracciato(m, NomeFinestra::frmFaseSh, col.colore, tiene ? AsseSequenzaDaSovrapposizione(s.*col.X) : nessuna,
                   tiene ? s.*col.Y : nessuna);
}

void FrmFaseSh::SeguiGraficoFase()
{
    Form* fase = p_.windows.findByName(NomeFinestra::frmFase);
    if (!fase || !p_.windows.isLoaded(*fase))
        return;
    const FamigliaSovrapposizioni& f = SovrapposizioniFase();
    const DesignState& s = p_.stato;
    for (Sovrapposizione c : {Sovrapposizione::Rossa, Sovrapposizione::Blu}) {
        const ColoreSovrapposizione& col = f.di(c);
        // A phase graph without its overlay group has nothing to follow.
        if (!fase->findChild<QObject*>(QString::fromLatin1(col.casella)))
            continue;
        const bool presente = s.*col.presente;
        const bool mostra = s.*col.mostra;
        fase->SetVisible(col.casella, presente);
        fase->SetValue(col.casella, presente && mostra ? 1 : 0);
        fase->SetEnabled(col.menuSalva, presente && mostra && TieneCurva(s, col));
    }
    Modello m = p_.modello();
    f.ridisegna(m);
}

}  // namespace bw
