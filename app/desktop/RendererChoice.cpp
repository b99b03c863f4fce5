/*
 * Chooses between SDL's software renderer and its own pick, and turns the choice into hints. A
 * choice that is not software sets no hint.
 */
#include "app/desktop/RendererChoice.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

RendererChoice ChooseRenderer(const std::filesystem::path& devices)
{
    // A variable set to nothing counts as unset.
    if (const char* asked = std::getenv("SDL_RENDER_DRIVER"); asked && *asked)
        return {std::string(asked) == "software", std::string("SDL_RENDER_DRIVER=") + asked};
    // With an error code a missing folder does not throw; the loop ends and software is chosen.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(devices, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename().string().starts_with("renderD"))
            return {false, "a GPU render node is present"};
    return {true, "no GPU render node: the only OpenGL would be a software one"};
}

void ApplyRendererChoice(const RendererChoice& choice)
{
    if (!choice.software)
        return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The window's own surface must not be backed by OpenGL either.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}
