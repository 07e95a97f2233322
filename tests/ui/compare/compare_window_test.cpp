#include <gtest/gtest.h>

#include <filesystem>

#include <QCheckBox>
#include <QAccessible>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QUrl>

#include "settings/settings_format.h"
#include "support/temp_folder.h"
#include "ui/compare/compare_window.h"
#include "widget_test_support.h"

// The Compare window on its own: files added, refused, dropped and removed,
// its keyboard and its names for assistive tools, its life beside the main
// window. Its figures against the command line: tests/app/compare_test.cpp.
namespace tallimo::test {
namespace {

class CompareWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        for (const auto& [name, hours] : {std::pair{"seven.tlm", u"7"}, std::pair{"eight.tlm", u"8"},
                                          std::pair{"nine.tlm", u"9"}, std::pair{"ten.tlm", u"10"}}) {
            Calculator calculator;
            calculator.startUp();
            calculator.assign(Field::HoursPerDay, hours);
            ASSERT_TRUE(folder.write(name, WriteSettings(calculator)));
        }
        ASSERT_TRUE(folder.write("damaged.tlm", "TLM.settings\r\nVersion:001003\r\n 1 \r\n 55 \r\n"));
        ASSERT_TRUE(folder.write("notes.tlm", "Dear diary\r\n"));
        ASSERT_NO_FATAL_FAILURE(showActive(*mainWindow));
        compare = mainWindow->showCompare();
        // The window system activates it first, the application a moment later.
        ASSERT_TRUE(QTest::qWaitFor([this] { return compare->isActiveWindow(); }));
    }

    std::u16string path(const char* name) const { return folder.path16(name); }

    QString heading(int column) const { return compare->tableView()->horizontalHeaderItem(column)->text(); }

    void clickCell(int row, int column) const {
        QTableWidget* view = compare->tableView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualItemRect(view->item(row, column)).center());
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
    CompareWindow* compare = nullptr;
};

TEST_F(CompareWindowTest, StartsWithThisWindowAlone) {
    EXPECT_EQ(compare->windowTitle(), QStringLiteral("Compare Settings"));
    ASSERT_EQ(compare->tableView()->columnCount(), 1);
    EXPECT_EQ(heading(0), QStringLiteral("This window"));
    EXPECT_EQ(compare->tableView()->item(3, 0)->text(), QStringLiteral("40.00"));
    EXPECT_FALSE(compare->removeButton()->isEnabled());
    // One Compare window for the main window.
    EXPECT_EQ(mainWindow->showCompare(), compare);
}

// A file that cannot be loaded is refused with the message that Open
// Settings gives for it, and the other columns stay.
TEST_F(CompareWindowTest, RefusesAFileWithTheMessageOfOpenSettings) {
    ASSERT_TRUE(compare->addFile(path("eight.tlm")));
    for (const char* name : {"damaged.tlm", "notes.tlm", "missing.tlm"}) {
        SCOPED_TRACE(name);
        dialogs.messages.clear();
        dialogs.openAnswer = path(name);
        QTest::mouseClick(compare->addButton(), Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const ScriptedDialogs::Message refused = dialogs.messages.front();

        // The main window's Open Settings on the same file.
        dialogs.messages.clear();
        mainWindow->menu().openSettings->trigger();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(refused, dialogs.messages.front());

        EXPECT_EQ(compare->tableView()->columnCount(), 2);
        EXPECT_EQ(heading(1), QStringLiteral("eight.tlm"));
    }
}

// A file that a save in place left unfinished is put back from its backup
// as Open Settings puts it back: the user is told, and the column shows the
// figures of the file as it was before that save.
TEST_F(CompareWindowTest, AddsAFilePutBackFromItsBackupAndSaysSo) {
    std::string unfinished = folder.read("eight.tlm");
    unfinished[0] = '\0'; // as a save in place leaves the file until its end
    ASSERT_TRUE(folder.write("nine.tlm", unfinished));
    ASSERT_TRUE(folder.write(".nine.tlm.tallimo-backup", folder.read("seven.tlm")));
    dialogs.openAnswer = path("nine.tlm");

    QTest::mouseClick(compare->addButton(), Qt::LeftButton);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages.front().report.event == FileReport::Event::Restored);
    ASSERT_EQ(compare->tableView()->columnCount(), 2);
    EXPECT_EQ(heading(1), QStringLiteral("nine.tlm"));
    EXPECT_EQ(compare->tableView()->item(0, 1)->text(), compare->tableView()->item(0, 0)->text());
    EXPECT_EQ(folder.read("nine.tlm"), folder.read("seven.tlm"));
}

