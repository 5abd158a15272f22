/*
 * Builds and runs a graph window from a table, `DescrizioneGrafico`, that gives its picture,
 * scale, place, title and menus. The constructor lays out the graph, its value strip and frequency
 * axis, then creates the menus with captions only where the table fixes them. `Form_Load` later
 * places the window, fetches the remaining captions from the string table by control name and sets
 * the open flag, which `Form_Unload` clears. Menu choices go through `Esegui`, which calls an
 * opener from `ApritoriGrafici`, shows another form or the help, or closes the window.
 */
#include "graphs/FinestraGrafico.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "model/state/NomiFinestre.h"
#include "platform/Colours.h"
#include "platform/Program.h"

namespace bw {

namespace {

// The frequency labels under a graph, up to the window's last one.
std::vector<FrequencyLabel> EtichetteFrequenza(double ultima)
{
    // Kept in rising order, which is also the order of the labels handed to the axis. With a last
    // frequency of 5000 the list ends at "5k", the limit itself included.
    const std::vector<FrequencyLabel> tutte = {
        {10, "10"},   {20, "20"},   {30, "30"},   {40, "40"}, {50, "50"}, {100, "100"},
        {200, "200"}, {300, "300"}, {400, "400"}, {1000, "1k"}, {2000, "2k"}, {3000, "3k"},
        {4000, "4k"}, {5000, "5k"}, {10000, "10k"}, {20000, "20k"}};
    std::vector<FrequencyLabel> out;
    for (const FrequencyLabel& e : tutte)
        if (e.hz <= ultima)
            out.push_back(e);
    return out;
}

// Width of the value strip beside the graph: room for "-120" and a margin.
constexpr int LarghezzaStrisciaTw = 660;

}  // namespace

// The base class is initialised before the members, so `d.nome` is read before `d` is moved into
// `d_`. From there on only `d_` holds the table.
FinestraGrafico::FinestraGrafico(Program& p, ApritoriGrafici& apritori, DescrizioneGrafico d)
    : Form(p.windows, d.nome, FormKind::MdiChild), p_(p), apritori_(apritori), d_(std::move(d))
{
    riga_ = new QHBoxLayout(this);
    riga_->setContentsMargins(8, 8, 8, 8);
    riga_->setSpacing(10);
    colonna_ = new QVBoxLayout;
    colonna_->setSpacing(4);
    // Stretch 1 against 0: when the window widens, the graph's column takes the extra width and
    // the panel keeps its own.
    riga_->addLayout(colonna_, 1);
    pannello_ = new QVBoxLayout;
    riga_->addLayout(pannello_, 0);

    // The graph with its value strip on the left and its frequencies below;
    // all three in one widget so that the frequencies follow the picture.
    auto* area = new QWidget(this);
    auto* griglia = new QGridLayout(area);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setHorizontalSpacing(2);
    griglia->setVerticalSpacing(0);
    const QSize design(Twips(d_.larghezzaTw), Twips(d_.altezzaTw));
    grafico_ = new PictureBox(QString::fromLatin1(d_.picture),
                              Scala{d_.x0, 0, d_.larghezzaScala, d_.altezzaScala}, design, area);
    // The strip has the same scale height and design height as the graph, so a label set at a
    // given y stands level with that y on the graph.
    striscia_ = new PictureBox(QStringLiteral("pctvalori"),
                               Scala{0, 0, LarghezzaStrisciaTw, d_.altezzaScala},
                               QSize(Twips(LarghezzaStrisciaTw), design.height()), area);
    striscia_->setBorder(false);
    // Fixed across and expanding down: the strip keeps its width while its height follows the
    // graph's row, which keeps the two scales aligned.
    striscia_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    striscia_->setMinimumWidth(Twips(LarghezzaStrisciaTw));
    striscia_->addLabels(QStringLiteral("lbl1"));
    // The axis takes the graph picture by reference, so the picture has to exist first.
    asse_ = new FrequencyAxis(*grafico_, EtichetteFrequenza(d_.ultimaFrequenza), area);
    griglia->addWidget(striscia_, 0, 0);
    griglia->addWidget(grafico_, 0, 1);
    // The axis spans both columns, so it also runs under the value strip.
    griglia->addWidget(asse_, 1, 0, 1, 2);
    colonna_->addWidget(area, 1);

    CostruisciLettura();
    CostruisciMenu();
}

void FinestraGrafico::AggiungiTitoli(const char* nomeTitolo, const char* nomeFrequenza)
{
    auto* titolo = new QLabel(this);
    titolo->setObjectName(QString::fromLatin1(nomeTitolo));
    titolo->setAlignment(Qt::AlignCenter);
    QFont grassetto = titolo->font();
    grassetto.setBold(true);
    titolo->setFont(grassetto);
    // Index 0 puts the title above whatever the column already holds, while the axis title is
    // appended below it. Both stay without text here.
    colonna_->insertWidget(0, titolo);
    auto* frequenza = new QLabel(this);
    frequenza->setObjectName(QString::fromLatin1(nomeFrequenza));
    frequenza->setAlignment(Qt::AlignCenter);
    colonna_->addWidget(frequenza);
}

void FinestraGrafico::CostruisciMenu()
{
    for (const MenuGrafico& m : d_.menu) {
        const QString fisso = m.fisso ? QString::fromUtf8(m.fisso) : QString();
        if (m.voci.empty()) {
            QAction* a = addMenuCommand(fisso);
            a->setObjectName(QString::fromLatin1(m.nome));
            // The command is copied into the handler, so the connection does not depend on the
            // loop's reference.
            const Comando c = m.comando;
            QObject::connect(a, &QAction::triggered, this, [this, c] { Esegui(c); });
            continue;
        }
        // A menu without a fixed caption starts with an empty one. The object names set here are
        // what `CaricaDidascalieMenu` and `SuMenu` look the controls up by.
        QMenu* menu = addMenu(fisso);
        menu->setObjectName(QString::fromLatin1(m.nome));
        for (const VoceMenu& v : m.voci) {
            QAction* a = menu->addAction(QString());
            a->setObjectName(QString::fromLatin1(v.nome));
            const Comando c = v.comando;
            if (c != Comando::Nessuno)
                QObject::connect(a, &QAction::triggered, this, [this, c] { Esegui(c); });
        }
    }
}

void FinestraGrafico::CaricaDidascalieMenu()
{
    const StringTable& str = p_.str;
    for (const MenuGrafico& m : d_.menu) {
        // A fixed caption such as "&File" comes with id 0 and is left alone; the Calculator
        // command has none and takes string 414. Entries inside a menu have no fixed form, so they
        // are captioned from their id in either case.
        if (!m.fisso)
            SetCaption(m.nome, str(m.id));
        for (const VoceMenu& v : m.voci)
            SetCaption(v.nome, str(v.id));
    }
}

void FinestraGrafico::PortaDavanti()
{
    // Raising comes first, then the design sheet, if loaded, is sent behind.
    container()->raise();
    if (p_.finestre.Caricata(NomeFinestra::frmthsm))
        p_.finestre.ZOrder(NomeFinestra::frmthsm, false);
}

namespace {

// Runs its work once, when the widget it watches is first shown: a graph
// window loaded while the frame is still hidden (a project opened from the
// command line) is placed again in the room the shown frame really has.
// A child of the window, so it goes with it.
class AllaPrimaMostra : public QObject {
public:
    AllaPrimaMostra(QObject* finestra, QWidget* osservato, std::function<void()> lavoro)
        : QObject(finestra), lavoro_(std::move(lavoro))
    {
        osservato->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            // The filter goes before the work runs, so a later show of the same widget cannot
            // start it again.
            o->removeEventFilter(this);
            lavoro_();
            // Deletion is deferred because the object is still inside its own event handler.
            deleteLater();
        }
        // False lets the event go on to the watched widget, which still has to handle its show.
        return false;
    }

private:
    std::function<void()> lavoro_;
};

}  // namespace

