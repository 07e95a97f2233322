#include "ui/print/print_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

#include <type_traits>

#include "ui/print/print_entry.h"
#include "ui/print/print_tr.h"

namespace tallimo {

static_assert(std::is_same_v<decltype(tallimo_print), PrintModule::Entry>);
static_assert(std::is_same_v<decltype(tallimo_print_preview), PrintModule::Entry>);

namespace {

QString& chosenFolder() {
    static QString folder;
    return folder;
}

// The folder of the file this code was loaded from.
QString folderOfThisFile() {
    static const char anchor = 0;
    Dl_info info{};
    if (dladdr(&anchor, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

} // namespace

void PrintModule::setFolder(const QString& folder) { chosenFolder() = folder; }

std::variant<PrintModule::Entry*, QString> PrintModule::entry(const char* name) {
    const QString folder = chosenFolder().isEmpty() ? folderOfThisFile() : chosenFolder();
    // Only a module at a known place is loaded: a bare name would be looked
    // for along the library search path and in the current folder.
    if (!QDir::isAbsolutePath(folder)) {
        return PrintTr::tr("cannot find %1").arg(QStringLiteral(TALLIMO_PRINT_FILE));
    }
    // The library stays loaded when the object goes, until the program ends.
    QLibrary module(QDir(folder).filePath(QStringLiteral(TALLIMO_PRINT_FILE)));
    if (!module.load()) {
        return module.errorString();
    }
    if (auto* way = reinterpret_cast<Entry*>(module.resolve(name))) {
        return way;
    }
    return PrintTr::tr("%1 has no %2").arg(module.fileName(), QLatin1String(name));
}

} // namespace tallimo
