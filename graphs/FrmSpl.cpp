#include "graphs/FrmSpl.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/box/CalcoliCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/files/FileTesto.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "platform/Controls.h"
#include "platform/Program.h"

namespace bw {

FrmSpl::FrmSpl(Program& p, ApritoriGrafici& a)
    : FinestraGrafico(p, a,
                      {NomeFinestra::frmspl, "pctgrafspl", TipoGrafico::Spl,
                       10, 56.02, 100, 8850, 6015, 5000, 2315, 0,
                       "Spl @ 1W/1m", &FinestreAperte::SplAperto, 2000,
                       {{"mnufile", "&File", 0,
                         {{"mnuimportatracciato", 434, Comando::Nessuno},
                          {"mnusalvasplRosso", 435, Comando::Nessuno},
                          {"mnusalvaSplBlu", 436, Comando::Nessuno},
                          {"mnuimportaOverlay", 437, Comando::Nessuno},
                          {"mnuchiudi", 438, Comando::Chiudi}}},
                        MenuMostra("mnuvisualizza", Comando::Spl),
                        MenuCalcolatrice(), MenuInfo("mnuinfo4")}})
{
    AggiungiTitoli("lblnomegrafspl", "lblfrequenzaspl");
    sovrapposizioni_ = std::make_unique<SovrapposizioniFinestra>(*this, p_, SovrapposizioniSpl());
    pannello()->addWidget(sovrapposizioni_->riquadro());
    cmdsommaspl_ = new CommandButton(*this, "cmdsommaspl", this);
    cmdcancellaspl_ = new CommandButton(*this, "cmdcancellaspl", this);
    pannello()->addWidget(cmdsommaspl_);
    pannello()->addWidget(cmdcancellaspl_);
    pannello()->addStretch();

    SuMenu("mnuimportaOverlay", [this] { mnuimportaOverlay_Click(); });
    cmdsommaspl_->Click = [this] { cmdsommaspl_Click(); };
    cmdcancellaspl_->Click = [this] { cmdcancellaspl_Click(); };
}

FrmSpl::~FrmSpl() = default;

void FrmSpl::Form_Load()
{
    const StringTable& str = p_.str;
    PortaDavanti();
    Colloca();
    Intitola();
    CaricaDidascalieMenu();
    SetCaption("lblnomegrafspl", str(313));
    SetCaption("cmdsommaspl", str(314));
    SetCaption("cmdcancellaspl", str(315));
    SetCaption("lblfrequenzaspl", str(316));
    SetEnabled("cmdsommaspl", false);
    SetEnabled("cmdcancellaspl", false);
    // The overlays are empty whenever the window opens: closing erased them.
    SetEnabled("mnusalvasplRosso", false);
    SetEnabled("mnusalvaSplBlu", false);
    ImpostaAperto(true);
}

void FrmSpl::Form_Unload(bool& cancel)
{
    // The SPL curve and its overlays belong to this window: reopening it
    // computes the curve again, without the overlays.
    DesignState& s = p_.stato;
    for (Curva* c : {&s.SplX, &s.SplY, &s.SplRossoX, &s.SplRossoY, &s.SplBluX, &s.SplBluY})
        c->clear();
    s.SplRossoPresente = s.SplBluPresente = false;
    s.MostraSplRosso = s.MostraSplBlu = false;
    FinestraGrafico::Form_Unload(cancel);
}

void FrmSpl::mnuimportaOverlay_Click()
{
    const StringTable& str = p_.str;
    DesignState& s = p_.stato;
    const auto percorso = p_.dialoghi.Apri(DialogoRispostaMisurata(str));
    if (!percorso)
        return;
    // The whole file is read and summed before anything changes: a file
    // refused (one with no record below 2000 Hz among them) leaves the
    // graph, the height and the controls as they were.
    std::string byte;
    ImportazioneSpl letta;
    ErroreFile e;
    if (!LeggiFileIntero(*percorso, MassimoByteMisura, byte, e.motivo) ||
        !ImportaRispostaSpl(byte, s.SplX, s.SplY, letta, e)) {
        p_.msg.show(str(135) + e.Testo(str), str(108), Icon::Critical);
        return;
    }
    importazione_ = std::move(letta);
    sommaInAttesa_ = true;
    s.ImportSplX = importazione_.ImportSplX;
    s.ImportSplY = importazione_.ImportSplY;
    // Green over the graph as it stands, with its grid's height; the new
    // height serves the next full drawing.
    Immagine& pic = grafico().image();
    DisegnaCurva(importazione_.ImportSplX, importazione_.ImportSplY, AltezzaSovrapposta(SovrapposizioniSpl(), pic),
                 pic, ColoreMisura);
    s.OffsetGraficoSpl = importazione_.OffsetGraficoSpl;
    SetEnabled("cmdsommaspl", true);
    SetEnabled("cmdcancellaspl", true);
    SetEnabled("mnuimportaOverlay", false);
}

void FrmSpl::cmdsommaspl_Click()
{
    // Storing a shown overlay again drops the sum with Add Graphics
    // (model/Sovrapposizioni): a sum dropped so is not drawn either.
    if (!sommaInAttesa_ || !Enabled("cmdsommaspl"))
        return;
    DesignState& s = p_.stato;
    const int H = importazione_.OffsetGraficoSpl;
    Immagine& pic = grafico().image();
    pic.Cls();
    DisegnaGrigliaSpl(H, *striscia().labels(), pic, striscia().image());
    DisegnaCurva2(s.SplX, s.SplY, H, pic, ColoreNero);
    DisegnaCurva(importazione_.SommaX, importazione_.SommaY, H, pic, ColoreSomma);
    DisegnaCurva(importazione_.ImportSplX, importazione_.ImportSplY, H, pic, ColoreMisura);
    importazione_ = {};
    sommaInAttesa_ = false;
    s.ImportSplX.clear();
    s.ImportSplY.clear();
    SetEnabled("cmdsommaspl", false);
    // The overlays on top of the sum.
    if (s.MostraSplRosso)
        DisegnaCurva(s.SplRossoX, s.SplRossoY, H, pic, ColoreRosso);
    if (s.MostraSplBlu)
        DisegnaCurva(s.SplBluX, s.SplBluY, H, pic, ColoreBlu);
}

void FrmSpl::cmdcancellaspl_Click()
{
    DesignState& s = p_.stato;
    double massimo = 0;
    for (double y : s.SplY)
        massimo = std::max(massimo, y);
    s.OffsetGraficoSpl = OffsetDaMassimo(massimo, 10);
    importazione_ = {};
    sommaInAttesa_ = false;
    SetEnabled("cmdcancellaspl", false);
    SetEnabled("cmdsommaspl", false);
    SetEnabled("mnuimportaOverlay", true);
    // Both overlays emptied, then the graph drawn again: grid and SPL curve.
    Modello m = p_.modello();
    SvuotaSovrapposizioni(m, SovrapposizioniSpl());
    RidisegnaGraficoSpl(m);
}

}  // namespace bw
