// How a save replaces a file that someone else may have prepared: links,
// hard links, owners, folders the user may not write, very long names.
#include "settings/system_file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "faulty_file_store.h"
#include "private_state_folder.h"
#include "support/temp_folder.h"
#include "throwaway_user.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOld = "old settings\r\n";
constexpr std::string_view kNew = "TLM.settings\r\nVersion:001003\r\n";

struct stat statOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// An extended attribute's value, or nothing when the file has none by that
// name.
std::optional<std::string> attributeOf(const fs::path& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) {
        return std::nullopt;
    }
    value.resize(static_cast<std::size_t>(size));
    return value;
}

constexpr const char* kAccessAcl = "system.posix_acl_access";

// Runs an ACL tool of the acl package; false when it failed or is missing.
bool aclTool(const std::string& arguments) {
    return std::system((arguments + " 2>/dev/null").c_str()) == 0;
}

std::string readAt(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileReplacementTest : public ::testing::Test {
protected:
    // Lets other users into the test's folder (a temporary folder is made
    // private), as a home folder or /tmp would.
    void openFolderToAll(fs::perms extra = fs::perms::none) {
        fs::permissions(folder.root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec | extra);
    }

    TempFolder folder;
    FaultyFileStore store;
};

// The system's rule against links planted in shared folders
// (fs.protected_symlinks), set for one test where the system lets the test
// do so, and put back afterwards.
class ProtectedSymlinks {
public:
    static constexpr const char* kSetting = "/proc/sys/fs/protected_symlinks";

    explicit ProtectedSymlinks(const std::string& wanted) {
        std::ifstream in(kSetting);
        std::string value;
        if (!(in >> value)) {
            return;
        }
        before_ = value;
        set_ = value == wanted || write(wanted);
    }
    ~ProtectedSymlinks() {
        if (before_ && set_) {
            write(*before_);
        }
    }
    ProtectedSymlinks(const ProtectedSymlinks&) = delete;
    ProtectedSymlinks& operator=(const ProtectedSymlinks&) = delete;

    bool set() const { return set_; }

private:
    static bool write(const std::string& value) {
        std::ofstream out(kSetting);
        out << value << '\n';
        out.close();
        return static_cast<bool>(out);
    }

    std::optional<std::string> before_;
    bool set_ = false;
};

struct PlantedLinkCase {
    const char* name;
    const char* protection; // fs.protected_symlinks for the test, or nothing to leave it
    fs::perms folder;       // of the folder where the link is planted
    bool plantersFolder;    // the folder belongs to the planter, else to the administrator
    bool plantersGroup;     // the folder's group is the planter's
};

void PrintTo(const PlantedLinkCase& c, std::ostream* out) { *out << c.name; }

class PlantedLink : public FileReplacementTest, public ::testing::WithParamInterface<PlantedLinkCase> {};

// Another user plants a link that leads to a file of the user who saves,
// directly or through a linked folder, wherever the planter may write: a
// shared folder (sticky and open to all, as /tmp), one of the planter's own,
// one the planter's group shares. The save refuses to write through it,
// whatever fs.protected_symlinks says, and names the link: the file behind
// it keeps its contents, and the link stays.
TEST_P(PlantedLink, IsNotWrittenThrough) {
    const PlantedLinkCase& c = GetParam();
    const std::optional<ThrowawayUser> planter = ThrowawayUser::get();
    if (!planter) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    std::optional<ProtectedSymlinks> protection;
    if (c.protection != nullptr && !protection.emplace(c.protection).set()) {
        GTEST_SKIP() << "fs.protected_symlinks may not be set to " << c.protection << " here";
    }
    openFolderToAll();
    fs::create_directory(folder.path("shared"));
    ASSERT_EQ(::chown(folder.path("shared").c_str(), c.plantersFolder ? planter->uid() : 0,
                      c.plantersGroup ? planter->gid() : 0),
              0);
    fs::permissions(folder.path("shared"), c.folder);
    fs::create_directory(folder.path("private"));
    folder.write("private/precious.tlm", kOld);
    const fs::path precious = folder.path("private/precious.tlm");
    const fs::path shared = fs::canonical(folder.path("shared"));
    const fs::path fileLink = shared / "x.tlm";
    const fs::path folderLink = shared / "dir";
    ASSERT_EQ(planter->run([&]() -> std::string {
        return ::symlink(precious.c_str(), fileLink.c_str()) == 0 &&
                       ::symlink(folder.path("private").c_str(), folderLink.c_str()) == 0
                   ? ""
                   : "could not plant the links";
    }), "");

    for (const auto& [path, link] : {std::pair{fileLink, fileLink}, std::pair{folderLink / "precious.tlm", folderLink}}) {
        const FileWriteResult written = store.writeFile(path.u16string(), kNew);

        EXPECT_FALSE(written.written) << path;
        EXPECT_EQ(written.paths, std::vector{link.u16string()}) << path;
        EXPECT_EQ(readAt(precious), kOld) << path;
    }
    EXPECT_TRUE(fs::is_symlink(fileLink));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("shared")), fs::directory_iterator()), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("private")), fs::directory_iterator()), 1);
}

