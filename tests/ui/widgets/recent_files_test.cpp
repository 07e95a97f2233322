#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>

#include <filesystem>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "settings/local_path.h"
#include "settings/settings_format.h"
#include "support/fifo_watchdog.h"
#include "support/temp_folder.h"
#include "ui/compare/compare_window.h"
#include "ui/texts/file_messages.h"
#include "ui/widgets/recent_files.h"
#include "modal_dialogs.h"
#include "widget_test_support.h"

// File > Open Recent: the list kept between runs in the user's configuration
// folder, here one of the test's own.
namespace tallimo::test {
namespace {

// Each test with a configuration folder of its own, as a user's first run.
class FreshConfiguration : public testing::Test {
protected:
    FreshConfiguration() : before_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    }
    ~FreshConfiguration() override { qputenv("XDG_CONFIG_HOME", before_); }

    QTemporaryDir configuration;
    TempFolder folder;

private:
    QByteArray before_;
};

struct ListCase {
    const char* name;
    std::vector<std::string> added; // names in the folder, in order
    std::vector<std::string> listed; // newest first
};

class RecentList : public FreshConfiguration, public testing::WithParamInterface<ListCase> {};

TEST_P(RecentList, KeepsTheNewestEightOnceEach) {
    // Names that are not UTF-8 keep their bytes.
    const auto path = [this](const std::string& name) { return LocalPath::FromBytes(folder.path(name).native()); };
    for (const std::string& name : GetParam().added) {
        RecentFiles::add(path(name));
    }
    std::vector<std::u16string> expected;
    for (const std::string& name : GetParam().listed) {
        expected.push_back(path(name));
    }
    EXPECT_EQ(RecentFiles::files(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Adds, RecentList,
    testing::Values(ListCase{"None", {}, {}},
                    ListCase{"NewestFirst", {"a.tlm", "b.tlm", "c.tlm"}, {"c.tlm", "b.tlm", "a.tlm"}},
                    ListCase{"AgainMovesToTheFront", {"a.tlm", "b.tlm", "a.tlm"}, {"a.tlm", "b.tlm"}},
                    ListCase{"TheOldestOfNineGoes",
                             {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                             {"9", "8", "7", "6", "5", "4", "3", "2"}},
                    ListCase{"AnOldOneAgainWhenFull",
                             {"1", "2", "3", "4", "5", "6", "7", "8", "1", "9"},
                             {"9", "1", "8", "7", "6", "5", "4", "3"}},
                    ListCase{"NameNotUtf8", {"a\xff.tlm", "b.tlm"}, {"b.tlm", "a\xff.tlm"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(FreshConfiguration, AFileNamedFromTheCurrentFolderIsKeptWithItsFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.root());
    RecentFiles::add(u"pay.tlm");
    std::filesystem::current_path(before);
    EXPECT_EQ(RecentFiles::files(), std::vector<std::u16string>{folder.path16("pay.tlm")});
}

// Settings that cannot be written: the list stays empty and nothing fails.
TEST_F(FreshConfiguration, AConfigurationThatCannotBeWrittenKeepsNoList) {
    ASSERT_TRUE(folder.write("not a folder", ""));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.path("not a folder").string()));
    RecentFiles::add(folder.path16("pay.tlm"));
    EXPECT_TRUE(RecentFiles::files().empty());
}

// A fifo in the list's place is never opened: the menu opens at once, with
// no list, and the fifo stays as it is.
TEST_F(FreshConfiguration, AFifoInPlaceOfTheListIsNeverOpened) {
    const std::filesystem::path list = RecentFiles::settingsFile().toStdString();
    std::filesystem::create_directories(list.parent_path());
    ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
    FifoWatchdog watchdog(list);
    RecentFiles::add(folder.path16("pay.tlm"));
    const std::vector<std::u16string> files = RecentFiles::files();
    EXPECT_TRUE(watchdog.stop()) << "the list's fifo was opened";
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(std::filesystem::is_fifo(list));
}

// The window's menu, in two runs of the window one after the other.
class OpenRecent : public FreshConfiguration {
protected:
    OpenRecent() { QApplication::setQuitOnLastWindowClosed(false); }

    void save(const char* name, const char16_t* hours) {
        Calculator calculator;
        calculator.startUp();
        calculator.assign(Field::HoursPerDay, hours);
        ASSERT_TRUE(folder.write(name, WriteSettings(calculator)));
    }

    // The menu's entries as it shows them when it opens.
    static QList<QAction*> entries(MainWindow& window) {
        QMenu* menu = window.menu().openRecent;
        menu->popup(window.mapToGlobal(QPoint()));
        QList<QAction*> actions = menu->actions();
        menu->hide();
        return actions;
    }
    static QStringList captions(const QList<QAction*>& actions) {
        QStringList texts;
        for (const QAction* action : actions) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return texts;
    }
    QString path(const char* name) const { return q(folder.path16(name)); }
};

TEST_F(OpenRecent, ListsAcrossRunsAndDropsAFileThatIsGone) {
    ASSERT_NO_FATAL_FAILURE(save("seven.tlm", u"7.5"));
    ASSERT_NO_FATAL_FAILURE(save("eight.tlm", u"8.5"));
    {
        ScriptedDialogs dialogs;
        auto first = makeMainWindow(&dialogs);
        EXPECT_EQ(captions(entries(*first)), QStringList({"-", "Clear Recently Opened"}));
        dialogs.openAnswer = folder.path16("seven.tlm");
        first->menu().openSettings->trigger();
        // A file saved counts as one opened.
        dialogs.saveAnswer = folder.path16("saved.tlm");
        first->menu().saveSettings->trigger();
        dialogs.openAnswer = folder.path16("eight.tlm");
        first->menu().openSettings->trigger();
        // A file that could not be opened is not listed.
        dialogs.openAnswer = folder.path16("missing.tlm");
        first->menu().openSettings->trigger();
        ASSERT_EQ(dialogs.messages.size(), 1u);
    }
    ASSERT_TRUE(std::filesystem::remove(folder.path("seven.tlm")));

    ScriptedDialogs dialogs;
    auto second = makeMainWindow(&dialogs);
    QList<QAction*> actions = entries(*second);
    EXPECT_EQ(captions(actions), QStringList({path("eight.tlm"), path("saved.tlm"), path("seven.tlm"), "-",
                                              "Clear Recently Opened"}));
    EXPECT_TRUE(actions.back()->isEnabled());

    // The one that is gone: said so, taken off, the figures unchanged.
    actions[2]->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const FileMessages::Wording gone = FileMessages::wordingOf(dialogs.messages[0].report);
    EXPECT_EQ(gone.text, path("seven.tlm") + " is gone. It has been taken off the list of recent files.");
    EXPECT_EQ(gone.title, "Open Recent");
    EXPECT_EQ(q(second->calculator().text(Field::HoursPerDay)), "7");
    actions = entries(*second);
    EXPECT_EQ(captions(actions), QStringList({path("eight.tlm"), path("saved.tlm"), "-", "Clear Recently Opened"}));

    // One that is there opens as Open Settings opens it, and comes first.
    // (saved when the first run had seven.tlm open)
    actions[1]->trigger();
    EXPECT_EQ(q(second->calculator().text(Field::HoursPerDay)), "7.5");
    EXPECT_EQ(second->windowTitle(), "TLM1.3 - saved.tlm");
    actions = entries(*second);
    EXPECT_EQ(captions(actions), QStringList({path("saved.tlm"), path("eight.tlm"), "-", "Clear Recently Opened"}));
    actions[1]->trigger();
    EXPECT_EQ(q(second->calculator().text(Field::HoursPerDay)), "8.5");

    entries(*second).back()->trigger();
    actions = entries(*second);
    EXPECT_EQ(captions(actions), QStringList({"-", "Clear Recently Opened"}));
    EXPECT_FALSE(actions.back()->isEnabled());
}

// The folder Add's dialog starts in; the user cancels.
QString startFolderOfAdd(CompareWindow& compare) {
    QString folder;
    onNextModal([&](QWidget* modal) {
        auto* dialog = dialogAs<QFileDialog>(modal);
        if (dialog == nullptr) return;
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    QTest::mouseClick(compare.addButton(), Qt::LeftButton);
    return folder;
}

// Compare's Add starts in the folder of the file opened last.
TEST_F(OpenRecent, CompareAddStartsInTheFolderOfTheLastFile) {
    const DialogWatchdog watchdog;
    std::filesystem::create_directory(folder.path("offers"));
    RecentFiles::add(folder.path16("offers/better.tlm"));
    Calculator calculator;
    calculator.startUp();
    CompareWindow compare(calculator);
    EXPECT_EQ(startFolderOfAdd(compare), path("offers"));

    // Then in the folder of the file it added last.
    std::filesystem::create_directory(folder.path("older"));
    ASSERT_NO_FATAL_FAILURE(save("older/job.tlm", u"6"));
    onNextModal([&](QWidget* dialog) { typeFileName(dialog, path("older/job.tlm")); });
    QTest::mouseClick(compare.addButton(), Qt::LeftButton);
    ASSERT_EQ(compare.columnCount(), 2);
    EXPECT_EQ(startFolderOfAdd(compare), path("older"));
}

} // namespace
} // namespace tallimo::test
