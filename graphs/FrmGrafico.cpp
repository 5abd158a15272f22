/*
 * Builds the impedance window and, when it loads, places it, sets its captions and draws the
 * impedance graph. The constructor hands the base class a description of the window and adds the
 * axis label; Form_Load then sets the captions from the string table and draws last, through a
 * model made at that moment. Printing goes out through the program's links.
 */
#include "graphs/FrmGrafico.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>

#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "platform/Colours.h"
#include "platform/Program.h"

namespace bw {

FrmGrafico::FrmGrafico(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a,
                      {NomeFinestra::frmgrafico,
                       "pctgrafimp",
                       TipoGrafico::Impedenza,
                       10,
                       76,
                       100,
                       12690,
                       6975,
                       300,
                       1500,
                       280,
                       nullptr,
                       nullptr,
                       20000,
                       {{"mnufilegrafico",
                         "&File",
                         0,
                         {{"mnugrafstampa", 443, Comando::Nessuno},
                          {"mnuchiudigraf", 444, Comando::Chiudi}}},
                        {"mnuinfo3",
                         "&?",
                         0,
                         {{"mnuguida", 415, Comando::Guida},
                          {"mnuinformazioni", 416, Comando::About}}}}})
{
    AggiungiTitoli();

    // The vertical axis's name, one letter a line, left of the graph.
    auto* ohm = new QLabel(QStringLiteral("O\nh\nm"), this);
    ohm->setObjectName(QStringLiteral("Text1"));
    ohm->setAlignment(Qt::AlignCenter);
    riga()->insertWidget(0, ohm);

    // This window's read-out is a little lower, its text in the window colour.
    AltezzaLettura(285);
    SetForeColor("txtpos", ColoreSfondoFinestra);

    // In the menu description this item carries Comando::Nessuno, so its click is connected by
    // hand here. The action is found by name: renaming it in the description alone would make
    // findChild return null and leave the item dead.
    QObject::connect(findChild<QAction*>(QStringLiteral("mnugrafstampa")), &QAction::triggered,
                     this, [this] { mnugrafstampa_Click(); });
}

void FrmGrafico::Form_Load()
{
    const StringTable& str = p_.str;
    Colloca();
    Intitola();
    SetCaption("lblnomegraf", str(281));
    SetCaption("lblfrequenza", str(282));
    CaricaDidascalieMenu();
    Modello m = p_.modello();
    // Drawn after the window is placed and captioned, from the curve held at that moment, so
    // loading again picks up a new curve.
    RidisegnaGraficoImpedenza(m);
}

void FrmGrafico::mnugrafstampa_Click()
{
    // The printing of the graph belongs to the printing code.
    p_.links.StampaGraficoImpedenza();
}

}  // namespace bw
