#include "model/box/CalcoloParametri.h"

#include <cmath>
#include <utility>

#include "model/box/Aria.h"
#include "model/box/CalcoliCassa.h"
#include "model/state/Numeri.h"
#include "model/fields/RegoleCampi.h"

namespace bw {

namespace {

// The symbols the Parameters page shows beside the fields Compute needs.
std::string Simbolo(const std::string& campo)
{
    static const std::map<std::string, std::string> simboli = {
        {"txtzmax", "Zmax"}, {"txtfs", "Fs"},   {"txtrvc", "Re"},   {"txtqmesin", "Qms"}, {"txtbl", "Bl"},
        {"txtd", "D/Sd"},    {"txtqes", "Qes"}, {"txtqts", "Qts"}, {"txtmms", "Mms"},
    };
    const auto it = simboli.find(campo);
    return it == simboli.end() ? campo : it->second;
}

// One derivation under way: reads the texts, checks each value as it comes
// and collects what is to be written.
class Derivazione {
public:
    Derivazione(const IngressiCalcolo& in, const StringTable& str, PianoCalcolo& p)
        : in_(in), str_(str), p_(p)
    {
    }

    std::string testo(const char* campo) const
    {
        const auto it = in_.campi.find(campo);
        return it == in_.campi.end() ? std::string() : it->second;
    }
    double valore(const char* campo) const { return Val(testo(campo)); }

    // A value read or given: it must be a positive number.
    bool ingresso(const std::string& nome, double v)
    {
        if (Valido(v))
            return true;
        return rifiuta(nome + str_(289));
    }
    // A value worked out: a zero, negative or overflowing result names
    // itself, so the builder knows which values to look at.
    bool risultato(const std::string& nome, double v)
    {
        if (Valido(v))
            return true;
        return rifiuta(nome + str_(291));
    }
    bool rifiuta(const std::string& perche)
    {
        p_.esito = EsitoCalcolo::NonCalcolabile;
        p_.avviso = {str_(288) + "\n" + perche, str_(108), Icon::Critical};
        return false;
    }

    void scrivi(const char* campo, std::string testo) { p_.scritture.emplace_back(campo, std::move(testo)); }
    void scrivi(const char* campo, double v) { scrivi(campo, FormattaNumero(v)); }

    // The cone area: a typed Sd wins; else from D (mm), written into Sd.
    bool AreaCono(double& Sd)
    {
        if (!testo("txtsd").empty()) {
            Sd = valore("txtsd");
            return ingresso("Sd", Sd);
        }
        const double D = valore("txtd");
        if (!ingresso(testo("txtd").empty() ? "D/Sd" : "D", D))
            return false;
        Sd = AreaDaDiametro(D);
        if (!risultato("Sd", Sd))
            return false;
        scrivi("txtsd", Sd);
        return true;
    }

    // Qes with the amplifier's output resistance in series with the voice
    // coil, and the total Q the box designs use.
    bool QtsConRs(double Qms, double Qes, double Re, double& Qts)
    {
        const double QesRs = Qes * (Re + in_.Rs) / Re;
        Qts = Qms * QesRs / (Qms + QesRs);
        return risultato("Qts", Qts);
    }

    // The reference efficiency in percent; the air's density is not in it.
    bool Rendimento(double Fs, double Vas, double Qes)
    {
        const double c = in_.VelSuono;
        const double eta = (4 * PiGreco * PiGreco / (c * c * c)) * 100 * Fs * Fs * Fs * Vas / Qes;
        if (!risultato(str_(356), eta))
            return false;
        scrivi("txtrendimento", eta);
        return true;
    }

    bool Inserimento();
    bool Impedenza();

private:
    static bool Valido(double v) { return std::isfinite(v) && v > 0; }

