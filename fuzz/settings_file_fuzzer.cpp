// Any bytes as a settings file: read completely, or damaged, or of a wrong
// version, never a read outside the bytes, and a load that is all or nothing.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_report.h"
#include "settings_file_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tallimo::CrashIfBroken(tallimo::CheckSettingsFile({reinterpret_cast<const char*>(data), size}));
    return 0;
}
