#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

#include "app/command_line/report_need.h"
#include "model/calculator.h"

namespace tallimo {

// The report as one JSON object:
//   "title"    the window's title
//   "file"     the settings file as named on the command line (only when one was loaded)
//   "boxes"    every box's text as the window shows it, by the names of kEditableBoxes and
//              kResultBoxes, and "tax-amount", the caption that shows the tax amount
//   "off-tax"  whether Off Tax is ticked
//   "figures"  the figures behind the boxes as numbers ("pay-per-week", "save-per-year"...);
//              a figure beyond the range of a number is null; "tax-amount" is the
//              deductions, "tax" the tax alone, "effective-rate" null without salary
//              "pay-per-two-weeks", "pay-per-four-weeks", "pay-twice-a-month" and their
//              "after-tax-per-two-weeks", "after-tax-per-four-weeks", "after-tax-twice-a-month",
//              the year's share of after tax in each (null without pay per year)
//   "tax-bands"      each band: "from", "rate" and the "tax" in it
//   "contributions"  each contribution: "name", "rate", "from", "up-to" (null for none),
//                    "before-tax" and its "amount"
//   "need"     with --need: "target" as --need names it, "amount", and "pay-per-hour", the
//              pay per hour that reaches the amount, or null when none does
namespace JsonReport {

QByteArray write(const Calculator& calculator, const std::optional<QString>& file,
                        const std::optional<FoundNeed>& need = std::nullopt);

// The report's object, for a document that holds several.
QJsonObject object(const Calculator& calculator, const std::optional<QString>& file);
// The "need" object of what --need found.
QJsonObject needObject(const FoundNeed& need);
// A JSON object as the report prints it: indented, with every control
// character escaped, so that a terminal obeys none of them.
QByteArray text(const QJsonObject& object);

} // namespace JsonReport

} // namespace tallimo
