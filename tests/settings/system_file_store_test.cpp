/*
 * Exercises the store that reads and writes files on disk, through a FaultyFileStore whose faults
 * stay off unless a test sets one. Reads are checked for their status (Read, TooLarge, NotFound,
 * Folder), for byte-exact contents and for an inclusive size limit, across files, links, folders
 * and unusual names. Writes are checked to go through a temporary file that is renamed over the
 * target: the target keeps its permissions and its links, a read-only target is refused, and
 * injected faults (disk full, failed rename, failed lock, vanished folder) fail the write without
 * harming the old file. No temporary file may stay behind, and each test gets its own TempFolder.
 */
#include "settings/system_file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>

#include "faulty_file_store.h"
#include "settings/local_path.h"
#include "support/temp_folder.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;
using Status = FileReadResult::Status;

constexpr std::string_view kOld = "old settings\r\n";
constexpr std::string_view kNew = "TLM.settings\r\nVersion:001003\r\n";

class SystemFileStoreTest : public ::testing::Test {
protected:
    unsigned permissionsOf(std::string_view name) const {
        // Masks the status down to the permission bits and returns them as a number, so a test can
        // compare them with an fs::perms value cast the same way.
        return static_cast<unsigned>(fs::status(folder.path(name)).permissions() & fs::perms::mask);
    }

    TempFolder folder;
    // Tests that set a fault inside a loop assign a fresh FaultyFileStore first, so one case's
    // fault does not carry into the next.
    FaultyFileStore store; // no fault switched on: the system store itself
};

TEST_F(SystemFileStoreTest, ReadsTheWholeFileByteForByte) {
    // Nine bytes holding a NUL, CR LF and two bytes above 127; the length is passed because the
    // pointer-only constructor would stop at the NUL.
    const std::string bytes("\0\r\n\xff\x80 end", 9);
    folder.write("pay.tlm", bytes);
    const FileReadResult read = store.readFile(folder.path16("pay.tlm"), 100);
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.bytes, bytes);
}

// All 200,000 bytes must arrive whole and in order under kSettingsFileLimit, with the distinct
// last byte checked too.
TEST_F(SystemFileStoreTest, ReadsAFileLargerThanOneChunk) {
    std::string bytes(200'000, 'x');
    bytes.back() = 'y';
    folder.write("big.tlm", bytes);
    const FileReadResult read = store.readFile(folder.path16("big.tlm"), kSettingsFileLimit);
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.bytes, bytes);
}

