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
    {"hours-per-day", Field::wInp0},
    {"days-per-week", Field::wInp1},
    {"weeks-per-year", Field::wInp2},
    {"holidays", Field::wInp3},
    {"pay-hour", Field::wPay0},
    {"pay-day", Field::wPay1},
    {"pay-week", Field::wPay2},
    {"pay-month", Field::wPay3},
    {"pay-year", Field::wPay4},
    {"save-week", Field::sMon0},
    {"save-month", Field::sMon1},
    {"save-year", Field::sMon2},
    {"tax", Field::Text2},
}};

// The boxes that only show results.
inline constexpr std::array<BoxKey, 6> kResultBoxes = {{
    {"after-saving-week", Field::vPayS0},
    {"after-saving-month", Field::vPayS1},
    {"after-saving-year", Field::vPayS2},
    {"statistics", Field::TextWorkStat},
    {"before-tax", Field::TextBT},
    {"after-tax", Field::TextAT},
}};

// The Off Tax check box, set with off-tax=1 or off-tax=0.
inline constexpr char kOffTaxKey[] = "off-tax";

// The editable box of that name, if there is one.
std::optional<Field> editableBoxNamed(QStringView key);

// "hours-per-day, days-per-week, ..., tax, off-tax": every name --set takes.
QString settableKeyList();

} // namespace tallimo
