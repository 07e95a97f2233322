#pragma once

#include <QString>

#include <string>

#include "model/field.h"
#include "ui/texts/texts_tr.h"

namespace tallimo {

// The fixed captions of the main window: the labels beside the boxes, the
// frames' titles and the check box's text. The window shows them and the
// text report prints them; both take them from here, in the user's words
// (captionText).

struct FieldCaption {
    Field box; // the box the label stands beside
    const char* text;
};

inline constexpr FieldCaption kFieldCaptions[] = {
    {Field::HoursPerDay, QT_TRANSLATE_NOOP("Texts", "Working HOURS per day")},
    {Field::DaysPerWeek, QT_TRANSLATE_NOOP("Texts", "Working DAYS per week")},
    {Field::WeeksPerYear, QT_TRANSLATE_NOOP("Texts", "Working WEEKS per year")},
    {Field::HolidaysPerYear, QT_TRANSLATE_NOOP("Texts", "DAYS of Holiday per year")},
    {Field::PayPerHour, QT_TRANSLATE_NOOP("Texts", "Payment per HOUR")},
    {Field::PayPerDay, QT_TRANSLATE_NOOP("Texts", "Payment per DAY")},
    {Field::PayPerWeek, QT_TRANSLATE_NOOP("Texts", "Payment per WEEK")},
    {Field::PayPerMonth, QT_TRANSLATE_NOOP("Texts", "Payment per MONTH")},
    {Field::PayPerYear, QT_TRANSLATE_NOOP("Texts", "Payment per YEAR")},
    {Field::SavingPerWeek, QT_TRANSLATE_NOOP("Texts", "Save per WEEK")},
    {Field::SavingPerMonth, QT_TRANSLATE_NOOP("Texts", "Save per MONTH")},
    {Field::SavingPerYear, QT_TRANSLATE_NOOP("Texts", "Save per YEAR")},
    {Field::BeforeTax, QT_TRANSLATE_NOOP("Texts", "Before Tax")},
    {Field::TaxRate, QT_TRANSLATE_NOOP("Texts", "Tax Amount")},
    {Field::AfterTax, QT_TRANSLATE_NOOP("Texts", "After Tax")},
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
inline constexpr char kWorkingTimesCaption[] =
    QT_TRANSLATE_NOOP("Texts", "Working Times"); // the working time, the statistics
inline constexpr char kPaymentCaption[] =
    QT_TRANSLATE_NOOP("Texts", "Payment"); // the pay, the pay after saving
inline constexpr char kSaveCaption[] = QT_TRANSLATE_NOOP("Texts", "Save"); // the saving, Off Tax
inline constexpr char kAnnualSalaryCaption[] =
    QT_TRANSLATE_NOOP("Texts", "Annual Salary"); // the salaries, the tax

inline constexpr char kOffTaxCaption[] = QT_TRANSLATE_NOOP("Texts", "Off Tax"); // the check box
inline constexpr char kPercentCaption[] = "%"; // right of the tax rate, the same in every language

// The heading over the pay after saving, in two lines.
inline constexpr char kAfterSavingHeading[] = QT_TRANSLATE_NOOP("Texts", "AFTER\r\nSAVING");

// A caption of this file in the user's words.
inline QString captionText(const char* caption) { return TextsTr::tr(caption); }

// The heading over the pay after saving once start-up has put it up, as the
// window shows it: in the user's words, in two lines.
inline QString afterSavingHeadingText(bool shown) {
    return shown ? captionText(kAfterSavingHeading).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                 : QString();
}

} // namespace tallimo
