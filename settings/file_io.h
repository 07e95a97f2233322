#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallimo::FileIO {

// The file name part of a path: what follows the last "/", the whole path
// when it holds no "/", and the empty text when it ends in "/".
std::u16string FileNameOf(std::u16string_view path);

// -1 when the path names an existing ordinary file (a link to one counts),
// whatever its name holds: a leading "." and the characters "*" and "?" are
// ordinary parts of a name here. 0 for folders, missing files and everything
// else. Letter case is the file system's own.
std::int16_t FileExists(std::u16string_view path);

} // namespace tallimo::FileIO