TEST_F(SystemFileStoreTest, SizeLimitIsInclusive) {
    struct Case {
        std::size_t size;
        Status status;
    };
    // With a limit of 10, sizes 0, 9 and 10 are read, while 11 and 100,000 are TooLarge with no
    // bytes; each case overwrites the same file.
    for (const Case c : {Case{0, Status::Read}, Case{9, Status::Read}, Case{10, Status::Read},
                         Case{11, Status::TooLarge}, Case{100'000, Status::TooLarge}}) {
        folder.write("file", std::string(c.size, 'a'));
        const FileReadResult read = store.readFile(folder.path16("file"), 10);
        EXPECT_EQ(read.status, c.status) << c.size;
        EXPECT_EQ(read.bytes.size(), c.status == Status::Read ? c.size : 0) << c.size;
    }
}

TEST_F(SystemFileStoreTest, FileOverTheSettingsLimitIsRefusedUnread) {
    folder.write("huge.tlm", "");
    // resize_file extends the empty file to one byte over the limit without writing data, and the
    // result must be TooLarge with no bytes.
    fs::resize_file(folder.path("huge.tlm"), kSettingsFileLimit + 1); // sparse, quick to make
    const FileReadResult read = store.readFile(folder.path16("huge.tlm"), kSettingsFileLimit);
    EXPECT_EQ(read.status, Status::TooLarge);
    EXPECT_TRUE(read.bytes.empty());
}

// A folder with one of each kind of entry that a read must tell apart.
class WhatIsAtThePath : public SystemFileStoreTest {
protected:
    // broken.tlm points at gone.tlm, which is never made, and folderlink.tlm points at a folder,
    // so a link to a file, a link to a folder and a dangling link are all present.
    void SetUp() override {
        folder.write("pay.tlm", "x");
        folder.write("noext", "x");
        folder.write(".hidden.tlm", "x");
        folder.write("star*.tlm", "x");
        folder.write("what?.tlm", "x");
        folder.write("empty.tlm", "");
        fs::create_directory(folder.path("folder.tlm"));
        fs::create_directory(folder.path(".config"));
        folder.write(".config/inside.tlm", "x");
        fs::create_symlink(folder.path("pay.tlm"), folder.path("link.tlm"));
        fs::create_symlink(folder.path("folder.tlm"), folder.path("folderlink.tlm"));
        fs::create_symlink(folder.path("gone.tlm"), folder.path("broken.tlm"));
    }
};

TEST_F(WhatIsAtThePath, IsReadOnlyWhenItIsAnOrdinaryFile) {
    struct Case {
        const char* name;
        Status status;
    };
    // A trailing slash leaves a folder a Folder but makes a file NotFound, and a link is judged by
    // what it points at: a folder link is Folder and a dangling link NotFound.
    const Case cases[] = {
        {"pay.tlm", Status::Read},
        {"noext", Status::Read},
        {"empty.tlm", Status::Read},
        {"link.tlm", Status::Read}, // a link to a file counts
        {".config/inside.tlm", Status::Read},
        {"PAY.TLM", Status::NotFound}, // letter case is the file system's
        {"missing.tlm", Status::NotFound},
        // A leading "." and the characters "*" and "?" are ordinary parts of
        // a name; they are not patterns.
        {".hidden.tlm", Status::Read},
        {"star*.tlm", Status::Read},
        {"what?.tlm", Status::Read},
        {"*.tlm", Status::NotFound},
        {"?ay.tlm", Status::NotFound},
        {"folder.tlm", Status::Folder},
        {"folder.tlm/", Status::Folder},
        {"folderlink.tlm", Status::Folder},
        {"broken.tlm", Status::NotFound},
        {"pay.tlm/", Status::NotFound},
        {"missing/pay.tlm", Status::NotFound},
    };
    for (const Case& c : cases) {
        const FileReadResult read = store.readFile(folder.path16(c.name), kSettingsFileLimit);
        EXPECT_EQ(read.status, c.status) << c.name;
        // Bytes are expected only for a Read file other than the empty one, and a reason exactly
        // when the status is not Read.
        EXPECT_EQ(read.bytes, c.status == Status::Read && c.name != std::string("empty.tlm") ? "x" : "") << c.name;
        EXPECT_EQ(read.reason.empty(), c.status == Status::Read) << c.name;
    }
    // An empty path names nothing and gives NotFound.
    EXPECT_EQ(store.readFile(u"", kSettingsFileLimit).status, Status::NotFound);
}

TEST_F(WhatIsAtThePath, NamesThatAreNotUtf8AreFoundByTheirBytes) {
    // Each name is made of bytes that are not valid UTF-8; LocalPath::FromBytes turns the native
    // bytes into the store's path form, and the store must reach the same file from it.
    for (const std::string name : {"gr\xf6\xdf" "e.tlm", "\xff\xfeq.tlm", "caf\xc3\xa9\x80.tlm"}) {
        folder.write(name, "x");
        const std::u16string path = LocalPath::FromBytes(folder.path(name).native());
        EXPECT_EQ(store.readFile(path, kSettingsFileLimit).status, Status::Read) << name;
    }
    // The same name decoded with replacement characters names no file.
    EXPECT_EQ(store.readFile(folder.path16("gr") + u"\uFFFD\uFFFDe.tlm", kSettingsFileLimit).status,
              Status::NotFound);
}

TEST_F(SystemFileStoreTest, WritesANewFile) {
    const FileWriteResult written = store.writeFile(folder.path16("pay.tlm"), kNew);
    EXPECT_TRUE(written.written);
    EXPECT_EQ(folder.read("pay.tlm"), kNew);
    EXPECT_EQ(folder.entryCount(), 1); // no temporary file left beside it
}

TEST_F(SystemFileStoreTest, ReplacedFileKeepsItsPermissions) {
    // Three modes, one of them without owner read; each replacement must leave the target's mode
    // exactly as it was set before the write.
    for (const fs::perms perms : {fs::perms::owner_read | fs::perms::owner_write,
                                  fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::others_read,
                                  fs::perms::owner_write | fs::perms::group_write}) {
        folder.write("pay.tlm", kOld);
        fs::permissions(folder.path("pay.tlm"), perms);
        ASSERT_TRUE(store.writeFile(folder.path16("pay.tlm"), kNew).written);
        EXPECT_EQ(folder.read("pay.tlm"), kNew);
        EXPECT_EQ(permissionsOf("pay.tlm"), static_cast<unsigned>(perms));
    }
}

TEST_F(SystemFileStoreTest, LinkIsFollowedAndStays) {
    fs::create_directory(folder.path("real"));
    folder.write("real/pay.tlm", kOld);
    fs::create_symlink(folder.path("real/pay.tlm"), folder.path("link.tlm"));

    ASSERT_TRUE(store.writeFile(folder.path16("link.tlm"), kNew).written);

    // The link must still be a link to the same target; only the file behind it gets the new
    // bytes.
    EXPECT_TRUE(fs::is_symlink(folder.path("link.tlm")));
    EXPECT_EQ(fs::read_symlink(folder.path("link.tlm")), folder.path("real/pay.tlm"));
    EXPECT_EQ(folder.read("real/pay.tlm"), kNew);
}

TEST_F(SystemFileStoreTest, ReadOnlyTargetIsRefusedAndKept) {
    // Judged by the permission bits, so it holds for the administrator too.
    for (const fs::perms perms : {fs::perms::owner_read, fs::perms::owner_read | fs::perms::group_read |
                                                             fs::perms::others_read,
                                  fs::perms::none}) {
        folder.write("pay.tlm", kOld);
        fs::permissions(folder.path("pay.tlm"), perms);
        const FileWriteResult written = store.writeFile(folder.path16("pay.tlm"), kNew);
        EXPECT_FALSE(written.written);
        // The reason is the system's text for a refused permission.
        EXPECT_EQ(written.reason, u"Permission denied");
        EXPECT_EQ(folder.read("pay.tlm"), kOld);
        EXPECT_EQ(permissionsOf("pay.tlm"), static_cast<unsigned>(perms));
        // Owner rights are given back so that the next case's folder.write can overwrite the file.
        fs::permissions(folder.path("pay.tlm"), fs::perms::owner_all);
    }
}

TEST_F(SystemFileStoreTest, ReadOnlyTargetBehindALinkIsRefused) {
    folder.write("pay.tlm", kOld);
    fs::permissions(folder.path("pay.tlm"), fs::perms::owner_read);
    fs::create_symlink(folder.path("pay.tlm"), folder.path("link.tlm"));
    // A read-only file named through a link is refused as well, and it keeps its old bytes.
    EXPECT_FALSE(store.writeFile(folder.path16("link.tlm"), kNew).written);
    EXPECT_EQ(folder.read("pay.tlm"), kOld);
}

TEST_F(SystemFileStoreTest, TargetThatCannotBeCreatedIsReported) {
    fs::create_directory(folder.path("folder"));
    struct Case {
        const char* name;
        std::u16string reason; // empty: any reason will do
    };
    // A missing parent folder gives the system's text for a missing entry; a target that is a
    // folder may give any reason, but it must still be a folder afterwards.
    for (const Case& c : {Case{"missing/pay.tlm", u"No such file or directory"}, Case{"folder", u""}}) {
        const FileWriteResult written = store.writeFile(folder.path16(c.name), kNew);
        EXPECT_FALSE(written.written) << c.name;
        EXPECT_FALSE(written.reason.empty()) << c.name;
        if (!c.reason.empty()) {
            EXPECT_EQ(written.reason, c.reason) << c.name;
        }
    }
    EXPECT_TRUE(fs::is_directory(folder.path("folder")));
}

TEST_F(SystemFileStoreTest, FailedWriteLeavesTheOldFileWhole) {
    struct Case {
        const char* name;
        std::function<void()> fault;
    };
    // kNew is 30 bytes, so kNew.size() / 2 is 15: one case fails at the first byte and one halfway
    // through.
    const Case cases[] = {
        {"DiskFullAtOnce", [&] { store.diskFullAfter = 0; }},
        {"DiskFullMidway", [&] { store.diskFullAfter = kNew.size() / 2; }},
        {"RenameFails", [&] { store.renameFails = true; }},
    };
    for (const Case& c : cases) {
        // A fresh store drops the previous case's fault before this case sets its own.
        store = FaultyFileStore{};
        c.fault();
        folder.write("pay.tlm", kOld);
        const FileWriteResult written = store.writeFile(folder.path16("pay.tlm"), kNew);
        EXPECT_FALSE(written.written) << c.name;
        EXPECT_FALSE(written.reason.empty()) << c.name;
        EXPECT_EQ(folder.read("pay.tlm"), kOld) << c.name;
        EXPECT_EQ(folder.entryCount(), 1) << c.name << ": temporary file left behind";
    }
}

// The new file is written under a temporary name, which no way out leaves
// behind.
TEST_F(SystemFileStoreTest, TemporaryNameIsLeftOnNoWayOut) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        bool written;
    };
    // Replaced runs with no fault and the other two fail; in all three the folder must end holding
    // only pay.tlm.
    const Case cases[] = {
        {"Replaced", [] {}, true},
        {"DiskFull", [&] { store.diskFullAfter = kNew.size() / 2; }, false},
        {"RenameFails", [&] { store.renameFails = true; }, false},
    };
    for (const Case& c : cases) {
        store = FaultyFileStore{};
        c.fault();
        folder.write("pay.tlm", kOld);
        EXPECT_EQ(store.writeFile(folder.path16("pay.tlm"), kNew).written, c.written) << c.name;
        EXPECT_EQ(folder.read("pay.tlm"), c.written ? kNew : kOld) << c.name;
        EXPECT_EQ(folder.entryCount(), 1) << c.name;
    }
    // After the loop, a save to a target that does not yet exist must also leave just the new
    // file.
    fs::remove(folder.path("pay.tlm"));
    store = FaultyFileStore{};
    EXPECT_TRUE(store.writeFile(folder.path16("pay.tlm"), kNew).written);
    EXPECT_EQ(folder.read("pay.tlm"), kNew);
    EXPECT_EQ(folder.entryCount(), 1);
}

