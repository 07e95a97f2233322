// Saves killed before each of their calls to the disk, for every kind of
// save: a child process saves through the fault-injecting store, which kills
// it just before its n-th call, for n = 1, 2, ... until a save runs to its
// end. After every kill the file is opened as Open Settings (or tallimo
// --report) opens it, which must give the whole old or the whole new figures
// and leave that whole file on disk under every name, with no backup and no
// part of a file left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculator_invariants.h"
#include "faulty_file_store.h"
#include "private_state_folder.h"
#include "settings/settings_commands.h"
#include "settings/settings_format.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

extern char** environ;

namespace tallimo {
namespace {

namespace fs = std::filesystem;

// A settings file whose statistics text has the given length, so that two
// versions can be longer, shorter or as long as each other.
std::string settingsFile(std::u16string_view hoursPerDay, std::size_t statisticsLength) {
    SettingsRecord record;
    record.texts[indexOf(Field::HoursPerDay)] = hoursPerDay;
    record.texts[indexOf(Field::DaysPerWeek)] = u"5";
    record.texts[indexOf(Field::TaxRate)] = u"30";
    record.texts[indexOf(Field::Statistics)] = std::u16string(statisticsLength, u'x');
    return EncodeSettings(record);
}

enum class Kind {
    Rename,              // a plain file, replaced by a new one
    RenameThroughLink,   // the file behind a link
    InPlace,             // a file with a second name
    InPlaceClosedFolder, // a folder that takes no new file: the backup goes to the state folder
};

struct CrashCase {
    const char* name;
    Kind kind;
    std::size_t oldLength;
    std::size_t newLength;
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class KilledSave : public ::testing::TestWithParam<CrashCase> {
protected:
    KilledSave()
        : oldBytes(settingsFile(u"7", GetParam().oldLength)), newBytes(settingsFile(u"8", GetParam().newLength)),
          path(folder.path("pay.tlm")) {}

    // The old file as the save finds it.
    void prepare() {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.root())) {
            fs::remove_all(entry.path());
        }
        switch (GetParam().kind) {
        case Kind::RenameThroughLink:
            folder.write("real.tlm", oldBytes);
            fs::create_symlink("real.tlm", path);
            break;
        case Kind::InPlace:
            folder.write("pay.tlm", oldBytes);
            fs::create_hard_link(path, folder.path("other.tlm"));
            break;
        default:
            folder.write("pay.tlm", oldBytes);
        }
    }

    FaultyFileStore store() const {
        FaultyFileStore files;
        if (GetParam().kind == Kind::InPlaceClosedFolder) {
            files.folderWithoutNewFiles = fs::canonical(folder.root()).string();
        }
        return files;
    }

    // Runs work in a child process with a store that kills it before its
    // n-th call to the disk; true when the work ran to its end.
    bool killedAt(int n, const std::function<bool(FaultyFileStore&)>& work) {
        const pid_t child = ::fork();
        if (child == 0) {
            FaultyFileStore files = store();
            files.killingCall = n;
            ::_exit(work(files) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            return false;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work failed at call " << n;
        return true;
    }

    bool saveKilledAt(int n) {
        return killedAt(n, [&](FaultyFileStore& files) { return files.writeFile(path.u16string(), newBytes).written; });
    }

    // Opens the file as Open Settings opens it; any message but the one of
    // a file put back from its backup fails.
    void open(FileStore& files) {
        Calculator calculator;
        calculator.startUp();
        ScriptedDialogs dialogs;
        dialogs.openAnswer = path.u16string();
        SettingsCommands(calculator, dialogs, &files).openSettings();
        for (const FileReport::Event event : dialogs.events()) {
            EXPECT_EQ(event, FileReport::Event::Restored);
        }
        const KeptInputs inputs = InputsOf(calculator);
        EXPECT_TRUE(inputs == InputsOf(ReadSettings(oldBytes).record) ||
                    inputs == InputsOf(ReadSettings(newBytes).record))
            << Describe(inputs);
    }

    // The file holds one version whole under every name, and nothing but a
    // new file that never got to replace it lies beside it, whole.
    void expectWholeFile() {
        const std::string now = fs::exists(folder.path("real.tlm")) ? folder.read("real.tlm") : folder.read("pay.tlm");
        EXPECT_TRUE(now == oldBytes || now == newBytes) << now.size() << " bytes that are neither version";
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.root())) {
            const std::string name = entry.path().filename().string();
            if (name == "pay.tlm" || name == "real.tlm") {
                continue;
            }
            if (name == "other.tlm") {
                EXPECT_TRUE(folder.read(name) == now) << "the second name holds another version";
            } else {
                // Only the new file under its temporary name, which the next
                // save removes.
                EXPECT_TRUE(name.starts_with(".tallimo-")) << name << " is left";
                fs::remove(entry.path());
            }
        }
        if (fs::exists(state.path())) {
            EXPECT_TRUE(fs::is_empty(state.path())) << "a backup is left in the state folder";
        }
    }

