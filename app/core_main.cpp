#include "app/core_entry.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/private_module.h"
#include "app/report.h"

namespace {

// --help, --version and --report answer on the terminal, without a window
// system; so do a report's usage errors.
std::optional<int> answerOnTheTerminal(int& argc, char* argv[]) {
    // A report's FILE keeps its bytes, as the window's does.
    const QStringList arguments = tallimo::CommandLine::argumentsOf(argc, argv);
    // The window's own start-up builds no application object twice.
    if (tallimo::CommandLine::parse(arguments).request() == tallimo::CommandLine::Request::OpenWindow) {
        return std::nullopt;
    }
    const QCoreApplication terminal(argc, argv);
    const tallimo::CommandLine commandLine = tallimo::CommandLine::parse(arguments);
    switch (commandLine.request()) {
    case tallimo::CommandLine::Request::Help:
    case tallimo::CommandLine::Request::Version:
        return commandLine.answer();
    case tallimo::CommandLine::Request::Report:
        return tallimo::Report::run(commandLine);
    case tallimo::CommandLine::Request::UsageError:
        // Qt's own options are not known yet, unless it is a report.
        if (commandLine.reportAsked()) {
            return commandLine.answer();
        }
        return std::nullopt;
    case tallimo::CommandLine::Request::OpenWindow:
        return std::nullopt;
    }
    return std::nullopt;
}

// Without a window system Qt would end the program with an abort: one line
// and status 1 instead. What needs no exchange with a server is checked
// here; an X11 display that does not answer is found when Qt connects to it
// (see tallimo_window_main).
std::optional<int> refuseWithoutDisplay(int argc, char* argv[]) {
    tallimo::StartProbe probe;
    const std::optional<QString> problem = tallimo::DisplayCheck::problemFor(argc, argv, probe);
    if (!problem) {
        return std::nullopt;
    }
    std::fputs(problem->toLocal8Bit().constData(), stderr);
    return tallimo::DisplayCheck::kFailureStatus;
}

} // namespace

// The module shows no other symbol.
extern "C" __attribute__((visibility("default"))) int tallimo_core_main(int& argc, char** argv) {
    if (const std::optional<int> status = answerOnTheTerminal(argc, argv)) {
        return *status;
    }
    if (const std::optional<int> status = refuseWithoutDisplay(argc, argv)) {
        return *status;
    }
    return tallimo::kWindowModule.run(argc, argv);
}
