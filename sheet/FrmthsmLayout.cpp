// The design sheet's pages as designed: frames, fields, captions, units,
// buttons and pictures in tab order, with their designed colours, locks and
// lists. No behaviour lives here: each concern wires its handlers from its
// own file.
#include "sheet/Frmthsm.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Colours.h"
#include "platform/Program.h"

namespace bw {

namespace {

// Field colours: grey for derived or computed values (Frmthsm.h), yellow for
// fields with a mouse action (net volume: right button; inner dimensions:
// double click).
constexpr std::uint32_t Grigio = GrigioCampoDerivato;
constexpr std::uint32_t Giallo = 0x00C0FFFF;

// The pictures of the pages, drawn as SVG resources (the equivalent circuit
// and the transducer drawing are chosen by language with the captions).
const QString FiguraCassaPrismatica = QStringLiteral(":/pictures/cassa_prismatica.svg");
const QString FiguraCassaTrapezoidale = QStringLiteral(":/pictures/cassa_trapezoidale.svg");
const QString FiguraCondottoTondo = QStringLiteral(":/pictures/condotto_tondo.svg");
const QString FiguraCondottoRettangolare = QStringLiteral(":/pictures/condotto_rettangolare.svg");

// Width of a field, in pixels.
constexpr int LarghezzaCampo = 78;

QString q(const char* s) { return QString::fromUtf8(s); }

// A caption: on the left of its field, aligned to the right.
Label* didascalia(Form& f, QWidget* parent, const char* nome, const char* testo = "")
{
    auto* l = new Label(f, nome, parent, testo);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A unit: on the right of its field, aligned to the left. Units without a
// name of their own are called after their field ("lblu" and its suffix).
Label* unita(Form& f, QWidget* parent, const std::string& nome, const char* testo)
{
    auto* l = new Label(f, nome, parent, testo);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

std::string NomeUnita(const char* campo)
{
    return "lblu" + std::string(campo).substr(3);
}

CommandButton* pulsante(Form& f, QWidget* parent, const char* nome, const char* testo = "")
{
    auto* b = new CommandButton(f, nome, parent, testo);
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
    return b;
}

// A grid of fields: the layout of `w`, or one to nest when `w` is null.
QGridLayout* griglia(QWidget* w, int spazioRighe)
{
    auto* g = new QGridLayout(w);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(spazioRighe);
    return g;
}

// One row of a grid of fields: caption, field and unit in three columns
// starting at `colonna`.
void riga(QGridLayout* g, int r, int colonna, QWidget* cap, QWidget* campo, QWidget* unit = nullptr)
{
    g->addWidget(cap, r, colonna);
    g->addWidget(campo, r, colonna + 1);
    if (unit)
        g->addWidget(unit, r, colonna + 2);
}

// A field of the page: a single-line text box of the standard width, or
// wider when the font needs it for the longest number the sheet writes (a
// small value such as a compliance reads "615.709E-06": cut on the left it
// would read as another number).
TextBox* campo(Form& f, const char* nome, QWidget* parent, bool tabStop = true)
{
    auto* t = new TextBox(f, nome, parent);
    const int testo = t->fontMetrics().horizontalAdvance(QStringLiteral("888.888E-06"));
    t->setFixedWidth(std::max(LarghezzaCampo, testo + 12));
    t->TabStop = tabStop;
    return t;
}

// An editable combo of the standard width with its list and designed text.
Combo* combo(Form& f, const char* nome, QWidget* parent, std::initializer_list<const char*> voci,
             const char* testo)
{
    auto* c = new Combo(f, nome, parent, voci);
    c->SetText(testo);
    c->setFixedWidth(LarghezzaCampo);
    return c;
}

}  // namespace

void Frmthsm::CostruisciSchede()
{
    // Client area 12870 x 9750 twips, fixed; the tab strip covers it and
    // the page frames lie on it. The controls are made in tab order.
    setFixedSize(Twips(12870), Twips(9750));
    TabStrip1 = new TabStrip(*this, "TabStrip1", this);
    TabStrip1->setDrawBase(true);
    TabStrip1->setGeometry(0, 0, Twips(12855), Twips(9735));
    TabStrip1->Add(1, "gen", "");
    TabStrip1->Add(2, "par", "");
    TabStrip1->Add(3, "dim", "");
    TabStrip1->Add(4, "imp", "");
}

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
    auto* fra = new Frame(*this, "fragenerale", this);
    auto* specifiche = new Frame(*this, "fraspecifiche", fra);

    // The identity of the transducer, captions above their fields.
    auto* produttore = new TextBox(*this, "txtproduttore", fra);
    auto* marca = new TextBox(*this, "txtmarca", fra);
    auto* modello = new TextBox(*this, "txtmodello", fra);
    auto* datifor = new TextBox(*this, "txtdatifor", fra);
    auto* datacreaz = new TextBox(*this, "txtdatacreaz", fra);
    auto* commento = new TextArea(*this, "txtcommento", fra);
    commento->setFixedHeight(150);
    auto* id = new QGridLayout;
    id->setHorizontalSpacing(12);
    id->setVerticalSpacing(2);
    auto sopra = [&](const char* lbl, QWidget* w, int r, int c, int span) {
        id->addWidget(new Label(*this, lbl, fra), r, c, 1, span);
        id->addWidget(w, r + 1, c, 1, span);
    };
    sopra("lblprod", produttore, 0, 0, 2);
    sopra("lblmarca", marca, 2, 0, 1);
    sopra("lblmodello", modello, 2, 1, 1);
    sopra("lbldatifor", datifor, 4, 0, 1);
    sopra("lbldatacreaz", datacreaz, 4, 1, 1);
    sopra("lblcommento", commento, 6, 0, 2);

    // The driver's ratings in two columns.
    struct Voce {
        const char *campo, *didascalia, *unita;
    };
    const Voce sinistra[] = {{"txtpotenza", "lblpotenza", "W"},
                             {"txtimpedenza", "lblimpedenza", "ohm"},
                             {"txtsensibilita", "lblsensibilita", "dB"},
                             {"txthg", "lblhg", "mm"}};
    const Voce destra[] = {{"txtxmax", "lblescursione", "mm"},
                           {"txtrendimento", "lblrendimento", "%"},
                           {"txtle", "lblinduttanza", "mH"}};
    QGridLayout* g = griglia(specifiche, 16);
    g->setContentsMargins(12, 16, 12, 12);
    int r = 0;
    for (const Voce& x : sinistra) {
        TextBox* t = campo(*this, x.campo, specifiche);
        riga(g, r++, 0, didascalia(*this, specifiche, x.didascalia), t,
             unita(*this, specifiche, NomeUnita(x.campo), x.unita));
    }
    r = 0;
    for (const Voce& x : destra) {
        TextBox* t = campo(*this, x.campo, specifiche);
        riga(g, r++, 4, didascalia(*this, specifiche, x.didascalia), t,
             unita(*this, specifiche, NomeUnita(x.campo), x.unita));
    }
    riga(g, 3, 4, didascalia(*this, specifiche, "lblnumvc"), combo(*this, "cmbnumvc", specifiche, {"1", "2"}, "1"));
    g->setColumnMinimumWidth(3, 24);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(4, 1);
    g->setRowStretch(4, 1);

    auto* next = pulsante(*this, fra, "cmdnext");

    auto* v = new QVBoxLayout(fra);
    v->setSpacing(6);
    v->addLayout(id);
    v->addSpacing(8);
    v->addWidget(specifiche, 1);
    v->addSpacing(4);
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(next);
    v->addLayout(basso);
}

void Frmthsm::CostruisciParametri()
{
    auto* fra = new Frame(*this, "frathsm", this);
    QGridLayout* g = griglia(nullptr, 8);

    struct Voce {
        const char* campo;
        const char* simbolo;
        const char* unita;
        int colonna, riga;  // column 0 left, 1 middle, 2 right
    };
    // Three columns: the measured and typed values on the left, the
    // electrical equivalents in the middle, the mechanical and acoustic ones
    // on the right. The fields are made in tab order, which is not the order
    // on screen: first the values that are typed or measured, then Compute
    // and Reset, then the derived values, which are not tab stops, so that
    // Tab and Enter from a derived value lead on past the buttons.
    const Voce tipizzati[] = {
        {"txtzmax", "Zmax", "Ohm", 0, 0},   {"txtfs", "Fs", "Hz", 0, 2},
        {"txtrvc", "Re", "Ohm", 0, 5},      {"txtqmesin", "Qms", "", 0, 6},
        {"txtbw", "Bw", "Hz", 0, 7},        {"txtbl", "B l ", "Wb/m - T x m", 0, 8},
        {"txtd", "D", "mm", 0, 9},          {"txtsd", "Sd", "m²", 0, 10},
        {"txtqes", "Qes", "", 1, 4},        {"txtqts", "Qts", "", 1, 5},
        {"txtmms", "Mms", "Kg", 2, 1},      {"txtvas", "Vas", "m³", 2, 6},
    };
    const Voce derivati[] = {
        {"txtzmin", "Zmin", "Ohm", 0, 1},   {"txtfl", "Fl", "Hz", 0, 3},
        {"txtfh", "Fh", "Hz", 0, 4},        {"txtlces", "Lces", "mH", 1, 0},
        {"txtcmes", "Cmes", "µF", 1, 1},    {"txtrmes", "Res", "Ohm", 1, 2},
        {"txtqmes", "Qms", "", 1, 3},       {"txtcms", "Cms", "m/N", 2, 0},
        {"txtrms", "Rms", "N/m x s", 2, 2}, {"txtcas", "Cas", "m^5/N", 2, 3},
        {"txtmas", "Mas", "Kg/m^4", 2, 4},  {"txtras", "Ras", "N/m^5 x s", 2, 5},
    };
    auto metti = [&](const Voce& x, bool tab) {
        const std::string lbl = "lbl" + std::string(x.campo).substr(3);
        TextBox* t = campo(*this, x.campo, fra, tab);
        riga(g, x.riga, 4 * x.colonna, didascalia(*this, fra, lbl.c_str(), x.simbolo), t,
             unita(*this, fra, NomeUnita(x.campo), x.unita));
    };
    for (const Voce& x : tipizzati)
        metti(x, std::string(x.campo) != "txtbw");  // the bandwidth is only shown
    auto* calcola = pulsante(*this, fra, "cmdcalcola");
    auto* reset = pulsante(*this, fra, "cmdreset", "&Reset");
    for (const Voce& x : derivati)
        metti(x, false);
    g->setColumnMinimumWidth(3, 30);
    g->setColumnMinimumWidth(7, 30);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);
    g->setColumnStretch(11, 1);

