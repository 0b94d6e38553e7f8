// SPDX-License-Identifier: GPL-3.0-or-later
// One recalculation and drawing (791 x 612, QImage bitmap) per iteration for
// the legs at the edges of the number range: how long a single call takes
// when it draws, and when it ends early with its error.
//   build/bench/bench_extreme_inputs [--benchmark_filter=...]
#include "figure/figure.h"
#include "platform/graphics/qimage_bitmap.h"
#include "errors/errors.h"
#include "engine/recalculation.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>

namespace {

// Holds the leg texts in memory in place of the window's fields. SetLegText overwrites them, so a
// recalculation may change what LegText returns next; captions are dropped.
class Fields final : public rz::TriangleFields {
public:
    Fields(const char* a, const char* b, std::int16_t scale) : a_(a), b_(b), scale_(scale) {}
    std::int16_t ScalePosition() const override { return scale_; }
    std::string LegText(Leg leg) const override { return leg == Leg::A ? a_ : b_; }
    void SetLegText(Leg leg, std::string_view text) override { (leg == Leg::A ? a_ : b_) = text; }
    void SetValueCaption(Value, std::string_view) override {}

private:
    std::string a_, b_;
    std::int16_t scale_;
};

void Call(benchmark::State& state, const char* a, const char* b, int scale, bool legTheorem)
{
    // Made once outside the loop, so their setup is not timed; each drawing goes over the previous
    // one.
    rz::QImageBitmapFactory factory;
    rz::QImageBitmap area;
    area.SetWidth(791);
    area.SetHeight(612);
    long failed = 0;
    for (auto _ : state) {
        // Fresh in each iteration, so a text written back by one recalculation cannot become the
        // input of the next.
        Fields fields(a, b, static_cast<std::int16_t>(scale));
        try {
            const rz::TriangleValues v = rz::ComputeTriangleValues(fields, rz::NumberFormat());
            // The size must match that of the area above. A recalculation that throws skips this
            // and the drawing.
            rz::FigureInput in{791, 612, v.scale, v.b, v.c, legTheorem};
            rz::DrawFigure(in, factory, area.Canvas());
        } catch (const rz::EMathError&) {
            ++failed;
        }
    }
    // Averaged over the iterations: 0 when every call drew, 1 when every call ended in a math
    // error.
    state.counters["failed"] = benchmark::Counter(static_cast<double>(failed), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(Call, legs_3_4_scale40, "3", "4", 40, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Call, subnormal_legs, "1e-320", "1e-320", 100, false)->Unit(benchmark::kMicrosecond);
// The hypotenuse is about 1.41e17, times 40 about 5.7e18, still below 2^63 (about 9.2e18).
BENCHMARK_CAPTURE(Call, legs_1e17_scale40_wrapped, "1e17", "1e17", 40, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Call, legs_1e300_tiny_invalid_op, "1e300", "1e-320", 5, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Call, legs_1e18_invalid_op, "1e18", "1e18", 5, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Call, area_overflow_1e155, "1e155", "1e155", 40, false)->Unit(benchmark::kMicrosecond);
// 1e1234 fits an 80-bit extended but exceeds the largest double, about 1.8e308.
BENCHMARK_CAPTURE(Call, leg_overflow_1e1234, "1e1234", "4", 40, false)->Unit(benchmark::kMicrosecond);

} // namespace
