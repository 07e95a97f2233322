// The words the window and the reports put round the calculator's figures,
// in English and in a translation.
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include "model/calculator.h"
#include "model/comparison_table.h"
#include "ui/texts/comparison_texts.h"
#include "ui/texts/statistics_text.h"

namespace tallimo::test {
namespace {

class UiTextsTest : public ::testing::Test {
protected:
    UiTextsTest() {
        startUp.startUp();
        offer.startUp();
        offer.assign(Field::PayPerWeek, u"1500");
    }

    // German words for the rest of the test.
    void speakGerman() {
        ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tallimo_de.qm")));
        QCoreApplication::installTranslator(&german);
    }
    ~UiTextsTest() override { QCoreApplication::removeTranslator(&german); }

    Calculator startUp;
    Calculator offer;
    QTranslator german;
};

// Each figure and each percentage in a cell of its own, as a spreadsheet
// reads numbers: no "(+7.2 %)" after a figure.
TEST_F(UiTextsTest, CopiesTheComparisonAsTabSeparatedNumbers) {
    const ComparedSituation situations[] = {{u"pay.tlm", &startUp}, {u"odd\tname\n.tlm", &offer}};
    const ComparisonTable table(situations, 3000);
    const QString text = ComparisonTexts::tabSeparated(table);
    ASSERT_TRUE(text.endsWith('\n')) << "every line ends with a line break";
    const QStringList lines = text.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), 1 + table.rowCount());
    EXPECT_EQ(lines[0], "\tpay.tlm\todd name .tlm\todd name .tlm, difference in %");
    for (int row = 0; row < table.rowCount(); ++row) {
        const QStringList cells = lines[row + 1].split('\t');
        ASSERT_EQ(cells.size(), 4) << lines[row + 1].toStdString();
        EXPECT_EQ(cells[0], ComparisonTexts::caption(table.row(row)));
        EXPECT_FALSE(cells[1].contains('(') || cells[2].contains('(') || cells[3].contains('%'))
            << lines[row + 1].toStdString();
    }
    const struct {
        int row;
        const char* line;
    } cases[] = {
        {1, "Working HOURS per week\t35\t35\t"},
        {4, "Payment per HOUR\t40.00\t42.86\t7.2"},
        // 42.86 an hour for 35 hours.
        {5, "Payment per WEEK\t1,400.00\t1,500.10\t7.2"},
        {7, "Payment every TWO WEEKS\t2,800.00\t3,000.20\t7.2"},
        {12, "Off Tax\tNo\tNo\t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lines[c.row], c.line);
    }
    EXPECT_EQ(lines.back(), "Payment per HOUR needed\t28.26\t28.26\t0.0");
}

// The words of the cells that hold no figure, in English and in German.
TEST_F(UiTextsTest, CellsWithoutAFigureShowTheirWord) {
    Calculator taxedWhole;
    taxedWhole.startUp();
    taxedWhole.assign(Field::TaxRate, u"100");
    taxedWhole.setOffTax(true);
    const ComparedSituation situations[] = {{u"a", &startUp}, {u"b", &taxedWhole}};
    const ComparisonTable table(situations, 3000);
    const int offTax = 11;
    const int needed = table.rowCount() - 1;
    ASSERT_EQ(table.row(offTax), ComparisonRow::OffTax);
    ASSERT_EQ(table.row(needed), ComparisonRow::NeededPayPerHour);
    const struct {
        int row;
        int column;
        const char* english;
        const char* german;
    } cases[] = {
        {offTax, 0, "No", "Nein"},
        {offTax, 1, "Yes", "Ja"},
        {needed, 1, "Not reachable", "Nicht erreichbar"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComparisonTexts::cell(table, c.row, c.column), c.english) << c.row << ", " << c.column;
    }
    speakGerman();
    for (const auto& c : cases) {
        EXPECT_EQ(ComparisonTexts::cell(table, c.row, c.column), c.german) << c.row << ", " << c.column;
    }
    EXPECT_EQ(ComparisonTexts::caption(ComparisonRow::OffTax), "Vom Brutto");
}

// Every label the calculator writes is shown in the user's words, each
// figure as written; a line of another kind stays as it is.
TEST_F(UiTextsTest, StatisticsShowEachLabelInTheUsersWords) {
    const std::u16string& statistics = startUp.text(Field::Statistics);
    const QStringList english = statisticsText(statistics).split('\n');
    EXPECT_EQ(english, QString::fromStdU16String(statistics).split(QStringLiteral("\r\n")));

    speakGerman();
    const QStringList german = statisticsText(statistics).split('\n');
    ASSERT_EQ(german.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        if (english[i].isEmpty()) {
            EXPECT_EQ(german[i], "");
            continue;
        }
        const QString figure = english[i].section(QStringLiteral(": "), 1);
        EXPECT_TRUE(german[i].endsWith(": " + figure)) << german[i].toStdString();
        EXPECT_NE(german[i], english[i]) << "untranslated: " << english[i].toStdString();
    }
    EXPECT_EQ(german[0], "Arbeitsstunden pro Woche: 0035.00 ");
    EXPECT_EQ(statisticsText(u"Hand-written line\r\nFree DAYS per year: 1"),
              "Hand-written line\nFreie Tage pro Jahr: 1");
}

} // namespace
} // namespace tallimo::test

int main(int argc, char** argv) {
    // The translators belong to an application.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
