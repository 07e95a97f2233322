#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "settings/settings_format.h"
#include "support/temp_folder.h"
#include "table_cells.h"
#include "ui/tax/band_table_model.h"
#include "ui/tax/contribution_table_model.h"
#include "ui/tax/tax_window.h"
#include "widget_test_support.h"

// The Tax and Contributions window driven by keys, with the main window's
// figures that follow it.
namespace tallimo::test {
namespace {

using BandColumn = BandTableModel::Column;
using ContributionColumn = ContributionTableModel::Column;

// The number of a row as its header shows it ("2", or "2 !" when it is at fault).
QString rowNumber(const QTableView* view, int row) {
    return view->model()->headerData(row, Qt::Vertical).toString();
}

// Takes the row away by the keyboard: the row made current, then Remove.
void removeRow(QTableView* view, QPushButton* remove, int row) {
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(row, 0));
    remove->setFocus(Qt::TabFocusReason);
    QTest::keyClick(remove, Qt::Key_Space);
}

class TaxWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
        // 8 hours, 5 days, 50 weeks at 30 an hour, a yearly saving of
        // 2,400 taken off before tax.
        retype(box(Field::HoursPerDay), QStringLiteral("8"));
        retype(box(Field::WeeksPerYear), QStringLiteral("50"));
        retype(box(Field::PayPerHour), QStringLiteral("30"));
        retype(box(Field::SavingPerYear), QStringLiteral("2400"));
        QTest::mouseClick(mainWindow->widgets().offTaxBox, Qt::LeftButton);
        ASSERT_TRUE(mainWindow->calculator().offTax());
        mainWindow->menu().taxTables->trigger();
        window = mainWindow->findChild<TaxWindow*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    }

    QLineEdit* box(Field field) const { return mainWindow->widgets().box(field); }
    QString taxAmount() const { return mainWindow->widgets().taxAmountLabel->text(); }

    QLineEdit* bandCell(int row, int column) const { return editCell(window->bandView(), row, column); }
    QLineEdit* contributionCell(int row, int column) const {
        return editCell(window->contributionView(), row, column);
    }
    QString bandText(int row, int column) const { return cellText(window->bandView(), row, column); }
    QString contributionText(int row, int column) const {
        return cellText(window->contributionView(), row, column);
    }

    void typeBand(int row, const QString& from, const QString& rate) const {
        retype(bandCell(row, BandColumn::From), from);
        retype(bandCell(row, BandColumn::Rate), rate);
    }

    // The worked example's tables, typed in.
    void typeExample() {
        for (int i = 0; i < 3; ++i)
            press(window->addBandButton());
        typeBand(0, QStringLiteral("0"), QStringLiteral("0"));
        typeBand(1, QStringLiteral("12,570"), QStringLiteral("20"));
        typeBand(2, QStringLiteral("50270"), QStringLiteral("40"));
        press(window->addContributionButton());
        // The new row has the keyboard: its name first, then Tab to the next box.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("National insurance"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
        retype(contributionCell(0, ContributionColumn::From), QStringLiteral("12570"));
        retype(contributionCell(0, ContributionColumn::UpTo), QStringLiteral("50,270.00"));
        press(window->addContributionButton());
        retype(contributionCell(1, ContributionColumn::Rate), QStringLiteral("2"));
        retype(contributionCell(1, ContributionColumn::From), QStringLiteral("50270"));
    }

    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
    TaxWindow* window = nullptr;
};

