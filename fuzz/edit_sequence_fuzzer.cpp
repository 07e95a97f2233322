// The input chooses a sequence of edits, Off Tax clicks, saves and loads;
// the calculator's invariants are checked after every one.
#include <cstddef>
#include <cstdint>

#include "edit_sequence.h"
#include "fuzz/fuzz_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tallimo::CrashIfBroken(tallimo::RunEditSequence({data, size}));
    return 0;
}