    // The equivalent circuit in the lower right quarter.
    auto* circuito = new Image(*this, "Image1", fra);
    circuito->setFixedSize(Twips(7200), Twips(4200));
    g->addWidget(circuito, 7, 4, 5, 8, Qt::AlignRight | Qt::AlignBottom);
    g->setRowStretch(11, 1);  // the picture's extra height, below the last field

    auto* prg = new QProgressBar(fra);
    prg->setObjectName(q("prgbar"));
    prg->setRange(0, 100);
    prg->setFixedWidth(Twips(12375));
    prg->setTextVisible(false);
    // Its place is kept while it is hidden: showing it moves nothing.
    QSizePolicy sp = prg->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    prg->setSizePolicy(sp);

    auto* v = new QVBoxLayout(fra);
    v->addLayout(g, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(calcola);
    pulsanti->addWidget(reset);
    pulsanti->addStretch();
    v->addLayout(pulsanti);
    v->addWidget(prg);

    // The derived values stand grey; the bandwidth is never typed. The
    // locked ones show their value without selecting it on entry.
    for (const char* n : {"txtbw", "txtqes", "txtqts", "txtmms", "txtvas", "txtzmin", "txtfl", "txtfh",
                          "txtlces", "txtcmes", "txtrmes", "txtqmes", "txtcms", "txtrms", "txtcas",
                          "txtmas", "txtras"}) {
        SetBackColor(n, Grigio);
        if (auto* t = controllo<TextBox>(n))
            t->selectOnEntry = SelectOnEntry::UnlessLocked;
    }
    SetLocked("txtbw", true);
}

void Frmthsm::CostruisciDimensioni()
{
    auto* fra = new Frame(*this, "fradim", this);
    QGridLayout* g = griglia(nullptr, 10);
    struct Voce {
        const char *campo, *didascalia, *unita;
    };
    const Voce voci[] = {
        {"txtforo", "lblforo", "mm"},         {"txtprof", "lblprof", "mm"},
        {"txtlagmagne", "lbllagmagne", "mm"}, {"txtprofmag", "lblprofmag", "mm"},
        {"txtesterno", "lblesterno", "mm"},   {"txtspesbordo", "lblspesbordo", "mm"},
        {"txtdiambob", "lbldiambob", "mm"},   {"txtvolume", "lblvolume", "l"},
    };
    int r = 0;
    for (const Voce& x : voci) {
        TextBox* t = campo(*this, x.campo, fra);
        riga(g, r++, 0, didascalia(*this, fra, x.didascalia), t,
             unita(*this, fra, NomeUnita(x.campo), x.unita));
    }
    SetBackColor("txtvolume", Grigio);
    if (auto* t = controllo<TextBox>("txtvolume"))
        t->selectOnEntry = SelectOnEntry::Never;
    auto* next = pulsante(*this, fra, "cmdnext1");
    // The transducer with its mounting dimensions; a picture box of the tab
    // order. It takes the room the fields leave in the page, so that the
    // whole drawing, its labels included, stands inside it.
    auto* trasd = new Image(*this, "pcttrasd", fra, QString(), true);
    trasd->setMinimumSize(Twips(3000), Twips(3000));
    trasd->setMaximumSize(Twips(5700), Twips(5700));
    trasd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* v = new QVBoxLayout;
    v->addLayout(g);
    v->addSpacing(10);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(next);
    v->addLayout(pulsanti);
    v->addStretch(1);
    auto* h = new QHBoxLayout(fra);
    h->addLayout(v);
    h->addSpacing(16);
    h->addWidget(trasd, 1);
    h->addStretch(0);
}

void Frmthsm::CostruisciCassa()
{
    auto* fra = new Frame(*this, "frabox", this);
    // Top left, at the same place, the alignment (closed box) and the losses
    // (vented box); the project data across the top right; below them the
    // inner dimensions, then the ports.
    auto* sinistra = new QWidget(fra);
    auto* tipo = new Frame(*this, "fratiporispo", sinistra, "Tipo risposta o Qtc del sistema");
    auto* perdite = new Frame(*this, "fraql", sinistra);
    auto* dati = new Frame(*this, "franumdriver", fra);
    auto* porte = new Frame(*this, "fravented", fra);
    auto* misure = new Frame(*this, "framisubox", fra);

    // The controls, in tab order.
    Combo* alli = combo(*this, "cmballi", tipo, {"0.5", "0.707", "1.0", "1.4", "2.0"}, "0.707");
    Combo* ql = combo(*this, "cmbql", perdite, {"5", "7", "10", "15", "20"}, "7");
    Combo* numdriver = combo(*this, "cmbnumdriver", dati, {"1", "2", "3", "4"}, "1");
    TextBox* volnetto = campo(*this, "txtvolnetto", dati);
    TextBox* ingombro = campo(*this, "txtingombro", dati);
    Combo* k =
        combo(*this, "cmbk", dati, {"1.40(0%)", "1.27(10%)", "1.17(20%)", "1.12(25%)", "1.05(33%)"}, "1.40");
    TextBox* voloccu = campo(*this, "txtvoloccu", dati);
    TextBox* volappa = campo(*this, "txtvolappa", dati);
    TextBox* fb = campo(*this, "txtfb", dati);
    TextBox* fstrasdu = campo(*this, "txtfstrasdu", dati);
    TextBox* freriso = campo(*this, "txtfreriso", dati);
    Combo* numcond = combo(*this, "cmbnumcond", porte, {"1", "2", "3", "4", "5", "6"}, "1");
    TextBox* lungmis = campo(*this, "txtlungmis", porte);
    Combo* doa = combo(*this, "cmbDoa", porte,
                       {"3.5", "4.5", "5.7", "6.6", "7.5", "9.5", "10.4", "12.1", "13.4", "15.56", "19.2"},
                       "");
    TextBox* latob = campo(*this, "txtb", porte);
    TextBox* lungappa = campo(*this, "txtlungappa", porte);
    TextBox* areasez = campo(*this, "txtareasez", porte);
    TextBox* seztot = campo(*this, "txtseztot", porte);
    TextBox* minsv = campo(*this, "txtminsv", porte);
    // Designed in English; the captions replace items and text by the language.
    Combo* forma = combo(*this, "cmbforma", misure, {"Prismatic", "Trapezoidal"}, "Prismatic");
    Combo* rappo = combo(*this, "cmbrappo", misure, {"1.62  1  0.62", "1.25  1  0.8"}, "1.62  1  0.62");
    Combo* gradi = combo(*this, "cmbgradi", misure, {"7.5", "10", "15", "20"}, "15");
    TextBox* ld = campo(*this, "txtld", misure);
    TextBox* pp = campo(*this, "txtp", misure);
    TextBox* hh = campo(*this, "txth", misure);
    TextBox* ll = campo(*this, "txtl", misure);
    TextBox* boxvolume = campo(*this, "txtboxvolume", misure);

    // A row of a grid: caption, field and its unit (named after the field),
    // in the field's frame.
    auto fila = [this](QGridLayout* g, int r, int c, const char* lbl, TextBox* t, const char* u) {
        QWidget* frame = t->parentWidget();
        riga(g, r, c, didascalia(*this, frame, lbl), t,
             unita(*this, frame, NomeUnita(t->Name().c_str()), u));
    };

    // The alignment or the losses.
    for (auto [frame, lbl, testo, c, nomeDopo, dopo] :
         {std::tuple{tipo, "lblalli", "Qtc", alli, "lblnomealli", "allineamento"},
          std::tuple{perdite, "lblql", "QL", ql, "lblperdita", ""}}) {
        c->setFixedWidth(60);
        QGridLayout* g = griglia(frame, 4);
        g->addWidget(didascalia(*this, frame, lbl, testo), 0, 0);
        g->addWidget(c, 0, 1);
        g->addWidget(unita(*this, frame, nomeDopo, dopo), 0, 2);
        g->setColumnStretch(2, 1);
        g->setRowStretch(1, 1);
    }
    auto* pila = new QGridLayout(sinistra);
    pila->setContentsMargins(0, 0, 0, 0);
    pila->addWidget(tipo, 0, 0);
    pila->addWidget(perdite, 0, 0);
    sinistra->setFixedWidth(200);

    // The project data: three columns of three rows.
    {
        QGridLayout* g = griglia(dati, 4);
        g->setHorizontalSpacing(4);
        for (QWidget* w : std::initializer_list<QWidget*>{numdriver, volnetto, ingombro, k, voloccu,
                                                          volappa, fb, fstrasdu, freriso})
            w->setFixedWidth(60);
        riga(g, 0, 0, didascalia(*this, dati, "lblnumdriver"), numdriver);
        fila(g, 1, 0, "lblvolnetto", volnetto, "l");
        fila(g, 2, 0, "lblingombro", ingombro, "l");
        fila(g, 0, 3, "lblvoloccu", voloccu, "l");
        riga(g, 1, 3, didascalia(*this, dati, "lblk", "Gamma=Cp/Cv"), k);
        fila(g, 2, 3, "lblvolappa", volappa, "l");
        fila(g, 0, 6, "lblfb", fb, "Hz");
        fila(g, 1, 6, "lblfstrasdu", fstrasdu, "Hz");
        fila(g, 2, 6, "lblfreriso", freriso, "Hz");
        for (int c : {0, 3, 6})
            g->setColumnStretch(c, 1);
    }
    volnetto->SetToolTip("Funzione associata al tasto destro del mouse");
    volnetto->setCursor(Qt::PointingHandCursor);
    volnetto->setContextMenuPolicy(Qt::NoContextMenu);  // its right button has a function of its own

    // The inner dimensions: the box picture on the left, the rows beside it.
    {
        auto* prismatica = new Image(*this, "imgbox(0)", misure, FiguraCassaPrismatica);
        auto* trapezio = new Image(*this, "imgbox(1)", misure, FiguraCassaTrapezoidale);
        for (Image* i : {prismatica, trapezio})
            i->setFixedSize(Twips(3000), Twips(2850));
        trapezio->SetVisible(false);
        auto* figure = new QGridLayout;
        figure->addWidget(prismatica, 0, 0);
        figure->addWidget(trapezio, 0, 0);

        QGridLayout* g = griglia(nullptr, 2);
        // Shape and ratio share the first row; their lists are wider than a field.
        forma->setFixedWidth(LarghezzaCampo + 40);
        rappo->setFixedWidth(LarghezzaCampo + 40);
        g->addWidget(didascalia(*this, misure, "lblforma"), 0, 0);
        g->addWidget(forma, 0, 1, 1, 2);
        g->addWidget(didascalia(*this, misure, "lblrappo"), 0, 3);
        g->addWidget(rappo, 0, 4);
        int r = 1;
        for (auto [t, lbl] : {std::pair{ll, "lblL"}, std::pair{hh, "lblH"}, std::pair{pp, "lblP"}}) {
            t->SetToolTip("Doppio click per modificare");
            t->setCursor(Qt::PointingHandCursor);
            fila(g, r++, 0, lbl, t, "Cm");
        }
        fila(g, r++, 0, "lblLD", ld, "Cm");
        riga(g, r++, 0, didascalia(*this, misure, "lblgradi"), gradi, unita(*this, misure, "lbldeg", ""));
        fila(g, r++, 0, "lblboxvolume", boxvolume, "l");
        g->setColumnMinimumWidth(2, 40);
        g->setColumnStretch(5, 1);

        auto* h = new QHBoxLayout(misure);
        h->addLayout(figure);
        h->addSpacing(12);
        h->addLayout(g, 1);
    }

    // The ports: their rows, and the shape picture at the right under its caption.
    {
        QGridLayout* g = griglia(nullptr, 2);
        riga(g, 0, 0, didascalia(*this, porte, "lblnumcond"), numcond);
        fila(g, 1, 0, "lbllungeff", lungmis, "Cm");
        fila(g, 2, 0, "lbllungapp", lungappa, "Cm");
        // The diameter or side a, then "Cm" (round port) or side b with its field.
        riga(g, 3, 0, didascalia(*this, porte, "lblDoL"), doa, unita(*this, porte, "lblUoX", ""));
        g->addWidget(latob, 3, 3);
        auto* unib = unita(*this, porte, "lblunib", "Cm");
        g->addWidget(unib, 3, 4);
        latob->SetVisible(false);
        unib->SetVisible(false);
        fila(g, 4, 0, "lblareas", areasez, "Cm²");
        fila(g, 5, 0, "lblareatot", seztot, "Cm²");
        fila(g, 6, 0, "lblminsv", minsv, "Cm²");
        g->setColumnMinimumWidth(2, 50);
        g->setColumnMinimumWidth(4, 24);

        auto* sez = new Label(*this, "lblsezcond", porte);
        sez->setAlignment(Qt::AlignHCenter);
        auto* tondo = new Image(*this, "imgforma(0)", porte, FiguraCondottoTondo);
        auto* rettangolo = new Image(*this, "imgforma(1)", porte, FiguraCondottoRettangolare);
        for (Image* i : {tondo, rettangolo}) {
            i->setFixedSize(37, 37);
            i->setCursor(Qt::PointingHandCursor);
        }
        rettangolo->SetVisible(false);
        auto* figure = new QGridLayout;
        figure->addWidget(tondo, 0, 0, Qt::AlignHCenter);
        figure->addWidget(rettangolo, 0, 0, Qt::AlignHCenter);
        auto* sezione = new QVBoxLayout;
        sezione->addWidget(sez);
        sezione->addLayout(figure);
        sezione->addStretch(1);

        auto* h = new QHBoxLayout(porte);
        h->addLayout(g);
        h->addStretch(1);
        h->addLayout(sezione);
        h->addSpacing(40);
    }

    auto* alto = new QHBoxLayout;
    alto->addWidget(sinistra);
    alto->addWidget(dati, 1);
    auto* v = new QVBoxLayout(fra);
    v->setSpacing(6);
    v->addLayout(alto);
    v->addWidget(misure);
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
    auto* fra = new Frame(*this, "fraimpo", this);
    txttemperatura = campo(*this, "txttemperatura", fra);
    txtpressione = campo(*this, "txtpressione", fra);
    auto* predefinita = pulsante(*this, fra, "cmddefault", "&Default");
    TextBox* velocita = campo(*this, "txtvelocita", fra, false);
    for (TextBox* t : {txttemperatura, txtpressione, velocita})
        t->setFixedWidth(58);
    SetBackColor("txtvelocita", Grigio);
    SetLocked("txtvelocita", true);

    QGridLayout* g = griglia(nullptr, 12);
    g->setHorizontalSpacing(3);
    riga(g, 0, 0, didascalia(*this, fra, "lbltemperatura"), txttemperatura,
         unita(*this, fra, NomeUnita("txttemperatura"), "°C"));
    riga(g, 1, 0, didascalia(*this, fra, "lblpressione"), txtpressione,
         unita(*this, fra, NomeUnita("txtpressione"), "Pa"));
    riga(g, 2, 0, didascalia(*this, fra, "lblvelocita"), velocita,
         unita(*this, fra, NomeUnita("txtvelocita"), "m/s"));
    auto* v = new QVBoxLayout(fra);
    v->setContentsMargins(4, 10, 4, 8);
    v->addLayout(g);
    v->addStretch(1);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(predefinita);
    v->addLayout(h);
}

}  // namespace bw
