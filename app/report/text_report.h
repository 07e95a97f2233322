#pragma once

#include <QString>

#include "app/command_line/report_need.h"
#include "model/calculator.h"

namespace tallimo {

// The plain-text report: the main window's groups one below the other, each
// box as "caption  text" with the captions right-aligned as in the window,
// the pay after saving beside the weekly, monthly and yearly pay, and every
// text exactly as the window shows it. With --need, a line under the title
// names the target, the amount and the pay per hour typed for it.
namespace TextReport {

QString write(const Calculator& calculator, const std::optional<FoundNeed>& need = std::nullopt);

// "Payment per HOUR needed for 3,000.00 after tax per month: 25.46"
QString needLine(const FoundNeed& need, const RegionalSymbols& symbols);

} // namespace TextReport

} // namespace tallimo
