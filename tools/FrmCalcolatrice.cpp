// The calculator's handlers: each key hands its press to the state machine
// and shows the readout it leaves.
#include "tools/FrmCalcolatrice.h"

#include <QAction>

#include "model/state/NomiFinestre.h"
#include "platform/Placement.h"
#include "platform/Program.h"

namespace bw {

FrmCalcolatrice::FrmCalcolatrice(Program& p, std::shared_ptr<Calcolatrice> calcolo)
    : Form(p.windows, NomeFinestra::frmcalcolatrice, FormKind::TopLevel), p_(p), calcolo_(std::move(calcolo))
{
    // Disponi creates the keys, the readout and the menu command; Collega dereferences those
    // pointers, so it has to come second.
    Disponi();
    Collega();
}

void FrmCalcolatrice::Collega()
{
    // Each handler keeps its own copy of i, so Number[7] passes 7 to Number_Click after the loop
    // has ended.
    for (int i = 0; i < int(Number.size()); ++i)
        Number[i]->Click = [this, i] { Number_Click(i); };
    for (int i = 0; i < int(Operator.size()); ++i)
        Operator[i]->Click = [this, i] { Operator_Click(i); };
    Decimal->Click = [this] { Decimal_Click(); };
    Percent->Click = [this] { Percent_Click(); };
    CancelEntry->Click = [this] { CancelEntry_Click(); };
    Cancel->Click = [this] { Cancel_Click(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmCalcolatrice::Apertura()
{
    const StringTable& str = p_.str;
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
    setWindowTitle(QString::fromStdString(str(224)));
    SetCaption("mnuchiudi", str(452));
    // Apri acts on the shared state machine before its readout is fetched; in the reverse order
    // the label would show what the machine held before opening.
    calcolo_->Apri();
    MostraReadout();
}

void FrmCalcolatrice::Form_Load()
{
    Apertura();
}

void FrmCalcolatrice::MostraReadout()
{
    Readout->setText(QString::fromStdString(calcolo_->Readout()));
}

void FrmCalcolatrice::Number_Click(int Index)
{
    calcolo_->Number(Index);
    MostraReadout();
}

void FrmCalcolatrice::Decimal_Click()
{
    calcolo_->Decimal();
    MostraReadout();
}

void FrmCalcolatrice::Operator_Click(int Index)
{
    // The caption, not Index, selects the operation: Operator(2) sends 'X' because that is its
    // text. Changing a caption in the layout therefore changes what the machine receives, and one
    // that is not exactly one character makes the key do nothing.
    const QString tasto = Operator[Index]->text();
    if (tasto.size() != 1)
        return;
    if (calcolo_->Operator(tasto.front().toLatin1()) == Calcolatrice::Esito::DivisionePerZero) {
        const StringTable& str = p_.str;
        p_.msg.show(str(148), str(149), Icon::Exclamation, Buttons::OK);
    }
    // Reached after a division by zero too, so the label follows the machine in either outcome.
    MostraReadout();
}

void FrmCalcolatrice::Percent_Click()
{
    calcolo_->Percent();
    MostraReadout();
}

void FrmCalcolatrice::CancelEntry_Click()
{
    calcolo_->CancelEntry();
    MostraReadout();
}

void FrmCalcolatrice::Cancel_Click()
{
    // No MostraReadout is needed here, since Apertura ends with it.
    calcolo_->Cancel();
    // As at opening: back to the centred place as well.
    Apertura();
}

void FrmCalcolatrice::mnuchiudi_Click()
{
    Unload();
}

void RegistraCalcolatrice(Program& p)
{
    // Looked up once, at registration, whereas the window's captions are looked up at each
    // Apertura.
    const StringTable& str = p.str;
    // A result that is not a finite number shows the text of "Error".
    auto calcolo = std::make_shared<Calcolatrice>(str(108));
    // The stored lambda holds its own shared_ptr, which keeps the calculator alive while no window
    // exists; p is held by reference and must outlive the registration.
    p.finestre.add(NomeFinestra::frmcalcolatrice, [&p, calcolo]() -> Form& {
        return p.windows.get<FrmCalcolatrice>([&] { return new FrmCalcolatrice(p, calcolo); });
    });
}

}  // namespace bw