    const PrivateStateFolder state;
    TempFolder folder;
    const std::string oldBytes;
    const std::string newBytes;
    const fs::path path;
};

TEST_P(KilledSave, LeavesTheWholeOldOrNewFileAfterEveryStep) {
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE("killed before call " + std::to_string(n));
        prepare();
        if (saveKilledAt(n)) {
            break;
        }
        SystemFileStore files;
        open(files);
        expectWholeFile();
        ASSERT_FALSE(HasFailure());
    }
    expectWholeFile();
    EXPECT_TRUE(folder.read(GetParam().kind == Kind::RenameThroughLink ? "real.tlm" : "pay.tlm") == newBytes);
    EXPECT_GT(n, 3) << "the save made fewer calls than any save makes";
    RecordProperty("calls", n - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KilledSave,
    ::testing::Values(CrashCase{"Rename", Kind::Rename, 2900, 3033},
                      CrashCase{"RenameThroughLink", Kind::RenameThroughLink, 2900, 3033},
                      CrashCase{"RenameShrinking", Kind::Rename, 3033, 2900},
                      CrashCase{"InPlaceGrowing", Kind::InPlace, 2900, 3033},
                      CrashCase{"InPlaceShrinking", Kind::InPlace, 3033, 2900},
                      CrashCase{"InPlaceSameLength", Kind::InPlace, 3000, 3000},
                      CrashCase{"InPlaceClosedFolderGrowing", Kind::InPlaceClosedFolder, 2900, 3033},
                      CrashCase{"InPlaceClosedFolderShrinking", Kind::InPlaceClosedFolder, 3033, 2900}),
    [](const auto& info) { return std::string(info.param.name); });

class KilledRecovery : public KilledSave {
protected:
    // The files a killed save left: the file and its backup, by path.
    std::vector<std::pair<fs::path, std::string>> leftFiles() const {
        std::vector<std::pair<fs::path, std::string>> files{{path, folder.read("pay.tlm")}};
        if (fs::exists(state.path())) {
            for (const fs::directory_entry& entry : fs::directory_iterator(state.path())) {
                std::ifstream in(entry.path(), std::ios::binary);
                files.emplace_back(entry.path(), std::string(std::istreambuf_iterator<char>(in), {}));
            }
        }
        return files;
    }

    static void putBack(const std::vector<std::pair<fs::path, std::string>>& files) {
        for (const auto& [where, bytes] : files) {
            std::ofstream(where, std::ios::binary) << bytes;
        }
    }
};

// Putting a file back is itself killed at every step: the backup stays until
// the file is whole again, so the next open still gives a whole version.
TEST_P(KilledRecovery, LeavesTheBackupUntilTheFileIsWhole) {
    int recoveries = 0;
    for (int n = 1;; ++n) {
        prepare();
        if (saveKilledAt(n)) {
            break;
        }
        const std::vector<std::pair<fs::path, std::string>> left = leftFiles();
        if (left.size() == 1) {
            continue; // no backup: nothing to put back
        }
        for (int m = 1;; ++m) {
            SCOPED_TRACE("save killed before call " + std::to_string(n) + ", its recovery before call " +
                         std::to_string(m));
            putBack(left);
            const bool opened = killedAt(m, [&](FaultyFileStore& files) {
                open(files);
                return true;
            });
            SystemFileStore files;
            open(files);
            expectWholeFile();
            ASSERT_FALSE(HasFailure());
            if (opened) {
                recoveries += m > 1 ? 1 : 0;
                break;
            }
        }
    }
    EXPECT_GT(recoveries, 0) << "no kill left a file to put back";
}

// A folder that takes no new file: the file has one name, and its backup
// lies in the state folder.
INSTANTIATE_TEST_SUITE_P(Table, KilledRecovery,
                         ::testing::Values(CrashCase{"InPlaceClosedFolderShrinking", Kind::InPlaceClosedFolder,
                                                     3033, 2900}),
                         [](const auto& info) { return std::string(info.param.name); });

// What `tallimo --report --json FILE` prints, and how it ended.
struct Report {
    int status = -1;
    std::string out;
};

Report runReport(const fs::path& file) {
    int out[2];
    if (::pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = TALLIMO_PROGRAM;
    std::string report = "--report";
    std::string json = "--json";
    std::string target = file.string();
    char* argv[] = {program.data(), report.data(), json.data(), target.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    Report result;
    char buffer[4096];
    for (ssize_t got; spawned == 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        result.out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

class KilledSaveReported : public KilledSave {};

// A save that dies in place, at any step (between the write and the cut
// among them), then reported on: the report shows the old or the new
// figures, and the file then holds them whole.
TEST_P(KilledSaveReported, ReportGivesTheWholeOldOrNewFigures) {
    int reported = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed before call " + std::to_string(n));
        prepare();
        if (saveKilledAt(n)) {
            break;
        }
        const Report report = runReport(path);
        EXPECT_EQ(report.status, 0);
        const bool oldFigures = report.out.find("\"hours-per-day\": \"7\"") != std::string::npos;
        const bool newFigures = report.out.find("\"hours-per-day\": \"8\"") != std::string::npos;
        EXPECT_TRUE(oldFigures != newFigures) << report.out;
        EXPECT_TRUE(folder.read("pay.tlm") == (newFigures ? newBytes : oldBytes));
        expectWholeFile();
        ASSERT_FALSE(HasFailure());
        ++reported;
    }
    EXPECT_GT(reported, 5);
}

INSTANTIATE_TEST_SUITE_P(Table, KilledSaveReported,
                         ::testing::Values(CrashCase{"InPlaceShrinking", Kind::InPlace, 3033, 2900}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo
