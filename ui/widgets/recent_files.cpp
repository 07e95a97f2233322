#include "ui/widgets/recent_files.h"

#include <QByteArray>
#include <QFile>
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

// Whether the list's file may be read and written: an ordinary file, or
// none yet. Reading a fifo would wait for a writer that never comes, and a
// device is no place for it; the run then goes without the list.
bool listFileUsable() {
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(QFile::encodeName(RecentFiles::settingsFile()).toStdString(), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    return !error && status.type() == std::filesystem::file_type::regular;
}

void store(const std::vector<std::u16string>& files) {
    if (!listFileUsable()) {
        return;
    }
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
    std::vector<std::u16string> files;
    if (!listFileUsable()) {
        return files;
    }
    const QSettings settings(settingsFile(), QSettings::IniFormat);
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
