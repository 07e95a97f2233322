/*
 * Drives the main calculator window, Form1, with Qt Test key and mouse events and checks it
 * against the calculator model it shows. Each test builds a new window with makeForm1. It then
 * compares controls, found by object name or through widgets(), with the calculator() texts passed
 * through displayText. Tables of cases feed parameterized suites for typing, kinds of edit, Off
 * Tax clicks and About openers. Fixed tables pin the start-up texts, the anchor geometries and the
 * fonts. Tests that open About windows close them on exit, so the next test starts with none open.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "model/field.h"
#include "ui/banner_picture.h"
#include "ui/etched_frame.h"
#include "ui/display_text.h"
#include "ui/field_binding.h"
#include "ui/about_window.h"
#include "ui/maker_notice.h"
#include "ui/pictures.h"
#include "widget_test_support.h"

namespace tallimo::test {
namespace {

const char16_t* const kStartUpStatistics =
    u"Working HOURS per week: 0035.00 \r\n"
    u"Working HOURS per month: 0137.08 \r\n"
    u"Working HOURS per year: 1645.00 \r\n"
    u"Working DAYS per month: 0019.58 \r\n"
    u"Working DAYS per year: 0235.00 \r\n"
    u"Working WEEKS per year: 0047.00 \r\n"
    u"\r\n"
    u"Free HOURS per day: 0017.00 \r\n"
    u"Free HOURS per week: 0133.00 \r\n"
    u"Free DAYS per week: 0002.48 \r\n"
    u"Free DAYS per month: 0010.75 \r\n"
    u"Free DAYS per year: 0129.00 \r\n"
    u"Holidays per month: 0002.08 \r\n";

// Pairs a field with the exact raw text the calculator holds for it, before displayText turns it
// into what the control shows.
struct FieldText {
    Field field;
    const char16_t* text;
};

// The calculator's texts right after it is built. Pay follows from 40 an hour: 40 × 7 = 280 a day,
// × 5 = 1400 a week, × 52 = 72800 a year, and / 12 = 6066.67 a month. The after-saving and
// after-tax texts keep their leading space, and 30% tax leaves 72800 − 21840 = 50960.
const FieldText kStartUpTexts[] = {
    {Field::HoursPerDay, u"7"},         {Field::DaysPerWeek, u"5"},
    {Field::WeeksPerYear, u"52"},        {Field::HolidaysPerYear, u"25"},
    {Field::PayPerHour, u"40"},        {Field::PayPerDay, u"280"},
    {Field::PayPerWeek, u"1400"},      {Field::PayPerMonth, u"6066.67"},
    {Field::PayPerYear, u"72800"},     {Field::PayPerWeekAfterSaving, u" 1400"},
    {Field::PayPerMonthAfterSaving, u" 6066.67"}, {Field::PayPerYearAfterSaving, u" 72800"},
    {Field::SavingPerWeek, u"0"},         {Field::SavingPerMonth, u"0"},
    {Field::SavingPerYear, u"0"},         {Field::Statistics, kStartUpStatistics},
    {Field::BeforeTax, u"72,800.00"}, {Field::TaxRate, u"30"},
    {Field::AfterTax, u" 50,960.00"},
};

// The text a field's control shows.
QString shownField(const Form1& form, Field field) {
    // Statistics sits in a multi-line text control, not a line edit, so box() is not used for it.
    if (field == Field::Statistics) {
        return form.widgets().TextWorkStat->toPlainText();
    }
    return form.widgets().box(field)->text();
}

// Every control shows what the calculator holds.
void expectMirrorsModel(Form1& form) {
    // Walks all of kAllFields, so every field gets compared even if a case table leaves it out.
    for (Field field : kAllFields) {
        EXPECT_EQ(shownField(form, field),
                  displayText(form.calculator().text(field)))
            << "field " << indexOf(field);
    }
    // Off Tax and the tax amount caption are model state outside the field list, so they are
    // checked on their own.
    EXPECT_EQ(form.widgets().Check1->isChecked(), form.calculator().offTax());
    EXPECT_EQ(form.widgets().Label18->text(),
              displayText(form.calculator().caption(Caption::TaxAmount)));
}

TEST(Form1StartUp, ShowsTheStartUpTextsOfEveryField) {
    auto form = makeForm1();
    // Checks both sides: the model holds the raw text and the control shows its displayText form.
    for (const FieldText& expected : kStartUpTexts) {
        EXPECT_EQ(form->calculator().text(expected.field), expected.text)
            << "field " << indexOf(expected.field);
        EXPECT_EQ(shownField(*form, expected.field),
                  displayText(expected.text))
            << "field " << indexOf(expected.field);
    }
    EXPECT_FALSE(form->widgets().Check1->isChecked());
    // The tax amount caption is 30% of 72800 = 21840, shown in parentheses.
    EXPECT_EQ(form->widgets().Label18->text(), "(21,840.00)");
}

TEST(Form1StartUp, TitleIsTheMakersNoticeWithoutMark) {
    auto form = makeForm1();
    // The title is read from the platform window, which the form only has once it has been shown.
    form->show();
    EXPECT_EQ(form->windowHandle()->title(), "TLM1.3 - " + makerNotice());
}

TEST(Form1StartUp, Label13ShowsItsHeadingOnTwoLines) {
    auto form = makeForm1();
    EXPECT_EQ(form->widgets().Label13->text(), "AFTER\nSAVING");
}

TEST(Form1StartUp, Label21ShowsTheNoticeAndWebAddressOnOneLine) {
    auto form = makeForm1();
    const QString notice = shownText(*form, "Label21");
    EXPECT_TRUE(notice.startsWith(makerNotice())) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(makerWebAddress())) << notice.toStdString();
    // The notice and the web address must share one line, with no newline between them.
    EXPECT_FALSE(notice.contains('\n'));
}

TEST(Form1StartUp, FocusStartsInHoursPerDay) {
    auto form = makeForm1();
    showActive(*form);
    // After the window is shown and activated, initial focus must land in the hours-per-day box.
    EXPECT_EQ(QApplication::focusWidget(), form->widgets().box(Field::HoursPerDay));
}

// Dialogs and message boxes keep the desktop's font, whatever the window's is.
TEST(Form1StartUp, LeavesTheApplicationFontAsItWas) {
    // Taken before the form is built, so any change made to the application font while building
    // shows up.
    const QFont before = QApplication::font();
    auto form = makeForm1();
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_EQ(QApplication::font().toString(), before.toString());
}

// The icon comes once the window's content has been painted; it must come
// all the same, in every size the program ships, and stay the program's own.
TEST(Form1StartUp, TheShownWindowGetsTheProgramIcon) {
    auto form = makeForm1();
    showActive(*form);
    // The reference sizes come from programIcon(). An empty list would make the size comparison
    // below prove nothing, so the test stops there.
    const QList<QSize> sizes = programIcon().availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    // qWaitFor keeps processing events until the condition holds, because the icon arrives only
    // after a paint.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->windowIcon().availableSizes() == sizes; }));
    EXPECT_EQ(form->windowIcon().pixmap(sizes.front()).toImage(),
              programIcon().pixmap(sizes.front()).toImage());
    // Later paints leave it as it is.
    const qint64 key = form->windowIcon().cacheKey();
    // cacheKey identifies the icon instance. The same key after a forced repaint and event
    // processing means no new icon was set.
    form->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->windowIcon().cacheKey(), key);
}

// A caption that holds "[*]" (say, from a file's name) shows it as it is,
// although Qt takes it for the placeholder of a modified mark.
TEST(Form1Title, ShowsPlaceholderCharactersLiterally) {
    auto form = makeForm1();
    form->show();
    // Each name puts the placeholder in a different position: inside the name, doubled, and at its
    // end.
    for (const char16_t* name : {u"a[*]b.tlm", u"[*][*]", u"x[*]"}) {
        form->calculator().SetTitle(name);
        EXPECT_EQ(form->windowHandle()->title(), "TLM1.3 - " + q(name));
    }
}

// ---- Typing into the boxes ------------------------------------------------

struct Expected {
    // Object name of a control and the exact text it must show after the edit.
    const char* control;
    const char16_t* text;
};

// One typed value: the box it goes into, the exact text typed, and the controls whose texts it
// must produce.
struct TypingCase {
    const char* name;
    Field box;
    const char16_t* typed;
    std::vector<Expected> expected;
};

class Form1Typing : public ::testing::TestWithParam<TypingCase> {};

// Each case starts from the start-up values, so its expected figures only reflect the one typed
// box.
TEST_P(Form1Typing, GivesTheCalculatorsResults) {
    const TypingCase& c = GetParam();
    auto form = makeForm1();
    showActive(*form);
    QLineEdit* box = form->widgets().box(c.box);
    retype(box, q(c.typed));

    // The box keeps the text exactly as typed, not reformatted, with the cursor still at its end.
    EXPECT_EQ(box->text(), q(c.typed));
    EXPECT_EQ(box->cursorPosition(), box->text().size());
    for (const Expected& e : c.expected) {
        EXPECT_EQ(shownText(*form, e.control), q(e.text)) << e.control;
    }
    // Beyond the listed controls, every field, Off Tax and the tax caption must still match the
    // model.
    expectMirrorsModel(*form);
}

// The figures chain from the rounded hourly rate. For WeeklyPay: 1500 / 35 = 42.86, × 7 = 300.02 a
// day, × 5 = 1500.1 a week, × 52 = 78005.2 a year, and / 12 = 6500.43 a month. MonthlySaving gives
// 100 × 12 / 52 = 23.08 a week, × 52 = 1200.16 a year, leaving 1400 − 23.08 = 1376.92. A weekly
// saving of 1500 leaves 1400 − 1500 = −100, × 52 = −5200. A tax rate of 20 takes 72800 × 0.2 =
// 14560.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Form1Typing,
    ::testing::Values(
        TypingCase{"WeeklyPay", Field::PayPerWeek, u"1500",
                   {{"wPay0", u"42.86"}, {"wPay1", u"300.02"}, {"wPay3", u"6500.43"},
                    {"wPay4", u"78005.2"}, {"vPayS0", u" 1500.1"}, {"sMon0", u"0"},
                    {"TextBT", u"78,005.20"}}},
        TypingCase{"NegativeWeeklyPay", Field::PayPerWeek, u"-1500",
                   {{"wPay0", u"-42.86"}, {"wPay1", u"-300.02"}, {"wPay4", u"-78005.2"}}},
        TypingCase{"YearlyPay", Field::PayPerYear, u"80000",
                   {{"wPay0", u"43.96"}, {"wPay1", u"307.72"}, {"wPay2", u"1538.6"},
                    {"wPay3", u"6667.27"}}},
        TypingCase{"EmptyWeeklyPay", Field::PayPerWeek, u"",
                   {{"wPay0", u"0"}, {"wPay1", u"0"}, {"wPay3", u"0"}, {"wPay4", u"0"},
                    {"TextBT", u"0.00"}}},
        TypingCase{"MonthlySaving", Field::SavingPerMonth, u"100",
                   {{"sMon0", u"23.08"}, {"sMon2", u"1200.16"}, {"vPayS0", u" 1376.92"},
                    {"vPayS1", u" 5966.66"}, {"vPayS2", u" 71599.84"}, {"wPay0", u"40"}}},
        TypingCase{"WeeklySavingAbovePay", Field::SavingPerWeek, u"1500",
                   {{"vPayS0", u" -100"}, {"vPayS1", u" -433.33"}, {"vPayS2", u" -5200"}}},
        TypingCase{"YearlySaving", Field::SavingPerYear, u"1000.4",
                   {{"sMon0", u"19.23"}, {"sMon1", u"83.33"}}},
        TypingCase{"HoursPerDay", Field::HoursPerDay, u"8",
                   {{"wPay1", u"320"}, {"wPay2", u"1600"}, {"wPay3", u"6933.33"},
                    {"wPay4", u"83200"}, {"TextBT", u"83,200.00"}}},
        TypingCase{"HoursPerDayBelowOne", Field::HoursPerDay, u"0.5",
                   {{"wPay1", u"280"}, {"vPayS0", u" 100"}, {"TextBT", u"5,200.00"}}},
        TypingCase{"TaxRate", Field::TaxRate, u"20",
                   {{"TextAT", u" 58,240.00"}, {"Label18", u"(14,560.00)"},
                    {"TextBT", u"72,800.00"}}}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

// Typing inside the text must leave the cursor where the key went in, not at the end. The new
// hourly rate is 14500 / 35 = 414.29.
TEST(Form1Editing, TheEditedBoxKeepsItsCursorInTheMiddle) {
    auto form = makeForm1();
    showActive(*form);
    QLineEdit* weekly = form->widgets().box(Field::PayPerWeek);
    weekly->setFocus(Qt::OtherFocusReason);
    weekly->setCursorPosition(2); // "14|00"
    QTest::keyClick(weekly, Qt::Key_5);

    EXPECT_EQ(weekly->text(), "14500");
    EXPECT_EQ(weekly->cursorPosition(), 3);
    EXPECT_EQ(form->calculator().text(Field::PayPerWeek), u"14500");
    EXPECT_EQ(form->widgets().box(Field::PayPerHour)->text(), "414.29");
}

// A box the calculator leaves alone is not rewritten: its undo history
// survives an edit elsewhere.
TEST(Form1Editing, BoxesTheModelDidNotChangeKeepTheirUndoHistory) {
    auto form = makeForm1();
    showActive(*form);
    QLineEdit* holidays = form->widgets().box(Field::HolidaysPerYear);
    retype(holidays, "30");
    ASSERT_EQ(holidays->text(), "30");
    // The tax edit recalculates other boxes, but the holidays box has nothing new to show.
    retype(form->widgets().box(Field::TaxRate), "20");

    holidays->setFocus(Qt::OtherFocusReason);
    // Ctrl+Z undoes the 30 back to the start-up 25, and the calculator must follow the undone
    // text.
    QTest::keyClick(holidays, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(holidays->text(), "25");
    EXPECT_EQ(form->calculator().text(Field::HolidaysPerYear), holidays->text().toStdU16String());
}

// Every kind of change the user makes to a box reaches the calculator.
struct EditCase {
    // Test name, the edit applied to the focused weekly pay box, and the texts expected afterwards
    // in the weekly and hourly boxes.
    const char* name;
    std::function<void(QLineEdit*)> edit;
    const char* weeklyAfter;
    const char* hourlyAfter;
};

class Form1EditKinds : public ::testing::TestWithParam<EditCase> {};

// Each edit reaches the line edit by a different path (clipboard, key or undo stack), and each
// must still update the hourly box and the model.
TEST_P(Form1EditKinds, RunTheHandler) {
    const EditCase& c = GetParam();
    auto form = makeForm1();
    showActive(*form);
    QLineEdit* weekly = form->widgets().box(Field::PayPerWeek);
    weekly->setFocus(Qt::OtherFocusReason);
    c.edit(weekly);

    EXPECT_EQ(weekly->text(), c.weeklyAfter);
    EXPECT_EQ(form->widgets().box(Field::PayPerHour)->text(), c.hourlyAfter);
    expectMirrorsModel(*form);
}

// Cut empties the box, so the hourly rate becomes 0, as in EmptyWeeklyPay. Delete removes the
// leading 1 of 1400, giving 400 / 35 = 11.43. Redo brings back 14005, giving 14005 / 35 = 400.14.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Form1EditKinds,
    ::testing::Values(
        EditCase{"Paste",
                 [](QLineEdit* box) {
                     QGuiApplication::clipboard()->setText("1500");
                     // Selects everything first, so the pasted text replaces the whole box.
                     QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                 },
                 "1500", "42.86"},
        EditCase{"Cut",
                 [](QLineEdit* box) {
                     QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
                 },
                 "", "0"},
        EditCase{"DeleteKey",
                 [](QLineEdit* box) {
                     // Position 0 puts the cursor before the leading 1 of 1400, so Delete removes
                     // that digit.
                     box->setCursorPosition(0);
                     QTest::keyClick(box, Qt::Key_Delete);
                 },
                 "400", "11.43"},
        EditCase{"Undo",
                 [](QLineEdit* box) {
                     // end(false) moves the cursor to the end without selecting, so the typed 5 is
                     // appended.
                     box->end(false);
                     QTest::keyClick(box, Qt::Key_5); // "14005": 400.14 an hour
                     QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                 },
                 "1400", "40"},
        EditCase{"Redo",
                 [](QLineEdit* box) {
                     box->end(false);
                     QTest::keyClick(box, Qt::Key_5);
                     QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                     // Ctrl+Shift+Z is the redo key, which reapplies the 5 that was undone.
                     QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 },
                 "14005", "400.14"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The result boxes show figures but take no typing.
TEST(Form1Editing, ResultBoxesAreReadOnly) {
    auto form = makeForm1();
    showActive(*form);
    // Each output field gets typing, Backspace and Delete; neither the model nor the shown text
    // may change.
    for (Field field :
         {Field::PayPerWeekAfterSaving, Field::PayPerMonthAfterSaving, Field::PayPerYearAfterSaving,
          Field::Statistics, Field::BeforeTax, Field::AfterTax}) {
        const std::u16string before = form->calculator().text(field);
        // The cast gives both branches of the conditional the same pointer type.
        QWidget* control = field == Field::Statistics
                               ? static_cast<QWidget*>(form->widgets().TextWorkStat)
                               : form->widgets().box(field);
        control->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(control, "9");
        QTest::keyClick(control, Qt::Key_Backspace);
        QTest::keyClick(control, Qt::Key_Delete);
        EXPECT_EQ(form->calculator().text(field), before) << indexOf(field);
        EXPECT_EQ(shownField(*form, field), displayText(before)) << indexOf(field);
    }
}

// A text longer than a line edit's usual limit of 32767 characters is shown
// whole, and an edit of it reaches the calculator whole.
TEST(Form1Editing, LongTextsAreNotCut) {
    auto form = makeForm1();
    showActive(*form);
    const std::u16string longText(40000, u'7');
    // assign sets the model directly, past anything the box would cap; the box must then show all
    // 40000 characters.
    form->calculator().assign(Field::TaxRate, longText);
    QLineEdit* tax = form->widgets().box(Field::TaxRate);
    EXPECT_EQ(tax->text().size(), 40000);

    tax->setFocus(Qt::OtherFocusReason);
    tax->end(false);
    // One more character at the end must reach the model as 40001 characters, not a text cut to
    // the box's limit.
    QTest::keyClick(tax, Qt::Key_1);
    EXPECT_EQ(form->calculator().text(Field::TaxRate).size(), 40001u);
}

// ---- Off Tax ----------------------------------------------------------------

struct ClickCase {
    // Test name and the way the Off Tax check box is clicked.
    const char* name;
    std::function<void(QCheckBox*)> click;
};

class Form1OffTax : public ::testing::TestWithParam<ClickCase> {};

// With a weekly saving of 20, Off Tax takes 20 × 52 = 1040 off the pay before tax. That gives
// 72800 − 1040 = 71760, tax of 30% = 21528, and 71760 − 21528 = 50232 after tax. The yearly pay
// box keeps 72800.
TEST_P(Form1OffTax, TogglesTheDeductionOfTheSaving) {
    auto form = makeForm1();
    showActive(*form);
    retype(form->widgets().box(Field::SavingPerWeek), "20");
    QCheckBox* offTax = form->widgets().Check1;

    // The first click turns Off Tax on; the second click below turns it off again.
    GetParam().click(offTax);
    EXPECT_TRUE(offTax->isChecked());
    EXPECT_TRUE(form->calculator().offTax());
    EXPECT_EQ(shownText(*form, "TextBT"), "71,760.00");
    EXPECT_EQ(shownText(*form, "Label18"), "(21,528.00)");
    EXPECT_EQ(shownText(*form, "TextAT"), " 50,232.00");
    EXPECT_EQ(shownText(*form, "wPay4"), "72800");

    GetParam().click(offTax);
    EXPECT_FALSE(offTax->isChecked());
    EXPECT_FALSE(form->calculator().offTax());
    // Unchecked again, the pay before tax goes back to the full 72800.
    EXPECT_EQ(shownText(*form, "TextBT"), "72,800.00");
    expectMirrorsModel(*form);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, Form1OffTax,
    ::testing::Values(ClickCase{"Mouse",
                                [](QCheckBox* box) {
                                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
                                }},
                      ClickCase{"SpaceBar",
                                [](QCheckBox* box) {
                                    // Space toggles a focused check box, the keyboard route to the
                                    // same handler as the mouse.
                                    box->setFocus(Qt::OtherFocusReason);
                                    QTest::keyClick(box, Qt::Key_Space);
                                }}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST(Form1OffTax, AValueSetByTheProgramIsShown) {
    auto form = makeForm1();
    // Changed through the model without showing the window; the check box must follow.
    form->calculator().setOffTax(true);
    EXPECT_TRUE(form->widgets().Check1->isChecked());
    expectMirrorsModel(*form);
}

// ---- Focus order --------------------------------------------------------------

TEST(Form1Focus, TabVisitsTheControlsInOrderAndWrapsAround) {
    auto form = makeForm1();
    showActive(*form);
    const std::vector<QString> order = {
        "wInp0", "wInp1", "wInp2", "wInp3", "wPay0", "wPay1", "wPay2", "wPay3",
        "wPay4", "sMon0", "sMon1", "sMon2", "Check1", "Text2", "vPayS0", "vPayS1",
        "vPayS2", "TextWorkStat", "Picture1", "TextBT", "TextAT", "wInp0"};
    // Starts from the control that has focus after showing, then presses Tab once per remaining
    // entry. That is 21 presses for 22 names, and the last one checks the wrap back to wInp0.
    std::vector<QString> visited = {QApplication::focusWidget()->objectName()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, order);
}

// ---- Menus ------------------------------------------------------------------------

TEST(Form1Menu, FileMenuHoldsTheCommandsInOrderWithShortcuts) {
    auto form = makeForm1();
    const QList<QAction*> items = form->menu().File->actions();
    // Two separators split the three commands, so the menu holds five entries.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), "Open Settings");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "Save Settings");
    EXPECT_EQ(items[2]->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), "Exit");

    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "File");
    EXPECT_EQ(bar[0]->menu(), form->menu().File);
    EXPECT_EQ(bar[1]->text(), "About");
    // About is a bar item that acts on its own, without a drop-down menu.
    EXPECT_EQ(bar[1]->menu(), nullptr);
}

TEST(Form1Menu, NoCaptionHasAnAccessKey) {
    auto form = makeForm1();
    // findChildren reaches every action in the window, the bar's included, so any caption holding
    // & fails.
    for (QAction* action : form->findChildren<QAction*>()) {
        EXPECT_FALSE(action->text().contains('&')) << action->text().toStdString();
    }
}

// The File menu's shortcuts with scripted answers to the commands' questions.
class Form1Shortcut : public ::testing::Test {
protected:
    // Builds the form with the scripted dialogs, shows it, and sends the Ctrl shortcut to the
    // focused widget as the keyboard would.
    void pressCtrl(Qt::Key key) {
        form = makeForm1(&dialogs);
        showActive(*form);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    }

    // Scripted answers and ask counters; makeForm1 receives its address.
    ScriptedDialogs dialogs;
    // Holds the files the commands open or save; it is removed when the fixture ends.
    QTemporaryDir dir;
    // Declared last, so it is destroyed first, before the dialogs object whose address it was
    // given and before the directory.
    std::unique_ptr<Form1> form;
};

TEST_F(Form1Shortcut, CtrlOAsksForAFileToOpen) {
    // The answer names a file never created in the fresh directory, so loading must fail with
    // exactly one message.
    dialogs.openAnswer = dir.filePath("missing.tlm").toStdU16String();
    pressCtrl(Qt::Key_O);

    EXPECT_EQ(dialogs.openAsked, 1);
    EXPECT_EQ(dialogs.saveAsked, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, u"File can't be loaded. File not found.");
    // A failed load must not leave the calculator in its updating state.
    EXPECT_FALSE(form->calculator().updating());
}

TEST_F(Form1Shortcut, CtrlSSavesAndTheTitleFollowsTheFile) {
    dialogs.saveAnswer = dir.filePath("pay.tlm").toStdU16String();
    pressCtrl(Qt::Key_S);

    EXPECT_EQ(dialogs.saveAsked, 1);
    EXPECT_EQ(dialogs.openAsked, 0);
    EXPECT_TRUE(QFile::exists(dir.filePath("pay.tlm")));
    // After saving, the title shows the saved file's name and no changed mark.
    EXPECT_EQ(form->windowHandle()->title(), "TLM1.3 - pay.tlm");

    // The next edit marks the title as changed since the save.
    retype(form->widgets().box(Field::HoursPerDay), "8");
    EXPECT_EQ(form->windowHandle()->title(), "TLM1.3 - pay.tlm*");
}

TEST(Form1Menu, ExitClosesTheWindow) {
    auto form = makeForm1();
    showActive(*form);
    // Triggers the action directly, without opening the menu.
    form->menu().Exit->trigger();
    EXPECT_FALSE(form->isVisible());
}

// ---- The window -----------------------------------------------------------------

TEST(Form1Window, HasAFixedClientAreaBelowTheMenuBar) {
    auto form = makeForm1();
    showActive(*form);
    const QWidget* client = form->centralWidget();
    // 473 × 451 is the client area; the window adds exactly the menu bar's height above it.
    EXPECT_EQ(client->size(), QSize(473, 451));
    EXPECT_EQ(client->y(), form->menuBar()->height());
    // Equal minimum and maximum sizes make the window fixed in size.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->size(), QSize(473, 451 + form->menuBar()->height()));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(Form1Window, OpensCentredOnTheScreen) {
    auto form = makeForm1();
    showActive(*form);
    const QPoint screenCentre = form->screen()->availableGeometry().center();
    const QPoint windowCentre = form->frameGeometry().center();
    // A tolerance of 1 allows for halving odd sizes.
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 1)
        << windowCentre.x() << "," << windowCentre.y();
}

// The window takes its size when it is built; a menu bar that grows before
// the window is first shown (a larger font, say) still gives a window that
// fits its content exactly and opens centred.
TEST(Form1Window, FitsAMenuBarThatGrewBeforeItWasShown) {
    auto form = makeForm1();
    // This height includes the menu bar at its original font, so builtHeight − 451 is the bar's
    // height at build time.
    const int builtHeight = form->height();
    QFont larger = form->menuBar()->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    form->menuBar()->setFont(larger);
    showActive(*form);
    // Confirms the bar really grew; otherwise the checks below would prove nothing.
    ASSERT_GT(form->menuBar()->height(), builtHeight - 451);
    EXPECT_EQ(form->size(), QSize(473, 451 + form->menuBar()->height()));
    EXPECT_EQ(form->centralWidget()->y(), form->menuBar()->height());
    const QPoint screenCentre = form->screen()->availableGeometry().center();
    const QPoint windowCentre = form->frameGeometry().center();
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 1)
        << windowCentre.x() << "," << windowCentre.y();
}

// The window's controls: every named widget in the client area but Qt's own
// parts of a control (a scroll area's viewport, say).
QList<QWidget*> namedControls(const QWidget& client) {
    QList<QWidget*> controls;
    for (QWidget* widget : client.findChildren<QWidget*>()) {
        // Skips unnamed widgets and Qt's own parts, whose names start with qt_.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
            controls.append(widget);
        }
    }
    return controls;
}

// Formats a widget as its name, position and size for failure messages.
std::string describe(const QWidget* widget) {
    const QRect r = widget->geometry();
    return widget->objectName().toStdString() + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
           " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Frame1 starts above the client area so that its top border hides under
// the menu bar; every other control lies inside its container, and so inside
// the client area.
TEST(Form1Window, EveryControlFitsItsContainerAndTheClientArea) {
    auto form = makeForm1();
    const QWidget* client = form->widgets().client;
    const QList<QWidget*> controls = namedControls(*client);
    ASSERT_GE(controls.size(), 45); // 5 frames, the banner, 19 labels, 19 fields, Off Tax
    for (const QWidget* control : controls) {
        // An empty geometry would make both containment checks below pass trivially.
        ASSERT_FALSE(control->geometry().isEmpty()) << describe(control);
        if (control == form->widgets().Frame1) {
            continue;
        }
        // The control's geometry is in its parent's coordinates, so it must lie within the
        // parent's own rect.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << describe(control) << " in " << describe(control->parentWidget());
        // mapTo gives the control's origin in client coordinates; with the size added, that is its
        // rectangle in the client area.
        const QRect inClient(control->mapTo(client, QPoint(0, 0)), control->size());
        EXPECT_TRUE(client->rect().contains(inClient)) << describe(control);
    }
}

TEST(Form1Window, NoControlOverlapsAnotherInTheSameContainer) {
    auto form = makeForm1();
    const QList<QWidget*> controls = namedControls(*form->widgets().client);
    // Compares each pair once, and only siblings, since a control always overlaps the container
    // that holds it.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->parentWidget() == controls[j]->parentWidget()) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << describe(controls[i]) << " overlaps " << describe(controls[j]);
            }
        }
    }
}

struct Anchor {
    // Object name of the control, the object name of its parent, and its expected geometry there.
    const char* name;
    const char* container;
    QRect pixels; // in the container: twips divided by 15, to the nearest pixel
};

// Places that pin the layout: the frame that fills the client area, the
// first group, the first box, the tax rate and the salary after tax.
const Anchor kAnchors[] = {
    {"Frame1", "client", {0, -5, 473, 456}},
    {"Frame2", "Frame1", {8, 16, 200, 321}},
    {"wInp0", "Frame2", {157, 21, 33, 19}},
    {"Text2", "Frame5", {88, 46, 25, 19}},
    {"TextAT", "Frame5", {88, 72, 361, 27}},
};

// Frame1 at y −5 with height 456 ends at 451, the client's bottom edge, with its top border under
// the menu bar.
TEST(Form1Window, AnchorControlsSitAtTheirPlaces) {
    auto form = makeForm1();
    for (const Anchor& a : kAnchors) {
        // findChild searches the whole tree of children by object name.
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(a.name));
        ASSERT_NE(widget, nullptr) << a.name;
        // Checks the container by its object name, so a control moved to another frame fails even
        // at the right coordinates.
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(a.container)) << a.name;
        EXPECT_EQ(widget->geometry(), a.pixels) << a.name;
    }
}

// Object name of a control, its requested point size, and whether its font is bold.
struct FontCase {
    const char* name;
    double points;
    bool bold;
};

const FontCase kFonts[] = {
    {"wInp0", 8.25, false},  {"Label7", 8.25, false}, {"Check1", 8.25, false},
    {"Frame3", 8.25, false}, {"TextWorkStat", 8.25, false}, {"vPayS0", 8.25, false},
    {"Label21", 6.75, false}, {"TextBT", 15.75, true}, {"TextAT", 15.75, true},
};

TEST(Form1Window, ControlsUseTahomaAtTheirSizes) {
    auto form = makeForm1();
    for (const FontCase& f : kFonts) {
        auto* widget = form->findChild<QWidget*>(QString::fromLatin1(f.name));
        ASSERT_NE(widget, nullptr) << f.name;
        // QFontInfo reports the font actually matched, so the family check fails if Tahoma is not
        // available. The point size is checked on the requested font.
        const QFontInfo info(widget->font());
        EXPECT_EQ(info.family(), "Tahoma") << f.name;
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), f.points) << f.name;
        EXPECT_EQ(info.bold(), f.bold) << f.name;
    }
}

TEST(Form1Window, FrameCaptionsAreBold) {
    auto form = makeForm1();
    // Covers every frame in widgets().frames; each caption must be bold at 8.25 points.
    for (const EtchedFrame* frame : form->widgets().frames) {
        EXPECT_TRUE(QFontInfo(frame->titleFont()).bold()) << frame->title().toStdString();
        EXPECT_DOUBLE_EQ(frame->titleFont().pointSizeF(), 8.25);
    }
}

// ---- About ------------------------------------------------------------------

std::vector<FormAbout*> openAboutWindows() {
    std::vector<FormAbout*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Counts only visible About windows; hidden ones left over do not count.
        if (auto* about = qobject_cast<FormAbout*>(window); about && about->isVisible()) {
            open.push_back(about);
        }
    }
    return open;
}

// Closes the About window that a test opened, so the next starts without.
struct CloseAboutAtEnd {
    // Closes every visible About window when the test's scope ends, even after a failed assertion.
    ~CloseAboutAtEnd() {
        for (FormAbout* about : openAboutWindows()) {
            about->close();
        }
        // Runs pending deferred deletions now, so windows deleted on close are gone before the
        // next test lists top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void clickAboutOnTheMenuBar(Form1& form) {
    QMenuBar* bar = form.menuBar();
    // Clicks the centre of the About item's rectangle in the bar, as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form.menu().About).center());
}

void clickTheBanner(Form1& form) {
    // A left click inside the banner.
    QTest::mouseClick(form.widgets().Picture1, Qt::LeftButton, {}, QPoint(100, 20));
}

struct AboutCase {
    const char* name;
    // The first way of opening About, and the second one that must not open another window.
    std::function<void(Form1&)> first;
    std::function<void(Form1&)> second;
};

class Form1About : public ::testing::TestWithParam<AboutCase> {};

TEST_P(Form1About, OpensOneAboutWindowAtMost) {
    // Declared first, so it is destroyed last, after the form.
    const CloseAboutAtEnd cleanup;
    auto form = makeForm1();
    showActive(*form);
    ASSERT_TRUE(openAboutWindows().empty());

    GetParam().first(*form);
    ASSERT_EQ(openAboutWindows().size(), 1u);
    GetParam().second(*form);
    // A second opening, by either route, must reuse the open window rather than add one.
    EXPECT_EQ(openAboutWindows().size(), 1u);
    EXPECT_TRUE(form->isVisible()); // the main window stays open and usable
}

INSTANTIATE_TEST_SUITE_P(
    Openers, Form1About,
    ::testing::Values(AboutCase{"MenuTwice", clickAboutOnTheMenuBar, clickAboutOnTheMenuBar},
                      AboutCase{"MenuThenBanner", clickAboutOnTheMenuBar, clickTheBanner},
                      AboutCase{"BannerThenMenu", clickTheBanner, clickAboutOnTheMenuBar}),
    [](const ::testing::TestParamInfo<AboutCase>& info) { return std::string(info.param.name); });

TEST(Form1Banner, OnlyALeftClickOpensAbout) {
    const CloseAboutAtEnd cleanup;
    auto form = makeForm1();
    showActive(*form);
    BannerPicture* banner = form->widgets().Picture1;
    // The banner shows a what's-this cursor.
    EXPECT_EQ(banner->cursor().shape(), Qt::WhatsThisCursor);

    // Right and middle clicks must not open About.
    QTest::mouseClick(banner, Qt::RightButton, {}, QPoint(100, 20));
    QTest::mouseClick(banner, Qt::MiddleButton, {}, QPoint(100, 20));
    EXPECT_TRUE(openAboutWindows().empty());
    // Pressed on the banner, released off it: no click.
    QTest::mousePress(banner, Qt::LeftButton, {}, QPoint(100, 20));
    // The release point is outside the banner, so Qt counts no click.
    QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_TRUE(openAboutWindows().empty());

    clickTheBanner(*form);
    // Only a full left click inside the banner opens About, and it opens exactly one window.
    EXPECT_EQ(openAboutWindows().size(), 1u);
}

} // namespace
} // namespace tallimo::test
