#include "app/Mdithsm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSessionManager>

#include "app/AssociaFile.h"
#include "app/FrmAbout.h"
#include "app/Frmbox.h"
#include "app/Frmwooferconn.h"
#include "app/FrmOpzioni.h"
#include "app/SfondoCornice.h"
#include "model/state/DesignState.h"
#include "model/files/CopieConservate.h"
#include "model/files/FileProgetto.h"
#include "model/state/NomiFinestre.h"
#include "model/state/NuovoProgetto.h"
#include "platform/Colours.h"
#include "platform/Program.h"
#include "printing/Stampe.h"
#include "sheet/Frmthsm.h"
#include "tools/Strumenti.h"

namespace bw {

namespace {

// Room for the window manager's title bar and borders while they are not
// known yet (before the frame is first shown).
constexpr QMargins CorniceStimata(8, 40, 8, 8);

}  // namespace

QRect GeometriaIniziale(const QRect& area, const QSize& voluta, const QMargins& cornice)
{
    const QRect utile = area.marginsRemoved(cornice);
    const QSize dimensione = voluta.boundedTo(utile.size()).expandedTo(QSize(1, 1));
    return QRect(QPoint(utile.left() + (utile.width() - dimensione.width()) / 2,
                        utile.top() + (utile.height() - dimensione.height()) / 2),
                 dimensione);
}

Mdithsm::Mdithsm(Program& p) : p_(p)
{
    setObjectName(QStringLiteral("mdithsm"));
    setWindowTitle(QStringLiteral("Basswright"));
    mdi_ = new AreaFigli(this);
    setCentralWidget(mdi_);
    p_.windows.setMdiArea(mdi_);
    p_.windows.setOnChildrenChanged([this] { MostraMenu(); });
    // The design sheet, the tools and the About box, reached by name by the
    // model and the other windows, and the two dialogs the sheet hands its
    // box type and its wiring to.
    RegistraFoglio(p_);
    RegistraStrumenti(p_);
    RegistraAbout(p_);
    RegistraFrmbox(p_);
    RegistraFrmwooferconn(p_);
    RegistraOpzioni(p_);
    RegistraStampe(p_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { MostraMenu(); });

    // Designer captions; the string table replaces all but the fixed ones.
    mdimnufile = new QMenu(QStringLiteral("&File"), this);
    mnuuscita = mdimnufile->addAction(QStringLiteral("&Exit"));
    mnuparametri = new QMenu(QStringLiteral("&Project"), this);
    mnuapriprogetto = mnuparametri->addAction(QStringLiteral("&Open"));
    mnuthisma = mnuparametri->addAction(QStringLiteral("New Project with Imported &Impedance"));
    mnuinsmanuale = mnuparametri->addAction(QStringLiteral("New Project with Entered &Parameters"));
    mnuimpostazioni = new QMenu(QStringLiteral("&Settings"), this);
    mnuopzioni = mnuimpostazioni->addAction(QStringLiteral("&Option Project"));
    mnucalcola = new QMenu(QStringLiteral("&Utility"), this);
    mnudelay = mnucalcola->addAction(QStringLiteral("&Phase Offset"));
    munindu = mnucalcola->addAction(QStringLiteral("&Inductance and Resistance Calculator"));
    mnucapa = mnucalcola->addAction(QStringLiteral("&Capacitance Calculator"));
    mnucalcolatrice = mnucalcola->addAction(QStringLiteral("&Calculator"));
    mnuinfo = new QMenu(QStringLiteral("&?"), this);
    mnuguida = mnuinfo->addAction(QStringLiteral("&Help"));
    mnuinformazioni = mnuinfo->addAction(QStringLiteral("&About Basswright"));
    menuPropri_ = {mdimnufile, mnuparametri, mnuimpostazioni, mnucalcola, mnuinfo};
    MostraMenu();

    connect(mnuuscita, &QAction::triggered, this, [this] { mnuuscita_Click(); });
    connect(mnuguida, &QAction::triggered, this, [this] { mnuguida_Click(); });
    connect(mnucalcolatrice, &QAction::triggered, this, [this] { mnucalcolatrice_Click(); });
    connect(mnuinformazioni, &QAction::triggered, this, [this] { mnuinformazioni_Click(); });
    connect(mnuopzioni, &QAction::triggered, this, [this] { mnuopzioni_Click(); });
    connect(mnudelay, &QAction::triggered, this, [this] { mnudelay_Click(); });
    connect(munindu, &QAction::triggered, this, [this] { munindu_Click(); });
    connect(mnucapa, &QAction::triggered, this, [this] { mnucapa_Click(); });
    connect(mnuinsmanuale, &QAction::triggered, this, [this] { mnuinsmanuale_Click(); });
    connect(mnuthisma, &QAction::triggered, this, [this] { mnuthisma_Click(); });
    connect(mnuapriprogetto, &QAction::triggered, this, [this] { mnuapriprogetto_Click(); });
    apriProgettoDaRigaDiComando = [this](const std::string& percorso) { ApriProgetto(percorso); };

    // The desktop session ending asks the frame like its close box does.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& m) {
        bool cancel = false;
        MDIForm_QueryUnload(cancel, UnloadMode::AppWindows);
        if (cancel)
            m.cancel();
    });
}

