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
// Letters: the three letters of the figure on a fresh bitmap, as each
//     drawing paints them (the font set, "A", "B", "C"), less the bitmap.
// Outlines: the four shapes' outlines and the Thales arc at ratio 1 with a
//     clear brush (the line pixels alone), on a fresh bitmap, less the bitmap.
#include "figure/figure.h"
#include "figure/figure_layout.h"
#include "platform/graphics/qimage_bitmap.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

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

// A fresh bitmap of the figure's size per iteration, and the time of making
// it taken off, so that only `draw` onto its canvas is timed.
template <class Draw>
void OnFreshBitmaps(benchmark::State& state, Draw&& draw)
{
    rz::QImageBitmapFactory factory;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<rz::TBitmap> bitmap = factory.CreateBitmap();
        bitmap->SetWidth(kWidth);
        bitmap->SetHeight(kHeight);
        state.ResumeTiming();
        draw(bitmap->Canvas());
        benchmark::DoNotOptimize(rz::BitmapImage(*bitmap).constBits());
    }
}

void Letters(benchmark::State& state)
{
    const rz::FigureLayout l = rz::ComputeFigureLayout({kWidth, kHeight, 40, 4.0, 5.0, false});
    OnFreshBitmaps(state, [&](rz::TCanvas& canvas) {
        canvas.SetBrushStyle(rz::TBrushStyle::bsClear);
        canvas.SetFontName("Verdana");
        canvas.SetFontSize(16);
        canvas.TextOut(l.letters.a.X, l.letters.a.Y, "A");
        canvas.TextOut(l.letters.b.X, l.letters.b.Y, "B");
        canvas.TextOut(l.letters.c.X, l.letters.c.Y, "C");
    });
}
BENCHMARK(Letters)->Unit(benchmark::kMicrosecond);

void Outlines(benchmark::State& state)
{
    const rz::FigureLayout l = rz::ComputeFigureLayout({kWidth, kHeight, 40, 4.0, 5.0, false});
    OnFreshBitmaps(state, [&](rz::TCanvas& canvas) {
        canvas.SetBrushStyle(rz::TBrushStyle::bsClear);
        canvas.Polygon(l.triangle.data(), 3);
        canvas.Polygon(l.squareA.data(), 4);
        canvas.Polygon(l.squareB.data(), 4);
        canvas.Polygon(l.squareC.data(), 4);
        canvas.Arc(l.arc.topLeft.X, l.arc.topLeft.Y, l.arc.bottomRight.X, l.arc.bottomRight.Y, l.arc.start.X,
                   l.arc.start.Y, l.arc.end.X, l.arc.end.Y);
    });
}
BENCHMARK(Outlines)->Unit(benchmark::kMicrosecond);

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
