#include "settings/file_io.h"

#include <sys/stat.h>

#include "settings/local_path.h"

namespace tallimo::FileIO {

std::u16string FileNameOf(std::u16string_view path) {
    const std::size_t lastSlash = path.rfind(u'/');
    if (lastSlash == std::u16string_view::npos) {
        return std::u16string(path);
    }
    return std::u16string(path.substr(lastSlash + 1));
}

std::int16_t FileExists(std::u16string_view path) {
    struct stat info {};
    return ::stat(LocalPath::ToBytes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode) ? -1 : 0;
}

} // namespace tallimo::FileIO
