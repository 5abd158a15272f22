// The filter tool's View, Delete and Cancel, its closing, the locking of
// its inputs, and what the box graph asks of it. View asks
// model/RispostaFiltro for the whole filter before it changes anything.
#include <QAction>
#include <QMenu>

#include "model/curves/GraficoCassa.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "model/tools/RegoleFiltri.h"
#include "model/tools/RispostaFiltro.h"
#include "platform/Colours.h"
#include "platform/Program.h"
#include "tools/FrmFiltri.h"

namespace bw {

namespace {

constexpr std::uint32_t GrigioBloccato = 0x00E0E0E0;
// The inputs, in the order they are locked and unlocked.
constexpr const char* Ingressi[] = {"cmballineamento", "cmbtipo", "cmbpendenza", "txtft",
                                    "txtFinf",         "cmbgain", "cmbQ"};

}  // namespace

void FrmFiltri::CollegaComandi()
{
    cmdvisualizza->Click = [this] { cmdvisualizza_Click(); };
    cmdcanc->Click = [this] { cmdcanc_Click(); };
    cmdannulla->Click = [this] { cmdannulla_Click(); };
}

void FrmFiltri::StatoModifica(bool modifica)
{
    SetEnabled("cmdvisualizza", modifica);
    SetEnabled("cmdcanc", !modifica);
    SetEnabled("cmdannulla", modifica);
    SetEnabled("mnusintesi", !modifica);
}

void FrmFiltri::cmdvisualizza_Click()
{
    DesignState& s = p_.stato;
    const std::string testoGuadagno = Text("cmbgain");
    Guadagno = static_cast<float>(Val(testoGuadagno));
    const double Q = Val(Text("cmbQ"));
    Ft = static_cast<float>(Val(Text("txtft")));
    Finf = static_cast<float>(Val(Text("txtFinf")));

    DatiFiltro d;
    d.Allineamento = Allineamento;
    d.TipoFiltro = TipoFiltro;
    d.OrdineFiltro = OrdineFiltro;
    d.Guadagno = Guadagno;
    d.Ft = Ft;
    d.Finf = Finf;
    d.Q = Q;
    PianoFiltro piano = PianificaFiltro(d);
    if (piano.esito != EsitoFiltro::Ok) {
        // Nothing is drawn or changed; the box at fault takes the focus.
        if (piano.messaggio)
            p_.msg.show(p_.str(piano.messaggio), p_.str(108), Icon::Critical, Buttons::OK);
        if (!piano.campo.empty())
            SetFocus(piano.campo);
        return;
    }

    // The phase graph shows the box phase without this filter: it goes, and
    // its next opening adds the filter's phase.
    if (Form* fase = p_.windows.findByName(NomeFinestra::frmFase); fase && !fase->container()->isHidden())
        fase->Unload();
    ApplicaFiltro(s, s, std::move(piano));
    Modello m = p_.modello();
    MostraFiltroSulGrafico(m);
    s.FiltroAttivo = true;
    StatoModifica(false);
    if (!PassivoDisponibile(testoGuadagno))
        SetEnabled("mnupassivo", false);
    Blocca();
    filtroMostrato_ = true;
}

void FrmFiltri::cmdcanc_Click()
{
    Modello m = p_.modello();
    TogliFiltroDalGrafico(m);
    StatoModifica(true);
    Sblocca();
    filtroMostrato_ = false;
}

void FrmFiltri::cmdannulla_Click()
{
    p_.stato.FiltroAttivo = false;
    Unload();
}

void FrmFiltri::Form_Unload(bool& cancel)
{
    // A filter shown goes with the tool, and the sums that hold it; the
    // overlays and a measured response the builder laid over the box graph
    // are not the tool's to take, and the phase graph shows the box phase
    // again.
    if (filtroMostrato_) {
        Modello m = p_.modello();
        ChiudiFiltroSulGrafico(m);
        filtroMostrato_ = false;
    }
    Form::Form_Unload(cancel);
}

void FrmFiltri::Blocca()
{
    for (const char* nome : Ingressi) {
        SetLocked(nome, true);
        SetBackColor(nome, GrigioBloccato);
    }
}

void FrmFiltri::Sblocca()
{
    for (const char* nome : Ingressi) {
        SetLocked(nome, false);
        SetBackColor(nome, ColoreSfondoFinestra);
    }
}

void FrmFiltri::DopoCancellaGrafico()
{
    StatoModifica(true);
    Show();
    Sblocca();
    filtroMostrato_ = false;
}

void RegistraFiltri(Program& p)
{
    auto filtri = [&p]() -> FrmFiltri& {
        return p.windows.get<FrmFiltri>([&p] { return new FrmFiltri(p); });
    };
    p.finestre.add(NomeFinestra::frmfiltri, [filtri]() -> Form& { return filtri(); });
    p.links.MostraFiltri.provide([filtri] { filtri().Show(); });
    p.links.FiltriDopoSomma.provide([filtri] { filtri().Show(); });
    p.links.FiltriDopoCancella.provide([filtri] { filtri().DopoCancellaGrafico(); });
}

}  // namespace bw
