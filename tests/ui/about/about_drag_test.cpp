/*
 * Exercises AboutDrag, the twip-based bookkeeping behind dragging the About window: a press either
 * closes (left button in the top-right corner) or records the pointer's anchor and the window's
 * corner, move() turns a pointer position into a new corner only while the left button alone is
 * held, and moved() records where the window ended up. The rounding helpers are checked on their
 * own, halves going to the even neighbour.
 */
#include "ui/about/about_drag.h"
#include "ui/widgets/twips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tallimo {
namespace {

constexpr int kLeft = AboutDrag::kLeftButton;
constexpr int kRight = AboutDrag::kRightButton;
constexpr int kMiddle = AboutDrag::kMiddleButton;

struct PressCase {
    const char* what;
    int button;
    float x;
    float y;
    bool closes;
};

void PrintTo(const PressCase& c, std::ostream* out)
{
    *out << c.what;
}

class AboutDragPress : public testing::TestWithParam<PressCase> {};

TEST_P(AboutDragPress, ClosesOnlyOnALeftPressInTheCorner)
{
    const PressCase& c = GetParam();
    AboutDrag drag;
    // Seeds the recorded state with distinct values, so a closing press can be seen to leave all
    // four unchanged.
    drag.press(kRight, 10.0F, 20.0F, 300.0, 450.0);  // an earlier press, recorded

    const AboutDrag::PressOutcome outcome = drag.press(c.button, c.x, c.y, 1200.0, 1500.0);

    if (c.closes) {
        EXPECT_EQ(outcome, AboutDrag::PressOutcome::Close);
        // The closing press leaves the drag state as it was.
        EXPECT_EQ(drag.anchorX(), 10);
        EXPECT_EQ(drag.anchorY(), 20);
        EXPECT_EQ(drag.aboutLeft(), 300);
        EXPECT_EQ(drag.aboutTop(), 450);
    } else {
        EXPECT_EQ(outcome, AboutDrag::PressOutcome::Recorded);
        // A recorded press rounds the pointer to whole twips and takes the corner passed in; no
        // case holds a half, so lround agrees with the halves-to-even rule here.
        EXPECT_EQ(drag.anchorX(), std::lround(c.x));
        EXPECT_EQ(drag.anchorY(), std::lround(c.y));
        EXPECT_EQ(drag.aboutLeft(), 1200);
        EXPECT_EQ(drag.aboutTop(), 1500);
    }
}

// The zone is x at least 2700 and y at most 200 twips, both bounds included; 2699.9 must not
// close, so the bound is tested before any rounding, which would make it 2700.
INSTANTIATE_TEST_SUITE_P(
    CloseZone, AboutDragPress,
    testing::Values(PressCase{"both bounds", kLeft, 2700.0F, 200.0F, true},
                    PressCase{"far corner", kLeft, 2999.0F, 0.0F, true},
                    PressCase{"left of the zone", kLeft, 2699.0F, 200.0F, false},
                    PressCase{"just left of the zone", kLeft, 2699.9F, 0.0F, false},
                    PressCase{"below the zone", kLeft, 2700.0F, 201.0F, false},
                    PressCase{"right button in the zone", kRight, 2700.0F, 200.0F, false},
                    PressCase{"middle button in the zone", kMiddle, 2850.0F, 100.0F, false},
                    PressCase{"left press elsewhere", kLeft, 500.0F, 600.0F, false}),
    [](const testing::TestParamInfo<PressCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so spaces become
        // underscores.
        std::string name = info.param.what;
        for (char& ch : name) {
            if (ch == ' ') {
                ch = '_';
            }
        }
        return name;
    });

struct RoundCase {
    double twips;
    std::int32_t expected;
};

TEST(AboutDragRounding, RecordsWholeTwipsWithHalvesToEven)
{
    // Halves go to the even whole number (500.5 to 500, 501.5 to 502, -2.5 to -2), values beyond
    // the int32 range clamp to its ends, and NaN gives 0.
    const std::vector<RoundCase> cases{
        {500.5, 500},   {501.5, 502},  {2.4999, 2},    {2.5001, 3},   {-0.5, 0},
        {-1.5, -2},     {-2.5, -2},    {0.0, 0},       {1e12, std::numeric_limits<std::int32_t>::max()},
        {-1e12, std::numeric_limits<std::int32_t>::min()}, {std::nan(""), 0},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(roundTwips(c.twips), c.expected) << c.twips;
    }

    // Every recorded value goes through the same rounding.
    AboutDrag drag;
    drag.press(kLeft, 500.5F, 601.5F, 1500.5, 1501.5);
    EXPECT_EQ(drag.anchorX(), 500);
    EXPECT_EQ(drag.anchorY(), 602);
    EXPECT_EQ(drag.aboutLeft(), 1500);
    EXPECT_EQ(drag.aboutTop(), 1502);
    // moved() rounds the same way: -7.5 goes to -8 and 8.5 to 8.
    drag.moved(-7.5, 8.5);
    EXPECT_EQ(drag.aboutLeft(), -8);
    EXPECT_EQ(drag.aboutTop(), 8);
}

TEST(AboutDragRounding, PixelsFromTwips)
{
    // The cases fit fifteen twips to a pixel with halves to even: 1650 gives 110, 22.5 gives 1.5
    // and so 2, 7.5 gives 0.5 and so 0, and -8 gives about -0.53 and so -1.
    const std::vector<std::pair<double, int>> cases{
        {1650.0, 110}, {7.5, 0}, {22.5, 2}, {-22.5, -2}, {14.0, 1}, {-8.0, -1},
        // Whole twips of the windows' layouts, to the nearest pixel either way.
        {7.0, 0}, {8.0, 1}, {-7.0, 0}, {-80.0, -5}, {2355.0, 157}, {6855.0, 457}, {6840.0, 456},
    };
    for (const auto& [twips, pixels] : cases) {
        EXPECT_EQ(twipsToPixels(twips), pixels) << twips;
    }
}

TEST(AboutDragMove, OnlyTheLeftButtonAloneMovesTheWindow)
{
    AboutDrag drag;
    drag.press(kLeft, 500.0F, 600.0F, 3000.0, 4500.0);

    // The new corner is the recorded corner plus the pointer's travel from its anchor: 3000 + (650
    // - 500) = 3150 across, 4500 + (600 - 600) down.
    const std::optional<AboutDrag::Position> moved = drag.move(kLeft, 650.0F, 600.0F);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->left, 3150.0F);  // 150 twips to the right
    EXPECT_EQ(moved->top, 4500.0F);   // neither up nor down

