#pragma once

#include <QString>

#include <optional>
#include <variant>

#include "model/needed_pay.h"

namespace tallimo {

// The --need TARGET=AMOUNT of the report's command line: the pay per hour
// that reaches AMOUNT in the figure TARGET is typed into the hourly box.
struct ReportNeed {
    PayTarget target = PayTarget::AfterTaxPerMonth;
    double amount = 0;
    QString argument; // as given, for the message when no rate reaches it
    // --need match: as much after tax per year as the first situation of a
    // comparison, whose after tax is the amount.
    bool match = false;

    bool operator==(const ReportNeed&) const = default;
};

// What --need found: the pay per hour that reaches the amount in the target,
// or nothing when no rate does.
struct FoundNeed {
    PayTarget target = PayTarget::AfterTaxPerMonth;
    double amount = 0;
    std::optional<double> payPerHour;
    bool match = false;
};

// Reads the TARGET=AMOUNT of --need. AMOUNT is a plain number with "." as the
// point, as in the pay boxes. The error names the argument, and the targets
// when TARGET is none of them.
std::variant<ReportNeed, QString> parseReportNeed(const QString& argument);

// The whole text as a finite number with "." as the point and no grouping,
// as the command line takes its amounts; nothing for anything else.
std::optional<double> plainNumberOf(const QString& text);

// "after-tax-month, after-tax-year, before-tax-year, after-saving-month"
QString needTargetList();

// The word of --need that matches the first situation of a comparison.
inline constexpr char kMatchTarget[] = "match";

// The name of a target as --need takes it ("after-tax-month").
QString needTargetName(PayTarget target);

} // namespace tallimo
