// Gradients given in the units of the shape they fill, as percentages, draw
// as designed: a sky shades from top to bottom, a glow fades from its middle
// to its rim.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Harness.h"
#include "engine/ResourceStore.h"
#include "engine/PictureFile.h"
#include "platform/Picture.h"
#include "CaseName.h"

namespace {
struct FlatCase {
    const char* name;
    const char* svg;
    bool flat;
};
class GradientUnits : public ::testing::TestWithParam<FlatCase> { };
}

// The check (outwit check) finds the gradients SDL_image's SVG reader would
// draw flat: bare fractions of the shape; percentages and user space are read as meant.
TEST_P(GradientUnits, BareFractionsOfTheShapeAreFound)
{
    EXPECT_EQ(GradientDrawnFlat(GetParam().svg).has_value(), GetParam().flat);
}

INSTANTIATE_TEST_SUITE_P(Gradients, GradientUnits,
    ::testing::Values(FlatCase{"LinearFractions", R"(<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">)", true},
        FlatCase{"RadialFractionsInSingleQuotes", "<radialGradient id='g' cx='0.5' cy='.25' r='0.5' fx='0.5'>", true},
        FlatCase{"ZerosAloneAreTheSameInEitherUnit", R"(<linearGradient id="a" x1="0" y2="0%">)", false},
        FlatCase{"Percentages", R"(<radialGradient id="g" cx="40%" cy="35%" r="70%">)", false},
        FlatCase{"UserSpace", R"(<radialGradient id="g" cx="400" cy="400" r="400" gradientUnits="userSpaceOnUse">)", false},
        FlatCase{"ShapesAndStopsAreNotGradients",
            R"(<circle cx="0.5" r="1"/><linearGradient id="a" y2="100%"><stop offset="0.5"/></linearGradient>)", false}),
    CaseName());

TEST(SvgGradients, ASkyAndAGlowInPercentagesOfTheShapeDrawShadedNotFlatOrInvisible)
{
    TemporaryFolder assets("outwit-svg");
    std::filesystem::create_directories(assets.Path() / "Pictures");
    std::ofstream(assets.Path() / "Pictures" / "sky.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
           R"svg(<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#000000"/>)svg"
           R"svg(<stop offset="1" stop-color="#ffffff"/></linearGradient></defs><rect width="100" height="100" fill="url(#sky)"/></svg>)svg";
    std::ofstream(assets.Path() / "Pictures" / "glow.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
           R"svg(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#ffffff"/>)svg"
           R"svg(<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs><circle cx="50" cy="50" r="50" fill="url(#g)"/></svg>)svg";
    ResourceStore store(assets.Path());

    Picture sky = store.LoadPicture("Pictures/sky");
    ASSERT_EQ(sky.Width(), 100);
    PicturePixels skyPixels = ResourceStore::Rasterize(*sky.Data());
    ASSERT_EQ(skyPixels.width, 100);
    auto red = [&](int x, int y) { return skyPixels.rgba[(static_cast<std::size_t>(y) * skyPixels.width + x) * 4]; };
    // Rows from the top: dark at the top, light at the bottom, in between half way.
    EXPECT_LT(red(50, 2), 30);
    EXPECT_GT(red(50, 97), 225);
    EXPECT_NEAR(red(50, 50), 128, 20);

    // Opaque in the middle, fading out towards the rim, not the flat or empty disc of a collapsed gradient.
    Picture glow = store.LoadPicture("Pictures/glow");
    EXPECT_GT(glow.AlphaAt(0.5f, 0.5f), 0.9f);
    EXPECT_NEAR(glow.AlphaAt(0.75f, 0.5f), 0.5f, 0.15f);
    EXPECT_LT(glow.AlphaAt(0.97f, 0.5f), 0.15f);
}
