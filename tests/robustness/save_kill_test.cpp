#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "large_settings.h"
#include "settings/settings_format.h"
#include "settings/system_file_store.h"
#include "support/temp_folder.h"

extern char** environ;

namespace tallimo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string largeFile(int version) {
    Calculator calculator;
    calculator.startUp();
    MakeLargeVersion(calculator, version);
    return WriteSettings(calculator);
}

// Starts the helper that saves the given version to the path.
pid_t startSave(const fs::path& path, int version) {
    std::string program = TALLIMO_SAVE_CHILD;
    std::string target = path.string();
    std::string versionText = std::to_string(version);
    char* argv[] = {program.data(), target.data(), versionText.data(), nullptr};
    pid_t pid = -1;
    EXPECT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// A save killed at any moment leaves the old file or the new one, whole:
// never a mix, a cut-off file or no file at all. Fifty saves of about a
// megabyte each are killed after a random time spread over what a whole save
// takes; each must leave one of the two versions.
TEST(KilledSave, LeavesTheOldOrTheNewFileWhole) {
    TempFolder folder;
    const fs::path path = folder.path("pay.tlm");
    const std::string versions[3] = {largeFile(0), largeFile(1), largeFile(2)};

    const Clock::time_point start = Clock::now();
    const int status = waitFor(startSave(path, 0));
    const auto wholeSave = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the helper could not save";
    ASSERT_TRUE(folder.read("pay.tlm") == versions[0]);

    std::mt19937 random(50);
    int current = 0;
    int replaced = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const int next = current == 1 ? 2 : 1;
        const pid_t pid = startSave(path, next);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (wholeSave.count() * 5 / 4 + 1)));
        ::kill(pid, SIGKILL);
        waitFor(pid);

        const std::string now = folder.read("pay.tlm");
        ASSERT_TRUE(now == versions[current] || now == versions[next])
            << "kill " << kill << " left " << now.size() << " bytes that are neither version";
        if (now == versions[next]) {
            current = next;
            ++replaced;
        }
        // What a killed save leaves beside the file under a hidden name is
        // gone once the file is next opened.
        SystemFileStore().readFile(path.u16string(), kSettingsFileLimit);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.root())) {
            ASSERT_EQ(entry.path(), path) << "kill " << kill << " left " << entry.path().filename();
        }
    }
    RecordProperty("replaced", replaced);
}

} // namespace
} // namespace tallimo