constexpr fs::perms kSticky = fs::perms::all | fs::perms::sticky_bit;
constexpr fs::perms kOpenToRead = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kGroupShared = kOpenToRead | fs::perms::group_write | fs::perms::set_gid;

INSTANTIATE_TEST_SUITE_P(
    Table, PlantedLink,
    ::testing::Values(PlantedLinkCase{"SharedAtProtection0", "0", kSticky, false, false},
                      PlantedLinkCase{"SharedAtProtection1", "1", kSticky, false, false},
                      PlantedLinkCase{"PlantersOwnFolder", nullptr, kOpenToRead, true, false},
                      PlantedLinkCase{"GroupSharedFolder", nullptr, kGroupShared, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's own link and the administrator's are followed in any folder,
// a shared one included.
TEST_F(FileReplacementTest, LinkOfTheUserOrTheAdministratorIsFollowed) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    openFolderToAll();
    fs::create_directory(folder.path("shared"));
    fs::permissions(folder.path("shared"), kSticky);
    folder.write("shared/pay.tlm", kOld);
    const fs::path target = folder.path("shared/pay.tlm");
    ASSERT_EQ(::chown(target.c_str(), user->uid(), user->gid()), 0);
    const fs::path theirs = folder.path("shared/theirs.tlm");
    ASSERT_EQ(user->run([&]() -> std::string {
        return ::symlink(target.c_str(), theirs.c_str()) == 0 ? "" : "could not make the link";
    }), "");
    fs::create_symlink(target, folder.path("shared/roots.tlm"));

    for (const char* name : {"shared/theirs.tlm", "shared/roots.tlm"}) {
        const fs::path link = folder.path(name);
        ASSERT_EQ(user->run([&]() -> std::string {
            SystemFileStore own;
            const FileWriteResult written = own.writeFile(link.u16string(), kNew);
            return written.written ? "" : "not written: " + std::string(written.reason.begin(), written.reason.end());
        }), "") << name;
        EXPECT_EQ(readAt(target), kNew) << name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        folder.write("shared/pay.tlm", kOld);
        ASSERT_EQ(::chown(target.c_str(), user->uid(), user->gid()), 0);
    }
    ASSERT_TRUE(store.writeFile(folder.path16("shared/roots.tlm"), kNew).written);
    EXPECT_EQ(readAt(target), kNew);
}

// A link that leads to no file does not make the save create its target,
// which may lie in any folder.
TEST_F(FileReplacementTest, LinkToNothingIsRefused) {
    fs::create_directory(folder.path("elsewhere"));
    for (const char* target : {"elsewhere/new.tlm", "missing/new.tlm"}) {
        fs::remove(folder.path("link.tlm"));
        fs::create_symlink(folder.path(target), folder.path("link.tlm"));
        const FileWriteResult written = store.writeFile(folder.path16("link.tlm"), kNew);
        EXPECT_FALSE(written.written) << target;
        EXPECT_EQ(written.reason, u"The link leads to no file") << target;
        EXPECT_FALSE(fs::exists(folder.path(target))) << target;
        EXPECT_TRUE(fs::is_symlink(folder.path("link.tlm"))) << target;
    }
    EXPECT_TRUE(fs::is_empty(folder.path("elsewhere")));
}

// A link to a link to a file is followed to the file, as the system follows it.
TEST_F(FileReplacementTest, ChainOfLinksIsFollowedToTheFile) {
    fs::create_directory(folder.path("real"));
    folder.write("real/pay.tlm", kOld);
    fs::create_symlink("real/pay.tlm", folder.path("first.tlm"));
    fs::create_symlink("first.tlm", folder.path("second.tlm"));
    ASSERT_TRUE(store.writeFile(folder.path16("second.tlm"), kNew).written);
    EXPECT_EQ(folder.read("real/pay.tlm"), kNew);
    EXPECT_EQ(fs::read_symlink(folder.path("second.tlm")), "first.tlm");
    EXPECT_EQ(fs::read_symlink(folder.path("first.tlm")), "real/pay.tlm");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("real")), fs::directory_iterator()), 1);
}

