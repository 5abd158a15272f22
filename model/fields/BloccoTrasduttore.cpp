/*
 * Locks or unlocks a fixed list of sheet controls through one shared routine, whose flag is the
 * only difference between the two public calls.
 */
#include "model/fields/BloccoTrasduttore.h"

#include "model/state/Finestre.h"

namespace bw {

namespace {

const char* const Campi[] = {
    // Parameters
    "txtzmax", "txtfs", "txtrvc", "txtqmesin", "txtbw", "txtbl", "txtd", "txtsd",
    // Dimensions
    "txtforo", "txtprof", "txtlagmagne", "txtprofmag", "txtesterno", "txtdiambob",
    // General: the ratings and the voice coils
    "txtpotenza", "txtimpedenza", "txtsensibilita", "txthg", "txtxmax", "txtrendimento", "txtle",
    "cmbnumvc",
    // Dimensions: the rim
    "txtspesbordo",
};

void Imposta(Modello& m, bool bloccati)
{
    Controlli& f = m.sheet();
    for (const char* nome : Campi)
        f.SetLocked(nome, bloccati);
    // The menus take the opposite of the flag: bloccati true locks the fields but passes false
    // here.
    f.SetEnabled("mnuannullasequenza", !bloccati);
    f.SetEnabled("mnuannulla", !bloccati);
}

}  // namespace

std::span<const char* const> CampiTrasduttore()
{
    // The span views a static array, so it stays valid after the return.
    return Campi;
}

void BloccaCampiTrasduttore(Modello& m)
{
    Imposta(m, true);
}

void SbloccaCampiTrasduttore(Modello& m)
{
    Imposta(m, false);
}

}  // namespace bw
