/*
 * Applies unload, show or hide to the graph windows by name. Showing and hiding walk a table of
 * open flags and skip closed windows, while unloading uses its own fixed list and consults no
 * flag.
 */
#include "model/InsiemeGrafici.h"

#include <array>
#include <utility>

#include "model/Finestre.h"

namespace bw {

namespace {

// The graph windows with their open flags, in showing order.
std::array<std::pair<const char*, bool>, 6> aperti(const DesignState& s)
{
    // The flags are copied before a loop starts, so a flag changed during the walk does not affect
    // it.
    return {{{"frmgrafcassa", s.GraficoCassaAperto},
             {"frmFase", s.FaseAperto},
             {"frmspl", s.SplAperto},
             {"frmsplMax", s.SplMaxAperto},
             {"frmescursione", s.EscursioneAperto},
             {"frmairspeed", s.VelocitaAperto}}};
}

}  // namespace

void ScaricaGrafici(Modello& m)
{
    for (const char* nome : {"frmFase", "frmspl", "frmsplMax", "frmescursione", "frmairspeed"})
        m.finestre.Unload(nome);
}

void MostraGrafici(Modello& m)
{
    for (const auto& [nome, aperto] : aperti(m.s))
        if (aperto)
            m.finestre.Show(nome);
}

void NascondiGrafici(Modello& m)
{
    for (const auto& [nome, aperto] : aperti(m.s))
        if (aperto)
            m.finestre.Hide(nome);
}

}  // namespace bw
