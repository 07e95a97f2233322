#include "ui/widgets/recent_files.h"

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantList>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "settings/local_path.h"

namespace tallimo {
namespace {

const QString kKey = QStringLiteral("RecentFiles/files");

void store(const std::vector<std::u16string>& files) {
    QVariantList values;
    for (const std::u16string& path : files) {
        const std::string bytes = LocalPath::ToBytes(path);
        values.append(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    QSettings settings(RecentFiles::settingsFile(), QSettings::IniFormat);
    settings.setValue(kKey, values);
    // A failure to write leaves the list as it was for the next run.
    settings.sync();
}

} // namespace

QString RecentFiles::settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tallimo/tallimo.conf");
}

std::vector<std::u16string> RecentFiles::files() {
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    std::vector<std::u16string> files;
    if (settings.status() != QSettings::NoError) {
        return files;
    }
    // Each path as its bytes, which the file's text form keeps whatever they are.
    for (const QVariant& value : settings.value(kKey).toList()) {
        const QByteArray bytes = value.toByteArray();
        std::u16string path = LocalPath::FromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end() && files.size() < kMostFiles) {
            files.push_back(std::move(path));
        }
    }
    return files;
}

void RecentFiles::add(const std::u16string& given) {
    // A file named on the command line is named from the current folder.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(LocalPath::ToBytes(given), error);
    const std::u16string path = error ? given : LocalPath::FromBytes(absolute.lexically_normal().native());
    std::vector<std::u16string> list = files();
    std::erase(list, path);
    list.insert(list.begin(), path);
    if (list.size() > kMostFiles) {
        list.resize(kMostFiles);
    }
    store(list);
}

void RecentFiles::remove(const std::u16string& path) {
    std::vector<std::u16string> list = files();
    std::erase(list, path);
    store(list);
}

void RecentFiles::clear() { store({}); }

} // namespace tallimo
