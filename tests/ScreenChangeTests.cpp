// A window that keeps its pixels draws only what changed: the part drawn
// alone must leave the screen as a whole redraw would, and a change too
// small to see must cost no drawing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ScreenPixels.h"
#include "app/Harness.h"
#include "app/window/Renderer.h"
#include "app/window/ScreenChange.h"

namespace {
// Checks a screen kept up to date in parts against one redrawn whole, using software renderers
// whose pixels can be read from memory. CollectDrawItems lists what a frame shows, ChangeBetween
// compares that list with the last one drawn, and ExecuteIn draws just the reported area over the
// kept pixels, while a second renderer draws the full list for comparison. The list called shown
// has to match what the kept screen really holds, so it moves on only when something is drawn. In
// this struct the destructor's body ends the renderer before the surface member it draws into is
// released.
struct SoftwareScreen {
    SurfacePointer surface{SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    ~SoftwareScreen() { SDL_DestroyRenderer(target); }
};

// Pixels of one screen (in an area of it) found nowhere within a pixel of
// their place on the other.
int FurtherThanAPixel(SDL_Surface* a, SDL_Surface* b, SDL_Rect area = {0, 0, 1 << 20, 1 << 20})
{
    // Takes four bytes a pixel, with red, green and blue first, as SDL_PIXELFORMAT_RGBA32 lays
    // them out. The pitch is the length of a row in bytes.
    auto at = [](SDL_Surface* s, int x, int y) { return static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4; };
    int far = 0;
    // Leaves out the outermost row and column so that the neighbours read from b stay inside it.
    // Only a's size is looked at, so b must be at least as large. The huge default area is cut
    // down to the surface here.
    for (int y = std::max(1, area.y); y + 1 < std::min(a->h, area.y + area.h); ++y)
        for (int x = std::max(1, area.x); x + 1 < std::min(a->w, area.x + area.w); ++x) {
            const unsigned char* pa = at(a, x, y);
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const unsigned char* pb = at(b, x + dx, y + dy);
                    // The differences of the three colours are added up and alpha is ignored: 8 +
                    // 8 + 8 still matches, 25 in one colour does not.
                    near = std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) <= 24;
                }
            // Counts in one direction: pixels of a are looked for in b, not the other way round.
            far += !near;
        }
    return far;
}

DrawItem Box(Vector2 centre, Color color = {1, 0, 0, 1}, float rotation = 0)
{
    DrawItem item;
    item.centre = centre;
    // In canvas units; at the tests' scale of 0.5 this is 100 by 50 pixels.
    item.size = {200, 100};
    item.color = color;
    item.rotation = rotation;
    return item;
}
}

TEST(ScreenChange, TheMenusBobbingLogoIsDrawnAloneAsTheWholeScreenWouldBe)
{
    Harness harness;
    OpenMenu(harness);
    SoftwareScreen kept, fresh;
    ASSERT_TRUE(kept.target && fresh.target) << SDL_GetError();
    // Half scale: the canvas of 1080 by 1920 units fills the surface of 540 by 960 pixels.
    const ScreenPlacement placement{0, 0, 0.5f};
    // Declared after the screens, so it is destroyed before the SDL_Renderer it uses.
    Renderer keptRenderer(kept.target, {}, Renderer::TextureSharing::Private);
    Renderer freshRenderer(fresh.target, {}, Renderer::TextureSharing::Private);
    AnimationClips& clips = keptRenderer.ClipsFor(harness.GetWorld());
    std::vector<DrawItem> shown = CollectDrawItems(harness.GetWorld(), clips);
    keptRenderer.Execute(shown, placement);

    int parts = 0, unseen = 0;
    long largestArea = 0;
    for (int frame = 0; frame < 150; ++frame) {  // more than one bob of the logo
        ASSERT_TRUE(harness.Frames(1));
        std::vector<DrawItem> next = CollectDrawItems(harness.GetWorld(), clips);
        ScreenChange change = ChangeBetween(keptRenderer, shown, next, placement);
        ASSERT_NE(change.extent, ScreenChange::Extent::Whole) << "frame " << frame;
        if (change.extent == ScreenChange::Extent::None) {
            // shown stays the old list here. Small moves are therefore measured from what was last
            // drawn and add up until they can be seen; replacing it now would let a slow drift go
            // undrawn.
            unseen += next != shown;
            continue;
        }
        ++parts;
        // Widened before the product is taken, so that the multiplication is done in long.
        largestArea = std::max(largestArea, static_cast<long>(change.area.w) * change.area.h);
        keptRenderer.ExecuteIn(next, placement, change.area);
        // SDL may queue drawing commands; the surface can be read only once they have been carried
        // out.
        SDL_RenderFlush(kept.target);
        shown = next;
        // Draws the full list, so it does not matter that this screen sat out the frames without a
        // visible change.
        freshRenderer.Execute(next, placement);
        SDL_RenderFlush(fresh.target);
        // Only the slices of pictures the part cuts may sit a pixel off.
        EXPECT_LT(FurtherThanAPixel(kept.surface.get(), fresh.surface.get()), 540 * 960 / 400) << "frame " << frame;
    }
    EXPECT_GT(parts, 10);
    EXPECT_GT(unseen, 10) << "moves under a pixel wait for the next visible one";
    // A quarter of the screen is 129600 pixels.
    EXPECT_LT(largestArea, 540L * 960 / 4) << "the logo and its title, not the menu";
}

// From the start to the menu: the splash, the start advert over everything,
// the day's hints popping up behind it. A full-screen plain overlay once
// vanished from the parts drawn alone.
TEST(ScreenChange, PartsDrawnAloneFromTheStartToTheMenuShowWhatTheWholeScreenShows)
{
    Harness harness;
    ASSERT_TRUE(harness.Start()) << harness.StartFailure();
    SoftwareScreen kept, fresh;
    ASSERT_TRUE(kept.target && fresh.target) << SDL_GetError();
    const ScreenPlacement placement{0, 0, 0.5f};
    Renderer keptRenderer(kept.target, {}, Renderer::TextureSharing::Private);
    Renderer freshRenderer(fresh.target, {}, Renderer::TextureSharing::Private);
    AnimationClips& clips = keptRenderer.ClipsFor(harness.GetWorld());
    std::vector<DrawItem> shown = CollectDrawItems(harness.GetWorld(), clips);
    keptRenderer.Execute(shown, placement);
    int parts = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        ASSERT_TRUE(harness.Frames(1));
        std::vector<DrawItem> next = CollectDrawItems(harness.GetWorld(), clips);
        ScreenChange change = ChangeBetween(keptRenderer, shown, next, placement);
        if (change.extent == ScreenChange::Extent::None)
            continue;
        // Set before the branches because the kept screen gets this list either way, as a whole or
        // in part.
        shown = next;
        // Nothing is compared after a whole redraw, but it has to reach the kept screen, since
        // later parts are drawn over it.
        if (change.extent == ScreenChange::Extent::Whole) {
            keptRenderer.Execute(next, placement);
            continue;
        }
        ++parts;
        keptRenderer.ExecuteIn(next, placement, change.area);
        SDL_RenderFlush(kept.target);
        freshRenderer.Execute(next, placement);
        SDL_RenderFlush(fresh.target);
        // Only the redrawn part is compared, with a limit of a fiftieth of it: a part of 100 by
        // 100 pixels may have fewer than 200 that differ.
        ASSERT_LT(FurtherThanAPixel(kept.surface.get(), fresh.surface.get(), change.area), change.area.w * change.area.h / 50)
            << "frame " << frame << ", the part at " << change.area.x << "," << change.area.y << " " << change.area.w << "x"
            << change.area.h;
    }
    EXPECT_GT(parts, 20);
    // The frames have to be enough to reach the menu, or the run would not have covered the way
    // there.
    EXPECT_EQ(harness.GetWorld().ActiveSceneName(), "Main");
}