TEST_F(TaxWindowTest, TypedTablesGiveTheWorkedExample) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pay, Tax and Contributions"));
    typeExample();
    EXPECT_EQ(window->message()->text(), QString());
    EXPECT_EQ(bandText(1, BandColumn::Tax), QStringLiteral("7,540.00"));
    EXPECT_EQ(bandText(2, BandColumn::Tax), QStringLiteral("2,932.00"));
    EXPECT_EQ(contributionText(0, ContributionColumn::Amount), QStringLiteral("3,016.00"));
    EXPECT_EQ(contributionText(1, ContributionColumn::Amount), QStringLiteral("194.60"));
    EXPECT_EQ(window->taxable()->text(), QStringLiteral("57,600.00"));
    EXPECT_EQ(window->effectiveRate()->text(), QStringLiteral("23.75"));
    EXPECT_EQ(window->marginalRate()->text(), QStringLiteral("42.00"));
    // The main window: After Tax is Before Tax less the amount beside the rate.
    EXPECT_EQ(box(Field::BeforeTax)->text(), QStringLiteral("57,600.00"));
    EXPECT_EQ(taxAmount(), QStringLiteral("(13,682.60)"));
    EXPECT_EQ(box(Field::AfterTax)->text(), QStringLiteral(" 43,917.40"));
    EXPECT_EQ(mainWindow->calculator().taxTables().contributions[0].name, u"National insurance");
}

