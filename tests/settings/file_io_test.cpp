/*
 * Checks the file-name part of a path against a table of cases: the name is what follows the last
 * slash, and it is empty when the path ends in a slash or is itself empty. Backslashes, leading
 * dots and non-ASCII letters stay in the name unchanged.
 */
#include "settings/local_path.h"

#include <gtest/gtest.h>


namespace tallimo {
namespace {

// One table row: the path given and the file name expected from it.
struct NameCase {
    std::u16string path;
    std::u16string name;
};

class FileNameOfPath : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameOfPath, IsThePartAfterTheLastSlash) {
    EXPECT_EQ(LocalPath::FileNameOf(GetParam().path), GetParam().name);
}

// Each row runs as its own instance of the test above.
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

} // namespace
} // namespace tallimo
