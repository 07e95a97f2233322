/*
 * Drives the Pay, Tax and Contributions window only by keys, clicks and the clipboard, and checks
 * the calculator's terms and tables along with the figures both windows show. Each test starts
 * from the fixture's main window at 8 hours, 50 weeks and 21 an hour, which is 42,000 a year, with
 * the tax window opened from its menu command and active. Most tests then type one shared example
 * through typeExample and compare against it. toggle, marked and paste, with the table_cells
 * helpers, do the keyboard work. A bad value must leave calculator() and the main window's boxes
 * as they were, and a good value typed after it must clear the mark and the message.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "table_cells.h"
#include "ui/tax/contribution_table_model.h"
#include "ui/tax/extra_payment_table_model.h"
#include "ui/tax/tax_window.h"
#include "widget_test_support.h"

// The payments per year, the extra payments and the employer's
// contributions typed into the Pay, Tax and Contributions window, with the
// figures that follow them there and in the main window.
namespace tallimo::test {
namespace {

using ContributionColumn = ContributionTableModel::Column;
using ExtraColumn = ExtraPaymentTableModel::Column;

// Ticks or clears a check box of a table by the space bar.
void toggle(QTableView* view, int row, int column) {
    // The view takes the keyboard first, as by Tab, so that the space bar below reaches the
    // current cell and toggles its check box.
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_Space);
}

// A cell counts as marked when the model returns true for it under TaxTableModel::BadCellRole; an
// empty value reads as false.
bool marked(const QTableView* view, int row, int column) {
    return view->model()->index(row, column).data(TaxTableModel::BadCellRole).toBool();
}

// Puts a character at the end of a box as a person does who cannot type
// it: copied from elsewhere and pasted with Ctrl+V.
void paste(QLineEdit* box, QChar character) {
    // The clipboard holds just this one character, and End puts the cursor after the existing
    // text, so Ctrl+V appends it and a single Backspace can take it off again.
    QGuiApplication::clipboard()->setText(QString(character));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

class PayTermsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Without this, closing a window could end the application while the test still needs it.
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
        // 8 hours × 5 days × 50 weeks at 21 an hour, nothing saved.
        retype(box(Field::HoursPerDay), QStringLiteral("8"));
        retype(box(Field::WeeksPerYear), QStringLiteral("50"));
        retype(box(Field::PayPerHour), QStringLiteral("21"));
        retype(box(Field::SavingPerYear), QStringLiteral("0"));
        // 8 × 5 × 50 is 2,000 hours, which at 21 an hour is 42,000; the assertion stops the test
        // if a retyped box did not take.
        ASSERT_EQ(box(Field::PayPerYear)->text().trimmed(), QStringLiteral("42000"));
        // The tax window is found as a child of the main window, and the fixture waits until it is
        // active so that key clicks land in it.
        mainWindow->menu().taxTables->trigger();
        window = mainWindow->findChild<TaxWindow*>();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    }

    QLineEdit* box(Field field) const { return mainWindow->widgets().box(field); }

    // Fourteen payments, 8 % on top, bands of 0 % from 0 and 25 % from
    // 10,000, 10 % from 0 paid by the employee and 20 % from 0 by the employer.
    void typeExample() {
        retype(window->paymentsPerYear(), QStringLiteral("14"));
        press(window->addExtraButton());
        // The new row has the keyboard: its name, then Tab to the amount.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Holiday allowance"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8%"));
        press(window->addBandButton());
        press(window->addBandButton());
        // Row 0 keeps what a new band holds, which the example takes as 0 % from 0; row 1 becomes
        // the 25 % band from 10,000.
        retype(editCell(window->bandView(), 1, 0), QStringLiteral("10,000"));
        retype(editCell(window->bandView(), 1, 1), QStringLiteral("25"));
        QTableView* contributions = window->contributionView();
        press(window->addContributionButton());
        retype(editCell(contributions, 0, ContributionColumn::Rate), QStringLiteral("10"));
        press(window->addContributionButton());
        retype(editCell(contributions, 1, ContributionColumn::Rate), QStringLiteral("20"));
        // Only the second contribution is ticked as the employer's, so the first stays deducted
        // from the employee.
        toggle(contributions, 1, ContributionColumn::Employer);
    }

    // The figures the example is checked by, as the window shows them.
    QStringList exampleFigures(const TaxWindow& shown) const {
        // The order is the extra's amount, the extra after tax, after tax per payment, average
        // month and employer cost.
        return {cellText(shown.extraView(), 0, ExtraColumn::Amount),
                cellText(shown.extraView(), 0, ExtraColumn::AfterTax),
                shown.afterTaxPerPayment()->text(),
                shown.averageMonth()->text(),
                shown.employerCost()->text()};
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
    TaxWindow* window = nullptr;
};

TEST_F(PayTermsWindowTest, FourteenPaymentsMakeTheMonthOnePaymentAndKeepThePayPerHour) {
    // 42,000 over the default twelve payments is 3,500 a month; over fourteen it is 3,000, and the
    // hourly and yearly pay do not move.
    EXPECT_EQ(box(Field::PayPerMonth)->text().trimmed(), QStringLiteral("3500"));
    retype(window->paymentsPerYear(), QStringLiteral("14"));
    EXPECT_EQ(mainWindow->calculator().payTerms().paymentsPerYear, 14);
    EXPECT_EQ(box(Field::PayPerMonth)->text().trimmed(), QStringLiteral("3000"));
    EXPECT_EQ(box(Field::PayPerHour)->text().trimmed(), QStringLiteral("21"));
    EXPECT_EQ(box(Field::PayPerYear)->text().trimmed(), QStringLiteral("42000"));
    // An empty box is twelve payments again.
    retype(window->paymentsPerYear(), QString());
    EXPECT_EQ(mainWindow->calculator().payTerms().paymentsPerYear, 12);
    EXPECT_EQ(box(Field::PayPerMonth)->text().trimmed(), QStringLiteral("3500"));
}

TEST_F(PayTermsWindowTest, TypedTermsGiveTheWorkedExample) {
    typeExample();
    EXPECT_EQ(window->message()->text(), QString());
    const PayTerms terms{14, {{u"Holiday allowance", 8, true}}};
    EXPECT_EQ(mainWindow->calculator().payTerms(), terms);
    EXPECT_TRUE(mainWindow->calculator().taxTables().contributions[1].employer);
    // 8 % of 42,000 is 3,360, which keeps 65 % after 25 % tax and 10 % contribution, giving 2,184.
    // The year is 45,360, so the employer's 20 % is 9,072 and its cost is 54,432. After tax the
    // year is 45,360 − 4,536 − 8,840 = 31,984. Less 2,184, over 14 payments, that is 2,128.57 per
    // payment; 31,984 over 12 months is 2,665.33.
    EXPECT_EQ(exampleFigures(*window), (QStringList{QStringLiteral("3,360.00"), QStringLiteral("2,184.00"),
                                                    QStringLiteral("2,128.57"), QStringLiteral("2,665.33"),
                                                    QStringLiteral("54,432.00")}));
    // Only the employee's contribution is deducted: 4,536 and the tax of 8,840.
    EXPECT_EQ(cellText(window->contributionView(), 1, ContributionColumn::Amount), QStringLiteral("9,072.00"));
    EXPECT_EQ(box(Field::AfterTax)->text().trimmed(), QStringLiteral("31,984.00"));
    // A fixed amount does not follow the pay per hour; the percentage does.
    retype(editCell(window->extraView(), 0, ExtraColumn::Value), QStringLiteral("2,000"));
    EXPECT_EQ(cellText(window->extraView(), 0, ExtraColumn::Amount), QStringLiteral("2,000.00"));
    // At 42 an hour the year is 84,000: the fixed 2,000 stays, and 8 % retyped gives 6,720.
    retype(box(Field::PayPerHour), QStringLiteral("42"));
    EXPECT_EQ(cellText(window->extraView(), 0, ExtraColumn::Amount), QStringLiteral("2,000.00"));
    retype(editCell(window->extraView(), 0, ExtraColumn::Value), QStringLiteral("8 %"));
    EXPECT_EQ(cellText(window->extraView(), 0, ExtraColumn::Amount), QStringLiteral("6,720.00"));
}

TEST_F(PayTermsWindowTest, TheExtraPaymentsSayTheyComeOnTopOfThePay) {
    EXPECT_TRUE(window->extraView()->accessibleDescription().contains(QStringLiteral("on top of the pay")));
    int lines = 0;
    // Hidden labels are not counted, so exactly one visible label may carry this text besides the
    // table's accessible description.
    for (const QLabel* label : window->findChildren<QLabel*>())
        lines += label->isVisible() && label->text().contains(QStringLiteral("on top of the pay")) ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

// A value that breaks a rule is marked where it was typed; the terms in
// force and the main window's figures stay as they were.
TEST_F(PayTermsWindowTest, BadTermsAreMarkedAndChangeNothing) {
    typeExample();
    const PayTerms example = mainWindow->calculator().payTerms();
    const QString month = box(Field::PayPerMonth)->text();
    const QString afterTax = box(Field::AfterTax)->text();
    struct Case {
        const char* good; // typed first: the terms are good
        const char* keys; // then these, before the text: they break a rule
        const char* message;
    };
    // Each case makes the box good first, then Home puts the keys before that text, so "-" and "x"
    // give "-14" and "x14".
    const Case paymentCases[] = {
        {"14", "1", "from 1 to 24"},   // 114
        {"14", "0.0", "from 1 to 24"}, // 0.014
        {"14", "-", "from 1 to 24"},
        {"14", "x", "from 1 to 24"},
    };
    for (const Case& c : paymentCases) {
        SCOPED_TRACE(c.keys);
        retype(window->paymentsPerYear(), QString::fromLatin1(c.good));
        QTest::keyClick(window->paymentsPerYear(), Qt::Key_Home);
        QTest::keyClicks(window->paymentsPerYear(), QString::fromLatin1(c.keys));
        EXPECT_TRUE(window->paymentsPerYearFault()->isVisible());
        EXPECT_TRUE(window->message()->text().contains(QString::fromLatin1(c.message)));
        // The fault shows in the box's own mark and in the message, while the terms and the month
        // box stay put; retyping 14 clears both.
        EXPECT_EQ(mainWindow->calculator().payTerms(), example);
        EXPECT_EQ(box(Field::PayPerMonth)->text(), month);
        retype(window->paymentsPerYear(), QStringLiteral("14"));
        EXPECT_FALSE(window->paymentsPerYearFault()->isVisible());
        EXPECT_EQ(window->message()->text(), QString());
    }
    // Keys go in front here as well, giving "-8%", "%8%" and "21000%", the last one above the
    // 1,000 limit.
    const Case extraCases[] = {
        {"8%", "-", "Extra payment 1: the amount or percentage must not be negative"},
        {"8%", "%", "Extra payment 1: a number cannot be read"},
        {"1000%", "2", "Extra payment 1: the percentage must not be above 1,000"},
    };
    for (const Case& c : extraCases) {
        SCOPED_TRACE(c.keys);
        QLineEdit* value = editCell(window->extraView(), 0, ExtraColumn::Value);
        retype(value, QString::fromLatin1(c.good));
        // The good state is taken per case because "1000%" is good yet differs from the example;
        // retyping 8% must then restore the example's terms and after-tax figure.
        const PayTerms good = mainWindow->calculator().payTerms();
        const QString goodAfterTax = box(Field::AfterTax)->text();
        QTest::keyClick(value, Qt::Key_Home);
        QTest::keyClicks(value, QString::fromLatin1(c.keys));
        EXPECT_EQ(window->message()->text(), QString::fromLatin1(c.message));
        EXPECT_TRUE(marked(window->extraView(), 0, ExtraColumn::Value));
        EXPECT_EQ(mainWindow->calculator().payTerms(), good);
        EXPECT_EQ(box(Field::AfterTax)->text(), goodAfterTax);
        retype(editCell(window->extraView(), 0, ExtraColumn::Value), QStringLiteral("8%"));
        EXPECT_FALSE(marked(window->extraView(), 0, ExtraColumn::Value));
        EXPECT_EQ(mainWindow->calculator().payTerms(), example);
        EXPECT_EQ(box(Field::AfterTax)->text(), afterTax);
    }
    // 1,000 % is the most, and allowed.
    retype(editCell(window->extraView(), 0, ExtraColumn::Value), QStringLiteral("1,000%"));
    EXPECT_EQ(window->message()->text(), QString());
    EXPECT_EQ(mainWindow->calculator().payTerms().extras[0].value, 1000);
}

TEST_F(PayTermsWindowTest, EmployerAndBeforeTaxTogetherAreRefused) {
    typeExample();
    const TaxTables example = mainWindow->calculator().taxTables();
    QTableView* contributions = window->contributionView();
    // Ticking Before tax on the employer's row is refused, and the mark goes on the Employer cell,
    // not on the cell just ticked.
    toggle(contributions, 1, ContributionColumn::BeforeTax);
    EXPECT_EQ(window->message()->text(),
              QStringLiteral("Contribution 2: a contribution the employer pays cannot be taken off before tax"));
    EXPECT_TRUE(marked(contributions, 1, ContributionColumn::Employer));
    EXPECT_EQ(mainWindow->calculator().taxTables(), example);
    // Once Employer is cleared, the refused Before tax tick holds without being typed again, and
    // the message goes.
    toggle(contributions, 1, ContributionColumn::Employer);
    EXPECT_EQ(window->message()->text(), QString());
    EXPECT_FALSE(mainWindow->calculator().taxTables().contributions[1].employer);
    EXPECT_TRUE(mainWindow->calculator().taxTables().contributions[1].beforeTax);
}

// A name whose character a settings file would change is refused as it is
// typed, not changed on save.
TEST_F(PayTermsWindowTest, UnstorableNamesAreMarkedAtOnce) {
    typeExample();
    const TaxTables tables = mainWindow->calculator().taxTables();
    const PayTerms terms = mainWindow->calculator().payTerms();
    struct Case {
        QTableView* view;
        int column;
        const char* message;
    };
    // The Name column of each table gets the same pasted character, which must be refused at once
    // and leave tables and terms unchanged.
    const Case cases[] = {
        {window->contributionView(), ContributionColumn::Name,
         "Contribution 1: the name holds a character that a settings file cannot keep"},
        {window->extraView(), ExtraColumn::Name,
         "Extra payment 1: the name holds a character that a settings file cannot keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QLineEdit* name = editCell(c.view, 0, c.column);
        const QString before = name->text();
        paste(name, QChar(0x85));
        EXPECT_EQ(window->message()->text(), QString::fromLatin1(c.message));
        EXPECT_TRUE(marked(c.view, 0, c.column));
        EXPECT_EQ(mainWindow->calculator().taxTables(), tables);
        EXPECT_EQ(mainWindow->calculator().payTerms(), terms);
        // The pasted character is last in the name, so one Backspace restores the name and clears
        // the mark and the message.
        QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(window->message()->text(), QString());
        EXPECT_FALSE(marked(c.view, 0, c.column));
    }
    // Every other character is kept.
    QLineEdit* name = editCell(window->extraView(), 0, ExtraColumn::Name);
    // A different pasted character is kept, appended to the example's name in the stored terms.
    paste(name, QChar(0x0142));
    EXPECT_EQ(window->message()->text(), QString());
    EXPECT_EQ(mainWindow->calculator().payTerms().extras[0].name, u"Holiday allowance\u0142");
}

// Saved with Ctrl+S and opened again, the terms give the same figures.
TEST_F(PayTermsWindowTest, SavedTermsOpenWithTheSameFigures) {
    typeExample();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offer.tlm"));
    // The scripted dialogs answer the save request with this path, and Ctrl+S is sent to a box of
    // the tax window, so saving works from that window.
    dialogs.saveAnswer = path.toStdU16String();
    QTest::keyClick(window->paymentsPerYear(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(path));

    // A second main window, without scripted dialogs, opens the file; its tax window must rebuild
    // the same terms and figures.
    auto opened = makeMainWindow();
    ASSERT_NO_FATAL_FAILURE(showActive(*opened));
    opened->openSettingsFile(path);
    TaxWindow* reopened = opened->showTaxTables();
    EXPECT_EQ(reopened->paymentsPerYear()->text(), QStringLiteral("14"));
    EXPECT_EQ(cellText(reopened->extraView(), 0, ExtraColumn::Name), QStringLiteral("Holiday allowance"));
    EXPECT_EQ(cellText(reopened->extraView(), 0, ExtraColumn::Value), QStringLiteral("8%"));
    EXPECT_EQ(reopened->contributionView()->model()->index(1, ContributionColumn::Employer).data(
                  Qt::CheckStateRole).value<Qt::CheckState>(),
              Qt::Checked);
    // The two windows are compared with each other, not with fixed texts, so the check holds for
    // whatever figures the example gives.
    EXPECT_EQ(exampleFigures(*reopened), exampleFigures(*window));
    EXPECT_EQ(opened->widgets().box(Field::PayPerMonth)->text(), box(Field::PayPerMonth)->text());
    EXPECT_EQ(opened->widgets().box(Field::AfterTax)->text(), box(Field::AfterTax)->text());
}

} // namespace
} // namespace tallimo::test
