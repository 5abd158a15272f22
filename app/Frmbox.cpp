/*
 * Asks for the box type, Reflex or Closed, after showing the design's EBP and preselecting a type
 * from it. The constructor builds the controls and only then makes the window a dialog of the
 * frame, since that step fixes the size through the layout. OK and the menu command both just
 * unload; the choice is handed to the design sheet during the unload, so either way out delivers
 * what the list shows.
 */
#include "app/Frmbox.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Dialoghi.h"
#include "model/state/NomiFinestre.h"
#include "platform/Placement.h"
#include "model/state/Numeri.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

Frmbox::Frmbox(Program& p) : Form(p.windows, NomeFinestra::frmbox, FormKind::TopLevel), p_(p)
{
    auto* g = new QGridLayout(this);
    g->addWidget(named(new QLabel(this), "lbltesto"), 0, 0, 1, 2);
    g->addWidget(named(new QLabel(QStringLiteral("EBP"), this), "lblebp"), 1, 0);
    auto* txtebp = named(new QLineEdit(this), "txtebp");
    txtebp->setReadOnly(true);
    txtebp->setAlignment(Qt::AlignRight);
    g->addWidget(txtebp, 1, 1);
    g->addWidget(named(new QLabel(this), "lbltipobox"), 2, 0);
    cmbtipobox = named(new QComboBox(this), "cmbtipobox");
    // The same words in every language: they are what the closing compares.
    cmbtipobox->addItems({QStringLiteral("Reflex"), QStringLiteral("Closed")});
    g->addWidget(cmbtipobox, 2, 1);
    auto* ok = named(new QPushButton(QStringLiteral("&OK"), this), "cmdok");
    g->addWidget(ok, 3, 1);
    // Made without a text; Form_Load supplies it from the string table.
    mnuchiudi = addMenuCommand(QString());
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
    ComeDialogoDelFrame(*this, p.windows);
    connect(ok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void Frmbox::Form_Load()
{
    const StringTable& str = p_.str;
    setWindowTitle(QString::fromStdString(str(454)));
    SetCaption("lbltesto", str(455));
    SetCaption("lbltipobox", str(454));
    SetCaption("mnuchiudi", str(452));
    const double EBP = p_.stato.EBP;
    SetText("txtebp", FormattaNumero(EBP));
    // The indexes follow the order of addItems: 0 is Reflex, 1 is Closed. An EBP of 49.9 proposes
    // Closed, 50 exactly proposes Reflex.
    cmbtipobox->setCurrentIndex(EBP < 50.0 ? 1 : 0);
    // Placed once every text stands, so that its own size is the final one.
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
}

void Frmbox::Form_Unload(bool&)
{
    // Looked up at closing time, as there may be no sheet. One that is not waiting for a type is
    // left alone, so closing the dialog then changes nothing on it.
    Frmthsm* foglio = p_.windows.find<Frmthsm>();
    if (foglio && foglio->AttendeTipoCassa())
        foglio->TipoCassaScelto(Text("cmbtipobox"));
}

void Frmbox::cmdok_Click()
{
    Unload();
}

void Frmbox::mnuchiudi_Click()
{
    Unload();
}

void RegistraFrmbox(Program& p)
{
    p.finestre.add(NomeFinestra::frmbox, [&p]() -> Form& { return p.windows.get<Frmbox>([&p] { return new Frmbox(p); }); });
}

}  // namespace bw
