// The phase-at-frequency window's handlers: the frequency field's keys and
// Validate, and OK, which asks model/Sfasamento for the whole result before
// it stores anything.
#include "tools/FrmFaseCompl.h"

#include <QAction>

#include "model/state/NomiFinestre.h"
#include "model/tools/Sfasamento.h"
#include "platform/Placement.h"
#include "platform/Program.h"
#include "platform/NumericKeys.h"

namespace bw {

// Disponi creates the controls and fills the member pointers that Collega dereferences, so the two
// calls cannot be swapped.
FrmFaseCompl::FrmFaseCompl(Program& p) : Form(p.windows, NomeFinestra::frmfasecompl, FormKind::TopLevel), p_(p)
{
    Disponi();
    Collega();
}

void FrmFaseCompl::Collega()
{
    ConnectNumericKeys(*txtfrequenza, Variante::Standard, nullptr, p_.msg, p_.str);
    txtfrequenza->Validate = [this](bool& Cancel) { txtfrequenza_Validate(Cancel); };
    cmdok->Click = [this] { cmdok_Click(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmFaseCompl::Form_Load()
{
    const StringTable& str = p_.str;
    setWindowTitle(QString::fromStdString(str(243)));
    SetCaption("fraandamento", str(244));
    SetCaption("optrelativa", str(245));
    SetCaption("optcomplessiva", str(246));
    SetCaption("frafrequenza", str(247));
    SetCaption("lblfrequanza", str(248));
    SetCaption("mnuchiudi", str(452));
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
    // Ticked at Load, so OK passes false for optcomplessiva until the user picks that option.
    optrelativa->SetValue(true);
}

void FrmFaseCompl::txtfrequenza_Validate(bool& Cancel)
{
    RefuseEmptyOrZero(*txtfrequenza, Cancel, p_.msg, p_.str);
}

void FrmFaseCompl::cmdok_Click()
{
    DesignState& s = p_.stato;
    // The result goes into a local first. On any outcome but Calcolato the stored shift and delay
    // keep their earlier values and the window stays open for another frequency.
    const RisultatoSfasamento r = CalcolaSfasamento(s, txtfrequenza->Text(), optcomplessiva->Value());
    const Avviso a = AvvisoSfasamento(r, p_.str);
    if (r.esito != RisultatoSfasamento::Esito::Calcolato) {
        p_.msg.show(a.testo, a.titolo, a.icona, Buttons::OK);
        return;
    }
    s.SfasamentoGradi = r.SfasamentoGradi;
    s.RitardoMs = r.RitardoMs;
    // The tool's Load and Clear disable cmdsomma and its AggiornaPulsanti leaves it alone; a
    // calculated result is what enables it here.
    p_.finestre.Finestra(NomeFinestra::frmFaseSh).SetEnabled("cmdsomma", true);
    // The result is told once the window has gone.
    MessageService& msg = p_.msg;
    // From here on nothing is read through a member: msg was taken beforehand and a is a local, so
    // both still hold if the form is gone.
    Unload();
    msg.show(a.testo, a.titolo, a.icona, Buttons::OK);
}

void FrmFaseCompl::mnuchiudi_Click()
{
    Unload();
}

void RegistraFaseCompl(Program& p)
{
    // The stored lambda keeps a reference to p, so p must outlive the registration.
    p.finestre.add(NomeFinestra::frmfasecompl, [&p]() -> Form& {
        return p.windows.get<FrmFaseCompl>([&p] { return new FrmFaseCompl(p); });
    });
}

}  // namespace bw
