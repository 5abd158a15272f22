/*
 * Builds the group of overlay controls for a graph window and connects its buttons, boxes and menu
 * items to the shared overlay functions. The family passed in supplies the control and menu names,
 * so one class serves several windows. Each handler makes a model at the moment of the click and
 * passes it on with the family and a colour; no overlay state is kept here.
 */
#include "graphs/SovrapposizioniFinestra.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "graphs/FinestraGrafico.h"
#include "model/curves/DisegnoGrafici.h"
#include "platform/Colours.h"
#include "platform/Controls.h"
#include "platform/Program.h"

namespace bw {

namespace {

QLabel* EtichettaCentrata(const char* nome, const char* testo, QWidget* parent)
{
    auto* l = new QLabel(QString::fromLatin1(testo), parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

// Only references to the program and the family are kept, so both must outlive this object.
SovrapposizioniFinestra::SovrapposizioniFinestra(FinestraGrafico& w, Program& p, const FamigliaSovrapposizioni& f)
    : p_(p), f_(f)
{
    // Set | On/Off, one row per colour: Trk1 red, Trk2 blue. The captions
    // are the same in every language.
    riquadro_ = new QGroupBox(&w);
    // The group is a child of the window and the labels are children of the group, so Qt deletes
    // them with their parents.
    riquadro_->setObjectName(QStringLiteral("frasovrapposizioni"));
    auto* g = new QGridLayout(riquadro_);
    // Row 0 holds the headings and column 0 the track names, which leaves the top left cell empty.
    g->addWidget(EtichettaCentrata("lblset", "Set", riquadro_), 0, 1);
    g->addWidget(EtichettaCentrata("lblonoff", "On/Off", riquadro_), 0, 2);
    g->addWidget(EtichettaCentrata("lbltrk1", "Trk1", riquadro_), 1, 0);
    g->addWidget(EtichettaCentrata("lbltrk2", "Trk2", riquadro_), 2, 0);
    // Made in tab order: each colour's button, then its box.
    cmdset1 = new CommandButton(w, f.rossa.pulsante, riquadro_, "1");
    chkonoff1 = new CheckBox(w, f.rossa.casella, riquadro_);
    cmdset2 = new CommandButton(w, f.blu.pulsante, riquadro_, "2");
    chkonoff2 = new CheckBox(w, f.blu.casella, riquadro_);
    for (CommandButton* b : {cmdset1, cmdset2})
        b->setMaximumWidth(36);
    g->addWidget(cmdset1, 1, 1, Qt::AlignCenter);
    g->addWidget(chkonoff1, 1, 2, Qt::AlignCenter);
    g->addWidget(cmdset2, 2, 1, Qt::AlignCenter);
    g->addWidget(chkonoff2, 2, 2, Qt::AlignCenter);
    // The lowest byte is red, the reverse of Qt's usual RGB order: 0x0000C0 is red 192 with no
    // green or blue.
    w.SetForeColor("lbltrk1", 0x0000C0);  // dark red
    w.SetForeColor("lbltrk2", ColoreBlu);
    // Hidden and unticked until their overlay is stored.
    chkonoff1->hide();
    chkonoff2->hide();

    // The handlers capture this object's address, so it must stay in place while the window can
    // still send clicks.
    cmdset1->Click = [this] { cmdset1_Click(); };
    cmdset2->Click = [this] { cmdset2_Click(); };
    chkonoff1->Click = [this] { chkonoff1_Click(); };
    chkonoff2->Click = [this] { chkonoff2_Click(); };
    // Menu items are attached by name: the window's menu description must use the same names as
    // its family.
    w.SuMenu(f.rossa.menuSalva, [this] { mnusalvaRosso_Click(); });
    w.SuMenu(f.blu.menuSalva, [this] { mnusalvaBlu_Click(); });
    w.SuMenu(f.menuTracciato, [this] { mnuimportatracciato_Click(); });
}

void SovrapposizioniFinestra::cmdset1_Click()
{
    Modello m = p_.modello();
    MemorizzaSovrapposizione(m, f_, Sovrapposizione::Rossa);
}

void SovrapposizioniFinestra::cmdset2_Click()
{
    Modello m = p_.modello();
    MemorizzaSovrapposizione(m, f_, Sovrapposizione::Blu);
}

void SovrapposizioniFinestra::chkonoff1_Click()
{
    // The box's own state is not passed on; the call names only the family and the colour.
    Modello m = p_.modello();
    SpuntaSovrapposizione(m, f_, Sovrapposizione::Rossa);
}

void SovrapposizioniFinestra::chkonoff2_Click()
{
    Modello m = p_.modello();
    SpuntaSovrapposizione(m, f_, Sovrapposizione::Blu);
}

void SovrapposizioniFinestra::mnusalvaRosso_Click()
{
    Modello m = p_.modello();
    SalvaSovrapposizione(m, f_, Sovrapposizione::Rossa);
}

void SovrapposizioniFinestra::mnusalvaBlu_Click()
{
    Modello m = p_.modello();
    SalvaSovrapposizione(m, f_, Sovrapposizione::Blu);
}

void SovrapposizioniFinestra::mnuimportatracciato_Click()
{
    Modello m = p_.modello();
    ImportaTracciato(m, f_);
}

}  // namespace bw