TEST_F(TaxWindowTest, WithBandsTheRateBoxShowsTheEffectiveRateReadOnly) {
    QLineEdit* rate = box(Field::TaxRate);
    const QString flatName = rate->accessibleName();
    press(window->addBandButton());
    typeBand(0, QStringLiteral("0"), QStringLiteral("20"));
    EXPECT_TRUE(rate->isReadOnly());
    EXPECT_EQ(rate->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(rate->accessibleName().contains(QStringLiteral("Effective")));
    EXPECT_TRUE(rate->accessibleName().contains(QStringLiteral("read-only")));
    // Keys do not reach it; the flat rate stays what was typed.
    rate->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(rate, QStringLiteral("5"));
    EXPECT_EQ(mainWindow->calculator().text(Field::TaxRate), u"30");
    // With the last band removed, the flat rate is back as it was.
    removeRow(window->bandView(), window->removeBandButton(), 0);
    EXPECT_FALSE(rate->isReadOnly());
    EXPECT_EQ(rate->text(), QStringLiteral("30"));
    EXPECT_EQ(rate->accessibleName(), flatName);
    EXPECT_EQ(taxAmount(), QStringLiteral("(17,280.00)"));
}

TEST_F(TaxWindowTest, ContributionsAloneKeepTheFlatRateBoxEditable) {
    press(window->addContributionButton());
    retype(contributionCell(0, ContributionColumn::Rate), QStringLiteral("10"));
    // The check box of "before tax" is ticked by the space bar.
    contributionCell(0, ContributionColumn::From);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(window->contributionView()->currentIndex().column(), ContributionColumn::BeforeTax);
    QTest::keyClick(window->contributionView(), Qt::Key_Space);
    EXPECT_FALSE(box(Field::TaxRate)->isReadOnly());
    // 6,000 of contributions; 30 % of 51,600.
    EXPECT_EQ(taxAmount(), QStringLiteral("(21,480.00)"));
    EXPECT_EQ(box(Field::AfterTax)->text(), QStringLiteral(" 36,120.00"));
}

struct BadRow {
    const char* what;
    int row;
    int column;
    const char* goodText; // typed first: the tables are good
    const char* lastKeys; // then these: the row breaks a rule
    bool atStart;         // the last keys go before the text
    const char* message;
    TableFault fault;
};

TEST_F(TaxWindowTest, BadRowsAreMarkedAndTheLastGoodTablesStay) {
    typeExample();
    const TaxTables example = mainWindow->calculator().taxTables();
    const BadRow cases[] = {
        {"rate above 100", 1, BandColumn::Rate, "10", "1", false, "Band 2: the rate must be from 0 to 100",
         TableFault::RateOutOfRange},
        {"rate below 0", 2, BandColumn::Rate, "4", "-", true, "Band 3: the rate must be from 0 to 100",
         TableFault::RateOutOfRange},
        // "0.0" before it: 0.05027, below band 2 yet not below 0.
        {"from not rising", 2, BandColumn::From, "50270", "0.0", true,
         "Band 3: the \"from\" amounts must rise from band to band", TableFault::FromNotRising},
        {"unreadable", 1, BandColumn::From, "12570", "x", false, "Band 2: a number cannot be read",
         TableFault::Unreadable},
        {"rates reach 100", 2, BandColumn::Rate, "9", "0", false, "reach 100 %", TableFault::RatesReachHundred},
    };
    for (const BadRow& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* edited = bandCell(c.row, c.column);
        retype(edited, QString::fromLatin1(c.goodText));
        ASSERT_EQ(window->message()->text(), QString());
        const TaxTables good = mainWindow->calculator().taxTables();
        const QString goodAmount = taxAmount();
        QTest::keyClick(edited, c.atStart ? Qt::Key_Home : Qt::Key_End);
        QTest::keyClicks(edited, QString::fromLatin1(c.lastKeys));
        EXPECT_TRUE(window->message()->text().contains(QString::fromUtf8(c.message)))
            << window->message()->text().toStdString();
        // The cell that breaks the rule is marked, and only while it does.
        const QModelIndex cell = window->bandView()->model()->index(c.row, c.column);
        EXPECT_EQ(cell.data(TaxTableModel::BadCellRole).toBool(), c.fault != TableFault::RatesReachHundred);
        EXPECT_EQ(mainWindow->calculator().taxTables(), good);
        EXPECT_EQ(taxAmount(), goodAmount);
        typeBand(1, QStringLiteral("12570"), QStringLiteral("20"));
        typeBand(2, QStringLiteral("50270"), QStringLiteral("40"));
        EXPECT_EQ(window->message()->text(), QString());
        EXPECT_EQ(mainWindow->calculator().taxTables(), example);
        EXPECT_FALSE(cell.data(TaxTableModel::BadCellRole).toBool());
    }
    // The row at fault is marked.
    const QString exampleAmount = taxAmount();
    retype(contributionCell(0, ContributionColumn::UpTo), QStringLiteral("100"));
    EXPECT_EQ(window->message()->text(), QStringLiteral("Contribution 1: \"up to\" is below \"from\""));
    EXPECT_EQ(rowNumber(window->contributionView(), 0), QStringLiteral("1 !"));
    EXPECT_EQ(rowNumber(window->contributionView(), 1), QStringLiteral("2"));
    EXPECT_EQ(rowNumber(window->bandView(), 0), QStringLiteral("1"));
    EXPECT_TRUE(window->contributionView()->model()->index(0, ContributionColumn::UpTo).data(
        TaxTableModel::BadCellRole).toBool());
    // An empty "up to" is no ceiling.
    retype(contributionCell(0, ContributionColumn::UpTo), QString());
    EXPECT_EQ(rowNumber(window->contributionView(), 0), QStringLiteral("1"));
    EXPECT_FALSE(mainWindow->calculator().taxTables().contributions[0].upTo);
    EXPECT_NE(taxAmount(), exampleAmount);
}

TEST_F(TaxWindowTest, OpeningAFileShowsItsTables) {
    TempFolder folder;
    Calculator calculator;
    calculator.startUp();
    TaxTables tables;
    tables.bands = {{0, 0}, {10000.5, 25}};
    calculator.setTaxTables(tables);
    ASSERT_TRUE(folder.write("tables.tlm", WriteSettings(calculator)));
    mainWindow->openSettingsFile(QString::fromStdU16String(folder.path16("tables.tlm")));
    ASSERT_EQ(window->bandView()->model()->rowCount(), 2);
    EXPECT_EQ(bandText(1, BandColumn::From), QStringLiteral("10,000.5"));
    EXPECT_EQ(bandText(1, BandColumn::Rate), QStringLiteral("25"));
    // 25 % of 72,800 less 10,000.50.
    EXPECT_EQ(bandText(1, BandColumn::Tax), QStringLiteral("15,699.88"));
}

// A "from" or "up to" below 0 breaks a rule of the tables: the cell is
// marked and the tables in force stay.
TEST_F(TaxWindowTest, AmountsBelowZeroAreMarked) {
    typeExample();
    const TaxTables example = mainWindow->calculator().taxTables();
    struct Case {
        QTableView* view;
        int row;
        int column;
        const char* text;
        const char* good;
    };
    const Case cases[] = {
        {window->bandView(), 0, BandColumn::From, "-100000", "0"},
        {window->contributionView(), 0, ContributionColumn::From, "-1000000", "12570"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        retype(editCell(c.view, c.row, c.column), QString::fromLatin1(c.text));
        EXPECT_NE(window->message()->text(), QString());
        EXPECT_TRUE(c.view->model()->index(c.row, c.column).data(TaxTableModel::BadCellRole).toBool());
        EXPECT_EQ(rowNumber(c.view, c.row), QStringLiteral("%1 !").arg(c.row + 1));
        EXPECT_EQ(mainWindow->calculator().taxTables(), example);
        retype(editCell(c.view, c.row, c.column), QString::fromLatin1(c.good));
        EXPECT_EQ(window->message()->text(), QString());
    }
}

// Every heading the window shows with the given text: in the headers of
// its tables and as a label of its own.
int headingsNamed(const QWidget& window, const QString& text) {
    int count = 0;
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (header->orientation() != Qt::Horizontal || header->model() == nullptr)
            continue;
        for (int section = 0; section < header->count(); ++section)
            count += header->model()->headerData(section, Qt::Horizontal).toString() == text ? 1 : 0;
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        count += label->text() == text ? 1 : 0;
    return count;
}

// Rows come and go; the headings over them stay one set.
TEST_F(TaxWindowTest, HeadingsStayOneSetAfterAddsAndRemoves) {
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i)
            press(window->addBandButton());
        press(window->addContributionButton());
        removeRow(window->bandView(), window->removeBandButton(), 0);
        removeRow(window->contributionView(), window->removeContributionButton(), 0);
        SCOPED_TRACE(round);
        // "From" heads a column of each table; "Tax" only the bands'.
        EXPECT_EQ(headingsNamed(*window, QStringLiteral("From")), 2);
        EXPECT_EQ(headingsNamed(*window, QStringLiteral("Tax")), 1);
        EXPECT_EQ(headingsNamed(*window, QStringLiteral("Up to")), 1);
        EXPECT_EQ(window->bandView()->horizontalHeader()->count(), 3);
    }
    EXPECT_EQ(window->bandView()->model()->rowCount(), 6);
    EXPECT_EQ(window->contributionView()->model()->rowCount(), 0);
}

