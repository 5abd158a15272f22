// The inner-dimension editor as designed: width, height and depth one under
// the other, each a caption, a box and its unit "Cm" (the same in every
// language), then Modify and Cancel side by side, Modify on the left, and
// the Close command on the menu bar. No behaviour lives here.
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/Colours.h"
#include "tools/FrmDimensioni.h"

namespace bw {

namespace {

constexpr int Margine = Twips(240);
constexpr int LarghezzaBox = Twips(1215);
constexpr int LarghezzaPulsante = Twips(1335);
constexpr int AltezzaPulsante = Twips(375);

}  // namespace

void FrmDimensioni::Disponi()
{
    // A fixed size: it can be minimised but not maximised.
    auto* radice = FixedWindowColumn(*this, QStringLiteral("Edit Dimension"));
    radice->setContentsMargins(Margine, Margine, Margine, Margine);
    radice->setSpacing(Margine);

    auto* righe = new QGridLayout;
    righe->setHorizontalSpacing(Twips(120));
    righe->setVerticalSpacing(Twips(180));
    radice->addLayout(righe);
    // Made in tab order: the three boxes, then the two buttons.
    auto riga = [&](int r, const char* etichetta, const char* caption, const char* nome,
                    const char* unita, Label*& lbl) {
        lbl = new Label(*this, etichetta, this, caption);
        auto* box = new TextBox(*this, nome, this);
        box->setFixedWidth(LarghezzaBox);
        box->setAlignment(Qt::AlignRight);
        auto* cm = new Label(*this, unita, this, "Cm");
        righe->addWidget(lbl, r, 0);
        righe->addWidget(box, r, 1);
        righe->addWidget(cm, r, 2);
        return box;
    };
    txtLmanual = riga(0, "lblLmanual", "Width L", "txtLmanual", "lblL", lblLmanual);
    txtHmanual = riga(1, "lblHmanual", "Height H", "txtHmanual", "lblH", lblHmanual);
    txtPmanual = riga(2, "lblPmanual", "Depth P", "txtPmanual", "lblP", lblPmanual);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->setSpacing(Twips(240));
    radice->addLayout(pulsanti);
    cmdinserisci = new CommandButton(*this, "cmdinserisci", this, "&Modify");
    cmdannulla = new CommandButton(*this, "cmdannulla", this, "&Cancel");
    for (CommandButton* b : {cmdinserisci, cmdannulla}) {
        b->setFixedSize(LarghezzaPulsante, AltezzaPulsante);
        pulsanti->addWidget(b);
    }

    mnuchiudi = addMenuCommand(QStringLiteral("&Close"));
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
