// The window's mapping between its pixels and the logical phone screen:
// the screen fits beside the device panel at any window size, y is flipped,
// and the pinch's second finger mirrors the first.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/WindowLayout.h"
#include "app/desktop/DesktopGame.h"

namespace {
// The desktop's window: the device panel along the right edge.
WindowLayout DesktopLayout(int width, int height) { return LayOutWindow(width, height, {1080, 1920}, devicePanelWidth); }

// A window size with the placement expected for it: scale is window pixels per logical pixel, and
// left and top are where the screen's upper-left corner lands in the window. The rows that spell
// out 1740 and 740 as the area beside the panel hold only while devicePanelWidth is 260, so a new
// panel width means new numbers there.
struct WindowCase {
    int width;
    int height;
    float scale;
    float left;
    float top;
};

// Exact fits, bars at the sides and bars above and below.
const WindowCase windows[] = {
    {1080 + devicePanelWidth, 1920, 1.0f, 0, 0},
    {540 + devicePanelWidth, 960, 0.5f, 0, 0},
    {2000, 1000, 1000.0f / 1920, (1740 - 1080 * (1000.0f / 1920)) / 2, 0},
    {540 + devicePanelWidth, 2000, 0.5f, 0, 520},
    {1000, 700, 700.0f / 1920, (740 - 1080 * (700.0f / 1920)) / 2, 0},
};

// The expected scale is the smaller of area width / 1080 and window height / 1920, with the spare
// space split evenly. For 2000x1000 that is min(1740 / 1080, 1000 / 1920) = 0.5208, so the picture
// is 562.5 wide and starts at (1740 - 562.5) / 2 = 588.75.
TEST(WindowMapping, ScreenFitsBesideThePanel)
{
    for (const WindowCase& c : windows) {
        WindowLayout layout = DesktopLayout(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(layout.screen.scale, c.scale, 1e-6);
        EXPECT_NEAR(layout.screen.left, c.left, 1e-3);
        EXPECT_NEAR(layout.screen.top, c.top, 1e-3);
        EXPECT_EQ(layout.panel.x, c.width - devicePanelWidth);
        EXPECT_EQ(layout.panel.y, 0);
        EXPECT_EQ(layout.panel.w, devicePanelWidth);
        EXPECT_EQ(layout.panel.h, c.height);
        // Touching is allowed: in the exact fits the picture ends on the very column where the
        // panel starts.
        EXPECT_LE(layout.phone.x + layout.phone.w, layout.panel.x) << "the screen never runs under the panel";
        EXPECT_LE(layout.phone.y + layout.phone.h, c.height);
    }
}

// On its side the phone picture fits the area as a landscape screen, and a
// window point maps back onto the same spot of the turned screen.
TEST(WindowMapping, ATurnedScreenFitsOnItsSideAndMapsBothWays)
{
    const int areaWidth = 1600 - devicePanelWidth;
    for (int turns : {0, 1, 2, 3}) {
        SCOPED_TRACE(std::to_string(turns) + " quarter turns");
        WindowLayout layout = LayOutWindow(1600, 1000, {1080, 1920}, devicePanelWidth, turns);
        bool onItsSide = turns % 2 == 1;
        // Odd turns swap the sides, so 1920 runs along the width: min(1340 / 1920, 1000 / 1080) =
        // 0.698, limited by width. Upright, height alone decides, since 1080 * 0.5208 = 562.5 is
        // well inside the 1340 available.
        float scale = onItsSide ? std::min(areaWidth / 1920.0f, 1000 / 1080.0f) : 1000 / 1920.0f;
        EXPECT_NEAR(layout.screen.scale, scale, 1e-6);
        // A whole pixel of tolerance leaves room for a picture rectangle rounded to whole pixels,
        // while the scale above is held to 1e-6.
        EXPECT_NEAR(layout.phone.w, (onItsSide ? 1920 : 1080) * scale, 1);
        EXPECT_NEAR(layout.phone.h, (onItsSide ? 1080 : 1920) * scale, 1);
        EXPECT_LE(layout.phone.x + layout.phone.w, layout.panel.x);
        // Two opposite corners, an off-centre point and the centre. The off-centre one matters
        // because a wrong turn could still keep the centre in place and the corners inside the
        // picture.
        for (Vector2 logical : {Vector2{0, 0}, Vector2{1080, 1920}, Vector2{100, 1700}, Vector2{540, 960}}) {
            Vector2 window = LogicalToWindow(layout, logical);
            EXPECT_GE(window.x, layout.phone.x - 1);
            EXPECT_LE(window.x, layout.phone.x + layout.phone.w + 1);
            EXPECT_GE(window.y, layout.phone.y - 1);
            EXPECT_LE(window.y, layout.phone.y + layout.phone.h + 1);
            Vector2 back = WindowToLogical(layout, window);
            EXPECT_NEAR(back.x, logical.x, 0.01);
            EXPECT_NEAR(back.y, logical.y, 0.01);
        }
    }
    // Upside down, the screen's top-left corner is at the window's bottom right.
    WindowLayout upsideDown = LayOutWindow(1080 + devicePanelWidth, 1920, {1080, 1920}, devicePanelWidth, 2);
    // Logical y points up, so {0, 1920} is the top-left corner. The area is exactly 1080x1920 at
    // scale 1, which puts the turned corner at (1080, 1920), right beside the panel.
    Vector2 corner = LogicalToWindow(upsideDown, {0, 1920});
    EXPECT_NEAR(corner.x, 1080, 0.01);
    EXPECT_NEAR(corner.y, 1920, 0.01);
}

TEST(WindowMapping, WithoutAPanelTheScreenIsLetterboxedInTheWholeCanvas)
{
    struct Case {
        int width;
        int height;
        float scale;
        float left;
        float top;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 0, 0},
        {1000, 1000, 1000.0f / 1920, (1000 - 1080 * (1000.0f / 1920)) / 2, 0},
        {1080, 2400, 1.0f, 0, 240},
    };
    for (const Case& c : cases) {
        // With the last arguments left to their defaults, the layout must come out as an upright
        // 1080x1920 screen with no panel. A 1000x1000 canvas then gives scale 0.5208 and side bars
        // of 218.75.
        WindowLayout layout = LayOutWindow(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(layout.screen.scale, c.scale, 1e-6);
        EXPECT_NEAR(layout.screen.left, c.left, 1e-3);
        EXPECT_NEAR(layout.screen.top, c.top, 1e-3);
        EXPECT_EQ(layout.panel.w, 0);
        // A panel of zero width must not claim even the last column, or touches at the canvas edge
        // would be taken from the screen.
        EXPECT_FALSE(layout.panel.Contains(c.width - 1, 0));
        EXPECT_TRUE(layout.phone.Contains(c.width / 2, c.height / 2));
    }
}

TEST(WindowMapping, CornersAndCentreMapExactly)
{
    for (const WindowCase& c : windows) {
        WindowLayout layout = DesktopLayout(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The corners come from the expected table rather than from the layout, so a wrong layout
        // can't agree with itself here.
        float right = c.left + 1080 * c.scale;
        float bottom = c.top + 1920 * c.scale;
        struct Corner {
            Vector2 window;
            Vector2 logical;
        };
        const Corner corners[] = {
            {{c.left, c.top}, {0, 1920}},
            {{right, c.top}, {1080, 1920}},
            {{c.left, bottom}, {0, 0}},
            {{right, bottom}, {1080, 0}},
            {{(c.left + right) / 2, (c.top + bottom) / 2}, {540, 960}},
        };
        for (const Corner& corner : corners) {
            Vector2 logical = WindowToLogical(layout, corner.window);
            EXPECT_NEAR(logical.x, corner.logical.x, 1e-3);
            EXPECT_NEAR(logical.y, corner.logical.y, 1e-3);
            Vector2 window = LogicalToWindow(layout, corner.logical);
            EXPECT_NEAR(window.x, corner.window.x, 1e-3);
            EXPECT_NEAR(window.y, corner.window.y, 1e-3);
        }
    }
}

TEST(WindowMapping, WindowPixelsBecomeLogicalPixelsWithYUp)
{
    // Scale 0.5 with no bars reduces the mapping to x * 2 and 1920 - y * 2, so (135, 240) becomes
    // (270, 1440). The point over the panel gives x = 1200, past the 1080 edge, which shows that
    // the mapping doesn't clamp.
    WindowLayout layout = DesktopLayout(540 + devicePanelWidth, 960);
    struct Case {
        Vector2 window;
        Vector2 logical;
    };
    const Case cases[] = {
        {{135, 240}, {270, 1440}}, {{135, 720}, {270, 480}},  // lower in the window is lower on the screen
        {{539, 959}, {1078, 2}}, {{600, 100}, {1200, 1720}},  // over the panel: off the screen, not folded back
    };
    for (const Case& c : cases) {
        Vector2 logical = WindowToLogical(layout, c.window);
        EXPECT_FLOAT_EQ(logical.x, c.logical.x) << c.window.x << "," << c.window.y;
        EXPECT_FLOAT_EQ(logical.y, c.logical.y) << c.window.x << "," << c.window.y;
    }
}

TEST(WindowMapping, ResizingKeepsPointsOnTheSameSpotOfTheScreen)
{
    // The fractional spot catches rounding to whole window pixels on the way: at the smallest
    // scale, 0.365, half a window pixel is already about 1.4 logical pixels, far beyond the
    // tolerance.
    const Vector2 spots[] = {{0, 0}, {1080, 1920}, {123.5f, 1777.25f}, {540, 960}, {1000, 40}};
    for (const WindowCase& c : windows) {
        WindowLayout layout = DesktopLayout(c.width, c.height);
        for (Vector2 spot : spots) {
            Vector2 back = WindowToLogical(layout, LogicalToWindow(layout, spot));
            EXPECT_NEAR(back.x, spot.x, 1e-3) << c.width << "x" << c.height;
            EXPECT_NEAR(back.y, spot.y, 1e-3) << c.width << "x" << c.height;
        }
    }
}

TEST(WindowMapping, PinchFingerMirrorsAboutWhereTheDragBegan)
{
    const Vector2 anchor{500, 800};
    struct Case {
        Vector2 first;
        Vector2 second;
    };
    const Case cases[] = {
        {{500, 800}, {500, 800}},  // both start together
        {{600, 900}, {400, 700}},
        {{300, 800}, {700, 800}},
    };
    for (const Case& c : cases) {
        // The second finger is the first reflected through the anchor, 2 * anchor - first: (600,
        // 900) about (500, 800) gives (400, 700). These whole numbers are exact in floats, so
        // plain equality works.
        Vector2 second = MirroredFinger(anchor, c.first);
        EXPECT_EQ(second, c.second);
        // The pinch stays centred where it began, twice as wide as the drag.
        EXPECT_EQ((c.first + second) * 0.5f, anchor);
        // For the drag to (600, 900) the fingers are (200, 200) apart and the drag is (100, 100)
        // long. With no drag both lengths are zero, so code dividing by the starting finger
        // distance has to expect that.
        EXPECT_FLOAT_EQ((c.first - second).Length(), 2 * (c.first - anchor).Length());
    }
}
}
