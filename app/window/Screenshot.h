// Screenshots of the phone screen, drawn with SDL's software renderer onto
// a surface of the logical screen's size: no window and no display needed,
// so the headless runner and the tests take them as the window would look.
#pragma once

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <string>

class GameSession;
class World;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The current screen as an RGBA surface (1080 x 1920 unless the world says
// otherwise); nullptr with the reason in error when it cannot be drawn.
SurfacePointer RenderScreen(World& world, std::string* error, const std::filesystem::path& font = {});

// Writes the current screen as a PNG; false with the reason in error.
bool WriteScreenshot(GameSession& session, const std::filesystem::path& file, std::string* error);
bool WriteScreenshot(World& world, const std::filesystem::path& file, std::string* error, const std::filesystem::path& font = {});
