#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallimo {

// What must hold for any bytes offered as a settings file: the reader either
// reads a whole record, or calls the file damaged, or (only when the header
// lines are not ours) of a wrong version; a record it reads is one that the
// writer can write again unchanged; and the open command applies such a file
// completely, or shows the matching message and changes nothing. Returns what
// broke, or nothing.
std::optional<std::string> CheckSettingsFile(std::string_view bytes);

} // namespace tallimo
