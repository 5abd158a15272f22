// The inductance and capacitance tools' handlers: the frequency boxes' keys
// and Validate, Next with its checks, and each twin's computation on the
// tools' own impedance curve.
#include "tools/FrmValori.h"

#include <QAction>
#include <QString>

#include "model/tools/InduttanzaCapacita.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "model/fields/TastoNumerico.h"
#include "platform/NumericKeys.h"
#include "platform/Placement.h"
#include "platform/Program.h"

namespace bw {

// The common part of the two tools. titolo and descrizione are string table numbers that Form_Load
// looks up, for example 326 and 327 for FrmValf; the computation itself comes from each twin's
// Calcola.
FrmValori::FrmValori(Program& p, const char* nome, int titolo, int descrizione)
    : Form(p.windows, nome, FormKind::TopLevel), p_(p), titolo_(titolo), descrizione_(descrizione)
{
    Disponi();
    Collega();
}

void FrmValori::Collega()
{
    txtf1->KeyPress = [this](int& KeyAscii) { txtf1_KeyPress(KeyAscii); };
    txtf2->KeyPress = [this](int& KeyAscii) { txtf2_KeyPress(KeyAscii); };
    txtf1->Validate = [this](bool& Cancel) { txtf1_Validate(Cancel); };
    txtf2->Validate = [this](bool& Cancel) { txtf2_Validate(Cancel); };
    // Pasted text bypasses KeyPress, so it needs its own handler, with the same Standard variant
    // as the typed keys.
    for (TextBox* t : {txtf1, txtf2})
        t->Paste = [this](const std::string& prima, std::string& inserito, const std::string& dopo,
                          bool caduto, bool& Cancel) {
            PasteNumeric(Variante::Standard, prima, inserito, dopo, caduto, Cancel, p_.msg, p_.str);
        };
    cmdavanti->Click = [this] { cmdavanti_Click(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmValori::Form_Load()
{
    const StringTable& str = p_.str;
    setWindowTitle(QString::fromStdString(str(titolo_)));
    SetCaption("lbldescriz", str(descrizione_));
    SetCaption("lblf1", str(323));
    SetCaption("lblf2", str(324));
    SetCaption("cmdavanti", str(325));
    SetCaption("mnuchiudi", str(440));
    // Placed once every caption stands, so that its own size is the final one.
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
    txtf1->SetFocus();
}

void FrmValori::txtf1_KeyPress(int& KeyAscii)
{
    TastoNumerico(*txtf1, Variante::Standard, nullptr, p_.msg, p_.str, KeyAscii);
}

void FrmValori::txtf2_KeyPress(int& KeyAscii)
{
    TastoNumerico(*txtf2, Variante::Standard, nullptr, p_.msg, p_.str, KeyAscii);
}

void FrmValori::txtf1_Validate(bool& Cancel)
{
    RefuseEmptyOrZero(*txtf1, Cancel, p_.msg, p_.str);
}

void FrmValori::txtf2_Validate(bool& Cancel)
{
    RefuseEmptyOrZero(*txtf2, Cancel, p_.msg, p_.str);
}

// The pair is checked, stored, computed and reported, in that order. The window closes only when
// Calcola asks for it; every other outcome leads back to F1 for another try.
void FrmValori::cmdavanti_Click()
{
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    if (const std::optional<Avviso> a = ControllaFrequenze(txtf1->Text(), txtf2->Text(), str)) {
        p_.msg.show(a->testo, a->titolo, a->icona, Buttons::OK);
        AltreFrequenze();
        return;
    }
    // Stored only after the check, so a refused pair leaves the earlier frequencies in the state.
    // Calcola reads them from there and not from the boxes, so both must be written before it
    // runs.
    s.Freq1 = Val(txtf1->Text());
    s.Freq2 = Val(txtf2->Text());
    const Esito e = Calcola();
    p_.msg.show(e.avviso.testo, e.avviso.titolo, e.avviso.icona, Buttons::OK);
    if (e.chiudi)
        Unload();
    else
        AltreFrequenze();
}

void FrmValori::AltreFrequenze()
{
    // The window stays, ready for two other frequencies: F1 again, its
    // text selected as on any entry.
    txtf1->SetFocus();
}

void FrmValori::mnuchiudi_Click()
{
    Unload();
}

FrmValf::FrmValf(Program& p) : FrmValori(p, NomeFinestra::frmvalf, 326, 327) {}

// Zero marks that no computation has given a result since the window was loaded; Calcola then
// replaces it with the ohms found or with -1.
void FrmValf::Form_Load()
{
    FrmValori::Form_Load();
    p_.stato.Resistenza = 0;
}

// Works on the tools' impedance curve between the two stored frequencies and returns the notice to
// show, together with whether the window may close.
FrmValori::Esito FrmValf::Calcola()
{
    DesignState& s = p_.stato;
    const RisultatoInduttanza r = CalcolaInduttanza(s.ImpedenzaStrumentiX, s.ImpedenzaStrumentiY, s.Freq1, s.Freq2);
    switch (r.esito) {
    case EsitoComponente::Calcolato:
        s.Resistenza = r.Ohm;
        break;
    case EsitoComponente::SoloInduttanza:
    case EsitoComponente::Errore:
        s.Resistenza = -1;  // no resistance found
        break;
    // These outcomes leave Resistenza as the last try left it: 0 on a first try, but still -1 if
    // an earlier try in the same window found only an inductance.
    case EsitoComponente::FuoriIntervallo:
    case EsitoComponente::Rifiutato:
        break;
    }
    // An inductance without a resistance is reported too, yet the window stays, since only
    // Calcolato closes it.
    return {AvvisoInduttanza(r, p_.str), r.esito == EsitoComponente::Calcolato};
}

FrmValc::FrmValc(Program& p) : FrmValori(p, NomeFinestra::frmvalc, 321, 322) {}

// The state is only read here: the capacitance reaches the user through the notice and is not
// stored, and Resistenza is left alone.
FrmValori::Esito FrmValc::Calcola()
{
    const DesignState& s = p_.stato;
    const RisultatoCapacita r = CalcolaCapacita(s.ImpedenzaStrumentiX, s.ImpedenzaStrumentiY, s.Freq1, s.Freq2);
    return {AvvisoCapacita(r, p_.str), r.esito == EsitoComponente::Calcolato};
}

// The twins have separate names but share Freq1 and Freq2 in the state. Next writes both just
// before it computes, so neither tool works with frequencies left by the other.
void RegistraValori(Program& p)
{
    p.finestre.add(NomeFinestra::frmvalf, [&p]() -> Form& {
        return p.windows.get<FrmValf>([&] { return new FrmValf(p); });
    });
    p.finestre.add(NomeFinestra::frmvalc, [&p]() -> Form& {
        return p.windows.get<FrmValc>([&] { return new FrmValc(p); });
    });
}

}  // namespace bw
