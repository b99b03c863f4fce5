// The desktop driver: window, input, pacing, sound and the device panel
// around one GameSession.
#include "app/desktop/DesktopGame.h"

#include "app/desktop/RendererChoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <numbers>
#include <vector>

#include "app/window/AudioOutput.h"
#include "app/window/DevicePanel.h"
#include "app/GameSession.h"
#include "app/window/MicrophoneCapture.h"
#include "app/window/Screenshot.h"
#include "engine/InputState.h"
#include "engine/PointerDispatch.h"
#include "engine/World.h"
#include "platform/Application.h"

WindowLayout LayOutWindow(int windowWidth, int windowHeight, Vector2 logicalSize, int panelWidth)
{
    WindowLayout layout;
    int areaWidth = std::max(windowWidth - panelWidth, 1);
    int areaHeight = std::max(windowHeight, 1);
    float scale = std::min(areaWidth / logicalSize.x, areaHeight / logicalSize.y);
    float width = logicalSize.x * scale;
    float height = logicalSize.y * scale;
    layout.screen = {(areaWidth - width) / 2, (areaHeight - height) / 2, scale, logicalSize};
    layout.phone = {static_cast<int>(std::lround(layout.screen.left)), static_cast<int>(std::lround(layout.screen.top)),
        static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    layout.panel = {std::max(windowWidth - panelWidth, 0), 0, std::min(panelWidth, windowWidth), windowHeight};
    return layout;
}

Vector2 WindowToLogical(const WindowLayout& layout, Vector2 window) { return TargetToLogical(layout.screen, window); }
Vector2 LogicalToWindow(const WindowLayout& layout, Vector2 logical) { return LogicalToTarget(layout.screen, logical); }
Vector2 MirroredFinger(Vector2 anchor, Vector2 finger) { return anchor * 2 - finger; }

std::string DesktopKeysHelp()
{
    std::string help
        = "Desktop window controls:\n"
          "  mouse               the first finger: press, drag, release\n"
          "  Ctrl + drag         second finger: mirrors the mouse about the screen centre (pinch, two-finger holds)\n"
          "  Escape              the phone's back key\n"
          "  F12                 screenshot (outwit-<time>.png in the pictures folder or here)\n"
          "Device panel (keys work while no text field is being edited):\n";
    for (auto& info : DevicePanel::Actions()) {
        std::string key = info.keyName;
        help += "  " + key + std::string(key.size() < 20 ? 20 - key.size() : 1, ' ') + info.label + "\n";
    }
    return help;
}

namespace {
constexpr double frameCap = 1.0 / 60;
constexpr double vibrationSeconds = 0.3;
constexpr float vibrationPixels = 14;  // logical pixels

std::filesystem::path ScreenshotFolder()
{
    std::error_code error;
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && std::filesystem::is_directory(pictures, error))
        return pictures;
    if (const char* home = std::getenv("HOME")) {
        std::filesystem::path folder = std::filesystem::path(home) / "Pictures";
        if (std::filesystem::is_directory(folder, error))
            return folder;
    }
    return std::filesystem::current_path(error);
}

std::string TimeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

Vector2 ClampToScreen(Vector2 point, Vector2 size)
{
    return {std::clamp(point.x, 0.0f, size.x), std::clamp(point.y, 0.0f, size.y)};
}

struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow()
    {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
    }
};

class DesktopGame {
public:
    explicit DesktopGame(const Options& options)
        : options_(options)
    {
    }
    int Run();

private:
    bool OpenWindow();
    void Relayout();
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key, bool down);
    void PressMouse(int x, int y);
    void MoveMouse(int x, int y);
    void ReleaseMouse(int x, int y);
    Vector2 MouseToLogical(int x, int y) const;
    void StartPinch(Vector2 anchor);
    void EndPinch(Vector2 finger);
    void TakeScreenshot();
    void Present(double now);

    const Options& options_;
    std::unique_ptr<GameSession> session_;
    SdlWindow sdl_;
    std::unique_ptr<Renderer> renderer_;
    AudioOutput audio_;
    MicrophoneCapture microphone_;
    DevicePanel panel_;
    WindowLayout layout_;
    float mouseScale_ = 1;  // output pixels per window pixel (high-density screens)

    std::vector<DrawItem> drawn_;
    std::vector<DrawItem> shown_;
    bool redraw_ = true;
    std::string shownSaveProblem_;
    bool panelBusy_ = false;
    bool running_ = true;
    bool minimised_ = false;
    bool audioTried_ = false;

    bool mouseDown_ = false;
    bool pinching_ = false;
    Vector2 pinchAnchor_;
    Vector2 lastFinger_;
    std::optional<DevicePanel::Action> heldPanelAction_;

    int seenVibrations_ = 0;
    double vibrationStart_ = -1;
    bool firstFrameShown_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

