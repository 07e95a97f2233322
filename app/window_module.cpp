#include "app/window_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <type_traits>

#include "app/program_tr.h"
#include "app/window/window_entry.h"

namespace tallimo {

static_assert(std::is_same_v<decltype(tallimo_window_main), WindowModule::Entry>);
static_assert(std::is_same_v<decltype(tallimo_pdf_main), WindowModule::Entry>);

namespace {

QString refusal(const QString& reason) { return ProgramTr::tr("tallimo: cannot load the window (%1)\n").arg(reason); }

} // namespace

std::variant<WindowModule::Entry*, QString> WindowModule::load(const char* entry) {
    const QString file = QStringLiteral(TALLIMO_WINDOW_FILE);
    QStringList folders = {
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TALLIMO_WINDOW_FOLDER))),
        QStringLiteral(TALLIMO_WINDOW_INSTALLED_FOLDER),
    };
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        // The first module found is the one: a damaged one is reported, not
        // passed over for one of another build.
        if (!QFileInfo::exists(path)) {
            continue;
        }
        // The library stays loaded when the object goes, until the program
        // ends.
        QLibrary module(path);
        if (!module.load()) {
            return refusal(module.errorString());
        }
        if (auto* way = reinterpret_cast<Entry*>(module.resolve(entry))) {
            return way;
        }
        return refusal(ProgramTr::tr("%1 has no %2").arg(path, QLatin1String(entry)));
    }
    return refusal(ProgramTr::tr("no %1 in %2").arg(file, folders.join(QStringLiteral(" or "))));
}

} // namespace tallimo
