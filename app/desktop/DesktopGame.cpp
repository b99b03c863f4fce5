// The desktop driver: the window, mouse and keys, the pace of sixty frames a
// second, the device panel, screenshots and the screen's shake, on the
// driver core (app/DriverCore.h) and the window core (app/window/WindowCore.h).
#include "app/desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <numbers>
#include <optional>

#include "app/DriverCore.h"
#include "app/LiveReload.h"
#include "app/check/EditCheck.h"
#include "app/desktop/EditOverlay.h"
#include "app/Recording.h"
#include "app/desktop/Inspector.h"
#include "app/desktop/RendererChoice.h"
#include "app/window/FontMetrics.h"
#include "app/window/DevicePanel.h"
#include "app/window/Screenshot.h"
#include "app/window/ScreenChange.h"
#include "app/window/WindowCore.h"
#include "engine/InputState.h"
#include "engine/MemorySettings.h"
#include "engine/PointerDispatch.h"
#include "engine/SystemOpen.h"
#include "engine/World.h"
#include "platform/Application.h"

// Point reflection: the anchor lies halfway between the two fingers. With the anchor at (540,
// 960), a finger at (600, 900) gives (480, 1020).
Vector2 MirroredFinger(Vector2 anchor, Vector2 finger) { return anchor * 2 - finger; }

std::string DesktopKeysHelp()
{
    std::string help
        = "Desktop window controls:\n"
          "  mouse               the first finger: press, drag, release\n"
          "  Ctrl + drag         second finger: mirrors the mouse about the screen centre (pinch, two-finger holds)\n"
          "  Escape              the phone's back key\n"
          "  F12                 screenshot (outwit-<time>.png in the pictures folder or here)\n"
          "  F9                  start recording the moves into a script (the scene starts over; the run saves\n"
          "                      nothing more), F9 again writes it (--record FILE, else <scene>-<time>.json here)\n"
          "  F2                  with --edit: the inspector (what a tap under the mouse reaches; a click copies its path)\n"
          "Device panel (keys work while no text field is being edited):\n";
    // The panel's keys come from the same action list the panel itself uses, so a new action shows
    // up here without a change to this text.
    for (auto& info : DevicePanel::Actions()) {
        std::string key = info.keyName;
        // Pads the key name to a column of 20: a name of 5 characters gets 15 spaces. Names of 20
        // or more get one space, which also keeps the unsigned subtraction from wrapping round.
        help += "  " + key + std::string(key.size() < 20 ? 20 - key.size() : 1, ' ') + info.label + "\n";
    }
    return help;
}

namespace {
constexpr double vibrationSeconds = 0.3;
constexpr float vibrationPixels = 14;  // logical pixels

// Takes the first folder that exists: XDG_PICTURES_DIR, then Pictures under HOME, then the working
// directory. The error_code overloads turn a file system failure into "not a directory", or an
// empty path at the end, instead of an exception.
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

// Local time to the second, in characters that suit a file name. Two calls within one second give
// the same text, so names built from it are the same too.
std::string TimeStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Holds everything one windowed run needs, from the session to the state of mouse and panel.
// Members are destroyed in reverse order of declaration, so moving one changes what is still alive
// when another goes.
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
    void StartRecording(Recording::Start start);
    void StopRecording();
    void DrawRecordingBand(double now);
    void CarryOut(const DeviceRequest& request, double now);
    void Present(double now);
    // Only the game's picture moved: draws just what changed where the window keeps its pixels.
    void PresentChange(double now);
    PanelStatus CurrentPanelStatus();
    World& GetWorld() { return core_->GetWorld(); }
    GameSession& Session() { return core_->Session(); }