TEST_F(CompareWindowTest, CancellingAddAddsNothing) {
    dialogs.openAnswer.reset();
    QTest::mouseClick(compare->addButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.openAsked, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(compare->tableView()->columnCount(), 1);
}

// Dropped settings files are added in order, up to four columns; other
// files are not taken.
TEST_F(CompareWindowTest, TakesDroppedSettingsFilesUpToFourColumns) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdU16String(path("eight.tlm"))),
                  QUrl::fromLocalFile(QString::fromStdU16String(folder.path16("readme.txt"))),
                  QUrl::fromLocalFile(QString::fromStdU16String(path("nine.tlm"))),
                  QUrl(QStringLiteral("https://example.org/ten.tlm"))});
    const QPoint centre = compare->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(compare, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(compare, &drop);
    ASSERT_EQ(compare->tableView()->columnCount(), 3);
    EXPECT_EQ(heading(1), QStringLiteral("eight.tlm"));
    EXPECT_EQ(heading(2), QStringLiteral("nine.tlm"));
    EXPECT_EQ(compare->tableView()->item(0, 2)->text(), QStringLiteral("45"));

    // A fourth column fills the table: Add is off and a drop is not taken.
    ASSERT_TRUE(compare->addFile(path("ten.tlm")));
    EXPECT_FALSE(compare->addButton()->isEnabled());
    QDragEnterEvent full(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(compare, &full);
    EXPECT_FALSE(full.isAccepted());
    EXPECT_FALSE(compare->addFile(path("seven.tlm")));
    EXPECT_EQ(compare->tableView()->columnCount(), 4);
}

// With the keyboard alone: Tab from the wanted box to the table, the arrows
// to a column, Tab to Remove and Space; the first column cannot be removed.
TEST_F(CompareWindowTest, RemovesTheSelectedColumnFromTheKeyboard) {
    ASSERT_TRUE(compare->addFile(path("eight.tlm")));
    ASSERT_TRUE(compare->addFile(path("nine.tlm")));
    compare->matchBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(compare->matchBox(), Qt::Key_Tab);
    QTableWidget* view = compare->tableView();
    ASSERT_TRUE(view->hasFocus());
    view->setCurrentCell(0, 0);
    EXPECT_FALSE(compare->removeButton()->isEnabled());
    QTest::keyClick(view, Qt::Key_Right);
    ASSERT_EQ(view->currentColumn(), 1);
    EXPECT_TRUE(compare->removeButton()->isEnabled());
    QTest::keyClick(view, Qt::Key_Tab);
    ASSERT_TRUE(compare->addButton()->hasFocus());
    QTest::keyClick(compare->addButton(), Qt::Key_Tab);
    ASSERT_TRUE(compare->removeButton()->hasFocus());
    QTest::keyClick(compare->removeButton(), Qt::Key_Space);
    ASSERT_EQ(view->columnCount(), 2);
    EXPECT_EQ(heading(0), QStringLiteral("This window"));
    EXPECT_EQ(heading(1), QStringLiteral("nine.tlm"));
}

TEST_F(CompareWindowTest, RemovesAColumnClickedWithTheMouse) {
    ASSERT_TRUE(compare->addFile(path("eight.tlm")));
    clickCell(2, 1);
    QTest::mouseClick(compare->removeButton(), Qt::LeftButton);
    EXPECT_EQ(compare->tableView()->columnCount(), 1);
    // The first column stays whatever is asked.
    clickCell(2, 0);
    EXPECT_FALSE(compare->removeButton()->isEnabled());
    compare->removeColumn(0);
    EXPECT_EQ(compare->tableView()->columnCount(), 1);
}

TEST_F(CompareWindowTest, EveryControlIsReachedByTabAndNamed) {
    const QList<QWidget*> order = {compare->wantedBox(), compare->matchBox(), compare->tableView(), compare->addButton(),
                                   compare->copyButton(), compare->exportButton(), compare->printButton(),
                                   compare->findChild<QPushButton*>(QStringLiteral("closeButton"))};
    compare->wantedBox()->setFocus(Qt::TabFocusReason);
    // Remove is off while the first column is current, so Tab passes it.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    EXPECT_EQ(compare->wantedBox()->accessibleName(), QStringLiteral("After tax per month wanted"));
    EXPECT_EQ(compare->tableView()->accessibleName(), QStringLiteral("Comparison"));
    for (const QPushButton* button : compare->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
    }
}

// The wanted box reads a number as the pay boxes do; emptied, the row goes.
TEST_F(CompareWindowTest, TheWantedBoxBringsAndTakesTheRowOfThePayNeeded) {
    QTableWidget* view = compare->tableView();
    const int rows = view->rowCount();
    retype(compare->wantedBox(), QStringLiteral("3000"));
    ASSERT_EQ(view->rowCount(), rows + 1);
    EXPECT_EQ(view->item(rows, 0)->text(), QStringLiteral("28.26"));
    // A salary taxed whole reaches nothing.
    retype(mainWindow->widgets().box(Field::TaxRate), QStringLiteral("100"));
    EXPECT_EQ(view->item(rows, 0)->text(), QStringLiteral("Not reachable"));
    retype(compare->wantedBox(), QString());
    EXPECT_EQ(view->rowCount(), rows);
}

// Match, ticked by the keyboard, brings the row of the pay needed for as
// much after tax per year as the first column, which needs its own rate, and
// sets the wanted amount aside.
TEST_F(CompareWindowTest, MatchBringsTheRowOfThePayThatLeavesAsMuchAsTheFirst) {
    QTableWidget* view = compare->tableView();
    const int rows = view->rowCount();
    compare->wantedBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(compare->wantedBox(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), compare->matchBox());
    QTest::keyClick(compare->matchBox(), Qt::Key_Space);
    ASSERT_EQ(view->rowCount(), rows + 1);
    EXPECT_EQ(view->item(rows, 0)->text(), QStringLiteral("40.00"));
    EXPECT_FALSE(compare->wantedBox()->isEnabled());
    QTest::keyClick(compare->matchBox(), Qt::Key_Space);
    EXPECT_EQ(view->rowCount(), rows);
    EXPECT_TRUE(compare->wantedBox()->isEnabled());
}

// The wanted amount is typed as the table writes figures in the user's
// regional format, grouped or not; text that is no amount is marked and
// brings no row, where it once read as 0.
TEST(CompareWindowWantedAmountTest, ReadsTheRegionalFormatAndMarksOtherText) {
    QApplication::setQuitOnLastWindowClosed(false);
    struct Case {
        RegionalSymbols symbols;
        QString typed;
        QString needed; // empty: no amount
    };
    const Case cases[] = {
        {{u".", u","}, QStringLiteral("3000.50"), QStringLiteral("28.27")},
        {{u".", u","}, QStringLiteral("3,000.50"), QStringLiteral("28.27")},
        {{u",", u"."}, QStringLiteral("3.000,50"), QStringLiteral("28,27")},
        {{u",", u"."}, QStringLiteral("3000,50"), QStringLiteral("28,27")},
        {{u",", u"."}, QStringLiteral("3.000"), QStringLiteral("28,26")},
        {{u",", u"."}, QStringLiteral("3.0"), {}},
        {{u".", u","}, QStringLiteral("abc"), {}},
        {{u".", u","}, QStringLiteral("3000abc"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        MainWindow mainWindow(nullptr, c.symbols);
        ASSERT_NO_FATAL_FAILURE(showActive(mainWindow));
        CompareWindow* compare = mainWindow.showCompare();
        QTableWidget* view = compare->tableView();
        const int rows = view->rowCount();
        retype(compare->wantedBox(), c.typed);
        if (c.needed.isEmpty()) {
            EXPECT_EQ(view->rowCount(), rows);
            EXPECT_TRUE(compare->unreadableNote()->isVisible());
            EXPECT_FALSE(compare->wantedBox()->accessibleDescription().isEmpty());
        } else {
            ASSERT_EQ(view->rowCount(), rows + 1);
            EXPECT_EQ(view->item(rows, 0)->text(), c.needed);
            EXPECT_FALSE(compare->unreadableNote()->isVisible());
        }
        compare->close();
    }
}

// The first column is named as the main window's, with its file, and as
// the base of the percentages once there is something to compare.
TEST_F(CompareWindowTest, NamesTheFirstColumnAsTheBaseOfThePercentages) {
    EXPECT_FALSE(compare->baseNote()->isVisible());
    dialogs.openAnswer = path("seven.tlm");
    mainWindow->menu().openSettings->trigger();
    ASSERT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(heading(0), QStringLiteral("This window (seven.tlm)"));
    EXPECT_FALSE(compare->tableView()->horizontalHeaderItem(0)->toolTip().isEmpty());

    QTest::mouseClick(compare->addButton(), Qt::LeftButton); // seven.tlm again
    ASSERT_EQ(compare->tableView()->columnCount(), 2);
    EXPECT_TRUE(compare->baseNote()->isVisible());
    EXPECT_TRUE(compare->baseNote()->text().contains(QStringLiteral("This window (seven.tlm)")));
    // An edit in the main window marks its file, and the heading follows.
    retype(mainWindow->widgets().box(Field::HoursPerDay), QStringLiteral("6"));
    EXPECT_EQ(heading(0), QStringLiteral("This window (seven.tlm*)"));
    EXPECT_EQ(heading(1), QStringLiteral("seven.tlm"));
}

// Files of the same name show as much of their folders as tells them apart.
TEST_F(CompareWindowTest, TellsFilesOfTheSameNameApartByTheirFolders) {
    for (const char* folderName : {"home", "work", "old", "old/work"}) {
        std::filesystem::create_directory(folder.path(folderName));
    }
    for (const char* name : {"home/Offer A.tlm", "work/Offer A.tlm", "old/work/Offer A.tlm"}) {
        ASSERT_TRUE(folder.write(name, folder.read("eight.tlm")));
    }
    ASSERT_TRUE(compare->addFile(path("home/Offer A.tlm")));
    EXPECT_EQ(heading(1), QStringLiteral("Offer A.tlm"));
    ASSERT_TRUE(compare->addFile(path("work/Offer A.tlm")));
    ASSERT_TRUE(compare->addFile(path("old/work/Offer A.tlm")));
    const QString root = QString::fromStdString(folder.root().filename().string());
    EXPECT_EQ(heading(1), QStringLiteral("home/Offer A.tlm"));
    EXPECT_EQ(heading(2), root + QStringLiteral("/work/Offer A.tlm"));
    EXPECT_EQ(heading(3), QStringLiteral("old/work/Offer A.tlm"));
    // Once the clash is gone, the name alone is enough again.
    compare->removeColumn(2);
    compare->removeColumn(1);
    EXPECT_EQ(heading(1), QStringLiteral("Offer A.tlm"));
}

// A greyed button says why, to the eye and to assistive tools.
TEST_F(CompareWindowTest, DisabledButtonsSayWhy) {
    QPushButton* add = compare->addButton();
    QPushButton* remove = compare->removeButton();
    const QString removeWithNothingSelected = remove->toolTip();
    EXPECT_FALSE(removeWithNothingSelected.isEmpty());
    EXPECT_EQ(remove->accessibleDescription(), removeWithNothingSelected);
    clickCell(0, 0);
    ASSERT_FALSE(remove->isEnabled());
    EXPECT_NE(remove->toolTip(), removeWithNothingSelected);
    EXPECT_TRUE(remove->toolTip().contains(QStringLiteral("first column")));
    EXPECT_EQ(remove->accessibleDescription(), remove->toolTip());

    const QString addWhileOpen = add->toolTip();
    for (const char* name : {"eight.tlm", "nine.tlm", "ten.tlm"}) {
        ASSERT_TRUE(compare->addFile(path(name)));
    }
    ASSERT_FALSE(add->isEnabled());
    EXPECT_NE(add->toolTip(), addWhileOpen);
    EXPECT_TRUE(add->toolTip().contains(QStringLiteral("4 columns")));
    EXPECT_EQ(add->accessibleDescription(), add->toolTip());
    clickCell(0, 3);
    EXPECT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(add->toolTip(), addWhileOpen);
}

// Assistive tools meet a window, and each cell names its row and column and
// says how it compares with the first.
TEST_F(CompareWindowTest, IsAWindowWhoseCellsNameTheirRowAndColumn) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(compare);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Compare Settings"));

    dialogs.openAnswer = path("ten.tlm");
    mainWindow->menu().openSettings->trigger();
    ASSERT_TRUE(compare->addFile(path("eight.tlm")));
    ASSERT_TRUE(compare->addFile(path("ten.tlm")));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(compare->tableView());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const auto spoken = [&](int row, int column) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
        return cell != nullptr ? cell->text(QAccessible::Name) : QString();
    };
    const struct {
        int row;
        int column;
        const char* name;
    } cases[] = {
        {0, 0, "Working HOURS per week, This window (ten.tlm): 50"},
        {3, 1, "Payment per HOUR, eight.tlm: 40.00, the same as This window"},
        {4, 1, "Payment per WEEK, eight.tlm: 1,600.00, 20.0 % less than This window"},
        {4, 2, "Payment per WEEK, ten.tlm: 2,000.00, the same as This window"},
        {11, 2, "Off Tax, ten.tlm: No"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spoken(c.row, c.column), QString::fromUtf8(c.name)) << c.row << ", " << c.column;
    }
    retype(mainWindow->widgets().box(Field::HoursPerDay), QStringLiteral("7"));
    EXPECT_EQ(spoken(4, 1), QStringLiteral("Payment per WEEK, eight.tlm: 1,600.00, 14.3 % more than This window"));
}

// Four columns and the row of the pay needed show whole, without scroll
// bars, on a screen of 1366 x 768; the window grows with the table.
TEST_F(CompareWindowTest, ShowsTheWholeTableOfFourColumns) {
    ASSERT_EQ(compare->screen()->availableGeometry().size(), QSize(1366, 768)) << "run on a laptop's screen";
    QTableWidget* view = compare->tableView();
    for (const char* name : {"eight.tlm", "nine.tlm", "ten.tlm"}) {
        dialogs.openAnswer = path(name);
        QTest::mouseClick(compare->addButton(), Qt::LeftButton);
    }
    ASSERT_EQ(view->columnCount(), 4);
    retype(compare->wantedBox(), QStringLiteral("3000"));
    QApplication::processEvents();
    const int needed = view->rowCount() - 1;
    const QRect viewport = view->viewport()->rect();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    for (int column = 0; column < view->columnCount(); ++column) {
        EXPECT_TRUE(viewport.contains(view->visualItemRect(view->item(needed, column)))) << column;
    }
}

TEST_F(CompareWindowTest, EscapeClosesIt) {
    QTest::keyClick(compare->tableView(), Qt::Key_Escape);
    EXPECT_FALSE(compare->isVisible());
}

// It shows the main window's figures, so it closes with the main window.
TEST_F(CompareWindowTest, ClosesWithTheMainWindow) {
    mainWindow->menu().exit->trigger();
    EXPECT_FALSE(compare->isVisible());
}

// Unlike the main window, it keeps the desktop's colours.
TEST_F(CompareWindowTest, FollowsTheDesktopsPalette) {
    EXPECT_EQ(compare->palette(), QApplication::palette());
    EXPECT_EQ(compare->tableView()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_NE(mainWindow->widgets().client->palette(), QApplication::palette());
}

} // namespace
} // namespace tallimo::test
