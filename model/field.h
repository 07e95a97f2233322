#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tallimo {

// The nineteen text fields of the calculator, in the order in which a
// settings file stores them. The control arrays wInp, wPay, vPayS and sMon
// are indexed from 0; use the helpers below to name an element.
enum class Field : std::uint8_t {
    wInp0, wInp1, wInp2, wInp3,        // hours/day, days/week, weeks/year, holiday days/year
    wPay0, wPay1, wPay2, wPay3, wPay4, // pay per hour, day, week, month, year
    vPayS0, vPayS1, vPayS2,            // pay after saving per week, month, year (read-only)
    sMon0, sMon1, sMon2,               // saving per week, month, year
    TextWorkStat,                      // statistics text (read-only)
    TextBT,                            // annual salary before tax (read-only)
    Text2,                             // tax rate in percent
    TextAT,                            // annual salary after tax (read-only)
};

inline constexpr int kFieldCount = 19;

inline constexpr std::array<Field, kFieldCount> kAllFields = {
    Field::wInp0,  Field::wInp1,  Field::wInp2,  Field::wInp3,  Field::wPay0,
    Field::wPay1,  Field::wPay2,  Field::wPay3,  Field::wPay4,  Field::vPayS0,
    Field::vPayS1, Field::vPayS2, Field::sMon0,  Field::sMon1,  Field::sMon2,
    Field::TextWorkStat, Field::TextBT, Field::Text2, Field::TextAT,
};

constexpr int indexOf(Field f) { return static_cast<int>(f); }

constexpr Field wInp(int i) { return static_cast<Field>(indexOf(Field::wInp0) + i); }
constexpr Field wPay(int i) { return static_cast<Field>(indexOf(Field::wPay0) + i); }
constexpr Field vPayS(int i) { return static_cast<Field>(indexOf(Field::vPayS0) + i); }
constexpr Field sMon(int i) { return static_cast<Field>(indexOf(Field::sMon0) + i); }

// The texts that the controls carry before the start-up sequence replaces
// the derived ones.
inline constexpr std::array<std::u16string_view, kFieldCount> kInitialTexts = {
    u"7", u"5", u"52", u"25",               // wInp
    u"40", u"5", u"8", u"8", u"8",          // wPay
    u"8", u"8", u"8",                       // vPayS
    u"0", u"40", u"40",                     // sMon
    u"Text1", u"Text1", u"30", u"Text1",    // TextWorkStat, TextBT, Text2, TextAT
};

// Captions that the model sets but that no user edits and no file stores.
enum class Caption : std::uint8_t {
    Label13, // heading of the after-saving column
    Label18, // the tax amount, in parentheses
    Window,  // the main window's title
};

} // namespace tallimo
