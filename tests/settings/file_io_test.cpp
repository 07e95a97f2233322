#include "settings/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/local_path.h"
#include "support/temp_folder.h"

namespace tallimo {
namespace {

struct NameCase {
    std::u16string path;
    std::u16string name;
};

class FileNameOfPath : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameOfPath, IsThePartAfterTheLastSlash) {
    EXPECT_EQ(FileIO::FileNameOf(GetParam().path), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table, FileNameOfPath,
                         ::testing::Values(NameCase{u"/home/ann/pay.tlm", u"pay.tlm"},
                                           NameCase{u"/home/ann/", u""},
                                           NameCase{u"pay.tlm", u"pay.tlm"},
                                           NameCase{u"", u""},
                                           NameCase{u"/pay.tlm", u"pay.tlm"},
                                           NameCase{u"/", u""},
                                           NameCase{u"a/b/.pay", u".pay"},
                                           NameCase{u"../pay", u"pay"},
                                           // Only "/" separates folders here.
                                           NameCase{u"C:\\Data\\pay.tlm", u"C:\\Data\\pay.tlm"},
                                           NameCase{u"/home/ann/my\\pay.tlm", u"my\\pay.tlm"},
                                           NameCase{u"/home/\u00E5sa/l\u00F6n.tlm", u"l\u00F6n.tlm"}));

// A folder with one of each kind of entry that FileExists must tell apart.
class FileExistsTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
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

    TempFolder folder;
};

TEST_F(FileExistsTest, AnyOrdinaryFileExistsWhateverItsName) {
    struct Case {
        const char* name;
        std::int16_t exists;
    };
    const Case cases[] = {
        {"pay.tlm", -1},
        {"noext", -1},
        {"empty.tlm", -1},
        {"link.tlm", -1},           // a link to a file counts
        {".config/inside.tlm", -1},
        {"PAY.TLM", 0},             // letter case is the file system's
        {"missing.tlm", 0},
        // A leading "." and the characters "*" and "?" are ordinary parts of
        // a name; they are not patterns.
        {".hidden.tlm", -1},
        {"star*.tlm", -1},
        {"what?.tlm", -1},
        {"*.tlm", 0},
        {"?ay.tlm", 0},
        {"folder.tlm", 0},
        {"folder.tlm/", 0},
        {"folderlink.tlm", 0},
        {"broken.tlm", 0},
        {"pay.tlm/", 0},
        {"missing/pay.tlm", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileIO::FileExists(folder.path16(c.name)), c.exists) << c.name;
    }
    EXPECT_EQ(FileIO::FileExists(u""), 0);
}

TEST_F(FileExistsTest, NamesThatAreNotUtf8AreFoundByTheirBytes) {
    for (const std::string name : {"gr\xf6\xdf" "e.tlm", "\xff\xfeq.tlm", "caf\xc3\xa9\x80.tlm"}) {
        folder.write(name, "x");
        const std::u16string path = LocalPath::FromBytes(folder.path(name).native());
        EXPECT_EQ(FileIO::FileExists(path), -1) << name;
    }
    // The same name decoded with replacement characters names no file.
    EXPECT_EQ(FileIO::FileExists(folder.path16("gr") + u"\uFFFD\uFFFDe.tlm"), 0);
}

} // namespace
} // namespace tallimo
