// What the window shows while a settings file loads: only where the load
// ends, each control written once, whatever the file held.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>
#include <map>

#include "settings/settings_format.h"
#include "widget_test_support.h"

namespace tallimo::test {
namespace {

class MainWindowLoadTest : public testing::Test {
protected:
    // A file whose statistics text is one long line, which the load then
    // works out afresh, and whose inputs differ from the window's.
    QString writeCraftedFile(std::size_t statisticsLength) {
        SettingsRecord record;
        for (const Field field : kAllFields) {
            record.texts[indexOf(field)] = u"3";
        }
        record.texts[indexOf(Field::HoursPerDay)] = u"7.5";
        record.texts[indexOf(Field::TaxRate)] = u"25";
        record.texts[indexOf(Field::Statistics)] = std::u16string(statisticsLength, u'x');
        const QString path = folder.filePath(QStringLiteral("crafted.tlm"));
        std::ofstream(path.toStdString(), std::ios::binary) << EncodeSettings(record);
        return path;
    }

    // Counts the writes to every box and to the statistics text.
    void spyOnEveryControl() {
        for (const Field field : kAllFields) {
            if (QLineEdit* box = mainWindow->widgets().box(field)) {
                spies.emplace(indexOf(field), std::make_unique<QSignalSpy>(box, &QLineEdit::textChanged));
            }
        }
        spies.emplace(indexOf(Field::Statistics),
                      std::make_unique<QSignalSpy>(mainWindow->widgets().statisticsBox,
                                                   &QTextEdit::textChanged));
    }

    void expectEachControlWrittenAtMostOnce() {
        for (const auto& [index, spy] : spies) {
            EXPECT_LE(spy->count(), 1) << "field " << index;
        }
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> mainWindow = makeMainWindow(&dialogs);
    std::map<int, std::unique_ptr<QSignalSpy>> spies;
};

TEST_F(MainWindowLoadTest, OpenSettingsShowsOnlyWhereTheLoadEnds) {
    dialogs.openAnswer = writeCraftedFile(20'000).toStdU16String();
    spyOnEveryControl();

    mainWindow->menu().openSettings->trigger();

    ASSERT_TRUE(dialogs.messages.empty());
    expectEachControlWrittenAtMostOnce();
    EXPECT_EQ(spies.at(indexOf(Field::Statistics))->count(), 1);
    EXPECT_FALSE(shownText(*mainWindow, "TextWorkStat").contains(QStringLiteral("xxx")));
    EXPECT_EQ(shownText(*mainWindow, "wInp0"), "7.5");
    EXPECT_EQ(shownText(*mainWindow, "Text2"), "25");
    EXPECT_EQ(mainWindow->windowTitle(), "TLM1.3 - crafted.tlm");
}

TEST_F(MainWindowLoadTest, FileNamedOnTheCommandLineShowsOnlyWhereTheLoadEnds) {
    const QString path = writeCraftedFile(20'000);
    spyOnEveryControl();

    mainWindow->openSettingsFile(path);

    ASSERT_TRUE(dialogs.messages.empty());
    expectEachControlWrittenAtMostOnce();
    EXPECT_FALSE(shownText(*mainWindow, "TextWorkStat").contains(QStringLiteral("xxx")));
    EXPECT_EQ(shownText(*mainWindow, "wInp0"), "7.5");
}

// A box takes as long a text as a settings file keeps, and no longer: what
// the user pastes there is saved in a file that opens again.
TEST_F(MainWindowLoadTest, BoxesTakeTheLongestTextAFileKeeps) {
    for (const Field field : kAllFields) {
        if (QLineEdit* box = mainWindow->widgets().box(field)) {
            EXPECT_EQ(box->maxLength(), static_cast<int>(kFieldTextLimit)) << indexOf(field);
        }
    }
    SettingsRecord record;
    record.texts[indexOf(Field::TaxRate)] = u"30" + std::u16string(kFieldTextLimit - 2, u' ');
    const QString path = folder.filePath(QStringLiteral("long.tlm"));
    std::ofstream(path.toStdString(), std::ios::binary) << EncodeSettings(record);

    mainWindow->openSettingsFile(path);

    ASSERT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(shownText(*mainWindow, "Text2").size(), static_cast<qsizetype>(kFieldTextLimit));
}

} // namespace
} // namespace tallimo::test