// Names up to the system's limit of 255 bytes can be saved again and again:
// the temporary file's name does not grow with the target's.
TEST_F(FileReplacementTest, LongestNamesCanBeSavedAgain) {
    for (const std::size_t length : {248u, 249u, 250u, 254u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".tlm";
        for (const std::string_view bytes : {kOld, kNew, kOld}) {
            const FileWriteResult written = store.writeFile(folder.path16(name), bytes);
            ASSERT_TRUE(written.written) << length << ": " << std::string(written.reason.begin(), written.reason.end());
            EXPECT_EQ(folder.read(name), bytes) << length;
        }
        fs::remove(folder.path(name));
    }
    // Beyond the limit the system's reason is given.
    const FileWriteResult tooLong = store.writeFile(folder.path16(std::string(256, 'n')), kNew);
    EXPECT_FALSE(tooLong.written);
    EXPECT_EQ(tooLong.reason, u"File name too long");
    EXPECT_EQ(folder.entryCount(), 0);
}

// A file in a folder that takes no new file is saved in place, with its
// backup in the state folder, however long its path: the backup's name
// there stays within a name's limit.
TEST_F(FileReplacementTest, LongPathInAClosedFolderIsSavedInPlace) {
    const PrivateStateFolder state;
    for (const std::size_t length : {250u, 600u}) {
        fs::path closed = fs::canonical(folder.root());
        while (closed.string().size() + 60 < length) {
            closed /= std::string(50, 'f');
        }
        closed /= std::string(length - closed.string().size() - 3, 'c');
        fs::create_directories(closed);
        std::ofstream(closed / "p", std::ios::binary) << kOld;
        store.folderWithoutNewFiles = closed.string();

        const FileWriteResult written = store.writeFile((closed / "p").u16string(), kNew);

        ASSERT_EQ((closed / "p").string().size(), length);
        EXPECT_TRUE(written.written) << length << ": " << std::string(written.reason.begin(), written.reason.end());
        EXPECT_EQ(readAt(closed / "p"), kNew) << length;
        EXPECT_TRUE(fs::is_empty(state.path())) << length;
    }
}

// The administrator saving over a user's file leaves it the user's, with its
// group and mode, so that the user can still save to it.
TEST_F(FileReplacementTest, OwnerGroupAndModeOfAReplacedFileStay) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    openFolderToAll();
    folder.write("pay.tlm", kOld);
    ASSERT_EQ(::chown(folder.path("pay.tlm").c_str(), user->uid(), user->gid()), 0);
    ASSERT_EQ(::chmod(folder.path("pay.tlm").c_str(), 0640), 0);
    const ino_t before = statOf(folder.path("pay.tlm")).st_ino;

    ASSERT_TRUE(store.writeFile(folder.path16("pay.tlm"), kNew).written);

    const struct stat after = statOf(folder.path("pay.tlm"));
    EXPECT_EQ(folder.read("pay.tlm"), kNew);
    EXPECT_EQ(after.st_uid, user->uid());
    EXPECT_EQ(after.st_gid, user->gid());
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, before) << "replaced by a new file";
    EXPECT_EQ(folder.entryCount(), 1);
    // And the user can save to it once more.
    const fs::path path = folder.path("pay.tlm");
    EXPECT_EQ(user->run([&]() -> std::string {
        FaultyFileStore own;
        const FileWriteResult again = own.writeFile(path.u16string(), kOld);
        return again.written ? "" : "the user could not save: " + std::string(again.reason.begin(), again.reason.end());
    }), "");
    EXPECT_EQ(folder.read("pay.tlm"), kOld);
}

