// The phase-offset tool's graph and overlays.
#include "model/tools/GraficoSfasamento.h"

#include <algorithm>
#include <cmath>

#include "model/curves/DisegnoGrafici.h"
#include "model/files/SequenzeFase.h"

namespace bw {

namespace {

constexpr int H = 180;  // phase graph height: 0 degrees in the middle of 360

// The spare last element is shifted too; DisegnaSequenza leaves it out by position, not by its
// value.
Curva Sposta(const Curva& x, double d)
{
    Curva out(x);
    for (double& v : out)
        v += d;
    return out;
}

}  // namespace

// Thins a curve to at most four points for each run of neighbours in one pixel column, keeping the
// run's full height and its links to the next. Heights 5, 7, 1, 4, 3 in one column keep indices 0,
// 1, 2 and 4. The indices returned are ascending.
std::vector<std::size_t> PuntiDaDisegnare(const Curva& X, const Curva& Y, std::size_t n, double sinistra,
                                          double larghezza, std::size_t colonne)
{
    n = std::min({n, X.size(), Y.size()});
    std::vector<std::size_t> punti;
    if (n == 0)
        return punti;
    // The column of a point: -1 left of the picture, `colonne` right of it.
    const double c = static_cast<double>(colonne);
    auto colonna = [&](std::size_t i) -> long {
        const double k = std::floor((X[i] - sinistra) / larghezza * c);
        // Written as a negation so that NaN also lands here and never reaches the cast to long;
        // the next line likewise caps large values before casting.
        if (!(k >= 0))
            return -1;
        return k >= c ? static_cast<long>(colonne) : static_cast<long>(k);
    };
    std::size_t inizio = 0;
    while (inizio < n) {
        const long k = colonna(inizio);
        std::size_t fine = inizio + 1, basso = inizio, alto = inizio;
        // A run ends as soon as the column changes, so a curve that comes back to a column starts
        // a new run and the drawing order holds.
        for (; fine < n && colonna(fine) == k; ++fine) {
            if (Y[fine] < Y[basso])
                basso = fine;
            if (Y[fine] > Y[alto])
                alto = fine;
        }
        // The run's first, lowest, highest and last, in their order.
        std::size_t scelti[] = {inizio, basso, alto, fine - 1};
        std::sort(std::begin(scelti), std::end(scelti));
        // Sorting puts equal indices side by side, so comparing with the last one stored is
        // enough: a run of one point is added once.
        for (std::size_t i : scelti)
            if (punti.empty() || punti.back() != i)
                punti.push_back(i);
        inizio = fine;
    }
    return punti;
}

void DisegnaSequenza(const Curva& X, const Curva& Y, int H, Immagine& pic, std::uint32_t colore)
{
    // The points DisegnaCurva joins: all but the last and the spare element.
    const std::size_t elementi = std::min(X.size(), Y.size());
    // Four elements leave two points, the fewest that make a line.
    if (elementi < 4)
        return;
    const std::vector<std::size_t> punti =
        PuntiDaDisegnare(X, Y, elementi - 2, pic.ScaleLeft(), pic.ScaleWidth(), ColonneSequenza);
    for (std::size_t j = 0; j + 1 < punti.size(); ++j) {
        const std::size_t a = punti[j], b = punti[j + 1];
        // y grows downwards: with H at 180, +90 degrees is drawn at 90 and -90 at 270.
        pic.Line(X[a], H - Y[a], X[b], H - Y[b], colore);
    }
}

Scala ScalaSfasamento()
{
    // On the axis 20 log10(f) - 10 the left edge 10 is 10 Hz, and 10 + 66.02 = 76.02 is 20 kHz.
    return {10, 0, 66.02, 360};
}

void DisegnaGrigliaSfasamento(Immagine& pic)
{
    const double destra = pic.ScaleWidth() + 10;
    for (int k = 45; k <= 360; k += 45)
        pic.Line(0, 360 - k, destra, 360 - k, ColoreNero);
    // Each decade gets lines at 1 to 10 times its start, so 100 and 1000 Hz are drawn twice and
    // the last line is at 10 kHz.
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
    // Must stay the exact opposite of the shift above, or a stored overlay would be drawn beside
    // the sequence it came from.
    return Sposta(x, -ScartoAsseSequenze);
}

bool MemorizzaSequenza(const StatoStrumenti& strumenti, CurveGrafici& curve, Sovrapposizione c)
{
    // Sequence 1 goes to the red overlay of the phase graph, 2 to the blue.
    const ColoreSovrapposizione& col = SovrapposizioniFase().di(c);
    const bool prima = c == Sovrapposizione::Rossa;
    curve.*col.X = AsseSovrapposizioneDaSequenza(prima ? strumenti.SeqX1 : strumenti.SeqX2);
    curve.*col.Y = prima ? strumenti.SeqFase1 : strumenti.SeqFase2;
    // Read before the flag is raised below, otherwise the result would always be true.
    const bool giaMostrata = curve.*col.mostra;
    curve.*col.presente = true;
    curve.*col.mostra = true;
    return giaMostrata;
}

void DisegnaSovrapposizioneSfasamento(const CurveGrafici& s, Sovrapposizione c, Immagine& pic)
{
    const ColoreSovrapposizione& col = SovrapposizioniFase().di(c);
    DisegnaSequenza(AsseSequenzaDaSovrapposizione(s.*col.X), s.*col.Y, H, pic, col.colore);
}

// fase1 and fase2 replace the stored phases for this drawing only; null draws the stored ones.
// Later curves cover earlier ones, so the grid comes first and the overlays last. Sequence 1 needs
// no count check, because DisegnaSequenza draws nothing for an empty curve.
void RidisegnaSfasamento(const StatoStrumenti& strumenti, const CurveGrafici& curve, Immagine& pic,
                         const Curva* fase1, const Curva* fase2, bool sovrapposizioni)
{
    pic.Cls();
    DisegnaGrigliaSfasamento(pic);
    DisegnaSequenza(strumenti.SeqX1, fase1 ? *fase1 : strumenti.SeqFase1, H, pic, ColoreSequenza1);
    if (strumenti.NumSequenze == 2)
        DisegnaSequenza(strumenti.SeqX2, fase2 ? *fase2 : strumenti.SeqFase2, H, pic, ColoreSequenza2);
    if (!sovrapposizioni)
        return;
    if (curve.MostraFaseRosso && curve.FaseRossoPresente)
        DisegnaSovrapposizioneSfasamento(curve, Sovrapposizione::Rossa, pic);
    if (curve.MostraFaseBlu && curve.FaseBluPresente)
        DisegnaSovrapposizioneSfasamento(curve, Sovrapposizione::Blu, pic);
}

}  // namespace bw