// A save killed as it renames its new file over the old one leaves the new
// file under its temporary name; the next save of the file removes it, and
// no other file (a temporary file of another target, one still written).
TEST_F(SystemFileStoreTest, NextSaveRemovesTheCopyOfAKilledSave) {
    folder.write("pay.tlm", kOld);
    folder.write("other.tlm", kOld);
    // The child arms beforeRename to kill itself, so its save stops after the temporary file is
    // written and before the rename; _exit is reached only if the hook never fires.
    const pid_t child = ::fork();
    if (child == 0) {
        store.beforeRename = [] { ::kill(::getpid(), SIGKILL); };
        ::_exit(store.writeFile(folder.path16("pay.tlm"), kNew).written ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The killed child leaves pay.tlm, other.tlm and its temporary file: three entries.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(folder.entryCount(), 3);
    std::string otherCopy;
    // The entry with the ".tallimo-" prefix is the killed save's file; it is copied under another
    // name with the same prefix, and neither later save may remove that copy.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.root())) {
        if (entry.path().filename().string().starts_with(".tallimo-")) {
            otherCopy = (folder.root() / ".tallimo-0000000000000000-abcdef").string();
            fs::copy_file(entry.path(), otherCopy);
        }
    }

    // Saving other.tlm leaves pay.tlm's leftover alone: pay.tlm, other.tlm, the leftover and the
    // copy make four entries.
    EXPECT_TRUE(store.writeFile(folder.path16("other.tlm"), kNew).written);
    EXPECT_EQ(folder.entryCount(), 4);
    // Saving pay.tlm removes its own leftover, so the count drops to three while the copy stays.
    EXPECT_TRUE(store.writeFile(folder.path16("pay.tlm"), kNew).written);

    EXPECT_EQ(folder.read("pay.tlm"), kNew);
    EXPECT_EQ(folder.entryCount(), 3);
    EXPECT_TRUE(fs::exists(otherCopy));
}

// The new file holds its lock from the moment its name can be seen, so that
// another program's save never takes it for the copy of a killed save.
TEST_F(SystemFileStoreTest, NewFileIsLockedWhenItsNameAppears) {
    // Runs once creating pay.tlm and once replacing it.
    for (const bool replacing : {false, true}) {
        if (replacing)
            folder.write("pay.tlm", kOld);
        int seen = 0;
        int lockedWhenSeen = 0;
        // The hook gets the temporary name once it exists. A separate open file description cannot
        // take an exclusive flock while the store holds one, so EWOULDBLOCK here shows the file
        // was already locked.
        store.afterTemporary = [&](const std::string& name) {
            ++seen;
            const int other = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            if (other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
                ++lockedWhenSeen;
            if (other >= 0)
                ::close(other);
        };
        EXPECT_TRUE(store.writeFile(folder.path16("pay.tlm"), kNew).written);
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(lockedWhenSeen, 1) << (replacing ? "replacing" : "new");
        EXPECT_EQ(folder.read("pay.tlm"), kNew);
        EXPECT_EQ(folder.entryCount(), 1);
    }
}

// Only a file system without locks (ENOLCK, EOPNOTSUPP) lets a save go on
// unlocked; any other failure of the lock fails the save and keeps the file.
TEST_F(SystemFileStoreTest, OnlyAFileSystemWithoutLocksSavesUnlocked) {
    const struct {
        int error;
        bool written;
    } cases[] = {{ENOLCK, true}, {EOPNOTSUPP, true}, {EBADF, false}, {EINVAL, false}};
    for (const auto& c : cases) {
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(std::string(::strerror(c.error)) + (replacing ? ", replacing" : ", new"));
            // pay.tlm is removed first so that each case starts either from nothing or from kOld
            // alone.
            fs::remove(folder.path("pay.tlm"));
            if (replacing)
                folder.write("pay.tlm", kOld);
            store = FaultyFileStore{};
            store.flockError = c.error;
            const FileWriteResult written = store.writeFile(folder.path16("pay.tlm"), kNew);
            EXPECT_EQ(written.written, c.written);
            if (!c.written) {
                EXPECT_EQ(written.failure, FileReport::Event::SaveFailed);
                EXPECT_FALSE(written.reason.empty());
            }
            // On failure, a new target leaves the folder empty (count 0) and a replaced one keeps
            // kOld alone; on success only pay.tlm remains.
            EXPECT_EQ(folder.read("pay.tlm"), c.written ? kNew : (replacing ? kOld : ""));
            EXPECT_EQ(folder.entryCount(), c.written || replacing ? 1 : 0);
        }
    }
}

TEST_F(SystemFileStoreTest, FolderThatDisappearsBeforeTheRenameFailsTheWrite) {
    fs::create_directory(folder.path("sub"));
    // The hook removes the sub folder, with the temporary file in it, just before the rename; the
    // write must fail and the folder must not be made again.
    store.beforeRename = [&] { fs::remove_all(folder.path("sub")); };
    const FileWriteResult written = store.writeFile(folder.path16("sub/pay.tlm"), kNew);
    EXPECT_FALSE(written.written);
    EXPECT_FALSE(written.reason.empty());
    EXPECT_FALSE(fs::exists(folder.path("sub")));
}

} // namespace
} // namespace tallimo
