/*
 * Decides from field texts alone when a zero is refused, whether a button's test holds, and what
 * cone size or transducer volume the numbers give. No state is kept: the readiness tests fetch
 * each text by name through the caller's function and pass when the list of missing fields comes
 * back empty. VolumeTrasduttore does not check MisureComplete itself, so a blank dimension simply
 * enters its formula as 0.
 */
#include "model/fields/RegoleCampi.h"

#include <cmath>
#include <vector>

#include "model/state/Numeri.h"

namespace bw {

bool ZeroRifiutato(RegolaZero regola, std::string_view testo, bool bloccato)
{
    if (bloccato)
        return false;
    switch (regola) {
    case RegolaZero::Nessuna: return false;
    case RegolaZero::VuotoONullo: return Val(testo) == 0;  // the empty text reads 0
    // The empty test is needed because Val reads an empty text as 0 too.
    case RegolaZero::NulloSeScritto: return !testo.empty() && Val(testo) == 0;
    }
    return false;
}

bool ZeroDopoUscita(std::string_view testo, bool bloccato)
{
    return !bloccato && testo == "0";
}

namespace {

// The fields each test needs filled, besides one of the cone's diameter
// and area for Compute.
struct Requisiti {
    Prova prova;
    std::vector<const char*> campi;
    bool cono;
};

// One row per test; a field added here changes both the missing list and ProvaSuperata.
const Requisiti Tabella[] = {
    {Prova::Impedenza, {"txtzmax", "txtfs", "txtrvc", "txtqmesin", "txtbl"}, true},
    {Prova::Inserimento, {"txtfs", "txtrvc", "txtqmesin", "txtbl", "txtqes", "txtqts", "txtmms"}, true},
    {Prova::Avanti, {"txtpotenza", "txtimpedenza", "txtsensibilita", "txtxmax"}, false},
};

}  // namespace

std::vector<std::string> CampiMancanti(Prova prova,
                                       const std::function<std::string(const std::string&)>& testo)
{
    std::vector<std::string> mancanti;
    const auto vuoto = [&](const char* nome) { return testo(nome).empty(); };
    for (const Requisiti& r : Tabella) {
        if (r.prova != prova)
            continue;
        for (const char* campo : r.campi)
            if (vuoto(campo))
                mancanti.emplace_back(campo);
        if (r.cono && vuoto("txtd") && vuoto("txtsd"))
            mancanti.emplace_back("txtd");
    }
    return mancanti;
}

bool ProvaSuperata(Prova prova, bool progettoDaImpedenza,
                   const std::function<std::string(const std::string&)>& testo)
{
    // Avanti matches neither condition, so it holds for both kinds of project.
    if ((prova == Prova::Impedenza && !progettoDaImpedenza) ||
        (prova == Prova::Inserimento && progettoDaImpedenza))
        return false;
    return CampiMancanti(prova, testo).empty();
}

double AreaDaDiametro(double diametroMm)
{
    // Halves and converts mm to m at once: 200 mm gives 0.1 m, about 0.0314 m2.
    const double raggio = diametroMm / 2000;
    return PiGrecoCono * raggio * raggio;
}

double DiametroDaArea(double areaM2)
{
    return std::sqrt(areaM2 / PiGrecoCono) * 2000;
}

bool MisureComplete(const MisureTrasduttore& m)
{
    return !m.profondita.empty() && !m.foro.empty() && !m.magnete.empty() && !m.profMagnete.empty() &&
           !m.bobina.empty();
}

double VolumeTrasduttore(const MisureTrasduttore& m)
{
    const double Dm = Val(m.magnete), Hm = Val(m.profMagnete), P = Val(m.profondita);
    const double Sb = Val(m.spessoreBordo), Dc = Val(m.foro), Dv = Val(m.bobina);
    // mm3 to litres.
    const double magnete = Hm * (PiGrecoCono * (Dm / 2) * (Dm / 2)) / 1000000;
    const double h = P - Hm - Sb;
    const double R1 = Dc / 2, R2 = Dv / 2;
    // The divisor joins the cone's 3 with mm3 to litres: h 65, R1 90, R2 25 give about 0.747
    // litres.
    const double tronco = h * PiGrecoCono * (R1 * R1 + R2 * R2 + R1 * R2) / 3000000;
    return tronco + magnete;
}

}  // namespace bw
