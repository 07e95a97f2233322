/*
 * Checks how an edit to one box of a started-up calculator spreads to the others: a typed pay is
 * turned into an hourly rate, and the pay, saving, after-saving and tax figures are rebuilt from
 * that rate. Each edit case runs both as a single assign and key by key through every prefix, and
 * both must end in the same texts. Further tests cover the limits the back calculation puts on
 * hours and weeks, the Off Tax check, the Updating hold that limits which handlers rewrite other
 * boxes, and overflowing or oversized input.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/calculator.h"
#include "model_test_support.h"
#include "support/printable.h"

namespace tallimo {
namespace {

// Texts of the pay column and of the saving column, in column order.
struct Columns {
    std::vector<std::u16string_view> pay;
    std::vector<std::u16string_view> save;
};

// Compares each listed box against its expected text. A shorter or empty vector checks fewer
// boxes, which lets a case state only the column it is about.
void expectColumns(const Calculator& calc, const Columns& c) {
    for (std::size_t i = 0; i < c.pay.size(); ++i)
        EXPECT_EQ(calc.text(payField(static_cast<int>(i))), c.pay[i]) << "pay box " << i;
    for (std::size_t i = 0; i < c.save.size(); ++i)
        EXPECT_EQ(calc.text(savingField(static_cast<int>(i))), c.save[i]) << "saving box " << i;
}

// Types a text into a box key by key, as a user does: every prefix is
// assigned in turn.
void type(Calculator& calc, Field f, std::u16string_view text) {
    // For u"1500" this assigns "1", "15", "150" and "1500" in turn; a leading minus sign is
    // assigned alone first.
    for (std::size_t n = 1; n <= text.size(); ++n)
        calc.assign(f, text.substr(0, n));
}

class EditPropagationTest : public ::testing::Test {
protected:
    // Each test starts from the start-up figures: 7 hours, 5 days and 52 weeks at 40 an hour, so
    // 280 a day, 1400 a week and 72800 a year.
    EditPropagationTest() { calc.startUp(); }
    Calculator calc;
};

TEST_F(EditPropagationTest, StartUpFillsBothColumns) {
    // The month is 72800 / 12 = 6066.67. There is no saving yet, so the saving column is all zero,
    // and neither the hold nor a title mark is left pending.
    expectColumns(calc, {{u"40", u"280", u"1400", u"6066.67", u"72800"}, {u"0", u"0", u"0"}});
    EXPECT_FALSE(calc.updating());
    EXPECT_FALSE(calc.markPending());
    EXPECT_TRUE(calc.afterSavingHeadingShown());
}

// The heading over the pay after saving goes up with start-up, not before.
TEST(EditPropagationStartUp, PutsUpTheAfterSavingHeading) {
    Calculator calculator;
    // Before start-up the heading is not shown.
    EXPECT_FALSE(calculator.afterSavingHeadingShown());
    calculator.startUp();
    EXPECT_TRUE(calculator.afterSavingHeadingShown());
}

struct EditCase {
    const char* name;
    Field field;
    std::u16string_view text;
    Columns expected;
};

// Shares the fixture's started-up calculator and takes one EditCase per instantiated value.
class EditCaseTest : public EditPropagationTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditCaseTest, AssignedAtOnce) {
    calc.assign(GetParam().field, GetParam().text);
    expectColumns(calc, GetParam().expected);
    EXPECT_FALSE(calc.updating());
}

TEST_P(EditCaseTest, TypedKeyByKey) {
    type(calc, GetParam().field, GetParam().text);
    expectColumns(calc, GetParam().expected);
    EXPECT_FALSE(calc.updating());
}

// Each case's name becomes its test suffix. A pay edit is turned back into an hourly rate rounded
// to cents, and the other pay boxes follow from that rate: weekly 1500 gives 1500 / 35 = 42.86 an
// hour, 42.86 × 7 = 300.02 a day and 42.86 × 35 × 52 = 78005.2 a year. A monthly saving of 100
// gives 100 × 12 / 52 = 23.08 a week and 23.08 × 52 = 1200.16 a year. A yearly saving counts in
// whole units, so 1000.4 gives 1000 / 52 = 19.23 a week, and 0.4 gives none.
INSTANTIATE_TEST_SUITE_P(
    FromStartUp, EditCaseTest,
    ::testing::Values(
        EditCase{"WeeklyPay", Field::PayPerWeek, u"1500",
                 {{u"42.86", u"300.02", u"1500", u"6500.43", u"78005.2"}, {u"0", u"0", u"0"}}},
        EditCase{"MonthlyPay", Field::PayPerMonth, u"6000",
                 {{u"39.56", u"276.92", u"1384.6", u"6000", u"71999.2"}, {}}},
        EditCase{"YearlyPay", Field::PayPerYear, u"80000",
                 {{u"43.96", u"307.72", u"1538.6", u"6667.27", u"80000"}, {}}},
        EditCase{"DailyPay", Field::PayPerDay, u"300",
                 {{u"42.86", u"300", u"1500.1", u"6500.43", u"78005.2"}, {}}},
        EditCase{"HourlyPay", Field::PayPerHour, u"45",
                 {{u"45", u"315", u"1575", u"6825", u"81900"}, {}}},
        EditCase{"NegativeWeeklyPay", Field::PayPerWeek, u"-1500",
                 {{u"-42.86", u"-300.02", u"-1500", u"-6500.43", u"-78005.2"}, {}}},
        EditCase{"MonthlySaving", Field::SavingPerMonth, u"100",
                 {{u"40", u"280", u"1400", u"6066.67", u"72800"}, {u"23.08", u"100", u"1200.16"}}},
        EditCase{"NegativeMonthlySaving", Field::SavingPerMonth, u"-100",
                 {{}, {u"-23.08", u"-100", u"-1200.16"}}},
        EditCase{"WeeklySaving", Field::SavingPerWeek, u"20",
                 {{u"40", u"280", u"1400", u"6066.67", u"72800"}, {u"20", u"86.67", u"1040"}}},
        EditCase{"YearlySavingWholeUnits", Field::SavingPerYear, u"1000.4",
                 {{}, {u"19.23", u"83.33", u"1000.4"}}},
        EditCase{"YearlySavingBelowHalf", Field::SavingPerYear, u"0.4", {{}, {u"0", u"0", u"0.4"}}},
        EditCase{"HoursPerDay", Field::HoursPerDay, u"8",
                 {{u"40", u"320", u"1600", u"6933.33", u"83200"}, {u"0", u"0", u"0"}}},
        EditCase{"HoursPerDayZero", Field::HoursPerDay, u"0",
                 {{u"40", u"280", u"1400", u"6066.67", u"72800"}, {u"0", u"0", u"0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditPropagationTest, WeeklyPayLeavesTheDerivedWeekInThePayAfterSaving) {
    calc.assign(Field::PayPerWeek, u"1500");
    // The edited box keeps "1500", but the state holds the week rebuilt from the rounded rate,
    // 42.86 × 35 = 1500.1. The after-saving box shows this figure with a leading space.
    EXPECT_EQ(calc.state().payPerWeek, 1500.1);
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" 1500.1");
}

TEST_F(EditPropagationTest, NegativePayGivesNegativeFiguresThroughout) {
    calc.assign(Field::PayPerWeek, u"-1500");
    // The tax box groups thousands and shows two places, so the yearly -78005.2 appears as
    // -78,005.20.
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" -1500.1");
    EXPECT_EQ(calc.text(Field::BeforeTax), u"-78,005.20");
}

TEST_F(EditPropagationTest, MonthlySavingShowsInThePayAfterSaving) {
    calc.assign(Field::SavingPerMonth, u"100");
    // Weekly pay after saving is 1400 − 23.08 = 1376.92, and yearly pay after saving is 72800 −
    // 1200.16 = 71599.84.
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" 1376.92");
    EXPECT_EQ(calc.text(Field::PayPerMonthAfterSaving), u" 5966.66");
    EXPECT_EQ(calc.text(Field::PayPerYearAfterSaving), u" 71599.84");
}

TEST_F(EditPropagationTest, EmptyingTheWeeklyPayGivesZeroPay) {
    // An empty weekly pay reads as 0, which gives a zero rate. The edited box keeps its empty
    // text.
    calc.assign(Field::PayPerWeek, u"");
    expectColumns(calc, {{u"0", u"0", u"", u"0", u"0"}, {}});
}

TEST_F(EditPropagationTest, YearlySavingOfNothingIsNoSaving) {
    // No yearly saving, whether typed as "0", "0.4" or left empty, is turned
    // into a small weekly one.
    for (std::u16string_view none : {u"0", u"", u"0.4"}) {
        // Sets a non-zero saving first, 520 / 52 = 10 a week, so each pass starts from a state
        // that the "no saving" text has to change.
        calc.assign(Field::SavingPerYear, u"520");
        ASSERT_EQ(calc.text(Field::SavingPerWeek), u"10");
        calc.assign(Field::SavingPerYear, none);
        // The yearly box keeps what was typed, while the weekly and monthly boxes drop to 0.
        expectColumns(calc, {{}, {u"0", u"0", none}});
        EXPECT_EQ(calc.state().savePerYear, 0);
    }
}

TEST_F(EditPropagationTest, ClampedHoursAffectOnlyTheBackCalculation) {
    // Each hours text gets a fresh calculator so the cases do not build on one another. The pay
    // column keeps its start-up texts, while the after-saving week no longer shows 1400.
    for (std::u16string_view hours : {u"0", u"0.5", u""}) {
        Calculator c;
        c.startUp();
        c.assign(Field::HoursPerDay, hours);
        expectColumns(c, {{u"40", u"280", u"1400", u"6066.67", u"72800"}, {u"0", u"0", u"0"}});
        EXPECT_NE(c.text(Field::PayPerWeekAfterSaving), u" 1400");
    }
    // Working back from 300 a day with 0.5 hours divides by 1 hour, not 0.5, giving 300 an hour.
    // The forward figures still use 0.5: 0.5 × 300 × 5 = 750 a week and 750 × 52 = 39000 a year.
    calc.assign(Field::HoursPerDay, u"0.5");
    calc.assign(Field::PayPerDay, u"300");
    expectColumns(calc, {{u"300", u"300", u"750", u"3250", u"39000"}, {}});
}

TEST_F(EditPropagationTest, OneWeekAYearCountsAsOneDayAWeekInTheBackCalculation) {
    // With one week a year, the month is 1400 / 12 = 116.67 and the year equals one week, 1400.
    calc.assign(Field::WeeksPerYear, u"1");
    expectColumns(calc, {{u"40", u"280", u"1400", u"116.67", u"1400"}, {}});
    // The back calculation divides 6000 × 12 = 72000 by 7 hours alone, giving 10285.71 an hour.
    // The forward figures then use the full 35-hour week, 10285.71 × 35 = 359999.85, which with
    // one week is also the year.
    calc.assign(Field::PayPerMonth, u"6000");
    expectColumns(calc, {{u"10285.71", u"71999.97", u"359999.85", u"6000", u"359999.85"}, {}});
}

TEST_F(EditPropagationTest, NoWeeksCountAsOneWeekForTheSavingBackCalculation) {
    // Zero weeks count as one when the monthly saving is turned back into a week, 100 × 12 / 1 =
    // 1200, while the year still multiplies by 0 weeks.
    calc.assign(Field::WeeksPerYear, u"0");
    calc.assign(Field::SavingPerMonth, u"100");
    expectColumns(calc, {{}, {u"1200", u"100", u"0"}});
}

TEST_F(EditPropagationTest, WorkingTimeEditInABatchClearsUpdating) {
    // The hold lives until the test ends. A working-time edit still recalculates and leaves
    // Updating clear.
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    calc.assign(Field::HoursPerDay, u"8");
    EXPECT_FALSE(calc.updating());
    expectColumns(calc, {{u"40", u"320", u"1600", u"6933.33", u"83200"}, {}});
    // With 8 hours, 300 a day is 37.5 an hour, 1500 a week and 78000 a year; the pay handler runs
    // in full once Updating is clear.
    calc.assign(Field::PayPerDay, u"300");
    expectColumns(calc, {{u"37.5", u"300", u"1500", u"6500", u"78000"}, {}});
}

TEST_F(EditPropagationTest, WorkingTimeEditWithoutRefreshKeepsUpdating) {
    // Hours are set to 0 before the hold is taken, and the days edit that follows leaves Updating
    // set.
    calc.assign(Field::HoursPerDay, u"0");
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    calc.assign(Field::DaysPerWeek, u"6");
    EXPECT_TRUE(calc.updating());
}

TEST_F(EditPropagationTest, WhileUpdatingPayAndSavingEditsChangeOnlyTheirField) {
    // Under the hold, the pay and saving edits report only their own boxes. The Off Tax click is
    // reported once with no caption change, and the before-tax text keeps 72,800.00.
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    RecordingObserver seen;
    calc.setObserver(&seen);
    calc.assign(Field::PayPerWeek, u"999");
    calc.assign(Field::SavingPerMonth, u"77");
    calc.setOffTax(true);
    EXPECT_EQ(seen.fields, (std::vector<Field>{Field::PayPerWeek, Field::SavingPerMonth}));
    EXPECT_EQ(seen.checkChanges, 1);
    EXPECT_TRUE(seen.captions.empty());
    EXPECT_EQ(calc.text(Field::BeforeTax), u"72,800.00");
    // Detaches the observer before the observer goes out of scope.
    calc.setObserver(nullptr);
}

TEST_F(EditPropagationTest, OffTaxAfterASavingTaxesThePayLessTheSaving) {
    // The yearly saving is 20 × 52 = 1040. With Off Tax the taxed pay is 72800 − 1040 = 71760, the
    // tax at 30 % is 21528, and 50232 remains.
    calc.assign(Field::SavingPerWeek, u"20");
    calc.setOffTax(true);
    EXPECT_EQ(calc.text(Field::BeforeTax), u"71,760.00");
    EXPECT_EQ(calc.taxAmountCaption(), u"(21,528.00)");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 50,232.00");
    expectColumns(calc, {{u"40", u"280", u"1400", u"6066.67", u"72800"}, {u"20", u"86.67", u"1040"}});
    // Retyping the hourly pay rewrites the yearly pay: still the full pay.
    calc.assign(Field::PayPerHour, u"4");
    calc.assign(Field::PayPerHour, u"40");
    EXPECT_EQ(calc.text(Field::PayPerYear), u"72800");
    EXPECT_EQ(calc.text(Field::BeforeTax), u"71,760.00");
}

TEST_F(EditPropagationTest, OffTaxBeforeASavingGivesTheSameFigures) {
    // Clicking Off Tax before the saving exists gives the same figures once the saving is typed,
    // and the yearly pay box still holds the full 72800.
    calc.setOffTax(true);
    calc.assign(Field::SavingPerWeek, u"20");
    EXPECT_EQ(calc.text(Field::BeforeTax), u"71,760.00");
    EXPECT_EQ(calc.taxAmountCaption(), u"(21,528.00)");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 50,232.00");
    EXPECT_EQ(calc.text(Field::PayPerYear), u"72800");
    // Clearing Off Tax taxes the whole pay again.
    calc.setOffTax(false);
    EXPECT_EQ(calc.text(Field::BeforeTax), u"72,800.00");
}

TEST_F(EditPropagationTest, OffTaxFollowsEveryWayTheYearlySavingChanges) {
    // Each edit below changes the yearly saving in a different way, and the taxed pay must follow
    // every one.
    calc.setOffTax(true);
    calc.assign(Field::SavingPerMonth, u"100"); // weekly 23.08, yearly 1200.16
    EXPECT_EQ(calc.text(Field::BeforeTax), u"71,599.84");
    calc.assign(Field::WeeksPerYear, u"48"); // fewer weeks, less pay and saving
    // 48 weeks give 1400 × 48 = 67200 of pay and 23.08 × 48 = 1107.84 of saving.
    EXPECT_EQ(calc.text(Field::BeforeTax), FormatPattern(67200 - 1107.84, kPatternGrouped, {}));
    calc.assign(Field::SavingPerYear, u"2000");
    EXPECT_EQ(calc.text(Field::SavingPerWeek), u"41.67");
    // The tax uses the weekly saving times the weeks, 41.67 × 48 = 2000.16, not the typed 2000.
    EXPECT_EQ(calc.text(Field::BeforeTax), FormatPattern(67200 - 2000.16, kPatternGrouped, {}));
}

TEST_F(EditPropagationTest, HandlersLeaveUpdatingClearOnOverflow) {
    // Uses texts beyond the double range, huge factors and a tiny week count. Every handler must
    // still end with Updating clear.
    const std::pair<Field, std::u16string_view> edits[] = {
        {Field::PayPerHour, u"1E400"},    {Field::PayPerYear, u"1E308"},
        {Field::HoursPerDay, u"1E300"},   {Field::PayPerDay, u"-1E308"},
        {Field::SavingPerYear, u"1E400"}, {Field::SavingPerMonth, u"1E308"},
        {Field::WeeksPerYear, u"1E-300"}, {Field::TaxRate, u"1E308"},
        {Field::PayPerMonth, u"1E308"},
    };
    for (const auto& [field, text] : edits) {
        calc.assign(field, text);
        EXPECT_FALSE(calc.updating()) << Printable(text);
    }
    calc.setOffTax(true);
    EXPECT_FALSE(calc.updating());
    // Figures beyond the range show as "Overflow" and read back as 0.
    calc.assign(Field::HoursPerDay, u"7");
    calc.assign(Field::PayPerHour, u"1E400");
    EXPECT_EQ(calc.text(Field::PayPerDay), u"Overflow");
    calc.assign(Field::PayPerHour, u"40");
    EXPECT_FALSE(calc.updating());
}

TEST_F(EditPropagationTest, AMegabyteTextIsJustANumber) {
    // A million 9s is too large for a double, so the rate derived from it shows as Overflow.
    std::u16string huge(1 << 20, u'9');
    calc.assign(Field::PayPerWeek, huge);
    EXPECT_EQ(calc.text(Field::PayPerHour), u"Overflow");
    EXPECT_FALSE(calc.updating());
    // Lone surrogates after the digits do not stop 1500 being read, giving 1500 / 35 = 42.86.
    std::u16string junk(1 << 20, u'\xD800');
    calc.assign(Field::PayPerWeek, u"1500" + junk);
    EXPECT_EQ(calc.text(Field::PayPerHour), u"42.86");
}

} // namespace
} // namespace tallimo
