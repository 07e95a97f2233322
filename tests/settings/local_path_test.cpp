#include "settings/local_path.h"

#include <gtest/gtest.h>

namespace tallimo {
namespace {

struct PathCase {
    std::string bytes;
    std::u16string text;
};

// Valid UTF-8 reads as its characters; every byte outside a well-formed
// sequence is kept as U+DC80..U+DCFF, and both come back to the same bytes.
TEST(LocalPathTest, BytesComeBackAsTheyWent) {
    const PathCase cases[] = {
        {"/home/ann/pay.tlm", u"/home/ann/pay.tlm"},
        {"l\xc3\xb6n.tlm", u"l\u00F6n.tlm"},
        {"\xf0\x9f\x92\xb0.tlm", u"\U0001F4B0.tlm"},
        {"gr\xf6\xdf" "e.tlm", u"gr\xDCF6\xDCDF" u"e.tlm"},
        {"\xff\xfeq.tlm", u"\xDCFF\xDCFEq.tlm"},
        {"\xc3", u"\xDCC3"},                         // cut-off sequence
        {"\xc0\xaf", u"\xDCC0\xDCAF"},               // overlong "/"
        {"\xed\xa0\x80", u"\xDCED\xDCA0\xDC80"},     // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}, // past U+10FFFF
        {"a\x80" "b", u"a\xDC80" u"b"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(LocalPath::FromBytes(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(LocalPath::ToBytes(c.text), c.bytes) << c.bytes;
    }
}

TEST(LocalPathTest, EveryByteStringSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all += static_cast<char>(b);
        all += static_cast<char>(255 - b + 1);
    }
    EXPECT_EQ(LocalPath::ToBytes(LocalPath::FromBytes(all)), all);
}

TEST(LocalPathTest, OtherLoneSurrogatesNameNoExistingFile) {
    EXPECT_EQ(LocalPath::ToBytes(u"a\xD800" u"b"), "a\xef\xbf\xbd" "b");
    EXPECT_EQ(LocalPath::ToBytes(u"\xDC41"), "\xef\xbf\xbd");
}

TEST(LocalPathTest, KeptBytesReadAsReplacementCharacters) {
    EXPECT_EQ(LocalPath::Readable(u"gr\xDCF6\xDCDF" u"e.tlm"), u"gr\uFFFD\uFFFDe.tlm");
    EXPECT_EQ(LocalPath::Readable(u"\U0001F4B0 l\u00F6n"), u"\U0001F4B0 l\u00F6n");
}

} // namespace
} // namespace tallimo
