#include "settings/save_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "support/temp_folder.h"

// How a save finds its file: links followed by name as the system follows
// them, so that the rename lands where the links lead.
namespace tallimo {
namespace {

namespace fs = std::filesystem;

class SaveTargetTest : public ::testing::Test {
protected:
    SaveTargetTest() {
        fs::create_directories(folder.path("real/sub"));
        fs::create_symlink("real/sub", folder.path("sublink"));
        fs::create_symlink("../other.tlm", folder.path("real/up.tlm"));
        fs::create_symlink("loop.tlm", folder.path("loop.tlm"));
        folder.write("real/pay.tlm", "x");
        // The physical path: the temporary folder itself may lie behind a link.
        root = fs::canonical(folder.root()).string();
    }

    TempFolder folder;
    std::string root;
};

TEST_F(SaveTargetTest, FollowsLinksToWhereTheyLead) {
    struct Case {
        const char* path; // below the test's folder
        const char* target;
        bool lastNameIsLink;
    };
    const Case cases[] = {
        {"real/pay.tlm", "/real/pay.tlm", false},
        {"real/new.tlm", "/real/new.tlm", false},
        {"./real//pay.tlm", "/real/pay.tlm", false},
        {"sublink/new.tlm", "/real/sub/new.tlm", false},
        // ".." after a link goes up from where the link led, as the system goes.
        {"sublink/../pay.tlm", "/real/pay.tlm", false},
        {"real/up.tlm", "/other.tlm", true},
    };
    for (const Case& c : cases) {
        SaveTarget target;
        ASSERT_EQ(FindSaveTarget(root + "/" + c.path, target), 0) << c.path;
        EXPECT_EQ(target.path, root + c.target) << c.path;
        EXPECT_EQ(target.lastNameIsLink, c.lastNameIsLink) << c.path;
    }
}

TEST_F(SaveTargetTest, RelativePathStartsInTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder.path("real"));
    SaveTarget target;
    const int error = FindSaveTarget("sub/../pay.tlm", target);
    fs::current_path(before);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(target.path, root + "/real/pay.tlm");
}

TEST_F(SaveTargetTest, GivesTheSystemsErrors) {
    struct Case {
        const char* path;
        int error;
    };
    const Case cases[] = {
        {"loop.tlm", ELOOP},
        {"missing/pay.tlm", ENOENT},
        {"real/pay.tlm/x", ENOTDIR},
        {"real/", EISDIR},
    };
    for (const Case& c : cases) {
        SaveTarget target;
        EXPECT_EQ(FindSaveTarget(root + "/" + c.path, target), c.error) << c.path;
    }
    SaveTarget target;
    EXPECT_EQ(FindSaveTarget("", target), ENOENT);
}

} // namespace
} // namespace tallimo
