// The phase-offset tool's Load, Clear, closing and the commands that open
// other windows.
#include "tools/FrmFaseSh.h"

#include <QAction>
#include <QLineEdit>

#include "model/tools/GraficoSfasamento.h"
#include "model/state/NomiFinestre.h"
#include "model/files/SequenzeFase.h"
#include "platform/Colours.h"
#include "platform/GraphReadout.h"
#include "platform/Program.h"

namespace bw {

namespace {

// Where the tool stands inside the frame, twips.
constexpr int SinistraTw = 500;
constexpr int AltoTw = 700;
// The read-out box's height, twips.
constexpr int AltezzaLetturaTw = 335;

}  // namespace

// Collega assigns handlers through the pointers Disponi fills, so the layout has to come first.
FrmFaseSh::FrmFaseSh(Program& p) : Form(p.windows, NomeFinestra::frmFaseSh, FormKind::MdiChild), p_(p)
{
    Disponi();
    Collega();
}

void FrmFaseSh::Collega()
{
    // The inner lambda copies h because the parameter is gone by the time the action fires.
    // Passing this as the context object makes Qt drop the connection when the form is destroyed.
    auto menu = [this](QAction* a, void (FrmFaseSh::*h)()) {
        QObject::connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
    };
    cmdimporta->Click = [this] { cmdimporta_Click(); };
    cmdset1->Click = [this] { cmdset1_Click(); };
    cmdset2->Click = [this] { cmdset2_Click(); };
    chkonoff1->Click = [this] { chkonoff1_Click(); };
    chkonoff2->Click = [this] { chkonoff2_Click(); };
    cmdcalcola->Click = [this] { cmdcalcola_Click(); };
    cmdsomma->Click = [this] { cmdsomma_Click(); };
    cmdcancella->Click = [this] { cmdcancella_Click(); };
    cmdchiudi->Click = [this] { cmdchiudi_Click(); };
    pctgrafFase->MouseDown = [this](int b, int s, float x, float y) { pctgrafFase_MouseDown(b, s, x, y); };
    pctgrafFase->MouseUp = [this](int b, int s, float x, float y) { pctgrafFase_MouseUp(b, s, x, y); };
    menu(mnuimportafase, &FrmFaseSh::mnuimportafase_Click);
    menu(mnusalvarosso, &FrmFaseSh::mnusalvarosso_Click);
    menu(mnusalvablu, &FrmFaseSh::mnusalvablu_Click);
    menu(mnuchiudifase, &FrmFaseSh::mnuchiudifase_Click);
    menu(mnucalcolatrice, &FrmFaseSh::mnucalcolatrice_Click);
    menu(mnuguida, &FrmFaseSh::mnuguida_Click);
    menu(mnuinformazioni, &FrmFaseSh::mnuinformazioni_Click);
}

// Disponi creates these actions with empty text, so their captions come from here. They are
// addressed by object name: a name changed in the layout must be changed here too.
void FrmFaseSh::CaricaDidascalieMenu()
{
    const StringTable& str = p_.str;
    SetCaption("mnuimportafase", str(453));
    SetCaption("mnusalvarosso", str(435));
    SetCaption("mnusalvablu", str(436));
    SetCaption("mnuchiudifase", str(452));
    SetCaption("mnucalcolatrice", str(414));
    SetCaption("mnuguida", str(415));
    SetCaption("mnuinformazioni", str(416));
}

void FrmFaseSh::Form_Load()
{
    const StringTable& str = p_.str;
    DesignState& s = p_.stato;
    QWidget* w = container();
    w->resize(w->sizeHint());
    w->move(Twips(SinistraTw), Twips(AltoTw));
    w->raise();
    setWindowTitle(QString::fromStdString(str(249)));
    SetCaption("lbltitolo", str(237));
    SetCaption("cmdimporta", str(251));
    SetCaption("cmdcalcola", str(252));
    SetCaption("cmdsomma", str(253));
    SetCaption("lblfrequenza", str(254));
    SetCaption("cmdcancella", str(255));
    SetCaption("cmdchiudi", str(256));
    CaricaDidascalieMenu();
    DisegnaGrigliaSfasamento(pctgrafFase->image());

    // Nothing is stored as an overlay yet, so there is nothing to save or tick. Memorizza shows a
    // colour's check box when its sequence is stored, and the save command is enabled once the
    // overlay is drawn.
    mnusalvarosso->setEnabled(false);
    mnusalvablu->setEnabled(false);
    chkonoff1->setVisible(false);
    chkonoff2->setVisible(false);
    // The tool opens with no overlay of its own: the shared flags go down
    // (the copies stay), and the phase graph's boxes follow.
    s.FaseRossoPresente = s.FaseBluPresente = false;
    s.MostraFaseRosso = s.MostraFaseBlu = false;
    // The buttons follow NumSequenze as the state holds it, not an assumed zero.
    AggiornaPulsanti();
    cmdsomma->setEnabled(false);
    // Comes after the flags are lowered, because it copies them to the phase graph's boxes and
    // save menus. It does nothing when that window is not loaded.
    SeguiGraficoFase();
}

// The cancel argument is left untouched, so this handler does not hold up the closing. Clearing
// here means that the title bar, Close and the menu all leave the same empty state.
void FrmFaseSh::Form_Unload(bool&)
{
    CancellaTutto();
}

// With 0 sequences only the two loading commands are enabled; with 1, Set 1 joins them; with 2,
// loading is off and both Sets and Find Offset are on. Call it after each change of NumSequenze.
void FrmFaseSh::AggiornaPulsanti()
{
    const int n = p_.stato.NumSequenze;
    cmdimporta->setEnabled(n < 2);
    mnuimportafase->setEnabled(n < 2);
    cmdset1->setEnabled(n >= 1);
    cmdset2->setEnabled(n == 2);
    cmdcalcola->setEnabled(n == 2);
}

void FrmFaseSh::CancellaTutto()
{
    DesignState& s = p_.stato;
    pctgrafFase->image().Cls();
    // The sequences are emptied before AggiornaPulsanti below, which reads their count to choose
    // the buttons.
    SvuotaSequenze(s);
    // Load only lowers the overlay flags, while Clear also empties the curves themselves, together
    // with the delayed phase.
    for (Curva* c : {&s.FaseRossoX, &s.FaseRossoY, &s.FaseBluX, &s.FaseBluY, &s.FaseSpostata})
        c->clear();
    // The flags go first: the boxes unticked below find nothing stored.
    s.FaseRossoPresente = s.FaseBluPresente = false;
    s.MostraFaseRosso = s.MostraFaseBlu = false;
    AggiornaPulsanti();
    DisegnaGrigliaSfasamento(pctgrafFase->image());
    for (CheckBox* c : {chkonoff1, chkonoff2}) {
        c->SetValue(0);
        c->setVisible(false);
    }
    mnusalvarosso->setEnabled(false);
    mnusalvablu->setEnabled(false);
    cmdcalcola->setEnabled(false);
    cmdsomma->setEnabled(false);
    // Both windows work on the sequences just emptied. Left open, the frequency window could still
    // be asked for a result.
    p_.finestre.Unload(NomeFinestra::frmsommadelay);
    p_.finestre.Unload(NomeFinestra::frmfasecompl);
    // Last, so that the phase graph is updated from the lowered flags and emptied curves.
    SeguiGraficoFase();
}

// The read-out lasts while the mouse button is held; MouseUp hides it.
void FrmFaseSh::pctgrafFase_MouseDown(int, int, float X, float Y)
{
    ShowReadout(*txtposFase, *pctgrafFase, TipoGrafico::Sequenze, font(), AltezzaLetturaTw, X, Y);
}

void FrmFaseSh::pctgrafFase_MouseUp(int, int, float, float)
{
    txtposFase->hide();
}

void FrmFaseSh::cmdcancella_Click()
{
    CancellaTutto();
}

void FrmFaseSh::cmdchiudi_Click()
{
    // Closing runs Clear, which also closes the offset windows.
    Unload();
}

void FrmFaseSh::mnuchiudifase_Click()
{
    Unload();
}

// Reached with two sequences loaded, the one case in which AggiornaPulsanti enables the button.
void FrmFaseSh::cmdcalcola_Click()
{
    p_.finestre.Show(NomeFinestra::frmfasecompl);
}

void FrmFaseSh::cmdsomma_Click()
{
    p_.finestre.Show(NomeFinestra::frmsommadelay);
}

void FrmFaseSh::mnucalcolatrice_Click()
{
    p_.finestre.Show(NomeFinestra::frmcalcolatrice);
}

void FrmFaseSh::mnuguida_Click()
{
    p_.help.showHelpFile(PathInProgram(p_.programFolder, "\\guida.hlp"));
}

void FrmFaseSh::mnuinformazioni_Click()
{
    p_.finestre.Show(NomeFinestra::frmAbout);
}

void RegistraFaseSh(Program& p)
{
    // The entry holds a reference to p, which must stay valid for as long as the tool can be
    // opened by name.
    p.finestre.add(NomeFinestra::frmFaseSh, [&p]() -> Form& {
        return p.windows.get<FrmFaseSh>([&p] { return new FrmFaseSh(p); });
    });
}

}  // namespace bw
