#include "ui/widgets/app_font.h"

#include <QDir>
#include <QFontDatabase>

namespace tallimo {
namespace {

// Whether a family of that very name is installed. QFontDatabase::hasFamily
// would first run the name through the system's alias rules, a second full
// substitution pass at start-up that only ever widens the answer to faces
// standing in for Tahoma, which are not the one the layout is measured for.
bool installed(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

bool AppFont::registerTahoma(const QString& folder) {
    if (installed(kFamily)) {
        return true;
    }
    // Only the regular face: the bold face of that package draws thinner
    // than its regular one, while Qt emboldens the regular face well.
    const QString regular = QDir(folder).filePath(QStringLiteral("tahoma.ttf"));
    if (QFile::exists(regular)) {
        QFontDatabase::addApplicationFont(regular);
    }
    return installed(kFamily);
}

QFont AppFont::tahoma(double pointSize, bool bold) {
    QFont font(kFamily);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace tallimo
