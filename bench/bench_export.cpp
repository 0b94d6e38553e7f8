// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the default figure as a vector drawing, as the window's "Save
// figure as…" and the command line make it (legs 3 and 4, scale 40, squares,
// 791 x 612): the drawing through the canvas onto a picture, then the whole
// file's bytes in memory. Target: each at most 20 ms.
//
//   build/bench/bench_export --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "output/figure_export.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

const rz::FigureInput kDefault{791, 612, 40, 4.0, 5.0, false};

void Export(benchmark::State& state, rz::FigureFormat format, const char* header)
{
    QByteArray bytes;
    for (auto _ : state) {
        bytes = rz::FigureFileBytes(kDefault, format, 1.0);
        benchmark::DoNotOptimize(bytes.data());
    }
    if (!bytes.startsWith(header))
        state.SkipWithError("no file made");
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void SvgExport(benchmark::State& state)
{
    Export(state, rz::FigureFormat::Svg, "<?xml");
}
BENCHMARK(SvgExport)->Unit(benchmark::kMillisecond);

void PdfExport(benchmark::State& state)
{
    Export(state, rz::FigureFormat::Pdf, "%PDF");
}
BENCHMARK(PdfExport)->Unit(benchmark::kMillisecond);

// For comparison: the PNG of the same figure.
void PngExport(benchmark::State& state)
{
    Export(state, rz::FigureFormat::Png, "\x89PNG");
}
BENCHMARK(PngExport)->Unit(benchmark::kMillisecond);

} // namespace
