#include "sheet/Frmthsm.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "model/Aria.h"
#include "model/InsiemeGrafici.h"
#include "model/Numeri.h"
#include "platform/Colours.h"
#include "platform/Program.h"
#include "platform/StringTables.h"
#include "sheet/Figura.h"

namespace bw {

namespace {

// Field colours: grey for derived or computed values, yellow for fields
// with a mouse action (net volume: right button; inner dimensions: double
// click).
constexpr std::uint32_t Grigio = 0x00E0E0E0;
constexpr std::uint32_t Giallo = 0x00C0FFFF;

// The pictures of the sheet, drawn as SVG resources.
const QString FiguraCircuito = QStringLiteral(":/pictures/circuito_equivalente.svg");
const QString FiguraTrasduttoreEn = QStringLiteral(":/pictures/trasduttore_en.svg");
const QString FiguraTrasduttoreIt = QStringLiteral(":/pictures/trasduttore_it.svg");
const QString FiguraCassaPrismatica = QStringLiteral(":/pictures/cassa_prismatica.svg");
const QString FiguraCassaTrapezoidale = QStringLiteral(":/pictures/cassa_trapezoidale.svg");
const QString FiguraCondottoTondo = QStringLiteral(":/pictures/condotto_tondo.svg");
const QString FiguraCondottoRettangolare = QStringLiteral(":/pictures/condotto_rettangolare.svg");

// Widths of the fields and labels inside the pages, in pixels.
constexpr int LarghezzaCampo = 78;
constexpr int SpazioRighe = 4;

QString q(const char* s) { return QString::fromUtf8(s); }

template <class W>
W* nominato(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLineEdit* campo(QWidget* parent, const char* nome)
{
    auto* e = nominato(new QLineEdit(parent), nome);
    e->setFixedWidth(LarghezzaCampo);
    return e;
}

QComboBox* combo(QWidget* parent, const char* nome, const QStringList& voci, const QString& testo)
{
    auto* c = nominato(new QComboBox(parent), nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(voci);
    c->setEditText(testo);
    c->setFixedWidth(LarghezzaCampo);
    return c;
}

// A caption: on the left of its field, aligned to the right.
QLabel* didascalia(QWidget* parent, const char* nome, const QString& testo = {})
{
    auto* l = new QLabel(testo, parent);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A unit: on the right of its field, aligned to the left.
QLabel* unita(QWidget* parent, const char* nome, const QString& testo)
{
    auto* l = new QLabel(testo, parent);
    if (nome)
        l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QPushButton* pulsante(QWidget* parent, const char* nome, const QString& testo)
{
    auto* b = nominato(new QPushButton(testo, parent), nome);
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
    return b;
}

QGroupBox* riquadro(QWidget* parent, const char* nome, const QString& titolo = {})
{
    return nominato(new QGroupBox(titolo, parent), nome);
}

// One row of a grid of fields: caption, field and unit in three columns
// starting at `colonna`.
void riga(QGridLayout* g, int r, int colonna, QWidget* cap, QWidget* field, QWidget* unit = nullptr)
{
    if (cap)
        g->addWidget(cap, r, colonna);
    g->addWidget(field, r, colonna + 1);
    if (unit)
        g->addWidget(unit, r, colonna + 2);
}

QGridLayout* griglia(QWidget* w)
{
    auto* g = new QGridLayout(w);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(SpazioRighe);
    return g;
}

// Today's date as "dd/mm/yyyy" with the system's date separator: the one
// between the day and the month of the system's short date, when it is one
// of the usual separators, else "/".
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

Frmthsm::Frmthsm(Program& p) : Form(p.windows, "frmthsm", FormKind::MdiChild), p_(p)
{
    // Client area 12870 x 9750 twips, fixed.
    setFixedSize(Twips(12870), Twips(9750));
    auto* tab = nominato(new QTabBar(this), "TabStrip1");
    tab->setDrawBase(true);
    tab->setExpanding(false);
    for (const char* chiave : {"gen", "par", "dim", "imp"}) {
        const int i = tab->addTab(QString());
        tab->setTabData(i, QString::fromLatin1(chiave));
    }
    tab->setGeometry(0, 0, Twips(12855), Twips(9735));

    CostruisciMenu();
    CostruisciGenerale();
    CostruisciParametri();
    CostruisciDimensioni();
    CostruisciCassa();
    CostruisciImpostazioni();
    OrdineTabulazione();
    Collega();
}

Frmthsm::~Frmthsm() = default;

// --- Layout ----------------------------------------------------------------

void Frmthsm::CostruisciMenu()
{
    QMenu* file = addMenu(q("&File"));
    file->setObjectName(q("mnufile"));
    for (const char* nome : {"mnuimportadati", "mnuimporta", "mnusalvadir", "mnusalva", "mnustampa",
                             "mnugrafico", "mnuesci"})
        file->addAction(QString())->setObjectName(q(nome));
    QMenu* modifica = addMenu(QString());
    modifica->setObjectName(q("mnumodifica"));
    for (const char* nome : {"mnuannullasequenza", "mnuannulla"})
        modifica->addAction(QString())->setObjectName(q(nome));
    addMenuCommand(QString())->setObjectName(q("mnucalcolatrice"));
    QMenu* info = addMenu(q("&?"));
    info->setObjectName(q("mnuinfo"));
    for (const char* nome : {"mnuguida", "mnuinformazioni"})
        info->addAction(QString())->setObjectName(q(nome));
}

void Frmthsm::CostruisciGenerale()
{
    QGroupBox* fra = riquadro(this, "fragenerale");
    auto* v = new QVBoxLayout(fra);
    v->setSpacing(6);

    // The identity of the transducer: captions above their fields.
    auto* id = new QGridLayout;
    id->setHorizontalSpacing(12);
    id->setVerticalSpacing(2);
    auto sopra = [&](const char* lbl, QWidget* w, int r, int c, int span = 1) {
        auto* l = new QLabel(fra);
        l->setObjectName(q(lbl));
        id->addWidget(l, r, c, 1, span);
        id->addWidget(w, r + 1, c, 1, span);
    };
    auto* prod = nominato(new QLineEdit(fra), "txtproduttore");
    sopra("lblprod", prod, 0, 0, 2);
    sopra("lblmarca", nominato(new QLineEdit(fra), "txtmarca"), 2, 0);
    sopra("lblmodello", nominato(new QLineEdit(fra), "txtmodello"), 2, 1);
    sopra("lbldatifor", nominato(new QLineEdit(fra), "txtdatifor"), 4, 0);
    sopra("lbldatacreaz", nominato(new QLineEdit(fra), "txtdatacreaz"), 4, 1);
    auto* commento = nominato(new QPlainTextEdit(fra), "txtcommento");
    commento->setTabChangesFocus(true);
    commento->setFixedHeight(150);
    sopra("lblcommento", commento, 6, 0, 2);
    v->addLayout(id);
    v->addSpacing(8);

    // The specifications in two columns.
    QGroupBox* spec = riquadro(fra, "fraspecifiche");
    QGridLayout* g = griglia(spec);
    g->setVerticalSpacing(16);
    g->setContentsMargins(12, 16, 12, 12);
    riga(g, 0, 0, didascalia(spec, "lblpotenza"), campo(spec, "txtpotenza"), unita(spec, nullptr, q("W")));
    riga(g, 1, 0, didascalia(spec, "lblimpedenza"), campo(spec, "txtimpedenza"),
         unita(spec, nullptr, q("ohm")));
    riga(g, 2, 0, didascalia(spec, "lblsensibilita"), campo(spec, "txtsensibilita"),
         unita(spec, nullptr, q("dB")));
    riga(g, 3, 0, didascalia(spec, "lblhg"), campo(spec, "txthg"), unita(spec, nullptr, q("mm")));
    riga(g, 0, 4, didascalia(spec, "lblescursione"), campo(spec, "txtxmax"), unita(spec, nullptr, q("mm")));
    riga(g, 1, 4, didascalia(spec, "lblrendimento"), campo(spec, "txtrendimento"),
         unita(spec, nullptr, q("%")));
    riga(g, 2, 4, didascalia(spec, "lblinduttanza"), campo(spec, "txtle"), unita(spec, nullptr, q("mH")));
    riga(g, 3, 4, didascalia(spec, "lblnumvc"), combo(spec, "cmbnumvc", {q("1"), q("2")}, q("1")));
    g->setColumnMinimumWidth(3, 24);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(4, 1);
    g->setRowStretch(4, 1);
    v->addWidget(spec, 1);
    v->addSpacing(4);

    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(pulsante(fra, "cmdnext", QString()));
    v->addLayout(basso);
}

void Frmthsm::CostruisciParametri()
{
    QGroupBox* fra = riquadro(this, "frathsm");
    auto* v = new QVBoxLayout(fra);
    QGridLayout* g = griglia(fra);
    g->setVerticalSpacing(8);

    struct Voce {
        const char* campo;
        const char* simbolo;
        const char* unita;
    };
    // Three columns: the measured and typed values on the left, the
    // electrical equivalents in the middle, the mechanical and acoustic
    // ones on the right.
    const Voce sinistra[] = {
        {"txtzmax", "Zmax", "Ohm"}, {"txtzmin", "Zmin", "Ohm"}, {"txtfs", "Fs", "Hz"},
        {"txtfl", "Fl", "Hz"},      {"txtfh", "Fh", "Hz"},      {"txtrvc", "Re", "Ohm"},
        {"txtqmesin", "Qms", ""},   {"txtbw", "Bw", "Hz"},      {"txtbl", "B l ", "Wb/m - T x m"},
        {"txtd", "D", "mm"},        {"txtsd", "Sd", "m²"},
    };
    const Voce centro[] = {
        {"txtlces", "Lces", "mH"}, {"txtcmes", "Cmes", "µF"}, {"txtrmes", "Res", "Ohm"},
        {"txtqmes", "Qms", ""},    {"txtqes", "Qes", ""},     {"txtqts", "Qts", ""},
    };
    const Voce destra[] = {
        {"txtcms", "Cms", "m/N"},     {"txtmms", "Mms", "Kg"},       {"txtrms", "Rms", "N/m x s"},
        {"txtcas", "Cas", "m^5/N"},   {"txtmas", "Mas", "Kg/m^4"},   {"txtras", "Ras", "N/m^5 x s"},
        {"txtvas", "Vas", "m³"},
    };
    auto colonna = [&](const auto& voci, int c) {
        int r = 0;
        for (const Voce& x : voci) {
            const std::string suffisso = std::string(x.campo).substr(3);
            const std::string lbl = "lbl" + suffisso;
            const std::string uni = "lblu" + suffisso;
            riga(g, r++, c, didascalia(fra, lbl.c_str(), q(x.simbolo)), campo(fra, x.campo),
                 unita(fra, uni.c_str(), q(x.unita)));
        }
    };
    colonna(sinistra, 0);
    colonna(centro, 4);
    colonna(destra, 8);
    g->setColumnMinimumWidth(3, 30);
    g->setColumnMinimumWidth(7, 30);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);
    g->setColumnStretch(11, 1);

    // The equivalent circuit in the lower right quarter.
    auto* circuito = new Figura(q("Image1"), QSize(Twips(7200), Twips(3900)), fra);
    circuito->setRisorsa(FiguraCircuito);
    g->addWidget(circuito, 7, 4, 5, 8, Qt::AlignRight | Qt::AlignBottom);
    v->addLayout(g);
    v->addStretch(1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(pulsante(fra, "cmdcalcola", QString()));
    pulsanti->addWidget(pulsante(fra, "cmdreset", q("&Reset")));
    pulsanti->addStretch();
    v->addLayout(pulsanti);

    auto* prg = nominato(new QProgressBar(fra), "prgbar");
    prg->setRange(0, 100);
    prg->setFixedWidth(Twips(12375));
    prg->setTextVisible(false);
    v->addWidget(prg);

    // The derived values: grey; Bw read-only; none of them a tab stop.
    for (const char* n : {"txtbw", "txtzmin", "txtfl", "txtfh", "txtlces", "txtcmes", "txtrmes",
                          "txtqmes", "txtcms", "txtrms", "txtcas", "txtmas", "txtras"})
        findChild<QWidget*>(q(n))->setFocusPolicy(Qt::ClickFocus);
    for (const char* n : {"txtbw", "txtqes", "txtqts", "txtmms", "txtvas", "txtzmin", "txtfl", "txtfh",
                          "txtlces", "txtcmes", "txtrmes", "txtqmes", "txtcms", "txtrms", "txtcas",
                          "txtmas", "txtras"})
        SetBackColor(n, Grigio);
    SetLocked("txtbw", true);
}

void Frmthsm::CostruisciDimensioni()
{
    QGroupBox* fra = riquadro(this, "fradim");
    auto* h = new QHBoxLayout(fra);
    auto* v = new QVBoxLayout;
    QGridLayout* g = griglia(fra);
    g->setVerticalSpacing(10);
    struct Voce {
        const char* campo;
        const char* didascalia;
        const char* unita;
    };
    const Voce voci[] = {
        {"txtforo", "lblforo", "mm"},       {"txtprof", "lblprof", "mm"},
        {"txtlagmagne", "lbllagmagne", "mm"}, {"txtprofmag", "lblprofmag", "mm"},
        {"txtesterno", "lblesterno", "mm"}, {"txtspesbordo", "lblspesbordo", "mm"},
        {"txtdiambob", "lbldiambob", "mm"}, {"txtvolume", "lblvolume", "l"},
    };
    int r = 0;
    for (const Voce& x : voci)
        riga(g, r++, 0, didascalia(fra, x.didascalia), campo(fra, x.campo), unita(fra, nullptr, q(x.unita)));
    SetBackColor("txtvolume", Grigio);
    v->addLayout(g);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(pulsante(fra, "cmdnext1", QString()));
    v->addSpacing(10);
    v->addLayout(pulsanti);
    v->addStretch(1);
    h->addLayout(v);
    h->addSpacing(16);

    auto* trasd = new Figura(q("pcttrasd"), QSize(Twips(5400), Twips(5400)), fra);
    trasd->setFocusPolicy(Qt::TabFocus);
    h->addWidget(trasd, 0, Qt::AlignTop);
    h->addStretch(1);
}

void Frmthsm::CostruisciCassa()
{
    QGroupBox* fra = riquadro(this, "frabox");
    auto* v = new QVBoxLayout(fra);
    v->setSpacing(6);

    // Top: the alignment (closed) or the losses (vented) on the left, at the
    // same place; the project data across the right.
    auto* alto = new QHBoxLayout;
    auto* sinistra = new QWidget(fra);
    auto* pila = new QGridLayout(sinistra);
    pila->setContentsMargins(0, 0, 0, 0);
    QGroupBox* tipo = riquadro(sinistra, "fratiporispo", q("Tipo risposta o Qtc del sistema"));
    {
        auto* g = griglia(tipo);
        g->addWidget(didascalia(tipo, "lblalli", q("Qtc")), 0, 0);
        g->addWidget(combo(tipo, "cmballi", {q("0.5"), q("0.707"), q("1.0"), q("1.4"), q("2.0")}, q("0.707")),
                     0, 1);
        g->addWidget(unita(tipo, "lblnomealli", q("allineamento")), 0, 2);
        g->setColumnStretch(2, 1);
        g->setRowStretch(1, 1);
    }
    QGroupBox* ql = riquadro(sinistra, "fraql");
    {
        auto* g = griglia(ql);
        g->addWidget(didascalia(ql, "lblql", q("QL")), 0, 0);
        g->addWidget(combo(ql, "cmbql", {q("5"), q("7"), q("10"), q("15"), q("20")}, q("7")), 0, 1);
        g->addWidget(unita(ql, "lblperdita", QString()), 0, 2);
        g->setColumnStretch(2, 1);
        g->setRowStretch(1, 1);
    }
    for (QComboBox* c : sinistra->findChildren<QComboBox*>())
        c->setFixedWidth(60);
    pila->addWidget(tipo, 0, 0);
    pila->addWidget(ql, 0, 0);
    sinistra->setFixedWidth(200);
    alto->addWidget(sinistra);

    QGroupBox* dati = riquadro(fra, "franumdriver");
    {
        QGridLayout* g = griglia(dati);
        riga(g, 0, 0, didascalia(dati, "lblnumdriver"),
             combo(dati, "cmbnumdriver", {q("1"), q("2"), q("3"), q("4")}, q("1")));
        auto* netto = campo(dati, "txtvolnetto");
        netto->setToolTip(q("Funzione associata al tasto destro del mouse"));
        netto->setCursor(Qt::PointingHandCursor);
        riga(g, 1, 0, didascalia(dati, "lblvolnetto"), netto, unita(dati, nullptr, q("l")));
        riga(g, 2, 0, didascalia(dati, "lblingombro"), campo(dati, "txtingombro"), unita(dati, nullptr, q("l")));
        riga(g, 0, 3, didascalia(dati, "lblvoloccu"), campo(dati, "txtvoloccu"), unita(dati, nullptr, q("l")));
        riga(g, 1, 3, didascalia(dati, "lblk", q("Gamma=Cp/Cv")),
             combo(dati, "cmbk",
                   {q("1.40(0%)"), q("1.27(10%)"), q("1.17(20%)"), q("1.12(25%)"), q("1.05(33%)")},
                   q("1.40")));
        riga(g, 2, 3, didascalia(dati, "lblvolappa"), campo(dati, "txtvolappa"), unita(dati, nullptr, q("l")));
        riga(g, 0, 6, didascalia(dati, "lblfb"), campo(dati, "txtfb"), unita(dati, nullptr, q("Hz")));
        riga(g, 1, 6, didascalia(dati, "lblfstrasdu"), campo(dati, "txtfstrasdu"), unita(dati, nullptr, q("Hz")));
        riga(g, 2, 6, didascalia(dati, "lblfreriso"), campo(dati, "txtfreriso"), unita(dati, nullptr, q("Hz")));
        g->setHorizontalSpacing(4);
        for (QLineEdit* e : dati->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(e->parent()))
                e->setFixedWidth(60);
        for (QComboBox* c : dati->findChildren<QComboBox*>())
            c->setFixedWidth(60);
        for (int c : {0, 3, 6})
            g->setColumnStretch(c, 1);
    }
    alto->addWidget(dati, 1);
    v->addLayout(alto);

    // The inner dimensions: the box picture on the left, the rows beside it.
    QGroupBox* misure = riquadro(fra, "framisubox");
    {
        auto* h = new QHBoxLayout(misure);
        auto* figure = new QGridLayout;
        const QSize dimFigura(Twips(3000), Twips(2700));
        auto* prismatica = new Figura(q("imgbox(0)"), dimFigura, misure);
        prismatica->setRisorsa(FiguraCassaPrismatica);
        auto* trapezio = new Figura(q("imgbox(1)"), dimFigura, misure);
        trapezio->setRisorsa(FiguraCassaTrapezoidale);
        trapezio->hide();
        figure->addWidget(prismatica, 0, 0);
        figure->addWidget(trapezio, 0, 0);
        h->addLayout(figure);
        h->addSpacing(12);

        QGridLayout* g = griglia(misure);
        g->setVerticalSpacing(2);
        // Shape and ratio share the first row; their lists are wider than a field.
        auto* forma = combo(misure, "cmbforma", {QString(), QString()}, QString());
        forma->setFixedWidth(LarghezzaCampo + 40);
        g->addWidget(didascalia(misure, "lblforma"), 0, 0);
        g->addWidget(forma, 0, 1, 1, 2);
        auto* rappo = combo(misure, "cmbrappo", {q("1.62  1  0.62"), q("1.25  1  0.8")}, q("1.62  1  0.62"));
        rappo->setFixedWidth(LarghezzaCampo + 40);
        g->addWidget(didascalia(misure, "lblrappo"), 0, 3);
        g->addWidget(rappo, 0, 4);
        struct Voce {
            const char *campo, *didascalia;
        };
        int r = 1;
        for (const Voce& x : {Voce{"txtl", "lblL"}, Voce{"txth", "lblH"}, Voce{"txtp", "lblP"}}) {
            auto* e = campo(misure, x.campo);
            e->setToolTip(q("Doppio click per modificare"));
            e->setCursor(Qt::PointingHandCursor);
            riga(g, r++, 0, didascalia(misure, x.didascalia), e, unita(misure, nullptr, q("Cm")));
        }
        riga(g, r++, 0, didascalia(misure, "lblLD"), campo(misure, "txtld"), unita(misure, nullptr, q("Cm")));
        riga(g, r++, 0, didascalia(misure, "lblgradi"),
             combo(misure, "cmbgradi", {q("7.5"), q("10"), q("15"), q("20")}, q("15")),
             unita(misure, "lbldeg", QString()));
        riga(g, r++, 0, didascalia(misure, "lblboxvolume"), campo(misure, "txtboxvolume"),
             unita(misure, nullptr, q("l")));
        g->setColumnMinimumWidth(2, 40);
        g->setColumnStretch(5, 1);
        h->addLayout(g, 1);
    }
    v->addWidget(misure);

    // The ports: their rows, and the shape picture at the right.
    QGroupBox* porte = riquadro(fra, "fravented");
    {
        auto* h = new QHBoxLayout(porte);
        QGridLayout* g = griglia(porte);
        g->setVerticalSpacing(2);
        riga(g, 0, 0, didascalia(porte, "lblnumcond"),
             combo(porte, "cmbnumcond", {q("1"), q("2"), q("3"), q("4"), q("5"), q("6")}, q("1")));
        riga(g, 1, 0, didascalia(porte, "lbllungeff"), campo(porte, "txtlungmis"), unita(porte, nullptr, q("Cm")));
        riga(g, 2, 0, didascalia(porte, "lbllungapp"), campo(porte, "txtlungappa"),
             unita(porte, nullptr, q("Cm")));
        // Diameter or side a, then "Cm" (round) or side b with its own field.
        riga(g, 3, 0, didascalia(porte, "lblDoL"),
             combo(porte, "cmbDoa",
                   {q("3.5"), q("4.5"), q("5.7"), q("6.6"), q("7.5"), q("9.5"), q("10.4"), q("12.1"),
                    q("13.4"), q("15.56"), q("19.2")},
                   QString()),
             unita(porte, "lblUoX", QString()));
        auto* b = campo(porte, "txtb");
        b->hide();
        g->addWidget(b, 3, 3);
        auto* unib = unita(porte, "lblunib", q("Cm"));
        unib->hide();
        g->addWidget(unib, 3, 4);
        riga(g, 4, 0, didascalia(porte, "lblareas"), campo(porte, "txtareasez"), unita(porte, nullptr, q("Cm²")));
        riga(g, 5, 0, didascalia(porte, "lblareatot"), campo(porte, "txtseztot"), unita(porte, nullptr, q("Cm²")));
        riga(g, 6, 0, didascalia(porte, "lblminsv"), campo(porte, "txtminsv"), unita(porte, nullptr, q("Cm²")));
        g->setColumnMinimumWidth(2, 50);
        g->setColumnMinimumWidth(4, 24);
        h->addLayout(g);
        h->addStretch(1);

        auto* forma = new QVBoxLayout;
        auto* lblsez = new QLabel(porte);
        lblsez->setObjectName(q("lblsezcond"));
        lblsez->setAlignment(Qt::AlignHCenter);
        forma->addWidget(lblsez);
        auto* figure = new QGridLayout;
        const QSize dimFigura(37, 37);
        auto* tondo = new Figura(q("imgforma(0)"), dimFigura, porte);
        tondo->setRisorsa(FiguraCondottoTondo);
        tondo->setCursor(Qt::PointingHandCursor);
        auto* rettangolo = new Figura(q("imgforma(1)"), dimFigura, porte);
        rettangolo->setRisorsa(FiguraCondottoRettangolare);
        rettangolo->setCursor(Qt::PointingHandCursor);
        rettangolo->hide();
        figure->addWidget(tondo, 0, 0, Qt::AlignHCenter);
        figure->addWidget(rettangolo, 0, 0, Qt::AlignHCenter);
        forma->addLayout(figure);
        forma->addStretch(1);
        h->addLayout(forma);
        h->addSpacing(40);
    }
    v->addWidget(porte);
    v->addStretch(1);

    // Yellow fields with a mouse action; grey display fields, read-only.
    SetBackColor("txtvolnetto", Giallo);
    for (const char* n : {"txtp", "txth", "txtl"}) {
        SetBackColor(n, Giallo);
        SetLocked(n, true);
    }
    for (const char* n : {"txtvoloccu", "txtvolappa", "txtfb", "txtfstrasdu", "txtfreriso", "txtlungappa",
                          "txtareasez", "txtseztot", "txtminsv", "txtboxvolume"}) {
        SetBackColor(n, Grigio);
        SetLocked(n, true);
    }
    SetForeColor("txtareasez", 0x000000);
    // A prismatic box: the trapezoid's fields stand greyed.
    for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
        SetEnabled(n, false);
}

void Frmthsm::CostruisciImpostazioni()
{
    QGroupBox* fra = riquadro(this, "fraimpo");
    auto* v = new QVBoxLayout(fra);
    v->setContentsMargins(4, 10, 4, 8);
    QGridLayout* g = griglia(fra);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(12);
    riga(g, 0, 0, didascalia(fra, "lbltemperatura"), campo(fra, "txttemperatura"), unita(fra, nullptr, q("°C")));
    riga(g, 1, 0, didascalia(fra, "lblpressione"), campo(fra, "txtpressione"), unita(fra, nullptr, q("Pa")));
    riga(g, 2, 0, didascalia(fra, "lblvelocita"), campo(fra, "txtvelocita"), unita(fra, nullptr, q("m/s")));
    v->addLayout(g);
    v->addStretch(1);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(pulsante(fra, "cmddefault", q("&Default")));
    v->addLayout(h);
    for (const char* n : {"txttemperatura", "txtpressione", "txtvelocita"})
        findChild<QLineEdit*>(q(n))->setFixedWidth(58);
    SetBackColor("txtvelocita", Grigio);
    SetLocked("txtvelocita", true);
    findChild<QWidget*>(q("txtvelocita"))->setFocusPolicy(Qt::ClickFocus);
}

void Frmthsm::OrdineTabulazione()
{
    // The page tabs first, then the pages in order, each in its tab order.
    const char* ordine[] = {
        "TabStrip1",
        "txtproduttore", "txtmarca", "txtmodello", "txtdatifor", "txtdatacreaz", "txtcommento",
        "txtpotenza", "txtimpedenza", "txtsensibilita", "txthg", "txtxmax", "txtrendimento", "txtle",
        "cmbnumvc", "cmdnext",
        "txtzmax", "txtfs", "txtrvc", "txtqmesin", "txtbl", "txtd", "txtsd", "txtqes", "txtqts",
        "txtmms", "txtvas", "cmdcalcola", "cmdreset",
        "txtforo", "txtprof", "txtlagmagne", "txtprofmag", "txtesterno", "txtspesbordo", "txtdiambob",
        "txtvolume", "cmdnext1", "pcttrasd",
        "cmballi", "cmbql", "cmbnumdriver", "txtvolnetto", "txtingombro", "cmbk", "txtvoloccu",
        "txtvolappa", "txtfb", "txtfstrasdu", "txtfreriso", "cmbnumcond", "txtlungmis", "cmbDoa", "txtb",
        "txtlungappa", "txtareasez", "txtseztot", "txtminsv", "cmbforma", "cmbrappo", "cmbgradi", "txtld",
        "txtp", "txth", "txtl", "txtboxvolume",
        "txttemperatura", "txtpressione", "cmddefault",
    };
    QWidget* prima = nullptr;
    for (const char* nome : ordine) {
        auto* w = findChild<QWidget*>(q(nome));
        if (prima && w)
            setTabOrder(prima, w);
        prima = w;
    }
}

void Frmthsm::Collega()
{
    auto clic = [this](const char* nome, void (Frmthsm::*h)()) {
        connect(findChild<QPushButton*>(q(nome)), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("cmdnext", &Frmthsm::cmdnext_Click);
    clic("cmdnext1", &Frmthsm::cmdnext1_Click);
    clic("cmddefault", &Frmthsm::cmddefault_Click);
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    connect(tab, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(findChild<QLineEdit*>(q("txttemperatura")), &QLineEdit::textChanged, this,
            [this] { txttemperatura_Change(); });
    connect(findChild<QLineEdit*>(q("txtpressione")), &QLineEdit::textChanged, this,
            [this] { txtpressione_Change(); });
}

// --- Tabs, focus, locks ------------------------------------------------------

std::string Frmthsm::ChiaveSelezionata()
{
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    return tab->tabData(tab->currentIndex()).toString().toStdString();
}

void Frmthsm::SelezionaScheda(int indice)
{
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    if (tab->currentIndex() == indice - 1)
        TabStrip1_Click();
    else
        tab->setCurrentIndex(indice - 1);
}

void Frmthsm::SelezionaScheda(const std::string& chiave)
{
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    for (int i = 0; i < tab->count(); ++i)
        if (tab->tabData(i).toString().toStdString() == chiave) {
            SelezionaScheda(i + 1);
            return;
        }
}

std::vector<std::string> Frmthsm::Schede()
{
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    std::vector<std::string> out;
    for (int i = 0; i < tab->count(); ++i)
        out.push_back(tab->tabText(i).toStdString());
    return out;
}

void Frmthsm::AggiungiSchedaCassa(const std::string& chiave)
{
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    const int i = tab->insertTab(3, QString::fromStdString(p_.str(chiave == "chi" ? 210 : 211)));
    tab->setTabData(i, QString::fromStdString(chiave));
    SelezionaScheda(i + 1);
}

void Frmthsm::RimuoviSchedaCassa()
{
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    for (int i = tab->count() - 1; i >= 0; --i) {
        const QString k = tab->tabData(i).toString();
        if (k == QLatin1String("chi") || k == QLatin1String("ref"))
            tab->removeTab(i);
    }
}

void Frmthsm::Focus(const std::string& nome)
{
    if (auto* w = qobject_cast<QWidget*>(Controllo(nome)))
        w->setFocus(Qt::OtherFocusReason);
}

bool Frmthsm::Locked(const std::string& nome)
{
    auto* e = qobject_cast<QLineEdit*>(Controllo(nome));
    return e && e->isReadOnly();
}

void Frmthsm::SetLocked(const std::string& nome, bool bloccato)
{
    if (auto* e = qobject_cast<QLineEdit*>(Controllo(nome)))
        e->setReadOnly(bloccato);
}

// --- Load and captions ------------------------------------------------------

void Frmthsm::Form_Load()
{
    DesignState& s = p_.stato;
    // 1-2. The air of a fresh sheet, the empty box's filling factor.
    AriaIniziale(s);
    s.CoeffK = CoeffKVuota;
    s.DimensioniCambiate = false;
    s.DatiImportati = false;
    // 3.
    SetEnabled("mnuannulla", false);
    // 4. Drivers, ports and losses from the designed texts of their combos.
    s.NumDriver = static_cast<int>(Val(Text("cmbnumdriver")));
    s.NumCondotti = static_cast<int>(Val(Text("cmbnumcond")));
    s.SezioneCondotto = SezioneCondottoIniziale;
    s.QL = Val(Text("cmbql"));
    // 5. No box or SPL overlay yet.
    s.CassaRossoPresente = s.CassaBluPresente = s.MostraCassaRosso = s.MostraCassaBlu = false;
    s.SplRossoPresente = s.SplBluPresente = s.MostraSplRosso = s.MostraSplBlu = false;
    s.CassaRossoX = CurvaVuotaUnElemento();
    s.CassaRossoY = CurvaVuotaUnElemento();
    s.CassaBluX = CurvaVuotaUnElemento();
    s.CassaBluY = CurvaVuotaUnElemento();
    // 6.
    for (const char* n : {"cmdcalcola", "cmdnext", "cmdnext1"})
        SetEnabled(n, false);
    SetVisible("prgbar", false);
    SetEnabled("mnusalvadir", false);
    SetEnabled("mnustampa", false);
    // 7. At the top left corner of the main frame.
    container()->move(0, 0);
    SetEnabled("mnugrafico", false);
    // 8. The page frames, one on top of the other.
    struct Pagina {
        const char* frame;
        int larghezza, altezza;
    };
    for (const Pagina& pg : {Pagina{"frathsm", 12615, 9135}, Pagina{"fradim", 9615, 6230},
                             Pagina{"fragenerale", 9135, 8775}, Pagina{"frabox", 12615, 9150},
                             Pagina{"fraimpo", 3615, 3135}})
        findChild<QGroupBox*>(q(pg.frame))
            ->setGeometry(Twips(120), Twips(480), Twips(pg.larghezza), Twips(pg.altezza));
    // 9.
    SetText("txtdatacreaz", DataDiOggi(p_.clock.today()).toStdString());
    if (Text("txtingombro").empty())
        SetText("txtingombro", "0");
    // 10.
    SetEnabled("mnuannullasequenza", false);
    s.Cambiato = false;
    s.Modificato = false;
    s.FiltroAttivo = false;
    // 11.
    CaricaDidascalie();
    CaricaDidascalieMenu();
}

void Frmthsm::CaricaDidascalie()
{
    const StringTable& str = p_.str;
    auto c = [&](const char* nome, int id) { SetCaption(nome, str(id)); };
    setWindowTitle(QString::fromStdString(str(337)));
    c("fraimpo", 338);
    c("lbltemperatura", 339);
    c("lblpressione", 340);
    c("lblvelocita", 341);
    for (const char* n : {"frabox", "frathsm", "fradim", "fragenerale"})
        c(n, 342);
    c("cmdcalcola", 343);
    const char* generale[] = {"lblprod", "lblmarca", "lblmodello", "lbldatifor", "lbldatacreaz",
                              "lblcommento", "fraspecifiche", "lblpotenza", "lblimpedenza",
                              "lblsensibilita", "lblhg", "lblescursione", "lblrendimento",
                              "lblinduttanza", "lblnumvc", "cmdnext"};
    int id = 344;
    for (const char* n : generale)
        c(n, id++);
    c("fraql", 360);
    c("lblperdita", 361);
    c("framisubox", 362);
    c("lblforma", 363);
    auto* forma = findChild<QComboBox*>(q("cmbforma"));
    forma->setEditText(QString::fromStdString(str(504)));
    forma->setItemText(0, QString::fromStdString(str(504)));
    forma->setItemText(1, QString::fromStdString(str(503)));
    const char* cassa[] = {"lblrappo", "lblL",       "lblH",      "lblP",       "lblLD",
                           "lblgradi", "lbldeg",     "lblboxvolume", "fravented", "lblnumcond",
                           "lblsezcond", "lbllungeff", "lbllungapp", "lblDoL"};
    id = 364;
    for (const char* n : cassa)
        c(n, id++);
    c("lblUoX", 200);
    id = 380;
    for (const char* n : {"lblareas", "lblareatot", "lblminsv", "franumdriver", "lblnumdriver",
                          "lblvolnetto", "lblingombro", "lblvoloccu", "lblvolappa", "lblfb",
                          "lblfstrasdu", "lblfreriso", "lblforo", "lblprof", "lbllagmagne",
                          "lblprofmag", "lblesterno", "lblspesbordo", "lbldiambob", "lblvolume"})
        c(n, id++);
    c("cmdnext1", 359);
    // The transducer drawing with its labels in the user's language.
    findChild<Figura*>(q("pcttrasd"))
        ->setRisorsa(str(400) == "Generale" ? FiguraTrasduttoreIt : FiguraTrasduttoreEn);
    auto* tab = findChild<QTabBar*>(q("TabStrip1"));
    for (int i = 0; i < 4; ++i)
        tab->setTabText(i, QString::fromStdString(str(400 + i)));
}

void Frmthsm::CaricaDidascalieMenu()
{
    const StringTable& str = p_.str;
    int id = 417;
    for (const char* n : {"mnuimportadati", "mnuimporta", "mnusalvadir", "mnusalva", "mnustampa",
                          "mnugrafico", "mnuesci", "mnumodifica", "mnuannullasequenza", "mnuannulla"})
        SetCaption(n, str(id++));
    SetCaption("mnucalcolatrice", str(414));
    SetCaption("mnuguida", str(415));
    SetCaption("mnuinformazioni", str(416));
}

// --- Pages --------------------------------------------------------------------

void Frmthsm::cmdnext_Click()
{
    SelezionaScheda(2);
}

void Frmthsm::cmdnext1_Click()
{
    SelezionaScheda(2);
}

void Frmthsm::MostraPagina(const char* frame)
{
    for (const char* n : {"fragenerale", "frathsm", "fradim", "frabox", "fraimpo"}) {
        const bool questa = std::string(n) == frame;
        SetVisible(n, questa);
        SetEnabled(n, questa);
    }
}

void Frmthsm::TabStrip1_Click()
{
    Modello m = p_.modello();
    const std::string chiave = ChiaveSelezionata();
    if (chiave == "gen") {
        MostraPagina("fragenerale");
        Focus("txtproduttore");
        SetEnabled("mnusalvadir", false);
        NascondiGrafici(m);
    } else if (chiave == "par") {
        MostraPagina("frathsm");
        Focus(Locked("txtzmax") ? "txtfs" : "txtzmax");
        SetEnabled("mnusalvadir", false);
        NascondiGrafici(m);
    } else if (chiave == "dim") {
        MostraPagina("fradim");
        Focus("txtforo");
        SetLocked("txtvolume", true);
        SetEnabled("mnusalvadir", false);
        NascondiGrafici(m);
    } else if (chiave == "imp") {
        for (const char* n : {"frathsm", "fradim", "fragenerale", "frabox"}) {
            SetVisible(n, false);
            SetEnabled(n, false);
        }
        // Writing the fields runs their Change rules: the air follows the
        // field formula from here on.
        SetText("txttemperatura", FormattaNumero(p_.stato.TempAria));
        SetText("txtpressione", FormattaNumero(p_.stato.PressioneAtm));
        SetText("txtvelocita", FormattaNumero(p_.stato.VelSuono));
        SetVisible("fraimpo", true);
        SetEnabled("fraimpo", true);
        Focus("txttemperatura");
        SetEnabled("mnusalvadir", false);
        TemperaturaPrecedente = Text("txttemperatura");
        PressionePrecedente = Text("txtpressione");
        NascondiGrafici(m);
    } else if (chiave == "chi" || chiave == "ref") {
        MostraPaginaCassa(chiave);
    }
}

void Frmthsm::MostraPaginaCassa(const std::string& chiave)
{
    const StringTable& str = p_.str;
    const bool reflex = chiave == "ref";
    for (const char* n : {"frathsm", "fradim", "fragenerale", "fraimpo"}) {
        SetVisible(n, false);
        SetEnabled(n, false);
    }
    SetVisible("frabox", true);
    SetEnabled("frabox", true);
    SetVisible("fravented", reflex);
    SetEnabled("fravented", reflex);
    // The box shape: prismatic unless the trapezoid is shown or has a rear side.
    const bool prismatica = Visible("imgbox(0)") && Text("txtld").empty();
    SetVisible("imgbox(0)", prismatica);
    SetVisible("imgbox(1)", !prismatica);
    for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
        SetEnabled(n, !prismatica);
    SetText("cmbforma", str(prismatica ? 504 : 503));
    // The port shape of a vented box.
    if (reflex) {
        const bool tondo = Visible("imgforma(0)");
        SetVisible("imgforma(0)", tondo);
        SetVisible("imgforma(1)", !tondo);
        SetVisible("txtb", !tondo);
        SetVisible("lblunib", !tondo);
        SetCaption("lblUoX", tondo ? std::string("Cm") : str(200));
        SetAlignment("lblUoX", tondo ? Allineamento::Sinistra : Allineamento::Destra);
    }
    SetVisible("fratiporispo", !reflex);
    SetVisible("fraql", reflex);
}

// --- Air ------------------------------------------------------------------------

void Frmthsm::txttemperatura_Change()
{
    Modello m = p_.modello();
    TemperaturaCambiata(m, Text("txttemperatura"));
}

void Frmthsm::txtpressione_Change()
{
    Modello m = p_.modello();
    PressioneCambiata(m, Text("txtpressione"));
}

bool Frmthsm::txttemperatura_LostFocus()
{
    Modello m = p_.modello();
    if (TemperaturaLasciata(m, Text("txttemperatura"), TemperaturaPrecedente))
        return true;
    Focus("txttemperatura");
    return false;
}

bool Frmthsm::txtpressione_LostFocus()
{
    Modello m = p_.modello();
    if (PressioneLasciata(m, Text("txtpressione"), PressionePrecedente))
        return true;
    Focus("txtpressione");
    return false;
}

void Frmthsm::cmddefault_Click()
{
    Modello m = p_.modello();
    AriaPredefinita(m, TemperaturaPrecedente, PressionePrecedente);
}

// --- Registration -----------------------------------------------------------------

Frmthsm& Foglio(Program& p)
{
    return p.windows.get<Frmthsm>([&p] { return new Frmthsm(p); });
}

void RegistraFoglio(Program& p)
{
    p.finestre.registra("frmthsm", [&p]() -> Form& { return Foglio(p); });
}

}  // namespace bw
