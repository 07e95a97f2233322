#include "settings/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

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

TEST_F(FileExistsTest, OnlyVisibleOrdinaryFilesExist) {
    struct Case {
        const char* name;
        std::int16_t exists;
    };
    const Case cases[] = {
        {"pay.tlm", -1},
        {"noext", -1},
        {"empty.tlm", -1},
        {"link.tlm", -1},           // a link to a file counts
        {".config/inside.tlm", -1}, // only the file's own name can hide it
        {"PAY.TLM", 0},             // letter case is the file system's
        {"missing.tlm", 0},
        {".hidden.tlm", 0},
        {"star*.tlm", 0},
        {"what?.tlm", 0},
        {"*.tlm", 0},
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

} // namespace
} // namespace tallimo
