#pragma once

#include <QtGlobal>

namespace tallimo {

// Qt's offscreen platform unless QT_QPA_PLATFORM names another, so that the
// tests, benchmarks and picture tools run without a desktop. Call before the
// application object exists.
inline void UseOffscreenPlatformByDefault() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace tallimo
