#include <gtest/gtest.h>

#include "edit_sequence.h"

namespace tallimo {
namespace {

// Ten thousand edits from a fixed seed: keys, pastes, Off Tax clicks, saves
// and loads of good, damaged and foreign files. After each one the handlers
// must have left Updating clear and every shown figure in agreement with the
// state values, and each command must have had the outcome its file calls for.
TEST(RandomEdits, TenThousandEditsKeepEveryInvariant) {
    EditSequence sequence;
    RandomChooser chooser(20261213);
    for (int step = 0; step < 10000; ++step) {
        if (const std::optional<std::string> broken = sequence.applyOne(chooser)) {
            FAIL() << "edit " << step << ": " << *broken;
        }
    }
}

} // namespace
} // namespace tallimo
