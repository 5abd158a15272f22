// The About box as designed: the emblem on the left; title, version and
// description beside it; a rule; the two information texts with the OK and
// System Info buttons; Close on the menu bar. No behaviour lives here.
#include <QAction>
#include <QBoxLayout>
#include <QFrame>

#include "app/FrmAbout.h"
#include "platform/Colours.h"

namespace bw {

namespace {

// The width of the texts beside the emblem; at 1440 twips to the inch, 5400 are 3.75 inches. The
// lower row's width is derived from it.
constexpr int LarghezzaTesto = Twips(5400);
constexpr int Margine = Twips(180);

// Makes a label of fixed width whose text wraps, so that a longer translation makes it taller and
// never wider.
Label* testo(Form& f, const char* nome, QWidget* parent, int larghezza)
{
    auto* l = new Label(f, nome, parent);
    // Captions are shown exactly as written; Qt's automatic detection could take a text with tags
    // in it for rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFixedWidth(larghezza);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace

void FrmAbout::Disponi()
{
    setWindowTitle(QStringLiteral("Information About"));
    // A box of fixed size with only its close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* radice = new QVBoxLayout(this);
    // The window follows its layout's size hint and the user cannot resize it: when Form_Load puts
    // in the real captions, the box grows or shrinks to fit them.
    radice->setSizeConstraint(QLayout::SetFixedSize);
    radice->setContentsMargins(Margine, Margine, Margine, Margine);
    radice->setSpacing(Margine);

    auto* alto = new QHBoxLayout;
    alto->setSpacing(Margine);
    radice->addLayout(alto);
    picIcon = new Image(*this, "picIcon", this, QStringLiteral(":/icon.svg"));
    picIcon->setFixedSize(Twips(960), Twips(960));
    alto->addWidget(picIcon, 0, Qt::AlignTop);
    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(Twips(90));
    alto->addLayout(colonna);
    lblTitle = testo(*this, "lblTitle", this, LarghezzaTesto);
    // font() gives a copy, so the changes reach the label only through setFont below. The size is
    // relative to the label's own: 10 points become 15.
    QFont titolo = lblTitle->font();
    titolo.setPointSizeF(titolo.pointSizeF() * 1.5);
    titolo.setBold(true);
    lblTitle->setFont(titolo);
    colonna->addWidget(lblTitle);
    lblVersion = testo(*this, "lblVersion", this, LarghezzaTesto);
    colonna->addWidget(lblVersion);
    colonna->addSpacing(Twips(90));
    lblDescription = testo(*this, "lblDescription", this, LarghezzaTesto);
    colonna->addWidget(lblDescription);

    auto* riga = new QFrame(this);
    riga->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    radice->addWidget(riga);

    auto* basso = new QHBoxLayout;
    basso->setSpacing(Margine);
    radice->addLayout(basso);
    auto* informazioni = new QVBoxLayout;
    informazioni->setSpacing(Twips(90));
    basso->addLayout(informazioni);
    // Makes the lower row as wide as the upper one. Above, emblem, gap and text take 960 + 180 +
    // 5400 = 6540 twips; below, the button column (1500) and its gap (180) are taken off, which
    // leaves 4860 for the texts. A change to the emblem's or the buttons' width must be made here
    // too.
    const int larghezzaInformazioni = Twips(960) + Margine + LarghezzaTesto - Twips(1500) - Margine;
    lblDisclaimer = testo(*this, "lblDisclaimer", this, larghezzaInformazioni);
    informazioni->addWidget(lblDisclaimer);
    lblcontact = testo(*this, "lblcontact", this, larghezzaInformazioni);
    informazioni->addWidget(lblcontact);
    // Takes up the spare height, so that the texts stay at the top when the button column is the
    // taller one.
    informazioni->addStretch();
    auto* pulsanti = new QVBoxLayout;
    pulsanti->setSpacing(Twips(90));
    basso->addLayout(pulsanti);
    // Form_Load sets no caption for the two buttons, so the texts given here are the ones that
    // stay.
    cmdok = new CommandButton(*this, "cmdok", this, "&OK");
    cmdok->setFixedWidth(Twips(1500));
    pulsanti->addWidget(cmdok);
    cmdSysInfo = new CommandButton(*this, "cmdSysInfo", this, "&System Info");
    cmdSysInfo->setFixedWidth(Twips(1500));
    pulsanti->addWidget(cmdSysInfo);
    pulsanti->addStretch();

    mnuchiudi = addMenuCommand(QStringLiteral("&Close"));
    // The same name Form_Load uses to set this command's caption; the two must stay equal.
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
