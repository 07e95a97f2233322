// What an open and a save make of the backup that a save in place leaves
// when it is killed: the states below are those a killed save leaves, made
// by hand (the crash tests of tests/robustness make them by killing saves).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "private_state_folder.h"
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

std::string readAt(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
        const ScriptedDialogs::Message restored{{FileReport::Event::Restored}, MessageStyle::Information};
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
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForeignStateCase {
    const char* name;
    std::function<std::string(const std::string& newBytes)> file;
    std::function<std::string(const std::string& oldBytes)> backup;
};

void PrintTo(const ForeignStateCase& c, std::ostream* out) { *out << c.name; }

class ForeignState : public UnfinishedSaveTest, public ::testing::WithParamInterface<ForeignStateCase> {};

// Only a file that a save of this program left unfinished gets its backup
// back, and only a backup that holds a file: anything else stays as it is,
// the file and the backup, for the user to choose from, and the open and
// the save say where the backup is.
TEST_P(ForeignState, OpenAndSaveLeaveTheFileAndTheBackup) {
    const std::string file = GetParam().file(newBytes);
    const std::string backup = GetParam().backup(oldBytes);
    leave(file, backup, besideBackup());
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    openFile("pay.tlm");
    saveFile("pay.tlm");

    const std::vector<std::u16string> backups{besideBackup().u16string()};
    EXPECT_EQ(dialogs.messages,
              (std::vector<ScriptedDialogs::Message>{{{FileReport::Event::BackupKept, {}, backups}},
                                                     {{FileReport::Event::SaveBlockedByBackup, {}, backups}}}));
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
    expectWhole(file);
    EXPECT_TRUE(readAt(besideBackup()) == backup);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignState,
    ::testing::Values(
        ForeignStateCase{"NewerVersion",
                         [](const std::string& n) {
                             std::string newer = n;
                             newer.replace(newer.find("Version:001003"), 14, "Version:001004");
                             return newer;
                         },
                         [](const std::string& o) { return o; }},
        ForeignStateCase{"EditedByHand", [](const std::string& n) { return n.substr(0, n.size() / 2); },
                         [](const std::string& o) { return o; }},
        ForeignStateCase{"CutToNothing", [](const std::string&) { return std::string(); },
                         [](const std::string& o) { return o; }},
        ForeignStateCase{"EmptyBackup", [](const std::string& n) { return marked(n); },
                         [](const std::string&) { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A save in place in another program, held with the file marked and its
// backup on disk, until the test lets it finish or lets it go on to die
// before it writes the file's first byte.
class HeldSave {
public:
    HeldSave(const fs::path& file, const std::string& bytes) {
        int held[2];
        int go[2];
        if (::pipe(held) != 0 || ::pipe(go) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            FaultyFileStore store;
            store.beforeTruncate = [&] {
                char byte = 'h';
                [[maybe_unused]] ssize_t done = ::write(held[1], &byte, 1);
                done = ::read(go[0], &byte, 1);
                if (byte == 'k') {
                    // The cut, its flush, then the first byte.
                    store.killingCall = store.diskCalls + 3;
                }
            };
            ::_exit(store.writeFile(file.u16string(), bytes).written ? 0 : 1);
        }
        ::close(held[1]);
        ::close(go[0]);
        char byte = 0;
        heldNow_ = child_ > 0 && ::read(held[0], &byte, 1) == 1;
        ::close(held[0]);
        go_ = go[1];
    }
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;
    ~HeldSave() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        ::close(go_);
    }

    bool held() const { return heldNow_; }
    void goOn(bool toDie) const {
        const char byte = toDie ? 'k' : 'g';
        [[maybe_unused]] const ssize_t done = ::write(go_, &byte, 1);
    }
    // The child's exit status, or -1 when it was killed.
    int status() {
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t child_ = -1;
    int go_ = -1;
    bool heldNow_ = false;
};

struct HeldSaveCase {
    const char* name;
    bool killed; // the other program dies in its save, else it finishes
    bool open;   // this program opens the file, else it saves over it
};

void PrintTo(const HeldSaveCase& c, std::ostream* out) { *out << c.name; }

class SaveInAnotherProgram : public UnfinishedSaveTest, public ::testing::WithParamInterface<HeldSaveCase> {};

// An open or a save while another program saves the same file in place
// waits for it: neither takes its live backup for a left-over one. What the
// other program left is then settled, and the file holds a whole version
// under both its names.
TEST_P(SaveInAnotherProgram, IsWaitedFor) {
    leave(oldBytes, "", besideBackup());
    fs::remove(besideBackup());
    HeldSave other(root / "pay.tlm", newBytes);
    ASSERT_TRUE(other.held());
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.goOn(GetParam().killed);
    });

    if (GetParam().open) {
        openFile("pay.tlm");
    } else {
        saveFile("pay.tlm");
    }
    later.join();

    EXPECT_EQ(other.status(), GetParam().killed ? -1 : 0);
    // Only an open that puts the old file back says so.
    EXPECT_EQ(dialogs.messages.size(), GetParam().open && GetParam().killed ? 1u : 0u);
    const std::string saved = GetParam().open ? (GetParam().killed ? oldBytes : newBytes) : WriteSettings(calculator);
    expectWhole(saved);
    EXPECT_EQ(RecordOf(calculator), ReadSettings(saved).record);
    EXPECT_EQ(folder.entryCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveInAnotherProgram,
                         ::testing::Values(HeldSaveCase{"OpenWhileItFinishes", false, true},
                                           HeldSaveCase{"OpenWhileItIsKilled", true, true},
                                           HeldSaveCase{"SaveWhileItFinishes", false, false},
                                           HeldSaveCase{"SaveWhileItIsKilled", true, false}),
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

    EXPECT_EQ(dialogs.events(), std::vector{FileReport::Event::Restored});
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

    ASSERT_EQ(dialogs.events(), std::vector{FileReport::Event::NoBackup});
    EXPECT_EQ(dialogs.messages[0].report.paths.front(), besideBackup().u16string());
    expectWhole(damaged);
    EXPECT_TRUE(fs::exists(besideBackup()));
}

} // namespace
} // namespace tallimo
