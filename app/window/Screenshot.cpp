// Screenshots drawn off screen with the software renderer.
#include "app/window/Screenshot.h"

#include <SDL_image.h>

#include "app/GameSession.h"
#include "app/window/Renderer.h"
#include "engine/World.h"

namespace {
void Report(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}
}

// The surface stays owned by its smart pointer from creation, so a failed return frees it, while
// the renderer on it is destroyed by hand. Once drawn, the pixels outlive both renderers and pass
// to the caller.
SurfacePointer RenderScreen(World& world, std::string* error, const std::filesystem::path& font)
{
    Vector2 size = world.Configuration().screenSize;
    int width = static_cast<int>(size.x);
    int height = static_cast<int>(size.y);
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Report(error, std::string("cannot make a surface for the screenshot: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    if (!target) {
        Report(error, std::string("cannot draw the screenshot: ") + SDL_GetError());
        return nullptr;
    }
    {
        // Its own textures: the window's belong to another renderer.
        Renderer renderer(target, font, Renderer::TextureSharing::Private);
        // The surface has the logical size, so the list is placed at 0, 0 with factor 1: a 1080 x
        // 1920 screen fills 1080 x 1920 pixels.
        renderer.Draw(world, ScreenPlacement{0, 0, 1, size});
        // SDL may queue draw commands; presenting runs them, so the pixels are in the surface
        // before it is read.
        SDL_RenderPresent(target);
    }
    // The inner scope has ended the Renderer by now, as its textures must go before the SDL
    // renderer that made them.
    SDL_DestroyRenderer(target);
    return surface;
}

bool WriteScreenshot(World& world, const std::filesystem::path& file, std::string* error, const std::filesystem::path& font)
{
    auto surface = RenderScreen(world, error, font);
    if (!surface)
        return false;
    // A failure to make the folders is not reported here: the save below then fails and gives the
    // reason. A bare file name has no parent to make.
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Report(error, "cannot write \"" + file.string() + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

bool WriteScreenshot(GameSession& session, const std::filesystem::path& file, std::string* error)
{
    return WriteScreenshot(session.GetWorld(), file, error);
}
