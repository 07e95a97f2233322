#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

#include "ui/widgets/pictures.h"
#include "ui/widgets/scaled_picture.h"

// The pictures' versions for scaled screens: which one a screen gets, and
// that each is the plain picture's drawing at a finer grain, with the close
// mark and the text's panel where the About window relies on them.
namespace tallimo {
namespace {

struct ScreenCase {
    double ratio;
    double version;
};

TEST(ScaledPicture, AScreenGetsTheLowestVersionThatReachesIt)
{
    const ScreenCase cases[] = {
        {1.0, 1.0}, {1.25, 1.5}, {1.4999999, 1.5}, {1.5, 1.5}, {1.75, 2.0}, {2.0, 2.0}, {3.0, 2.0},
    };
    for (const ScreenCase& c : cases) {
        EXPECT_EQ(ScaledPicture::versionFor(c.ratio).ratio, c.version) << c.ratio;
    }
}

TEST(ScaledPicture, VersionsLieBesideThePlainPicture)
{
    const ScaledPicture banner(bannerPath());
    EXPECT_EQ(banner.pathFor(ScaledPicture::versionFor(1.0)), QStringLiteral(":/images/banner.png"));
    EXPECT_EQ(banner.pathFor(ScaledPicture::versionFor(1.5)), QStringLiteral(":/images/banner@1.5x.png"));
    EXPECT_EQ(banner.pathFor(ScaledPicture::versionFor(2.0)), QStringLiteral(":/images/banner@2x.png"));
}

QSize deviceSize(QSize pixels, double ratio)
{
    return (QSizeF(pixels) * ratio).toSize();
}

// Each version paints at the plain picture's size in pixels.
TEST(ScaledPicture, EveryVersionHasThePlainSizeInPixels)
{
    for (const ScaledPicture::Version& version : ScaledPicture::kVersions) {
        const ScaledPicture banner(bannerPath());
        const ScaledPicture about(aboutBackgroundPath());
        const QPixmap& bannerShown = banner.forScreen(version.ratio);
        const QPixmap& aboutShown = about.forScreen(version.ratio);
        EXPECT_EQ(bannerShown.size(), deviceSize({255, 46}, version.ratio)) << version.ratio;
        EXPECT_EQ(aboutShown.size(), deviceSize({200, 320}, version.ratio)) << version.ratio;
        EXPECT_EQ(aboutShown.deviceIndependentSize(), QSizeF(200, 320)) << version.ratio;
        EXPECT_EQ(bannerShown.devicePixelRatio(), version.ratio);
    }
}

// On every version: the About text's place (8, 202, 135 x 91 pixels and a pixel
// round it) is the flat panel colour, and the close mark's pixels
// (columns 194 to 198, rows 1 to 5) hold a light x on the dark edge.
TEST(ScaledPicture, AboutVersionsKeepPanelAndCloseMark)
{
    const ScaledPicture about(aboutBackgroundPath());
    for (const ScaledPicture::Version& version : ScaledPicture::kVersions) {
        const double r = version.ratio;
        const QImage image(about.pathFor(version));
        const QRect panel(QPoint(std::floor(7 * r), std::floor(201 * r)),
                          QPoint(std::ceil(144 * r) - 1, std::ceil(294 * r) - 1));
        int offPanel = 0;
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
            for (int x = panel.left(); x <= panel.right(); ++x) {
                offPanel += image.pixelColor(x, y) != QColor(202, 200, 171) ? 1 : 0;
            }
        }
        EXPECT_EQ(offPanel, 0) << r;

        // The x's centre and its four tips are light; the middle of each
        // side between two tips is dark.
        auto grey = [&](double x, double y) {
            return qGray(image.pixel(static_cast<int>(x * r), static_cast<int>(y * r)));
        };
        for (const QPointF light : {QPointF(196.5, 3.5), QPointF(194.5, 1.5), QPointF(198.5, 1.5),
                                    QPointF(194.5, 5.5), QPointF(198.5, 5.5)}) {
            EXPECT_GT(grey(light.x(), light.y()), 170) << r << " at " << light.x() << "," << light.y();
        }
        for (const QPointF dark : {QPointF(196.5, 1.5), QPointF(196.5, 5.5), QPointF(194.5, 3.5),
                                   QPointF(198.5, 3.5), QPointF(192.5, 3.5)}) {
            EXPECT_LT(grey(dark.x(), dark.y()), 70) << r << " at " << dark.x() << "," << dark.y();
        }
    }
}

} // namespace
} // namespace tallimo