bool DesktopGame::OpenWindow()
{
    int height = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::min(height, static_cast<int>(usable.h * 0.9));
    int width = static_cast<int>(std::lround(height * 1080.0 / 1920.0)) + devicePanelWidth;
    RendererChoice choice = ChooseRenderer();
    ApplyRendererChoice(choice);
    Log::Info(std::string(choice.software ? "Software renderer: " : "Accelerated renderer: ") + choice.reason);
    sdl_.window = SDL_CreateWindow("Outwit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (!sdl_.window)
        return false;
    SDL_SetWindowMinimumSize(sdl_.window, devicePanelWidth + 180, 360);
    sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_.renderer)
        sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, 0);
    if (!sdl_.renderer)
        return false;
    renderer_ = std::make_unique<Renderer>(sdl_.renderer, options_.font);
    Relayout();
    return true;
}

void DesktopGame::Relayout()
{
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(sdl_.window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(sdl_.renderer, &outputWidth, &outputHeight);
    mouseScale_ = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1;
    layout_ = LayOutWindow(outputWidth, outputHeight, session_->GetWorld().Configuration().screenSize,
        static_cast<int>(std::lround(devicePanelWidth * mouseScale_)));
    redraw_ = true;
}

Vector2 DesktopGame::MouseToLogical(int x, int y) const
{
    // The middle of the pixel under the mouse.
    Vector2 output{(x + 0.5f) * mouseScale_, (y + 0.5f) * mouseScale_};
    return ClampToScreen(WindowToLogical(layout_, output), layout_.screen.logicalSize);
}

void DesktopGame::StartPinch(Vector2 finger)
{
    // As phone emulators do, the second finger mirrors the first about the
    // middle of the screen: a pinch spreads or closes around it, and two
    // objects placed symmetrically can be held at once.
    pinching_ = true;
    pinchAnchor_ = layout_.screen.logicalSize * 0.5f;
    session_->GetWorld().Input().Press(1, ClampToScreen(MirroredFinger(pinchAnchor_, finger), layout_.screen.logicalSize));
}

void DesktopGame::EndPinch(Vector2 finger)
{
    if (!pinching_)
        return;
    pinching_ = false;
    session_->GetWorld().Input().Release(1, ClampToScreen(MirroredFinger(pinchAnchor_, finger), layout_.screen.logicalSize));
}

void DesktopGame::PressMouse(int x, int y)
{
    World& world = session_->GetWorld();
    SDL_Point output{static_cast<int>(x * mouseScale_), static_cast<int>(y * mouseScale_)};
    if (auto action = PanelActionAt(layout_.panel, output.x, output.y)) {
        panel_.Apply(*action, world);
        heldPanelAction_ = action;
        return;
    }
    if (!SDL_PointInRect(&output, &layout_.phone))
        return;
    Vector2 logical = MouseToLogical(x, y);
    mouseDown_ = true;
    lastFinger_ = logical;
    world.Input().Press(0, logical);
    if (SDL_GetModState() & KMOD_CTRL)
        StartPinch(logical);
}

void DesktopGame::MoveMouse(int x, int y)
{
    if (!mouseDown_)
        return;
    World& world = session_->GetWorld();
    Vector2 logical = MouseToLogical(x, y);
    lastFinger_ = logical;
    bool control = (SDL_GetModState() & KMOD_CTRL) != 0;
    if (control && !pinching_)
        StartPinch(logical);
    else if (!control && pinching_)
        EndPinch(logical);
    world.Input().Move(0, logical);
    if (pinching_)
        world.Input().Move(1, ClampToScreen(MirroredFinger(pinchAnchor_, logical), layout_.screen.logicalSize));
}

void DesktopGame::ReleaseMouse(int x, int y)
{
    World& world = session_->GetWorld();
    if (heldPanelAction_) {
        panel_.Release(*heldPanelAction_, world);
        heldPanelAction_.reset();
    }
    if (!mouseDown_)
        return;
    mouseDown_ = false;
    Vector2 logical = MouseToLogical(x, y);
    world.Input().Release(0, logical);
    EndPinch(logical);
}

void DesktopGame::HandleKey(const SDL_KeyboardEvent& key, bool down)
{
    World& world = session_->GetWorld();
    InputState& input = world.Input();
    bool editing = world.Pointers().FocusedField() != nullptr;
    SDL_Keycode code = key.keysym.sym;
    if (!down) {
        if (auto action = DevicePanel::ActionForKey(code))
            panel_.Release(*action, world);
        return;
    }
    if (code == SDLK_ESCAPE && !key.repeat) {
        input.PressBackKey();
        return;
    }
    if (code == SDLK_F12 && !key.repeat) {
        TakeScreenshot();
        return;
    }
    if (editing) {
        if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
            input.PressEnter();
        else if (code == SDLK_BACKSPACE)
            input.PressBackspace();
        return;
    }
    if (key.repeat)
        return;
    if (auto action = DevicePanel::ActionForKey(code))
        panel_.Apply(*action, world);
}

void DesktopGame::HandleEvent(const SDL_Event& event)
{
    World& world = session_->GetWorld();
    switch (event.type) {
    case SDL_QUIT:
        session_->Quit();
        running_ = false;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Relayout();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // A minimised window is the app sent to the background.
            if (!minimised_) {
                minimised_ = true;
                world.Device().QueuePause(true);
                world.Device().QueueFocus(false);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) {
                minimised_ = false;
                world.Device().QueuePause(false);
                world.Device().QueueFocus(true);
            }
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            PressMouse(event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        MoveMouse(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            ReleaseMouse(event.button.x, event.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        if (world.Pointers().FocusedField())
            world.Input().TypeText(event.text.text);
        break;
    default:
        break;
    }
}

void DesktopGame::TakeScreenshot()
{
    std::filesystem::path file = ScreenshotFolder() / ("outwit-" + TimeStamp() + ".png");
    std::string error;
    if (WriteScreenshot(session_->GetWorld(), file, &error, options_.font))
        Log::Info("Screenshot written to " + file.string());
    else
        Log::Error("Screenshot failed: " + error);
}

void DesktopGame::Present(double now)
{
    World& world = session_->GetWorld();
    ScreenPlacement placement = layout_.screen;
    if (vibrationStart_ >= 0) {
        double elapsed = now - vibrationStart_;
        if (elapsed > vibrationSeconds) {
            vibrationStart_ = -1;
        } else {
            double fade = 1 - elapsed / vibrationSeconds;
            placement.left
                += static_cast<float>(std::sin(elapsed * 2 * std::numbers::pi * 28) * vibrationPixels * fade) * placement.scale;
            placement.top += static_cast<float>(std::cos(elapsed * 2 * std::numbers::pi * 21) * vibrationPixels * 0.5 * fade)
                * placement.scale;
        }
    }
    SDL_Renderer* target = sdl_.renderer;
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, 24, 25, 29, 255);
    SDL_RenderClear(target);
    renderer_->Execute(drawn_, placement);
    if (panel_.IsAway()) {
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, 0, 0, 0, 170);
        SDL_RenderFillRect(target, &layout_.phone);
        if (auto* entry = renderer_->Texts().Get("The app is in the background", 18, SDL_Color{235, 235, 235, 255}, true)) {
            SDL_Rect where{layout_.phone.x + (layout_.phone.w - entry->width) / 2,
                layout_.phone.y + (layout_.phone.h - entry->height) / 2, entry->width, entry->height};
            SDL_SetTextureAlphaMod(entry->texture, 255);
            SDL_RenderCopy(target, entry->texture, nullptr, &where);
        }
    }
    // Lost progress is never silent: a band over the top of the phone says so until a save succeeds.
    if (!session_->SaveProblem().empty()) {
        SDL_Rect band{layout_.phone.x, layout_.phone.y, layout_.phone.w, 56};
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, 150, 20, 20, 230);
        SDL_RenderFillRect(target, &band);
        const char* lines[] = {"Your progress could not be saved", "It is tried again at the next change; see the log for why"};
        int top = band.y + 6;
        for (const char* line : lines) {
            if (auto* entry
                = renderer_->Texts().Get(line, line == lines[0] ? 18 : 13, SDL_Color{255, 255, 255, 255}, line == lines[0])) {
                SDL_Rect where{band.x + (band.w - entry->width) / 2, top, entry->width, entry->height};
                SDL_SetTextureAlphaMod(entry->texture, 255);
                SDL_RenderCopy(target, entry->texture, nullptr, &where);
                top += entry->height + 2;
            }
        }
    }
    shownSaveProblem_ = session_->SaveProblem();
    DrawDevicePanel(target, renderer_->Texts(), panel_, world, layout_.panel,
        {microphone_.IsCapturing(), audio_.IsOpen(), world.Device().vibrations, vibrationStart_ >= 0});
    SDL_RenderPresent(target);
    shown_ = drawn_;
    redraw_ = false;
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count();
        Log::Info("First frame drawn " + std::to_string(elapsed) + " ms after start");
    }
}

