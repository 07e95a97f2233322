#pragma once

#include <QPixmap>
#include <QString>

#include <array>

namespace tallimo {

// A picture drawn for several pixel densities: "name.png" at one device
// pixel per pixel, "name@1.5x.png" and "name@2x.png" at one and a half and
// two. On a scaled screen the version drawn for it shows every device pixel
// of its own instead of a plain picture blown up and soft.
class ScaledPicture {
public:
    // The densities the pictures are drawn for, lowest first, and what
    // their file names carry before ".png".
    struct Version {
        double ratio;
        const char* suffix;
    };
    static constexpr std::array<Version, 3> kVersions = {{{1.0, ""}, {1.5, "@1.5x"}, {2.0, "@2x"}}};

    // path names the plain version, "name.png".
    explicit ScaledPicture(QString path);

    // The density whose version suits a screen of ratio device pixels per
    // pixel: the lowest that reaches it (a picture shrunk a little stays
    // sharper than one blown up), else the highest.
    static const Version& versionFor(double ratio);

    // The path of a version: the plain path with the version's suffix.
    QString pathFor(const Version& version) const;

    // The picture for a screen of ratio device pixels per pixel, carrying
    // its density, so that it paints at the same size in pixels as the
    // plain version. Each version is read once.
    const QPixmap& forScreen(double ratio) const;

private:
    QString path_;
    mutable std::array<QPixmap, kVersions.size()> versions_;
};

} // namespace tallimo
