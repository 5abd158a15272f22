// The alignment chart's handlers: opening reads the design's ratios, OK
// asks model/AllineamentiReflex for the whole plan before it writes.
#include "tools/FrmAlfa.h"

#include <QAction>

#include "model/state/NomiFinestre.h"
#include "platform/Placement.h"
#include "platform/Program.h"

namespace bw {

FrmAlfa::FrmAlfa(Program& p) : Form(p.windows, NomeFinestra::frmalfa, FormKind::TopLevel), p_(p)
{
    Disponi();
    Collega();
}

void FrmAlfa::Collega()
{
    cmdok->Click = [this] { cmdok_Click(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmAlfa::Form_Load()
{
    const StringTable& str = p_.str;
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
    SetCaption("lblVbSuVas", str(222));
    SetCaption("lblFbsuFs", str(223));
    SetCaption("mnuchiudi", str(452));
    // Where the design stands: the ratios unrounded in the fields, rounded
    // to 4 decimals for the tick; "****" and no tick without Vas or Fs.
    Controlli& foglio = p_.finestre.Finestra(NomeFinestra::frmthsm);
    const AperturaAllineamenti a = ApriAllineamenti(p_.stato, p_.stato, foglio.Text("txtvas"), foglio.Text("txtfs"));
    ApplicaApertura(p_.stato, a);
    SetText("txtVbsuVas", a.txtVbsuVas);
    SetText("txtFbSuFs", a.txtFbSuFs);
    if (a.riga >= 0)
        opzioni[static_cast<std::size_t>(a.riga)]->SetValue(true);
}

int FrmAlfa::RigaSpuntata() const
{
    for (int i = 0; i < RigheAllineamento; ++i)
        if (opzioni[static_cast<std::size_t>(i)]->Value())
            return i;
    return -1;
}

void FrmAlfa::cmdok_Click()
{
    Controlli& foglio = p_.finestre.Finestra(NomeFinestra::frmthsm);
    // The design's box, whichever page of the sheet is shown now.
    const PianoAllineamento piano = PianificaAllineamento(p_.stato, RigaSpuntata(), p_.stato.CassaProgettata,
                                                          foglio.Text("txtvas"), foglio.Text("txtfs"));
    // A row that cannot apply (the design's box is no longer vented, or
    // there is no Vas or Fs) is said why; no row ticked only closes. The
    // design stays as it is.
    if (const auto avviso = AvvisoAllineamento(piano.rifiuto, p_.str))
        p_.msg.show(avviso->testo, avviso->titolo, avviso->icona, Buttons::OK);
    if (piano.applica) {
        // The box page in view first (the builder may have turned the sheet
        // to another page meanwhile), then the row on the sheet.
        p_.links.MostraCassa();
        ApplicaAllineamento(p_.stato, piano);
        foglio.SetText("txtfb", piano.txtfb);
        p_.finestre.Finestra(NomeFinestra::frmgrafcassa).SetText("txtF3dB", piano.txtF3dB);
        foglio.SetText("txtvolnetto", piano.txtvolnetto);
        p_.links.CalcFbVbAlfa();
    }
    Unload();
}

void FrmAlfa::mnuchiudi_Click()
{
    Unload();
}

void RegistraAllineamenti(Program& p)
{
    p.finestre.add(NomeFinestra::frmalfa, [&p]() -> Form& {
        return p.windows.get<FrmAlfa>([&p] { return new FrmAlfa(p); });
    });
}

}  // namespace bw
