// Painting the box graph: what a window resize waits for. A 6827-point box
// response and two overlays with their grid, into a 1200 x 800 image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "model/curves/DisegnoGrafici.h"
#include "platform/Picture.h"
#include "tests/support/RispostaChiusa.h"

namespace {

void BM_DipingiGraficoCassa(benchmark::State& state)
{
    bw::Curva x, y, rx, ry, bx, by;
    bw::test::RispostaChiusa(x, y, 45, 0.707);
    bw::test::RispostaChiusa(rx, ry, 35, 1.0);
    bw::test::RispostaChiusa(bx, by, 60, 0.5);
    const int H = bw::test::AltezzaGrafico(y);

    bw::Immagine pic(bw::Scala{20, 0, 53.96, double(H)}, 0xC0C0C0);
    bw::Immagine striscia(bw::Scala{0, 0, 660, double(H)});
    bw::Etichette lbl1(striscia);
    bw::DisegnaGrigliaCassa(H, lbl1, pic);
    bw::DisegnaCurva2(x, y, H, pic, bw::ColoreNero);
    bw::DisegnaCurva(rx, ry, H, pic, bw::ColoreRosso);
    bw::DisegnaCurva(bx, by, H, pic, bw::ColoreBlu);

    QImage img(1200, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        bw::PaintPicture(p, pic, QRectF(48, 1, 1151, 798));
        bw::PaintLabels(p, lbl1, QRectF(0, 1, 46, 798));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DipingiGraficoCassa)->Unit(benchmark::kMillisecond);

}  // namespace
