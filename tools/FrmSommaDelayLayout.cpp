// The add-delay window as designed: two rows, option, field and "ms" for
// sequence 1 above those of sequence 2; below them Add, Cancel and Close;
// the Close command on the menu bar. No behaviour lives here.
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/Colours.h"
#include "tools/FrmSommaDelay.h"

namespace bw {

void FrmSommaDelay::Disponi()
{
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(Twips(240), Twips(120), Twips(240), Twips(240));
    auto* righe = new QGridLayout;
    auto riga = [&](int r, const char* opzione, const char* campo, const char* unita, OptionButton*& opt,
                    TextBox*& txt, Label*& lbl) {
        opt = new OptionButton(*this, opzione, this);
        txt = new TextBox(*this, campo, this);
        txt->setFixedWidth(Twips(1215));
        lbl = new Label(*this, unita, this, "ms");
        righe->addWidget(opt, r, 0);
        righe->addWidget(txt, r, 1);
        righe->addWidget(lbl, r, 2);
    };
    riga(0, "opt1", "txtfase1", "Label1", opt1, txtfase1, Label1);
    riga(1, "opt2", "txtfase2", "Label2", opt2, txtfase2, Label2);
    opt2->setText(QStringLiteral("Magenta"));
    radice->addLayout(righe);

    auto* pulsanti = new QHBoxLayout;
    auto pulsante = [&](const char* nome) {
        auto* b = new CommandButton(*this, nome, this);
        b->setMinimumSize(Twips(1095), Twips(375));
        pulsanti->addWidget(b);
        return b;
    };
    cmdsfasadelay = pulsante("cmdsfasadelay");
    cmdannulla = pulsante("cmdannulla");
    cmdchiudi = pulsante("cmdchiudi");
    radice->addLayout(pulsanti);

    mnuchiudi = addMenuCommand(QStringLiteral("&Close"));
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
