// The Project Options dialog's Load, its keys, its leave rules, OK and Close.
#include "app/FrmOpzioni.h"

#include <QAction>

#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "platform/Placement.h"
#include "platform/Program.h"
#include "platform/NumericKeys.h"
#include "sheet/Frmthsm.h"

namespace bw {

FrmOpzioni::FrmOpzioni(Program& p) : Form(p.windows, NomeFinestra::frmopzioni, FormKind::TopLevel), p_(p)
{
    Disponi();
    Collega();
}

void FrmOpzioni::Collega()
{
    // Rs takes a decimal number, the thickness whole millimetres (a point
    // is let through: 18.5 is rounded by OK). Enter moves on by a Tab.
    ConnectNumericKeys(*txtrs, Variante::Standard, nullptr, p_.msg, p_.str);
    ConnectNumericKeys(*txtspessore, Variante::Intera, nullptr, p_.msg, p_.str);
    txtrs->Validate = [this](bool& Cancel) { txtrs_Validate(Cancel); };
    txtspessore->Validate = [this](bool& Cancel) { txtspessore_Validate(Cancel); };
    cmdok->Click = [this] { cmdok_Click(); };
    // Tab enters the wiring at the option chosen; the arrow keys move among them.
    for (OptionButton* o : {optbiamp, optparallelo, optserie})
        o->Click = [this] { FermataTab(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmOpzioni::CaricaDidascalie()
{
    const StringTable& str = p_.str;
    setWindowTitle(QString::fromStdString(str(299)));
    SetCaption("fracollegamento", str(300));
    SetCaption("lblcollegamento", str(301));
    SetCaption("optbiamp", str(302));
    SetCaption("optparallelo", str(303));
    SetCaption("optserie", str(304));
    SetCaption("fraRsorgente", str(305));
    SetCaption("fraspessore", str(306));
    SetCaption("lblspessore", str(307));
    SetCaption("mnuchiudi", str(442));
}

void FrmOpzioni::Form_Load()
{
    CaricaDidascalie();
    MostraOpzioni();
    // Placed once every text stands, so that its own size is the final one.
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
}

void FrmOpzioni::MostraOpzioni()
{
    mostrati_ = OpzioniMostrate(p_.stato);
    OptionButton* scelto = mostrati_.collegamento == "biamp"      ? optbiamp
                           : mostrati_.collegamento == "parallel" ? optparallelo
                           : mostrati_.collegamento == "series"   ? optserie
                                                                  : nullptr;
    // None selected is a state the buttons reach only by code.
    for (OptionButton* o : {optbiamp, optparallelo, optserie}) {
        o->setAutoExclusive(false);
        o->SetValue(o == scelto);
        o->setAutoExclusive(true);
    }
    FermataTab();
    txtrs->SetText(mostrati_.rs);
    txtspessore->SetText(mostrati_.spessore);
}

void FrmOpzioni::FermataTab()
{
    const bool nessuno = !optbiamp->Value() && !optparallelo->Value() && !optserie->Value();
    for (OptionButton* o : {optbiamp, optparallelo, optserie})
        o->TabStop = o->Value() || (nessuno && o == optbiamp);
}

std::string FrmOpzioni::CollegamentoScelto() const
{
    if (optbiamp->Value())
        return "biamp";
    if (optparallelo->Value())
        return "parallel";
    if (optserie->Value())
        return "series";
    return {};
}

void FrmOpzioni::cmdok_Click()
{
    const TestiOpzioni ora{CollegamentoScelto(), txtrs->Text(), txtspessore->Text()};
    const PianoOpzioni piano = PianificaOpzioni(ora, mostrati_, p_.stato);
    if (piano.messaggio != 0) {
        // Nothing written; the dialog stays open.
        p_.msg.show(p_.str(piano.messaggio), p_.str(108), Icon::Critical, Buttons::OK);
        return;
    }
    // The design on the sheet is the one the project saves: a new amplifier
    // resistance reaches it at once. A box that cannot be re-designed with
    // it keeps the old one, and the dialog stays open.
    if (piano.Rs != p_.stato.Rs)
        if (Frmthsm* foglio = p_.windows.find<Frmthsm>(); foglio && p_.windows.isLoaded(*foglio))
            if (!foglio->RsCambiata(piano.Rs))
                return;
    ApplicaOpzioni(piano, p_.stato);
    // The options are saved with the project: a change asks for saving,
    // while a design sheet holds one.
    if (piano.cambiato && p_.finestre.Caricata(NomeFinestra::frmthsm)) {
        Modello m = p_.modello();
        SegnaModificato(m);
    }
    Unload();
}

void FrmOpzioni::mnuchiudi_Click()
{
    Unload();
}

void FrmOpzioni::RifiutaZero(TextBox& box, bool& Cancel)
{
    if (Val(box.Text()) == 0) {
        p_.msg.show(p_.str(125), p_.str(108), Icon::Critical, Buttons::OK);
        Cancel = true;
    }
}

void FrmOpzioni::txtrs_Validate(bool& Cancel)
{
    RifiutaZero(*txtrs, Cancel);
}

void FrmOpzioni::txtspessore_Validate(bool& Cancel)
{
    RifiutaZero(*txtspessore, Cancel);
}

void RegistraOpzioni(Program& p)
{
    p.finestre.add(NomeFinestra::frmopzioni, [&p]() -> Form& {
        return p.windows.get<FrmOpzioni>([&p] { return new FrmOpzioni(p); });
    });
    p.finestre.opzioniProgettoCambiate = [&p] {
        if (FrmOpzioni* f = p.windows.find<FrmOpzioni>(); f && p.windows.isLoaded(*f))
            f->MostraOpzioni();
    };
}

}  // namespace bw
