#include <gtest/gtest.h>

#include <functional>

#include "calculator_invariants.h"
#include "memory_file_store.h"
#include "settings/settings_commands.h"
#include "settings/settings_format.h"
#include "support/printable.h"
#include "support/scripted_dialogs.h"

namespace tallimo {
namespace {

struct LoadedResultsCase {
    const char* name;
    std::function<void(SettingsRecord&)> edit; // applied to the start-up record
    std::u16string beforeTax;                  // the salary before tax after the load
    std::u16string afterTax;                   // the salary after tax after the load
};

void PrintTo(const LoadedResultsCase& c, std::ostream* out) { *out << c.name; }

class LoadedResults : public ::testing::TestWithParam<LoadedResultsCase> {};

// After a load the salary and after-saving figures follow from the loaded
// inputs, whatever result texts the file held and whether or not the load's
// handlers ran.
TEST_P(LoadedResults, FollowTheLoadedInputs) {
    Calculator calculator;
    calculator.startUp();
    SettingsRecord record = RecordOf(calculator);
    GetParam().edit(record);
    MemoryFileStore files;
    files.put(u"pay.tlm", EncodeSettings(record));
    ScriptedDialogs dialogs;
    dialogs.openAnswer = u"pay.tlm";

    SettingsCommands(calculator, dialogs, &files).openSettings();

    ASSERT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(calculator.text(Field::BeforeTax), GetParam().beforeTax);
    EXPECT_EQ(calculator.text(Field::AfterTax), GetParam().afterTax);
    const std::optional<std::string> broken = BrokenInvariant(calculator);
    EXPECT_FALSE(broken) << *broken;
}

void setText(SettingsRecord& record, Field field, std::u16string text) {
    record.texts[indexOf(field)] = std::move(text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadedResults,
    ::testing::Values(
        // Only the result texts differ, so no assignment runs a handler.
        LoadedResultsCase{"ResultTextsOfAnotherState",
                          [](SettingsRecord& r) {
                              setText(r, Field::PayPerWeekAfterSaving, u" 9");
                              setText(r, Field::BeforeTax, u"1.00");
                              setText(r, Field::AfterTax, u" 2.00");
                          },
                          u"72,800.00", u" 50,960.00"},
        // The load holds Updating and the working time is unchanged, so the
        // saving's and Off Tax's handlers return at once.
        LoadedResultsCase{"OffTaxWithASavingWhileUpdatingIsHeld",
                          [](SettingsRecord& r) {
                              setText(r, Field::SavingPerWeek, u"20");
                              r.offTax = true;
                          },
                          u"71,760.00", u" 50,232.00"},
        // Half an hour a day keeps Updating held through the whole load; the
        // tax box recalculates, and the after-tax text of the file comes last.
        LoadedResultsCase{"TaxChangedWithHoursBelowOne",
                          [](SettingsRecord& r) {
                              setText(r, Field::HoursPerDay, u"0.5");
                              setText(r, Field::TaxRate, u"10");
                          },
                          u"5,200.00", u" 4,680.00"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo
