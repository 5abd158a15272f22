#include "model/files/FileProgetto.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/box/Aria.h"
#include "model/box/CassaChiusa.h"
#include "model/fields/CampiFoglio.h"
#include "model/files/FileTesto.h"
#include "model/files/RigheProgetto.h"
#include "model/state/Messaggi.h"
#include "model/state/Numeri.h"
#include "model/state/ValoriProgetto.h"
#include "model/files/ValoriProgetto.h"

namespace bw {

namespace {

using namespace righe_progetto;

constexpr int RigaFs = 18;
constexpr int RigaQts = 31;
constexpr int RigaVas = 38;
constexpr int RigaTemperatura = 47;
constexpr int RigaPressione = 48;

// The filling factors of the sheet's list, from an empty box to a full one.
constexpr double FattoriK[] = {1.400823478, 1.27272727, 1.166666666, 1.120658782, 1.050617609};

const char* const Collegamenti[] = {"biamp", "parallel", "series"};

// --- Reading ---------------------------------------------------------------

std::string Citato(std::string_view s)
{
    return "\"" + CitaTesto(s) + "\"";
}

// "dd/mm/yyyy" from the characters the date is always taken from (the day,
// the month, the year, whatever stands between), or empty when they make no
// date.
std::string DataDelFile(std::string_view v)
{
    if (v.size() < 10)
        return {};
    std::string data = std::string(v.substr(0, 2)) + "/" + std::string(v.substr(3, 2)) + "/" +
                       std::string(v.substr(6, 4));
    return DataValida(data) ? data : std::string();
}

// A count or a thickness rounded to the nearest integer (a half to the even
// one), or nothing when it lies outside [minimo, massimo].
bool InteroInIntervallo(double v, int minimo, int massimo, int& n)
{
    if (!(v > minimo - 1.0 && v < massimo + 1.0))
        return false;
    n = static_cast<int>(std::nearbyint(v));
    return n >= minimo && n <= massimo;
}

// What a full number of the design state may be: a size, a frequency or a
// resistance is never negative; a level may be.
enum class Segno { NonNegativo, Qualsiasi };

class Lettore {
public:
    Lettore(std::vector<std::string_view> righe, ErroreFile& e) : righe_(std::move(righe)), e_(e) {}

    // The line number of the line read last.
    int Numero() const { return static_cast<int>(i_); }
    bool Finito() const { return i_ >= righe_.size(); }
    // The next line without taking it; empty at the end.
    std::string_view Prossima() const { return Finito() ? std::string_view() : righe_[i_]; }
    bool ProssimaInizia(std::string_view prefisso) const
    {
        return !Finito() && righe_[i_].substr(0, prefisso.size()) == prefisso;
    }

    // Takes the next line, which must begin with `chiave`; its value (the
    // rest of the line) into `valore`.
    bool Valore(std::string_view chiave, std::string& valore, std::string_view alternativa = {},
                const char* predefinito = nullptr)
    {
        const std::string_view r = Finito() ? std::string_view() : righe_[i_];
        if (Finito() || r.substr(0, chiave.size()) != chiave) {
            // "a line beginning with "Ld=" or "BoxVolume="" was expected.
            std::vector<Motivo> chiavi;
            if (!alternativa.empty())
                chiavi.emplace_back(Citato(alternativa));
            chiavi.emplace_back(Citato(chiave));
            return Atteso(Motivo(757, {ElencoAlternative(std::move(chiavi))}));
        }
        valore = std::string(r.substr(chiave.size()));
        ++i_;
        ValoreLetto v;
        v.riga = Numero();
        v.chiave = std::string(chiave);
        v.campo = &valore;
        v.predefinito = predefinito;
        letti_.push_back(std::move(v));
        return true;
    }
    // A full number of the design state: its text into `testo`.
    bool Pieno(std::string_view chiave, std::string& testo, Segno segno, std::string_view alternativa = {})
    {
        std::string v;
        if (!Valore(chiave, v, alternativa))
            return false;
        // Checked as a number, not as a field.
        letti_.back().campo = nullptr;
        letti_.back().numero = v;
        letti_.back().negativoAmmesso = segno == Segno::Qualsiasi;
        testo = std::move(v);
        return true;
    }
    bool Valore(std::string_view chiave, double& numero, Segno segno)
    {
        std::string v;
        if (!Pieno(chiave, v, segno))
            return false;
        numero = Val(v);
        return true;
    }
    // Takes the next line, whatever it is.
    std::string_view Prendi() { return righe_[i_++]; }
    // A field's value taken by Prendi, for the checks.
    void Registra(const std::string* testo, std::string chiave)
    {
        ValoreLetto v;
        v.riga = Numero();
        v.chiave = std::move(chiave);
        v.campo = testo;
        letti_.push_back(std::move(v));
    }

