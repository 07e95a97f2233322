#pragma once

#include <string>
#include <string_view>

namespace tallimo::FileIO {

// The file name part of a path: what follows the last "/", the whole path
// when it holds no "/", and the empty text when it ends in "/".
std::u16string FileNameOf(std::u16string_view path);

} // namespace tallimo::FileIO
