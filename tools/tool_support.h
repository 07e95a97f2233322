#pragma once

#include <QImage>
#include <QString>
#include <QTextStream>

#include <cstdio>

#include "support/offscreen_platform.h"

namespace tallimo::tools {

// The project's picture tools take one argument, the folder they write
// into, and draw on Qt's offscreen platform unless another is asked for.
// Call before the application object exists; false after printing the usage.
inline bool startPictureTool(int argc, const char* usage)
{
    if (argc != 2) {
        std::fputs(usage, stderr);
        return false;
    }
    UseOffscreenPlatformByDefault();
    return true;
}

// Saves a picture as PNG into folder, saying so on stderr when it cannot.
inline bool savePng(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace tallimo::tools
