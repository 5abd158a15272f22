#include "model/files/DatiProgetto.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/box/Aria.h"
#include "model/box/CalcoliCassa.h"
#include "model/box/CalcoloParametri.h"
#include "model/fields/RegoleForma.h"
#include "model/state/DesignState.h"
#include "model/state/Messaggi.h"
#include "model/state/Numeri.h"

namespace bw {

const std::vector<CampoProgetto>& CampiDelFoglio()
{
    using D = DatiProgetto;
    using P = ParteProgetto;
    static const std::vector<CampoProgetto> campi = {
        {"txtproduttore", &D::txtproduttore, P::Sempre},
        {"txtmarca", &D::txtmarca, P::Sempre},
        {"txtmodello", &D::txtmodello, P::Sempre},
        {"txtdatifor", &D::txtdatifor, P::Sempre},
        {"txtdatacreaz", &D::txtdatacreaz, P::Sempre},
        {"txtcommento", &D::txtcommento, P::Sempre},
        {"txtpotenza", &D::txtpotenza, P::Sempre},
        {"txtimpedenza", &D::txtimpedenza, P::Sempre},
        {"txtsensibilita", &D::txtsensibilita, P::Sempre},
        {"txthg", &D::txthg, P::Sempre},
        {"txtxmax", &D::txtxmax, P::Sempre},
        {"txtrendimento", &D::txtrendimento, P::Sempre},
        {"txtle", &D::txtle, P::Sempre},
        {"cmbnumvc", &D::cmbnumvc, P::Sempre},
        {"txtzmax", &D::txtzmax, P::Sempre},
        {"txtzmin", &D::txtzmin, P::Sempre},
        {"txtfs", &D::txtfs, P::Sempre, "txtfstrasdu"},
        {"txtfl", &D::txtfl, P::Sempre},
        {"txtfh", &D::txtfh, P::Sempre},
        {"txtrvc", &D::txtrvc, P::Sempre},
        {"txtbw", &D::txtbw, P::Sempre},
        {"txtbl", &D::txtbl, P::Sempre},
        {"txtd", &D::txtd, P::Sempre},
        {"txtsd", &D::txtsd, P::Sempre},
        {"txtlces", &D::txtlces, P::Sempre},
        {"txtcmes", &D::txtcmes, P::Sempre},
        {"txtrmes", &D::txtrmes, P::Sempre},
        {"txtqmesin", &D::txtqmesin, P::Sempre, "txtqmes"},
        {"txtqes", &D::txtqes, P::Sempre},
        {"txtqts", &D::txtqts, P::Sempre},
        {"txtcms", &D::txtcms, P::Sempre},
        {"txtmms", &D::txtmms, P::Sempre},
        {"txtrms", &D::txtrms, P::Sempre},
        {"txtcas", &D::txtcas, P::Sempre},
        {"txtmas", &D::txtmas, P::Sempre},
        {"txtras", &D::txtras, P::Sempre},
        {"txtvas", &D::txtvas, P::Sempre},
        {"txtforo", &D::txtforo, P::Sempre},
        {"txtprof", &D::txtprof, P::Sempre},
        {"txtlagmagne", &D::txtlagmagne, P::Sempre},
        {"txtprofmag", &D::txtprofmag, P::Sempre},
        {"txtesterno", &D::txtesterno, P::Sempre},
        {"txtspesbordo", &D::txtspesbordo, P::Sempre},
        {"txtdiambob", &D::txtdiambob, P::Sempre},
        {"txtvolume", &D::txtvolume, P::Sempre},
        {"txttemperatura", &D::txttemperatura, P::Sempre},
        {"txtpressione", &D::txtpressione, P::Sempre},
        {"txtvelocita", &D::txtvelocita, P::Sempre},
        {"cmballi", &D::cmballi, P::Chiusa},
        {"cmbql", &D::cmbql, P::Reflex},
        {"cmbforma", &D::cmbforma, P::Blocco},
        {"cmbrappo", &D::cmbrappo, P::Blocco},
        {"txtl", &D::txtl, P::Blocco},
        {"txth", &D::txth, P::Blocco},
        {"txtp", &D::txtp, P::Blocco},
        {"txtld", &D::txtld, P::Blocco},
        {"txtboxvolume", &D::txtboxvolume, P::Blocco},
        {"cmbnumcond", &D::cmbnumcond, P::Reflex},
        {"txtlungmis", &D::txtlungmis, P::Reflex},
        {"txtlungappa", &D::txtlungappa, P::Reflex},
        {"cmbDoa", &D::cmbDoa, P::Reflex},
        {"txtareasez", &D::txtareasez, P::Reflex},
        {"txtseztot", &D::txtseztot, P::Reflex},
        {"txtminsv", &D::txtminsv, P::Reflex},
        {"txtb", &D::txtb, P::LatoB},
        {"cmbnumdriver", &D::cmbnumdriver, P::Blocco},
        {"txtvolnetto", &D::txtvolnetto, P::Blocco},
        {"txtingombro", &D::txtingombro, P::Blocco},
        {"txtvoloccu", &D::txtvoloccu, P::Blocco},
        {"txtfb", &D::txtfb, P::Blocco},
        {"txtfreriso", &D::txtfreriso, P::Blocco},
        {"txtvolappa", &D::txtvolappa, P::Sempre},
        {"cmbk", &D::cmbk, P::Sempre},
        {"cmbgradi", &D::cmbgradi, P::Trapezio},
    };
    return campi;
}

bool BloccoReflex(TipoBlocco b)
{
    switch (b) {
    case TipoBlocco::Nessuno:
    case TipoBlocco::Chiusa:
        return false;
    case TipoBlocco::Reflex:
        return true;
    }
    return false;
}

bool CampoNelFile(const DatiProgetto& d, const CampoProgetto& c)
{
    switch (c.parte) {
    case ParteProgetto::Sempre:
        return true;
    case ParteProgetto::Blocco:
        return d.blocco != TipoBlocco::Nessuno;
    case ParteProgetto::Chiusa:
    case ParteProgetto::Reflex:
    case ParteProgetto::LatoB:
        // The lines of one box type: each type says which it carries.
        switch (d.blocco) {
        case TipoBlocco::Nessuno:
            return false;
        case TipoBlocco::Chiusa:
            return c.parte == ParteProgetto::Chiusa;
        case TipoBlocco::Reflex:
            return c.parte == ParteProgetto::Reflex || (c.parte == ParteProgetto::LatoB && d.LatoB);
        }
        return false;
    case ParteProgetto::Trapezio:
        return FormaTrapezoidale(d.cmbforma);
    }
    return false;
}

bool FormaTrapezoidale(std::string_view cmbforma)
{
    return cmbforma == "Trapezoidal" || cmbforma == "Trapezoidale";
}

bool FormaPrismatica(std::string_view cmbforma)
{
    return cmbforma == "Prismatic" || cmbforma == "Prismatico";
}

bool ChiaveLatoB(std::string_view chiave)
{
    return chiave == "Side b" || chiave == "Lato b";
}

TipoBlocco BloccoDellaChiave(std::string_view chiave)
{
    if (chiave == "chi")
        return TipoBlocco::Chiusa;
    if (chiave == "ref")
        return TipoBlocco::Reflex;
    return TipoBlocco::Nessuno;
}

const char* ChiaveDelBlocco(TipoBlocco b)
{
    switch (b) {
    case TipoBlocco::Nessuno:
        return "";
    case TipoBlocco::Chiusa:
        return "chi";
    case TipoBlocco::Reflex:
        return "ref";
    }
    return "";
}

bool LatoBDaSalvare(FormaCondotto forma)
{
    // A port whose section comes from two sides has a side b to keep.
    return SezioneDaiLati(forma);
}

bool DataValida(std::string_view t)
{
    if (t.size() != 10)
        return false;
    auto cifre = [&](std::size_t da, std::size_t n, int& valore) {
        valore = 0;
        for (std::size_t i = da; i < da + n; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return false;
            valore = valore * 10 + (t[i] - '0');
        }
        return true;
    };
    int g, m, a;
    if (!cifre(0, 2, g) || !cifre(3, 2, m) || !cifre(6, 4, a))
        return false;
    // The separators are the system's: anything but a digit.
    if ((t[2] >= '0' && t[2] <= '9') || (t[5] >= '0' && t[5] <= '9'))
        return false;
    if (a < 1 || m < 1 || m > 12 || g < 1)
        return false;
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return g <= giorni[m - 1] + (m == 2 && bisestile ? 1 : 0);
}

void StatoNelProgetto(const DesignState& s, DatiProgetto& d)
{
    const bool cassa = d.blocco != TipoBlocco::Nessuno;
    d.ZmaxImpedenza = s.ZmaxImpedenza;
    d.FsImpedenza = s.FsImpedenza;
    d.CoeffK = s.CoeffK;
    d.DensitaAria = s.DensitaAria;
    d.EBP = s.EBP;
    d.NumDriver = s.NumDriver;
    d.NumCondotti = s.NumCondotti;
    // The levels of the curves on view: a re-design closes those graphs,
    // and so does the end of a project.
    d.SplMaxRiferimento = s.SplMaxAperto ? s.SplMaxRiferimento : 0;
    d.SplRiferimento = s.SplAperto ? s.SplRiferimento : 0;
    // Only a vented design has a -3 dB frequency of its own here; a closed
    // box designed after a vented one leaves the vented one's behind.
    d.F3Reflex = BloccoReflex(d.blocco) ? s.F3Reflex : 0;
    // Inner dimensions stay in the state from design to design: without a
    // box they are none of this project's.
    d.LarghezzaCassa = cassa ? s.LarghezzaCassa : 0;
    d.AltezzaCassa = cassa ? s.AltezzaCassa : 0;
    d.ProfonditaCassa = cassa ? s.ProfonditaCassa : 0;
    d.ProfonditaTrapezio = cassa ? s.ProfonditaTrapezio : 0;
    d.LarghezzaPosteriore = cassa ? s.LarghezzaPosteriore : 0;
    if (!cassa) {
        // The box page keeps the last design's texts through a Reset; the
        // two the tail writes without a box are those of a new sheet: no
        // apparent volume, and no trapezoid (the shape itself is written
        // only in a box block).
        d.txtvolappa.clear();
        d.cmbforma.clear();
    }
    d.Collegamento = s.Collegamento;
    d.Rs = s.Rs;
    d.SpessoreLegno = s.SpessoreLegno;
}

bool ParametriDelProgetto(const DatiProgetto& d, const CondizioniAria& aria, double& Qts, double& Vas)
{
    IngressiCalcolo in;
    in.daImpedenza = false;
    for (const char* campo : CampiLettiDaCalcola())
        for (const CampoProgetto& c : CampiDelFoglio())
            if (std::string_view(c.controllo) == campo)
                in.campi[campo] = d.*c.testo;
    in.Rs = d.Rs;
    in.DensitaAria = aria.DensitaAria;
    in.VelSuono = aria.VelSuono;
    // No imported curve: Fs and Zmax are the record's texts.
    const PianoCalcolo piano = PianificaDriver(std::move(in));
    if (piano.esito != EsitoCalcolo::Pronto)
        return false;
    Qts = piano.Qts;
    Vas = piano.Vas;
    return true;
}

void ApplicaStatoProgetto(const DatiProgetto& d, DesignState& s)
{
    // The air the design was made with, which the file carries in full: the
    // Settings page's formula gives a slightly other density for the same
    // temperature and pressure than a fresh sheet starts from, and the
    // ports would tune to another frequency in it.
    if (d.DensitaAria > 0 && std::isfinite(d.DensitaAria) && s.PressioneAtm > 0) {
        // The file keeps 15 significant digits: a density that is the air
        // formula's for the file's temperature and pressure to those digits
        // is that air, to its last digit, so that the box reopens as it was
        // designed.
        const double formula = DensitaDellAria(s.TempAria, s.PressioneAtm);
        s.DensitaAria = std::abs(d.DensitaAria - formula) <= 1e-13 * formula ? formula : d.DensitaAria;
        s.VelSuono = VelocitaDelSuono(s.PressioneAtm, s.DensitaAria);
    }
    s.BandaImpedenza = Val(d.txtbw);
    // The driver as Compute would have it from these fields: the Qts the
    // sheet shows is the driver's own, the box is designed with the
    // amplifier's output resistance in series with the coil.
    s.CasVasDerivato = 0;  // the file's Vas, which no air replaces
    if (!ParametriDelProgetto(d, s, s.Qts, s.Vas)) {
        s.Qts = Val(d.txtqts);
        s.Vas = Val(d.txtvas);
    }
    s.CassaProgettata = d.blocco;
    s.CoeffK = d.CoeffK;
    switch (d.blocco) {
    case TipoBlocco::Chiusa:
        s.TipoCassa = "ClosedBox";
        s.NumDriver = d.NumDriver;
        s.VbChiusa = Val(d.txtvolnetto) / 1000;
        s.VolApparenteChiusa = Val(d.txtvolappa) / 1000;
        break;
    case TipoBlocco::Reflex: {
        s.TipoCassa = "VentedBox";
        s.NumDriver = d.NumDriver;
        s.NumCondotti = d.NumCondotti;
        // The section of one port: the file holds it twice, as its own
        // text and as the diameter (or side a and side b) it gives, each
        // cut to seven characters, so the section saved lies at or above
        // each value read and within the digits of both. The larger of the
        // two reads back as both texts: a port sized again on Open (too
        // short for its walls, so tuned by no length) shows the diameter
        // typed, never 4.99999 for 5, and the section's text is the saved one.
        const double sezioneTesto = Val(d.txtareasez) / 10000;
        s.SezioneCondotto = std::max(sezioneTesto, SezioneDaiCampi(d.LatoB ? FormaCondotto::Rettangolare
                                                                           : FormaCondotto::Tondo,
                                                                  d.cmbDoa, d.txtb)
                                                       .value_or(sezioneTesto));
        s.VbReflex = Val(d.txtvolnetto) / 1000;
        // The apparent volume's text is cut to seven characters (three
        // significant digits for a box of a millilitre or so, the largest
        // double for a volume beyond it), while the net volume it comes from
        // keeps more (a typed volume as typed) and the filling factor is in
        // full: an apparent volume that is the net volume's, filled, to the
        // last character of its text is that volume in full, as the box was
        // designed with it, so that the ports tune the box as they did. A
        // text that is not (a file edited by hand) is taken as it stands.
        {
            const double apparente = VolumeApparenteReflex(s, s, s.VbReflex);
            s.VolApparenteReflex = std::isfinite(apparente) && FormattaNumero(apparente * 1000) == d.txtvolappa
                                       ? apparente
                                       : Val(d.txtvolappa) / 1000;
        }
        // The tuning and the losses the box was designed with (a save
        // writes no other losses than the design's): a port without a
        // length to tune by keeps the saved tuning.
        if (const double Fb = Val(d.txtfb); Fb > 0)
            s.Fb = Fb;
        if (const double QL = Val(d.cmbql); QL > 0)
            s.QL = QL;
        break;
    }
    case TipoBlocco::Nessuno:
        break;
    }
    s.EBP = d.EBP;
    s.F3Reflex = d.F3Reflex;
    s.LarghezzaCassa = d.LarghezzaCassa;
    s.AltezzaCassa = d.AltezzaCassa;
    s.ProfonditaCassa = d.ProfonditaCassa;
    if (FormaTrapezoidale(d.cmbforma)) {
        s.ProfonditaTrapezio = d.ProfonditaTrapezio;
        s.LarghezzaPosteriore = d.LarghezzaPosteriore;
    }
    s.Collegamento = d.Collegamento;
    s.Rs = d.Rs;
    s.SpessoreLegno = d.SpessoreLegno;
    s.FsImpedenza = 0;
    s.ZmaxImpedenza = 0;
}

}  // namespace bw