    // A reference, not a copy: the options must outlive the game.
    const Options& options_;
    // The settings the run keeps once a recording has cut it off from the profile; it outlives the session.
    MemorySettings recordingStore_;
    // The window goes before the session: its textures live in the session's pictures.
    std::unique_ptr<DriverCore> core_;
    // --edit only; it goes before the session it reloads.
    std::unique_ptr<LiveReload> edit_;
    // Created together with edit_, so it may be dereferenced wherever edit_ is set or the
    // inspector is on.
    std::unique_ptr<FontMetrics> editMetrics_;
    // Set while a recording runs and null otherwise; the rest of the class tests it as the
    // "recording" flag.
    std::unique_ptr<Recording> recording_;
    int takes_ = 0;              // recordings into --record's file so far
    std::string recordingNote_;  // what the last recording became, shown for a while
    // -1 means no note yet, -2 a note whose time starts at the next full drawing, and other values
    // the time in seconds at which the note disappears.
    double recordingNoteUntil_ = -1;
    WindowCore window_;
    DevicePanel panel_;
    // The quarter turns the phone picture is laid out with, as the phone is held (the panel, a script).
    int layoutTurns_ = 0;

    // What the last full drawing showed. Run compares this, and the other "shown" members, with
    // the present state to decide whether the window must be drawn again.
    std::string shownSaveProblem_;
    int shownChecks_ = 0;
    // The inspector (--edit, F2): the mouse's point and what was last drawn for it.
    bool inspecting_ = false;
    // Starts outside the screen, and follows the mouse while the inspector is on.
    Vector2 inspectPoint_{-1, -1};
    std::optional<Inspection> inspected_;
    std::string shownInspection_;
    int seenReloads_ = 0;
    // The frame at whose end the latest reload builds the scene, until it is on screen.
    long reloadFrame_ = -1;
    // Whether the previous frame was busy, so that the frame in which the activity ends is drawn
    // once more and clears its traces.
    bool panelBusy_ = false;
    std::vector<PanelLine> shownPanelLines_;
    bool running_ = true;
    bool minimised_ = false;

    // True from a press on the phone picture until its release. Presses on the panel or for the
    // inspector leave it false, so the moves after them do not reach the game.
    bool mouseDown_ = false;
    bool pinching_ = false;
    Vector2 pinchAnchor_;
    Vector2 lastFinger_;
    // The panel action pressed with the mouse, kept so that the release reaches the same action
    // even if the mouse has left its button by then.
    std::optional<DevicePanel::Action> heldPanelAction_;

