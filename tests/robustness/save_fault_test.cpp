#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "fifo_peer.h"
#include "settings_commands_test_support.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;

// Saves over a file of about a megabyte that an earlier save wrote, after
// an edit, so that the old and the new file differ.
class SaveOverOldFile : public SettingsCommandsTest {
protected:
    // blanks: how many blanks follow the tax rate, to make the file large.
    void writeOldFile(const std::string& name, std::size_t blanks = 150'000) {
        calculator.assign(Field::TaxRate, u"30" + std::u16string(blanks, u' '));
        saveFile(name);
        ASSERT_TRUE(dialogs.messages.empty());
        old = folder.read(name);
        calculator.assign(Field::HoursPerDay, u"8");
    }

    // The save failed with this reason, showed it, and changed nothing.
    void expectFailedWith(std::u16string_view reason, const CalculatorSnapshot& before) {
        const ScriptedDialogs::Message failed{{FileReport::Event::SaveFailed, std::u16string(reason)},
                                              MessageStyle::Information};
        EXPECT_EQ(dialogs.messages, std::vector{failed});
        EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
    }

    // Compared whole, without printing a megabyte when it differs.
    void expectOldFileAt(std::string_view name) const {
        const std::string now = folder.read(name);
        EXPECT_TRUE(now == old) << name << " holds " << now.size() << " bytes instead of the old "
                                << old.size();
    }

    std::string old;
};

struct SaveFaultCase {
    const char* name;
    // Switches the fault on; gets the size of the file that the save writes.
    std::function<void(FaultyFileStore&, std::size_t newSize)> fault;
    std::u16string reason;
};

void PrintTo(const SaveFaultCase& c, std::ostream* out) { *out << c.name; }

class SaveFault : public SaveOverOldFile, public ::testing::WithParamInterface<SaveFaultCase> {};

