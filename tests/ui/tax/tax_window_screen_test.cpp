#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <gtest/gtest.h>

#include "program_language.h"
#include "settings/settings_format.h"
#include "support/temp_folder.h"
#include "table_cells.h"
#include "ui/tax/band_table_model.h"
#include "ui/tax/contribution_table_model.h"
#include "ui/tax/extra_payment_table_model.h"
#include "ui/tax/tax_window.h"
#include "widget_test_support.h"

// The Pay, Tax and Contributions window on a laptop's screen of 1366 x 768, at
// the scale each test run gives it, in each language the program speaks.
namespace tallimo::test {
namespace {

using BandColumn = BandTableModel::Column;
using ContributionColumn = ContributionTableModel::Column;
using ExtraColumn = ExtraPaymentTableModel::Column;

// The widget lies whole inside the window.
void expectInside(const QWidget& window, const QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible()) << widget->metaObject()->className();
    const QRect rect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(window.rect().contains(rect))
        << widget->metaObject()->className() << " " << widget->accessibleName().toStdString() << " at "
        << rect.y() << ", window " << window.height();
}

// A file with the given tables, opened in the main window.
void openTables(MainWindow& mainWindow, const TempFolder& folder, const TaxTables& tables) {
    Calculator calculator;
    calculator.startUp();
    ASSERT_TRUE(calculator.setTaxTables(tables).ok());
    ASSERT_TRUE(folder.write("tables.tlm", WriteSettings(calculator)));
    mainWindow.openSettingsFile(q(folder.path16("tables.tlm")));
}

class TaxWindowScreenTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
        window = mainWindow->showTaxTables();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // In pixels of the device, give or take the rounding of the scale.
        const QScreen* screen = window->screen();
        const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
        ASSERT_NEAR(pixels.width(), 1366, 1) << "run on a laptop's screen";
        ASSERT_NEAR(pixels.height(), 768, 1);
    }

    std::unique_ptr<MainWindow> mainWindow = makeMainWindow();
    TaxWindow* window = nullptr;
};

// Forty bands, ten contributions and ten extra payments: the window stays
// on the screen, its buttons and figures in sight, and every row scrolls
// into view.
TEST_F(TaxWindowScreenTest, EveryRowOfLongTablesIsReachable) {
    for (int i = 0; i < 40; ++i)
        window->addBandButton()->click();
    for (int i = 0; i < 10; ++i) {
        window->addContributionButton()->click();
        window->addExtraButton()->click();
    }
    QApplication::processEvents();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << window->frameGeometry().height();
    for (const QWidget* widget : std::initializer_list<const QWidget*>{
             window->addBandButton(), window->removeBandButton(), window->addContributionButton(),
             window->removeContributionButton(), window->addExtraButton(), window->removeExtraButton(),
             window->paymentsPerYear(), window->taxable(), window->effectiveRate(), window->marginalRate(),
             window->afterTaxPerPayment(), window->averageMonth(), window->employerCost()})
        expectInside(*window, widget);
    for (QTableView* view : {window->bandView(), window->contributionView(), window->extraView()}) {
        expectInside(*window, view);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex cell = view->model()->index(row, 1);
            view->setCurrentIndex(cell);
            EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(cell))) << row;
        }
    }
}

// The tables hold no more rows than the file and the command line allow.
TEST_F(TaxWindowScreenTest, AddStopsAtTheMostRows) {
    TempFolder folder;
    TaxTables tables;
    for (int i = 0; i < 999; ++i) {
        tables.bands.push_back({i * 100.0, 10});
        tables.contributions.push_back({u"c", 0.05, 0, std::nullopt, false});
    }
    ASSERT_NO_FATAL_FAILURE(openTables(*mainWindow, folder, tables));
    ASSERT_EQ(window->bandView()->model()->rowCount(), 999);
    EXPECT_TRUE(window->addBandButton()->isEnabled());
    window->addBandButton()->click();
    EXPECT_EQ(window->bandView()->model()->rowCount(), 1000);
    EXPECT_FALSE(window->addBandButton()->isEnabled());
    window->addContributionButton()->click();
    EXPECT_FALSE(window->addContributionButton()->isEnabled());
    // One row fewer, and there is room again.
    window->bandView()->setCurrentIndex(window->bandView()->model()->index(0, 0));
    window->removeBandButton()->click();
    EXPECT_TRUE(window->addBandButton()->isEnabled());
}

// Opening the window, and going through its cells without typing, changes
// no setting: the main window's title gets no "*".
TEST_F(TaxWindowScreenTest, OpeningTheWindowMarksNoChange) {
    window->close();
    TempFolder folder;
    TaxTables tables;
    tables.bands = {{0, 0}, {10000.5, 25}, {84600.125, 41.5}};
    tables.contributions = {{u"Pension", 9.3, 0, 84600.25, true}, {u"Care", 1.7, 450, std::nullopt, false}};
    ASSERT_NO_FATAL_FAILURE(openTables(*mainWindow, folder, tables));
    const QString title = mainWindow->windowTitle();
    ASSERT_FALSE(title.contains(QLatin1Char('*'))) << title.toStdString();
    // The keyboard in a box of the main window, as after typing there.
    mainWindow->widgets().box(Field::PayPerHour)->setFocus(Qt::OtherFocusReason);
    for (int round = 0; round < 2; ++round) {
        mainWindow->menu().taxTables->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        EXPECT_EQ(mainWindow->windowTitle(), title);
        for (QTableView* view : {window->bandView(), window->contributionView()}) {
            view->setFocus(Qt::TabFocusReason);
            view->setCurrentIndex(view->model()->index(0, 0));
            for (int i = 0; i < 3 * view->model()->columnCount(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(mainWindow->windowTitle(), title);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        showActive(*mainWindow);
        EXPECT_EQ(mainWindow->windowTitle(), title);
    }
}

// Each language's regional symbols: the decimal mark and the grouping mark.
RegionalSymbols symbolsOf(const QString& language) {
    if (language == QStringLiteral("de"))
        return {u",", u"."};
    if (language == QStringLiteral("fr"))
        return {u",", u"\u202f"};
    return {u".", u","};
}

// Whether a cell's editor shows the whole of its text: from its start to
// its end, the cursor moves by the whole width of the text.
void expectEditorShowsAll(QTableView* view, int row, int column) {
    QLineEdit* editor = editCell(view, row, column);
    ASSERT_NE(editor, nullptr);
    const QString text = editor->text().isEmpty() ? editor->placeholderText() : editor->text();
    const int width = editor->fontMetrics().horizontalAdvance(text);
    if (editor->text().isEmpty()) {
        // The placeholder is elided where it does not fit: it needs its
        // width, the line's margins of 2 and the cursor.
        EXPECT_GE(editor->width(), width + 5) << text.toStdString();
        return;
    }
    QTest::keyClick(editor, Qt::Key_Home);
    const int start = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    QTest::keyClick(editor, Qt::Key_End);
    const int end = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_GE(end - start, width - 1) << text.toStdString() << " in " << editor->width();
    EXPECT_GE(start, 0);
    EXPECT_LE(end, editor->width());
}

class TaxWindowLanguageTest : public testing::TestWithParam<QString> {};

// Every cell, heading and button wide enough for what it holds, typed
// numbers, long names and the "none" of an empty "up to" alike.
TEST_P(TaxWindowLanguageTest, EveryCellShowsWhatItHolds) {
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramLanguage language(GetParam());
    ASSERT_TRUE(language.loaded());
    const RegionalSymbols symbols = symbolsOf(GetParam());
    auto mainWindow = std::make_unique<MainWindow>(nullptr, symbols);
    ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
    TaxWindow* window = mainWindow->showTaxTables();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString group = QString::fromStdU16String(symbols.grouping);
    const QString point = QString::fromStdU16String(symbols.decimal);
    for (int i = 0; i < 3; ++i)
        window->addBandButton()->click();
    QTableView* bands = window->bandView();
    // Put in as the delegate puts a keystroke: the texts hold marks that
    // keys of the test cannot type (a narrow no-break space, "ô").
    const auto type = [](QTableView* view, int row, int column, const QString& text) {
        view->model()->setData(view->model()->index(row, column), text);
    };
    type(bands, 1, BandColumn::From, QStringLiteral("12") + group + QStringLiteral("570"));
    type(bands, 1, BandColumn::Rate, QStringLiteral("20") + point + QStringLiteral("5"));
    type(bands, 2, BandColumn::From, QStringLiteral("1") + group + QStringLiteral("250") + group +
                                         QStringLiteral("270") + point + QStringLiteral("25"));
    window->addContributionButton()->click();
    window->addContributionButton()->click();
    QTableView* contributions = window->contributionView();
    type(contributions, 0, ContributionColumn::Name, QStringLiteral("Rentenversicherung"));
    type(contributions, 0, ContributionColumn::Rate, QStringLiteral("9") + point + QStringLiteral("3"));
    type(contributions, 0, ContributionColumn::From, QStringLiteral("450"));
    type(contributions, 0, ContributionColumn::UpTo, QStringLiteral("90") + group + QStringLiteral("600"));
    type(contributions, 1, ContributionColumn::Name, QStringLiteral("Assurance chômage"));
    window->addExtraButton()->click();
    window->addExtraButton()->click();
    QTableView* extras = window->extraView();
    type(extras, 0, ExtraColumn::Name, QStringLiteral("Urlaubsgeld"));
    type(extras, 0, ExtraColumn::Value, QStringLiteral("8") + point + QStringLiteral("5%"));
    type(extras, 1, ExtraColumn::Name, QStringLiteral("Prime de fin d’année"));
    type(extras, 1, ExtraColumn::Value, QStringLiteral("12") + group + QStringLiteral("500"));
    ASSERT_EQ(window->message()->text(), QString());
    QApplication::processEvents();

    for (QTableView* view : {bands, contributions, extras}) {
        QHeaderView* header = view->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column))
                << view->model()->headerData(column, Qt::Horizontal).toString().toStdString();
        }
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex cell = view->model()->index(row, column);
                SCOPED_TRACE(cell.data().toString().toStdString());
                if (cell.flags() & Qt::ItemIsEditable) {
                    ASSERT_NO_FATAL_FAILURE(expectEditorShowsAll(view, row, column));
                }
                const int shown = view->fontMetrics().horizontalAdvance(cell.data().toString());
                EXPECT_LT(shown, view->visualRect(cell).width()) << row << ", " << column;
                // And the column is in sight, not cut by the window's edge.
                const QRect rect = view->visualRect(cell);
                EXPECT_LE(rect.right(), view->viewport()->width()) << row << ", " << column;
            }
        }
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(Languages, TaxWindowLanguageTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<QString>& info) { return languageName(info.param); });

} // namespace
} // namespace tallimo::test
