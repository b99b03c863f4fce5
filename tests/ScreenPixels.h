// Looking at headless screenshots in tests: shoot the screen into
// build/screenshots, and count the pixels where two screens differ.
#pragma once

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Harness.h"
#include "app/window/Screenshot.h"

inline const std::filesystem::path screenshotFolder = std::filesystem::path(OUTWIT_BINARY_DIR) / "screenshots";

// A rectangle of the logical screen, y up.
struct Region {
    Vector2 low;
    Vector2 high;
};

inline const Region wholeScreen{{0, 0}, {1080, 1920}};

// Pixels (of every fourth row and column) that differ between two screens in a region.
inline int DifferingPixels(SDL_Surface* a, SDL_Surface* b, Region region)
{
    int differing = 0;
    for (int y = std::max(0, static_cast<int>(region.low.y)); y < std::min(a->h, static_cast<int>(region.high.y)); y += 4)
        for (int x = std::max(0, static_cast<int>(region.low.x)); x < std::min(a->w, static_cast<int>(region.high.x)); x += 4) {
            int row = a->h - 1 - y;
            const auto* pa = static_cast<const unsigned char*>(a->pixels) + row * a->pitch + x * 4;
            const auto* pb = static_cast<const unsigned char*>(b->pixels) + row * b->pitch + x * 4;
            if (std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) > 24)
                ++differing;
        }
    return differing;
}

// The screen now, also written to build/screenshots/NAME.png for a look.
inline SurfacePointer Shoot(Harness& harness, const std::string& name)
{
    std::string error;
    auto surface = RenderScreen(harness.GetWorld(), &error);
    EXPECT_TRUE(surface) << error;
    std::filesystem::create_directories(screenshotFolder);
    if (surface)
        IMG_SavePNG(surface.get(), (screenshotFolder / (name + ".png")).c_str());
    return surface;
}

// Where an object's rectangle is on the screen.
inline Region AreaOf(SceneObject& object)
{
    Vector2 size = object.Size();
    Vector2 low = object.LocalToScreen({-object.Pivot().x * size.x, -object.Pivot().y * size.y});
    return {low, low + size};
}

// The menu as a returning player sees it: the start advert and the daily
// reward's calendar closed.
inline void OpenMenu(Harness& harness)
{
    ASSERT_TRUE(harness.Start()) << harness.StartFailure();
    ASSERT_TRUE(harness.Wait(7.5));
    if (harness.Find("AdOverlay/Close")) {
        ASSERT_TRUE(harness.Tap("AdOverlay/Close"));
    }
    // A new day's calendar opens over the menu; the player closes it.
    if (harness.Shown("Canvas/DailyRewardPopUp")) {
        ASSERT_TRUE(harness.Tap("Canvas/DailyRewardPopUp/PopUp/CloseButton"));
    }
    ASSERT_TRUE(harness.Wait(0.5));
    ASSERT_EQ(harness.GetWorld().ActiveSceneName(), "Main");
}
