/*
 * Checks the two conversions between 16-bit characters and single-byte Windows-1252 codes: listed
 * characters must survive the trip both ways, characters outside the set must map to a substitute
 * code, and all 256 codes must decode to distinct characters that encode back to their own code.
 */
#include "settings/windows_1252.h"

#include <gtest/gtest.h>

#include <set>

namespace tallimo {
namespace {

struct CodeCase {
    char16_t character;
    int code;
};

// Characters that travel both ways unchanged.
class Windows1252BothWays : public ::testing::TestWithParam<CodeCase> {};

std::string nameOf(const ::testing::TestParamInfo<CodeCase>& info) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string name = "U";
    for (int shift = 12; shift >= 0; shift -= 4) {
        name += kHex[(info.param.character >> shift) & 0xF];
    }
    return name;
}

TEST_P(Windows1252BothWays, CharacterAndCodeMatch) {
    // Both directions are checked, so a case fails if the code decodes to some other character
    // that merely encodes to the same code.
    EXPECT_EQ(Windows1252CodeOf(GetParam().character), GetParam().code);
    EXPECT_EQ(Windows1252CharOf(static_cast<std::uint8_t>(GetParam().code)), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(Table, Windows1252BothWays,
                         ::testing::Values(CodeCase{u'\0', 0}, CodeCase{u'\r', 13},
                                           CodeCase{u'7', 55}, CodeCase{u'\u007F', 127},
                                           CodeCase{u'\u20AC', 128}, CodeCase{u'\u0081', 129},
                                           CodeCase{u'\u201A', 130}, CodeCase{u'\u008D', 141},
                                           CodeCase{u'\u017D', 142}, CodeCase{u'\u008F', 143},
                                           CodeCase{u'\u0090', 144}, CodeCase{u'\u2018', 145},
                                           CodeCase{u'\u2122', 153}, CodeCase{u'\u009D', 157},
                                           CodeCase{u'\u0178', 159}, CodeCase{u'\u00A0', 160},
                                           CodeCase{u'\u00E9', 233}, CodeCase{u'\u00FF', 255}),
                         nameOf);

// Characters the set lacks.
class Windows1252Missing : public ::testing::TestWithParam<CodeCase> {};

// Only encoding is checked, since these characters have no code of their own: the listed spaces go
// to 160, everything else to 63, the ASCII question mark.
TEST_P(Windows1252Missing, IsWrittenAsSubstitute) {
    EXPECT_EQ(Windows1252CodeOf(GetParam().character), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Table, Windows1252Missing,
                         ::testing::Values(CodeCase{u'\u2007', 160}, // figure space
                                           CodeCase{u'\u2009', 160}, // thin space
                                           CodeCase{u'\u202F', 160}, // narrow no-break space
                                           CodeCase{u'\u2002', 63},  // en space groups nothing
                                           CodeCase{u'\u0080', 63},  // code 128 is the euro sign
                                           CodeCase{u'\u009F', 63},
                                           CodeCase{u'\u0100', 63},
                                           CodeCase{u'\u4E2D', 63},
                                           CodeCase{static_cast<char16_t>(0xD83D), 63}, // half of a surrogate pair
                                           CodeCase{u'\uFFFF', 63}),
                         nameOf);

// The set catches two codes decoding to one character, and the second check requires each to
// encode back, so the table is one-to-one over all 256 codes.
TEST(Windows1252, EveryCodeStandsForItsOwnCharacter) {
    std::set<char16_t> seen;
    for (int code = 0; code <= 255; ++code) {
        const char16_t character = Windows1252CharOf(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(character).second) << "code " << code << " shares its character";
        EXPECT_EQ(Windows1252CodeOf(character), code);
    }
}

} // namespace
} // namespace tallimo
