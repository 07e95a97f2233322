#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "support/offscreen_platform.h"
#include "ui/widgets/app_font.h"

namespace tallimo {

// Runs the benchmarks of a program that shows windows: headless unless
// QT_QPA_PLATFORM says otherwise, with the program's font registered as the
// program itself does at start-up. The window's list of recent files goes
// to a configuration folder of the benchmark's own.
inline int RunWindowBenchmarks(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication app(argc, argv);
    AppFont::registerTahoma();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tallimo
