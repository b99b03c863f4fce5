// `outwit --edit`'s inspector names what a tap would reach, by the game's
// own hit order: the front-most object hit, then up its parents to the first
// that takes the touch; with its place, its components as the scene file
// writes them, and a mark when it takes a touch under the banner.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Harness.h"
#include "app/check/EditCheck.h"
#include "app/desktop/Inspector.h"
#include "script/ScriptPlayer.h"
#include "tests/CaseName.h"

namespace {
const std::string diver = "CanvasLevel/Puzzle/PenguinDiver";

struct HitCase {
    std::string name;
    // Where to look, from the harness's level.
    std::function<Vector2(Harness&)> point;
    std::string reached;
    bool takesTouch;
};

class TheInspector : public ::testing::TestWithParam<HitCase> { };

TEST_P(TheInspector, ReachesWhatATapWould)
{
    Harness h;
    ASSERT_TRUE(h.Start("Level1")) << h.StartFailure();
    ASSERT_TRUE(h.Frames(2));
    Vector2 point = GetParam().point(h);
    auto inspection = InspectAt(h.Session(), point);
    if (GetParam().reached.empty()) {
        EXPECT_FALSE(inspection) << inspection->path;
        return;
    }
    ASSERT_TRUE(inspection);
    EXPECT_EQ(inspection->path, GetParam().reached);
    EXPECT_EQ(inspection->takesTouch, GetParam().takesTouch);
    EXPECT_FALSE(inspection->underBanner);
    // The path is the one scripts write: a tap there reaches the same object.
    EXPECT_EQ(&h.At(inspection->path), inspection->object);
}

INSTANTIATE_TEST_SUITE_P(Inspector, TheInspector,
    ::testing::Values(HitCase{"a_decoy", [](Harness& h) { return CentreOf(h.At(diver)); }, diver, true},
        // A press goes up from the icon drawn over the button to the button.
        HitCase{"a_button_under_its_icon", [](Harness& h) { return CentreOf(h.At("CanvasMenu/HeaderMenu/HomeButton/Icon")); },
            "CanvasMenu/HeaderMenu/HomeButton", true},
        HitCase{"the_home_button", [](Harness& h) { return CentreOf(h.At("CanvasMenu/HeaderMenu/HomeButton")); },
            "CanvasMenu/HeaderMenu/HomeButton", true},
        // The sky catches no hit: a tap there reaches nothing.
        HitCase{"the_sky",
            [](Harness&) {
                return Vector2{100, 1000};
            },
            "", false}),
    CaseName());

TEST(Inspector, ShowsTheSettingsAsTheSceneFileWritesThem)
{
    HarnessOptions edited;
    edited.edit = EditCheck::For({});
    edited.watch = LiveReload::Watch::Nothing;
    Harness h(edited);
    ASSERT_TRUE(h.Start("Level1")) << h.StartFailure();
    auto inspection = InspectAt(h.Session(), CentreOf(h.At(diver)));
    ASSERT_TRUE(inspection);
    auto lines = InspectionLines(*inspection);
    auto has = [&](const std::string& text) {
        return std::any_of(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(lines.front(), diver);
    EXPECT_TRUE(has("\"picture\": \"Pictures/Levels/Level1/penguin_diver\"")) << lines[2];
    EXPECT_TRUE(has("TapDetection"));
    ASSERT_FALSE(inspection->components.empty());
    EXPECT_NE(inspection->components.front().source.find("Level1.json:/objects/0/children/2/children/2/components/0"),
        std::string::npos)
        << inspection->components.front().source;
}

TEST(Inspector, MarksWhatTakesATouchUnderTheBanner)
{
    Harness h;
    ASSERT_TRUE(h.Start("Level1")) << h.StartFailure();
    SceneObject& decoy = h.At(diver);
    decoy.SetPosition({540, 120, 0});
    auto low = InspectAt(h.Session(), CentreOf(decoy));
    ASSERT_TRUE(low);
    EXPECT_EQ(low->path, diver);
    EXPECT_TRUE(low->underBanner);
    auto lines = InspectionLines(*low);
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(), [](auto& line) { return line.starts_with("UNDER THE BANNER"); }), lines.end());
}
}
