#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace tallimo {

// A broken property is a crash to libFuzzer: it keeps the input and stops.
inline void CrashIfBroken(const std::optional<std::string>& broken) {
    if (broken) {
        std::fprintf(stderr, "broken: %s\n", broken->c_str());
        std::abort();
    }
}

} // namespace tallimo
