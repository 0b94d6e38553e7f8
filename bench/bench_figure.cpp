// The whole figure against the physical floor of writing one bitmap.
//
//   build/bench/bench_figure --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
//
// (a) WholeFigure: one drawing as the window makes it for legs 3 and 4 at
//     scale 40 on 791 x 612: a fresh bitmap, all steps, the copy onto a
//     second bitmap (the drawing area), the release.
// (b) MemsetBitmap: every byte of one 791 x 612 bitmap of 32 bits written
//     once with memset.
// The figure's median over the memset's median is the ratio the README
// reports; the target is at most 4.
#include "figure/figure.h"
#include "platform/graphics/qimage_bitmap.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int kWidth = 791;
constexpr int kHeight = 612;

void WholeFigure(benchmark::State& state)
{
    rz::QImageBitmapFactory factory;
    rz::QImageBitmap area;
    area.SetWidth(kWidth);
    area.SetHeight(kHeight);
    const rz::FigureInput input{kWidth, kHeight, 40, 4.0, 5.0, false};
    for (auto _ : state) {
        rz::DrawFigure(input, factory, area.Canvas());
        benchmark::ClobberMemory();
    }
    // The copies really arrived.
    if (area.Image().pixel(405, 295) != 0xFFFFFF00u)
        state.SkipWithError("the figure did not reach the area");
}
BENCHMARK(WholeFigure)->Unit(benchmark::kMicrosecond);

void MemsetBitmap(benchmark::State& state)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    uchar* bits = image.bits();
    const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
    for (auto _ : state) {
        std::memset(bits, 0xFF, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(MemsetBitmap)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);  // fonts need it
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