    // Start of the shake in seconds of the loop's clock; negative when nothing vibrates.
    double vibrationStart_ = -1;
    bool firstFrameShown_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// Sizes the window to the display, picks the renderer and opens the window core. Needs core_ to
// exist already, since the layout asks the world for its orientation and screen size.
bool DesktopGame::OpenWindow()
{
    int height = 960;
    SDL_Rect usable;
    // Leaves a tenth of a small display free: with 800 usable pixels the height becomes 720
    // instead of 960. If the bounds cannot be read, 960 stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::min(height, static_cast<int>(usable.h * 0.9));
    // The phone part keeps the 1080 by 1920 shape, and the device panel is added beside it: a
    // height of 960 gives 540 pixels plus the panel.
    int width = static_cast<int>(std::lround(height * 1080.0 / 1920.0)) + devicePanelWidth;
    RendererChoice choice = ChooseRenderer();
    ApplyRendererChoice(choice);
    Log::Info(std::string(choice.software ? "Software renderer: " : "Accelerated renderer: ") + choice.reason);
    SDL_Window* window
        = SDL_CreateWindow("Outwit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (window)
        SDL_SetWindowMinimumSize(window, devicePanelWidth + 180, 360);
    if (!window_.Open(window, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, options_.font))
        return false;
    Relayout();
    return true;
}

// Run after a change of window size or orientation. It remembers the turns it used, which Run
// checks each frame, and invalidates the drawing because pixels drawn for the old layout no longer
// fit.
void DesktopGame::Relayout()
{
    layoutTurns_ = QuarterTurnsOf(GetWorld().Input().Orientation());
    window_.Relayout(GetWorld().Configuration().screenSize, devicePanelWidth, layoutTurns_);
    core_->Drawing().Invalidate();
}

Vector2 DesktopGame::MouseToLogical(int x, int y) const
{
    // The middle of the pixel under the mouse.
    return window_.ToLogical({x + 0.5f, y + 0.5f});
}

void DesktopGame::StartPinch(Vector2 finger)
{
    // As phone emulators do, the second finger mirrors the first about the
    // middle of the screen: a pinch spreads or closes around it, and two
    // objects placed symmetrically can be held at once.
    pinching_ = true;
    // The anchor is fixed when the pinch starts and serves until it ends, so all positions of the
    // second finger mirror about the same point.
    pinchAnchor_ = window_.Layout().screen.logicalSize * 0.5f;
    // The second finger is pointer 1; the mouse itself is pointer 0. The mirrored point is clamped
    // because it may fall outside the screen.
    GetWorld().Input().Press(1, ClampToScreen(window_.Layout(), MirroredFinger(pinchAnchor_, finger)));
}

void DesktopGame::EndPinch(Vector2 finger)
{
    // ReleaseMouse calls this whether or not a pinch is on; without the test, pointer 1 would be
    // released without having been pressed.
    if (!pinching_)
        return;
    pinching_ = false;
    GetWorld().Input().Release(1, ClampToScreen(window_.Layout(), MirroredFinger(pinchAnchor_, finger)));
}

// Tries the panel first, then the phone picture, and ignores the rest of the window. On the phone
// a click goes to the inspector if that is on, otherwise it becomes a finger press.
void DesktopGame::PressMouse(int x, int y)
{
    World& world = GetWorld();
    const WindowLayout& layout = window_.Layout();
    // The layout is measured in output pixels, while mouse events come in window coordinates. With
    // a pixel ratio of 2, a click at x = 100 is tested at 200.
    SDL_Point output{static_cast<int>(x * window_.PixelRatio()), static_cast<int>(y * window_.PixelRatio())};
    if (auto action = PanelActionAt(ToSdlRect(layout.panel), output.x, output.y)) {
        panel_.Apply(*action, world);
        heldPanelAction_ = action;
        return;
    }
    if (!layout.phone.Contains(output.x, output.y))
        return;
    Vector2 logical = MouseToLogical(x, y);
    // While inspecting, a click names what it would have touched instead of touching it.
    if (inspecting_) {
        if (auto inspection = InspectAt(Session(), logical)) {
            SDL_SetClipboardText(inspection->path.c_str());
            std::printf("%s\n", inspection->path.c_str());
            std::fflush(stdout);
            Log::Info("Inspector: copied \"" + inspection->path + "\"");
        }
        return;
    }
    mouseDown_ = true;
    lastFinger_ = logical;
    world.Input().Press(0, logical);
    // Ctrl held at the press puts down both fingers in the same frame, first the mouse's and then
    // its mirror.
    if (SDL_GetModState() & KMOD_CTRL)
        StartPinch(logical);
}

void DesktopGame::MoveMouse(int x, int y)
{
    if (!mouseDown_)
        return;
    World& world = GetWorld();
    Vector2 logical = MouseToLogical(x, y);
    lastFinger_ = logical;
    // Ctrl is read again at each move, so the second finger can come down or lift in the middle of
    // a drag while the first stays pressed.
    bool control = (SDL_GetModState() & KMOD_CTRL) != 0;
    if (control && !pinching_)
        StartPinch(logical);
    else if (!control && pinching_)
        EndPinch(logical);
    world.Input().Move(0, logical);
    if (pinching_)
        world.Input().Move(1, ClampToScreen(window_.Layout(), MirroredFinger(pinchAnchor_, logical)));
}

void DesktopGame::ReleaseMouse(int x, int y)
{
    World& world = GetWorld();
    // Comes before the mouseDown_ test, because a press on the panel never sets mouseDown_ and its
    // action would otherwise stay held.
    if (heldPanelAction_) {
        panel_.Release(*heldPanelAction_, world);
        heldPanelAction_.reset();
    }
    if (!mouseDown_)
        return;
    mouseDown_ = false;
    Vector2 logical = MouseToLogical(x, y);
    world.Input().Release(0, logical);
    // Lifts the second finger as well if Ctrl is still held, so no pointer stays pressed after the
    // mouse button is up.
    EndPinch(logical);
}

// The order of the tests sets the priority: window keys first, then the focused text field, then
// the panel's shortcuts. A key the window handles does not reach the other two.
void DesktopGame::HandleKey(const SDL_KeyboardEvent& key, bool down)
{
    World& world = GetWorld();
    InputState& input = world.Input();
    bool editing = world.Pointers().FocusedField() != nullptr;
    SDL_Keycode code = key.keysym.sym;
    // Releases are handled before the check for editing, so a panel key that was down when a field
    // took the focus is still let go.
    if (!down) {
        if (auto action = DevicePanel::ActionForKey(code))
            panel_.Release(*action, world);
        return;
    }
    // The window's keys act once per press. Their repeats fall through, and are dropped further
    // down by the editing branch or the repeat test.
    if (code == SDLK_ESCAPE && !key.repeat) {
        input.PressBackKey();
        return;
    }
    if (code == SDLK_F12 && !key.repeat) {
        TakeScreenshot();
        return;
    }
    if (code == SDLK_F9 && !key.repeat) {
        if (recording_)
            StopRecording();
        else
            StartRecording(Recording::Start::Scene);
        return;
    }
    if (code == SDLK_F2 && edit_ && !key.repeat) {
        inspecting_ = !inspecting_;
        Log::Info(inspecting_ ? "Inspector on: a click copies the path of what a tap would reach" : "Inspector off");
        core_->Drawing().Invalidate();
        return;
    }
    // While a field has the focus, letters arrive as SDL_TEXTINPUT and must not trigger panel
    // keys. Repeats are let through here, so holding Backspace goes on deleting.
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
    World& world = GetWorld();
    switch (event.type) {
    case SDL_QUIT:
        // A recording that is running when the window closes is written, not lost.
        if (recording_)
            StopRecording();
        // Run leaves its loop right after the events, without another step, so the session is told
        // to quit here.
        Session().Quit();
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
                // The flag lets one pause through for each minimising. The restore branch needs it
                // too, since SDL also reports a maximised window that was never minimised.
                minimised_ = true;
                world.Device().QueuePause(true);
                world.Device().QueueFocus(false);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) {
                minimised_ = false;
                // Undoes the two queued changes in the same order as they were made: pause first,
                // then focus.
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
        // Stored before MoveMouse, which returns early when no finger is down: the inspector
        // follows a mouse that merely hovers.
        if (inspecting_)
            inspectPoint_ = MouseToLogical(event.motion.x, event.motion.y);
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
    if (WriteScreenshot(GetWorld(), file, &error, options_.font))
        Log::Info("Screenshot written to " + file.string());
    else
        Log::Error("Screenshot failed: " + error);
}

// One is the singular: "1 move", but "0 moves" and "2 moves".
std::string MovesText(int moves) { return std::to_string(moves) + (moves == 1 ? " move" : " moves"); }

// Used by F9, which starts the scene over, and by --record at launch, which takes the scene as it
// stands. From here on the run keeps its settings in recordingStore_ instead of the profile.
void DesktopGame::StartRecording(Recording::Start start)
{
    // A finger held now would be half a gesture in the script.
    if (mouseDown_) {
        Log::Info("Let go of the mouse to start recording");
        return;
    }
    // A take never writes over an earlier take of the run: the second of --record FILE.json is FILE-2.json.
    std::filesystem::path file = options_.record;
    // Without --record the name is built from scene and time, and takes_ is not touched. With it,
    // the condition itself counts the take, and the first one keeps the plain name.
    if (file.empty())
        file = RecordingFileFor(GetWorld().ActiveSceneName(), TimeStamp());
    else if (++takes_ > 1)
        file.replace_filename(file.stem().string() + "-" + std::to_string(takes_) + file.extension().string());
    recording_ = std::make_unique<Recording>(Session(), recordingStore_, file, start);
    Log::Info("Recording the moves on " + recording_->Recorder().StartScene() + " into " + file.string()
        + "; this run stores no progress from now on");
    core_->Drawing().Invalidate();
}

// Needs a running recording; callers test recording_ first. The messages read the file, the scene
// and the moves from it, so it is let go after they are made.
void DesktopGame::StopRecording()
{
    std::string problem;
    if (recording_->Stop(problem)) {
        recordingNote_ = "Script written: " + recording_->File().string();
        Log::Info(recordingNote_ + " (" + MovesText(recording_->Recorder().Moves()) + "; outwit --headless --scene "
            + recording_->Recorder().StartScene() + " --script " + recording_->File().string() + " plays it)");
    } else {
        recordingNote_ = "The script was not written: " + problem;
        Log::Error(recordingNote_);
    }
    recording_.reset();
    recordingNoteUntil_ = -2;  // from the next drawing on, for a few seconds
    core_->Drawing().Invalidate();
}

// A band at the foot of the phone while a recording runs, and after it what became of it.
void DesktopGame::DrawRecordingBand(double now)
{
    // The four seconds count from the first drawing that can show the note, not from the moment
    // the file was written.
    if (recordingNoteUntil_ == -2)
        recordingNoteUntil_ = now + 4;
    std::string line;
    // A running recording takes precedence over a note left by the one before.
    if (recording_)
        line = "\xE2\x97\x8F Recording, " + MovesText(recording_->Recorder().Moves()) + ": F9 writes "
            + recording_->File().filename().string();
    else if (now < recordingNoteUntil_)
        line = recordingNote_;
    if (line.empty())
        return;
    SDL_Renderer* target = window_.Target();
    const SDL_Rect phone = ToSdlRect(window_.Layout().phone);
    SDL_Rect band{phone.x, phone.y + phone.h - 34, phone.w, 34};
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, recording_ ? 170 : 30, recording_ ? 20 : 30, recording_ ? 30 : 36, 235);
    SDL_RenderFillRect(target, &band);
    if (auto* entry = window_.Draw().Texts().Get(line, 15, SDL_Color{255, 255, 255, 255}, true)) {
        // Centres the text, but starts no further left than 6 pixels into the band: in a band of
        // 405 pixels, a text of 500 would otherwise start at -47.
        SDL_Rect where{band.x + std::max(6, (band.w - entry->width) / 2), band.y + (band.h - entry->height) / 2, entry->width,
            entry->height};
        SDL_SetTextureAlphaMod(entry->texture, 255);
        SDL_RenderCopy(target, entry->texture, nullptr, &where);
    }
}

// Draws the whole window from back to front: the game, the veil of a paused app, the save warning,
// the edit overlays, the recording band and the panel. It then notes what it showed, which Run and
// PresentChange compare against.
void DesktopGame::Present(double now)
{
    World& world = GetWorld();
    // A copy, so that the shake moves the picture alone; the layout that maps mouse positions
    // stays still.
    ScreenPlacement placement = window_.Layout().screen;
    if (vibrationStart_ >= 0) {
        double elapsed = now - vibrationStart_;
        if (elapsed > vibrationSeconds) {
            vibrationStart_ = -1;
        } else {
            // The swing fades evenly to nothing. Halfway, after 0.15 seconds, fade is 0.5, so the
            // picture moves up to 7 logical pixels sideways and 3.5 up or down, times the scale.
            double fade = 1 - elapsed / vibrationSeconds;
            placement.left
                += static_cast<float>(std::sin(elapsed * 2 * std::numbers::pi * 28) * vibrationPixels * fade) * placement.scale;
            placement.top += static_cast<float>(std::cos(elapsed * 2 * std::numbers::pi * 21) * vibrationPixels * 0.5 * fade)
                * placement.scale;
        }
    }
    SDL_Renderer* target = window_.Target();
    TextCache& texts = window_.Draw().Texts();
    const SDL_Rect phone = ToSdlRect(window_.Layout().phone);
    window_.DrawScreen(core_->Drawing().Items(), placement, {24, 25, 29, 255});
    if (panel_.IsAway()) {
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, 0, 0, 0, 170);
        SDL_RenderFillRect(target, &phone);
        if (auto* entry = texts.Get("The app is in the background", 18, SDL_Color{235, 235, 235, 255}, true)) {
            SDL_Rect where{
                phone.x + (phone.w - entry->width) / 2, phone.y + (phone.h - entry->height) / 2, entry->width, entry->height};
            // The alpha belongs to the texture and lasts from one copy to the next, so it is set
            // before each use.
            SDL_SetTextureAlphaMod(entry->texture, 255);
            SDL_RenderCopy(target, entry->texture, nullptr, &where);
        }
    }
    // Lost progress is never silent: a band over the top of the phone says so until a save succeeds.
    if (!Session().SaveProblem().empty()) {
        SDL_Rect band{phone.x, phone.y, phone.w, 56};
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target, 150, 20, 20, 230);
        SDL_RenderFillRect(target, &band);
        const char* lines[] = {"Your progress could not be saved", "It is tried again at the next change; see the log for why"};
        int top = band.y + 6;
        for (const char* line : lines) {
            // Comparing the pointers picks out the first line, which gets the larger size.
            if (auto* entry = texts.Get(line, line == lines[0] ? 18 : 13, SDL_Color{255, 255, 255, 255}, line == lines[0])) {
                SDL_Rect where{band.x + (band.w - entry->width) / 2, top, entry->width, entry->height};
                SDL_SetTextureAlphaMod(entry->texture, 255);
                SDL_RenderCopy(target, entry->texture, nullptr, &where);
                // Each line starts below the real height of the one before: if the first is 22
                // pixels high, the second starts 30 below the band's top.
                top += entry->height + 2;
            }
        }
    }
    shownSaveProblem_ = Session().SaveProblem();
    // The last argument tells whether the mouse is in the lower half of the phone's screen.
    if (inspecting_)
        DrawInspection(target, texts, *editMetrics_, window_.Layout(), inspected_,
            inspectPoint_.y > window_.Layout().screen.logicalSize.y / 2);
    if (edit_) {
        DrawReloadErrors(target, texts, *editMetrics_, phone, edit_->Errors(), options_.assets);
        shownChecks_ = edit_->Checks();
    }
    DrawRecordingBand(now);
    // Taken once, after the shake above may have ended, so the panel drawn and the lines
    // remembered for comparison agree.
    PanelStatus status = CurrentPanelStatus();
    DrawDevicePanel(target, texts, panel_, world, ToSdlRect(window_.Layout().panel), status);
    shownPanelLines_ = PanelStatusLines(panel_, world, status);
    window_.Present();
    core_->Drawing().Shown();
    // The reload builds its scene at the end of frame reloadFrame_, so the first drawing with a
    // higher frame count shows it. Noted at frame 120, it is reported from frame 121 on.
    if (reloadFrame_ >= 0 && world.FrameCount() > reloadFrame_) {
        reloadFrame_ = -1;
        if (auto seen = edit_->ChangeSeen()) {
            auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *seen);
            Log::Info("Reloaded \"" + world.ActiveSceneName() + "\" on screen " + std::to_string(elapsed.count())
                + " ms after the change was seen");
        }
    }
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count();
        Log::Info("First frame drawn " + std::to_string(elapsed) + " ms after start");
    }
}