void FinestraGrafico::Colloca()
{
    // The size starts from the container's hint. With a viewport of 800 x 600 and a place of (100,
    // 50), the room left is 700 x 550, so a hint of 900 x 500 becomes 700 x 500. The minimum hint
    // is applied last and wins: if it were 750 wide, the window would be 750 wide and pass the
    // viewport's edge. While the area is hidden the full hint is used for now, and this method
    // runs again at the viewport's first show.
    QWidget* w = container();
    const QPoint posto(Twips(d_.left), Twips(d_.top));
    QSize misura = w->sizeHint();
    // In a frame smaller than the layout the window takes the room left
    // from its place, and its graph shrinks with it.
    if (QMdiArea* area = p_.windows.mdiArea(); area && area->isVisible())
        misura = misura.boundedTo(area->viewport()->size() - QSize(posto.x(), posto.y()))
                     .expandedTo(w->minimumSizeHint());
    else if (area)
        new AllaPrimaMostra(this, area->viewport(), [this] { Colloca(); });
    w->resize(misura);
    w->move(posto);
}

void FinestraGrafico::Intitola()
{
    setWindowTitle(d_.titolo ? QString::fromStdString(p_.str(d_.titolo))
                             : QString::fromUtf8(d_.titoloFisso));
}

void FinestraGrafico::ImpostaAperto(bool aperto)
{
    // `d_.aperto` is a pointer to member that picks this window's own flag in the program's state;
    // a window without one changes nothing.
    if (d_.aperto)
        p_.stato.*d_.aperto = aperto;
}

