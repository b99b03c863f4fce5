// A popup eases in and out on the screen while its group opens and closes at
// once for the game: the panel grows from a little smaller and fades in, the
// dim behind it fades without growing, and a closed popup takes no touch
// while it is still fading out. On the level's hint panel, on game time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/AnimationClips.h"
#include "app/DrawList.h"
#include "app/Harness.h"
#include "level/LevelMenu.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"

namespace {
struct Drawn {
    Vector2 size;
    float alpha = 0;
};

struct Moment {
    const char* name;
    bool open;       // the moment comes after opening, else after closing
    double seconds;  // after the open or the close
    // The panel as drawn, nothing when it is not drawn at all.
    std::optional<float> panelWidthAtLeast;
    std::optional<float> panelWidthBelow;
    float alphaAbove;
    float alphaAtMost;
};

class PopupEaseTest : public ::testing::TestWithParam<Moment> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start("Level3")) << game.StartFailure();
        ASSERT_TRUE(game.Frames(2));
    }
    LevelMenu& Menu() { return *game.Find("CanvasMenu")->GetComponent<LevelMenu>(); }
    // The item of a picture drawn now, by the object that shows it.
    std::optional<Drawn> AsDrawn(const std::string& path)
    {
        AnimationClips clips(game.Session().Resources());
        const PictureData* picture = game.On<Image>(path).picture.Data();
        for (auto& item : CollectDrawItems(game.GetWorld(), clips))
            if (item.picture.get() == picture)
                return Drawn{item.size, item.color.a};
        return std::nullopt;
    }

    TemporaryFolder profile{"outwit-popup-ease"};
    Harness game{HarnessOptions{.profile = profile.Path()}};
};

constexpr const char* panel = "CanvasMenu/HintPanel/PopUp";
constexpr const char* dim = "CanvasMenu/HintPanel/Dim";
constexpr float panelWidth = 900;
}

TEST_P(PopupEaseTest, ThePictureEasesWhileTheGroupIsOpenOrClosedAtOnce)
{
    const Moment& m = GetParam();
    Menu().ShowHintButton();
    ASSERT_TRUE(game.Shown("CanvasMenu/HintPanel"));
    if (!m.open) {
        ASSERT_TRUE(game.Wait(0.5));
        Menu().ClosePanelGroup(Menu().hintPanel);
        EXPECT_FALSE(game.Shown("CanvasMenu/HintPanel")) << "closed at once for the game";
    }
    ASSERT_TRUE(game.Wait(m.seconds));

    std::optional<Drawn> drawn = AsDrawn(panel);
    ASSERT_EQ(drawn.has_value(), m.panelWidthAtLeast.has_value());
    if (!drawn)
        return;
    EXPECT_GE(drawn->size.x, *m.panelWidthAtLeast);
    if (m.panelWidthBelow) {
        EXPECT_LT(drawn->size.x, *m.panelWidthBelow);
    }
    EXPECT_GT(drawn->alpha, m.alphaAbove);
    EXPECT_LE(drawn->alpha, m.alphaAtMost);
    std::optional<Drawn> behind = AsDrawn(dim);
    ASSERT_TRUE(behind.has_value());
    EXPECT_FLOAT_EQ(behind->size.x, 1080) << "the dim covers the screen throughout";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Moments, PopupEaseTest, ::testing::Values(
    Moment{"OpeningGrowsAndFadesIn", true, 0.05, panelWidth * 0.88f, panelWidth - 1, 0.05f, 0.95f},
    Moment{"OpenStandsAtItsSize", true, 0.3, panelWidth, std::nullopt, 0.99f, 1},
    Moment{"ClosingShrinksAndFadesOut", false, 0.05, panelWidth * 0.88f, panelWidth - 1, 0.05f, 0.95f},
    Moment{"ClosedIsGone", false, 0.3, std::nullopt, std::nullopt, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });
// clang-format on

TEST_F(PopupEaseTest, AClosingPopupTakesNoTouch)
{
    Menu().ShowHintButton();
    ASSERT_TRUE(game.Wait(0.5));
    Menu().ClosePanelGroup(Menu().hintPanel);
    ASSERT_TRUE(game.Frames(1));
    ASSERT_TRUE(AsDrawn(panel).has_value()) << "still fading out";
    // Its close button is under the finger, but the header's hint button is
    // what a press reaches now that the group lets touches through.
    ASSERT_TRUE(game.Tap("CanvasMenu/HeaderMenu/HintHolder"));
    EXPECT_TRUE(game.Shown("CanvasMenu/HintPanel")) << "the hint button opened it again";
    EXPECT_EQ(Menu().hintUnlocked, 2);
}
