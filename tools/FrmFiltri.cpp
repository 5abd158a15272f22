// The filter tool's Load, the rules of its boxes and its menus. What each
// rule does is in model/RegoleFiltri; here it is applied to the rows.
#include "tools/FrmFiltri.h"

#include <QAction>
#include <QMenu>

#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "model/tools/RegoleFiltri.h"
#include "model/tools/RispostaFiltro.h"
#include "platform/Placement.h"
#include "platform/Program.h"
#include "platform/NumericKeys.h"

namespace bw {

FrmFiltri::FrmFiltri(Program& p) : Form(p.windows, NomeFinestra::frmfiltri, FormKind::TopLevel), p_(p)
{
    Disponi();
    CollegaCampi();
    CollegaComandi();
}

void FrmFiltri::CollegaCampi()
{
    cmballineamento->Click = [this] { cmballineamento_Click(); };
    cmballineamento->LostFocus = [this] { cmballineamento_LostFocus(); };
    cmbtipo->Click = [this] { cmbtipo_Click(); };
    cmbtipo->LostFocus = [this] { cmbtipo_LostFocus(); };
    cmbpendenza->Click = [this] { cmbpendenza_Click(); };
    cmbpendenza->LostFocus = [this] { cmbpendenza_LostFocus(); };
    // A list choice runs no Change: both set the gain.
    cmbgain->Change = [this] { cmbgain_Change(); };
    cmbgain->Click = [this] { cmbgain_Change(); };
    // The numeric key rule; the gain may be negative.
    ConnectNumericKeys(*cmbQ, Variante::Standard, nullptr, p_.msg, p_.str);
    ConnectNumericKeys(*txtft, Variante::Standard, nullptr, p_.msg, p_.str);
    ConnectNumericKeys(*txtFinf, Variante::Standard, nullptr, p_.msg, p_.str);
    ConnectNumericKeys(*cmbgain, Variante::ConSegno, nullptr, p_.msg, p_.str);
    for (TextBox* box : {txtft, txtFinf})
        box->Validate = [this, box](bool& Cancel) { txtfrequenza_Validate(*box, Cancel); };

    QObject::connect(mnuchiudi, &QAction::triggered, this, [this] { mnuchiudi_Click(); });
    QObject::connect(mnucalcolatrice, &QAction::triggered, this, [this] { mnucalcolatrice_Click(); });
    QObject::connect(mnuguida, &QAction::triggered, this, [this] { mnuguida_Click(); });
    QObject::connect(mnuinformazioni, &QAction::triggered, this, [this] { mnuinformazioni_Click(); });
}

void FrmFiltri::Form_Load()
{
    const StringTable& str = p_.str;
    CenterOnFrame(*this, p_.windows, Centring::OnFrame);
    setWindowTitle(QString::fromStdString(str(257)));
    const std::pair<const char*, int> didascalie[] = {
        {"lblallineamento", 258}, {"lbltipo", 259},      {"lblQ", 260},           {"lblpendenza", 261},
        {"lblft", 262},           {"lblFh", 263},        {"lblboost", 264},       {"cmdvisualizza", 265},
        {"cmdcanc", 266},         {"cmdannulla", 267},   {"mnuchiudi", 452},      {"mnusintesi", 449},
        {"mnupassivo", 450},      {"mnuattivo", 451},    {"mnucalcolatrice", 414}, {"mnuguida", 415},
        {"mnuinformazioni", 416},
    };
    for (const auto& [nome, id] : didascalie)
        SetCaption(nome, str(id));

    // The remembered inputs, from the boxes as designed.
    Allineamento = Text("cmballineamento");
    TipoFiltro = Text("cmbtipo");
    OrdineFiltro = OrdineDaPendenza(Text("cmbpendenza")).value_or(OrdineFiltro);
    Guadagno = static_cast<float>(Val(Text("cmbgain")));
    Ft = static_cast<float>(Val(Text("txtft")));
    Finf = static_cast<float>(Val(Text("txtFinf")));

    for (const char* nome : {"lblFh", "txtFinf", "lblQ", "cmbQ", "cmdcanc", "mnusintesi"})
        SetEnabled(nome, false);
    filtroMostrato_ = false;
}

// --- Alignment, type, slope, gain -------------------------------------------------------

void FrmFiltri::cmballineamento_Click()
{
    const std::string a = Text("cmballineamento");
    const std::optional<RigaAllineamento> r = RegolaAllineamento(a);
    if (!r)
        return;
    using T = RigaAllineamento::Tipi;
    SetText("cmbQ", r->testoQ);
    Allineamento = a;
    SetVisible("cmbpendenza", r->pendenzaVisibile);
    SetVisible("lblpendenza", r->pendenzaVisibile);
    switch (r->tipi) {
    case T::ConPassaBanda:
        if (cmbtipo->ListCount() == 2)
            cmbtipo->AddItem("Band Pass");
        break;
    case T::SenzaPassaBanda:
        if (cmbtipo->ListCount() == 3) {
            cmbtipo->SetListIndex(0);  // the type rule makes it a low pass
            cmbtipo->RemoveItem(2);
        }
        break;
    case T::SoloPassaBasso:
        // The type shown is the type View computes with.
        cmbtipo->SetListIndex(0);
        break;
    }
    SetVisible("cmbtipo", r->tipi != T::SoloPassaBasso);
    SetVisible("lbltipo", r->tipi != T::SoloPassaBasso);
    SetEnabled("lblQ", r->QAbilitato);
    SetEnabled("cmbQ", r->QAbilitato);
    if (r->ftAbilitato) {
        SetEnabled("txtft", true);
        SetEnabled("lblft", true);
    }
    for (const char* nome : {"txtFinf", "lblFh", "lblfhi"})
        SetVisible(nome, r->inferioreVisibile);
    SetCaption("lblft", p_.str(r->didascaliaFt));
}

void FrmFiltri::cmbtipo_Click()
{
    const std::string t = Text("cmbtipo");
    const std::optional<RigaTipo> r = RegolaTipo(t);
    if (!r)
        return;
    TipoFiltro = t;
    SetEnabled("lblFh", r->inferiore);
    SetEnabled("txtFinf", r->inferiore);
    SetEnabled("lblft", r->superiore);
    SetEnabled("txtft", r->superiore);
}

void FrmFiltri::cmbpendenza_Click()
{
    if (const std::optional<int> n = OrdineDaPendenza(Text("cmbpendenza")))
        OrdineFiltro = *n;
}

void FrmFiltri::cmbgain_Change()
{
    Guadagno = static_cast<float>(Val(Text("cmbgain")));
}

// --- Leaving a box -------------------------------------------------------------------

void FrmFiltri::LasciaCombo(Combo& box, const char* predefinito, bool avvisaZero, void (FrmFiltri::*regola)(),
                            const std::string& inUso)
{
    std::vector<std::string> voci;
    for (int i = 0; i < box.ListCount(); ++i)
        voci.push_back(box.List(i));
    const UscitaCombo u = bw::LasciaCombo(box.Text(), voci, predefinito, avvisaZero);
    if (u.messaggio)
        p_.msg.show(p_.str(u.messaggio), p_.str(108), Icon::Critical, Buttons::OK);
    box.SetText(u.testo);
    // Typed, or put back: the entry's rule runs as for a choice from the
    // list, when it is not the entry in use already (passing through the
    // alignment box must not put the Q back to its default).
    if (u.testo != inUso)
        (this->*regola)();
}

void FrmFiltri::cmballineamento_LostFocus()
{
    LasciaCombo(*cmballineamento, "Butterworth", false, &FrmFiltri::cmballineamento_Click, Allineamento);
}

void FrmFiltri::cmbtipo_LostFocus()
{
    // With a shelf the list holds no band pass: a typed one goes back to a
    // low pass, as any text outside the list does.
    LasciaCombo(*cmbtipo, "Low Pass", false, &FrmFiltri::cmbtipo_Click, TipoFiltro);
}

void FrmFiltri::cmbpendenza_LostFocus()
{
    const std::size_t n = static_cast<std::size_t>(OrdineFiltro - 1);
    LasciaCombo(*cmbpendenza, "12 dB/Oct", true, &FrmFiltri::cmbpendenza_Click,
                n < VociPendenza.size() ? VociPendenza[n] : std::string());
}

void FrmFiltri::txtfrequenza_Validate(TextBox& box, bool& Cancel)
{
    if (FrequenzaRifiutata(box.Text())) {
        p_.msg.show(p_.str(MessaggioValoreZero), p_.str(108), Icon::Critical, Buttons::OK);
        Cancel = true;
    }
}

// --- Menus ---------------------------------------------------------------------------

void FrmFiltri::mnuchiudi_Click()
{
    Unload();
}

void FrmFiltri::mnucalcolatrice_Click()
{
    p_.finestre.Show(NomeFinestra::frmcalcolatrice);
}

void FrmFiltri::mnuguida_Click()
{
    p_.help.showHelpFile(PathInProgram(p_.programFolder, "\\guida.hlp"));
}

void FrmFiltri::mnuinformazioni_Click()
{
    p_.finestre.Show(NomeFinestra::frmAbout);
}

}  // namespace bw
