#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

#include "model/field.h"

namespace tallimo {

// The short names by which the command line and the JSON report name the
// boxes of the main window: "pay-week" is "Payment per WEEK". The names are
// part of the program's interface to scripts, so they never change.
struct BoxKey {
    const char* key;
    Field field;
};

// The boxes a user types into, in the window's Tab order.
inline constexpr std::array<BoxKey, 13> kEditableBoxes = {{
    {"hours-per-day", Field::HoursPerDay},
    {"days-per-week", Field::DaysPerWeek},
    {"weeks-per-year", Field::WeeksPerYear},
    {"holidays", Field::HolidaysPerYear},
    {"pay-hour", Field::PayPerHour},
    {"pay-day", Field::PayPerDay},
    {"pay-week", Field::PayPerWeek},
    {"pay-month", Field::PayPerMonth},
    {"pay-year", Field::PayPerYear},
    {"save-week", Field::SavingPerWeek},
    {"save-month", Field::SavingPerMonth},
    {"save-year", Field::SavingPerYear},
    {"tax", Field::TaxRate},
}};

// The boxes that only show results.
inline constexpr std::array<BoxKey, 6> kResultBoxes = {{
    {"after-saving-week", Field::PayPerWeekAfterSaving},
    {"after-saving-month", Field::PayPerMonthAfterSaving},
    {"after-saving-year", Field::PayPerYearAfterSaving},
    {"statistics", Field::Statistics},
    {"before-tax", Field::BeforeTax},
    {"after-tax", Field::AfterTax},
}};

// The Off Tax check box, set with off-tax=1 or off-tax=0.
inline constexpr char kOffTaxKey[] = "off-tax";

// The tables of tax bands and of contributions, each set whole.
inline constexpr char kTaxBandsKey[] = "tax-bands";
inline constexpr char kContributionsKey[] = "contributions";

// The payments per year and the table of extra payments on top of the pay.
inline constexpr char kPaymentsPerYearKey[] = "payments-per-year";
inline constexpr char kExtraPaymentsKey[] = "extra-payments";

// The editable box of that name, if there is one.
std::optional<Field> editableBoxNamed(QStringView key);

// "hours-per-day, days-per-week, ..., tax, off-tax, tax-bands,
// contributions": every name --set takes.
QString settableKeyList();

} // namespace tallimo
