#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallimo {

// The nineteen text fields of the calculator. What each one is (its control,
// its index in a control array, whether the user edits it, its first text)
// is said once, in kFieldFacts below; everything else is derived from there.
// The order here is only the order of that table: a settings file keeps its
// own order (settings/settings_format.h).
enum class Field : std::uint8_t {
    wInp0, wInp1, wInp2, wInp3,
    wPay0, wPay1, wPay2, wPay3, wPay4,
    vPayS0, vPayS1, vPayS2,
    sMon0, sMon1, sMon2,
    TextWorkStat,
    TextBT,
    Text2,
    TextAT,
};

// The control that carries a field: one of the four control arrays, indexed
// from 0, or a box of its own.
enum class FieldGroup : std::uint8_t {
    wInp,   // working time
    wPay,   // payment
    vPayS,  // payment after saving
    sMon,   // saving
    Single, // TextWorkStat, TextBT, Text2 and TextAT
};

struct FieldFacts {
    Field field;
    std::string_view name; // the control's name; the elements of an array share it
    FieldGroup group;
    int index; // the element's index within its array; 0 for a single box
    bool edited; // the user edits it; the others are locked
    std::u16string_view initialText; // before the start-up sequence replaces the derived ones
};

inline constexpr FieldFacts kFieldFacts[] = {
    {Field::wInp0, "wInp", FieldGroup::wInp, 0, true, u"7"},     // working hours per day
    {Field::wInp1, "wInp", FieldGroup::wInp, 1, true, u"5"},     // working days per week
    {Field::wInp2, "wInp", FieldGroup::wInp, 2, true, u"52"},    // working weeks per year
    {Field::wInp3, "wInp", FieldGroup::wInp, 3, true, u"25"},    // days of holiday per year
    {Field::wPay0, "wPay", FieldGroup::wPay, 0, true, u"40"},    // payment per hour
    {Field::wPay1, "wPay", FieldGroup::wPay, 1, true, u"5"},     // payment per day
    {Field::wPay2, "wPay", FieldGroup::wPay, 2, true, u"8"},     // payment per week
    {Field::wPay3, "wPay", FieldGroup::wPay, 3, true, u"8"},     // payment per month
    {Field::wPay4, "wPay", FieldGroup::wPay, 4, true, u"8"},     // payment per year
    {Field::vPayS0, "vPayS", FieldGroup::vPayS, 0, false, u"8"}, // payment per week after saving
    {Field::vPayS1, "vPayS", FieldGroup::vPayS, 1, false, u"8"}, // payment per month after saving
    {Field::vPayS2, "vPayS", FieldGroup::vPayS, 2, false, u"8"}, // payment per year after saving
    {Field::sMon0, "sMon", FieldGroup::sMon, 0, true, u"0"},     // saving per week
    {Field::sMon1, "sMon", FieldGroup::sMon, 1, true, u"40"},    // saving per month
    {Field::sMon2, "sMon", FieldGroup::sMon, 2, true, u"40"},    // saving per year
    {Field::TextWorkStat, "TextWorkStat", FieldGroup::Single, 0, false, u"Text1"}, // statistics
    {Field::TextBT, "TextBT", FieldGroup::Single, 0, false, u"Text1"}, // annual salary before tax
    {Field::Text2, "Text2", FieldGroup::Single, 0, true, u"30"},       // tax rate in percent
    {Field::TextAT, "TextAT", FieldGroup::Single, 0, false, u"Text1"}, // annual salary after tax
};

inline constexpr int kFieldCount = static_cast<int>(std::size(kFieldFacts));

constexpr int indexOf(Field f) { return static_cast<int>(f); }

// The table holds every field once, in the order of Field, so that a field's
// facts are found by its value.
static_assert([] {
    for (int i = 0; i < kFieldCount; ++i) {
        if (indexOf(kFieldFacts[i].field) != i) {
            return false;
        }
    }
    return indexOf(Field::TextAT) + 1 == kFieldCount;
}());

constexpr const FieldFacts& factsOf(Field f) { return kFieldFacts[indexOf(f)]; }

inline constexpr std::array<Field, kFieldCount> kAllFields = [] {
    std::array<Field, kFieldCount> fields{};
    for (int i = 0; i < kFieldCount; ++i) {
        fields[static_cast<std::size_t>(i)] = kFieldFacts[i].field;
    }
    return fields;
}();

// How many fields a group holds.
constexpr std::size_t elementCount(FieldGroup group) {
    std::size_t size = 0;
    for (const FieldFacts& facts : kFieldFacts) {
        size += facts.group == group ? 1 : 0;
    }
    return size;
}

// The elements of a control array, by their index.
template <FieldGroup Group>
inline constexpr std::array<Field, elementCount(Group)> kGroupFields = [] {
    std::array<Field, elementCount(Group)> fields{};
    std::array<bool, elementCount(Group)> seen{};
    for (const FieldFacts& facts : kFieldFacts) {
        if (facts.group == Group) {
            // An index outside the array or given twice stops the build here.
            const auto at = static_cast<std::size_t>(facts.index);
            if (at >= fields.size() || seen[at]) {
                throw "every element of a control array has an index of its own";
            }
            fields[at] = facts.field;
            seen[at] = true;
        }
    }
    return fields;
}();

inline constexpr const auto& kWorkingTimeFields = kGroupFields<FieldGroup::wInp>;
inline constexpr const auto& kPaymentFields = kGroupFields<FieldGroup::wPay>;
inline constexpr const auto& kAfterSavingFields = kGroupFields<FieldGroup::vPayS>;
inline constexpr const auto& kSavingFields = kGroupFields<FieldGroup::sMon>;

// An element of a control array by its index, as the handlers name it.
constexpr Field wInp(int i) { return kWorkingTimeFields[static_cast<std::size_t>(i)]; }
constexpr Field wPay(int i) { return kPaymentFields[static_cast<std::size_t>(i)]; }
constexpr Field vPayS(int i) { return kAfterSavingFields[static_cast<std::size_t>(i)]; }
constexpr Field sMon(int i) { return kSavingFields[static_cast<std::size_t>(i)]; }

// Captions that the model sets but that no user edits and no file stores.
enum class Caption : std::uint8_t {
    Label13, // heading of the after-saving column
    Label18, // the tax amount, in parentheses
    Window,  // the main window's title
};

} // namespace tallimo
