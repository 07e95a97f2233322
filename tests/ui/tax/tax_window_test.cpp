#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "settings/settings_format.h"
#include "support/temp_folder.h"
#include "ui/tax/tax_window.h"
#include "widget_test_support.h"

// The Tax and Contributions window driven by keys, with the main window's
// figures that follow it.
namespace tallimo::test {
namespace {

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

    // Presses a button by the keyboard: Tab focus, then the space bar.
    static void press(QPushButton* button) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }

    void typeBand(std::size_t row, const QString& from, const QString& rate) const {
        retype(window->bandRows()[row].from, from);
        retype(window->bandRows()[row].rate, rate);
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
        retype(window->contributionRows()[0].from, QStringLiteral("12570"));
        retype(window->contributionRows()[0].upTo, QStringLiteral("50,270.00"));
        press(window->addContributionButton());
        retype(window->contributionRows()[1].rate, QStringLiteral("2"));
        retype(window->contributionRows()[1].from, QStringLiteral("50270"));
    }

    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
    TaxWindow* window = nullptr;
};

TEST_F(TaxWindowTest, TypedTablesGiveTheWorkedExample) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tax and Contributions"));
    typeExample();
    EXPECT_EQ(window->message()->text(), QString());
    EXPECT_EQ(window->bandRows()[1].tax->text(), QStringLiteral("7,540.00"));
    EXPECT_EQ(window->bandRows()[2].tax->text(), QStringLiteral("2,932.00"));
    EXPECT_EQ(window->contributionRows()[0].amount->text(), QStringLiteral("3,016.00"));
    EXPECT_EQ(window->contributionRows()[1].amount->text(), QStringLiteral("194.60"));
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
    press(window->bandRows()[0].remove);
    EXPECT_FALSE(rate->isReadOnly());
    EXPECT_EQ(rate->text(), QStringLiteral("30"));
    EXPECT_EQ(rate->accessibleName(), flatName);
    EXPECT_EQ(taxAmount(), QStringLiteral("(17,280.00)"));
}

TEST_F(TaxWindowTest, ContributionsAloneKeepTheFlatRateBoxEditable) {
    press(window->addContributionButton());
    retype(window->contributionRows()[0].rate, QStringLiteral("10"));
    QTest::mouseClick(window->contributionRows()[0].beforeTax, Qt::LeftButton);
    EXPECT_FALSE(box(Field::TaxRate)->isReadOnly());
    // 6,000 of contributions; 30 % of 51,600.
    EXPECT_EQ(taxAmount(), QStringLiteral("(21,480.00)"));
    EXPECT_EQ(box(Field::AfterTax)->text(), QStringLiteral(" 36,120.00"));
}

struct BadRow {
    const char* what;
    std::size_t row;
    QLineEdit* TaxWindow::BandRow::*box;
    const char* goodText; // typed first: the tables are good
    const char* lastKeys; // then these: the row breaks a rule
    bool atStart;         // the last keys go before the text
    const char* message;
};

TEST_F(TaxWindowTest, BadRowsAreMarkedAndTheLastGoodTablesStay) {
    typeExample();
    const TaxTables example = mainWindow->calculator().taxTables();
    using Row = TaxWindow::BandRow;
    const BadRow cases[] = {
        {"rate above 100", 1, &Row::rate, "10", "1", false, "Band 2: the rate must be from 0 to 100"},
        {"rate below 0", 2, &Row::rate, "4", "-", true, "Band 3: the rate must be from 0 to 100"},
        {"from not rising", 2, &Row::from, "50270", "-", true,
         "Band 3: the \"from\" amounts must rise from band to band"},
        {"unreadable", 1, &Row::from, "12570", "x", false, "Band 2: a number cannot be read"},
        {"rates reach 100", 2, &Row::rate, "9", "0", false, "reach 100 %"},
    };
    for (const BadRow& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* edited = window->bandRows()[c.row].*c.box;
        retype(edited, QString::fromLatin1(c.goodText));
        ASSERT_EQ(window->message()->text(), QString());
        const TaxTables good = mainWindow->calculator().taxTables();
        const QString goodAmount = taxAmount();
        QTest::keyClick(edited, c.atStart ? Qt::Key_Home : Qt::Key_End);
        QTest::keyClicks(edited, QString::fromLatin1(c.lastKeys));
        EXPECT_TRUE(window->message()->text().contains(QString::fromUtf8(c.message)))
            << window->message()->text().toStdString();
        EXPECT_EQ(mainWindow->calculator().taxTables(), good);
        EXPECT_EQ(taxAmount(), goodAmount);
        typeBand(1, QStringLiteral("12570"), QStringLiteral("20"));
        typeBand(2, QStringLiteral("50270"), QStringLiteral("40"));
        EXPECT_EQ(window->message()->text(), QString());
        EXPECT_EQ(mainWindow->calculator().taxTables(), example);
    }
    // The row at fault is marked.
    const QString exampleAmount = taxAmount();
    retype(window->contributionRows()[0].upTo, QStringLiteral("100"));
    EXPECT_EQ(window->message()->text(), QStringLiteral("Contribution 1: \"up to\" is below \"from\""));
    EXPECT_EQ(window->contributionRows()[0].number->text(), QStringLiteral("1 !"));
    EXPECT_EQ(window->contributionRows()[1].number->text(), QStringLiteral("2"));
    EXPECT_EQ(window->bandRows()[0].number->text(), QStringLiteral("1"));
    // An empty "up to" is no ceiling.
    retype(window->contributionRows()[0].upTo, QString());
    EXPECT_EQ(window->contributionRows()[0].number->text(), QStringLiteral("1"));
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
    ASSERT_EQ(window->bandRows().size(), 2u);
    EXPECT_EQ(window->bandRows()[1].from->text(), QStringLiteral("10,000.5"));
    EXPECT_EQ(window->bandRows()[1].rate->text(), QStringLiteral("25"));
    // 25 % of 72,800 less 10,000.50.
    EXPECT_EQ(window->bandRows()[1].tax->text(), QStringLiteral("15,699.88"));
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
    retype(window->bandRows()[1].from, QStringLiteral("12.570,5"));
    retype(window->bandRows()[1].rate, QStringLiteral("20,5"));
    EXPECT_EQ(window->message()->text(), QString());
    const TaxTables& tables = mainWindow->calculator().taxTables();
    ASSERT_EQ(tables.bands.size(), 2u);
    EXPECT_EQ(tables.bands[1].from, 12570.5);
    EXPECT_EQ(tables.bands[1].rate, 20.5);
    // 20.5 % of 72,800 less 12,570.50.
    EXPECT_EQ(window->bandRows()[1].tax->text(), QStringLiteral("12.347,05"));
    // The program's own form is no number here.
    retype(window->bandRows()[1].from, QStringLiteral("12570.5"));
    EXPECT_EQ(window->message()->text(), QStringLiteral("Band 2: a number cannot be read"));
}

} // namespace
} // namespace tallimo::test
