#include "model/curves/DisegnoGrafici.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/state/Numeri.h"

namespace bw {

namespace {

// The x of a frequency on every graph's axis.
double XFrequenza(double f) { return 20 * Log10(f).value_or(0); }

// A run of frequency lines: from `da` to `a` Hz in steps of `passo`. The
// frequency that ends one run and starts the next is drawn by both.
struct Serie {
    int da, a, passo;
};

void LineeFrequenza(Immagine& pic, std::initializer_list<Serie> serie, double fondo)
{
    for (const Serie& s : serie)
        for (int f = s.da; f <= s.a; f += s.passo) {
            const double x = XFrequenza(f);
            pic.Line(x, 0, x, fondo);
        }
}

// Unloads every member of the label array but the one of the layout, so
// that a grid drawn again shows only its own labels.
void ScaricaEtichette(Etichette& lbl1)
{
    std::vector<int> indici;
    for (const auto& [i, e] : lbl1.membri())
        if (i != 0)
            indici.push_back(i);
    for (int i : indici)
        lbl1.Unload(i);
}

// One level line across the whole picture and its label beside the graph.
void Livello(Immagine& pic, Etichette& lbl1, int k, int v, int H, double fineX, int valore,
             double sinistra)
{
    const double y = H - v;
    pic.Line(0, y, fineX, y);
    lbl1.Load(k);
    lbl1.SetVisible(k, true);
    lbl1.SetCaption(k, TestoLivello(valore));
    lbl1.SetLeft(k, sinistra);
    lbl1.SetTop(k, y);
}

void UnisciPunti(const bw::Curva& X, const bw::Curva& Y, int H, Immagine& pic, std::uint32_t colore,
                 bool log)
{
    // The last point and the spare element after it are not joined: the
    // loop ends at the upper bound minus 3. Fewer than four elements (an
    // empty array included) leave nothing to draw.
    const long ultimo = std::min(UBound(X), UBound(Y)) - 3;
    if (ultimo >= 0)
        pic.RiservaLinee(static_cast<std::size_t>(ultimo) + 1);
    for (long i = 0; i <= ultimo; ++i) {
        double x1 = X[i], x2 = X[i + 1];
        if (log) {
            const auto l1 = Log10(x1), l2 = Log10(x2);
            if (!l1 || !l2)
                continue;
            x1 = 20 * *l1;
            x2 = 20 * *l2;
        }
        pic.Line(x1, H - Y[i], x2, H - Y[i + 1], colore);
    }
}

}  // namespace

void DisegnaCurva(const bw::Curva& X, const bw::Curva& Y, int H, Immagine& pic, std::uint32_t colore)
{
    UnisciPunti(X, Y, H, pic, colore, false);
}

void DisegnaCurva2(const bw::Curva& X, const bw::Curva& Y, int H, Immagine& pic, std::uint32_t colore)
{
    UnisciPunti(X, Y, H, pic, colore, false);
}

void DisegnaCurvaLog(const bw::Curva& X, const bw::Curva& Y, int H, Immagine& pic,
                     std::uint32_t colore)
{
    UnisciPunti(X, Y, H, pic, colore, true);
}

int PassoEtichette(int H)
{
    // H = 160 and H = 320 fall to the widest spacing, as do 480 and above.
    if (H < 160)
        return 1;
    if (H > 160 && H < 320)
        return 2;
    if (H > 320 && H < 480)
        return 3;
    return 4;
}

std::string TestoLivello(int v)
{
    return v >= 0 ? " " + std::to_string(v) : std::to_string(v);
}

void DisegnaGrigliaCassa(int H, Etichette& lbl1, Immagine& pic)
{
    ScaricaEtichette(lbl1);
    LineeFrequenza(pic, {{20, 100, 10}, {100, 1000, 100}, {1000, 5000, 1000}}, pic.ScaleHeight());
    const int passo = 10 * PassoEtichette(H);
    const double fineX = pic.ScaleWidth() + 20;
    for (int v = passo; v <= H; v += passo)
        Livello(pic, lbl1, v / passo, v, H, fineX, v - 40, 35);
}

void DisegnaGrigliaImpedenza(int H, Etichette& lbl1, Immagine& pic)
{
    ScaricaEtichette(lbl1);
    LineeFrequenza(pic, {{10, 100, 10}, {100, 1000, 100}, {1000, 10000, 1000}},
                   std::floor(pic.ScaleHeight()));
    const int passo = 10 * PassoEtichette(H);
    const double fineX = std::floor(pic.ScaleWidth()) + 10;
    for (int v = passo; v <= H; v += passo)
        Livello(pic, lbl1, v / passo, v, H, fineX, v, 45);
}

namespace {

// The SPL and air-velocity grids: one line every 10 units with its label.
void GrigliaDieci(int H, Etichette& lbl1, Immagine& pic, Immagine& striscia, double sinistra)
{
    pic.SetScaleHeight(H);
    striscia.SetScaleHeight(H);
    ScaricaEtichette(lbl1);
    LineeFrequenza(pic, {{10, 100, 10}, {100, 1000, 100}, {1000, 2000, 1000}}, H);
    const double fineX = pic.ScaleWidth() + 10;
    for (int v = 10; v <= H; v += 10)
        Livello(pic, lbl1, v / 10, v, H, fineX, v, sinistra);
}

}  // namespace

void DisegnaGrigliaSpl(int H, Etichette& lbl1, Immagine& pic, Immagine& striscia)
{
    GrigliaDieci(H, lbl1, pic, striscia, 30);
}

void DisegnaGrigliaVelocita(int H, Etichette& lbl1, Immagine& pic, Immagine& striscia,
                            double velSuono)
{
    GrigliaDieci(H, lbl1, pic, striscia, 10);
    // The usual limits of port air speed: 7.5 % of the speed of sound is
    // where chuffing becomes likely, 5 % is the safe design target.
    const double fineX = XFrequenza(2000);
    pic.Line(0, H - 7.5 * velSuono / 100, fineX, H - 7.5 * velSuono / 100, ColoreRosso);
    pic.Line(0, H - 5 * velSuono / 100, fineX, H - 5 * velSuono / 100, ColoreBlu);
}

void DisegnaGrigliaEscursione(int H, Etichette& lbl1, Immagine& pic, double xmax)
{
    ScaricaEtichette(lbl1);
    LineeFrequenza(pic, {{10, 100, 10}, {100, 1000, 100}}, pic.ScaleHeight());
    const double fineX = pic.ScaleWidth() + 10;
    for (int v = 1; v <= H; ++v)
        Livello(pic, lbl1, v, v, H, fineX, v, 35);
    // The driver's maximum linear excursion.
    pic.Line(0, H - xmax, XFrequenza(1000), H - xmax, ColoreRosso);
}

void DisegnaGrigliaFase(Immagine& pic)
{
    LineeFrequenza(pic, {{10, 100, 10}, {100, 1000, 100}, {1000, 5000, 1000}}, 360);
    // Height 180 on a scale of 360: a line every 45 degrees from -135 to
    // +180; the bottom edge (-180) has none.
    const double fineX = pic.ScaleWidth() + 20;
    for (int v = 45; v <= 360; v += 45)
        pic.Line(0, 360 - v, fineX, 360 - v);
}

}  // namespace bw
