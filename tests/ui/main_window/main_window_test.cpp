/*
 * Tests the calculator's main window end to end: the start-up figures, how typing, editing and the
 * Off Tax box reach the calculator and back, the tab order, the File menu and its shortcuts, the
 * window's fixed geometry and fonts, and the About window. Each test builds its own window with
 * makeMainWindow and, where keys or clicks must land, shows and activates it first with
 * showActive. Controls are found either through the widgets() accessors or by object name through
 * shownText. After an edit, expectMirrorsModel is the shared check that every control shows the
 * calculator's text passed through displayText, so a change that skips a control or leaves a stale
 * one fails there.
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
#include "ui/widgets/banner_picture.h"
#include "ui/widgets/etched_frame.h"
#include "ui/texts/display_text.h"
#include "ui/main_window/field_binding.h"
#include "ui/about/about_window.h"
#include "ui/texts/maker_notice.h"
#include "ui/widgets/pictures.h"
#include "widget_test_support.h"

namespace tallimo::test {
namespace {

// The start-up statistics as the calculator holds them: CRLF line ends, a trailing space on each
// line, and figures zero-padded to four integer digits. They agree with the start-up inputs: 7
// hours times 5 days gives 35 hours a week; 52 weeks less 25 holidays of 5 days gives 47 weeks, so
// 35 × 47 = 1645 hours a year and 1645 / 12 = 137.08 a month; 24 − 7 = 17 free hours a day.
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

// Pairs a field with the exact text the calculator is expected to hold for it, before display
// conversion.
struct FieldText {
    Field field;
    const char16_t* text;
};

// Start-up texts of every field. The pay figures agree with 40 an hour: 40 × 7 = 280 a day, × 5 =
// 1400 a week, × 52 = 72800 a year, / 12 = 6066.67 a month, and 30 % tax on 72800 leaves
// 50,960.00. The after-saving and after-tax texts carry a leading space, so the comparison must
// keep it.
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
QString shownField(const MainWindow& mainWindow, Field field) {
    // The statistics control is a multi-line box read through toPlainText; every other field is
    // read as a line edit's text.
    if (field == Field::Statistics) {
        return mainWindow.widgets().statisticsBox->toPlainText();
    }
    return mainWindow.widgets().box(field)->text();
}

// Every control shows what the calculator holds.
void expectMirrorsModel(MainWindow& mainWindow) {
    // Walks every field, so a control left stale after an edit fails here even when the test names
    // no control for it.
    for (Field field : kAllFields) {
        EXPECT_EQ(shownField(mainWindow, field),
                  displayText(mainWindow.calculator().text(field)))
            << "field " << indexOf(field);
    }
    // The check box and the tax caption are not fields, so they are compared separately.
    EXPECT_EQ(mainWindow.widgets().offTaxBox->isChecked(), mainWindow.calculator().offTax());
    EXPECT_EQ(mainWindow.widgets().taxAmountLabel->text(),
              displayText(mainWindow.calculator().taxAmountCaption()));
}

// Compares each field twice: the calculator's raw text, and the control's text after displayText,
// so a fault in either the model or the binding shows up.
TEST(MainWindowStartUp, ShowsTheStartUpTextsOfEveryField) {
    auto mainWindow = makeMainWindow();
    for (const FieldText& expected : kStartUpTexts) {
        EXPECT_EQ(mainWindow->calculator().text(expected.field), expected.text)
            << "field " << indexOf(expected.field);
        EXPECT_EQ(shownField(*mainWindow, expected.field),
                  displayText(expected.text))
            << "field " << indexOf(expected.field);
    }
    EXPECT_FALSE(mainWindow->widgets().offTaxBox->isChecked());
    // 30 % of 72,800.00 is 21,840.00, shown in brackets.
    EXPECT_EQ(mainWindow->widgets().taxAmountLabel->text(), "(21,840.00)");
}

TEST(MainWindowStartUp, TitleIsTheMakersNoticeWithoutMark) {
    auto mainWindow = makeMainWindow();
    // The window handle exists only once the window is shown, so the title is read after show().
    mainWindow->show();
    EXPECT_EQ(mainWindow->windowHandle()->title(), "TLM1.3 - " + makerNotice());
}

TEST(MainWindowStartUp, AfterSavingHeadingShowsOnTwoLines) {
    auto mainWindow = makeMainWindow();
    EXPECT_EQ(mainWindow->widgets().afterSavingHeading->text(), "AFTER\nSAVING");
}

TEST(MainWindowStartUp, NoticeLabelShowsTheNoticeAndWebAddressOnOneLine) {
    auto mainWindow = makeMainWindow();
    // The notice must fit on one line, so it is checked for the maker's notice at its start, the
    // web address at its end and no line break anywhere.
    const QString notice = shownText(*mainWindow, "Label21");
    EXPECT_TRUE(notice.startsWith(makerNotice())) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(makerWebAddress())) << notice.toStdString();
    EXPECT_FALSE(notice.contains('\n'));
}

TEST(MainWindowStartUp, FocusStartsInHoursPerDay) {
    auto mainWindow = makeMainWindow();
    // Focus is only assigned once the window is active, which is why showActive comes before the
    // check.
    showActive(*mainWindow);
    EXPECT_EQ(QApplication::focusWidget(), mainWindow->widgets().box(Field::HoursPerDay));
}

// Dialogs and message boxes keep the desktop's font, whatever the window's is.
TEST(MainWindowStartUp, LeavesTheApplicationFontAsItWas) {
    // Both the font and its string form are compared, so a change in any attribute of the
    // application font is caught, not only in the ones QFont's equality weighs.
    const QFont before = QApplication::font();
    auto mainWindow = makeMainWindow();
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_EQ(QApplication::font().toString(), before.toString());
}

// The icon comes once the window's content has been painted; it must come
// all the same, in every size the program ships, and stay the program's own.
TEST(MainWindowStartUp, TheShownWindowGetsTheProgramIcon) {
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    // Every size the program's icon offers must reach the window; an icon with no sizes would make
    // the check pass vacuously, hence the assertion.
    const QList<QSize> sizes = programIcon().availableSizes();
    ASSERT_FALSE(sizes.isEmpty());
    // The icon is set after the first paint, so the test polls with qWaitFor rather than reading
    // it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow->windowIcon().availableSizes() == sizes; }));
    EXPECT_EQ(mainWindow->windowIcon().pixmap(sizes.front()).toImage(),
              programIcon().pixmap(sizes.front()).toImage());
    // Later paints leave it as it is.
    const qint64 key = mainWindow->windowIcon().cacheKey();
    mainWindow->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow->windowIcon().cacheKey(), key);
}

// A caption that holds "[*]" (say, from a file's name) shows it as it is,
// although Qt takes it for the placeholder of a modified mark.
TEST(MainWindowTitle, ShowsPlaceholderCharactersLiterally) {
    // Qt treats "[*]" in a title as the modified-mark placeholder; each name here contains it
    // once, twice or at the end, and the title must still show it character for character.
    auto mainWindow = makeMainWindow();
    mainWindow->show();
    for (const char16_t* name : {u"a[*]b.tlm", u"[*][*]", u"x[*]"}) {
        mainWindow->calculator().setTitleName(name);
        EXPECT_EQ(mainWindow->windowHandle()->title(), "TLM1.3 - " + q(name));
    }
}

// ---- Typing into the boxes ------------------------------------------------

struct Expected {
    // Object name of the control to read, and the text it should then show.
    const char* control;
    const char16_t* text;
};

// One typing scenario: its name becomes the test name, the box retyped, the text typed and the
// controls to check afterwards.
struct TypingCase {
    const char* name;
    Field box;
    const char16_t* typed;
    std::vector<Expected> expected;
};

class MainWindowTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MainWindowTyping, GivesTheCalculatorsResults) {
    const TypingCase& c = GetParam();
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    QLineEdit* box = mainWindow->widgets().box(c.box);
    // retype replaces the whole text of the box, so the typed text is all the box holds.
    retype(box, q(c.typed));

    // The edited box must keep exactly what was typed and leave the cursor at its end; a rewrite
    // of the edited box from the model would fail one of these.
    EXPECT_EQ(box->text(), q(c.typed));
    EXPECT_EQ(box->cursorPosition(), box->text().size());
    for (const Expected& e : c.expected) {
        EXPECT_EQ(shownText(*mainWindow, e.control), q(e.text)) << e.control;
    }
    expectMirrorsModel(*mainWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MainWindowTyping,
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

// Typing in the middle of the text must not move the cursor, so the edited box is not rewritten
// while it is being edited.
TEST(MainWindowEditing, TheEditedBoxKeepsItsCursorInTheMiddle) {
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    QLineEdit* weekly = mainWindow->widgets().box(Field::PayPerWeek);
    weekly->setFocus(Qt::OtherFocusReason);
    // Position 2 of "1400" lies between "14" and "00".
    weekly->setCursorPosition(2); // "14|00"
    QTest::keyClick(weekly, Qt::Key_5);

    // "14500" a week over 35 hours is 414.29 an hour; the cursor sits after the inserted 5.
    EXPECT_EQ(weekly->text(), "14500");
    EXPECT_EQ(weekly->cursorPosition(), 3);
    EXPECT_EQ(mainWindow->calculator().text(Field::PayPerWeek), u"14500");
    EXPECT_EQ(mainWindow->widgets().box(Field::PayPerHour)->text(), "414.29");
}

// A box the calculator leaves alone is not rewritten: its undo history
// survives an edit elsewhere.
TEST(MainWindowEditing, BoxesTheModelDidNotChangeKeepTheirUndoHistory) {
    // QLineEdit::setText clears a box's undo history, so this passes only if boxes whose text did
    // not change are not set again.
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    QLineEdit* holidays = mainWindow->widgets().box(Field::HolidaysPerYear);
    retype(holidays, "30");
    ASSERT_EQ(holidays->text(), "30");
    // An edit in another box recalculates the model; the holidays box must come through it
    // untouched.
    retype(mainWindow->widgets().box(Field::TaxRate), "20");

    holidays->setFocus(Qt::OtherFocusReason);
    // One undo brings back the start-up 25 and the calculator must follow it.
    QTest::keyClick(holidays, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(holidays->text(), "25");
    EXPECT_EQ(mainWindow->calculator().text(Field::HolidaysPerYear),
              holidays->text().toStdU16String());
}

// Every kind of change the user makes to a box reaches the calculator.
struct EditCase {
    // One kind of edit: its name, the key or clipboard actions applied to the weekly pay box, and
    // the weekly and hourly texts expected after it.
    const char* name;
    std::function<void(QLineEdit*)> edit;
    const char* weeklyAfter;
    const char* hourlyAfter;
};

class MainWindowEditKinds : public ::testing::TestWithParam<EditCase> {};

// Each edit kind must pass through the same change handler, so the hourly figure and every other
// control follow the weekly box.
TEST_P(MainWindowEditKinds, RunTheHandler) {
    const EditCase& c = GetParam();
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    QLineEdit* weekly = mainWindow->widgets().box(Field::PayPerWeek);
    weekly->setFocus(Qt::OtherFocusReason);
    c.edit(weekly);

    EXPECT_EQ(weekly->text(), c.weeklyAfter);
    EXPECT_EQ(mainWindow->widgets().box(Field::PayPerHour)->text(), c.hourlyAfter);
    expectMirrorsModel(*mainWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MainWindowEditKinds,
    ::testing::Values(
        EditCase{"Paste",
                 [](QLineEdit* box) {
                     // Ctrl+A selects the whole text first, so the paste replaces "1400" rather
                     // than inserting into it.
                     QGuiApplication::clipboard()->setText("1500");
                     QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                 },
                 "1500", "42.86"},
        EditCase{"Cut",
                 [](QLineEdit* box) {
                     // Cutting everything leaves an empty box, which the calculator takes as 0 an
                     // hour.
                     QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                     QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
                 },
                 "", "0"},
        EditCase{"DeleteKey",
                 [](QLineEdit* box) {
                     // Delete at position 0 removes the leading 1 of "1400", leaving "400", or
                     // 11.43 an hour over 35 hours.
                     box->setCursorPosition(0);
                     QTest::keyClick(box, Qt::Key_Delete);
                 },
                 "400", "11.43"},
        EditCase{"Undo",
                 [](QLineEdit* box) {
                     // end(false) moves the cursor to the end without selecting, so the 5 is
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
                     // Ctrl+Shift+Z redoes the undone 5, giving "14005", or 400.14 an hour.
                     QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 },
                 "14005", "400.14"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The result boxes show figures but take no typing.
TEST(MainWindowEditing, ResultBoxesAreReadOnly) {
    // Read-only boxes still accept focus, so key presses reach them; none may change the
    // calculator or the shown text.
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    for (Field field :
         {Field::PayPerWeekAfterSaving, Field::PayPerMonthAfterSaving, Field::PayPerYearAfterSaving,
          Field::Statistics, Field::BeforeTax, Field::AfterTax}) {
        // The text before the keys is kept so the check is independent of what each field holds at
        // start-up.
        const std::u16string before = mainWindow->calculator().text(field);
        // The statistics box is not a line edit, so it is cast to QWidget to share the branch with
        // box().
        QWidget* control = field == Field::Statistics
                               ? static_cast<QWidget*>(mainWindow->widgets().statisticsBox)
                               : mainWindow->widgets().box(field);
        control->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(control, "9");
        QTest::keyClick(control, Qt::Key_Backspace);
        QTest::keyClick(control, Qt::Key_Delete);
        EXPECT_EQ(mainWindow->calculator().text(field), before) << indexOf(field);
        EXPECT_EQ(shownField(*mainWindow, field), displayText(before)) << indexOf(field);
    }
}

// A text longer than a line edit's usual limit of 32767 characters is shown
// whole, and an edit of it reaches the calculator whole.
TEST(MainWindowEditing, LongTextsAreNotCut) {
    // QLineEdit's default maxLength is 32767; a text of 40000 characters shows whole only if the
    // binding raises that limit.
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    const std::u16string longText(40000, u'7');
    // The text is put in by the program, not typed, so the calculator-to-box direction is tested
    // first.
    mainWindow->calculator().assign(Field::TaxRate, longText);
    QLineEdit* tax = mainWindow->widgets().box(Field::TaxRate);
    EXPECT_EQ(tax->text().size(), 40000);

    tax->setFocus(Qt::OtherFocusReason);
    tax->end(false);
    // Typing one more digit checks the box-to-calculator direction carries all 40001 characters.
    QTest::keyClick(tax, Qt::Key_1);
    EXPECT_EQ(mainWindow->calculator().text(Field::TaxRate).size(), 40001u);
}

// ---- Off Tax ----------------------------------------------------------------

struct ClickCase {
    // One way to toggle the check box, named for the test name.
    const char* name;
    std::function<void(QCheckBox*)> click;
};

class MainWindowOffTax : public ::testing::TestWithParam<ClickCase> {};

// A saving of 20 a week is 1040 a year. With Off Tax on, the before-tax salary drops to 72,800 −
// 1040 = 71,760.00, tax at 30 % is 21,528.00 and 50,232.00 remains, while the yearly pay box keeps
// 72800.
TEST_P(MainWindowOffTax, TogglesTheDeductionOfTheSaving) {
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    retype(mainWindow->widgets().box(Field::SavingPerWeek), "20");
    QCheckBox* offTax = mainWindow->widgets().offTaxBox;

    GetParam().click(offTax);
    EXPECT_TRUE(offTax->isChecked());
    EXPECT_TRUE(mainWindow->calculator().offTax());
    EXPECT_EQ(shownText(*mainWindow, "TextBT"), "71,760.00");
    EXPECT_EQ(shownText(*mainWindow, "Label18"), "(21,528.00)");
    EXPECT_EQ(shownText(*mainWindow, "TextAT"), " 50,232.00");
    EXPECT_EQ(shownText(*mainWindow, "wPay4"), "72800");

    // A second click must restore the start-up figures, so both directions are tested with the
    // same click.
    GetParam().click(offTax);
    EXPECT_FALSE(offTax->isChecked());
    EXPECT_FALSE(mainWindow->calculator().offTax());
    EXPECT_EQ(shownText(*mainWindow, "TextBT"), "72,800.00");
    expectMirrorsModel(*mainWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MainWindowOffTax,
    ::testing::Values(ClickCase{"Mouse",
                                [](QCheckBox* box) {
                                    // The click lands 8 pixels from the left edge, on the
                                    // indicator rather than the caption, halfway down the box.
                                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
                                }},
                      ClickCase{"SpaceBar",
                                [](QCheckBox* box) {
                                    // The space bar toggles a check box only while it has focus.
                                    box->setFocus(Qt::OtherFocusReason);
                                    QTest::keyClick(box, Qt::Key_Space);
                                }}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// Setting the value in the calculator, without any click, must still tick the box.
TEST(MainWindowOffTax, AValueSetByTheProgramIsShown) {
    auto mainWindow = makeMainWindow();
    mainWindow->calculator().setOffTax(true);
    EXPECT_TRUE(mainWindow->widgets().offTaxBox->isChecked());
    expectMirrorsModel(*mainWindow);
}

// ---- Focus order --------------------------------------------------------------

TEST(MainWindowFocus, TabVisitsTheControlsInOrderAndWrapsAround) {
    // The expected order ends with wInp0 again, so the 21 Tab presses also prove that focus wraps
    // around from the last control to the first.
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    const std::vector<QString> order = {
        "wInp0", "wInp1", "wInp2", "wInp3", "wPay0", "wPay1", "wPay2", "wPay3",
        "wPay4", "sMon0", "sMon1", "sMon2", "Check1", "Text2", "vPayS0", "vPayS1",
        "vPayS2", "TextWorkStat", "Picture1", "TextBT", "TextAT", "wInp0"};
    // The first entry is the control focused at start-up, recorded before any Tab.
    std::vector<QString> visited = {QApplication::focusWidget()->objectName()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, order);
}

// ---- Menus ------------------------------------------------------------------------

TEST(MainWindowMenu, FileMenuHoldsTheCommandsInOrderWithShortcuts) {
    // 13 entries: 10 commands and 3 separators. Commands without a shortcut are checked to have an
    // empty one, so a shortcut added by mistake also fails.
    auto mainWindow = makeMainWindow();
    const QList<QAction*> items = mainWindow->menu().file->actions();
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items[0]->text(), "Open Settings");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(items[1]->text(), "Open Recent");
    EXPECT_EQ(items[1]->menu(), mainWindow->menu().openRecent);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), "Save Settings");
    EXPECT_EQ(items[3]->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(items[4]->text(), "Compare Settings");
    EXPECT_TRUE(items[4]->shortcut().isEmpty());
    EXPECT_EQ(items[5]->text(), "Pay, Tax and Contributions");
    EXPECT_TRUE(items[5]->shortcut().isEmpty());
    EXPECT_EQ(items[6]->text(), "Pay Chart");
    EXPECT_EQ(items[6]->shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_TRUE(items[7]->isSeparator());
    EXPECT_EQ(items[8]->text(), "Export as PDF…");
    EXPECT_TRUE(items[8]->shortcut().isEmpty());
    EXPECT_EQ(items[9]->text(), "Print Preview…");
    EXPECT_TRUE(items[9]->shortcut().isEmpty());
    EXPECT_EQ(items[10]->text(), "Print…");
    EXPECT_EQ(items[10]->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(items[11]->isSeparator());
    EXPECT_EQ(items[12]->text(), "Exit");

    // About is a plain action on the bar with no drop-down menu, unlike File.
    const QList<QAction*> bar = mainWindow->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "File");
    EXPECT_EQ(bar[0]->menu(), mainWindow->menu().file);
    EXPECT_EQ(bar[1]->text(), "About");
    EXPECT_EQ(bar[1]->menu(), nullptr);
}

// An ampersand in an action's text makes Qt underline the next letter as an access key; no caption
// may have one.
TEST(MainWindowMenu, NoCaptionHasAnAccessKey) {
    auto mainWindow = makeMainWindow();
    for (QAction* action : mainWindow->findChildren<QAction*>()) {
        EXPECT_FALSE(action->text().contains('&')) << action->text().toStdString();
    }
}

// The File menu's shortcuts with scripted answers to the commands' questions.
class MainWindowShortcut : public ::testing::Test {
protected:
    // The window is built only here, after the test has set up the scripted answers in dialogs,
    // because makeMainWindow takes the dialogs at construction.
    void pressCtrl(Qt::Key key) {
        mainWindow = makeMainWindow(&dialogs);
        showActive(*mainWindow);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    }

    // Declared before mainWindow so that it is destroyed after it; the window holds a pointer to
    // these dialogs.
    ScriptedDialogs dialogs;
    // A fresh temporary directory per test, emptied when the fixture is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(MainWindowShortcut, CtrlOAsksForAFileToOpen) {
    // The temporary directory is empty, so opening this path yields a FileNotFound report.
    dialogs.openAnswer = dir.filePath("missing.tlm").toStdU16String();
    pressCtrl(Qt::Key_O);

    EXPECT_EQ(dialogs.openAsked, 1);
    EXPECT_EQ(dialogs.saveAsked, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].report.event, FileReport::Event::FileNotFound);
    // A failed open must not leave the calculator in its updating state.
    EXPECT_FALSE(mainWindow->calculator().updating());
}

TEST_F(MainWindowShortcut, CtrlSSavesAndTheTitleFollowsTheFile) {
    dialogs.saveAnswer = dir.filePath("pay.tlm").toStdU16String();
    pressCtrl(Qt::Key_S);

    EXPECT_EQ(dialogs.saveAsked, 1);
    EXPECT_EQ(dialogs.openAsked, 0);
    // The save writes the file at the scripted path and the title then names it without any change
    // mark.
    EXPECT_TRUE(QFile::exists(dir.filePath("pay.tlm")));
    EXPECT_EQ(mainWindow->windowHandle()->title(), "TLM1.3 - pay.tlm");

    // The next edit marks the title as changed since the save.
    retype(mainWindow->widgets().box(Field::HoursPerDay), "8");
    // An edit after the save marks the title with a trailing asterisk.
    EXPECT_EQ(mainWindow->windowHandle()->title(), "TLM1.3 - pay.tlm*");
}

TEST(MainWindowMenu, ExitClosesTheWindow) {
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    // Triggering the action directly runs the same handler as choosing Exit from the menu.
    mainWindow->menu().exit->trigger();
    EXPECT_FALSE(mainWindow->isVisible());
}

// ---- The window -----------------------------------------------------------------

TEST(MainWindowWindow, HasAFixedClientAreaBelowTheMenuBar) {
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    const QWidget* client = mainWindow->centralWidget();
    // The client area is 473 × 451 pixels and sits right under the menu bar, and equal minimum and
    // maximum sizes keep the window from being resized.
    EXPECT_EQ(client->size(), QSize(473, 451));
    EXPECT_EQ(client->y(), mainWindow->menuBar()->height());
    EXPECT_EQ(mainWindow->minimumSize(), mainWindow->maximumSize());
    EXPECT_EQ(mainWindow->size(), QSize(473, 451 + mainWindow->menuBar()->height()));
    EXPECT_FALSE(mainWindow->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(mainWindow->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(mainWindow->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(MainWindowWindow, OpensCentredOnTheScreen) {
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    // The frame geometry includes the window decoration, so it is compared with the screen's
    // available area; a tolerance of 1 pixel allows for halving odd sizes.
    const QPoint screenCentre = mainWindow->screen()->availableGeometry().center();
    const QPoint windowCentre = mainWindow->frameGeometry().center();
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 1)
        << windowCentre.x() << "," << windowCentre.y();
}

// The window takes its size when it is built; a menu bar that grows before
// the window is first shown (a larger font, say) still gives a window that
// fits its content exactly and opens centred.
TEST(MainWindowWindow, FitsAMenuBarThatGrewBeforeItWasShown) {
    auto mainWindow = makeMainWindow();
    // Built height less the 451 client pixels is the menu bar's height when the window was built.
    const int builtHeight = mainWindow->height();
    QFont larger = mainWindow->menuBar()->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    // Doubling the menu font makes the bar taller before the first show, which the window must
    // still fit.
    mainWindow->menuBar()->setFont(larger);
    showActive(*mainWindow);
    // Guards the test itself: if the bar did not grow, the rest would prove nothing.
    ASSERT_GT(mainWindow->menuBar()->height(), builtHeight - 451);
    EXPECT_EQ(mainWindow->size(), QSize(473, 451 + mainWindow->menuBar()->height()));
    EXPECT_EQ(mainWindow->centralWidget()->y(), mainWindow->menuBar()->height());
    const QPoint screenCentre = mainWindow->screen()->availableGeometry().center();
    const QPoint windowCentre = mainWindow->frameGeometry().center();
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 1)
        << windowCentre.x() << "," << windowCentre.y();
}

// The window's controls: every named widget in the client area but Qt's own
// parts of a control (a scroll area's viewport, say).
QList<QWidget*> namedControls(const QWidget& client) {
    // Skips unnamed widgets and those whose names start with "qt_", the prefix Qt gives to its own
    // internal children.
    QList<QWidget*> controls;
    for (QWidget* widget : client.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
            controls.append(widget);
        }
    }
    return controls;
}

// Formats a widget's name and geometry in its parent for failure messages, such as "wInp0 at
// 157,21 33x19".
std::string describe(const QWidget* widget) {
    const QRect r = widget->geometry();
    return widget->objectName().toStdString() + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
           " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// The backdrop starts above the client area so that its top border hides under
// the menu bar; every other control lies inside its container, and so inside
// the client area.
TEST(MainWindowWindow, EveryControlFitsItsContainerAndTheClientArea) {
    // The window is not shown here; the geometry set when the window is built is what is checked.
    auto mainWindow = makeMainWindow();
    const QWidget* client = mainWindow->widgets().client;
    const QList<QWidget*> controls = namedControls(*client);
    // The count is a lower bound, so extra named controls do not break it, but losing any does.
    ASSERT_GE(controls.size(), 45); // 5 frames, the banner, 19 labels, 19 fields, Off Tax
    for (const QWidget* control : controls) {
        // An empty geometry would be contained in any rectangle and pass the checks below, so it
        // fails first.
        ASSERT_FALSE(control->geometry().isEmpty()) << describe(control);
        if (control == mainWindow->widgets().backdrop) {
            continue;
        }
        // Controls are compared with their direct parent, so a control that escapes its own frame
        // fails even if it still lies inside the client area.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << describe(control) << " in " << describe(control->parentWidget());
        // Maps the control's origin into client coordinates, so nested frames are checked against
        // the client area too.
        const QRect inClient(control->mapTo(client, QPoint(0, 0)), control->size());
        EXPECT_TRUE(client->rect().contains(inClient)) << describe(control);
    }
}

// Each pair is checked once; controls in different containers may overlap since a frame contains
// its children.
TEST(MainWindowWindow, NoControlOverlapsAnotherInTheSameContainer) {
    auto mainWindow = makeMainWindow();
    const QList<QWidget*> controls = namedControls(*mainWindow->widgets().client);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->parentWidget() == controls[j]->parentWidget()) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << describe(controls[i]) << " overlaps " << describe(controls[j]);
            }
        }
    }
}

// An expected place: the control's name, its parent's object name and its geometry in that parent.
struct Anchor {
    const char* name;
    const char* container;
    // For example, 473 pixels is 7095 twips divided by 15.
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

// Checks the parent as well as the geometry, because the same rectangle in a different container
// is a different place.
TEST(MainWindowWindow, AnchorControlsSitAtTheirPlaces) {
    auto mainWindow = makeMainWindow();
    for (const Anchor& a : kAnchors) {
        auto* widget = mainWindow->findChild<QWidget*>(QString::fromLatin1(a.name));
        ASSERT_NE(widget, nullptr) << a.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(a.container)) << a.name;
        EXPECT_EQ(widget->geometry(), a.pixels) << a.name;
    }
}

// A control's name with its expected point size and whether it is bold.
struct FontCase {
    const char* name;
    double points;
    bool bold;
};

// Most controls use 8.25 points; the notice label is smaller at 6.75, and the two salary boxes are
// bold at 15.75.
const FontCase kFonts[] = {
    {"wInp0", 8.25, false},  {"Label7", 8.25, false}, {"Check1", 8.25, false},
    {"Frame3", 8.25, false}, {"TextWorkStat", 8.25, false}, {"vPayS0", 8.25, false},
    {"Label21", 6.75, false}, {"TextBT", 15.75, true}, {"TextAT", 15.75, true},
};

// QFontInfo reports the font actually matched, so a missing Tahoma falls back to another family
// and fails, while the point size is read from the requested font.
TEST(MainWindowWindow, ControlsUseTahomaAtTheirSizes) {
    auto mainWindow = makeMainWindow();
    for (const FontCase& f : kFonts) {
        auto* widget = mainWindow->findChild<QWidget*>(QString::fromLatin1(f.name));
        ASSERT_NE(widget, nullptr) << f.name;
        const QFontInfo info(widget->font());
        EXPECT_EQ(info.family(), "Tahoma") << f.name;
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), f.points) << f.name;
        EXPECT_EQ(info.bold(), f.bold) << f.name;
    }
}

// The caption font is checked separately, since an etched frame draws its title in a font of its
// own.
TEST(MainWindowWindow, FrameCaptionsAreBold) {
    auto mainWindow = makeMainWindow();
    for (const EtchedFrame* frame : mainWindow->widgets().groups) {
        EXPECT_TRUE(QFontInfo(frame->titleFont()).bold()) << frame->title().toStdString();
        EXPECT_DOUBLE_EQ(frame->titleFont().pointSizeF(), 8.25);
    }
}

// ---- About ------------------------------------------------------------------

std::vector<AboutWindow*> openAboutWindows() {
    // Only visible top-level About windows count, so a closed one still awaiting deletion is not
    // counted.
    std::vector<AboutWindow*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<AboutWindow*>(window); about && about->isVisible()) {
            open.push_back(about);
        }
    }
    return open;
}

// Closes the About window that a test opened, so the next starts without.
struct CloseAboutAtEnd {
    // Runs at the end of a test even when an assertion returns early, since it is a destructor.
    ~CloseAboutAtEnd() {
        for (AboutWindow* about : openAboutWindows()) {
            about->close();
        }
        // Processes pending deferred deletions now, so that any window scheduled for deletion on
        // close is gone before the next test looks for About windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Clicks the centre of the About action's rectangle on the bar, which triggers it directly because
// it has no drop-down menu.
void clickAboutOnTheMenuBar(MainWindow& mainWindow) {
    QMenuBar* bar = mainWindow.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(mainWindow.menu().about).center());
}

// Clicks a point inside the banner picture.
void clickTheBanner(MainWindow& mainWindow) {
    QTest::mouseClick(mainWindow.widgets().banner, Qt::LeftButton, {}, QPoint(100, 20));
}

// Two ways of asking for the About window, one after the other.
struct AboutCase {
    const char* name;
    std::function<void(MainWindow&)> first;
    std::function<void(MainWindow&)> second;
};

class MainWindowAbout : public ::testing::TestWithParam<AboutCase> {};

// The second request, by either route, must bring up no second About window.
TEST_P(MainWindowAbout, OpensOneAboutWindowAtMost) {
    const CloseAboutAtEnd cleanup;
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    // A leftover window from an earlier test would distort the count, so the test stops if one is
    // open.
    ASSERT_TRUE(openAboutWindows().empty());

    GetParam().first(*mainWindow);
    ASSERT_EQ(openAboutWindows().size(), 1u);
    GetParam().second(*mainWindow);
    EXPECT_EQ(openAboutWindows().size(), 1u);
    EXPECT_TRUE(mainWindow->isVisible()); // the main window stays open and usable
}

INSTANTIATE_TEST_SUITE_P(
    Openers, MainWindowAbout,
    ::testing::Values(AboutCase{"MenuTwice", clickAboutOnTheMenuBar, clickAboutOnTheMenuBar},
                      AboutCase{"MenuThenBanner", clickAboutOnTheMenuBar, clickTheBanner},
                      AboutCase{"BannerThenMenu", clickTheBanner, clickAboutOnTheMenuBar}),
    [](const ::testing::TestParamInfo<AboutCase>& info) { return std::string(info.param.name); });

// The What's This cursor is checked to confirm the banner is the clickable control before
// clicking.
TEST(MainWindowBanner, OnlyALeftClickOpensAbout) {
    const CloseAboutAtEnd cleanup;
    auto mainWindow = makeMainWindow();
    showActive(*mainWindow);
    BannerPicture* banner = mainWindow->widgets().banner;
    EXPECT_EQ(banner->cursor().shape(), Qt::WhatsThisCursor);

    // Right and middle clicks must be ignored.
    QTest::mouseClick(banner, Qt::RightButton, {}, QPoint(100, 20));
    QTest::mouseClick(banner, Qt::MiddleButton, {}, QPoint(100, 20));
    EXPECT_TRUE(openAboutWindows().empty());
    // Pressed on the banner, released off it: no click.
    QTest::mousePress(banner, Qt::LeftButton, {}, QPoint(100, 20));
    // Qt only counts a press and release as a click when both happen inside the widget; releasing
    // 80 pixels down falls outside the banner.
    QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_TRUE(openAboutWindows().empty());

    clickTheBanner(*mainWindow);
    EXPECT_EQ(openAboutWindows().size(), 1u);
}

} // namespace
} // namespace tallimo::test

namespace tallimo::test {
namespace {

// The layout stays as it is; the salaries and the month box tell a screen
// reader what extra payments and the payments per year make of them, and
// say nothing for twelve payments with nothing on top.
TEST(MainWindowPayTerms, AccessibleDescriptionsSayWhatTheTermsMakeOfTheBoxes) {
    // Accessible descriptions change, the layout and the salary texts do not.
    auto mainWindow = makeMainWindow();
    QLineEdit* beforeTax = mainWindow->widgets().box(Field::BeforeTax);
    QLineEdit* afterTax = mainWindow->widgets().box(Field::AfterTax);
    QLineEdit* month = mainWindow->widgets().box(Field::PayPerMonth);
    // The geometry is kept to prove that new pay terms do not move the salary box.
    const QRect before = beforeTax->geometry();
    EXPECT_TRUE(beforeTax->accessibleDescription().isEmpty());
    EXPECT_TRUE(month->accessibleDescription().isEmpty());
    // The start-up pay of 72,800 a year with 8 % on top: 5,824.00.
    mainWindow->calculator().setPayTerms({14, {{u"Holiday allowance", 8, true}}});
    EXPECT_TRUE(beforeTax->accessibleDescription().contains(QStringLiteral("5,824.00")))
        << beforeTax->accessibleDescription().toStdString();
    EXPECT_TRUE(afterTax->accessibleDescription().contains(QStringLiteral("5,824.00")));
    EXPECT_TRUE(month->accessibleDescription().contains(QStringLiteral("14")))
        << month->accessibleDescription().toStdString();
    // The month box now divides the year by the number of payments rather than by 12.
    EXPECT_EQ(month->text(), QStringLiteral("5200"));
    EXPECT_EQ(beforeTax->geometry(), before);
    // Empty terms mean twelve payments with nothing on top, so every description empties again.
    mainWindow->calculator().setPayTerms({});
    EXPECT_TRUE(beforeTax->accessibleDescription().isEmpty());
    EXPECT_TRUE(month->accessibleDescription().isEmpty());
}

} // namespace
} // namespace tallimo::test
