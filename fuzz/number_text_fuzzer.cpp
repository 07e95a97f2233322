// Any text through ValueOf, and any double through FigureText, RoundTo and
// FormatPattern, checked against the standard library's reading of the same
// numbers.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_report.h"
#include "number_text_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tallimo::CrashIfBroken(tallimo::CheckNumberTexts({data, size}));
    return 0;
}
