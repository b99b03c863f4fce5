/*
 * Ties an SDL window to the game's renderer and turns window sizes and points into the layout's
 * output pixels. Open comes first, then Relayout whenever the size changes, since drawing and
 * point conversion rely on their results. A frame is either drawn whole and presented, or, where
 * the window keeps its pixels, redrawn and sent in one area only.
 */
#include "app/window/WindowCore.h"

#include <cmath>
#include <string_view>

WindowCore::~WindowCore()
{
    // Textures go before the renderer that made them.
    renderer_.reset();
    if (target_)
        SDL_DestroyRenderer(target_);
    if (window_)
        SDL_DestroyWindow(window_);
}

// The window is owned from the first line, so the destructor destroys it even when no renderer can
// be made.
bool WindowCore::Open(SDL_Window* window, Uint32 rendererFlags, const std::filesystem::path& font)
{
    window_ = window;
    if (!window_)
        return false;
    target_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!target_)
        target_ = SDL_CreateRenderer(window_, -1, 0);
    if (!target_)
        return false;
    renderer_ = std::make_unique<Renderer>(target_, font);
    return true;
}

void WindowCore::Relayout(Vector2 logicalSize, int panelWidth, int quarterTurns)
{
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(target_, &outputWidth, &outputHeight);
    // A window 400 wide with an output of 800 gives 2, so a panel of 100 takes 200 output pixels.
    // A window without width falls back to 1, avoiding a division by zero.
    pixelRatio_ = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1;
    layout_ = LayOutWindow(
        outputWidth, outputHeight, logicalSize, static_cast<int>(std::lround(panelWidth * pixelRatio_)), quarterTurns);
}

Vector2 WindowCore::ToLogical(Vector2 window) const
{
    return ClampToScreen(layout_, WindowToLogical(layout_, window * pixelRatio_));
}

void WindowCore::DrawScreen(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Color background)
{
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(target_);
    renderer_->Execute(items, placement);
}

bool WindowCore::KeepsPixels() const
{
    SDL_RendererInfo info;
    // The ratio must be 1 because the redrawn area is passed unchanged as window surface pixels.
    return target_ && pixelRatio_ == 1 && SDL_GetRendererInfo(target_, &info) == 0 && std::string_view(info.name) == "software";
}

void WindowCore::DrawAndPresentPart(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Rect area)
{
    renderer_->ExecuteIn(items, placement, area);
    // Queued drawing must reach the surface before its area is sent on.
    SDL_RenderFlush(target_);
    SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}

bool WindowCore::ProbeAudioOnce(bool mute)
{
    if (audioTried_ || mute)
        return false;
    // Marked before opening, so a failed device is not tried again; a muted call leaves the mark
    // unset, and a later unmuted one still probes.
    audioTried_ = true;
    audio_.Open();
    return true;
}
