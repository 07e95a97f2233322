#include <QCoreApplication>
#include <QProcessEnvironment>

#include <csignal>
#include <optional>
#include <variant>

#include "app/command_line/command_line.h"
#include "app/report/compare_report.h"
#include "app/command_line/display_check.h"
#include "app/report/report.h"
#include "app/command_line/terminal.h"
#include "app/window_module.h"
#include "ui/texts/language.h"

namespace {

// --help, --version, --report and --compare answer on the terminal, without
// a window system (a PDF is written by the window module); so do their usage
// errors and options unknown to Qt too. Other usage errors wait for the
// window, which knows Qt's own options.
std::optional<int> answerOnTheTerminal(const tallimo::CommandLine& commandLine) {
    switch (commandLine.request()) {
    case tallimo::CommandLine::Request::Help:
    case tallimo::CommandLine::Request::Version:
        return commandLine.answer();
    case tallimo::CommandLine::Request::Report:
        return commandLine.pdfFile() ? std::nullopt : std::optional(tallimo::Report::run(commandLine));
    case tallimo::CommandLine::Request::Compare:
        return commandLine.pdfFile() ? std::nullopt : std::optional(tallimo::CompareReport::run(commandLine));
    case tallimo::CommandLine::Request::UsageError:
        if (commandLine.knownWithoutWindow()) {
            return commandLine.answer();
        }
        return std::nullopt;
    case tallimo::CommandLine::Request::OpenWindow:
        return std::nullopt;
    }
    return std::nullopt;
}

// Gives the window's entry, or the exit status when the program ends here.
std::variant<tallimo::WindowModule::Entry*, int> start(int& argc, char* argv[]) {
    const QCoreApplication terminal(argc, argv);
    tallimo::Language::install();
    // A report's FILE keeps its bytes, as the window's does.
    const QStringList arguments = tallimo::CommandLine::argumentsOf(argc, argv);
    const tallimo::CommandLine commandLine = tallimo::CommandLine::parse(arguments);
    if (const std::optional<int> status = answerOnTheTerminal(commandLine)) {
        return *status;
    }
    // A report's PDF is laid out by Qt Gui, from the window module, on the
    // offscreen platform: it needs no window system.
    const bool pdf = commandLine.pdfFile().has_value();
    if (!pdf) {
    // Without a window system Qt would end the program with an abort: one
    // line and status 1 instead. A window system that is named but does not
    // answer is found when Qt connects to it (see tallimo_window_main).
        if (const std::optional<QString> problem =
                tallimo::DisplayCheck::problem(arguments, QProcessEnvironment::systemEnvironment())) {
            tallimo::Terminal::printError(*problem);
            return tallimo::DisplayCheck::kFailureStatus;
        }
    }
    std::variant<tallimo::WindowModule::Entry*, QString> window =
        tallimo::WindowModule::load(pdf ? "tallimo_pdf_main" : "tallimo_window_main");
    if (const QString* refusal = std::get_if<QString>(&window)) {
        tallimo::Terminal::printError(*refusal);
        return tallimo::WindowModule::kFailureStatus;
    }
    return std::get<tallimo::WindowModule::Entry*>(window);
}

} // namespace

int main(int argc, char* argv[]) {
    // A file size limit (ulimit -f) makes a write fail with EFBIG, which the
    // saves and the output report as any other failure, instead of ending
    // the program and the figures in its window.
    std::signal(SIGXFSZ, SIG_IGN);
    tallimo::Terminal::holdClosedStreams();
    const std::variant<tallimo::WindowModule::Entry*, int> started = start(argc, argv);
    if (const int* status = std::get_if<int>(&started)) {
        return *status;
    }
    // The window builds an application object of its own, a QApplication,
    // once the terminal's has gone.
    return std::get<tallimo::WindowModule::Entry*>(started)(argc, argv);
}