// A save that fails at any step leaves the old file byte for byte and no
// temporary file beside it, shows the reason, and keeps title and mark.
TEST_P(SaveFault, KeepsTheOldFileWhole) {
    writeOldFile("pay.tlm");
    GetParam().fault(store, WriteSettings(calculator).size());
    dialogs.messages.clear();
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    saveFile("pay.tlm");

    expectFailedWith(GetParam().reason, before);
    expectOldFileAt("pay.tlm");
    EXPECT_EQ(folder.entryCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFault,
    ::testing::Values(
        SaveFaultCase{"DiskFullAtOnce", [](FaultyFileStore& s, std::size_t) { s.diskFullAfter = 0; },
                      u"No space left on device"},
        SaveFaultCase{"DiskFullAfterOneByte", [](FaultyFileStore& s, std::size_t) { s.diskFullAfter = 1; },
                      u"No space left on device"},
        SaveFaultCase{"DiskFullBeforeTheLastByte",
                      [](FaultyFileStore& s, std::size_t size) { s.diskFullAfter = size - 1; },
                      u"No space left on device"},
        SaveFaultCase{"RenameFails", [](FaultyFileStore& s, std::size_t) { s.renameFails = true; },
                      u"Device or resource busy"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder is moved away while the new file is written: the rename finds
// no folder, and the old file is whole where the folder went.
TEST_F(SaveOverOldFile, FolderThatDisappearsKeepsTheOldFile) {
    fs::create_directory(folder.path("sub"));
    writeOldFile("sub/pay.tlm");
    store.beforeRename = [&] { fs::rename(folder.path("sub"), folder.path("moved")); };
    dialogs.messages.clear();
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    saveFile("sub/pay.tlm");

    expectFailedWith(u"No such file or directory", before);
    EXPECT_FALSE(fs::exists(folder.path("sub")));
    expectOldFileAt("moved/pay.tlm");
}

TEST_F(SaveOverOldFile, FolderThatIsRemovedIsNotMadeAgain) {
    fs::create_directory(folder.path("sub"));
    writeOldFile("sub/pay.tlm");
    store.beforeRename = [&] { fs::remove_all(folder.path("sub")); };
    dialogs.messages.clear();
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    saveFile("sub/pay.tlm");

    expectFailedWith(u"No such file or directory", before);
    EXPECT_EQ(folder.entryCount(), 0);
}

class TooLargeToWriteInPlace : public SaveOverOldFile, public ::testing::WithParamInterface<std::uintmax_t> {};

// A file with a second name is written in place, after a whole copy of it
// is made; one larger than any settings file is refused and left as it
// was, however large, while the window keeps its figures.
TEST_P(TooLargeToWriteInPlace, IsRefusedUnchanged) {
    folder.write("pay.tlm", "");
    fs::resize_file(folder.path("pay.tlm"), GetParam()); // sparse, quick to make
    fs::create_hard_link(folder.path("pay.tlm"), folder.path("other.tlm"));
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    saveFile("pay.tlm");

    expectFailedWith(u"The file it would replace is too large", before);
    EXPECT_EQ(fs::file_size(folder.path("pay.tlm")), GetParam());
    EXPECT_EQ(folder.entryCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, TooLargeToWriteInPlace,
                         ::testing::Values(std::uintmax_t{kSettingsFileLimit} + 1, std::uintmax_t{100} << 30),
                         [](const auto& info) { return info.index == 0 ? "JustOverTheLimit" : "HundredGigabytes"; });

struct FileSizeLimitCase {
    const char* name;
    std::size_t blanks; // in the tax box: 0 for a file of a few kilobytes
    rlim_t limit;
};

void PrintTo(const FileSizeLimitCase& c, std::ostream* out) { *out << c.name; }

struct SpecialTargetCase {
    const char* name;
    // Makes "pay.tlm" something other than an ordinary file; false when
    // this system does not let the test make it.
    std::function<bool(TempFolder&)> make;
    fs::file_type type;
};

void PrintTo(const SpecialTargetCase& c, std::ostream* out) { *out << c.name; }

class SpecialTarget : public SettingsCommandsTest, public ::testing::WithParamInterface<SpecialTargetCase> {};

// A save over a fifo or a device is refused: the rename would have put an
// ordinary file in its place.
TEST_P(SpecialTarget, IsRefusedAndStays) {
    if (!GetParam().make(folder)) {
        GTEST_SKIP() << "this system lets no test make a " << GetParam().name;
    }
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);

    saveFile("pay.tlm");

    const ScriptedDialogs::Message refused{{FileReport::Event::SaveFailed, u"Not an ordinary file"},
                                          MessageStyle::Information};
    EXPECT_EQ(dialogs.messages, std::vector{refused});
    EXPECT_EQ(CalculatorSnapshot::of(calculator), before);
    EXPECT_EQ(fs::symlink_status(folder.path("pay.tlm")).type(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpecialTarget,
    ::testing::Values(
        SpecialTargetCase{"Fifo",
                          [](TempFolder& folder) { return ::mkfifo(folder.path("pay.tlm").c_str(), 0600) == 0; },
                          fs::file_type::fifo},
        // The device of /dev/null, made in the test's own folder.
        SpecialTargetCase{"Device",
                          [](TempFolder& folder) {
                              return ::mknod(folder.path("pay.tlm").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
                          },
                          fs::file_type::character},
        SpecialTargetCase{"LinkToAFifo",
                          [](TempFolder& folder) {
                              fs::create_symlink("fifo", folder.path("pay.tlm"));
                              return ::mkfifo(folder.path("fifo").c_str(), 0600) == 0;
                          },
                          fs::file_type::symlink}),
    [](const auto& info) { return std::string(info.param.name); });

// The target's type is checked before the file is opened for writing: a
// program reading from a fifo that the target's name leads to is neither
// woken nor handed an end of file.
TEST_F(SettingsCommandsTest, FifoBehindTheTargetIsNotWoken) {
    ASSERT_EQ(::mkfifo(folder.path("fifo").c_str(), 0600), 0);
    fs::create_symlink("fifo", folder.path("pay.tlm"));
    FifoPeer reader(folder.path("fifo"), FifoPeer::End::Reader);

    saveFile("pay.tlm");

    EXPECT_FALSE(reader.woken());
    ASSERT_EQ(dialogs.messages, (std::vector<ScriptedDialogs::Message>{
                                    {{FileReport::Event::SaveFailed, u"Not an ordinary file"}}}));
}

class FileSizeLimit : public SaveOverOldFile, public ::testing::WithParamInterface<FileSizeLimitCase> {
protected:
    // The system refuses to let any file of this process grow past the
    // limit: a fault of the real file layer, met by the real writes.
    void limitFileSize(rlim_t bytes) {
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        limited_ = true;
    }

    void liftLimit() {
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, previousHandler_);
            limited_ = false;
        }
    }

    void TearDown() override { liftLimit(); }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool limited_ = false;
};

// The old file survives, and the message gives the system's reason, however
// far the new file got: a small file fails only when it is flushed.
TEST_P(FileSizeLimit, KeepsTheOldFileWhole) {
    writeOldFile("pay.tlm", GetParam().blanks);
    dialogs.messages.clear();
    const CalculatorSnapshot before = CalculatorSnapshot::of(calculator);
    limitFileSize(GetParam().limit);

    saveFile("pay.tlm");

    liftLimit();
    expectFailedWith(u"File too large", before);
    expectOldFileAt("pay.tlm");
    EXPECT_EQ(folder.entryCount(), 1);
}

// The system ends a save that goes past the file-size limit, as `ulimit -f`
// sets it for a program that does not ask to hear of it: the old file is
// whole, and the part of the new one left under its hidden name is gone
// once the file is next opened.
TEST_F(SaveOverOldFile, SaveEndedByTheFileSizeLimitLeavesNothingBehind) {
    writeOldFile("pay.tlm");
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{100'000, 100'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        saveFile("pay.tlm");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not ended: " << status;
    expectOldFileAt("pay.tlm");
    SystemFileStore().readFile(folder.path16("pay.tlm"), kSettingsFileLimit);
    EXPECT_EQ(folder.entryCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FileSizeLimit,
                         ::testing::Values(FileSizeLimitCase{"SmallFileAtOnce", 0, 0},
                                           FileSizeLimitCase{"SmallFileAfterOneByte", 0, 1},
                                           FileSizeLimitCase{"SmallFileAfterManyBytes", 0, 1000},
                                           FileSizeLimitCase{"LargeFileAtOnce", 150'000, 0},
                                           FileSizeLimitCase{"LargeFileAfterOneByte", 150'000, 1},
                                           FileSizeLimitCase{"LargeFileAfterManyBytes", 150'000, 100'000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo
