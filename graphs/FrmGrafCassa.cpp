/*
 * Builds and runs the box-response window, which keeps little itself: the design, the measured
 * response and the list of sums sit in the program's DesignState. The constructor creates the
 * controls, most of them without captions, and then wires their handlers. Load fills in the
 * captions, brings back the overlays, sets what is enabled and draws; Activate refreshes the -3 dB
 * text; Unload closes the filter tool and drops what belongs to the open window. Several controls
 * are addressed by object name, so a name given in the constructor must match the one used later.
 */
#include "graphs/FrmGrafCassa.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/curves/DisegnoGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "platform/Controls.h"
#include "platform/Program.h"

namespace bw {

namespace {

QLabel* etichetta(const char* nome, const QString& testo, QWidget* parent)
{
    // The name is what SetCaption and SetForeColor look for later; the legend labels start empty
    // because their texts come from the string table in Form_Load.
    return named(new QLabel(testo, parent), nome);
}

}  // namespace

std::string TestoF3dB(const ValoriCassa& s)
{
    // Stays 0 when no box is designed, which gives the same result as a box whose stored frequency
    // is 0.
    double F3 = 0;
    switch (s.CassaProgettata) {
    case TipoBlocco::Nessuno:
        break;
    case TipoBlocco::Chiusa:
        F3 = s.F3Chiusa;
        break;
    case TipoBlocco::Reflex:
        F3 = s.F3Reflex;
        break;
    }
    // Zero is the mark for no frequency: with Reflex and F3Reflex at 42 the text is the formatted
    // 42, with F3Reflex at 0 it is "****", even if F3Chiusa holds a value.
    return F3 != 0 ? FormattaNumero(F3) : "****";
}

FrmGrafCassa::FrmGrafCassa(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a, {NomeFinestra::frmgrafcassa,
                             "pctgraf",
                             TipoGrafico::Cassa,
                             20,
                             53.96,
                             100,
                             8850,
                             6015,
                             5000,
                             2900,
                             268,
                             nullptr,
                             &FinestreAperte::GraficoCassaAperto,
                             5000,
                             {{"mnufilegrafico",
                               "&File",
                               0,
                               {{"mnuimportatracciato", 445, Comando::Nessuno},
                                {"mnusalvatracciatorosso", 435, Comando::Nessuno},
                                {"mnusalvatracciatoblu", 436, Comando::Nessuno},
                                {"mnuimportaOverlay", 437, Comando::Nessuno},
                                {"mnugrafstampa", 446, Comando::Nessuno},
                                {"mnuchiudigraf", 447, Comando::Chiudi}}},
                              MenuMostra("mnuvisualizza", Comando::Nessuno, "mnufase"),
                              {"mnufiltri", nullptr, 448, {}, Comando::Nessuno},
                              {"mnucalcolatrice", nullptr, 414, {}, Comando::Calcolatrice},
                              {"mnuinfo2",
                               "&?",
                               0,
                               {{"mnuguida", 415, Comando::Guida},
                                {"mnuinformazioni", 416, Comando::About}}}}})
{
    AggiungiTitoli();

    // Legend of the curves the graph can show, each in its own colour.
    auto* legenda = named(new QGroupBox(this), "fraleggenda");
    auto* l = new QVBoxLayout(legenda);
    l->addWidget(etichetta("lblcassa", QString(), legenda));
    l->addWidget(etichetta("lblfiltro", QString(), legenda));
    l->addWidget(etichetta("lblimport", QString(), legenda));
    l->addWidget(etichetta("lblsomma", QString(), legenda));
    pannello()->addWidget(legenda);
    // Only three of the four labels are coloured; lblcassa keeps the default text colour.
    SetForeColor("lblfiltro", ColoreFiltro);
    SetForeColor("lblimport", ColoreMisura);
    SetForeColor("lblsomma", ColoreSomma);

    // The box's -3 dB frequency.
    auto* f3 = new QHBoxLayout;
    f3->addWidget(new QLabel(QStringLiteral("-3dB @"), this));
    auto* txtF3dB = named(new QLineEdit(this), "txtF3dB");
    txtF3dB->setReadOnly(true);
    txtF3dB->setAlignment(Qt::AlignRight);
    txtF3dB->setMaximumWidth(80);
    f3->addWidget(txtF3dB);
    f3->addWidget(new QLabel(QStringLiteral("Hz"), this));
    pannello()->addLayout(f3);

    // The red and blue overlays: store, show, hide.
    sovrapposizioni_ = std::make_unique<SovrapposizioniFinestra>(*this, p_, SovrapposizioniCassa());
    // Borrowed pointers to check boxes that the overlay object made, so they can be set only once
    // it exists. They give other code direct access to them.
    chkonoff1 = sovrapposizioni_->chkonoff1;
    chkonoff2 = sovrapposizioni_->chkonoff2;
    pannello()->addWidget(sovrapposizioni_->riquadro());

    cmdsomma_ = new CommandButton(*this, "cmdsomma", this);
    cmdcancella_ = new CommandButton(*this, "cmdcancella", this);
    pannello()->addWidget(cmdsomma_);
    pannello()->addWidget(cmdcancella_);

    // Calibration of a measured response laid over the graph. In tab
    // order Apply comes right after the calibration box.
    auto* calibra = named(new QGroupBox(this), "frmdbcal");
    auto* g = new QGridLayout(calibra);
    g->addWidget(etichetta("Label1", QString(), calibra), 0, 0, 1, 3);
    cmdpiu_ = new CommandButton(*this, "cmdpiu", calibra, "+");
    cmdmeno_ = new CommandButton(*this, "cmdmeno", calibra, "-");
    txtdbcal_ = new TextBox(*this, "txtdbcal", calibra);
    cmdcalibra_ = new CommandButton(*this, "cmdcalibra", calibra);
    // Set before CollegaMisura installs the key and paste handlers. It is the text for a
    // calibration total of 0.
    txtdbcal_->SetText("0");
    txtdbcal_->setAlignment(Qt::AlignRight);
    g->addWidget(txtdbcal_, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("dB"), calibra), 1, 2);
    g->addWidget(cmdpiu_, 2, 0);
    g->addWidget(cmdmeno_, 2, 1);
    g->addWidget(cmdcalibra_, 3, 0, 1, 3);
    pannello()->addWidget(calibra);
    pannello()->addStretch();

    // The action was made by the base class from the menu table above and is found by its name:
    // renaming the entry there without changing it here would leave nothing to connect.
    QObject::connect(findChild<QAction*>(QStringLiteral("mnugrafstampa")), &QAction::triggered,
                     this, [this] { mnugrafstampa_Click(); });
    // Both come last because they assign handlers through the button and text box pointers filled
    // in above; called earlier, they would go through null pointers.
    CollegaMisura();
    CollegaSomme();
}

FrmGrafCassa::~FrmGrafCassa() = default;

int FrmGrafCassa::AltezzaSopra()
{
    // Asked again for each curve laid on top: the import and the sum both pass the result to
    // DisegnaCurva, so the two are drawn by the same height rule.
    return AltezzaSovrapposta(SovrapposizioniCassa(), grafico().image());
}

void FrmGrafCassa::Form_Load()
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    PortaDavanti();
    Colloca();
    Intitola();
    SetCaption("lblnomegraf", str(269));
    SetCaption("cmdsomma", str(270));
    SetCaption("cmdcancella", str(271));
    SetCaption("fraleggenda", str(272));
    SetCaption("lblcassa", str(273));
    SetCaption("lblfiltro", str(274));
    SetCaption("lblimport", str(275));
    SetCaption("lblsomma", str(276));
    SetCaption("Label1", str(277));
    SetCaption("cmdcalibra", str(278));
    SetCaption("lblfrequenza", str(254));
    CaricaDidascalieMenu();

    // The graph's height, on the graph and on its value strip alike.
    grafico().image().SetScaleHeight(s.OffsetGrafico);
    // The strip must have the same scale as the picture, or its values would no longer stand level
    // with the curve. Both are set before anything is drawn below.
    striscia().image().SetScaleHeight(s.OffsetGrafico);

    // The overlays stored before the window was last closed come back.
    Modello m = p_.modello();
    // Comes before the redraw at the end of Load, so that the redraw already finds the overlays in
    // place.
    RipristinaSovrapposizioni(m, SovrapposizioniCassa());

    // Nothing to sum, delete or calibrate until a response is imported.
    ApplicaAbilitazioni(*this, EventoCassa::Caricamento);

    // The window is marked open before the graph is drawn.
    ImpostaAperto(true);
    RidisegnaGraficoCassa(m);
}

// How the window looks before anything is summed or imported: nothing to
// sum, delete or calibrate. Its Load sets the same once its overlays are
// back.
void FrmGrafCassa::Form_Look()
{
    ApplicaAbilitazioni(*this, EventoCassa::Caricamento);
}

void FrmGrafCassa::Form_Activate()
{
    // Worked out at each activation and not in Load, so a box redesigned while another window was
    // in front shows its new frequency on return.
    SetText("txtF3dB", TestoF3dB(p_.stato));
}

void FrmGrafCassa::mnugrafstampa_Click()
{
    p_.links.StampaGraficoCassa();
}

const MisuraCassa& FrmGrafCassa::misura() const
{
    // The read-only way to the same object that Misura() lets this class change; no copy is made,
    // so a reader sees each shift of the calibration at once.
    return p_.stato.MisuraGraficoCassa;
}

MisuraCassa& FrmGrafCassa::Misura()
{
    return p_.stato.MisuraGraficoCassa;
}

void FrmGrafCassa::Form_Unload(bool& cancel)
{
    p_.finestre.Unload(NomeFinestra::frmfiltri);
    FinestraGrafico::Form_Unload(cancel);
    // A refused close leaves the window on view, so its measured response and sums must stay.
    if (cancel)
        return;
    // These live in the DesignState and would survive the window, so they are emptied by hand;
    // otherwise the next opening would start with a response and sums while its buttons say there
    // are none.
    p_.stato.MisuraGraficoCassa = MisuraCassa{};
    p_.stato.SommeCassa.clear();
}

}  // namespace bw
