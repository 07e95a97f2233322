#include <gtest/gtest.h>

#include "widget_test_support.h"

// Runs with a German system locale (see CMakeLists.txt): the statistics and
// salary figures take the user's symbols, the pay boxes keep ".".
namespace tallimo::test {
namespace {

TEST(MainWindowLocale, FiguresUseTheSystemsDecimalAndGroupingSymbols) {
    MainWindow mainWindow;
    EXPECT_EQ(mainWindow.widgets().box(Field::BeforeTax)->text(), "72.800,00");
    EXPECT_EQ(mainWindow.widgets().box(Field::AfterTax)->text(), " 50.960,00");
    EXPECT_EQ(mainWindow.widgets().taxAmountLabel->text(), "(21.840,00)");
    EXPECT_TRUE(mainWindow.widgets().statisticsBox->toPlainText().startsWith(
        "Working HOURS per week: 0035,00 "));
    EXPECT_EQ(mainWindow.widgets().box(Field::PayPerMonth)->text(), "6066.67");
}

} // namespace
} // namespace tallimo::test
