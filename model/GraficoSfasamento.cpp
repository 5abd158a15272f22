// The phase-offset tool's graph and overlays.
#include "model/GraficoSfasamento.h"

#include <cmath>

#include "model/DisegnoGrafici.h"
#include "model/SequenzeFase.h"

namespace bw {

namespace {

constexpr int H = 180;  // phase graph height: 0 degrees in the middle of 360

Curva Sposta(const Curva& x, double d)
{
    Curva out(x);
    for (double& v : out)
        v += d;
    return out;
}

}  // namespace

Scala ScalaSfasamento()
{
    return {10, 0, 66.02, 360};
}

void DisegnaGrigliaSfasamento(Immagine& pic)
{
    const double destra = pic.ScaleWidth() + 10;
    for (int k = 45; k <= 360; k += 45)
        pic.Line(0, 360 - k, destra, 360 - k, ColoreNero);
    for (double decade : {10.0, 100.0, 1000.0})
        for (int i = 1; i <= 10; ++i) {
            const double x = AsseSequenza(decade * i);
            pic.Line(x, 0, x, 360, ColoreNero);
        }
}

Curva AsseSovrapposizioneDaSequenza(const Curva& x)
{
    return Sposta(x, ScartoAsseSequenze);
}

Curva AsseSequenzaDaSovrapposizione(const Curva& x)
{
    return Sposta(x, -ScartoAsseSequenze);
}

bool MemorizzaSequenza(DesignState& s, Sovrapposizione c)
{
    const bool rossa = c == Sovrapposizione::Rossa;
    Curva& X = rossa ? s.FaseRossoX : s.FaseBluX;
    Curva& Y = rossa ? s.FaseRossoY : s.FaseBluY;
    bool& presente = rossa ? s.FaseRossoPresente : s.FaseBluPresente;
    bool& mostra = rossa ? s.MostraFaseRosso : s.MostraFaseBlu;
    X = AsseSovrapposizioneDaSequenza(rossa ? s.SeqX1 : s.SeqX2);
    Y = rossa ? s.SeqFase1 : s.SeqFase2;
    const bool giaMostrata = mostra;
    presente = true;
    mostra = true;
    return giaMostrata;
}

void DisegnaSovrapposizioneSfasamento(const DesignState& s, Sovrapposizione c, Immagine& pic)
{
    if (c == Sovrapposizione::Rossa)
        DisegnaCurva(AsseSequenzaDaSovrapposizione(s.FaseRossoX), s.FaseRossoY, H, pic, ColoreRosso);
    else
        DisegnaCurva(AsseSequenzaDaSovrapposizione(s.FaseBluX), s.FaseBluY, H, pic, ColoreBlu);
}

void RidisegnaSfasamento(const DesignState& s, Immagine& pic, const Curva* fase1, const Curva* fase2,
                         bool sovrapposizioni)
{
    pic.Cls();
    DisegnaGrigliaSfasamento(pic);
    DisegnaCurva2(s.SeqX1, fase1 ? *fase1 : s.SeqFase1, H, pic, ColoreSequenza1);
    if (s.NumSequenze == 2)
        DisegnaCurva2(s.SeqX2, fase2 ? *fase2 : s.SeqFase2, H, pic, ColoreSequenza2);
    if (!sovrapposizioni)
        return;
    if (s.MostraFaseRosso && s.FaseRossoPresente)
        DisegnaSovrapposizioneSfasamento(s, Sovrapposizione::Rossa, pic);
    if (s.MostraFaseBlu && s.FaseBluPresente)
        DisegnaSovrapposizioneSfasamento(s, Sovrapposizione::Blu, pic);
}

}  // namespace bw
