// The inductance and capacitance tools as designed: the instruction across
// the top, two rows of a label, a frequency box and "Hz", Next below them,
// and Close on the menu bar. The "Hz" labels are the same in every
// language. No behaviour lives here.
#include <QAction>
#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/Colours.h"
#include "tools/FrmValori.h"

namespace bw {

namespace {

constexpr int Margine = Twips(240);
constexpr int LarghezzaTesto = Twips(4800);
constexpr int LarghezzaCasella = Twips(1440);

}  // namespace

void FrmValori::Disponi()
{
    // A fixed size: it can be minimised but not maximised.
    auto* radice = FixedWindowColumn(*this, QStringLiteral("Frequencies"));
    radice->setContentsMargins(Margine, Margine, Margine, Margine);
    radice->setSpacing(Margine);

    // In tab order: the two boxes, then Next; the labels take no focus.
    lbldescriz = new Label(*this, "lbldescriz", this);
    lbldescriz->setTextFormat(Qt::PlainText);
    lbldescriz->setWordWrap(true);
    lbldescriz->setFixedWidth(LarghezzaTesto);
    radice->addWidget(lbldescriz);

    auto* righe = new QGridLayout;
    righe->setHorizontalSpacing(Twips(120));
    righe->setVerticalSpacing(Twips(120));
    righe->setColumnStretch(0, 1);
    radice->addLayout(righe);
    auto riga = [&](int r, Label*& etichetta, const char* nomeEtichetta, TextBox*& casella,
                    const char* nomeCasella, Label*& unita, const char* nomeUnita) {
        etichetta = new Label(*this, nomeEtichetta, this);
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        righe->addWidget(etichetta, r, 0);
        casella = new TextBox(*this, nomeCasella, this);
        casella->setFixedWidth(LarghezzaCasella);
        casella->setAlignment(Qt::AlignRight);
        righe->addWidget(casella, r, 1);
        unita = new Label(*this, nomeUnita, this, "Hz");
        righe->addWidget(unita, r, 2);
    };
    riga(0, lblf1, "lblf1", txtf1, "txtf1", Label3, "Label3");
    riga(1, lblf2, "lblf2", txtf2, "txtf2", Label4, "Label4");

    cmdavanti = new CommandButton(*this, "cmdavanti", this, "&Next");
    cmdavanti->setMinimumWidth(Twips(1200));
    radice->addWidget(cmdavanti, 0, Qt::AlignHCenter);

    mnuchiudi = addMenuCommand(QStringLiteral("&Close"));
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
