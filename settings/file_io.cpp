/*
 * Copies out the part of a path after its last "/", or the whole path when it has none.
 */
#include "settings/file_io.h"

namespace tallimo::FileIO {

std::u16string FileNameOf(std::u16string_view path) {
    const std::size_t lastSlash = path.rfind(u'/');
    if (lastSlash == std::u16string_view::npos) {
        return std::u16string(path);
    }
    return std::u16string(path.substr(lastSlash + 1));
}

} // namespace tallimo::FileIO