    for (const int buttons : {0, kRight, kMiddle, kLeft + kRight, kLeft + kMiddle,
                              kLeft + kRight + kMiddle}) {
        EXPECT_FALSE(drag.move(buttons, 650.0F, 600.0F).has_value()) << buttons;
    }
}

TEST(AboutDragMove, HandsOnSinglePrecisionTwips)
{
    AboutDrag drag;
    // 2^24 + 1 has no single-precision value; the window gets its neighbour.
    drag.press(kLeft, 0.0F, 0.0F, 16777217.0, -16777217.0);
    const auto moved = drag.move(kLeft, 0.0F, 0.0F);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->left, 16777216.0F);
    EXPECT_EQ(moved->top, -16777216.0F);
}

// The window moves under the pointer, so each move reports the pointer
// relative to where the window stands at that moment. Walking the pointer
// along a path, the window must follow it exactly: the pressed point of the
// window stays under the pointer.
TEST(AboutDragMove, WindowFollowsThePointerAlongAPath)
{
    struct Point {
        double x;  // twips on the screen
        double y;
    };
    const std::vector<Point> path{{3615.0, 1680.0}, {3622.0, 1680.0}, {3900.0, 1957.0},
                                  {3825.0, 2850.0}, {2700.0, 1575.0}, {8505.0, 1080.0},
                                  {8505.0, 1080.0}, {-600.0, -45.0}};
    const Point start{3000.0, 1500.0};  // the window's top-left corner
    const Point pressAt{3600.0, 1680.0};

    AboutDrag drag;
    Point window = start;
    // Press and move take coordinates relative to the window's current corner, as a window system
    // reports them; pressing at (3600, 1680) with the corner at (3000, 1500) anchors at (600,
    // 180).
    drag.press(kLeft, static_cast<float>(pressAt.x - window.x),
               static_cast<float>(pressAt.y - window.y), window.x, window.y);
    for (const Point& pointer : path) {
        const auto target = drag.move(kLeft, static_cast<float>(pointer.x - window.x),
                                      static_cast<float>(pointer.y - window.y));
        ASSERT_TRUE(target.has_value());
        window = {target->left, target->top};
        // The next pointer position is measured from the corner reported here, so without moved()
        // each offset would be added to a stale corner. With it, the step to 3615 gives 615 - 600
        // = 15 and the corner 3015; the step to 3622 gives 607 - 600 = 7 and the corner 3022.
        drag.moved(window.x, window.y);

        EXPECT_EQ(window.x - start.x, pointer.x - pressAt.x);
        EXPECT_EQ(window.y - start.y, pointer.y - pressAt.y);
    }
}

} // namespace
} // namespace tallimo
