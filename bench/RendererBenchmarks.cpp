// The window's drawing of the main menu, standing still: the draw list
// executed on a software target at the window's scale, with the textures
// kept in the pictures as the window keeps them. The menu draws the same
// pictures at very different sizes; a still one must rasterize nothing.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "app/Harness.h"
#include "app/window/Renderer.h"
#include "app/window/Screenshot.h"
#include "engine/ResourceStore.h"
#include "engine/World.h"

namespace {
void StillMenuFrame(benchmark::State& state)
{
    Harness harness;
    if (!harness.Start("Main") || !harness.Frames(30)) {
        state.SkipWithError("the menu does not start");
        return;
    }
    // The window's phone screen on a 1600 x 1000 desktop.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* target = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!target) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        Renderer window(target);
        ScreenPlacement placement{0, 0, 0.5f};
        World& world = harness.GetWorld();
        auto items = CollectDrawItems(world, window.ClipsFor(world));
        window.Execute(items, placement);
        auto before = ResourceStore::Rasterizations();
        for (auto _ : state) {
            items = CollectDrawItems(world, window.ClipsFor(world));
            window.Execute(items, placement);
        }
        state.counters["items"] = static_cast<double>(items.size());
        state.counters["rasterized/frame"]
            = static_cast<double>(ResourceStore::Rasterizations() - before) / static_cast<double>(state.iterations());
    }
    SDL_DestroyRenderer(target);
}
BENCHMARK(StillMenuFrame)->Unit(benchmark::kMillisecond);
}