void FinestraGrafico::Form_Load()
{
    PortaDavanti();
    Colloca();
    Intitola();
    CaricaDidascalieMenu();
    ImpostaAperto(true);
}

void FinestraGrafico::Form_Unload(bool&)
{
    ImpostaAperto(false);
}

void FinestraGrafico::EtichetteFisse(const std::vector<std::pair<double, QString>>& livelli)
{
    striscia_->setObjectName(QStringLiteral("pctscala"));
    Etichette& e = striscia_->addLabels(QStringLiteral("lblscala"));
    // Labels are numbered from 1 in the order of the list, and index 0 is not touched: two levels
    // give labels 1 and 2. Each is loaded before its caption and position are set, and shown last.
    int k = 1;
    for (const auto& [y, testo] : livelli) {
        e.Load(k);
        e.SetCaption(k, testo.toStdString());
        e.SetTop(k, y);
        e.SetVisible(k, true);
        ++k;
    }
}

void FinestraGrafico::SuMenu(const char* nome, std::function<void()> f)
{
    // Only an action can be connected; the name of a whole menu gives null in the cast and nothing
    // happens. The handler is added to any already there, so an entry whose command is not
    // `Comando::Nessuno` would run both.
    if (auto* a = qobject_cast<QAction*>(control(nome)))
        QObject::connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
}

void FinestraGrafico::Esegui(Comando comando)
{
    // Calling an empty `std::function` throws, so an opener that was not filled in is passed over.
    auto apri = [](const std::function<void()>& apritore) {
        if (apritore)
            apritore();
    };
    switch (comando) {
    case Comando::Nessuno:
        break;
    case Comando::Fase:
        apri(apritori_.MostraGraficoFase);
        break;
    case Comando::Spl:
        apri(apritori_.MostraGraficoSpl);
        break;
    case Comando::SplMax:
        apri(apritori_.MostraGraficoSplMax);
        break;
    case Comando::Escursione:
        apri(apritori_.MostraGraficoEscursione);
        break;
    case Comando::Velocita:
        apri(apritori_.MostraGraficoVelocita);
        break;
    case Comando::Calcolatrice:
        p_.finestre.Show(NomeFinestra::frmcalcolatrice);
        break;
    case Comando::Guida:
        p_.help.showHelpFile(PathInProgram(p_.programFolder, "\\guida.hlp"));
        break;
    case Comando::About:
        p_.finestre.Show(NomeFinestra::frmAbout);
        break;
    case Comando::Chiudi:
        Unload();
        break;
    }
}

}  // namespace bw
