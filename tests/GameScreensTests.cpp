// Screenshots of the real start-up, menu and level screens, written to the
// build folder for a look, and checked for what a player must see: shown
// things stand out, hidden popups leave no trace.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>

#include "app/Harness.h"
#include "app/Screenshot.h"
#include "platform/PanelGroup.h"

namespace {
const std::filesystem::path shots = std::filesystem::path(OUTWIT_BINARY_DIR) / "screenshots";

struct Region {
    Vector2 low;
    Vector2 high;
};

// Pixels (of every fourth row and column) that differ between two screens in a region.
int DifferingPixels(SDL_Surface* a, SDL_Surface* b, Region region)
{
    int differing = 0;
    for (int y = static_cast<int>(region.low.y); y < static_cast<int>(region.high.y); y += 4)
        for (int x = static_cast<int>(region.low.x); x < static_cast<int>(region.high.x); x += 4) {
            int row = a->h - 1 - y;
            const auto* pa = static_cast<const unsigned char*>(a->pixels) + row * a->pitch + x * 4;
            const auto* pb = static_cast<const unsigned char*>(b->pixels) + row * b->pitch + x * 4;
            if (std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) > 24)
                ++differing;
        }
    return differing;
}

SurfacePointer Shoot(Harness& harness, const std::string& name)
{
    std::string error;
    auto surface = RenderScreen(harness.GetWorld(), &error);
    EXPECT_TRUE(surface) << error;
    std::filesystem::create_directories(shots);
    if (surface)
        IMG_SavePNG(surface.get(), (shots / (name + ".png")).c_str());
    return surface;
}

Region AreaOf(SceneObject& object)
{
    Vector2 size = object.Size();
    Vector2 low = object.LocalToScreen({-object.Pivot().x * size.x, -object.Pivot().y * size.y});
    return {low, low + size};
}

// The menu as a returning player sees it: the start advert closed.
void OpenMenu(Harness& harness)
{
    ASSERT_TRUE(harness.Start()) << harness.StartFailure();
    ASSERT_TRUE(harness.Wait(7.5));
    if (harness.Find("AdOverlay/Close")) {
        ASSERT_TRUE(harness.Tap("AdOverlay/Close"));
    }
    ASSERT_TRUE(harness.Wait(0.5));
    ASSERT_EQ(harness.GetWorld().ActiveSceneName(), "Main");
}
}

TEST(GameScreens, TheSplashShowsItsPictureRatherThanAPlainScreen)
{
    Harness harness;
    ASSERT_TRUE(harness.Start());
    ASSERT_TRUE(harness.Frames(2));
    auto shown = Shoot(harness, "splash");
    SceneObject* logo = harness.Find("Canvas/Logo");
    ASSERT_NE(logo, nullptr);
    logo->SetActive(false);
    auto withoutLogo = RenderScreen(harness.GetWorld(), nullptr);
    ASSERT_TRUE(shown && withoutLogo);
    EXPECT_GT(DifferingPixels(shown.get(), withoutLogo.get(), AreaOf(*logo)), 500);
}

TEST(GameScreens, TheMenusPlayButtonStandsOutAndAHiddenPopupLeavesNoTrace)
{
    Harness harness;
    OpenMenu(harness);
    auto menu = Shoot(harness, "main");
    SceneObject* play = harness.Find("Canvas/MainMenu/PlayButton");
    SceneObject* exit = harness.Find("Canvas/ExitPopUp");
    ASSERT_TRUE(menu && play && exit);

    play->SetActive(false);
    auto withoutPlay = RenderScreen(harness.GetWorld(), nullptr);
    play->SetActive(true);
    EXPECT_GT(DifferingPixels(menu.get(), withoutPlay.get(), AreaOf(*play)), 1000);

    // Hidden, the popup draws exactly what no popup at all draws.
    Region wholeScreen{{0, 0}, {1080, 1920}};
    exit->SetActive(false);
    auto withoutExit = RenderScreen(harness.GetWorld(), nullptr);
    exit->SetActive(true);
    EXPECT_EQ(DifferingPixels(menu.get(), withoutExit.get(), wholeScreen), 0);

    ASSERT_TRUE(harness.Back());
    auto asking = Shoot(harness, "main_exit_popup");
    EXPECT_TRUE(exit->GetComponent<PanelGroup>()->IsShown());
    EXPECT_GT(DifferingPixels(menu.get(), asking.get(), wholeScreen), 10000);
}

TEST(GameScreens, ALevelDrawsItsPuzzleAndQuestion)
{
    Harness harness;
    ASSERT_TRUE(harness.Start("Level1")) << harness.StartFailure();
    ASSERT_TRUE(harness.Frames(2));
    auto level = Shoot(harness, "level1");
    SceneObject* puzzle = harness.Find("CanvasLevel/Puzzle");
    SceneObject* question = harness.Find("CanvasLevel/QuestionText");
    ASSERT_TRUE(level && puzzle && question);
    puzzle->SetActive(false);
    question->SetActive(false);
    auto empty = RenderScreen(harness.GetWorld(), nullptr);
    EXPECT_GT(DifferingPixels(level.get(), empty.get(), {{0, 200}, {1080, 1460}}), 2000);
    EXPECT_GT(DifferingPixels(level.get(), empty.get(), AreaOf(*question)), 200);
}
