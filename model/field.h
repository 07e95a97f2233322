#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallimo {

// The nineteen text fields of the calculator. What each one is (its column
// and its place in it, whether the user edits it, its first text) is said
// once, in kFieldFacts below; everything else is derived from there. The
// order here is only the order of that table: a settings file keeps its own
// order (settings/settings_format.h).
enum class Field : std::uint8_t {
    HoursPerDay, DaysPerWeek, WeeksPerYear, HolidaysPerYear,
    PayPerHour, PayPerDay, PayPerWeek, PayPerMonth, PayPerYear,
    PayPerWeekAfterSaving, PayPerMonthAfterSaving, PayPerYearAfterSaving,
    SavingPerWeek, SavingPerMonth, SavingPerYear,
    Statistics,
    BeforeTax,
    TaxRate,
    AfterTax,
};

// The column of boxes that holds a field, whose edits share one handler, or
// a box of its own.
enum class FieldGroup : std::uint8_t {
    WorkingTime,
    Pay,
    PayAfterSaving,
    Saving,
    Single, // the statistics, the salaries and the tax rate
};

struct FieldFacts {
    Field field;
    FieldGroup group;
    int index; // the box's place in its column, from 0; 0 for a single box
    bool edited; // the user edits it; the others are locked
    std::u16string_view initialText; // before the start-up sequence replaces the derived ones
};

inline constexpr FieldFacts kFieldFacts[] = {
    {Field::HoursPerDay, FieldGroup::WorkingTime, 0, true, u"7"},
    {Field::DaysPerWeek, FieldGroup::WorkingTime, 1, true, u"5"},
    {Field::WeeksPerYear, FieldGroup::WorkingTime, 2, true, u"52"},
    {Field::HolidaysPerYear, FieldGroup::WorkingTime, 3, true, u"25"},
    {Field::PayPerHour, FieldGroup::Pay, 0, true, u"40"},
    {Field::PayPerDay, FieldGroup::Pay, 1, true, u"5"},
    {Field::PayPerWeek, FieldGroup::Pay, 2, true, u"8"},
    {Field::PayPerMonth, FieldGroup::Pay, 3, true, u"8"},
    {Field::PayPerYear, FieldGroup::Pay, 4, true, u"8"},
    {Field::PayPerWeekAfterSaving, FieldGroup::PayAfterSaving, 0, false, u"8"},
    {Field::PayPerMonthAfterSaving, FieldGroup::PayAfterSaving, 1, false, u"8"},
    {Field::PayPerYearAfterSaving, FieldGroup::PayAfterSaving, 2, false, u"8"},
    {Field::SavingPerWeek, FieldGroup::Saving, 0, true, u"0"},
    {Field::SavingPerMonth, FieldGroup::Saving, 1, true, u"40"},
    {Field::SavingPerYear, FieldGroup::Saving, 2, true, u"40"},
    {Field::Statistics, FieldGroup::Single, 0, false, u"Text1"},
    {Field::BeforeTax, FieldGroup::Single, 0, false, u"Text1"},
    {Field::TaxRate, FieldGroup::Single, 0, true, u"30"},
    {Field::AfterTax, FieldGroup::Single, 0, false, u"Text1"},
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
    return indexOf(Field::AfterTax) + 1 == kFieldCount;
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
constexpr std::size_t groupSize(FieldGroup group) {
    std::size_t size = 0;
    for (const FieldFacts& facts : kFieldFacts) {
        size += facts.group == group ? 1 : 0;
    }
    return size;
}

// The boxes of a column, by their place in it.
template <FieldGroup Group>
inline constexpr std::array<Field, groupSize(Group)> kGroupFields = [] {
    std::array<Field, groupSize(Group)> fields{};
    std::array<bool, groupSize(Group)> seen{};
    for (const FieldFacts& facts : kFieldFacts) {
        if (facts.group == Group) {
            // A place outside the column or given twice stops the build here.
            const auto at = static_cast<std::size_t>(facts.index);
            if (at >= fields.size() || seen[at]) {
                throw "every box of a column has a place of its own";
            }
            fields[at] = facts.field;
            seen[at] = true;
        }
    }
    return fields;
}();

inline constexpr const auto& kWorkingTimeFields = kGroupFields<FieldGroup::WorkingTime>;
inline constexpr const auto& kPaymentFields = kGroupFields<FieldGroup::Pay>;
inline constexpr const auto& kAfterSavingFields = kGroupFields<FieldGroup::PayAfterSaving>;
inline constexpr const auto& kSavingFields = kGroupFields<FieldGroup::Saving>;

// A box of a column by its place, as the handlers name it.
constexpr Field workingTimeField(int i) { return kWorkingTimeFields[static_cast<std::size_t>(i)]; }
constexpr Field payField(int i) { return kPaymentFields[static_cast<std::size_t>(i)]; }
constexpr Field afterSavingField(int i) { return kAfterSavingFields[static_cast<std::size_t>(i)]; }
constexpr Field savingField(int i) { return kSavingFields[static_cast<std::size_t>(i)]; }

// Captions that the model sets but that no user edits and no file stores.
enum class Caption : std::uint8_t {
    AfterSavingHeading, // over the column of the pay after saving
    TaxAmount,          // in parentheses, beside the tax rate
};

} // namespace tallimo