Mdithsm::~Mdithsm()
{
    // Child windows closing with the frame must not swap menus that are
    // already gone.
    disconnect(mdi_, nullptr, this, nullptr);
    p_.windows.setOnChildrenChanged({});
    p_.windows.setMdiArea(nullptr);
}

void Mdithsm::CaricaDidascalieMenu()
{
    const StringTable& str = p_.str;
    mnuuscita->setText(QString::fromStdString(str(404)));
    mnuparametri->setTitle(QString::fromStdString(str(405)));
    mnuapriprogetto->setText(QString::fromStdString(str(406)));
    mnuthisma->setText(QString::fromStdString(str(407)));
    mnuinsmanuale->setText(QString::fromStdString(str(408)));
    mnuimpostazioni->setTitle(QString::fromStdString(str(409)));
    mnuopzioni->setText(QString::fromStdString(str(410)));
    mnudelay->setText(QString::fromStdString(str(411)));
    munindu->setText(QString::fromStdString(str(412)));
    mnucapa->setText(QString::fromStdString(str(413)));
    mnucalcolatrice->setText(QString::fromStdString(str(414)));
    mnuguida->setText(QString::fromStdString(str(415)));
    mnuinformazioni->setText(QString::fromStdString(str(416)));
}

bool Mdithsm::MDIForm_Load()
{
    DesignState& s = p_.stato;
    CaricaDidascalieMenu();
    s.ProgettoAperto = false;
    s.AriaCambiata = false;
    OpzioniProgettoIniziali(s);
    // The graph flags are cleared before the command-line project opens, so
    // that a graph window the opening creates keeps its flag.
    AzzeraFlagGrafici(s);
    if (!p_.commandLine.empty() && apriProgettoDaRigaDiComando)
        apriProgettoDaRigaDiComando(p_.commandLine);

    // 1024 pixels at 15 twips per pixel; the message is Italian in every language.
    if (p_.screen.workAreaWidthTwips() < 15360.0) {
        p_.msg.show("La risoluzione dello schermo deve essere impostata ad almeno 1024 x 768 Pixel",
                    "Impostazione Schermo", Icon::Critical, Buttons::OK);
        return false;
    }
    RegistraTipoFile(p_.registry);
    return true;
}

void Mdithsm::MDIForm_QueryUnload(bool& cancel, UnloadMode)
{
    if (p_.stato.Modificato) {
        const StringTable& str = p_.str;
        p_.msg.show(str(163) + "\n\n" + str(164), str(165), Icon::Information, Buttons::OK);
        cancel = true;
    }
}

void Mdithsm::MDIForm_Unload(bool&)
{
    for (const char* name : {NomeFinestra::frmcalcolatrice, NomeFinestra::frmopzioni})
        if (Form* f = p_.windows.findByName(name))
            f->Unload();
}

bool Mdithsm::chiudiFigli()
{
    for (Form* f : p_.windows.children())
        if (!p_.windows.unload(*f, UnloadMode::MdiForm))
            return false;
    return true;
}

void Mdithsm::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    MDIForm_QueryUnload(cancel, UnloadMode::ControlMenu);
    if (cancel || !chiudiFigli()) {
        event->ignore();
        return;
    }
    MDIForm_Unload(cancel);
    event->accept();
    // The windows the frame leaves open keep the program running; without
    // any, it ends.
    p_.windows.windowGone();
}

void Mdithsm::MostraNellaArea(const QRect& area)
{
    const QSize voluta(1200, 800);
    setGeometry(GeometriaIniziale(area, voluta, CorniceStimata));
    show();
    // Once the window manager has framed the window, its own border counts.
    const QMargins cornice(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                           frameGeometry().right() - geometry().right(),
                           frameGeometry().bottom() - geometry().bottom());
    if (!cornice.isNull() && !area.contains(frameGeometry()))
        setGeometry(GeometriaIniziale(area, voluta, cornice));
}

void Mdithsm::mnuuscita_Click()
{
    close();
}

void Mdithsm::mnuguida_Click()
{
    p_.help.showHelpFile(PathInProgram(p_.programFolder, "\\guida.hlp"));
}

void Mdithsm::mnucalcolatrice_Click()
{
    p_.finestre.Show(NomeFinestra::frmcalcolatrice);
}

void Mdithsm::mnuinformazioni_Click()
{
    p_.finestre.Show(NomeFinestra::frmAbout);
}

void Mdithsm::mnuopzioni_Click()
{
    p_.finestre.Show(NomeFinestra::frmopzioni);
}

