// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that draw: Qt's offscreen platform unless
// QT_QPA_PLATFORM names another, and a QGuiApplication, which fonts need.
#include <QByteArray>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