// Under a format that writes "," for the point and "." between groups, the
// rows are typed and shown that way too.
TEST(TaxWindowRegional, RowsFollowTheRegionalFormat) {
    QApplication::setQuitOnLastWindowClosed(false);
    auto mainWindow = std::make_unique<MainWindow>(nullptr, RegionalSymbols{u",", u"."});
    ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    TaxWindow* window = mainWindow->showTaxTables();
    window->addBandButton()->click();
    window->addBandButton()->click();
    retype(editCell(window->bandView(), 1, BandColumn::From), QStringLiteral("12.570,5"));
    retype(editCell(window->bandView(), 1, BandColumn::Rate), QStringLiteral("20,5"));
    EXPECT_EQ(window->message()->text(), QString());
    const TaxTables& tables = mainWindow->calculator().taxTables();
    ASSERT_EQ(tables.bands.size(), 2u);
    EXPECT_EQ(tables.bands[1].from, 12570.5);
    EXPECT_EQ(tables.bands[1].rate, 20.5);
    // 20.5 % of 72,800 less 12,570.50.
    EXPECT_EQ(cellText(window->bandView(), 1, BandColumn::Tax), QStringLiteral("12.347,05"));
    // The program's own form is no number here.
    retype(editCell(window->bandView(), 1, BandColumn::From), QStringLiteral("12570.5"));
    EXPECT_EQ(window->message()->text(), QStringLiteral("Band 2: a number cannot be read"));
}

} // namespace
} // namespace tallimo::test
