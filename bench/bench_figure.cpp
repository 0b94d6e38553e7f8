// SPDX-License-Identifier: GPL-3.0-or-later
// One drawing of the figure as the window makes it, beside the part of an
// animation tick's floor it replaces (a fresh white image of the same size).
// No target: what a user can feel is the whole tick, measured by
// tools/measure-cost against a plain-Qt program.
//
//   build/bench/bench_figure --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// WholeFigure: legs 3 and 4 at scale 40 on 791 x 612: a fresh bitmap, all
//     steps, the bitmap's image handed to the area (shared, as the drawing
//     area keeps it), the release.
// FreshWhiteImage: a 791 x 612 32-bit image made and filled white.
#include "figure/figure.h"
#include "platform/graphics/qimage_bitmap.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 791;
constexpr int kHeight = 612;

// An area that keeps the image of the last bitmap drawn onto it, as the
// window's drawing area does.
class KeepingArea final : public rz::TBitmapArea {
public:
    void Draw(std::int32_t, std::int32_t, const rz::TBitmap& source) override { kept = rz::BitmapImage(source); }

    QImage kept;
};

void WholeFigure(benchmark::State& state)
{
    rz::QImageBitmapFactory factory;
    KeepingArea area;
    const rz::FigureInput input{kWidth, kHeight, 40, 4.0, 5.0, false};
    for (auto _ : state) {
        rz::DrawFigure(input, factory, area);
        benchmark::DoNotOptimize(area.kept.constBits());
    }
    if (area.kept.pixel(405, 295) != 0xFFFFFF00u)
        state.SkipWithError("the figure did not reach the area");
}
BENCHMARK(WholeFigure)->Unit(benchmark::kMicrosecond);

void FreshWhiteImage(benchmark::State& state)
{
    QImage kept;
    for (auto _ : state) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        kept = image;
        benchmark::DoNotOptimize(kept.constBits());
    }
}
BENCHMARK(FreshWhiteImage)->Unit(benchmark::kMicrosecond);

} // namespace