// Used both to draw the panel and to test whether its lines have changed, so the two cannot work
// from different facts.
PanelStatus DesktopGame::CurrentPanelStatus()
{
    return {window_.Microphone().IsCapturing(), window_.Audio().IsOpen(), GetWorld().Device().vibrations, vibrationStart_ >= 0};
}

// The cheaper way to draw when only the game has moved. It falls back to Present if the drawing
// was invalidated, the window does not keep its pixels, or an edit overlay covers the picture.
void DesktopGame::PresentChange(double now)
{
    ScreenDrawing& drawing = core_->Drawing();
    // The edit mode's overlays, while one shows, lie over the game's picture: it is drawn whole.
    bool overlaid = edit_ && (inspecting_ || !edit_->Errors().empty());
    if (drawing.Invalidated() || !window_.KeepsPixels() || overlaid) {
        Present(now);
        return;
    }
    // Compares with the items last shown, not with those of the previous frame. As nothing is
    // marked as shown when the extent is None, slow movements add up until they are drawn.
    ScreenChange change = ChangeBetween(window_.Draw(), drawing.ShownItems(), drawing.Items(), window_.Layout().screen);
    if (change.extent == ScreenChange::Extent::None)
        return;  // nothing moved by half a pixel yet: the screen shows it as it is
    const PixelRect& phone = window_.Layout().phone;
    // Past half the phone, drawing it all costs no more than a part.
    if (change.extent == ScreenChange::Extent::Part
        && static_cast<long>(change.area.w) * change.area.h < static_cast<long>(phone.w) * phone.h / 2) {
        // Skips the bands and the panel, which Present draws. Run comes here when none of its
        // tests for those asks for a full drawing.
        window_.DrawAndPresentPart(drawing.Items(), window_.Layout().screen, change.area);
        drawing.Shown();
        return;
    }
    Present(now);
}

