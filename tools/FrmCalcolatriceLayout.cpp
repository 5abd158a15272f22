// The calculator as designed: the readout with a single border over four
// rows of keys 480 twips square, the zero twice as wide, and the Close
// command on the menu bar. The keys' captions are the same in every
// language. No behaviour lives here.
#include <QAction>
#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/Colours.h"
#include "tools/FrmCalcolatrice.h"

namespace bw {

namespace {

constexpr int Tasto = Twips(480);
constexpr int Spazio = Twips(120);

}  // namespace

void FrmCalcolatrice::Disponi()
{
    // A fixed size: it can be minimised but not maximised.
    auto* radice = FixedWindowColumn(*this, QStringLiteral("Calculator"));
    radice->setContentsMargins(Spazio, Spazio, Spazio, Spazio);
    radice->setSpacing(Spazio + Spazio / 2);

    Readout = new Label(*this, "Readout", this, "0");
    Readout->setTextFormat(Qt::PlainText);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Readout->setLineWidth(1);
    Readout->setMargin(3);
    Readout->setBackgroundRole(QPalette::Base);
    Readout->setAutoFillBackground(true);
    QFont cifre = Readout->font();
    cifre.setPointSizeF(cifre.pointSizeF() * 1.1);
    Readout->setFont(cifre);
    Readout->setFixedHeight(Tasto);
    radice->addWidget(Readout);

    auto* tasti = new QGridLayout;
    tasti->setSpacing(Spazio);
    radice->addLayout(tasti);
    auto tasto = [&](const std::string& nome, const char* caption, int riga, int colonna,
                     int colonne = 1) {
        auto* b = new CommandButton(*this, nome, this, caption);
        b->setFixedSize(Tasto * colonne + Spazio * (colonne - 1), Tasto);
        tasti->addWidget(b, riga, colonna, 1, colonne);
        return b;
    };
    auto cifra = [&](int d, int riga, int colonna, int colonne = 1) {
        const std::string testo(1, char('0' + d));
        Number[d] = tasto("Number(" + testo + ")", testo.c_str(), riga, colonna, colonne);
    };
    auto operatore = [&](int i, const char* caption, int riga, int colonna) {
        Operator[i] = tasto("Operator(" + std::to_string(i) + ")", caption, riga, colonna);
    };
    // In tab order, row by row from the top.
    cifra(7, 0, 0);
    cifra(8, 0, 1);
    cifra(9, 0, 2);
    Cancel = tasto("Cancel", "C", 0, 3);
    CancelEntry = tasto("CancelEntry", "CE", 0, 4);
    cifra(4, 1, 0);
    cifra(5, 1, 1);
    cifra(6, 1, 2);
    operatore(1, "+", 1, 3);
    operatore(3, "-", 1, 4);
    cifra(1, 2, 0);
    cifra(2, 2, 1);
    cifra(3, 2, 2);
    operatore(2, "X", 2, 3);
    operatore(0, "/", 2, 4);
    cifra(0, 3, 0, 2);
    Decimal = tasto("Decimal", ".", 3, 2);
    operatore(4, "=", 3, 3);
    Percent = tasto("Percent", "%", 3, 4);

    mnuchiudi = addMenuCommand(QStringLiteral("&Close"));
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
