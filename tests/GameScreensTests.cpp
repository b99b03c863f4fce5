// Screenshots of the real start-up, menu and level screens, written to the
// build folder for a look, and checked for what a player must see: shown
// things stand out, hidden popups leave no trace.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>

#include "app/Harness.h"
#include "app/window/Renderer.h"
#include "app/window/Screenshot.h"
#include "ScreenPixels.h"
#include "engine/ResourceStore.h"
#include "platform/PanelGroup.h"

TEST(GameScreens, TheSplashShowsItsPictureRatherThanAPlainScreen)
{
    Harness harness;
    ASSERT_TRUE(harness.Start());
    ASSERT_TRUE(harness.Frames(2));
    auto shown = Shoot(harness, "splash");
    SceneObject* logo = harness.Find("Canvas/Logo");
    ASSERT_NE(logo, nullptr);
    // The same world is drawn again with just the logo switched off, so a pixel that differs
    // inside its area comes from the logo. AreaOf is called after the switch and so must also work
    // for an inactive object.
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
    exit->SetActive(false);
    auto withoutExit = RenderScreen(harness.GetWorld(), nullptr);
    exit->SetActive(true);
    EXPECT_EQ(DifferingPixels(menu.get(), withoutExit.get(), wholeScreen), 0);

    ASSERT_TRUE(harness.Back());
    ASSERT_TRUE(harness.Wait(0.25));  // the popup eases in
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
    // One render without both objects serves two checks: a large region for the puzzle and
    // question together, then the question's own area. The second would fail if the puzzle drew
    // but the text did not.
    auto empty = RenderScreen(harness.GetWorld(), nullptr);
    EXPECT_GT(DifferingPixels(level.get(), empty.get(), {{0, 200}, {1080, 1460}}), 2000);
    EXPECT_GT(DifferingPixels(level.get(), empty.get(), AreaOf(*question)), 200);
}

// The menu draws the same pictures at very different sizes (a button in the
// menu and in its popups, the panel behind each); once each size has its
// texture, a still menu must rasterize nothing, in the window's renderer
// that keeps its textures in the pictures.
TEST(GameScreens, AStillMenuRasterizesNoPictureAgain)
{
    Harness harness;
    OpenMenu(harness);
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(target, nullptr) << SDL_GetError();
    {
        Renderer window(target);
        ScreenPlacement placement{0, 0, 0.5f};
        auto before = ResourceStore::Rasterizations();
        window.Draw(harness.GetWorld(), placement);
        auto first = ResourceStore::Rasterizations();
        EXPECT_GT(first, before);
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(harness.Frames(1));
            window.Draw(harness.GetWorld(), placement);
        }
        EXPECT_EQ(ResourceStore::Rasterizations(), first);
    }
    SDL_DestroyRenderer(target);
}
