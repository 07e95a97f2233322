/*
 * Loads the version of a picture drawn for a screen's pixel ratio. forScreen caches each version's
 * pixmap in its own slot of versions_.
 */
#include "ui/widgets/scaled_picture.h"

#include <utility>

namespace tallimo {
namespace {

// Screens report ratios such as 1.4999999 for one and a half.
constexpr double kTolerance = 1e-6;

} // namespace

ScaledPicture::ScaledPicture(QString path) : path_(std::move(path)) {}

const ScaledPicture::Version& ScaledPicture::versionFor(double ratio) {
    for (const Version& version : kVersions) {
        // With the tolerance, 1.4999999 picks 1.5 and 1.6 picks 2.0; ratios above 2 fall through
        // to the highest.
        if (version.ratio + kTolerance >= ratio) {
            return version;
        }
    }
    return kVersions.back();
}

QString ScaledPicture::pathFor(const Version& version) const {
    const qsizetype dot = path_.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QString::fromLatin1(version.suffix);
    return dot < 0 ? path_ + suffix : path_.left(dot) + suffix + path_.mid(dot);
}

const QPixmap& ScaledPicture::forScreen(double ratio) const {
    const Version& version = versionFor(ratio);
    QPixmap& picture = versions_[static_cast<std::size_t>(&version - kVersions.data())];
    if (picture.isNull()) {
        picture = QPixmap(pathFor(version));
        picture.setDevicePixelRatio(version.ratio);
    }
    return picture;
}

} // namespace tallimo
