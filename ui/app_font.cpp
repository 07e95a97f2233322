#include "ui/app_font.h"

#include <QDir>
#include <QFontDatabase>

namespace tallimo {

bool AppFont::registerTahoma(const QString& folder) {
    if (QFontDatabase::hasFamily(kFamily)) {
        return true;
    }
    // Only the regular face: the bold face of that package draws thinner
    // than its regular one, while Qt emboldens the regular face well.
    const QString regular = QDir(folder).filePath(QStringLiteral("tahoma.ttf"));
    if (QFile::exists(regular)) {
        QFontDatabase::addApplicationFont(regular);
    }
    return QFontDatabase::hasFamily(kFamily);
}

QFont AppFont::tahoma(double pointSize, bool bold) {
    QFont font(kFamily);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace tallimo
