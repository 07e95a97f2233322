#pragma once

#include "model/field.h"

namespace tallimo {

// The fixed captions of the main window: the labels beside the boxes, the
// frames' titles and the check box's text. The window shows them and the
// text report prints them; both take them from here.

struct FieldCaption {
    Field box;         // the box the label stands beside
    const char* label; // the label's name
    const char* text;
};

inline constexpr FieldCaption kFieldCaptions[] = {
    {Field::wInp0, "Label1", "Working HOURS per day"},
    {Field::wInp1, "Label3", "Working DAYS per week"},
    {Field::wInp2, "Label2", "Working WEEKS per year"},
    {Field::wInp3, "Label9", "DAYS of Holiday per year"},
    {Field::wPay0, "Label6", "Payment per HOUR"},
    {Field::wPay1, "Label4", "Payment per DAY"},
    {Field::wPay2, "Label5", "Payment per WEEK"},
    {Field::wPay3, "Label7", "Payment per MONTH"},
    {Field::wPay4, "Label8", "Payment per YEAR"},
    {Field::sMon0, "Label10", "Save per WEEK"},
    {Field::sMon1, "Label11", "Save per MONTH"},
    {Field::sMon2, "Label12", "Save per YEAR"},
    {Field::TextBT, "Label14", "Before Tax"},
    {Field::Text2, "Label15", "Tax Amount"},
    {Field::TextAT, "Label17", "After Tax"},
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
// pay, under the column heading Label13.
struct AfterSavingRow {
    Field pay;
    Field afterSaving;
};

inline constexpr AfterSavingRow kAfterSavingRows[] = {
    {Field::wPay2, Field::vPayS0},
    {Field::wPay3, Field::vPayS1},
    {Field::wPay4, Field::vPayS2},
};

// The titles of the frames that group the boxes.
inline constexpr char kWorkingTimesCaption[] = "Working Times"; // Frame2: wInp, the statistics
inline constexpr char kPaymentCaption[] = "Payment";            // Frame3: wPay, vPayS
inline constexpr char kSaveCaption[] = "Save";                  // Frame4: sMon, Check1
inline constexpr char kAnnualSalaryCaption[] = "Annual Salary"; // Frame5: the salaries, the tax

inline constexpr char kOffTaxCaption[] = "Off Tax"; // Check1
inline constexpr char kPercentCaption[] = "%";      // Label16, right of the tax rate

} // namespace tallimo
