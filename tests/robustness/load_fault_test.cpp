#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "calculator_invariants.h"
#include "fifo_peer.h"
#include "support/fifo_watchdog.h"
#include "settings_commands_test_support.h"
#include "support/shown_title.h"

extern char** environ;

namespace tallimo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

ScriptedDialogs::Message message(FileReport::Event event, std::u16string_view reason = {}) {
    return {{event, std::u16string(reason)}, MessageStyle::Information};
}

void makeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

struct RefusedPathCase {
    const char* name;
    std::function<std::u16string(TempFolder&)> prepare; // returns the path to open
    FileReport::Event told = FileReport::Event::FileNotFound;
};

void PrintTo(const RefusedPathCase& c, std::ostream* out) { *out << c.name; }

class RefusedPath : public SettingsCommandsTest, public ::testing::WithParamInterface<RefusedPathCase> {};

// A path that names no ordinary file is refused as what it is; nothing is
// read from it, so a fifo or a device never holds the load up.
TEST_P(RefusedPath, IsRefusedAndChangesNothing) {
    dialogs.openAnswer = GetParam().prepare(folder);
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    commands.openSettings();

    EXPECT_EQ(dialogs.messages, std::vector{message(GetParam().told)});
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPath,
    ::testing::Values(
        RefusedPathCase{"Folder",
                        [](TempFolder& folder) {
                            fs::create_directory(folder.path("pay.tlm"));
                            return folder.path16("pay.tlm");
                        },
                        FileReport::Event::Folder},
        RefusedPathCase{"Fifo",
                        [](TempFolder& folder) {
                            makeFifo(folder.path("pay.tlm"));
                            return folder.path16("pay.tlm");
                        },
                        FileReport::Event::NotOrdinary},
        RefusedPathCase{"Device", [](TempFolder&) { return std::u16string(u"/dev/zero"); },
                        FileReport::Event::NotOrdinary},
        RefusedPathCase{"LinkToADevice",
                        [](TempFolder& folder) {
                            fs::create_symlink("/dev/zero", folder.path("pay.tlm"));
                            return folder.path16("pay.tlm");
                        },
                        FileReport::Event::NotOrdinary},
        RefusedPathCase{"MissingNameOutsideWindows1252",
                        [](TempFolder& folder) {
                            return folder.root().u16string() + u"/\u03A9\u03BC\u03AD\u03B3\u03B1 \U0001F600.tlm";
                        }},
        // Six hundred bytes on disk: longer than a file name may be.
        RefusedPathCase{"NameTooLongForTheFileSystem",
                        [](TempFolder& folder) {
                            return folder.root().u16string() + u"/" + std::u16string(196, u'\u20AC') + u".tlm";
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpecialFileCase {
    const char* name;
    std::function<fs::path(TempFolder&)> prepare; // returns the path to read
    FileReadResult::Status status = FileReadResult::Status::NotOrdinary;
};

void PrintTo(const SpecialFileCase& c, std::ostream* out) { *out << c.name; }

class SpecialFile : public ::testing::TestWithParam<SpecialFileCase> {
protected:
    TempFolder folder;
    SystemFileStore store;
};

// The file layer itself refuses what is not an ordinary file, without
// waiting for a writer or reading a device that never ends.
TEST_P(SpecialFile, IsRefusedUnread) {
    const fs::path path = GetParam().prepare(folder);
    FifoWatchdog watchdog(fs::is_fifo(path) ? path : folder.path("no fifo"));

    const FileReadResult read = store.readFile(path.u16string(), kSettingsFileLimit);

    EXPECT_TRUE(watchdog.stop()) << "the read waited on the fifo until the test released it";
    EXPECT_EQ(read.status, GetParam().status);
    EXPECT_TRUE(read.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpecialFile,
    ::testing::Values(SpecialFileCase{"Fifo",
                                      [](TempFolder& folder) {
                                          makeFifo(folder.path("pay.tlm"));
                                          return folder.path("pay.tlm");
                                      }},
                      SpecialFileCase{"EndlessDevice", [](TempFolder&) { return fs::path("/dev/zero"); }},
                      SpecialFileCase{"LinkToADevice",
                                      [](TempFolder& folder) {
                                          fs::create_symlink("/dev/urandom", folder.path("pay.tlm"));
                                          return folder.path("pay.tlm");
                                      }},
                      SpecialFileCase{"Folder",
                                      [](TempFolder& folder) {
                                          fs::create_directory(folder.path("pay.tlm"));
                                          return folder.path("pay.tlm");
                                      },
                                      FileReadResult::Status::Folder}),
    [](const auto& info) { return std::string(info.param.name); });

// The file system as it is, except that right after the command has chosen
// the path, something else takes the file's place.
class SwappedBeforeTheRead : public SystemFileStore {
public:
    std::function<void()> swap;

    FileReadResult readFile(const std::u16string& path, std::size_t limit) override {
        swap();
        return SystemFileStore::readFile(path, limit);
    }
};

struct SwapCase {
    const char* name;
    std::function<void(const fs::path&)> swap; // replaces the file at the path
    FileReport::Event told = FileReport::Event::NotOrdinary;
};

void PrintTo(const SwapCase& c, std::ostream* out) { *out << c.name; }

class SwappedFile : public SettingsCommandsTest, public ::testing::WithParamInterface<SwapCase> {};

// The path is looked up once, and what is found there is opened only when it
// is an ordinary file: nothing waits, and a program waiting to write into a
// fifo is not woken.
TEST_P(SwappedFile, IsRefusedAndChangesNothing) {
    const fs::path path = folder.path("pay.tlm");
    folder.write("pay.tlm", WriteSettings(calculator));
    calculator.assign(Field::HoursPerDay, u"6");
    makeFifo(folder.path("fifo"));
    FifoPeer writer(folder.path("fifo"), FifoPeer::End::Writer);
    SwappedBeforeTheRead swapping;
    swapping.swap = [&] {
        fs::remove(path);
        GetParam().swap(path);
    };
    SettingsCommands swappingCommands(calculator, dialogs, &swapping);
    dialogs.openAnswer = path.u16string();
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);
    FifoWatchdog watchdog(path);

    swappingCommands.openSettings();

    EXPECT_TRUE(watchdog.stop()) << "the load waited on the fifo until the test released it";
    EXPECT_FALSE(writer.woken());
    EXPECT_EQ(dialogs.messages, std::vector{message(GetParam().told)});
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwappedFile,
    ::testing::Values(SwapCase{"ByAFifo", [](const fs::path& path) { fs::create_hard_link(path.parent_path() / "fifo", path); }},
                      SwapCase{"ByALinkToAFifo", [](const fs::path& path) { fs::create_symlink("fifo", path); }},
                      SwapCase{"ByALinkToADevice",
                               [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
                      SwapCase{"ByAFolder", [](const fs::path& path) { fs::create_directory(path); },
                               FileReport::Event::Folder}),
    [](const auto& info) { return std::string(info.param.name); });

// The calls naming files that `tallimo --report FILE` makes, as strace sees
// them, or nothing when strace cannot be run.
std::optional<std::string> fileCallsOfReport(const fs::path& file, const fs::path& log) {
    // The leak check of a sanitizer build cannot run under strace.
    std::vector<std::string> arguments = {"strace", "-f", "-qq", "-e", "trace=%file", "-o", log.string(),
                                          "-E", "ASAN_OPTIONS=detect_leaks=0", TALLIMO_PROGRAM, "--report",
                                          file.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, "strace", &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    std::ifstream in(log);
    std::ostringstream calls;
    calls << in.rdbuf();
    return calls.str();
}

// Opening a file looks its name up once: one open, which neither reads nor
// wakes anything (O_PATH), and no other call that names it.
TEST(OpenOnce, OpeningAFileLooksItsNameUpOnce) {
    TempFolder folder;
    Calculator calculator;
    calculator.startUp();
    folder.write("pay.tlm", WriteSettings(calculator));
    const std::optional<std::string> calls = fileCallsOfReport(folder.path("pay.tlm"), folder.path("strace.log"));
    if (!calls) {
        GTEST_SKIP() << "needs strace (package strace) to run the program";
    }
    // The name as the first name a call is given (a readlink may answer with it).
    const std::string name = "\"" + folder.path("pay.tlm").string() + "\"";
    std::istringstream lines(*calls);
    std::vector<std::string> naming;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find('"');
        if (first != std::string::npos && line.compare(first, name.size(), name) == 0 &&
            line.find("execve(") == std::string::npos) {
            naming.push_back(line);
        }
    }
    ASSERT_EQ(naming.size(), 1u) << *calls;
    EXPECT_NE(naming[0].find("openat("), std::string::npos) << naming[0];
    EXPECT_NE(naming[0].find("O_PATH"), std::string::npos) << naming[0];
}

class UnusualName : public SettingsCommandsTest, public ::testing::WithParamInterface<std::u16string> {};

// Names that the file's 8-bit character set cannot hold, and long names, are
// saved and opened as given and shown in the title whole.
TEST_P(UnusualName, SavesAndOpensAgain) {
    const std::u16string path = folder.root().u16string() + u"/" + GetParam();
    calculator.assign(Field::HoursPerDay, u"7.5");
    calculator.assign(Field::TaxRate, u"22");
    const KeptInputs saved = InputsOf(calculator);
    dialogs.saveAnswer = path;
    commands.saveSettings();
    ASSERT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(fs::is_regular_file(fs::path(path)));

    calculator.assign(Field::HoursPerDay, u"6");
    calculator.assign(Field::TaxRate, u"30");
    dialogs.openAnswer = path;
    commands.openSettings();

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(InputsOf(calculator), saved);
    EXPECT_EQ(shownTitle(calculator), u"TLM1.3 - " + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, UnusualName,
                         ::testing::Values(u"\u03A9\u03BC\u03AD\u03B3\u03B1 \u65E5\u672C \U0001F600 \u0101.tlm",
                                           std::u16string(196, u'n') + u".tlm",
                                           std::u16string(80, u'\u00E9') + u".tlm"),
                         [](const auto& info) { return "Name" + std::to_string(info.index); });

TEST_F(SettingsCommandsTest, NameTooLongForTheFileSystemIsNotSaved) {
    const std::u16string path = folder.root().u16string() + u"/" + std::u16string(196, u'\u20AC') + u".tlm";
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);
    dialogs.saveAnswer = path;

    commands.saveSettings();

    EXPECT_EQ(dialogs.messages, std::vector{message(FileReport::Event::SaveFailed, u"File name too long")});
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
    EXPECT_EQ(folder.entryCount(), 0);
}

// Loads of a file that another program keeps changing: each load takes the
// whole of one version, or shows its message and changes nothing.
class ChangingFile : public SettingsCommandsTest {
protected:
    static constexpr int kLoads = 60;

    // A file of about a megabyte, so that reading it takes many steps.
    static std::string largeFile(std::u16string_view hours, bool offTax) {
        SettingsRecord record;
        record.texts[indexOf(Field::HoursPerDay)] = hours;
        record.texts[indexOf(Field::DaysPerWeek)] = u"5";
        record.texts[indexOf(Field::Statistics)] = std::u16string(150'000, u'x');
        record.texts[indexOf(Field::TaxRate)] = u"30";
        record.offTax = offTax;
        return EncodeSettings(record);
    }

    // Loads again and again while the writer runs; before each load the user
    // edits the hours so that a load that changed anything would show.
    template <typename Check>
    void loadWhile(const std::function<void(const std::atomic<bool>&)>& writer, Check check) {
        std::atomic<bool> stop = false;
        std::thread writing([&] { writer(stop); });
        int whole = 0;
        for (int i = 0; i < kLoads; ++i) {
            calculator.assign(Field::HoursPerDay, u"6");
            dialogs.messages.clear();
            const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);
            dialogs.openAnswer = folder.path16("pay.tlm");
            commands.openSettings();
            check(before);
            whole += dialogs.messages.empty() ? 1 : 0;
            ASSERT_FALSE(HasFailure()) << "load " << i;
        }
        stop = true;
        writing.join();
        RecordProperty("whole loads", whole);
    }
};

TEST_F(ChangingFile, ReplacedOverAndOverGivesOneVersionWhole) {
    const std::string versions[2] = {largeFile(u"7", false), largeFile(u"8", true)};
    folder.write("pay.tlm", versions[0]);
    KeptInputs expected[2];
    for (int v = 0; v < 2; ++v) {
        expected[v] = InputsOf(ReadSettings(versions[v]).record);
    }
    loadWhile(
        [&](const std::atomic<bool>& stop) {
            SystemFileStore otherProgram;
            for (int v = 1; !stop; v = 1 - v) {
                otherProgram.writeFile(folder.path16("pay.tlm"), versions[v]);
            }
        },
        [&](const CalculatorSnapshot&) {
            EXPECT_TRUE(dialogs.messages.empty());
            const KeptInputs loaded = InputsOf(calculator);
            EXPECT_TRUE(loaded == expected[0] || loaded == expected[1]) << Describe(loaded);
        });
}

TEST_F(ChangingFile, RewrittenInPlaceGivesTheWholeFileOrTheDamagedMessage) {
    const std::string bytes = largeFile(u"7", true);
    folder.write("pay.tlm", bytes);
    const KeptInputs whole = InputsOf(ReadSettings(bytes).record);
    loadWhile(
        [&](const std::atomic<bool>& stop) {
            // Cut to nothing, then written again piece by piece.
            constexpr std::size_t kPiece = 16 * 1024;
            while (!stop) {
                const int fd = ::open(folder.path("pay.tlm").c_str(), O_WRONLY | O_TRUNC);
                for (std::size_t at = 0; fd >= 0 && at < bytes.size() && !stop; at += kPiece) {
                    const std::size_t piece = std::min(kPiece, bytes.size() - at);
                    if (::write(fd, bytes.data() + at, piece) != static_cast<ssize_t>(piece)) {
                        break;
                    }
                }
                if (fd >= 0) {
                    ::close(fd);
                }
                std::this_thread::sleep_for(5ms); // now and then a load finds it whole
            }
        },
        [&](const CalculatorSnapshot& before) {
            if (dialogs.messages.empty()) {
                EXPECT_EQ(InputsOf(calculator), whole);
            } else {
                EXPECT_EQ(dialogs.messages, std::vector{message(FileReport::Event::Damaged)});
                EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
            }
        });
}

} // namespace
} // namespace tallimo
