/*
 * Builds the three graph windows that can be redrawn at a typed power, and runs their shared logic
 * in one base class. The base constructor makes the power box and the button, and each derived
 * constructor adds its own coloured labels. Form_Load sets the captions through the virtual
 * CaricaEtichette, fills the box and marks the window open; cmdcalc_Click reads the box and draws
 * again. The graph kind in g_ selects the power rule, the curve and the title.
 */
#include "graphs/FrmPotenza.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/curves/DisegnoGrafici.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/NumericKeys.h"

namespace bw {

namespace {

// The label starts without text; its name is what CaricaEtichette uses later to caption it. Word
// wrap lets a long caption break over several lines.
QLabel* NuovaEtichetta(QWidget* parent, const char* nome)
{
    auto* l = named(new QLabel(parent), nome);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// titolo_ keeps the pointer, not a copy, so the title name must outlive the window; the derived
// classes pass string literals. frequenza is used only during construction.
FinestraPotenza::FinestraPotenza(Program& p, ApritoriGrafici& a, DescrizioneGrafico d, GraficoPotenza g,
                                 const char* titolo, const char* frequenza)
    : FinestraGrafico(p, a, std::move(d)), g_(g), titolo_(titolo)
{
    AggiungiTitoli(titolo, frequenza);
    // The labels of the window's own first, then the power and Redraw.
    auto* riga = new QHBoxLayout;
    riga->addWidget(NuovaEtichetta(this, "lblpot"));
    txtpot_ = new TextBox(*this, "txtpot", this);
    txtpot_->setAlignment(Qt::AlignRight);
    txtpot_->setMaximumWidth(90);
    riga->addWidget(txtpot_);
    riga->addWidget(new QLabel(QStringLiteral("W"), this));
    // The stretch pushes the power row and the button to the bottom. Labels that derived
    // constructors insert at index 0 or 1 land above it.
    pannello()->addStretch();
    pannello()->addLayout(riga);
    cmdcalc_ = new CommandButton(*this, "cmdcalc", this);
    pannello()->addWidget(cmdcalc_);

    cmdcalc_->Click = [this] { cmdcalc_Click(); };
    // The numeric key rule, Enter going on to Redraw; pastes judged alike.
    ConnectNumericKeys(*txtpot_, Variante::Standard, "cmdcalc", p_.msg, p_.str);
    txtpot_->Validate = [this](bool& Cancel) { txtpot_Validate(Cancel); };
}

void FinestraPotenza::Form_Load()
{
    const DesignState& s = p_.stato;
    PortaDavanti();
    Colloca();
    Intitola();
    // Runs here and not in the constructor: it is pure virtual, and the derived part with its
    // labels exists only once construction is over.
    CaricaEtichette();
    CaricaDidascalieMenu();
    // The amplifier power (the maximum SPL: the sheet's text as typed).
    // A sheet that is not loaded is not created just to be read.
    const std::string foglio =
        p_.finestre.Caricata(NomeFinestra::frmthsm) ? p_.finestre.Finestra(NomeFinestra::frmthsm).Text("txtpotenza") : std::string();
    // Maximum SPL keeps the text itself, while the other two convert it with Val, apply the wiring
    // rule and format the result. With no sheet loaded the text is empty, so the maximum SPL box
    // opens empty, and cmdcalc_Click refuses an empty box.
    potenzaCaricata_ = g_ == GraficoPotenza::SplMax
                           ? foglio
                           : FormattaNumero(PotenzaIniziale(g_, Val(foglio), s.NumDriver, s.Collegamento));
    SetCaption(titolo_, TitoloPotenza(g_, p_.str, potenzaCaricata_, true));
    SetText("txtpot", potenzaCaricata_);
    ImpostaAperto(true);
}

void FinestraPotenza::cmdcalc_Click()
{
    const StringTable& str = p_.str;
    const std::string testo = Text("txtpot");
    const double T = Val(testo);
    // A refusal leaves graph and title as they are and puts back the text shown at Load, not the
    // last power drawn. Loaded at 50 and redrawn at 80, the box returns to 50 after a 0 is
    // refused.
    if (T <= 0 || testo.empty()) {
        p_.msg.show(str(136), str(108), Icon::Critical);
        SetText("txtpot", potenzaCaricata_);
        return;
    }
    Modello m = p_.modello();
    // Tested before the image is cleared, so a graph that cannot be drawn leaves the old one and
    // its title on the screen.
    if (!GraficoPossibile(m, g_))
        return;
    grafico().image().Cls();
    CurvaAPotenza(m, g_, T);
    // The title takes the text as typed, while the curve uses its numeric value T.
    SetCaption(titolo_, TitoloPotenza(g_, str, testo, false));
}

void FinestraPotenza::txtpot_Validate(bool& Cancel)
{
    // Only a value of exactly 0 holds the focus here; cmdcalc_Click also refuses negative values.
    if (Val(Text("txtpot")) == 0) {
        p_.msg.show(p_.str(125), p_.str(108), Icon::Critical);
        Cancel = true;
    }
}

FrmEscursione::FrmEscursione(Program& p, ApritoriGrafici& a)
    : FinestraPotenza(p, a,
                      {NomeFinestra::frmescursione, "pctgrafex", TipoGrafico::Escursione, 10, 50, 20, 8850, 6015, 5000, 715, 231,
                       nullptr, &FinestreAperte::EscursioneAperto, 1000,
                       {MenuFile("mnufileex", 458),
                        MenuMostra("mnuvisualizza", Comando::Escursione),
                        MenuCalcolatrice(), MenuInfo("mnuinfo3")}},
                      GraficoPotenza::Escursione, "lbltitolo", "lblfrequenza")
{
    // The base constructor has already filled the panel, so index 0 puts this label at the top,
    // above the stretch and the power row.
    pannello()->insertWidget(0, NuovaEtichetta(this, "lblescursione"));
    SetForeColor("lblescursione", ColoreRosso);
}

void FrmEscursione::CaricaEtichette()
{
    const StringTable& str = p_.str;
    SetCaption("lblescursione", str(233));
    SetCaption("lblpot", str(234));
    SetCaption("cmdcalc", str(235));
    SetCaption("lblfrequenza", str(242));
}

FrmSplMax::FrmSplMax(Program& p, ApritoriGrafici& a)
    : FinestraPotenza(p, a,
                      {NomeFinestra::frmsplMax, "pctgrafspl", TipoGrafico::SplMax, 10, 56.02, 100, 8850, 6015, 5000, 1515, 0,
                       "SplMax", &FinestreAperte::SplMaxAperto, 2000,
                       {MenuFile("mnufile", 427),
                        MenuMostra("mnuvisualizza", Comando::SplMax),
                        MenuCalcolatrice(), MenuInfo("mnuinfo4")}},
                      GraficoPotenza::SplMax, "lblnomegrafspl", "lblfrequenzaspl")
{
}

// The axis label's name must be the one the constructor passed to the base, here lblfrequenzaspl
// and not the lblfrequenza of the other two windows.
void FrmSplMax::CaricaEtichette()
{
    const StringTable& str = p_.str;
    SetCaption("lblpot", str(318));
    SetCaption("cmdcalc", str(319));
    SetCaption("lblfrequenzaspl", str(320));
}

FrmAirspeed::FrmAirspeed(Program& p, ApritoriGrafici& a)
    : FinestraPotenza(p, a,
                      {NomeFinestra::frmairspeed, "pctgrafair", TipoGrafico::Velocita, 10, 50, 100, 8850, 6015, 5000, 715, 221,
                       nullptr, &FinestreAperte::VelocitaAperto, 1000,
                       {MenuFile("mnufileex", 459),
                        MenuMostra("mnuvisualizza", Comando::Velocita),
                        MenuCalcolatrice(), MenuInfo("mnuinfo3")}},
                      GraficoPotenza::Velocita, "lbltitolo", "lblfrequenza")
{
    // The limits the grid draws: 7.5 % of the speed of sound in red, 5 % in blue.
    pannello()->insertWidget(0, NuovaEtichetta(this, "lblairspeed1"));
    // Index 1 keeps the blue label just below the red one inserted at 0.
    pannello()->insertWidget(1, NuovaEtichetta(this, "lblairspeed2"));
    SetForeColor("lblairspeed1", ColoreRosso);
    SetForeColor("lblairspeed2", ColoreBlu);
}

void FrmAirspeed::CaricaEtichette()
{
    const StringTable& str = p_.str;
    SetCaption("lblairspeed2", str(217));
    SetCaption("lblairspeed1", str(218));
    SetCaption("lblpot", str(219));
    SetCaption("cmdcalc", str(220));
    SetCaption("lblfrequenza", str(242));
}

}  // namespace bw
