/*
 * Checks the calculator box by box: the texts the boxes hold before and after start-up, how column
 * positions map to fields, and when an assignment reaches the observer and runs the field's
 * handler. An assignment equal to the current text is ignored. A differing one is reported to the
 * observer first, and then the handler runs, which may rewrite other boxes and mark the title. The
 * Updating hold, taken for a command and released on every exit, stops pay and saving handlers
 * from rewriting other boxes, while working-time and tax edits still recalculate. An applied load
 * recalculates its results from its inputs.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/calculator.h"
#include "model_test_support.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

// Counts how often f was reported, to tell a single report of a box from repeated ones.
int count(const std::vector<Field>& fields, Field f) {
    return static_cast<int>(std::count(fields.begin(), fields.end(), f));
}

struct FieldTextCase {
    Field field;
    std::u16string_view text;
};

TEST(FieldAssignmentTest, FieldsStartWithTheirInitialTexts) {
    // Lists the texts a calculator holds before start-up.
    const FieldTextCase expected[] = {
        {Field::HoursPerDay, u"7"},
        {Field::DaysPerWeek, u"5"},
        {Field::WeeksPerYear, u"52"},
        {Field::HolidaysPerYear, u"25"},
        {Field::PayPerHour, u"40"},
        {Field::PayPerDay, u"5"},
        {Field::PayPerWeek, u"8"},
        {Field::PayPerMonth, u"8"},
        {Field::PayPerYear, u"8"},
        {Field::PayPerWeekAfterSaving, u"8"},
        {Field::PayPerMonthAfterSaving, u"8"},
        {Field::PayPerYearAfterSaving, u"8"},
        {Field::SavingPerWeek, u"0"},
        {Field::SavingPerMonth, u"40"},
        {Field::SavingPerYear, u"40"},
        {Field::Statistics, u"Text1"},
        {Field::BeforeTax, u"Text1"},
        {Field::TaxRate, u"30"},
        {Field::AfterTax, u"Text1"},
    };
    // The table must name every field, so a field added without an initial text fails here.
    ASSERT_EQ(std::size(expected), kAllFields.size());
    Calculator calc;
    for (const FieldTextCase& c : expected)
        EXPECT_EQ(calc.text(c.field), c.text) << "field " << indexOf(c.field);
    EXPECT_FALSE(calc.offTax());
    // Before start-up the tax caption holds only the percent sign, and the state's yearly pay is
    // 0.
    EXPECT_EQ(calc.taxAmountCaption(), u"%");
    EXPECT_FALSE(calc.updating());
    EXPECT_FALSE(calc.markPending());
    EXPECT_EQ(calc.state().payPerYear, 0);
}

TEST(FieldAssignmentTest, ColumnBoxesAreFoundByTheirPlace) {
    // Each helper takes a position within its column, counting from 0.
    const struct {
        Field box;
        Field expected;
    } cases[] = {
        {workingTimeField(0), Field::HoursPerDay},
        {workingTimeField(1), Field::DaysPerWeek},
        {workingTimeField(2), Field::WeeksPerYear},
        {workingTimeField(3), Field::HolidaysPerYear},
        {payField(0), Field::PayPerHour},
        {payField(1), Field::PayPerDay},
        {payField(2), Field::PayPerWeek},
        {payField(3), Field::PayPerMonth},
        {payField(4), Field::PayPerYear},
        {afterSavingField(0), Field::PayPerWeekAfterSaving},
        {afterSavingField(1), Field::PayPerMonthAfterSaving},
        {afterSavingField(2), Field::PayPerYearAfterSaving},
        {savingField(0), Field::SavingPerWeek},
        {savingField(1), Field::SavingPerMonth},
        {savingField(2), Field::SavingPerYear},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indexOf(c.box), indexOf(c.expected));
}

TEST(FieldAssignmentTest, StartUpReplacesEveryDerivedText) {
    Calculator calc;
    calc.startUp();
    // Start-up rewrites the derived boxes. The after-saving boxes carry a leading space, and the
    // tax boxes group thousands with two places; 30 % tax leaves 72800 × 0.7 = 50960.
    const FieldTextCase expected[] = {
        {Field::HoursPerDay, u"7"},
        {Field::DaysPerWeek, u"5"},
        {Field::WeeksPerYear, u"52"},
        {Field::HolidaysPerYear, u"25"},
        {Field::PayPerHour, u"40"},
        {Field::PayPerDay, u"280"},
        {Field::PayPerWeek, u"1400"},
        {Field::PayPerMonth, u"6066.67"},
        {Field::PayPerYear, u"72800"},
        {Field::PayPerWeekAfterSaving, u" 1400"},
        {Field::PayPerMonthAfterSaving, u" 6066.67"},
        {Field::PayPerYearAfterSaving, u" 72800"},
        {Field::SavingPerWeek, u"0"},
        {Field::SavingPerMonth, u"0"},
        {Field::SavingPerYear, u"0"},
        {Field::BeforeTax, u"72,800.00"},
        {Field::TaxRate, u"30"},
        {Field::AfterTax, u" 50,960.00"},
    };
    for (const FieldTextCase& c : expected)
        EXPECT_EQ(calc.text(c.field), c.text) << "field " << indexOf(c.field);
    // Only the first line of the statistics is fixed here: 7 hours × 5 days = 35 hours a week.
    EXPECT_EQ(calc.text(Field::Statistics).substr(0, 34), u"Working HOURS per week: 0035.00 \r\n");
}

TEST(FieldAssignmentTest, AssignmentTellsTheObserverBeforeTheHandlerRuns) {
    Calculator calc;
    calc.startUp();
    RecordingObserver seen;
    calc.setObserver(&seen);
    // The edited box is reported first, then the boxes its handler rewrites.
    calc.assign(Field::PayPerWeek, u"1500");
    ASSERT_FALSE(seen.fields.empty());
    EXPECT_EQ(seen.fields.front(), Field::PayPerWeek);
    // The hourly rate is written before the recalculation rewrites the results.
    const auto hourly = std::find(seen.fields.begin(), seen.fields.end(), Field::PayPerHour);
    const auto afterSaving =
        std::find(seen.fields.begin(), seen.fields.end(), Field::PayPerWeekAfterSaving);
    ASSERT_NE(hourly, seen.fields.end());
    EXPECT_LT(hourly, afterSaving);
    EXPECT_EQ(count(seen.fields, Field::PayPerWeek), 1); // the edited box is not rewritten
    // Only texts that changed are reported: the saving column did not change.
    EXPECT_EQ(count(seen.fields, Field::SavingPerWeek), 0);
    EXPECT_EQ(count(seen.fields, Field::Statistics), 0);
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, EqualTextRunsNoHandler) {
    Calculator calc;
    calc.startUp();
    calc.markTitleOnNextRecalculation(); // a handler run would recalculate and mark the title
    RecordingObserver seen;
    calc.setObserver(&seen);
    // Assigning each box its own current text must report nothing and leave the title mark
    // pending, which shows that no handler ran.
    for (Field f : kAllFields)
        calc.assign(f, std::u16string(calc.text(f)));
    calc.setOffTax(false);
    EXPECT_TRUE(seen.fields.empty());
    EXPECT_TRUE(seen.captions.empty());
    EXPECT_EQ(seen.checkChanges, 0);
    EXPECT_TRUE(calc.markPending());
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, EveryKeyRunsTheHandler) {
    Calculator calc;
    calc.startUp();
    calc.markTitleOnNextRecalculation();
    // A title name is set so the marked title can be compared.
    calc.setTitleName(u"x");
    RecordingObserver seen;
    calc.setObserver(&seen);
    calc.assign(Field::HoursPerDay, u"1");
    // Two keystrokes, "1" then "12", each run the handler. The first run also applies the pending
    // title mark, which adds the trailing asterisk.
    calc.assign(Field::HoursPerDay, u"12");
    // Each run rewrites the statistics text, which differs for 1 and 12 hours.
    EXPECT_EQ(count(seen.fields, Field::Statistics), 2);
    EXPECT_EQ(shownTitle(calc), u"TLM1.3 - x*");
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, WhileUpdatingTheWorkingTimeStillRecalculates) {
    Calculator calc;
    calc.startUp();
    // While the hold is taken, the hourly edit changes only its own box, so the daily and
    // after-saving texts keep their start-up values.
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    calc.assign(Field::PayPerHour, u"50");
    EXPECT_EQ(calc.text(Field::PayPerDay), u"280");
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" 1400");
    calc.assign(Field::HoursPerDay, u"8"); // recalculates from the new hourly pay too
    // The new figures are 50 × 8 × 5 = 2000 a week and 50 × 8 = 400 a day.
    EXPECT_EQ(calc.text(Field::PayPerWeekAfterSaving), u" 2000");
    EXPECT_EQ(calc.text(Field::PayPerDay), u"400");
}

TEST(FieldAssignmentTest, TaxBoxRecalculatesEvenWhileUpdating) {
    Calculator calc;
    calc.startUp();
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    // Replaces 30 % with 40 %: 72800 × 0.4 = 29120 of tax and 43680 after tax, while the hold
    // keeps Updating set.
    calc.assign(Field::TaxRate, u"40");
    EXPECT_EQ(calc.taxAmountCaption(), u"(29,120.00)");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 43,680.00");
    EXPECT_TRUE(calc.updating());
}

TEST(FieldAssignmentTest, CheckingOffTaxRunsTheClickHandlerOnce) {
    Calculator calc;
    calc.startUp();
    calc.assign(Field::SavingPerWeek, u"20");
    RecordingObserver seen;
    calc.setObserver(&seen);
    // The saving of 20 a week makes the before-tax text change when Off Tax is clicked, so its
    // rewrite is counted.
    calc.setOffTax(true);
    EXPECT_EQ(seen.checkChanges, 1);
    EXPECT_EQ(count(seen.fields, Field::BeforeTax), 1);
    EXPECT_TRUE(calc.offTax());
    // Setting the same value again counts as no click, so nothing more is reported.
    calc.setOffTax(true);
    EXPECT_EQ(seen.checkChanges, 1);
    EXPECT_EQ(count(seen.fields, Field::BeforeTax), 1);
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, SetTitleKeepsTheTextAsGiven) {
    Calculator calc;
    // The name is shown as given, even when it is empty or holds non-ASCII characters.
    calc.setTitleName(u"");
    EXPECT_EQ(shownTitle(calc), u"TLM1.3 - ");
    calc.setTitleName(u"pay \u20AC.tlm");
    EXPECT_EQ(shownTitle(calc), u"TLM1.3 - pay \u20AC.tlm");
}

// A command's hold keeps the pay and saving handlers from rewriting the
// other boxes, and Updating is clear again however the command ends.
TEST(FieldAssignmentTest, UpdatingHoldIsReleasedOnEveryWayOut) {
    Calculator calc;
    calc.startUp();
    {
        // The hold is released when it leaves scope.
        const Calculator::UpdatingHold hold = calc.holdUpdating();
        EXPECT_TRUE(calc.updating());
        calc.assign(Field::PayPerHour, u"50");
        EXPECT_EQ(calc.text(Field::PayPerDay), u"280");
    }
    EXPECT_FALSE(calc.updating());
    try {
        // An exception leaving the scope still releases the hold.
        const Calculator::UpdatingHold hold = calc.holdUpdating();
        throw std::runtime_error("the command failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(calc.updating());
    // With Updating clear again the handler runs in full: 60 × 7 = 420 a day.
    calc.assign(Field::PayPerHour, u"60");
    EXPECT_EQ(calc.text(Field::PayPerDay), u"420");
}

// A loaded record whose results do not follow from its inputs (a file edited
// by hand) shows the results of its inputs once the load is applied.
TEST(FieldAssignmentTest, AppliedLoadRecalculatesTheResults) {
    Calculator calc;
    calc.startUp();
    std::vector<FieldText> texts;
    // The texts are filled in kAllFields order, so indexOf gives each field's place among them.
    for (Field f : kAllFields)
        texts.push_back({f, calc.text(f)});
    const std::u16string otherHours = u"8";
    texts[indexOf(Field::HoursPerDay)].text = otherHours;
    // These results do not match the inputs, and the load must replace them.
    texts[indexOf(Field::BeforeTax)].text = u"1";
    texts[indexOf(Field::AfterTax)].text = u"2";
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    calc.markTitleOnNextRecalculation();
    calc.setTitleName(u"pay.tlm");
    // Even with the hold taken, the load recalculates from 8 hours: 40 × 8 × 5 × 52 = 83200 before
    // tax and 83200 × 0.7 = 58240 after tax. The pending title mark is applied and then cleared.
    calc.applyLoaded(texts, 0);
    EXPECT_EQ(calc.text(Field::BeforeTax), u"83,200.00");
    EXPECT_EQ(calc.text(Field::AfterTax), u" 58,240.00");
    EXPECT_EQ(shownTitle(calc), u"TLM1.3 - pay.tlm*");
    EXPECT_FALSE(calc.markPending());
}

} // namespace
} // namespace tallimo
