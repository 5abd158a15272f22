// The phase-offset tool's graph and overlays.
#include "model/GraficoSfasamento.h"

#include <cmath>

#include "model/DisegnoGrafici.h"
#include "model/SequenzeFase.h"

namespace bw {

namespace {

// DisegnaCurva and DisegnaCurva2 both receive this value, so overlays and live sequences share the
// same zero line.
constexpr int H = 180;  // phase graph height: 0 degrees in the middle of 360

// Works on a copy, so the curve passed in keeps its values.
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
    // Phase lines fall every 45 degrees: k = 45 is drawn at y = 315 and k = 360 at y = 0.
    for (int k = 45; k <= 360; k += 45)
        pic.Line(0, 360 - k, destra, 360 - k, ColoreNero);
    for (double decade : {10.0, 100.0, 1000.0})
        for (int i = 1; i <= 10; ++i) {
            // The logarithmic axis puts 10 Hz at x = 10, 1000 Hz at 50 and 10000 Hz at 70. The
            // tenth line of one decade coincides with the first of the next.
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
    // Sequence 1 goes to the red overlay of the phase graph, 2 to the blue.
    const ColoreSovrapposizione& col = SovrapposizioniFase().di(c);
    // Any overlay other than the red one takes sequence 2.
    const bool prima = c == Sovrapposizione::Rossa;
    s.*col.X = AsseSovrapposizioneDaSequenza(prima ? s.SeqX1 : s.SeqX2);
    s.*col.Y = prima ? s.SeqFase1 : s.SeqFase2;
    // Must be read before the flag is set below, otherwise the caller would always be told that
    // the overlay was already showing.
    const bool giaMostrata = s.*col.mostra;
    s.*col.presente = true;
    s.*col.mostra = true;
    return giaMostrata;
}

void DisegnaSovrapposizioneSfasamento(const DesignState& s, Sovrapposizione c, Immagine& pic)
{
    const ColoreSovrapposizione& col = SovrapposizioniFase().di(c);
    // The stored abscissas carry the overlay offset added by MemorizzaSequenza, so it is taken off
    // again before drawing on the sequence axis.
    DisegnaCurva(AsseSequenzaDaSovrapposizione(s.*col.X), s.*col.Y, H, pic, col.colore);
}

void RidisegnaSfasamento(const DesignState& s, Immagine& pic, const Curva* fase1, const Curva* fase2,
                         bool sovrapposizioni)
{
    pic.Cls();
    DisegnaGrigliaSfasamento(pic);
    // A null fase1 or fase2 falls back to the phases held in the state; the abscissas come from
    // the state in either case.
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
