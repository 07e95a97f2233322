#pragma once

#include "model/field.h"

namespace tallimo {

// The fixed captions of the main window: the labels beside the boxes, the
// frames' titles and the check box's text. The window shows them and the
// text report prints them; both take them from here.

struct FieldCaption {
    Field box; // the box the label stands beside
    const char* text;
};

inline constexpr FieldCaption kFieldCaptions[] = {
    {Field::HoursPerDay, "Working HOURS per day"},
    {Field::DaysPerWeek, "Working DAYS per week"},
    {Field::WeeksPerYear, "Working WEEKS per year"},
    {Field::HolidaysPerYear, "DAYS of Holiday per year"},
    {Field::PayPerHour, "Payment per HOUR"},
    {Field::PayPerDay, "Payment per DAY"},
    {Field::PayPerWeek, "Payment per WEEK"},
    {Field::PayPerMonth, "Payment per MONTH"},
    {Field::PayPerYear, "Payment per YEAR"},
    {Field::SavingPerWeek, "Save per WEEK"},
    {Field::SavingPerMonth, "Save per MONTH"},
    {Field::SavingPerYear, "Save per YEAR"},
    {Field::BeforeTax, "Before Tax"},
    {Field::TaxRate, "Tax Amount"},
    {Field::AfterTax, "After Tax"},
};

// The caption beside a box; null for the boxes without a label of their own
// (the pay after saving and the statistics).
constexpr const FieldCaption* captionBeside(Field box) {
    for (const FieldCaption& caption : kFieldCaptions) {
        if (caption.box == box) {
            return &caption;
        }
    }
    return nullptr;
}

// The pay after saving stands in the rows of the weekly, monthly and yearly
// pay, under the column's heading.
struct AfterSavingRow {
    Field pay;
    Field afterSaving;
};

inline constexpr AfterSavingRow kAfterSavingRows[] = {
    {Field::PayPerWeek, Field::PayPerWeekAfterSaving},
    {Field::PayPerMonth, Field::PayPerMonthAfterSaving},
    {Field::PayPerYear, Field::PayPerYearAfterSaving},
};

// The titles of the frames that group the boxes.
inline constexpr char kWorkingTimesCaption[] = "Working Times"; // the working time, the statistics
inline constexpr char kPaymentCaption[] = "Payment";            // the pay, the pay after saving
inline constexpr char kSaveCaption[] = "Save";                  // the saving, Off Tax
inline constexpr char kAnnualSalaryCaption[] = "Annual Salary"; // the salaries, the tax

inline constexpr char kOffTaxCaption[] = "Off Tax"; // the check box's text
inline constexpr char kPercentCaption[] = "%";      // right of the tax rate

} // namespace tallimo
