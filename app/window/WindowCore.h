// The part of a driver that an SDL window gives every platform with one (the
// desktop's window, the browser's canvas): a renderer on the window, the
// phone screen laid out on it at the output's pixel density, the sound
// output and the microphone's capture. The platform makes the window and
// says where its own things go; this draws the game in it.
#pragma once

#include <SDL.h>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/DrawList.h"
#include "app/WindowLayout.h"
#include "app/window/AudioOutput.h"
#include "app/window/MicrophoneCapture.h"
#include "app/window/Renderer.h"

class WindowCore {
public:
    WindowCore() = default;
    ~WindowCore();
    WindowCore(const WindowCore&) = delete;
    WindowCore& operator=(const WindowCore&) = delete;

    // Takes the window and draws in it with the first renderer SDL gives,
    // with these flags or, failing that, any; false when there is none.
    bool Open(SDL_Window* window, Uint32 rendererFlags, const std::filesystem::path& font = {});
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Target() const { return target_; }
    Renderer& Draw() { return *renderer_; }

    // Lays the screen out for the window's present size, turned as the
    // phone is held; a panel keeps its width in window pixels whatever the
    // pixel density.
    void Relayout(Vector2 logicalSize, int panelWidth = 0, int quarterTurns = 0);
    const WindowLayout& Layout() const { return layout_; }
    // Output pixels per window pixel (high-density screens).
    float PixelRatio() const { return pixelRatio_; }
    // A point in window pixels to the logical screen, kept on the screen.
    Vector2 ToLogical(Vector2 window) const;
    // A logical screen point to window pixels.
    Vector2 ToWindow(Vector2 logical) const { return LogicalToWindow(layout_, logical) * (1 / pixelRatio_); }

    // The whole output cleared to the background, and the list drawn where the placement says.
    void DrawScreen(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Color background);
    void Present() { SDL_RenderPresent(target_); }
    // Whether the window keeps what was drawn between presents: the software
    // renderer draws straight into the window's own surface.
    bool KeepsPixels() const;
    // Draws the area of the screen again over what the window shows and
    // sends only that area to the display (KeepsPixels windows only).
    void DrawAndPresentPart(const std::vector<DrawItem>& items, const ScreenPlacement& placement, SDL_Rect area);

    AudioOutput& Audio() { return audio_; }
    MicrophoneCapture& Microphone() { return microphone_; }
    // Probing for a sound device can take a while, so the first frame does
    // not wait for it: true in the one frame after which the device was
    // asked for, false ever after and when muted.
    bool ProbeAudioOnce(bool mute);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    WindowLayout layout_;
    float pixelRatio_ = 1;
    AudioOutput audio_;
    MicrophoneCapture microphone_;
    bool audioTried_ = false;
};

inline SDL_Rect ToSdlRect(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }
