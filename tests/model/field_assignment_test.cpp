#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/calculator.h"
#include "model_test_support.h"

namespace tallimo {
namespace {

int count(const std::vector<Field>& fields, Field f) {
    return static_cast<int>(std::count(fields.begin(), fields.end(), f));
}

struct FieldTextCase {
    Field field;
    std::u16string_view text;
};

TEST(FieldAssignmentTest, FieldsStartWithTheirInitialTexts) {
    const FieldTextCase expected[] = {
        {Field::wInp0, u"7"},  {Field::wInp1, u"5"},  {Field::wInp2, u"52"}, {Field::wInp3, u"25"},
        {Field::wPay0, u"40"}, {Field::wPay1, u"5"},  {Field::wPay2, u"8"},  {Field::wPay3, u"8"},
        {Field::wPay4, u"8"},  {Field::vPayS0, u"8"}, {Field::vPayS1, u"8"}, {Field::vPayS2, u"8"},
        {Field::sMon0, u"0"},  {Field::sMon1, u"40"}, {Field::sMon2, u"40"},
        {Field::TextWorkStat, u"Text1"}, {Field::TextBT, u"Text1"}, {Field::Text2, u"30"},
        {Field::TextAT, u"Text1"},
    };
    ASSERT_EQ(std::size(expected), kAllFields.size());
    Calculator calc;
    for (const FieldTextCase& c : expected)
        EXPECT_EQ(calc.text(c.field), c.text) << "field " << indexOf(c.field);
    EXPECT_EQ(calc.check1(), 0);
    EXPECT_EQ(calc.caption(Caption::Label18), u"%");
    EXPECT_EQ(calc.updating(), 0);
    EXPECT_EQ(calc.markPending(), 0);
    EXPECT_EQ(calc.state().PayPerYear, 0);
}

TEST(FieldAssignmentTest, ArrayElementsAreFoundByTheirIndex) {
    const struct {
        Field element;
        Field expected;
    } cases[] = {
        {wInp(0), Field::wInp0},   {wInp(1), Field::wInp1},   {wInp(2), Field::wInp2},
        {wInp(3), Field::wInp3},   {wPay(0), Field::wPay0},   {wPay(1), Field::wPay1},
        {wPay(2), Field::wPay2},   {wPay(3), Field::wPay3},   {wPay(4), Field::wPay4},
        {vPayS(0), Field::vPayS0}, {vPayS(1), Field::vPayS1}, {vPayS(2), Field::vPayS2},
        {sMon(0), Field::sMon0},   {sMon(1), Field::sMon1},   {sMon(2), Field::sMon2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(indexOf(c.element), indexOf(c.expected));
}

TEST(FieldAssignmentTest, StartUpReplacesEveryDerivedText) {
    Calculator calc;
    calc.StartUp();
    const FieldTextCase expected[] = {
        {Field::wInp0, u"7"},         {Field::wInp1, u"5"},          {Field::wInp2, u"52"},
        {Field::wInp3, u"25"},        {Field::wPay0, u"40"},         {Field::wPay1, u"280"},
        {Field::wPay2, u"1400"},      {Field::wPay3, u"6066.67"},    {Field::wPay4, u"72800"},
        {Field::vPayS0, u" 1400"},    {Field::vPayS1, u" 6066.67"},  {Field::vPayS2, u" 72800"},
        {Field::sMon0, u"0"},         {Field::sMon1, u"0"},          {Field::sMon2, u"0"},
        {Field::TextBT, u"72,800.00"}, {Field::Text2, u"30"},        {Field::TextAT, u" 50,960.00"},
    };
    for (const FieldTextCase& c : expected)
        EXPECT_EQ(calc.text(c.field), c.text) << "field " << indexOf(c.field);
    EXPECT_EQ(calc.text(Field::TextWorkStat).substr(0, 34), u"Working HOURS per week: 0035.00 \r\n");
}

TEST(FieldAssignmentTest, AssignmentTellsTheObserverBeforeTheHandlerRuns) {
    Calculator calc;
    calc.StartUp();
    RecordingObserver seen;
    calc.setObserver(&seen);
    calc.assign(Field::wPay2, u"1500");
    ASSERT_FALSE(seen.fields.empty());
    EXPECT_EQ(seen.fields.front(), Field::wPay2);
    // The hourly rate is written before the recalculation rewrites the results.
    const auto hourly = std::find(seen.fields.begin(), seen.fields.end(), Field::wPay0);
    const auto afterSaving = std::find(seen.fields.begin(), seen.fields.end(), Field::vPayS0);
    ASSERT_NE(hourly, seen.fields.end());
    EXPECT_LT(hourly, afterSaving);
    EXPECT_EQ(count(seen.fields, Field::wPay2), 1); // the edited box is not rewritten
    // Only texts that changed are reported: the saving column did not change.
    EXPECT_EQ(count(seen.fields, Field::sMon0), 0);
    EXPECT_EQ(count(seen.fields, Field::TextWorkStat), 0);
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, EqualTextRunsNoHandler) {
    Calculator calc;
    calc.StartUp();
    calc.markTitleOnNextRecalculation(); // a handler run would recalculate and mark the title
    RecordingObserver seen;
    calc.setObserver(&seen);
    for (Field f : kAllFields)
        calc.assign(f, std::u16string(calc.text(f)));
    calc.setCheck1(0);
    EXPECT_TRUE(seen.fields.empty());
    EXPECT_TRUE(seen.captions.empty());
    EXPECT_EQ(seen.checkChanges, 0);
    EXPECT_EQ(calc.markPending(), -1);
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, EveryKeyRunsTheHandler) {
    Calculator calc;
    calc.StartUp();
    calc.markTitleOnNextRecalculation();
    calc.SetTitle(u"x");
    RecordingObserver seen;
    calc.setObserver(&seen);
    calc.assign(Field::wInp0, u"1");
    calc.assign(Field::wInp0, u"12");
    // Each run rewrites the statistics text, which differs for 1 and 12 hours.
    EXPECT_EQ(count(seen.fields, Field::TextWorkStat), 2);
    EXPECT_EQ(calc.caption(Caption::Window), u"TLM1.3 - x*");
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, WhileUpdatingTheWorkingTimeStillRecalculates) {
    Calculator calc;
    calc.StartUp();
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    calc.assign(Field::wPay0, u"50");
    EXPECT_EQ(calc.text(Field::wPay1), u"280");
    EXPECT_EQ(calc.text(Field::vPayS0), u" 1400");
    calc.assign(Field::wInp0, u"8"); // recalculates from the new hourly pay too
    EXPECT_EQ(calc.text(Field::vPayS0), u" 2000");
    EXPECT_EQ(calc.text(Field::wPay1), u"400");
}

TEST(FieldAssignmentTest, TaxBoxRecalculatesEvenWhileUpdating) {
    Calculator calc;
    calc.StartUp();
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    calc.assign(Field::Text2, u"40");
    EXPECT_EQ(calc.caption(Caption::Label18), u"(29,120.00)");
    EXPECT_EQ(calc.text(Field::TextAT), u" 43,680.00");
    EXPECT_EQ(calc.updating(), -1);
}

TEST(FieldAssignmentTest, CheckingOffTaxRunsTheClickHandlerOnce) {
    Calculator calc;
    calc.StartUp();
    calc.assign(Field::sMon0, u"20");
    RecordingObserver seen;
    calc.setObserver(&seen);
    calc.setCheck1(1);
    EXPECT_EQ(seen.checkChanges, 1);
    EXPECT_EQ(count(seen.fields, Field::TextBT), 1);
    EXPECT_EQ(calc.check1(), 1);
    calc.setCheck1(1);
    EXPECT_EQ(seen.checkChanges, 1);
    EXPECT_EQ(count(seen.fields, Field::TextBT), 1);
    calc.setObserver(nullptr);
}

TEST(FieldAssignmentTest, SetTitleKeepsTheTextAsGiven) {
    Calculator calc;
    calc.SetTitle(u"");
    EXPECT_EQ(calc.caption(Caption::Window), u"TLM1.3 - ");
    calc.SetTitle(u"pay \u20AC.tlm");
    EXPECT_EQ(calc.caption(Caption::Window), u"TLM1.3 - pay \u20AC.tlm");
}

// A command's hold keeps the pay and saving handlers from rewriting the
// other boxes, and Updating is clear again however the command ends.
TEST(FieldAssignmentTest, UpdatingHoldIsReleasedOnEveryWayOut) {
    Calculator calc;
    calc.StartUp();
    {
        const Calculator::UpdatingHold hold = calc.holdUpdating();
        EXPECT_EQ(calc.updating(), -1);
        calc.assign(Field::wPay0, u"50");
        EXPECT_EQ(calc.text(Field::wPay1), u"280");
    }
    EXPECT_EQ(calc.updating(), 0);
    try {
        const Calculator::UpdatingHold hold = calc.holdUpdating();
        throw std::runtime_error("the command failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(calc.updating(), 0);
    calc.assign(Field::wPay0, u"60");
    EXPECT_EQ(calc.text(Field::wPay1), u"420");
}

// A loaded record whose results do not follow from its inputs (a file edited
// by hand) shows the results of its inputs once the load is applied.
TEST(FieldAssignmentTest, AppliedLoadRecalculatesTheResults) {
    Calculator calc;
    calc.StartUp();
    std::vector<FieldText> texts;
    for (Field f : kAllFields)
        texts.push_back({f, calc.text(f)});
    const std::u16string otherHours = u"8";
    texts[indexOf(Field::wInp0)].text = otherHours;
    texts[indexOf(Field::TextBT)].text = u"1";
    texts[indexOf(Field::TextAT)].text = u"2";
    const Calculator::UpdatingHold hold = calc.holdUpdating();
    calc.markTitleOnNextRecalculation();
    calc.SetTitle(u"pay.tlm");
    calc.applyLoaded(texts, 0);
    EXPECT_EQ(calc.text(Field::TextBT), u"83,200.00");
    EXPECT_EQ(calc.text(Field::TextAT), u" 58,240.00");
    EXPECT_EQ(calc.caption(Caption::Window), u"TLM1.3 - pay.tlm*");
    EXPECT_EQ(calc.markPending(), 0);
}

} // namespace
} // namespace tallimo
