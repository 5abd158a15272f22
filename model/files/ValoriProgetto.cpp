#include "model/files/ValoriProgetto.h"

#include <cmath>

#include "model/fields/CampiFoglio.h"
#include "model/state/Numeri.h"

namespace bw {

namespace {

std::string Citato(std::string_view s)
{
    return "\"" + CitaTesto(s) + "\"";
}

// Why a full number does not hold, or nothing.
Motivo MotivoNumero(const ValoreLetto& v)
{
    if (!NumeroPieno(v.numero))
        return Motivo(754);  // is not a number
    const double x = Val(v.numero);
    if (OltreIlDouble(v.numero) || !(std::fabs(x) <= NumeroPienoMassimo))
        return Motivo(747);  // is too large
    if (!v.negativoAmmesso && x < 0)
        return Motivo(745);  // cannot be negative
    return {};
}

// Why a field's text does not hold, or nothing.
Motivo MotivoCampo(const DatiProgetto& d, const ValoreLetto& v)
{
    const std::string& testo = *v.campo;
    // The writer's text for an empty field stands for that field.
    if (v.predefinito && testo == v.predefinito)
        return {};
    for (const CampoProgetto& c : CampiDelFoglio()) {
        if (&(d.*c.testo) != v.campo)
            continue;
        const CampoFoglio* campo = CampoFoglioDi(c.controllo);
        if (!campo)
            return {};
        const EsitoValore esito = GiudicaValore(*campo, testo);
        return esito == EsitoValore::Ammesso ? Motivo() : MotivoValore(esito, *campo);
    }
    return {};  // not a field's text (the wiring, the dates)
}

}  // namespace

bool NumeroPieno(std::string_view t)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    auto cifra = [&](std::size_t k) { return k < n && t[k] >= '0' && t[k] <= '9'; };
    if (i < n && (t[i] == '-' || t[i] == '+'))
        ++i;
    std::size_t cifre = 0;
    for (; cifra(i); ++i)
        ++cifre;
    if (i < n && t[i] == '.')
        for (++i; cifra(i); ++i)
            ++cifre;
    if (cifre == 0)
        return false;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!cifra(i))
            return false;
        while (cifra(i))
            ++i;
    }
    return i == n;
}

bool ControllaValoriProgetto(const DatiProgetto& d, const std::vector<ValoreLetto>& letti, ErroreFile& errore)
{
    for (const ValoreLetto& v : letti) {
        Motivo motivo = v.campo ? MotivoCampo(d, v) : MotivoNumero(v);
        if (!motivo.Vuoto()) {
            // "\"Rvc=\" cannot be 0, which its field refuses; the file gives \"0\""
            errore = {v.riga,
                      Motivo(755, {Citato(v.chiave), std::move(motivo), Citato(v.campo ? *v.campo : v.numero)})};
            return false;
        }
    }
    return true;
}

}  // namespace bw
