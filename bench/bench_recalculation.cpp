// SPDX-License-Identifier: GPL-3.0-or-later
// One recalculation's arithmetic: the seven values of legs 2.95 and 4 with
// their texts (ComputeTriangleValues) and the figure's layout from them
// (ComputeFigureLayout), without widgets or drawing. Compiled twice into
// bench_extended: as the build has it (the x87 long double) and, in
// bench/CMakeLists.txt, once more together with the core's sources with the
// software Extended in a namespace of its own, so that one run times both:
//
//     build/bench/bench_extended --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "figure/figure_layout.h"
#include "triangle/extended.h"
#include "engine/recalculation.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#ifndef RZ_BENCH_VARIANT
#error "RZ_BENCH_VARIANT names the Extended of this copy"
#endif

namespace {

class Fields : public rz::TriangleFields {
public:
    std::int16_t ScalePosition() const override { return 57; }
    std::string LegText(Leg leg) const override { return legs[static_cast<std::size_t>(leg)]; }
    void SetLegText(Leg leg, std::string_view text) override { legs[static_cast<std::size_t>(leg)] = text; }
    void SetValueCaption(Value value, std::string_view text) override
    {
        captions[static_cast<std::size_t>(value)] = text;
    }
    std::array<std::string, 2> legs{"2.95", "4"};
    std::array<std::string, 7> captions;
};

void Recalculation(benchmark::State& state)
{
    Fields fields;
    for (auto _ : state) {
        const rz::TriangleValues values = rz::ComputeTriangleValues(fields, rz::NumberFormat());
        rz::FigureInput in{791, 612, values.scale, values.b, values.c, false};
        benchmark::DoNotOptimize(rz::ComputeFigureLayout(in));
        benchmark::DoNotOptimize(fields.captions);
    }
    state.SetLabel(RZ_SOFT_EXTENDED ? "software Extended" : "x87 long double");
}

void Layout(benchmark::State& state)
{
    const rz::FigureInput in{791, 612, 57, 4, 4.96, false};
    for (auto _ : state)
        benchmark::DoNotOptimize(rz::ComputeFigureLayout(in));
    state.SetLabel(RZ_SOFT_EXTENDED ? "software Extended" : "x87 long double");
}

} // namespace

BENCHMARK(Recalculation)->Name("Recalculation/" RZ_BENCH_VARIANT);
BENCHMARK(Layout)->Name("FigureLayout/" RZ_BENCH_VARIANT);
