/*
 * Gives each file name the fewest trailing folders of its own path needed to set it apart from
 * every other file of the same name.
 */
#include "ui/texts/distinct_names.h"

#include <QStringList>

#include <algorithm>

namespace tallimo {
namespace {

// The folders of a path, without empty parts and without the last part, which is the file itself:
// "/a/b/x.tlm" gives [a, b].
QStringList foldersOf(const QString& path) {
    QStringList folders = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!folders.isEmpty()) {
        folders.removeLast();
    }
    return folders;
}

QStringList lastOf(const QStringList& list, qsizetype count) {
    return list.mid(std::max<qsizetype>(0, list.size() - count));
}

} // namespace

std::vector<QString> DistinctNames::of(const std::vector<QString>& names, const std::vector<QString>& paths) {
    std::vector<QString> shown = names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QStringList own = foldersOf(paths[i]);
        const auto clashesAt = [&](qsizetype depth) {
            for (std::size_t j = 0; j < names.size(); ++j) {
                if (j != i && names[j] == names[i] && lastOf(foldersOf(paths[j]), depth) == lastOf(own, depth)) {
                    return true;
                }
            }
            return false;
        };
        qsizetype depth = 0;
        // Depth 0 always compares two empty lists, so a duplicate name always clashes there. For
        // "work/Offer A.tlm" beside "home/Offer A.tlm", the last folder differs at depth 1, so the
        // name shows as "work/Offer A.tlm". Depth stops at the file's own folder count even if the
        // clash remains.
        while (depth < own.size() && clashesAt(depth)) {
            ++depth;
        }
        if (depth > 0) {
            shown[i] = lastOf(own, depth).join(QLatin1Char('/')) + QLatin1Char('/') + names[i];
        }
    }
    return shown;
}

} // namespace tallimo