// A file that grants one more user access through its ACL keeps the ACL and
// its other extended attributes, and its group bits, which show the ACL's
// mask, stay as they were.
TEST_F(FileReplacementTest, AclAndExtendedAttributesStay) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    openFolderToAll();
    const fs::path path = folder.path("pay.tlm");
    folder.write("pay.tlm", kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (!aclTool("setfacl -m u:" + std::to_string(user->uid()) + ":rw " + path.string())) {
        GTEST_SKIP() << "needs setfacl (package acl) and a file system with ACLs";
    }
    ASSERT_EQ(::setxattr(path.c_str(), "user.origin", "payroll", 7, 0), 0);
    const std::optional<std::string> acl = attributeOf(path, kAccessAcl);
    ASSERT_TRUE(acl);
    const mode_t mode = statOf(path).st_mode & 07777;

    ASSERT_TRUE(store.writeFile(path.u16string(), kNew).written);

    EXPECT_EQ(readAt(path), kNew);
    EXPECT_EQ(attributeOf(path, kAccessAcl), acl);
    EXPECT_EQ(attributeOf(path, "user.origin"), std::optional<std::string>("payroll"));
    EXPECT_EQ(statOf(path).st_mode & 07777, mode);
    EXPECT_EQ(folder.entryCount(), 1);
    // The user the ACL names can still save to the file.
    EXPECT_EQ(user->run([&]() -> std::string {
        FaultyFileStore own;
        const FileWriteResult again = own.writeFile(path.u16string(), kOld);
        return again.written ? "" : "the user could not save: " + std::string(again.reason.begin(), again.reason.end());
    }), "");
}

// A folder's default ACL would give a new file more readers than the file it
// replaces had: the new file keeps the old one's rights alone.
TEST_F(FileReplacementTest, FoldersDefaultAclIsNotGivenToTheNewFile) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    openFolderToAll();
    fs::create_directory(folder.path("shared"));
    fs::permissions(folder.path("shared"), fs::perms::owner_all | fs::perms::others_exec);
    const fs::path path = folder.path("shared/pay.tlm");
    folder.write("shared/pay.tlm", kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (!aclTool("setfacl -d -m u:" + std::to_string(user->uid()) + ":rw " + folder.path("shared").string())) {
        GTEST_SKIP() << "needs setfacl (package acl) and a file system with ACLs";
    }
    ASSERT_FALSE(attributeOf(path, kAccessAcl));

    ASSERT_TRUE(store.writeFile(path.u16string(), kNew).written);

    EXPECT_EQ(readAt(path), kNew);
    EXPECT_FALSE(attributeOf(path, kAccessAcl));
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
    EXPECT_EQ(user->run([&]() -> std::string {
        return readAt(path).empty() ? "" : "the user could read the new file";
    }), "");
}

// A user who may not give the file's group to a new file (the group is not
// one of the user's) keeps it by writing the file in place.
TEST_F(FileReplacementTest, GroupTheUserCannotGiveIsKeptByWritingInPlace) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    openFolderToAll();
    fs::create_directory(folder.path("home"));
    ASSERT_EQ(::chown(folder.path("home").c_str(), user->uid(), user->gid()), 0);
    const fs::path path = folder.path("home/pay.tlm");
    folder.write("home/pay.tlm", kOld);
    ASSERT_EQ(::chown(path.c_str(), user->uid(), 0), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);

    EXPECT_EQ(user->run([&]() -> std::string {
        FaultyFileStore own;
        const FileWriteResult written = own.writeFile(path.u16string(), kNew);
        return written.written ? "" : std::string(written.reason.begin(), written.reason.end());
    }), "");

    const struct stat after = statOf(path);
    EXPECT_EQ(readAt(path), kNew);
    EXPECT_EQ(after.st_uid, user->uid());
    EXPECT_EQ(after.st_gid, 0u);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("home")), fs::directory_iterator()), 1);
}

