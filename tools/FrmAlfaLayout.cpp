// The alignment chart as designed: twelve rows 480 twips apart, each the
// family label on the left and its option button, the same in every
// language; below them the two current ratios on grey display fields and
// the OK button; the Close command on the menu bar. No behaviour lives here.
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/Colours.h"
#include "tools/FrmAlfa.h"

namespace bw {

namespace {

constexpr int Margine = Twips(240);
constexpr int Riga = Twips(480);
constexpr std::uint32_t GrigioVisualizzazione = 0x00E0E0E0;

}  // namespace

void FrmAlfa::Disponi()
{
    // The title is the same in every language.
    auto* radice = FixedWindowColumn(*this, QStringLiteral("Vas/Vb"));
    radice->setContentsMargins(Margine, Margine / 2, Margine, Margine);
    radice->setSpacing(0);

    // The table: family label at the left, option button to its right. The
    // option buttons share their container, so at most one is ticked.
    auto* tabella = new QGridLayout;
    tabella->setHorizontalSpacing(Margine);
    tabella->setVerticalSpacing(0);
    radice->addLayout(tabella);
    for (int i = 0; i < RigheAllineamento; ++i) {
        const RigaAllineamento& r = TabellaAllineamenti[static_cast<std::size_t>(i)];
        auto* etichetta = new Label(*this, r.etichetta, this, r.famiglia);
        auto* opzione = new OptionButton(*this, r.opzione, this, r.didascalia);
        tabella->setRowMinimumHeight(i, Riga);
        tabella->addWidget(etichetta, i, 0);
        tabella->addWidget(opzione, i, 1);
        etichette[static_cast<std::size_t>(i)] = etichetta;
        opzioni[static_cast<std::size_t>(i)] = opzione;
    }

    // The current ratios: display only.
    auto* correnti = new QGridLayout;
    correnti->setHorizontalSpacing(Margine);
    correnti->setVerticalSpacing(0);
    radice->addSpacing(Margine / 2);
    radice->addLayout(correnti);
    auto valore = [&](int r, const char* etichetta, const char* caption, const char* nome, Label*& lbl) {
        lbl = new Label(*this, etichetta, this, caption);
        auto* box = new TextBox(*this, nome, this);
        box->setFixedWidth(Twips(1215));
        box->SetLocked(true);
        SetBackColor(nome, GrigioVisualizzazione);
        correnti->setRowMinimumHeight(r, Riga);
        correnti->addWidget(lbl, r, 0);
        correnti->addWidget(box, r, 1, Qt::AlignLeft);
        return box;
    };
    txtVbsuVas = valore(0, "lblVbSuVas", "Current Value Vb/Vas", "txtVbsuVas", lblVbSuVas);
    txtFbSuFs = valore(1, "lblFbsuFs", "Current Value Fb/Fs", "txtFbSuFs", lblFbsuFs);

    radice->addSpacing(Margine / 2);
    cmdok = new CommandButton(*this, "cmdok", this, "&OK");
    cmdok->setFixedSize(Twips(1215), Twips(375));
    radice->addLayout(CentredRow(cmdok));

    mnuchiudi = addMenuCommand(QStringLiteral("&Close"));
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
}

}  // namespace bw
