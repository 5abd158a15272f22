// The add-delay window's handlers: the option rule, the delay fields' keys,
// Validate and LostFocus, and Add, Cancel and Close.
#include "tools/FrmSommaDelay.h"

#include <QAction>
#include <QMdiArea>

#include "model/tools/GraficoSfasamento.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "model/tools/Sfasamento.h"
#include "platform/Program.h"
#include "platform/NumericKeys.h"

namespace bw {

namespace {

// Both colours have three equal bytes, so the order of red and blue makes no difference.
constexpr std::uint32_t Bianco = 0xFFFFFF;
constexpr std::uint32_t GrigioChiaro = 0xE0E0E0;

}  // namespace

// Disponi must come first: Collega dereferences the controls it creates.
FrmSommaDelay::FrmSommaDelay(Program& p) : Form(p.windows, NomeFinestra::frmsommadelay, FormKind::MdiChild), p_(p)
{
    Disponi();
    Collega();
}

void FrmSommaDelay::Collega()
{
    for (TextBox* t : {txtfase1, txtfase2})
        ConnectNumericKeys(*t, Variante::Standard, nullptr, p_.msg, p_.str);
    txtfase1->Validate = [this](bool& Cancel) { txtfase1_Validate(Cancel); };
    txtfase2->Validate = [this](bool& Cancel) { txtfase2_Validate(Cancel); };
    txtfase1->LostFocus = [this] { txtfase1_LostFocus(); };
    txtfase2->LostFocus = [this] { txtfase2_LostFocus(); };
    opt1->Click = [this] { opt1_Click(); };
    opt2->Click = [this] { opt2_Click(); };
    cmdsfasadelay->Click = [this] { cmdsfasadelay_Click(); };
    cmdannulla->Click = [this] { cmdannulla_Click(); };
    cmdchiudi->Click = [this] { cmdchiudi_Click(); };
    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
}

void FrmSommaDelay::Form_Load()
{
    const StringTable& str = p_.str;
    setWindowTitle(QString::fromStdString(str(308)));
    SetCaption("opt1", str(309));
    SetCaption("cmdsfasadelay", str(310));
    SetCaption("cmdannulla", str(311));
    SetCaption("cmdchiudi", str(312));
    SetCaption("mnuchiudi", str(441));
    // Centred in the frame's client area.
    QWidget* w = container();
    // The size is settled first because the centring uses it. In an area 1000 wide a window of 400
    // goes to x = 300; one of 1100 would give -50, and the max with 0 keeps its left edge in view.
    w->resize(w->sizeHint());
    if (QMdiArea* area = p_.windows.mdiArea())
        w->move(std::max(0, (area->width() - w->width()) / 2), std::max(0, (area->height() - w->height()) / 2));
    opt2->SetValue(true);
    Scegli(2);
    cmdannulla->setEnabled(false);
}

// Any value but 1 chooses sequence 2. Both fields share the one RitardoMs, so changing the option
// carries the same delay over to the other field.
void FrmSommaDelay::Scegli(int s)
{
    TextBox* scelto = s == 1 ? txtfase1 : txtfase2;
    TextBox* altro = s == 1 ? txtfase2 : txtfase1;
    scelto->setEnabled(true);
    altro->setEnabled(false);
    SetBackColor(scelto->objectName().toStdString(), Bianco);
    SetBackColor(altro->objectName().toStdString(), GrigioChiaro);
    (s == 1 ? opt1 : opt2)->SetValue(true);
    // Emptying this field does not lose the delay, since LostFocus ignores an empty text.
    altro->SetText("");
    scelto->SetText(FormattaNumero(p_.stato.RitardoMs));
}

void FrmSommaDelay::opt1_Click()
{
    Scegli(1);
}

void FrmSommaDelay::opt2_Click()
{
    Scegli(2);
}

void FrmSommaDelay::txtfase1_Validate(bool& Cancel)
{
    RefuseEmptyOrZero(*txtfase1, Cancel, p_.msg, p_.str);
}

void FrmSommaDelay::txtfase2_Validate(bool& Cancel)
{
    RefuseEmptyOrZero(*txtfase2, Cancel, p_.msg, p_.str);
}

// Add takes the delay from the state and not from the field, so a typed value counts only once
// this has run. An empty field leaves the previous delay in force.
void FrmSommaDelay::LostFocus(TextBox& t)
{
    if (!t.Text().empty())
        p_.stato.RitardoMs = Val(t.Text());
}

void FrmSommaDelay::txtfase1_LostFocus()
{
    LostFocus(*txtfase1);
}

void FrmSommaDelay::txtfase2_LostFocus()
{
    LostFocus(*txtfase2);
}

// At most one of the two replacement arguments is set, chosen by sequenza_; with a null curve both
// sequences are drawn with their own phase.
void FrmSommaDelay::Ridisegna(const Curva* sostituita)
{
    Immagine& pic = p_.finestre.Picture(NomeFinestra::frmFaseSh, "pctgrafFase");
    RidisegnaSfasamento(p_.stato, p_.stato, pic, sequenza_ == 1 ? sostituita : nullptr,
                        sequenza_ == 2 ? sostituita : nullptr, false);
}

void FrmSommaDelay::cmdsfasadelay_Click()
{
    DesignState& s = p_.stato;
    // Set before Ridisegna, which reads it to place the curve. Cancel and Close use it as well, so
    // they act on the sequence of the last Add even if the other option has been chosen since.
    sequenza_ = opt2->Value() ? 2 : 1;
    const Curva& freq = sequenza_ == 2 ? s.SeqFreq2 : s.SeqFreq1;
    const Curva& fase = sequenza_ == 2 ? s.SeqFase2 : s.SeqFase1;
    // The bw:: is needed because the member function of the same name hides the free one. The
    // delay is worked out from the phase in the state, which Add leaves as it was, so a second Add
    // after a Cancel does not pile up on the first.
    faseRitardata_ = bw::FaseRitardata(freq, fase, s.RitardoMs);
    Ridisegna(&faseRitardata_);
    s.CurvaSpostata = sequenza_ == 2 ? "Magenta" : "Nero";
    cmdsfasadelay->setEnabled(false);
    cmdannulla->setEnabled(true);
}

// sequenza_ keeps its value here, so a Close that follows hands TieniRitardo a copy of the
// sequence's own phase.
void FrmSommaDelay::cmdannulla_Click()
{
    const DesignState& s = p_.stato;
    faseRitardata_ = sequenza_ == 2 ? s.SeqFase2 : s.SeqFase1;
    Ridisegna(nullptr);
    cmdsfasadelay->setEnabled(true);
    cmdannulla->setEnabled(false);
}

void FrmSommaDelay::cmdchiudi_Click()
{
    // Only a phase this window made, of the sequence's length, is kept;
    // otherwise Close is the Close menu.
    if (sequenza_ != 0)
        TieniRitardo(p_.stato, sequenza_, faseRitardata_);
    Unload();
}

// Unlike the Close button this skips TieniRitardo, so a phase delayed by Add is dropped with the
// window.
void FrmSommaDelay::mnuchiudi_Click()
{
    Unload();
}

void RegistraSommaDelay(Program& p)
{
    // Only the recipe is registered; the window is made when it is asked for. The lambda holds p
    // by reference, so the Program must outlive the registration.
    p.finestre.add(NomeFinestra::frmsommadelay, [&p]() -> Form& {
        return p.windows.get<FrmSommaDelay>([&p] { return new FrmSommaDelay(p); });
    });
}

}  // namespace bw