// Every name of a hard-linked file sees the new contents: the file is
// written in place, not replaced by a new one under one of its names.
TEST_F(FileReplacementTest, HardLinkedFileIsWrittenInPlace) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"Longer", std::string(kNew) + std::string(5000, 'x')},
        {"Shorter", "x"},
        {"Empty", ""},
    };
    for (const Case& c : cases) {
        folder.write("pay.tlm", std::string(100, 'o'));
        fs::remove(folder.path("other.tlm"));
        fs::create_hard_link(folder.path("pay.tlm"), folder.path("other.tlm"));
        fs::permissions(folder.path("pay.tlm"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const ino_t before = statOf(folder.path("pay.tlm")).st_ino;

        ASSERT_TRUE(store.writeFile(folder.path16("pay.tlm"), c.bytes).written) << c.name;

        EXPECT_EQ(folder.read("pay.tlm"), c.bytes) << c.name;
        EXPECT_EQ(folder.read("other.tlm"), c.bytes) << c.name;
        EXPECT_EQ(statOf(folder.path("pay.tlm")).st_ino, before) << c.name;
        EXPECT_EQ(statOf(folder.path("pay.tlm")).st_nlink, 2u) << c.name;
        EXPECT_EQ(statOf(folder.path("pay.tlm")).st_mode & 07777, 0640u) << c.name;
        EXPECT_EQ(folder.entryCount(), 2) << c.name;
    }
}

// A write in place that fails midway puts the old contents back under
// every name.
TEST_F(FileReplacementTest, FailedWriteInPlaceLeavesTheOldContents) {
    const std::string old = std::string(kOld) + std::string(300, 'o');
    for (const std::size_t after : {0ul, 1ul, kNew.size() / 2}) {
        for (const std::string& bytes : {std::string(kNew), std::string(1000, 'n')}) {
            store = FaultyFileStore{};
            store.diskFullAfter = after;
            folder.write("pay.tlm", old);
            fs::remove(folder.path("other.tlm"));
            fs::create_hard_link(folder.path("pay.tlm"), folder.path("other.tlm"));

            const FileWriteResult written = store.writeFile(folder.path16("pay.tlm"), bytes);

            EXPECT_FALSE(written.written) << after;
            EXPECT_EQ(written.reason, u"No space left on device") << after;
            EXPECT_EQ(folder.read("pay.tlm"), old) << after << " of " << bytes.size();
            EXPECT_EQ(folder.read("other.tlm"), old) << after << " of " << bytes.size();
        }
    }
}

struct InPlaceCase {
    const char* name;
    std::size_t oldSize;
    std::size_t newSize;
    bool folderTakesNoNewFile; // else the file has a second name
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }

class InPlaceFault : public FileReplacementTest, public ::testing::WithParamInterface<InPlaceCase> {};

// A write in place that fails at any one call to the disk leaves the old
// contents under every name and no backup, and says why; once no call
// fails, the file holds the new contents under every name.
TEST_P(InPlaceFault, LeavesTheOldFileWhole) {
    const InPlaceCase& c = GetParam();
    const PrivateStateFolder state;
    const std::string old(c.oldSize, 'o');
    const std::string bytes = std::string(kNew) + std::string(c.newSize - kNew.size(), 'n');
    int failing = 1;
    for (;; ++failing) {
        SCOPED_TRACE("call " + std::to_string(failing));
        store = FaultyFileStore{};
        store.failingCall = failing;
        folder.write("pay.tlm", old);
        fs::remove(folder.path("other.tlm"));
        if (c.folderTakesNoNewFile) {
            store.folderWithoutNewFiles = folder.root().string();
        } else {
            fs::create_hard_link(folder.path("pay.tlm"), folder.path("other.tlm"));
        }
        const ino_t before = statOf(folder.path("pay.tlm")).st_ino;

        const FileWriteResult written = store.writeFile(folder.path16("pay.tlm"), bytes);

        const std::string now = folder.read("pay.tlm");
        EXPECT_EQ(statOf(folder.path("pay.tlm")).st_ino, before);
        if (!c.folderTakesNoNewFile) {
            EXPECT_TRUE(folder.read("other.tlm") == now);
        }
        // A backup whose removal failed after the new contents were safe is
        // left for the next open, which finds the file whole and removes it.
        if (written.written) {
            EXPECT_TRUE(now == bytes);
            break;
        }
        EXPECT_EQ(written.reason, u"Input/output error");
        ASSERT_TRUE(now == old) << "holds " << now.size() << " bytes";
        EXPECT_EQ(folder.entryCount(), c.folderTakesNoNewFile ? 1 : 2);
        if (fs::exists(state.path())) {
            EXPECT_TRUE(fs::is_empty(state.path()));
        }
    }
    EXPECT_GT(failing, 10) << "fewer calls than a write in place makes";
}

INSTANTIATE_TEST_SUITE_P(
    Table, InPlaceFault,
    ::testing::Values(InPlaceCase{"Growing", 100, 300, false}, InPlaceCase{"Shrinking", 300, 100, false},
                      InPlaceCase{"SameLength", 200, 200, false},
                      InPlaceCase{"BackupInTheStateFolder", 300, 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file written in place is copied first; one that the user may write but
// not read cannot be, and is refused as it is.
TEST_F(FileReplacementTest, FileThatCannotBeReadIsNotWrittenInPlace) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    openFolderToAll();
    const fs::path path = folder.path("pay.tlm");
    folder.write("pay.tlm", kOld);
    fs::create_hard_link(path, folder.path("other.tlm"));
    ASSERT_EQ(::chown(path.c_str(), user->uid(), user->gid()), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);

    EXPECT_EQ(user->run([&]() -> std::string {
        FaultyFileStore own;
        const FileWriteResult written = own.writeFile(path.u16string(), kNew);
        return written.written ? "written" : std::string(written.reason.begin(), written.reason.end());
    }), "Permission denied");

    EXPECT_EQ(readAt(path), kOld);
    EXPECT_EQ(folder.entryCount(), 2);
}

// In a folder where the user may not create files, a file the user may write
// is written in place; a new file there is refused, and so is a file the
// user may not write.
TEST_F(FileReplacementTest, WritableFileInAClosedFolderIsWrittenInPlace) {
    const std::optional<ThrowawayUser> user = ThrowawayUser::get();
    if (!user) {
        GTEST_SKIP() << ThrowawayUser::kSkipReason;
    }
    openFolderToAll();
    fs::create_directory(folder.path("closed"));
    fs::permissions(folder.path("closed"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    const fs::path mine = folder.path("closed/mine.tlm");
    const fs::path theirs = folder.path("closed/theirs.tlm");
    const fs::path fresh = folder.path("closed/new.tlm");
    folder.write("closed/mine.tlm", kOld);
    folder.write("closed/theirs.tlm", kOld);
    ASSERT_EQ(::chown(mine.c_str(), user->uid(), user->gid()), 0);
    ASSERT_EQ(::chmod(mine.c_str(), 0600), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0644), 0);

    const std::string answer = user->run([&]() -> std::string {
        FaultyFileStore own;
        std::string problems;
        const FileWriteResult a = own.writeFile(mine.u16string(), kNew);
        if (!a.written) {
            problems += "mine: " + std::string(a.reason.begin(), a.reason.end()) + "; ";
        }
        for (const fs::path& refused : {theirs, fresh}) {
            const FileWriteResult b = own.writeFile(refused.u16string(), kNew);
            if (b.written || b.reason != u"Permission denied") {
                problems += refused.filename().string() + " was not refused; ";
            }
        }
        return problems;
    });

    EXPECT_EQ(answer, "");
    EXPECT_EQ(readAt(mine), kNew);
    EXPECT_EQ(statOf(mine).st_uid, user->uid());
    EXPECT_EQ(statOf(mine).st_mode & 07777, 0600u);
    EXPECT_EQ(readAt(theirs), kOld);
    EXPECT_FALSE(fs::exists(fresh));
}

// A file that appears at the path of a new file while it is written is not
// replaced unasked.
TEST_F(FileReplacementTest, FileThatAppearsMeanwhileIsNotReplaced) {
    store.beforeRename = [&] { folder.write("pay.tlm", kOld); };
    const FileWriteResult written = store.writeFile(folder.path16("pay.tlm"), kNew);
    EXPECT_FALSE(written.written);
    EXPECT_EQ(written.reason, u"File exists");
    EXPECT_EQ(folder.read("pay.tlm"), kOld);
    EXPECT_EQ(folder.entryCount(), 1);
}

// A new file gets the mode that the user's umask leaves of read and write
// for all, as any program's new file.
TEST_F(FileReplacementTest, NewFileFollowsTheUmask) {
    for (const mode_t mask : {022u, 077u, 002u}) {
        const mode_t before = ::umask(mask);
        fs::remove(folder.path("pay.tlm"));
        const bool written = store.writeFile(folder.path16("pay.tlm"), kNew).written;
        ::umask(before);
        ASSERT_TRUE(written);
        EXPECT_EQ(statOf(folder.path("pay.tlm")).st_mode & 07777, 0666u & ~mask) << mask;
    }
}

} // namespace
} // namespace tallimo
