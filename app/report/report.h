#pragma once

#include <QString>

#include <optional>

#include "app/command_line/command_line.h"
#include "app/command_line/report_need.h"
#include "model/calculator.h"

namespace tallimo {

// tallimo --report: the figures of the main window without the window. The
// calculator starts as the window does, loads the file as Open Settings
// does, takes each --set edit as a user's change to that box, and the result
// is printed as text or JSON. Needs no display: QCoreApplication at most.
namespace Report {

inline constexpr int kFailureStatus = 1;

// Prints the report on standard output and gives 0; or prints the load's
// message (or a failure to write) on standard error, nothing on standard
// output, and gives kFailureStatus; or, for tables that together break a
// rule, a line that says so and CommandLine::kUsageErrorStatus.
int run(const CommandLine& commandLine);

// The figures the report shows: the calculator started and loaded
// (startAndLoad), with the --set edits and the pay --need finds typed in
// (and kept in found); 0, or the exit status after the message on
// standard error.
int prepare(Calculator& calculator, const CommandLine& commandLine, std::optional<FoundNeed>& found);

// Starts the calculator as the window does and loads file into it as
// Open Settings does; false after the load's message on standard error.
bool startAndLoad(Calculator& calculator, const std::optional<QString>& file);

} // namespace Report

} // namespace tallimo