int DesktopGame::Run()
{
    SessionOptions sessionOptions;
    sessionOptions.assets = options_.assets;
    sessionOptions.profile = options_.profile;
    sessionOptions.startScene = options_.scene;
    sessionOptions.frameTime = options_.frameTime;
    session_ = std::make_unique<GameSession>(sessionOptions);
    World& world = session_->GetWorld();
    bool traceAll = options_.trace;
    world.TraceLog().SetSink([traceAll](const TraceRecord& record) {
        if (traceAll)
            std::printf("%s\n", Trace::ToJsonLine(record).c_str());
        else if (record.kind == "log" || record.kind == "error")
            std::fprintf(stderr, "outwit: %s\n", record.text.c_str());
        else if (record.kind == "open")
            std::fprintf(stderr, "outwit: opening \"%s\"\n", record.text.c_str());
    });
    // Addresses go to the system's browser here; headless runs only record them.
    world.Device().openAddressesForReal = true;
    // The player answers permission requests on the panel, as on a phone's prompt.
    world.Device().permissionAnswer = options_.microphone == Options::Microphone::Default
        ? DeviceState::PermissionAnswer::AskThePlayer
        : PermissionAnswerOf(options_.microphone);

    if (!OpenWindow()) {
        std::fprintf(stderr, "outwit: no display found (%s); run with --headless to play without a window\n", SDL_GetError());
        return 2;
    }
    // SDL starts with text input on; it should only be on while a field is edited.
    SDL_StopTextInput();
    world.SetDrawCallback([this, &world] { CollectDrawItems(world, renderer_->ClipsFor(world), drawn_); });
    if (!session_->Start()) {
        std::fprintf(stderr, "outwit: the scene \"%s\" cannot be started\n", options_.scene.c_str());
        return 1;
    }

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool firstStep = true;
    while (running_) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        bool anyEvent = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            anyEvent = true;
            HandleEvent(event);
        }
        if (!running_)
            break;
        double seconds = firstStep ? 0 : std::clamp((frameStart - last) / frequency, 0.0, 0.1);
        firstStep = false;
        last = frameStart;

        panel_.Update(world, seconds);
        microphone_.Update(world);
        bool editing = world.Pointers().FocusedField() != nullptr;
        if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) {
            if (editing)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        world.Step(seconds);
        if (world.QuitRequested())
            running_ = false;
        audio_.Update(world);

        double now = frameStart / frequency;
        if (world.Device().vibrations > seenVibrations_) {
            seenVibrations_ = world.Device().vibrations;
            vibrationStart_ = now;
        }
        bool busy = panel_.IsShaking() || panel_.IsAway() || panel_.IsBlowing() || !world.Device().pendingPermissions.empty();
        // An unchanged screen is not drawn again: an idle menu costs next to nothing.
        if (redraw_ || anyEvent || shownSaveProblem_ != session_->SaveProblem() || busy != panelBusy_ || busy
            || vibrationStart_ >= 0 || drawn_ != shown_)
            Present(now);
        panelBusy_ = busy;
        // Probing for a sound device can take a while; the first frame should not wait for it.
        if (!audioTried_ && !options_.mute) {
            audioTried_ = true;
            audio_.Open();
            redraw_ = true;  // the panel tells whether there is sound
        }

        double spent = (SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (spent < frameCap)
            SDL_Delay(static_cast<Uint32>((frameCap - spent) * 1000));
    }
    world.SetDrawCallback(nullptr);
    renderer_.reset();
    return 0;
}
}

int RunDesktop(const Options& options)
{
    // Without a display server, say so plainly rather than let each video
    // driver SDL probes complain in its own words.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland) && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr,
            "outwit: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless to play without a "
            "window\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "outwit: no display found (%s); run with --headless to play without a window\n", SDL_GetError());
        return 2;
    }
    // The stand-in drivers give a window nobody can see.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen" || SDL_GetNumVideoDisplays() < 1) {
        std::fprintf(stderr, "outwit: no display found (video driver \"%s\"); run with --headless to play without a window\n",
            driver.c_str());
        SDL_Quit();
        return 2;
    }
    int result = 0;
    {
        DesktopGame game(options);
        result = game.Run();
    }
    SDL_Quit();
    return result;
}
