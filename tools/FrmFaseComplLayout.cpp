// The phase-at-frequency window as designed: the frame of the two slope
// options on top, the frequency row below it, OK centred at the bottom, the
// Close command on the menu bar. No behaviour lives here.
#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/Colours.h"
#include "tools/FrmFaseCompl.h"

namespace bw {

void FrmFaseCompl::Disponi()
{
    // Its title is the caption Load writes.
    auto* radice = FixedWindowColumn(*this, QString(), false);
    radice->setContentsMargins(Twips(240), Twips(120), Twips(240), Twips(240));

    fraandamento = new Frame(*this, "fraandamento", this);
    auto* opzioni = new QHBoxLayout(fraandamento);
    optrelativa = new OptionButton(*this, "optrelativa", fraandamento);
    optcomplessiva = new OptionButton(*this, "optcomplessiva", fraandamento);
    opzioni->addWidget(optrelativa);
    opzioni->addWidget(optcomplessiva);
    radice->addWidget(fraandamento);

    frafrequenza = new Frame(*this, "frafrequenza", this);
    auto* riga = new QHBoxLayout(frafrequenza);
    lblfrequanza = new Label(*this, "lblfrequanza", frafrequenza);
    txtfrequenza = new TextBox(*this, "txtfrequenza", frafrequenza);
    txtfrequenza->setFixedWidth(Twips(1215));
    lblHz = new Label(*this, "lblHz", frafrequenza, "Hz");
    riga->addWidget(lblfrequanza);
    riga->addWidget(txtfrequenza);
    riga->addWidget(lblHz);
    riga->addStretch(1);
    radice->addWidget(frafrequenza);

    cmdok = new CommandButton(*this, "cmdok", this, "&OK");
    cmdok->setFixedSize(Twips(1215), Twips(375));
    radice->addLayout(CentredRow(cmdok));

    mnuchiudi = addMenuCommand(QStringLiteral("&Close"));
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