    // Every value read, for ControllaValoriProgetto.
    const std::vector<ValoreLetto>& Letti() const { return letti_; }

    bool Errore(int riga, Motivo motivo)
    {
        e_ = {riga, std::move(motivo)};
        return false;
    }
    // The next line is not the one expected (`attesa`), or the file ended
    // before it.
    bool Atteso(Motivo attesa)
    {
        const int riga = static_cast<int>(i_) + 1;
        // "the file ends before this line; ... was expected", or "... was
        // expected, the file has ..."
        if (Finito())
            return Errore(riga, Motivo(758, {std::move(attesa)}));
        return Errore(riga, Motivo(759, {std::move(attesa), Citato(righe_[i_])}));
    }

private:
    std::vector<std::string_view> righe_;
    std::size_t i_ = 0;
    ErroreFile& e_;
    std::vector<ValoreLetto> letti_;
};

// Where each value that is checked after the parse came from.
struct Posizioni {
    int Alignment = 0, W = 0, H = 0, D = 0, Ld = 0, BoxVolume = 0, VentNum = 0, MeasuredVent = 0,
        ApparentVent = 0, DiamOSideA = 0, SectArea1Vent = 0, SectAreaTot = 0, MinAreaSect = 0,
        LatoB = 0, DriversNum = 0, NetVolume = 0, OccupiedVol = 0, DriverVol = 0, ApparentVol = 0,
        Kinternal = 0, WidthPrism = 0, HeightPrism = 0, DepthPrism = 0, DepthPrismTrapez = 0,
        WidthRearPrism = 0, WooferWiring = 0, WoodThickness = 0;
    std::string kinternal, wiring, thickness, widthPrism, heightPrism, depthPrism, depthTrapez,
        widthRear;
};

bool LeggiBlocco(Lettore& l, D& d, Posizioni& p)
{
    const bool reflex = BloccoReflex(d.blocco);
    switch (d.blocco) {
    case TipoBlocco::Nessuno:
        break;
    case TipoBlocco::Chiusa:
        if (!l.Valore("Alignment=", d.cmballi))
            return false;
        p.Alignment = l.Numero();
        break;
    case TipoBlocco::Reflex:
        if (!l.Valore("Ql=", d.cmbql))
            return false;
        break;
    }
    if (!l.Valore("BoxShape=", d.cmbforma) || !l.Valore("Ratio=", d.cmbrappo))
        return false;
    if (!l.Valore("W=", d.txtl))
        return false;
    p.W = l.Numero();
    if (!l.Valore("H=", d.txth))
        return false;
    p.H = l.Numero();
    if (!l.Valore("D=", d.txtp))
        return false;
    p.D = l.Numero();
    if (l.ProssimaInizia("Ld=")) {
        l.Valore("Ld=", d.txtld);
        p.Ld = l.Numero();
    }
    if (!l.Valore("BoxVolume=", d.txtboxvolume, p.Ld ? "" : "Ld="))
        return false;
    p.BoxVolume = l.Numero();
    if (reflex) {
        struct {
            const char* chiave;
            std::string D::*testo;
            int Posizioni::*riga;
        } const condotto[] = {
            {"VentNum=", &D::cmbnumcond, &Posizioni::VentNum},
            {"MeasuredVent=", &D::txtlungmis, &Posizioni::MeasuredVent},
            {"ApparentVent=", &D::txtlungappa, &Posizioni::ApparentVent},
            {"DiamOSideA=", &D::cmbDoa, &Posizioni::DiamOSideA},
            {"SectArea1Vent=", &D::txtareasez, &Posizioni::SectArea1Vent},
            {"SectAreaTot=", &D::txtseztot, &Posizioni::SectAreaTot},
            {"MinAreaSect=", &D::txtminsv, &Posizioni::MinAreaSect},
        };
        for (const auto& c : condotto) {
            if (!l.Valore(c.chiave, d.*c.testo))
                return false;
            p.*c.riga = l.Numero();
        }
        // The side-b key is the text of the language that wrote the file.
        const std::string_view r = l.Prossima();
        if (r.size() >= 7 && ChiaveLatoB(r.substr(0, 6)) && r[6] == '=') {
            d.LatoB = true;
            const std::string_view riga = l.Prendi();
            d.txtb = std::string(riga.substr(7));
            p.LatoB = l.Numero();
            l.Registra(&d.txtb, std::string(riga.substr(0, 7)));
        }
    }
    struct {
        const char* chiave;
        std::string D::*testo;
        int Posizioni::*riga;
    } const volumi[] = {
        {"DriversNum=", &D::cmbnumdriver, &Posizioni::DriversNum},
        {"NetVolume=", &D::txtvolnetto, &Posizioni::NetVolume},
        {"OccupiedVol=", &D::txtingombro, &Posizioni::OccupiedVol},
        {"DriverVol=", &D::txtvoloccu, &Posizioni::DriverVol},
    };
    for (const auto& c : volumi) {
        const bool primo = c.riga == &Posizioni::DriversNum;
        if (!l.Valore(c.chiave, d.*c.testo, primo && reflex && !d.LatoB ? "Side b=" : ""))
            return false;
        p.*c.riga = l.Numero();
    }
    return l.Valore("Fb=", d.txtfb) && l.Valore("Freq.riso=", d.txtfreriso);
}

bool LeggiCoda(Lettore& l, D& d, Posizioni& p)
{
    using S = Segno;
    if (!l.Valore("ApparentVol=", d.txtvolappa))
        return false;
    p.ApparentVol = l.Numero();
    if (!l.Valore("Kint=", d.cmbk) || !l.Pieno("Kinternal=", p.kinternal, S::NonNegativo))
        return false;
    p.Kinternal = l.Numero();
    d.CoeffK = Val(p.kinternal);
    // The air density, the displaced volume and the reference levels are
    // read and not used, but they are numbers all the same.
    if (!l.Valore("roo=", d.DensitaAria, S::NonNegativo) || !l.Valore("EBP=", d.EBP, S::NonNegativo) ||
        !l.Valore("Vd=", d.Vd, S::NonNegativo) || !l.Valore("SPLmax=", d.SplMaxRiferimento, S::Qualsiasi) ||
        !l.Valore("USPL=", d.SplRiferimento, S::Qualsiasi))
        return false;
    d.F3Reflex = 0;
    const bool f3 = l.ProssimaInizia("Fb-3dB=");
    if (f3 && !l.Valore("Fb-3dB=", d.F3Reflex, S::NonNegativo))
        return false;
    if (!l.Pieno("WidthPrism=", p.widthPrism, S::NonNegativo, f3 ? "" : "Fb-3dB="))
        return false;
    p.WidthPrism = l.Numero();
    if (!l.Pieno("HeightPrism=", p.heightPrism, S::NonNegativo))
        return false;
    p.HeightPrism = l.Numero();
    if (!l.Pieno("DepthPrism=", p.depthPrism, S::NonNegativo))
        return false;
    p.DepthPrism = l.Numero();
    d.LarghezzaCassa = Val(p.widthPrism);
    d.AltezzaCassa = Val(p.heightPrism);
    d.ProfonditaCassa = Val(p.depthPrism);
    // With a box block the shape tells whether the trapezoid follows; a file
    // saved without one has its lines only when the shape was a trapezoid.
    const bool trapezio = d.blocco != TipoBlocco::Nessuno ? FormaTrapezoidale(d.cmbforma)
                                                          : l.ProssimaInizia("DepthPrismTrapez=");
    if (trapezio) {
        if (!l.Pieno("DepthPrismTrapez=", p.depthTrapez, S::NonNegativo))
            return false;
        p.DepthPrismTrapez = l.Numero();
        if (!l.Pieno("WidthRearPrism=", p.widthRear, S::NonNegativo))
            return false;
        p.WidthRearPrism = l.Numero();
        if (!l.Valore("TiltDegrees=", d.cmbgradi))
            return false;
        d.ProfonditaTrapezio = Val(p.depthTrapez);
        d.LarghezzaPosteriore = Val(p.widthRear);
        if (d.blocco == TipoBlocco::Nessuno)
            d.cmbforma = "Trapezoidal";
    }
    if (!l.Valore("WooferWiring=", p.wiring))
        return false;
    p.WooferWiring = l.Numero();
    d.Collegamento = p.wiring;
    if (!l.Valore("RsAmplifier=", d.Rs, S::NonNegativo) ||
        !l.Pieno("WoodThickness=", p.thickness, S::NonNegativo))
        return false;
    p.WoodThickness = l.Numero();
    return true;
}

// The values the re-design rests on, in the order of their lines.
bool Controlla(Lettore& l, D& d, const Posizioni& p)
{
    auto nonNegativo = [&](int riga, std::string_view chiave, std::string_view testo) {
        if (riga == 0 || !(Val(testo) < 0))
            return true;
        return l.Errore(riga, Motivo(760, {Citato(chiave), Citato(testo)}));
    };
    auto sopraZero = [&](int riga, std::string_view nome, std::string_view testo) {
        if (Val(testo) > 0)
            return true;
        return l.Errore(riga, Motivo(761, {std::string(nome), Citato(testo)}));
    };
    if (d.blocco != TipoBlocco::Nessuno) {
        // The box's tuning and response rest on the driver's resonance.
        if (!sopraZero(RigaFs, "Fs", d.txtfs) || !sopraZero(RigaQts, "Qts", d.txtqts) ||
            !sopraZero(RigaVas, "Vas", d.txtvas))
            return false;
        if (!nonNegativo(p.W, "W=", d.txtl) || !nonNegativo(p.H, "H=", d.txth) ||
            !nonNegativo(p.D, "D=", d.txtp) || !nonNegativo(p.Ld, "Ld=", d.txtld) ||
            !nonNegativo(p.BoxVolume, "BoxVolume=", d.txtboxvolume))
            return false;
        if (BloccoReflex(d.blocco)) {
            if (!InteroInIntervallo(Val(d.cmbnumcond), 1, 6, d.NumCondotti))
                return l.Errore(p.VentNum, Motivo(762, {Citato(d.cmbnumcond)}));
            if (!nonNegativo(p.MeasuredVent, "MeasuredVent=", d.txtlungmis) ||
                !nonNegativo(p.ApparentVent, "ApparentVent=", d.txtlungappa) ||
                !nonNegativo(p.DiamOSideA, "DiamOSideA=", d.cmbDoa) ||
                !nonNegativo(p.SectArea1Vent, "SectArea1Vent=", d.txtareasez) ||
                !nonNegativo(p.SectAreaTot, "SectAreaTot=", d.txtseztot) ||
                !nonNegativo(p.MinAreaSect, "MinAreaSect=", d.txtminsv) ||
                !nonNegativo(p.LatoB, "Side b=", d.txtb))
                return false;
        }
        if (!InteroInIntervallo(Val(d.cmbnumdriver), 1, 4, d.NumDriver))
            return l.Errore(p.DriversNum, Motivo(763, {Citato(d.cmbnumdriver)}));
        if (!nonNegativo(p.NetVolume, "NetVolume=", d.txtvolnetto) ||
            !nonNegativo(p.OccupiedVol, "OccupiedVol=", d.txtingombro) ||
            !nonNegativo(p.DriverVol, "DriverVol=", d.txtvoloccu))
            return false;
    }
    if (!nonNegativo(p.ApparentVol, "ApparentVol=", d.txtvolappa))
        return false;
    bool kNota = false;
    for (double k : FattoriK)
        kNota = kNota || std::fabs(d.CoeffK - k) <= 1e-9 * k;
    if (!kNota)
        return l.Errore(p.Kinternal, Motivo(764, {Citato(p.kinternal)}));
    // A closed box larger than its drivers allow would reopen with Qtc below
    // Qts and Fc below Fs: no road of the sheet designs one.
    if (d.blocco == TipoBlocco::Chiusa) {
        const double VasT = d.NumDriver * Val(d.txtvas);
        const double Vb = Val(d.txtvolnetto) / 1000;
        if (Vb > 0 && !VolumeChiusaAmmesso(Vb, VasT, d.CoeffK))
            return l.Errore(p.NetVolume, Motivo(765, {FormattaNumero(VolumeChiusaMassimo(VasT, d.CoeffK) * 1000),
                                                      Citato(d.txtvolnetto)}));
    }
    if (!nonNegativo(p.WidthPrism, "WidthPrism=", p.widthPrism) ||
        !nonNegativo(p.HeightPrism, "HeightPrism=", p.heightPrism) ||
        !nonNegativo(p.DepthPrism, "DepthPrism=", p.depthPrism) ||
        !nonNegativo(p.DepthPrismTrapez, "DepthPrismTrapez=", p.depthTrapez) ||
        !nonNegativo(p.WidthRearPrism, "WidthRearPrism=", p.widthRear))
        return false;
    bool collegamentoNoto = false;
    for (const char* c : Collegamenti)
        collegamentoNoto = collegamentoNoto || d.Collegamento == c;
    if (!collegamentoNoto) {
        std::vector<Motivo> noti;
        for (const char* c : Collegamenti)
            noti.emplace_back(Citato(c));
        return l.Errore(p.WooferWiring, Motivo(766, {ElencoAlternative(std::move(noti)), Citato(d.Collegamento)}));
    }
    if (!InteroInIntervallo(Val(p.thickness), 1, 32767, d.SpessoreLegno))
        return l.Errore(p.WoodThickness, Motivo(767, {Citato(p.thickness)}));
    return true;
}

// The air the sheet would work out from the two texts, once each is one its
// field takes: an air without a density or speed of sound is refused on the
// Settings page, and would reopen showing an air the design does not use.
bool ControllaAria(const D& d, ErroreFile& errore)
{
    const double t = Val(d.txttemperatura), P0 = Val(d.txtpressione);
    if (SenzaValore(d.txttemperatura) || P0 == 0 || AriaAmmessa(t, P0))
        return true;
    errore = {AriaAmmessa(TemperaturaStandard, P0) ? RigaTemperatura : RigaPressione,
              Motivo(768, {Citato(d.txttemperatura), Citato(d.txtpressione)})};
    return false;
}

// A closed box always resonates above its drivers: its alignment lies above
// the Qts the opened box is designed with (the driver's, with the
// amplifier's resistance in series, as Open derives it; the Qts text when
// it cannot be derived). The box keeps its net volume on Open, so the
// filling sets no higher limit: a filled box designed from its volume may
// have any alignment above Qts. The combo shows, and Save writes, an
// alignment cut to seven characters: one just above Qts may read as Qts
// cut alike, which is still a box this driver has; below that, no box.
// Looked at once every field holds what its field would take, so that a
// text that is no number is named as such.
bool ControllaAllineamento(Lettore& l, const D& d, const Posizioni& p)
{
    if (d.blocco != TipoBlocco::Chiusa)
        return true;
    // The air makes no difference to Qts; the file's Vas is typed, never
    // derived from the air.
    CondizioniAria aria;
    AriaStandard(aria);
    double Qts = 0, Vas = 0;
    if (!ParametriDelProgetto(d, aria, Qts, Vas))
        Qts = Val(d.txtqts);
    const double Qtc = Val(d.cmballi);
    const std::string minimo = FormattaNumero(QtcMinimo(Qts));
    if (QtcAmmesso(Qtc, Qts) || (std::isfinite(Qtc) && Qtc > 0 && Qtc >= Val(minimo)))
        return true;
    return l.Errore(p.Alignment, Motivo(769, {minimo, Citato(d.cmballi)}));
}

}  // namespace

bool LeggiProgetto(std::string_view byte, const StringTable& str, DatiProgetto& risultato,
                   ErroreFile& errore)
{
    std::string testo;
    if (!TestoDelFile(byte, testo, errore, RigaMassimaProgetto))
        return false;
    std::vector<std::string_view> righe = RigheDelTesto(testo);
    if (righe.empty()) {
        errore = {0, Motivo(756)};
        return false;
    }
    Lettore l(std::move(righe), errore);
    DatiProgetto d;
    for (const RigaFissa& r : righeFisse) {
        std::string& v = d.*r.testo;
        if (!l.Valore(r.chiave, v, {}, r.predefinito))
            return false;
        if (r.tipo == Tipo::DataAggiunta || r.tipo == Tipo::DataModifica)
            v = DataDelFile(v);
    }
    // The marker of the box block, or the tail of a project saved before
    // any design.
    const std::string_view marcatore = l.Prossima();
    if (marcatore == "ClosedBox" || marcatore == "VentedBox") {
        d.blocco = marcatore == "ClosedBox" ? TipoBlocco::Chiusa : TipoBlocco::Reflex;
        l.Prendi();
    } else if (!l.ProssimaInizia("ApparentVol=")) {
        // "ClosedBox", "VentedBox" or a line beginning with "ApparentVol="
        return l.Atteso(ElencoAlternative({Citato("ClosedBox"), Citato("VentedBox"),
                                           Motivo(757, {Citato("ApparentVol=")})}));
    }
    Posizioni p;
    if (d.blocco != TipoBlocco::Nessuno && !LeggiBlocco(l, d, p))
        return false;
    if (!LeggiCoda(l, d, p) || !Controlla(l, d, p) || !ControllaValoriProgetto(d, l.Letti(), errore) ||
        !ControllaAria(d, errore) || !ControllaAllineamento(l, d, p))
        return false;
    // The shape in the language of the sheet that will show it.
    if (FormaTrapezoidale(d.cmbforma) && !str(503).empty())
        d.cmbforma = str(503);
    else if (FormaPrismatica(d.cmbforma) && !str(504).empty())
        d.cmbforma = str(504);
    if (d.blocco == TipoBlocco::Nessuno)
        d.NumDriver = 1;
    risultato = std::move(d);
    return true;
}

bool ApriFileProgetto(const std::string& percorso, const StringTable& str, DatiProgetto& d,
                      ErroreFile& errore)
{
    std::string byte;
    if (!LeggiFileIntero(percorso, DimensioneMassimaFile, byte, errore.motivo)) {
        errore.riga = 0;
        return false;
    }
    return LeggiProgetto(byte, str, d, errore);
}

std::string TitoloDelPercorso(std::string_view percorso)
{
    const std::size_t ultimo = percorso.find_last_of("/\\");
    return std::string(ultimo == std::string_view::npos ? percorso : percorso.substr(ultimo + 1));
}

}  // namespace bw