TEST(ScreenChange, ListsCompareByWhatCanBeSeen)
{
    SoftwareScreen screen;
    ASSERT_TRUE(screen.target) << SDL_GetError();
    Renderer renderer(screen.target, {}, Renderer::TextureSharing::Private);
    const ScreenPlacement placement{0, 0, 0.5f};
    const DrawItem still = Box({300, 1500}, {0, 0, 1, 1});
    const DrawItem box = Box({540, 960});
    struct Case {
        const char* what;
        std::vector<DrawItem> next;
        ScreenChange::Extent extent;
    };
    // At half scale one unit is half a pixel, and eight units are four. The corner lies about 56
    // pixels from the centre, so 0.2 degrees move it about 0.2 pixels and ten degrees nearly ten.
    // An alpha change of 0.001 is below one step of 1/255, about 0.004. A list of another length
    // calls for a whole redraw, even if the added item equals one already there.
    const Case cases[] = {
        {"the same list", {still, box}, ScreenChange::Extent::None},
        {"moved under a pixel", {still, Box({541, 960})}, ScreenChange::Extent::None},
        {"turned under a pixel at the corner", {still, Box({540, 960}, {1, 0, 0, 1}, 0.2f)}, ScreenChange::Extent::None},
        {"colour under a step", {still, Box({540, 960}, {1, 0, 0, 0.999f})}, ScreenChange::Extent::None},
        {"moved by four pixels", {still, Box({548, 960})}, ScreenChange::Extent::Part},
        {"turned by ten degrees", {still, Box({540, 960}, {1, 0, 0, 1}, 10)}, ScreenChange::Extent::Part},
        {"faded", {still, Box({540, 960}, {1, 0, 0, 0.8f})}, ScreenChange::Extent::Part},
        {"one item more", {still, box, box}, ScreenChange::Extent::Whole},
    };
    for (const Case& c : cases) {
        ScreenChange change = ChangeBetween(renderer, {still, box}, c.next, placement);
        EXPECT_EQ(change.extent, c.extent) << c.what;
    }

    // A seen change draws every changed item again, the unseen ones too, and
    // covers where each was and where it is.
    std::vector<DrawItem> next{Box({300.5f, 1500}, {0, 0, 1, 1}), Box({900, 1700})};
    // The first box moves half a unit, a quarter of a pixel, which alone would be None. The second
    // box's jump makes the change visible, and the area then has to take in both.
    ScreenChange change = ChangeBetween(renderer, {still, box}, next, placement);
    ASSERT_EQ(change.extent, ScreenChange::Extent::Part);
    SDL_Rect stillBounds = renderer.Bounds(still, placement), oldBox = renderer.Bounds(box, placement),
             newBox = renderer.Bounds(next[1], placement);
    for (const SDL_Rect* part : {&stillBounds, &oldBox, &newBox}) {
        SDL_Rect inside;
        ASSERT_TRUE(SDL_IntersectRect(&change.area, part, &inside));
        // The overlap of the area with a part equals that part only if the part lies entirely
        // inside the area.
        EXPECT_TRUE(SDL_RectEquals(&inside, part));
    }
}

// The phone held on its side turns the picture a quarter: a plain box is a
// fill as wide as the box is high, and a part drawn alone covers it so.
TEST(ScreenChange, APartDrawnAloneOnAPhoneOnItsSideCoversTheTurnedItems)
{
    SurfacePointer keptSurface(SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32));
    SurfacePointer freshSurface(SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* keptTarget = SDL_CreateSoftwareRenderer(keptSurface.get());
    SDL_Renderer* freshTarget = SDL_CreateSoftwareRenderer(freshSurface.get());
    ASSERT_TRUE(keptTarget && freshTarget) << SDL_GetError();
    {
        // The inner scope ends both Renderers before their SDL targets are destroyed below.
        Renderer kept(keptTarget, {}, Renderer::TextureSharing::Private);
        Renderer fresh(freshTarget, {}, Renderer::TextureSharing::Private);
        ScreenPlacement placement{0, 0, 0.5f};
        placement.quarterTurns = 1;
        DrawItem backdrop = Box({540, 960}, {0.2f, 0.6f, 0.3f, 1});
        backdrop.size = {1080, 1920};
        // The backdrop is the same in both lists, so the change comes from the two boxes alone,
        // and redrawing the part has to restore the backdrop where they stood.
        std::vector<DrawItem> before{backdrop, Box({300, 600}), Box({800, 1400}, {0, 0, 1, 1}, 30)};
        std::vector<DrawItem> after{backdrop, Box({340, 700}), Box({760, 1300}, {0, 0, 1, 1}, 35)};
        kept.Execute(before, placement);
        ScreenChange change = ChangeBetween(kept, before, after, placement);
        ASSERT_EQ(change.extent, ScreenChange::Extent::Part);
        kept.ExecuteIn(after, placement, change.area);
        fresh.Execute(after, placement);
        SDL_RenderFlush(keptTarget);
        SDL_RenderFlush(freshTarget);
        // Stricter than the scene tests: plain fills leave no pixel out of place, even for the box
        // turned from 30 to 35 degrees.
        EXPECT_EQ(FurtherThanAPixel(keptSurface.get(), freshSurface.get()), 0);
        // The box stands on its end: 50 target pixels wide, 100 high.
        SDL_Rect bounds = fresh.Bounds(after[1], placement);
        // The bounds may reach a little past the box: widths from 52 to 56 pass, and heights from
        // 102 to 106. Without the quarter turn the two would be swapped.
        EXPECT_NEAR(bounds.w, 50 + 4, 2);
        EXPECT_NEAR(bounds.h, 100 + 4, 2);
    }
    // The surfaces are released at the end of the test, after the renderers that draw into them.
    SDL_DestroyRenderer(keptTarget);
    SDL_DestroyRenderer(freshTarget);
}
