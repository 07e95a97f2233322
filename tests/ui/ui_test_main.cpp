#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/offscreen_platform.h"
#include "ui/widgets/app_font.h"
#include "ui/print/print_module.h"

// The widget tests run headless on Qt's offscreen platform, with the
// program's font registered as the program registers it and its print
// module where the build put it, and leave the user's configuration alone.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS(); // listing needs no window system
    }
    tallimo::UseOffscreenPlatformByDefault();
    // The list of recent files, which the window keeps in the user's
    // configuration folder, goes to one of the tests' own, for the programs
    // the tests start too.
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication app(argc, argv);
    tallimo::AppFont::registerTahoma();
    tallimo::PrintModule::setFolder(QStringLiteral(TALLIMO_PRINT_MODULE_FOLDER));
    return RUN_ALL_TESTS();
}
