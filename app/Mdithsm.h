#pragma once
// The main frame: the window the program starts with, holding the design
// sheet, the graph windows and the phase-offset tool as child windows.

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "platform/Form.h"

class QAction;
class QMdiArea;
class QMenu;

namespace bw {

struct Program;
struct CopiaConservata;

// The frame's place and size on a screen: as near `voluta` (the client
// area) as the work area allows, its border (`cornice`, the window manager's
// frame around the client area) included, centred in the work area.
QRect GeometriaIniziale(const QRect& area, const QSize& voluta, const QMargins& cornice);

class Mdithsm : public QMainWindow {
    Q_OBJECT
public:
    explicit Mdithsm(Program& p);
    ~Mdithsm() override;

    // Start-up. False when the program must end at once (a screen too
    // narrow): the caller then ends without any closing step.
    bool MDIForm_Load();
    void MDIForm_QueryUnload(bool& cancel, UnloadMode mode);
    // The frame's closing closes the calculator (whose operands live on with
    // the program) and the Project Options; the About box and the inductance
    // and capacitance tools stay open until they are closed themselves.
    void MDIForm_Unload(bool& cancel);

    // Menu commands of the frame itself.
    void mnuuscita_Click();
    void mnuguida_Click();
    // The calculator, the About box and the Project Options, separate windows.
    void mnucalcolatrice_Click();
    void mnuinformazioni_Click();
    void mnuopzioni_Click();
    // Inductance and Resistance Calculator, Capacitance Calculator: an
    // impedance measurement read into the tools' own curve, shown on the
    // impedance graph, then the tool window (MdithsmStrumenti.cpp).
    void munindu_Click();
    void mnucapa_Click();
    // Phase Offset: the phase-offset tool, modeless (MdithsmStrumenti.cpp).
    void mnudelay_Click();
    // New Project with Entered Parameters and with Imported Impedance: the
    // design sheet on its General page, its parameter fields set up for the
    // kind of project.
    void mnuinsmanuale_Click();
    void mnuthisma_Click();
    // Which of the sheet's parameter fields accept typing, and their colour,
    // for a project with entered parameters or with an imported impedance.
    void Set_Caselle_inserimento();
    void Set_Caselle_importazione();

    // Open: a project file chosen in the Open dialog. A file that cannot be
    // read, or is not a sound project, changes nothing (message 135 with the
    // reason); a sound one closes the sheet open so far (asking whether to
    // save it when it was modified) and opens on a fresh sheet.
    void mnuapriprogetto_Click();
    void ApriProgetto(const std::string& percorso);

    // Names the copies of projects that saves cut short have kept
    // (model/files/CopieConservate.h): each project and where its old bytes
    // are, in one message with the exclamation icon (strings 650 to 654).
    // Nothing when there are none. Open names those of its file before it
    // reads it; the start names every other one.
    void NominaCopieConservate(const std::vector<CopiaConservata>& copie);

    // Opens the project named on the command line without a dialog
    // (ApriProgetto unless a test puts something else here).
    std::function<void(const std::string&)> apriProgettoDaRigaDiComando;

    QMdiArea* mdiArea() const { return mdi_; }
    // Shows the frame at its usual 1200 x 800, or smaller on a smaller
    // screen, wholly inside the screen's work area (its border included).
    void MostraNellaArea(const QRect& area);
    // Puts the current child's menus on the menu bar, or the frame's own.
    void MostraMenu();

    // Menus, in menu-bar order.
    QMenu* mdimnufile = nullptr;
    QAction* mnuuscita = nullptr;
    QMenu* mnuparametri = nullptr;
    QAction* mnuapriprogetto = nullptr;
    QAction* mnuthisma = nullptr;
    QAction* mnuinsmanuale = nullptr;
    QMenu* mnuimpostazioni = nullptr;
    QAction* mnuopzioni = nullptr;
    QMenu* mnucalcola = nullptr;
    QAction* mnudelay = nullptr;
    QAction* munindu = nullptr;
    QAction* mnucapa = nullptr;
    QAction* mnucalcolatrice = nullptr;
    QMenu* mnuinfo = nullptr;
    QAction* mnuguida = nullptr;
    QAction* mnuinformazioni = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape in a menu of the menu bar closes it and gives the keys back to
    // the field that had them (Qt would leave the bar holding the keys).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CaricaDidascalieMenu();
    // What the two impedance tools' commands share; `strumento` is the
    // tool window shown last.
    void ImpedenzaStrumenti(const char* strumento);
    bool chiudiFigli();

    Program& p_;
    QMdiArea* mdi_ = nullptr;
    QList<QMenu*> menuPropri_;
};

}  // namespace bw