    const IngressiCalcolo& in_;
    const StringTable& str_;
    PianoCalcolo& p_;
};

bool Derivazione::Inserimento()
{
    const double Fs = valore("txtfs"), Re = valore("txtrvc"), Qms = valore("txtqmesin");
    const double Qes = valore("txtqes"), Bl = valore("txtbl"), Mms = valore("txtmms");
    if (!ingresso("Fs", Fs) || !ingresso("Re", Re) || !ingresso("Qms", Qms) || !ingresso("Qes", Qes) ||
        !ingresso("Bl", Bl) || !ingresso("Mms", Mms))
        return false;
    const bool vasDigitato = !testo("txtvas").empty();
    if (vasDigitato && !ingresso("Vas", valore("txtvas")))
        return false;

    const double w = DuePi * Fs;
    if (!QtsConRs(Qms, Qes, Re, p_.Qts))
        return false;
    // The mechanical side from the moving mass, its electrical equivalents.
    const double Cms = 1 / (w * w * Mms);
    const double Rms = Mms * w / Qms;
    const double Bl2 = Bl * Bl;
    const double Lces = Bl2 * Cms;
    const double Cmes = Mms / Bl2;
    const double Res = Bl2 / Rms;
    // Lces and Cmes as their fields show them, in mH and uF.
    if (!risultato("Cms", Cms) || !risultato("Rms", Rms) || !risultato("Lces", Lces * 1000) ||
        !risultato("Cmes", Cmes * 1000000) || !risultato("Res", Res))
        return false;
    double Sd = 0;
    if (!AreaCono(Sd))
        return false;
    // The acoustic side through the cone area.
    const double Sd2 = Sd * Sd;
    const double Cas = Sd2 * Cms, Mas = Mms / Sd2, Ras = Rms / Sd2;
    if (!risultato("Cas", Cas) || !risultato("Mas", Mas) || !risultato("Ras", Ras))
        return false;
    // A derived Vas: the design takes it as its field shows it, the
    // efficiency from it in full.
    double Vas = valore("txtvas");
    if (vasDigitato) {
        p_.Vas = Vas;
    } else {
        Vas = in_.DensitaAria * Cas * in_.VelSuono * in_.VelSuono;
        if (!risultato("Vas", Vas))
            return false;
        p_.Vas = VasDerivato(Cas, in_.DensitaAria, in_.VelSuono);
        p_.CasVasDerivato = Cas;
        scrivi("txtvas", Vas);
    }
    scrivi("txtqmes", testo("txtqmesin"));
    scrivi("txtcms", Cms);
    scrivi("txtlces", Lces * 1000);
    scrivi("txtcmes", Cmes * 1000000);
    scrivi("txtrmes", Res);
    scrivi("txtrms", Rms);
    scrivi("txtcas", Cas);
    scrivi("txtmas", Mas);
    scrivi("txtras", Ras);
    if (!Rendimento(Fs, Vas, Qes))
        return false;
    p_.EBP = Fs / Qes;
    return risultato("EBP", p_.EBP);
}

bool Derivazione::Impedenza()
{
    const double Re = valore("txtrvc");
    if (!ingresso("Re", Re))
        return false;
    // The resonance: from the imported curve, or as typed.
    const bool importata = in_.FsImpedenza != 0;
    double Fs = 0, Zmax = 0, Qms = 0;
    if (importata) {
        Fs = in_.FsImpedenza;
        Zmax = in_.ZmaxImpedenza;
        if (!ingresso("Fs", Fs) || !ingresso("Zmax", Zmax) || !ingresso("Bw", in_.BandaImpedenza))
            return false;
    } else {
        Fs = valore("txtfs");
        Zmax = valore("txtzmax");
        Qms = valore("txtqmesin");
        if (!ingresso("Fs", Fs) || !ingresso("Zmax", Zmax) || !ingresso("Qms", Qms))
            return false;
    }
    // Below Re there is no motional impedance, and at Re no peak to measure.
    if (!(Zmax > Re))
        return rifiuta(str_(290));
    const double w = DuePi * Fs;
    const double Res = Zmax - Re;
    p_.R0 = Zmax / Re;
    if (!risultato("Res", Res))
        return false;
    if (importata) {
        Qms = std::sqrt(p_.R0) * Fs / in_.BandaImpedenza;
        if (!risultato("Qms", Qms))
            return false;
    }
    const double Qes = Qms / (p_.R0 - 1);
    const double QtsDriver = Qms / p_.R0;  // the driver's own, without Rs
    p_.EBP = Fs / Qes;
    if (!risultato("Qes", Qes) || !risultato("Qts", QtsDriver) || !risultato("EBP", p_.EBP))
        return false;
    scrivi("txtqts", QtsDriver);
    if (!QtsConRs(Qms, Qes, Re, p_.Qts))
        return false;
    double Sd = 0;
    if (!AreaCono(Sd))
        return false;
    scrivi("txtqes", Qes);
    scrivi("txtqmes", testo("txtqmesin"));
    scrivi("txtrmes", Res);
    const double Lces = Res / (Qms * w);
    const double Cmes = Qms / (Res * w);
    if (!risultato("Lces", Lces * 1000) || !risultato("Cmes", Cmes * 1000000))
        return false;
    scrivi("txtlces", Lces * 1000);
    const std::string testoCmes = FormattaNumero(Cmes * 1000000);
    scrivi("txtcmes", testoCmes);

    // The mechanical side through Bl, from Cmes and Res as the page shows them.
    const double Bl = valore("txtbl");
    if (!ingresso("Bl", Bl))
        return false;
    const double Bl2 = Bl * Bl;
    const double Mms = Bl2 * Val(testoCmes) / 1000000;
    const double Cms = Lces / Bl2;
    const double Rms = Bl2 / Val(FormattaNumero(Res));
    if (!risultato("Mms", Mms) || !risultato("Cms", Cms) || !risultato("Rms", Rms))
        return false;
    scrivi("txtmms", Mms);
    scrivi("txtcms", Cms);
    scrivi("txtrms", Rms);

    const double Sd2 = Sd * Sd;
    const double Cas = Sd2 * Cms, Mas = Mms / Sd2, Ras = Rms / Sd2;
    const double Vas = in_.DensitaAria * Cas * in_.VelSuono * in_.VelSuono;
    if (!risultato("Cas", Cas) || !risultato("Mas", Mas) || !risultato("Ras", Ras) ||
        !risultato("Vas", Vas))
        return false;
    p_.Vas = VasDerivato(Cas, in_.DensitaAria, in_.VelSuono);
    scrivi("txtcas", Cas);
    scrivi("txtmas", Mas);
    scrivi("txtras", Ras);
    scrivi("txtvas", Vas);
    p_.CasVasDerivato = Cas;
    return Rendimento(Fs, Vas, Qes);
}

}  // namespace

const std::vector<const char*>& CampiLettiDaCalcola()
{
    static const std::vector<const char*> campi = {
        "txtpotenza", "txtimpedenza", "txtsensibilita", "txtxmax", "txtvolume", "txtzmax",
        "txtfs",      "txtrvc",       "txtqmesin",      "txtbl",   "txtd",      "txtsd",
        "txtqes",     "txtqts",       "txtmms",         "txtvas",
    };
    return campi;
}

PianoCalcolo PianificaCalcolo(const IngressiCalcolo& in, const StringTable& str)
{
    PianoCalcolo p;
    Derivazione d(in, str, p);
    const auto testo = [&d](const std::string& nome) { return d.testo(nome.c_str()); };

    // The fields this kind of project needs: readiness only ever enables
    // Compute, so a field emptied since then is caught here.
    const std::vector<std::string> mancanti =
        CampiMancanti(in.daImpedenza ? Prova::Impedenza : Prova::Inserimento, testo);
    if (!mancanti.empty()) {
        std::string elenco;
        for (const std::string& campo : mancanti)
            elenco += (elenco.empty() ? "" : ", ") + Simbolo(campo);
        p.esito = EsitoCalcolo::MancanoParametri;
        p.avviso = {str(287) + elenco, str(174), Icon::Critical};
        return p;
    }
    // The ratings of the General page: only an empty text stops Compute.
    for (const char* campo : {"txtpotenza", "txtimpedenza", "txtsensibilita", "txtxmax"})
        if (d.testo(campo).empty()) {
            p.esito = EsitoCalcolo::MancanoSpecifiche;
            p.avviso = {str(171) + "\n\n" + str(172), str(108), Icon::Critical};
            return p;
        }
    if (d.testo("txtvolume").empty()) {
        p.esito = EsitoCalcolo::MancaVolume;
        p.avviso = {str(173), str(174), Icon::Critical};
        return p;
    }

    if (!(in.daImpedenza ? d.Impedenza() : d.Inserimento())) {
        p.scritture.clear();
        p.Qts = p.Vas = p.EBP = p.R0 = p.CasVasDerivato = 0;
    }
    return p;
}

PianoCalcolo PianificaDriver(IngressiCalcolo in, const StringTable& str)
{
    for (const char* campo : {"txtpotenza", "txtimpedenza", "txtsensibilita", "txtxmax", "txtvolume"})
        if (in.campi[campo].empty())
            in.campi[campo] = "0";
    return PianificaCalcolo(in, str);
}

PianoCalcolo PianificaDriver(IngressiCalcolo in)
{
    const StringTable nessunMessaggio;
    return PianificaDriver(std::move(in), nessunMessaggio);
}

Raccomandazione RaccomandaCassa(double EBP, bool volumeVuoto)
{
    if (EBP == 0 || volumeVuoto)
        return Raccomandazione::Nessuna;
    if (EBP < 50.0)
        return Raccomandazione::Chiusa;
    if (EBP > 50.0 && EBP < 90.0)
        return Raccomandazione::ReflexConsigliata;
    return Raccomandazione::ReflexNecessaria;
}

Avviso DomandaCassa(Raccomandazione r, double EBP, const StringTable& str)
{
    std::string testo;
    switch (r) {
    case Raccomandazione::Chiusa: testo = str(175) + "\n" + str(176); break;
    case Raccomandazione::ReflexConsigliata: testo = str(177) + "\n" + str(178); break;
    case Raccomandazione::ReflexNecessaria: testo = str(179) + "\n" + str(178); break;
    case Raccomandazione::Nessuna: break;
    }
    return {testo, "EBP= " + FormattaNumero(EBP), Icon::Information};
}

}  // namespace bw