void Mdithsm::mnuapriprogetto_Click()
{
    // Always the dialog: a command line names the project of the start only.
    const std::optional<std::string> scelto = p_.dialoghi.Apri(DialogoProgetto(p_.str));
    if (!scelto)
        return;
    ApriProgetto(*scelto);
}

void Mdithsm::NominaCopieConservate(const std::vector<CopiaConservata>& copie)
{
    if (copie.empty())
        return;
    const StringTable& str = p_.str;
    // A few in full; a cache folder that holds many is not listed whole.
    constexpr std::size_t Elencate = 8;
    std::string testo;
    for (std::size_t i = 0; i < copie.size() && i < Elencate; ++i)
        testo += str(651) + "\n" + copie[i].progetto + "\n" + str(652) + "\n" + copie[i].copia + "\n\n";
    if (copie.size() > Elencate)
        testo += str(654) + std::to_string(copie.size() - Elencate) + "\n\n";
    p_.msg.show(testo + str(653), str(650), Icon::Exclamation, Buttons::OK);
}

void Mdithsm::ApriProgetto(const std::string& percorso)
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    // A save of this file that was cut short: its old bytes are named
    // first, whatever the file now holds.
    NominaCopieConservate(CopieConservate(percorso));
    // The whole file first: a damaged or foreign one leaves everything as it was.
    DatiProgetto dati;
    ErroreFile errore;
    if (!ApriFileProgetto(percorso, str, dati, errore)) {
        p_.msg.show(str(135) + errore.Testo(str), str(108), Icon::Critical, Buttons::OK);
        return;
    }
    // The project open so far ends as every closing of the sheet ends; the
    // user may keep it.
    if (Form* f = p_.windows.findByName(NomeFinestra::frmthsm); f && !f->Unload())
        return;
    s.PercorsoUltimoFile = percorso;
    s.PercorsoProgetto = percorso;
    s.TitoloProgetto = TitoloDelPercorso(percorso);
    Foglio(p_).CaricaProgetto(dati);
}

void Mdithsm::mnuinsmanuale_Click()
{
    // A sheet already open is not loaded again: it keeps its fields and
    // only the steps below apply to it.
    Frmthsm& foglio = Foglio(p_);
    foglio.Show();
    Set_Caselle_inserimento();
    foglio.TabStrip1->Select(1);
    foglio.SetFocus("txtproduttore");
    foglio.SetEnabled("mnuimporta", false);
    foglio.SetEnabled("mnuimportadati", false);
    p_.stato.ProgettoSuFile = false;
    p_.stato.ProgettoDaImpedenza = false;
}

void Mdithsm::mnuthisma_Click()
{
    Frmthsm& foglio = Foglio(p_);
    foglio.Show();
    Set_Caselle_importazione();
    foglio.TabStrip1->Select(1);
    foglio.SetFocus("txtproduttore");
    // A transducer data file may still be imported before the impedance.
    foglio.SetEnabled("mnuimporta", false);
    p_.stato.ProgettoSuFile = false;
    p_.stato.ProgettoDaImpedenza = true;
    foglio.AggiornaImportaImpedenza();
}

void Mdithsm::Set_Caselle_inserimento()
{
    Foglio(p_).CaselleParametriInseriti();
}

void Mdithsm::Set_Caselle_importazione()
{
    // Every derived value comes from the measured impedance curve.
    Frmthsm& foglio = Foglio(p_);
    for (const char* nome : {"txtlces", "txtcmes", "txtrmes", "txtqmes", "txtzmin", "txtqes", "txtqts",
                             "txtcms", "txtmms", "txtrms", "txtlungappa", "txtareasez", "txtcas",
                             "txtmas", "txtras", "txtvas", "txtfl", "txtfh"})
        foglio.SetLocked(nome, true);
}

void Mdithsm::MostraMenu()
{
    QList<QAction*> voci;
    for (QMenu* m : menuPropri_)
        voci.append(m->menuAction());
    if (QMdiSubWindow* sub = mdi_->currentSubWindow()) {
        if (auto* f = qobject_cast<Form*>(sub->widget()); f && !f->menuBarActions().isEmpty() &&
                                                         p_.windows.isLoaded(*f))
            voci = f->menuBarActions();
    }
    QMenuBar* bar = menuBar();
    // The same menus again (another child of the same kind came forward, a
    // window was added behind): the bar stays as it is laid out and painted.
    if (bar->actions() == voci)
        return;
    bar->clear();
    for (QAction* a : voci) {
        bar->addAction(a);
        if (QMenu* m = a->menu())
            m->installEventFilter(this);  // once, however often it is shown
    }
}

bool Mdithsm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && menuBar()->actions().contains(menu->menuAction())) {
            // Closed as a click outside would close it: the bar keeps no
            // keyboard mode, the keys go back where they were.
            menu->hide();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace bw
