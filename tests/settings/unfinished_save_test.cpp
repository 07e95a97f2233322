// What an open and a save make of the backup that a save in place leaves
// when it is killed: the states below are those a killed save leaves, made
// by hand (the crash tests of tests/robustness make them by killing saves).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "private_state_folder.h"
#include "settings/command_messages.h"
#include "settings_commands_test_support.h"
#include "throwaway_user.h"
#include "support/shown_title.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;

// The file as a save writing it in place leaves it: its first byte marked,
// as it stays until the rest is on disk.
std::string marked(std::string bytes) {
    bytes[0] = '\0';
    return bytes;
}

class UnfinishedSaveTest : public SettingsCommandsTest {
protected:
    UnfinishedSaveTest() {
        calculator.assign(Field::HoursPerDay, u"7.5");
        oldBytes = WriteSettings(calculator);
        oldFigures = RecordOf(calculator);
        calculator.assign(Field::HoursPerDay, u"6");
        calculator.assign(Field::TaxRate, u"31");
        newBytes = WriteSettings(calculator);
        newFigures = RecordOf(calculator);
        calculator.assign(Field::HoursPerDay, u"2"); // neither, before the open
        // The program names the backup after the file's path without links.
        root = fs::canonical(folder.root());
    }

    // The file "pay.tlm" with a second name, and its backup.
    void leave(const std::string& file, const std::string& backup, const fs::path& backupPath) {
        folder.write("pay.tlm", file);
        fs::create_hard_link(folder.path("pay.tlm"), folder.path("other.tlm"));
        std::ofstream(backupPath, std::ios::binary) << backup;
        ::chmod(backupPath.c_str(), 0600);
    }

    fs::path besideBackup() const { return root / ".pay.tlm.tallimo-backup"; }

    void expectWhole(const std::string& bytes) {
        EXPECT_TRUE(folder.read("pay.tlm") == bytes);
        EXPECT_TRUE(folder.read("other.tlm") == bytes);
    }

    std::string oldBytes;
    std::string newBytes;
    SettingsRecord oldFigures;
    SettingsRecord newFigures;
    fs::path root;
};

struct LeftStateCase {
    const char* name;
    std::function<std::string(const std::string& oldBytes, const std::string& newBytes)> file;
    bool restored; // else the file was whole, and stays as it is
};

void PrintTo(const LeftStateCase& c, std::ostream* out) { *out << c.name; }

class LeftState : public UnfinishedSaveTest, public ::testing::WithParamInterface<LeftStateCase> {};

// Open Settings takes the whole version: a file that reads whole stays, and
// its backup goes without a word; a file that does not is put back from the
// backup, under both its names, and the user is told.
TEST_P(LeftState, OpenGivesTheWholeOldOrNewFile) {
    const std::string file = GetParam().file(oldBytes, newBytes);
    leave(file, oldBytes, besideBackup());

    openFile("pay.tlm");

    if (GetParam().restored) {
        const ScriptedDialogs::Message restored{std::u16string(kFileRestoredMessage),
                                                std::u16string(kFileRestoredTitle), kMessageStyleInformation};
        EXPECT_EQ(dialogs.messages, std::vector{restored});
        EXPECT_EQ(calculator.text(Field::HoursPerDay), oldFigures.texts[indexOf(Field::HoursPerDay)]);
        expectWhole(oldBytes);
    } else {
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(RecordOf(calculator), ReadSettings(file).record);
        expectWhole(file);
    }
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - pay.tlm");
    EXPECT_FALSE(fs::exists(besideBackup()));
    EXPECT_EQ(folder.entryCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeftState,
    ::testing::Values(
        LeftStateCase{"KilledBeforeTheFirstWrite", [](const std::string& o, const std::string&) { return o; },
                      false},
        LeftStateCase{"KilledAfterTheMark", [](const std::string& o, const std::string&) { return marked(o); },
                      true},
        LeftStateCase{"KilledBeforeTheCut",
                      [](const std::string& o, const std::string& n) { return marked(n) + o.substr(n.size()); },
                      true},
        LeftStateCase{"KilledBeforeTheFirstByte", [](const std::string&, const std::string& n) { return marked(n); },
                      true},
        LeftStateCase{"KilledBeforeTheBackupWentAway", [](const std::string&, const std::string& n) { return n; },
                      false},
        LeftStateCase{"CutToNothing", [](const std::string&, const std::string&) { return std::string(); },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// The backup a save had to keep in the state folder is found there.
TEST_F(UnfinishedSaveTest, BackupInTheStateFolderIsPutBack) {
    const PrivateStateFolder state;
    fs::create_directories(state.path());
    std::string escaped;
    for (const char c : (root / "pay.tlm").string()) {
        escaped += c == '/' ? "%2F" : std::string(1, c);
    }
    leave(marked(newBytes), oldBytes, state.path() / (escaped + ".tallimo-backup"));

    openFile("pay.tlm");

    EXPECT_EQ(dialogs.texts(), std::vector<std::u16string>{std::u16string(kFileRestoredMessage)});
    expectWhole(oldBytes);
    EXPECT_TRUE(fs::is_empty(state.path()));
}

// A save finds the backup first and settles it as an open would: the file
// is whole again before its own backup is made, and only the new file
// remains.
TEST_F(UnfinishedSaveTest, SaveSettlesTheBackupFirst) {
    leave(marked(newBytes), oldBytes, besideBackup());
    const std::string bytes = WriteSettings(calculator);

    saveFile("pay.tlm");

    EXPECT_TRUE(dialogs.messages.empty());
    expectWhole(bytes);
    EXPECT_EQ(folder.entryCount(), 2);
}

// A file of another user beside the file, under the backup's name, is not
// taken for a backup: the file is left as it is and refused as damaged.
TEST_F(UnfinishedSaveTest, BackupOfAnotherUserIsNotTrusted) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    const std::string damaged = marked(newBytes);
    leave(damaged, oldBytes, besideBackup());
    ASSERT_EQ(::chown(besideBackup().c_str(), user->uid(), user->gid()), 0);

    openFile("pay.tlm");

    EXPECT_EQ(dialogs.texts(), std::vector<std::u16string>{std::u16string(kWrongVersionMessage)});
    expectWhole(damaged);
    EXPECT_TRUE(fs::exists(besideBackup()));
}

} // namespace
} // namespace tallimo
