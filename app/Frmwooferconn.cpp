/*
 * Asks how several drivers are wired and hands the answer to the design sheet. The constructor
 * builds the controls without texts, and Form_Load fills in the captions and marks the option that
 * matches the stored wiring. The two ways out share one pattern: find the sheet still awaiting an
 * answer, unload the dialog, then tell the sheet whether the wiring was chosen or dropped. The
 * wiring itself travels through the shared program state, not as an argument.
 */
#include "app/Frmwooferconn.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Dialoghi.h"
#include "model/state/NomiFinestre.h"
#include "platform/Placement.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

namespace {

// A warning under its option, set in from the left and wrapped.
QLabel* avvertenza(const char* nome, QWidget* parent)
{
    auto* l = named(new QLabel(parent), nome);
    l->setWordWrap(true);
    l->setContentsMargins(24, 0, 0, 8);
    return l;
}

// The sheet, while it awaits the wiring.
Frmthsm* FoglioInAttesa(Program& p)
{
    Frmthsm* foglio = p.windows.find<Frmthsm>();
    // Null both when no sheet is found and when the one found is not waiting, so callers need a
    // single test.
    return foglio && foglio->AttendeCollegamento() ? foglio : nullptr;
}

}  // namespace

std::string CollegamentoDalleOpzioni(bool biamp, bool parallelo, bool serie, const std::string& attuale)
{
    if (biamp)
        return "biamp";
    if (parallelo)
        return "parallel";
    if (serie)
        return "series";
    // Reached when no option is set, as happens if the stored wiring matched none of the three
    // names. With "series" stored, false, true, false gives "parallel", while three times false
    // gives "series" back.
    return attuale;
}

Frmwooferconn::Frmwooferconn(Program& p) : Form(p.windows, NomeFinestra::frmwooferconn, FormKind::TopLevel), p_(p)
{
    // The object names given below are the keys Form_Load uses to set the captions, so a name
    // changed here must change there too.
    auto* l = new QVBoxLayout(this);
    auto* fra = named(new QGroupBox(this), "fracollegamento");
    auto* f = new QVBoxLayout(fra);
    auto* titolo = named(new QLabel(fra), "lblcollegamento");
    titolo->setWordWrap(true);
    f->addWidget(titolo);
    // One group: choosing one option clears the others.
    optbiamp = named(new QRadioButton(fra), "optbiamp");
    f->addWidget(optbiamp);
    f->addWidget(avvertenza("lblwarn1", fra));
    optparallelo = named(new QRadioButton(fra), "optparallelo");
    f->addWidget(optparallelo);
    f->addWidget(avvertenza("lblwarn2", fra));
    optserie = named(new QRadioButton(fra), "optserie");
    f->addWidget(optserie);
    f->addWidget(avvertenza("lblwarn3", fra));
    l->addWidget(fra);
    auto* ok = named(new QPushButton(QStringLiteral("&OK"), this), "Command1");
    l->addWidget(ok, 0, Qt::AlignRight);
    mnuchiudi = addMenuCommand(QString());
    mnuchiudi->setObjectName(QStringLiteral("mnuchiudi"));
    fra->setMinimumWidth(480);
    ComeDialogoDelFrame(*this, p.windows);
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void Frmwooferconn::Form_Load()
{
    const StringTable& str = p_.str;
    setWindowTitle(QString::fromStdString(str(328)));
    SetCaption("fracollegamento", str(329));
    SetCaption("lblcollegamento", str(330));
    SetCaption("optbiamp", str(331));
    SetCaption("lblwarn1", str(332));
    SetCaption("optparallelo", str(333));
    SetCaption("lblwarn2", str(334));
    SetCaption("optserie", str(335));
    SetCaption("lblwarn3", str(336));
    SetCaption("mnuchiudi", str(439));
    // These literals must stay the same as those CollegamentoDalleOpzioni returns, or a stored
    // choice would come back with no option marked.
    const std::string& c = p_.stato.Collegamento;
    if (c == "biamp")
        optbiamp->setChecked(true);
    else if (c == "parallel")
        optparallelo->setChecked(true);
    else if (c == "series")
        optserie->setChecked(true);
    // Placed once every text stands, so that its own size is the final one.
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
}

void Frmwooferconn::Form_QueryUnload(bool& cancel, UnloadMode mode)
{
    // Other modes leave cancel as it came.
    if (mode != UnloadMode::ControlMenu)
        return;
    p_.msg.show(p_.str(161), p_.str(108), Icon::Critical, Buttons::OK);
    cancel = true;
}

void Frmwooferconn::Command1_Click()
{
    // Looked up before the unload and kept in a local: after Unload no member of the dialog is
    // used.
    Frmthsm* foglio = FoglioInAttesa(p_);
    if (foglio)
        p_.stato.Collegamento = CollegamentoDalleOpzioni(optbiamp->isChecked(), optparallelo->isChecked(),
                                                   optserie->isChecked(), p_.stato.Collegamento);
    // The wiring is stored by now, because CollegamentoScelto receives no argument.
    Unload();
    if (foglio)
        foglio->CollegamentoScelto();
}

void Frmwooferconn::mnuchiudi_Click()
{
    // The stored wiring is left untouched on this path, whatever option is marked.
    Frmthsm* foglio = FoglioInAttesa(p_);
    Unload();
    if (foglio)
        foglio->CollegamentoAnnullato();
}

void RegistraFrmwooferconn(Program& p)
{
    // The program is captured by reference, so it must outlive this registration.
    p.finestre.add(NomeFinestra::frmwooferconn, [&p]() -> Form& {
        return p.windows.get<Frmwooferconn>([&p] { return new Frmwooferconn(p); });
    });
}

}  // namespace bw