// Called from within the core's step for each request the game makes of the device. A vibration
// during another one starts the shake afresh.
void DesktopGame::CarryOut(const DeviceRequest& request, double now)
{
    switch (request.kind) {
    case DeviceRequest::Kind::Vibration:
        vibrationStart_ = now;
        break;
    case DeviceRequest::Kind::OpenAddress:
        // The game refused what may not be opened already; an empty address opens nothing.
        if (IsOpenableAddress(request.text))
            OpenWithSystem(request.text);
        break;
    case DeviceRequest::Kind::Permission:
        // The panel lights its answer keys while the request waits (pendingPermissions).
        break;
    }
}

// Sets up in a fixed order: session, edit mode, window, drawing, start of the game, recording.
// Then it loops until quit. Returns 0 after a normal run, 1 if the game does not start and 2 if
// there is no window.
int DesktopGame::Run()
{
    TraceShown shown;
    shown.everything = options_.trace;
    shown.logs = &std::cerr;
    shown.openings = true;
    core_ = std::make_unique<DriverCore>(SessionOptionsFor(options_), std::cout, std::cerr, shown);
    World& world = GetWorld();
    // The player answers permission requests on the panel, as on a phone's prompt.
    world.Device().permissionAnswer = options_.microphone == Options::Microphone::Default
        ? DeviceState::PermissionAnswer::AskThePlayer
        : PermissionAnswerOf(options_.microphone);

    if (options_.edit) {
        edit_ = std::make_unique<LiveReload>(Session(), EditCheck::For(options_.font));
        editMetrics_ = std::make_unique<FontMetrics>(options_.font);
    }
    if (!OpenWindow()) {
        std::fprintf(stderr, "outwit: no display found (%s); run with --headless to play without a window\n", SDL_GetError());
        return 2;
    }
    // SDL starts with text input on; it should only be on while a field is edited.
    SDL_StopTextInput();
    // Comes after OpenWindow, since the callback takes its clips from the window's drawing, and
    // before Start, so the drawing already follows the world when the game begins.
    core_->Drawing().Follow(world, [this](World& drawn) -> AnimationClips& { return window_.Draw().ClipsFor(drawn); });
    if (!core_->Start(std::cerr))
        return 1;
    if (!options_.record.empty())
        StartRecording(Recording::Start::AsItIs);

    // Kept as a double so that dividing tick counts by it gives fractions of a second.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (running_) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        bool anyEvent = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            anyEvent = true;
            HandleEvent(event);
        }
        // Closing the window ends the run here, before the world is stepped again.
        if (!running_)
            break;
        double now = frameStart / frequency;
        double seconds = core_->Clock().Next(now);

        // The panel is updated before the orientation is compared, so a turn made in this update
        // is laid out in the same frame.
        panel_.Update(world, seconds);
        if (QuarterTurnsOf(world.Input().Orientation()) != layoutTurns_)
            Relayout();
        window_.Microphone().Update(world);
        bool editing = world.Pointers().FocusedField() != nullptr;
        // Compares the wish with SDL's own state, so text input is switched when the focus changes
        // and not in each frame.
        if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) {
            if (editing)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        core_->Step(seconds, [this, now](const DeviceRequest& request) { CarryOut(request, now); });
        // A quit asked for by the game still lets this frame finish; the loop ends at its next
        // test of running_.
        if (world.QuitRequested()) {
            if (recording_)
                StopRecording();
            running_ = false;
        }
        window_.Audio().Update(world);

        // Any of these forces full drawings. The value -2 is among them because Present is what
        // turns it into a time; without a drawing the note would never run out.
        bool busy = panel_.IsShaking() || panel_.IsAway() || panel_.IsBlowing() || !world.Device().pendingPermissions.empty()
            || recording_ || recordingNoteUntil_ == -2 || now < recordingNoteUntil_;
        if (edit_ && edit_->Reloads() != seenReloads_) {
            seenReloads_ = edit_->Reloads();
            // The scene starts over from this frame's end: so does a script being recorded on it.
            if (recording_) {
                recording_->StartOver();
                Log::Info("The scene was built again: the recording starts over with it");
            }
            // Remembers the frame that was current when the reload was noticed; Present waits for
            // a later one before it logs the time taken.
            reloadFrame_ = world.FrameCount();
        }
        bool editChanged = edit_ && (edit_->Checks() != shownChecks_ || reloadFrame_ >= 0);
        if (inspecting_) {
            // What is under the mouse may move by itself: it is looked up every frame, drawn when it changed.
            inspected_ = InspectAt(Session(), inspectPoint_);
            // Path and corners are joined into one text, so a single comparison notices a
            // different target as well as the same one moving.
            std::string drawn = inspected_ ? inspected_->path : std::string();
            if (inspected_)
                for (Vector2 corner : inspected_->corners)
                    drawn += " " + std::to_string(corner.x) + "," + std::to_string(corner.y);
            editChanged = editChanged || drawn != shownInspection_;
            shownInspection_ = std::move(drawn);
        } else if (!shownInspection_.empty()) {
            // The first frame after the inspector goes off still counts as a change, which removes
            // its last outline from the window.
            shownInspection_.clear();
            editChanged = true;
        }
        // Three outcomes: a full drawing if anything outside the game's picture may have changed,
        // a partial one if just the game moved, and none if the window is already right.
        if (anyEvent || shownSaveProblem_ != Session().SaveProblem() || busy != panelBusy_ || busy || vibrationStart_ >= 0
            || editChanged || PanelStatusLines(panel_, world, CurrentPanelStatus()) != shownPanelLines_)
            Present(now);
        else if (core_->Drawing().NeedsDrawing())
            PresentChange(now);
        panelBusy_ = busy;
        if (window_.ProbeAudioOnce(options_.mute))
            core_->Drawing().Invalidate();  // the panel tells whether there is sound

        // The rest depends on the time this frame has already used. The cast drops fractions of a
        // millisecond, so the delay is never longer than asked: 7.9 ms becomes 7.
        double rest = FrameClock::RestAfter((SDL_GetPerformanceCounter() - frameStart) / frequency);
        if (rest > 0)
            SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
    core_->Drawing().Stop(world);
    return 0;
}
}

// Checks for a display before and after SDL starts, then plays one game. Returns 2 when no display
// can be used, and otherwise the result of the run.
int RunDesktop(const Options& options)
{
    // Without a display server, say so plainly rather than let each video
    // driver SDL probes complain in its own words.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to nothing counts as unset. If SDL_VIDEODRIVER is present, the choice is left
    // to SDL and the driver is checked below.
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
        // The inner block destroys the game, with its window and textures, before SDL_Quit shuts
        // down the library they depend on.
        DesktopGame game(options);
        result = game.Run();
    }
    SDL_Quit();
    return result;
}
