#include <QApplication>

#include <gtest/gtest.h>

#include "support/offscreen_platform.h"
#include "ui/app_font.h"

// The widget tests run headless on Qt's offscreen platform, with the
// program's font registered as the program registers it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS(); // listing needs no window system
    }
    tallimo::UseOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    tallimo::AppFont::registerTahoma();
    return RUN_ALL_TESTS();
}
