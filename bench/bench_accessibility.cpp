// SPDX-License-Identifier: GPL-3.0-or-later
// What the names and descriptions for assistive technology add to a
// recalculation of the real window (offscreen): the whole recalculation as
// a click or an animation tick runs it, against the accessibility part of it
// alone, with the legs alternating so that every name changes each time.
//   build/bench/bench_accessibility
#include "platform/controls/application.h"
#include "accessibility/form_accessibility.h"
#include "app/tform1.h"
#include "triangle/triangle_values.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

rz::TForm1* theForm = nullptr;

void WholeRecalculation(benchmark::State& state)
{
    rz::TForm1& form = *theForm;
    bool odd = false;
    for (auto _ : state) {
        form.Edit1->SetText((odd = !odd) ? QStringLiteral("3") : QStringLiteral("3.05"));
        form.Button1Click(nullptr);
    }
}
BENCHMARK(WholeRecalculation);

void AccessibilityPart(benchmark::State& state)
{
    rz::TForm1& form = *theForm;
    rz::FormAccessibility accessibility(form, form.AccessibilityControls());
    rz::Result values[2];
    rz::WindowEngine engine;
    for (int i = 0; i < 2; ++i) {
        form.Edit1->SetText(i == 0 ? QStringLiteral("3") : QStringLiteral("3.05"));
        values[i] = engine.Recalculate(form, false);
    }
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        accessibility.Recalculated(&values[i]);
    }
}
BENCHMARK(AccessibilityPart);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    rz::TApplication application;
    application.SetTitle(QStringLiteral("Rechtwinkliges Zuvazaz"));
    rz::TForm1 form;
    form.show();
    QApplication::processEvents();
    theForm = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
