#include "settings/file_io.h"

#include <QFileInfo>
#include <QString>

namespace tallimo::FileIO {

std::u16string FileNameOf(std::u16string_view path) {
    const std::size_t lastSlash = path.rfind(u'/');
    if (lastSlash == std::u16string_view::npos) {
        return std::u16string(path);
    }
    return std::u16string(path.substr(lastSlash + 1));
}

std::int16_t FileExists(std::u16string_view path) {
    const std::u16string name = FileNameOf(path);
    const bool listable = !name.empty() && name.front() != u'.' &&
                          name.find_first_of(u"*?") == std::u16string::npos;
    if (!listable) {
        return 0;
    }
    const QFileInfo info(QString::fromUtf16(path.data(), static_cast<qsizetype>(path.size())));
    return info.isFile() ? -1 : 0;
}

} // namespace tallimo::FileIO
