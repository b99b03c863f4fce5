// Which SDL renderer the desktop window asks for. Without a GPU the only
// OpenGL is a software one, which costs about 90 MB and a slow start for
// nothing SDL's own software renderer cannot draw as well.
#pragma once

#include <filesystem>
#include <string>

struct RendererChoice {
    bool software = false;
    std::string reason;
};

// Decides from what the machine shows: an explicit SDL_RENDER_DRIVER wins;
// otherwise a machine with no render node under devices (no GPU driver) gets
// the software renderer.
RendererChoice ChooseRenderer(const std::filesystem::path& devices = "/dev/dri");

// Applies the choice as SDL hints; call before creating the window.
void ApplyRendererChoice(const RendererChoice& choice);
