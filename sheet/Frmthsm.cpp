// The design sheet: construction, Load and registration by name.
#include "sheet/Frmthsm.h"

#include <QAction>
#include <QLocale>

#include "model/box/Aria.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "platform/Colours.h"
#include "platform/Program.h"

namespace bw {

namespace {

// Today's date as "dd/mm/yyyy" with the system's date separator: the one
// after the first field of the system's short date, when it is one of the
// usual separators, else "/".
QString DataDiOggi(const QDate& oggi)
{
    const QString formato = QLocale::system().dateFormat(QLocale::ShortFormat);
    QChar separatore = QLatin1Char('/');
    for (QChar c : formato)
        if (!c.isLetter()) {
            if (c == QLatin1Char('.') || c == QLatin1Char('-'))
                separatore = c;
            break;
        }
    return oggi.toString(QStringLiteral("dd%1MM%1yyyy").arg(separatore));
}

}  // namespace

Frmthsm::Frmthsm(Program& p) : Form(p.windows, NomeFinestra::frmthsm, FormKind::MdiChild), p_(p)
{
    // The pages as designed, their controls made in tab order.
    CostruisciSchede();
    CostruisciMenu();
    CostruisciGenerale();
    CostruisciParametri();
    CostruisciDimensioni();
    CostruisciCassa();
    CostruisciImpostazioni();
    // Each concern connects its handlers.
    CollegaPagine();
    CollegaImporta();
    CollegaComando("mnucalcolatrice", [this] { mnucalcolatrice_Click(); });
    CollegaComando("mnuguida", [this] { mnuguida_Click(); });
    CollegaComando("mnuinformazioni", [this] { mnuinformazioni_Click(); });
    CollegaTasti();
    CollegaCampi();
    CollegaAria();
    CollegaCalcola();
    CollegaImpedenza();
    CollegaOpzioni();
    CollegaCondotto();
    CollegaForma();
    CollegaProgetto();
    CollegaChiusura();
    // File > Print Project: the project sheet printout.
    connect(qobject_cast<QAction*>(control("mnustampa")), &QAction::triggered, this,
            [this] { p_.links.StampaProgetto(); });
}

Frmthsm::~Frmthsm() = default;

void Frmthsm::Form_Load()
{
    Form_Look();
    DesignState& s = p_.stato;
    // The air of a fresh sheet, the empty box's filling factor.
    AriaIniziale(s);
    s.CoeffK = CoeffKVuota;
    s.DimensioniCambiate = false;
    s.DatiImportati = false;
    // Drivers, ports and losses from the designed texts of their combos.
    s.NumDriver = static_cast<int>(Val(Text("cmbnumdriver")));
    s.NumCondotti = static_cast<int>(Val(Text("cmbnumcond")));
    s.SezioneCondotto = SezioneCondottoIniziale;
    s.QL = Val(Text("cmbql"));
    // No box or SPL overlay yet.
    s.CassaRossoPresente = s.CassaBluPresente = s.MostraCassaRosso = s.MostraCassaBlu = false;
    s.SplRossoPresente = s.SplBluPresente = s.MostraSplRosso = s.MostraSplBlu = false;
    s.CassaRossoX = CurvaVuotaUnElemento();
    s.CassaRossoY = CurvaVuotaUnElemento();
    s.CassaBluX = CurvaVuotaUnElemento();
    s.CassaBluY = CurvaVuotaUnElemento();
    // At the top left corner of the main frame, with a fixed border: the
    // pages are laid out for this size only.
    if (QWidget* w = container(); w != this) {
        w->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        w->adjustSize();
        w->setFixedSize(w->size());
    }
    container()->move(0, 0);
    // The creation date, and no volume taken by drivers and ports yet.
    SetText("txtdatacreaz", DataDiOggi(p_.clock.today()).toStdString());
    if (Text("txtingombro").empty())
        SetText("txtingombro", "0");
    // The title last, the sheet standing in its sub-window: a sub-window
    // measures its title again at each change of its own, and being set up
    // makes it many.
    setWindowTitle(QString::fromStdString(p_.str(337)));
    // Nothing changed yet, no filter shown.
    s.Cambiato = false;
    s.Modificato = false;
    s.FiltroAttivo = false;
}

// How a fresh sheet looks, whatever the design: the captions and menus in the
// program's language, the page frames one on top of the other, and greyed out
// what has nothing to act on yet (no driver data or measured impedance to
// undo, nothing to compute, go on from, save, print or graph), the import's
// bar hidden. Nothing of the design is read or written here.
void Frmthsm::Form_Look()
{
    for (const char* n : {"mnuannulla", "mnuannullasequenza", "cmdcalcola", "cmdnext", "cmdnext1",
                          "mnusalvadir", "mnustampa", "mnugrafico"})
        SetEnabled(n, false);
    SetVisible("prgbar", false);
    struct Pagina {
        const char* frame;
        int larghezza, altezza;
    };
    for (const Pagina& pg : {Pagina{"frathsm", 12615, 9135}, Pagina{"fradim", 9615, 6230},
                             Pagina{"fragenerale", 9135, 8775}, Pagina{"frabox", 12615, 9150},
                             Pagina{"fraimpo", 3615, 3135}})
        if (auto* f = controllo<Frame>(pg.frame))
            f->setGeometry(Twips(120), Twips(480), Twips(pg.larghezza), Twips(pg.altezza));
    CaricaDidascalie();
    CaricaDidascalieMenu();
}

// --- The window's own commands ---------------------------------------------------

void Frmthsm::CollegaComando(const char* nome, std::function<void()> handler)
{
    auto* a = findChild<QAction*>(QString::fromLatin1(nome));
    if (!a) {
        qWarning("frmthsm has no menu command named %s", nome);
        return;
    }
    QObject::connect(a, &QAction::triggered, this, std::move(handler));
}

void Frmthsm::mnucalcolatrice_Click()
{
    p_.finestre.Show(NomeFinestra::frmcalcolatrice);
}

void Frmthsm::mnuguida_Click()
{
    p_.help.showHelpFile(PathInProgram(p_.programFolder, "\\guida.hlp"));
}

void Frmthsm::mnuinformazioni_Click()
{
    p_.finestre.Show(NomeFinestra::frmAbout);
}

// --- Registration -----------------------------------------------------------------

Frmthsm& Foglio(Program& p)
{
    return p.windows.get<Frmthsm>([&p] { return new Frmthsm(p); });
}

void PreparaFoglio(Program& p)
{
    p.windows.prepareAhead<Frmthsm>([&p] { return new Frmthsm(p); });
}

void RegistraFoglio(Program& p)
{
    p.finestre.add(NomeFinestra::frmthsm, [&p]() -> Form& { return Foglio(p); });
    // The alignment chart's OK asks for the box page, then the re-design.
    p.links.MostraCassa.provide([&p] { Foglio(p).MostraSchedaCassa(); });
    p.links.CalcFbVbAlfa.provide([&p] { Foglio(p).CalcFbVbAlfa(); });
}

}  // namespace bw
