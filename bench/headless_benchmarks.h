#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include "support/offscreen_platform.h"
#include "ui/app_font.h"

namespace tallimo {

// Runs the benchmarks of a program that shows windows: headless unless
// QT_QPA_PLATFORM says otherwise, with the program's font registered as the
// program itself does at start-up.
inline int RunWindowBenchmarks(int argc, char** argv) {
    UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    AppFont::registerTahoma();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tallimo
