// The phase-offset tool as designed: the graph's title above it, the red
// and blue overlay groups above the graph, the phase marks at its left and
// the frequency marks under it, the axis title, the row of buttons Paste,
// Find Offset, Add Delay, Cancel, Close; the menus File, Calculator and ?.
// No behaviour lives here.
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "model/tools/GraficoSfasamento.h"
#include "platform/Colours.h"
#include "platform/GraphReadout.h"
#include "tools/FrmFaseSh.h"

namespace bw {

namespace {

// The graph's width and height in twips, 1440 to the inch; they are converted where the picture is
// made.
constexpr int LarghezzaGraficoTw = 8850;
constexpr int AltezzaGraficoTw = 5415;

}  // namespace

// Makes each control and stores the ones the handlers need in members, so it must run before
// Collega. Controls made without text get their captions in Form_Load, which finds them by the
// names given here.
void FrmFaseSh::Disponi()
{
    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(8, 8, 8, 8);
    radice->setSpacing(4);

    // The overlay groups: "Ovl1 Set [1] On/Off [ ]", then the blue one.
    auto* gruppi = new QHBoxLayout;
    // Builds one overlay group from left to right. cmd and chk are references to the member
    // pointers, so each call fills the pair that Collega wires afterwards.
    auto gruppo = [&](const char* ovl, const char* testoOvl, const char* set, const char* pulsante,
                      const char* testoPulsante, const char* onoff, const char* casella,
                      CommandButton*& cmd, CheckBox*& chk) {
        gruppi->addWidget(new Label(*this, ovl, this, testoOvl));
        gruppi->addWidget(new Label(*this, set, this, "Set"));
        cmd = new CommandButton(*this, pulsante, this, testoPulsante);
        cmd->setFixedSize(Twips(375), Twips(315));
        gruppi->addWidget(cmd);
        gruppi->addWidget(new Label(*this, onoff, this, "On/Off"));
        chk = new CheckBox(*this, casella, this);
        gruppi->addWidget(chk);
        gruppi->addSpacing(Twips(480));
    };
    gruppo("lblovl1", "Ovl1", "lblset1", "cmdset1", "1", "lblonoff1", "chkonoff1", cmdset1, chkonoff1);
    gruppo("lblovl2", "Ovl2", "lblset2", "cmdset2", "2", "lblonoff2", "chkonoff2", cmdset2, chkonoff2);
    gruppi->addStretch(1);
    radice->addLayout(gruppi);

    auto* titolo = new Label(*this, "lbltitolo", this);
    titolo->setAlignment(Qt::AlignCenter);
    radice->addWidget(titolo);

    // The graph, its phase marks at the left and its frequency marks below.
    auto* area = new QWidget(this);
    // Two columns by two rows: phase marks at 0,0, graph at 0,1 and frequency marks at 1,1. The
    // cell under the phase marks stays empty, which keeps the frequency marks aligned with the
    // graph alone.
    auto* griglia = new QGridLayout(area);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setHorizontalSpacing(2);
    griglia->setVerticalSpacing(0);
    pctgrafFase = new PictureBox(QStringLiteral("pctgrafFase"), ScalaSfasamento(),
                                 QSize(Twips(LarghezzaGraficoTw), Twips(AltezzaGraficoTw)), area, 0);
    auto* fasi = new QVBoxLayout;
    // With no spacing and an equal stretch for each label, the nine marks divide the column's
    // height evenly.
    fasi->setSpacing(0);
    // Listed from top to bottom, in step with the value computed in the loop; an underscore before
    // the number stands for the minus sign.
    const char* const nomiFase[] = {"lbl180", "lbl135", "lbl90", "lbl45", "lbl0",
                                    "lbl_45", "lbl_90", "lbl_135", "lbl_180"};
    for (int i = 0; i < 9; ++i) {
        // Steps down by 45 degrees: i = 0 gives 180, i = 3 gives 45, i = 4 gives 0 and i = 8 gives
        // -180.
        const int fase = 180 - 45 * i;
        auto* l = new Label(*this, nomiFase[i], area, std::to_string(fase));
        // The first and last marks are pushed to the column's ends, level with the graph's edges.
        // The others are centred in their cells, which puts 0, the fifth of nine, at mid-height.
        l->setAlignment(Qt::AlignRight | (i == 0 ? Qt::AlignTop : i == 8 ? Qt::AlignBottom : Qt::AlignVCenter));
        fasi->addWidget(l, 1);
    }
    griglia->addLayout(fasi, 0, 0);
    griglia->addWidget(pctgrafFase, 0, 1);
    // Each entry pairs a frequency with the text shown for it; from 1000 up the text is shortened,
    // as 1k. Frequencies not listed, such as 60 or 4000, get no mark.
    const std::vector<FrequencyLabel> frequenze = {
        {10, "10"},   {20, "20"},   {30, "30"},   {40, "40"}, {50, "50"}, {100, "100"},
        {200, "200"}, {300, "300"}, {400, "400"}, {1000, "1k"}, {2000, "2k"}, {3000, "3k"},
        {5000, "5k"}, {7000, "7k"}, {10000, "10k"}, {20000, "20k"}};
    griglia->addWidget(new FrequencyAxis(*pctgrafFase, frequenze, area, ScartoAsseSequenze), 1, 1);
    // The stretch of 1 gives this area the spare height, so the rows above and below keep theirs.
    radice->addWidget(area, 1);
    // Needs pctgrafFase to exist already, as the read-out is made for that picture.
    txtposFase = MakeReadout(*this, *pctgrafFase, QStringLiteral("txtposFase"));

    auto* asse = new Label(*this, "lblfrequenza", this);
    asse->setAlignment(Qt::AlignCenter);
    radice->addWidget(asse);

    auto* pulsanti = new QHBoxLayout;
    // A minimum size, not a fixed one, lets a longer caption from the string table widen the
    // button. Each call appends to the row, so the order of the calls below is the order on
    // screen.
    auto pulsante = [&](const char* nome) {
        auto* b = new CommandButton(*this, nome, this);
        b->setMinimumSize(Twips(1335), Twips(375));
        pulsanti->addWidget(b);
        return b;
    };
    cmdimporta = pulsante("cmdimporta");
    cmdcalcola = pulsante("cmdcalcola");
    cmdsomma = pulsante("cmdsomma");
    cmdcancella = pulsante("cmdcancella");
    cmdchiudi = pulsante("cmdchiudi");
    radice->addLayout(pulsanti);

    QMenu* file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufilefase"));
    // The action starts with no text; its object name is what CaricaDidascalieMenu uses to caption
    // it.
    auto voce = [](QMenu* m, const char* nome) {
        QAction* a = m->addAction(QString());
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    mnuimportafase = voce(file, "mnuimportafase");
    mnusalvarosso = voce(file, "mnusalvarosso");
    mnusalvablu = voce(file, "mnusalvablu");
    mnuchiudifase = voce(file, "mnuchiudifase");
    // Placed straight on the menu bar, between File and ?, so one click triggers it without
    // opening a menu.
    mnucalcolatrice = addMenuCommand(QString());
    mnucalcolatrice->setObjectName(QStringLiteral("mnucalcolatrice"));
    QMenu* info = addMenu(QStringLiteral("&?"));
    info->setObjectName(QStringLiteral("mnuinfoFase"));
    mnuguida = voce(info, "mnuguida");
    mnuinformazioni = voce(info, "mnuinformazioni");
}

}  // namespace bw
