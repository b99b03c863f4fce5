// Gradients given in the units of the shape they fill draw as designed: a
// sky shades from top to bottom, a glow fades from its middle to its rim.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Harness.h"
#include "engine/ResourceStore.h"
#include "engine/SvgGradients.h"
#include "platform/Picture.h"
#include "CaseName.h"

namespace {
// Holds the markup going in and the exact text that must come out.
struct RewriteCase {
    const char* name;
    const char* svg;
    const char* expected;
};
class GradientRewrite : public ::testing::TestWithParam<RewriteCase> { };
}

TEST_P(GradientRewrite, FractionsOfTheBoxBecomePercentagesAndNothingElseChanges)
{
    // The whole string is compared, so quotes, spacing and every other attribute must survive the
    // rewrite.
    EXPECT_EQ(GradientFractionsAsPercentages(GetParam().svg), GetParam().expected);
}

// Values in user space are lengths and not fractions, so they stay. In the last row the circle's
// r="1" and the stop's offset stay too, and y2 on the gradient's own tag is the one value
// rewritten.
INSTANTIATE_TEST_SUITE_P(Gradients, GradientRewrite,
    ::testing::Values(RewriteCase{"LinearFractions", R"(<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">)",
                          R"(<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">)"},
        RewriteCase{"RadialFractionsInSingleQuotes", "<radialGradient id='g' cx='0.5' cy='.25' r='0.5' fx='0.5'>",
            "<radialGradient id='g' cx='50%' cy='25%' r='50%' fx='50%'>"},
        RewriteCase{"PercentagesStay", R"(<radialGradient id="g" cx="40%" cy="35%" r="70%">)",
            R"(<radialGradient id="g" cx="40%" cy="35%" r="70%">)"},
        RewriteCase{"UserSpaceStays", R"(<radialGradient id="g" cx="400" cy="400" r="400" gradientUnits="userSpaceOnUse">)",
            R"(<radialGradient id="g" cx="400" cy="400" r="400" gradientUnits="userSpaceOnUse">)"},
        RewriteCase{"ShapesAndStopsStay",
            R"(<circle cx="0.5" r="1"/><linearGradient id="a" y2="1"><stop offset="0.5"/></linearGradient><rect x="0" width="1"/>)",
            R"(<circle cx="0.5" r="1"/><linearGradient id="a" y2="100%"><stop offset="0.5"/></linearGradient><rect x="0" width="1"/>)"}),
    CaseName());

TEST(SvgGradients, ASkyAndAGlowInBoxUnitsDrawShadedNotFlatOrInvisible)
{
    TemporaryFolder assets("outwit-svg");
    std::filesystem::create_directories(assets.Path() / "Pictures");
    // The stream is a temporary, so the file is closed at the end of the statement and complete
    // before it is loaded. The svg delimiter is needed because url(#sky)" contains the characters
    // that would end a plain raw string.
    std::ofstream(assets.Path() / "Pictures" / "sky.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
           R"svg(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000000"/>)svg"
           R"svg(<stop offset="1" stop-color="#ffffff"/></linearGradient></defs><rect width="100" height="100" fill="url(#sky)"/></svg>)svg";
    std::ofstream(assets.Path() / "Pictures" / "glow.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
           R"svg(<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>)svg"
           R"svg(<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs><circle cx="50" cy="50" r="50" fill="url(#g)"/></svg>)svg";
    ResourceStore store(assets.Path());

    Picture sky = store.LoadPicture("Pictures/sky");
    // Stops here if the picture did not load at its size, before any pixel is indexed.
    ASSERT_EQ(sky.Width(), 100);
    PicturePixels skyPixels = ResourceStore::Rasterize(*sky.Data());
    ASSERT_EQ(skyPixels.width, 100);
    // Four bytes a pixel with red first, rows from the top: red(50, 2) reads byte (2 * 100 + 50) *
    // 4 = 1000.
    auto red = [&](int x, int y) { return skyPixels.rgba[(static_cast<std::size_t>(y) * skyPixels.width + x) * 4]; };
    // Rows from the top: dark at the top, light at the bottom, in between half way.
    EXPECT_LT(red(50, 2), 30);
    EXPECT_GT(red(50, 97), 225);
    // Half way between 0 and 255; a flat fill of either colour would miss it.
    EXPECT_NEAR(red(50, 50), 128, 20);

    // Opaque in the middle, fading out towards the rim, not the flat or empty disc of a collapsed gradient.
    Picture glow = store.LoadPicture("Pictures/glow");
    EXPECT_GT(glow.AlphaAt(0.5f, 0.5f), 0.9f);
    // A quarter of the width from the middle is half the radius, so about half the opacity is
    // left. At 0.97 the point is 47/50 of the way out, which leaves about 0.06.
    EXPECT_NEAR(glow.AlphaAt(0.75f, 0.5f), 0.5f, 0.15f);
    EXPECT_LT(glow.AlphaAt(0.97f, 0.5f), 0.15f);
}
