// The Project Options dialog as designed: the wiring of several drivers in
// one volume above, the amplifier's output resistance and the wall
// thickness side by side below, OK at the bottom right, Close on the menu
// bar. Controls are made in tab order. No behaviour lives here.
#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>

#include "app/FrmOpzioni.h"
#include "platform/Colours.h"

namespace bw {

namespace {

constexpr int Margine = Twips(180);
constexpr int Spazio = Twips(90);

}  // namespace

void FrmOpzioni::Disponi()
{
    setWindowTitle(QStringLiteral("Project Options"));
    // A dialog of fixed size with only its close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* radice = new QVBoxLayout(this);
    radice->setSizeConstraint(QLayout::SetFixedSize);
    radice->setContentsMargins(Margine, Margine, Margine, Margine);
    radice->setSpacing(Margine);

    fracollegamento = new Frame(*this, "fracollegamento", this);
    auto* collegamento = new QVBoxLayout(fracollegamento);
    collegamento->setSpacing(Spazio);
    lblcollegamento = new Label(*this, "lblcollegamento", fracollegamento);
    collegamento->addWidget(lblcollegamento);
    optbiamp = new OptionButton(*this, "optbiamp", fracollegamento);
    optparallelo = new OptionButton(*this, "optparallelo", fracollegamento);
    optserie = new OptionButton(*this, "optserie", fracollegamento);
    for (OptionButton* o : {optbiamp, optparallelo, optserie})
        collegamento->addWidget(o);
    fracollegamento->setMinimumWidth(Twips(6600));
    radice->addWidget(fracollegamento);

    auto* numeri = new QHBoxLayout;
    numeri->setSpacing(Margine);
    radice->addLayout(numeri);
    // A number with its name before it and its unit after it.
    auto riga = [this, numeri](const char* frame, const char* nome, const char* etichetta, const char* unita,
                               Frame*& f, Label*& l, TextBox*& t, Label*& u) {
        f = new Frame(*this, frame, this);
        auto* g = new QGridLayout(f);
        g->setHorizontalSpacing(Spazio);
        l = new Label(*this, etichetta, f);
        t = new TextBox(*this, nome, f);
        t->setFixedWidth(Twips(1200));
        u = new Label(*this, unita, f);
        g->addWidget(l, 0, 0);
        g->addWidget(t, 0, 1);
        g->addWidget(u, 0, 2);
        g->setColumnStretch(3, 1);
        numeri->addWidget(f, 1);
    };
    riga("fraRsorgente", "txtrs", "lblrs", "Label1", fraRsorgente, lblrs, txtrs, Label1);
    riga("fraspessore", "txtspessore", "lblspessore", "lblmm", fraspessore, lblspessore, txtspessore, lblmm);
    lblrs->setText(QStringLiteral("Rs"));
    Label1->setText(QStringLiteral("Ohm"));
    lblspessore->setText(QStringLiteral("Thickness"));
    lblmm->setText(QStringLiteral("mm"));

    cmdok = new CommandButton(*this, "cmdok", this, "&OK");
    cmdok->setFixedWidth(Twips(1500));
    radice->addWidget(cmdok, 0, Qt::AlignRight);

    mnuchiudi = addMenuCommand(QStringLiteral("&Close Project Options"));
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
