#pragma once

#include "model/field.h"

namespace tallimo::ObjectNames {

// The object names of the windows' controls, the names the windows were first
// drawn up with. Tests, the screenshot tool and assistive tools find controls
// by them, so they never change; the program holds its controls by pointer and
// looks none up by name.

// A field's box and the label beside it (null where the box has none).
struct FieldControls {
    Field field;
    const char* box;
    const char* label;
};

inline constexpr FieldControls kFields[] = {
    {Field::HoursPerDay, "wInp0", "Label1"},
    {Field::DaysPerWeek, "wInp1", "Label3"},
    {Field::WeeksPerYear, "wInp2", "Label2"},
    {Field::HolidaysPerYear, "wInp3", "Label9"},
    {Field::PayPerHour, "wPay0", "Label6"},
    {Field::PayPerDay, "wPay1", "Label4"},
    {Field::PayPerWeek, "wPay2", "Label5"},
    {Field::PayPerMonth, "wPay3", "Label7"},
    {Field::PayPerYear, "wPay4", "Label8"},
    {Field::PayPerWeekAfterSaving, "vPayS0", nullptr},
    {Field::PayPerMonthAfterSaving, "vPayS1", nullptr},
    {Field::PayPerYearAfterSaving, "vPayS2", nullptr},
    {Field::SavingPerWeek, "sMon0", "Label10"},
    {Field::SavingPerMonth, "sMon1", "Label11"},
    {Field::SavingPerYear, "sMon2", "Label12"},
    {Field::Statistics, "TextWorkStat", nullptr},
    {Field::BeforeTax, "TextBT", "Label14"},
    {Field::TaxRate, "Text2", "Label15"},
    {Field::AfterTax, "TextAT", "Label17"},
};

// The table holds every field once, in the order of Field.
static_assert([] {
    for (int i = 0; i < kFieldCount; ++i) {
        if (indexOf(kFields[i].field) != i) {
            return false;
        }
    }
    return std::size(kFields) == kAllFields.size();
}());

constexpr const FieldControls& of(Field field) { return kFields[indexOf(field)]; }

// The main window's other controls.
inline constexpr char kBackdrop[] = "Frame1";
inline constexpr char kWorkingTimesGroup[] = "Frame2";
inline constexpr char kPaymentGroup[] = "Frame3";
inline constexpr char kSaveGroup[] = "Frame4";
inline constexpr char kAnnualSalaryGroup[] = "Frame5";
inline constexpr char kBanner[] = "Picture1";
inline constexpr char kNotice[] = "Label21";
inline constexpr char kAfterSavingHeading[] = "Label13";
inline constexpr char kPercentSign[] = "Label16";
inline constexpr char kTaxAmount[] = "Label18";
inline constexpr char kOffTax[] = "Check1";

// The About window's text box.
inline constexpr char kAboutText[] = "Text1";

} // namespace tallimo::ObjectNames
