// The browser driver: the same GameSession as the desktop window and the
// headless runner, on a canvas that fills the page. The browser's animation
// frame runs the loop; touches are fingers and the mouse is finger 0; the
// phone's sensors, vibration, battery, the background and the microphone
// come from the page (web/device.js), which this file polls once a frame.
// The profile lives in IndexedDB behind the file system and is flushed
// there after every save. What a phone cannot do itself (a phone without a
// motion sensor or a microphone) the page offers as the device panel's moves.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/DriverCore.h"
#include "app/ScriptExpectations.h"
#include "app/SessionScript.h"
#include "app/window/DevicePanel.h"
#include "app/window/ScreenChange.h"
#include "app/window/WindowCore.h"
#include "script/Script.h"
#include "script/ScriptPlayer.h"
#include "engine/FileSettings.h"
#include "engine/InputState.h"
#include "engine/MicrophoneSystem.h"
#include "engine/PointerDispatch.h"
#include "engine/SystemOpen.h"
#include "engine/World.h"
#include "platform/Application.h"
#include "platform/InputField.h"
#include "platform/SceneObject.h"

// --- the page's side (web/device.js keeps the readings) -------------------

// These bodies are JavaScript: the C++ formatter would split its operators
// (=== into == =), so it leaves them alone.
// clang-format off
EM_JS(int, outwit_page_motion, (float* out), {
    var device = Module.outwitDevice;
    if (!device || !device.motion)
        return 0;
    HEAPF32[(out >> 2) + 0] = device.motion[0];
    HEAPF32[(out >> 2) + 1] = device.motion[1];
    HEAPF32[(out >> 2) + 2] = device.motion[2];
    return 1;
});
EM_JS(int, outwit_page_orientation, (), {
    var device = Module.outwitDevice;
    return device ? device.orientation() : 0;
});
EM_JS(double, outwit_page_battery, (), {
    var device = Module.outwitDevice;
    var level = device ? device.takeBattery() : null;
    return level === null ? -1 : level;
});
EM_JS(void, outwit_page_vibrate, (int milliseconds), {
    if (navigator.vibrate)
        navigator.vibrate(milliseconds);
});
EM_JS(void, outwit_page_open, (const char* address), { Module.outwitDevice.open(UTF8ToString(address)); });
EM_JS(void, outwit_page_sync_profile, (), { Module.outwitDevice.syncProfile(); });
EM_JS(void, outwit_page_ask_microphone, (), { Module.outwitDevice.askMicrophone(); });
EM_JS(void, outwit_page_edit_text, (int editing), { Module.outwitDevice.editText(editing); });
EM_JS(void, outwit_page_frame_done, (double workMilliseconds, int drawn),
    { Module.outwitDevice.frameDone(workMilliseconds, drawn); });
EM_JS(void, outwit_page_scene, (const char* name, const char* language),
    { Module.outwitDevice.sceneShown(UTF8ToString(name), UTF8ToString(language)); });
EM_JS(void, outwit_page_save_problem, (const char* problem), { Module.outwitDevice.saveProblemChanged(UTF8ToString(problem)); });
// clang-format on

namespace {
constexpr const char* recordAudioPermission = "android.permission.RECORD_AUDIO";
constexpr const char* profileFolder = "/profile";
constexpr int vibrationMilliseconds = 300;
constexpr SDL_FingerID mouseFinger = -1;

class WebGame {
public:
    explicit WebGame(std::string scene)
        : scene_(std::move(scene))
    {
    }
    bool Start();
    void Frame();

    // From the page's handlers.
    void SetHidden(bool hidden);
    void MicrophoneAnswered(bool granted);
    // A move of the page's drawer: the device panel's action, pressed or let go.
    void DeviceAction(DevicePanel::Action action, bool down);
    // Whether a text field would take a touch at this point of the page (CSS
    // pixels from the canvas corner): the page focuses its keyboard field
    // while the touch's own handler runs, which is when phones open a keyboard.
    bool TextFieldAt(float x, float y) const;
    World& GetWorld() { return core_->GetWorld(); }
    GameSession& Session() { return core_->Session(); }
    // Where a logical screen point is on the page, in CSS pixels from the canvas corner.
    Vector2 LogicalToPage(Vector2 logical) const { return window_.ToWindow(logical); }

private:
    void Relayout();
    void HandleEvent(const SDL_Event& event);
    // touch: a fingertip, which may roll within the tap slop and still click.
    void PressFinger(SDL_FingerID id, Vector2 logical, bool touch);
    void MoveFinger(SDL_FingerID id, Vector2 logical);
    void ReleaseFinger(SDL_FingerID id, Vector2 logical);
    Vector2 CanvasToLogical(float x, float y) const { return window_.ToLogical({x, y}); }
    void Step();
    void PollDevice();
    void CarryOut(const DeviceRequest& request);
    void FollowGame();
    void Present();

    std::string scene_;
    // The canvas goes before the session: its textures live in the session's pictures.
    std::unique_ptr<DriverCore> core_;
    WindowCore window_;

    // Browser fingers (and the mouse) to the game's finger numbers: each
    // new one takes the lowest number that is free, as a phone counts them.
    std::map<SDL_FingerID, int> fingers_;

    bool hidden_ = false;
    bool editing_ = false;
    std::string shownScene_;
    std::string shownLanguage_;
    std::string shownSaveProblem_;
    DevicePanel panel_;
    bool panelUsed_ = false;  // from then on the panel's accelerometer stands in for the sensor
};

std::unique_ptr<WebGame> game;

bool WebGame::Start()
{
    Options options;
    options.assets = "/assets";
    options.profile = profileFolder;
    options.scene = scene_;
    // Errors reach the browser's console as errors; the rest as plain lines.
    TraceShown shown;
    shown.logs = &std::cout;
    core_ = std::make_unique<DriverCore>(SessionOptionsFor(options), std::cout, std::cerr, shown);
    World& world = GetWorld();
    // The page answers permission requests; until it does, nothing is granted.
    world.Device().permissionAnswer = DeviceState::PermissionAnswer::AskThePlayer;
    if (auto* file = dynamic_cast<FileSettings*>(&Session().Settings()))
        file->afterWrite = [] { outwit_page_sync_profile(); };

    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    SDL_Window* window = SDL_CreateWindow("Outwit", 0, 0, std::max(1, static_cast<int>(cssWidth)),
        std::max(1, static_cast<int>(cssHeight)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "outwit: no canvas (%s)\n", SDL_GetError());
        return false;
    }
    if (!window_.Open(window, SDL_RENDERER_ACCELERATED)) {
        std::fprintf(stderr, "outwit: no renderer (%s)\n", SDL_GetError());
        return false;
    }
    Relayout();
    core_->Drawing().Follow(world, [this](World& drawn) -> AnimationClips& { return window_.Draw().ClipsFor(drawn); });
    return core_->Start(std::cerr);
}

void WebGame::Relayout()
{
    // The whole page is the phone's screen: letterboxed, no panel beside it.
    window_.Relayout(GetWorld().Configuration().screenSize);
    core_->Drawing().Invalidate();
}

void WebGame::PressFinger(SDL_FingerID id, Vector2 logical, bool touch)
{
    if (fingers_.contains(id))
        return;
    int number = 0;
    for (bool taken = true; taken; ++number) {
        taken = std::any_of(fingers_.begin(), fingers_.end(), [&](auto& entry) { return entry.second == number; });
        if (!taken)
            break;
    }
    fingers_[id] = number;
    GetWorld().Input().Press(number, logical, touch);
}

void WebGame::MoveFinger(SDL_FingerID id, Vector2 logical)
{
    if (auto found = fingers_.find(id); found != fingers_.end())
        GetWorld().Input().Move(found->second, logical);
}

void WebGame::ReleaseFinger(SDL_FingerID id, Vector2 logical)
{
    if (auto found = fingers_.find(id); found != fingers_.end()) {
        GetWorld().Input().Release(found->second, logical);
        fingers_.erase(found);
    }
}

void WebGame::HandleEvent(const SDL_Event& event)
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_.Window(), &windowWidth, &windowHeight);
    auto touchPoint
        = [&](const SDL_TouchFingerEvent& finger) { return CanvasToLogical(finger.x * windowWidth, finger.y * windowHeight); };
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
            Relayout();
        break;
    // SDL also turns touches into mouse events; those are left out, the fingers speak for themselves.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            PressFinger(mouseFinger, CanvasToLogical(event.button.x + 0.5f, event.button.y + 0.5f), false);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            MoveFinger(mouseFinger, CanvasToLogical(event.motion.x + 0.5f, event.motion.y + 0.5f));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            ReleaseFinger(mouseFinger, CanvasToLogical(event.button.x + 0.5f, event.button.y + 0.5f));
        break;
    case SDL_FINGERDOWN:
        PressFinger(event.tfinger.fingerId, touchPoint(event.tfinger), true);
        break;
    case SDL_FINGERMOTION:
        MoveFinger(event.tfinger.fingerId, touchPoint(event.tfinger));
        break;
    case SDL_FINGERUP:
        ReleaseFinger(event.tfinger.fingerId, touchPoint(event.tfinger));
        break;
    default:
        break;
    }
}

void WebGame::PollDevice()
{
    World& world = GetWorld();
    float motion[3];
    if (outwit_page_motion(motion))
        world.Input().SetAcceleration({motion[0], motion[1], motion[2]});
    if (int orientation = outwit_page_orientation(); orientation > 0)
        world.Input().SetOrientation(static_cast<DeviceOrientation>(orientation));
    if (double battery = outwit_page_battery(); battery >= 0)
        world.Device().batteryLevel = static_cast<float>(battery);
}

// What the game asked of the phone during the frame.
void WebGame::CarryOut(const DeviceRequest& request)
{
    switch (request.kind) {
    case DeviceRequest::Kind::Permission:
        // Only a level that listens asks, as it starts: the player's browser asks them then.
        if (request.text == recordAudioPermission)
            outwit_page_ask_microphone();
        break;
    case DeviceRequest::Kind::Vibration:
        outwit_page_vibrate(vibrationMilliseconds);
        break;
    case DeviceRequest::Kind::OpenAddress:
        if (IsOpenableAddress(request.text))
            outwit_page_open(request.text.c_str());
        break;
    }
}

// What the page follows of the game after each frame: the keyboard, the
// scene and language, a failed save.
void WebGame::FollowGame()
{
    bool editing = GetWorld().Pointers().FocusedField() != nullptr;
    if (editing != editing_) {
        editing_ = editing;
        outwit_page_edit_text(editing);
    }
    // The page's own texts (its notices, the drawer) speak the game's language.
    std::string scene = GetWorld().ActiveSceneName();
    std::string language = Session().Settings().GetString("language", "en");
    if (scene != shownScene_ || language != shownLanguage_) {
        shownScene_ = scene;
        shownLanguage_ = language;
        outwit_page_scene(scene.c_str(), language.c_str());
    }
    if (Session().SaveProblem() != shownSaveProblem_) {
        shownSaveProblem_ = Session().SaveProblem();
        outwit_page_save_problem(shownSaveProblem_.c_str());
    }
}

void WebGame::DeviceAction(DevicePanel::Action action, bool down)
{
    panelUsed_ = true;
    if (down)
        panel_.Apply(action, GetWorld());
    else
        panel_.Release(action, GetWorld());
}

bool WebGame::TextFieldAt(float x, float y) const
{
    std::vector<UiHit> hits;
    core_->GetWorld().Pointers().Query(CanvasToLogical(x, y), hits);
    if (hits.empty())
        return false;
    for (SceneObject* object = hits.front().object; object; object = object->Parent())
        if (auto* field = object->GetComponent<InputField>())
            return field->interactable;
    return false;
}

void WebGame::Present()
{
    window_.DrawScreen(core_->Drawing().Items(), window_.Layout().screen, {0, 0, 0, 255});
    window_.Present();
    core_->Drawing().Shown();
}

void WebGame::Frame()
{
    // A phone runs no frames for an app in the background, whatever the
    // browser still calls.
    if (!hidden_)
        Step();
}

void WebGame::Step()
{
    World& world = GetWorld();
    double started = emscripten_get_now();
    double seconds = core_->Clock().Next(started / 1000);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    PollDevice();
    if (panelUsed_)
        panel_.Update(world, seconds);
    if (world.Microphone().IsRecording("") && Application::HasPermission(recordAudioPermission))
        window_.Microphone().Update(world);
    core_->Step(seconds, [this](const DeviceRequest& request) { CarryOut(request); });
    window_.Audio().Update(world);
    FollowGame();
    // A change under a pixel waits until it adds up to one: the menu's slow
    // bob then draws a frame in two or three, not every one.
    ScreenDrawing& drawing = core_->Drawing();
    bool draw = !hidden_ && drawing.NeedsDrawing()
        && (drawing.Invalidated() || SeenChange(drawing.ShownItems(), drawing.Items(), window_.Layout().screen));
    if (draw)
        Present();
    outwit_page_frame_done(emscripten_get_now() - started, draw);
    window_.ProbeAudioOnce(false);
    if (world.QuitRequested()) {
        // A page cannot close itself; the game stops and the last picture stays.
        emscripten_cancel_main_loop();
        outwit_page_sync_profile();
    }
}

void WebGame::SetHidden(bool hidden)
{
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    World& world = GetWorld();
    world.Device().QueuePause(hidden);
    world.Device().QueueFocus(!hidden);
    if (hidden) {
        // The browser stops animation frames in the background: the pause is
        // delivered now, as a phone delivers it while the app is still there.
        Step();
    } else {
        // Time away is not a frame: the game resumes where it stopped.
        core_->Clock().Restart();
        core_->Drawing().Invalidate();
    }
}

void WebGame::MicrophoneAnswered(bool granted)
{
    GetWorld().Device().AnswerPermission(recordAudioPermission, granted);
    Log::Info(granted ? "Microphone allowed" : "Microphone refused: the game goes on without it");
}

void RunFrame() { game->Frame(); }

std::string result;  // the last answer handed to the page
}

// --- called by the page ---------------------------------------------------

extern "C" {
EMSCRIPTEN_KEEPALIVE void outwit_set_hidden(int hidden)
{
    if (game)
        game->SetHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void outwit_microphone_answer(int granted)
{
    if (game)
        game->MicrophoneAnswered(granted != 0);
}

// The drawer's moves, numbered as the device panel's actions.
EMSCRIPTEN_KEEPALIVE void outwit_device_action(int action, int down)
{
    const auto& actions = DevicePanel::Actions();
    if (!game || action < 0 || action >= static_cast<int>(actions.size()))
        return;
    game->DeviceAction(actions[static_cast<std::size_t>(action)].action, down != 0);
}

EMSCRIPTEN_KEEPALIVE int outwit_text_field_at(float x, float y) { return game && game->TextFieldAt(x, y) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void outwit_type(const char* text)
{
    if (game && game->GetWorld().Pointers().FocusedField())
        game->GetWorld().Input().TypeText(text);
}

// 1: Enter, 2: Backspace, 3: the phone's back key.
EMSCRIPTEN_KEEPALIVE void outwit_key(int key)
{
    if (!game)
        return;
    InputState& input = game->GetWorld().Input();
    bool editing = game->GetWorld().Pointers().FocusedField() != nullptr;
    if (key == 1 && editing)
        input.PressEnter();
    else if (key == 2 && editing)
        input.PressBackspace();
    else if (key == 3)
        input.PressBackKey();
}

// For tests and tools driving the page: the active scene, where an object is
// on the page, and one expectation step of a level script checked now.
EMSCRIPTEN_KEEPALIVE const char* outwit_scene()
{
    result = game ? game->GetWorld().ActiveSceneName() : "";
    return result.c_str();
}

// "x y" in CSS pixels from the canvas's corner: an object's middle, or a
// logical screen point given as "x,y"; empty when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* outwit_locate(const char* target)
{
    result.clear();
    if (!game)
        return result.c_str();
    std::string where = target;
    Vector2 logical;
    if (auto comma = where.find(','); comma != std::string::npos && where.find('/') == std::string::npos) {
        logical = {std::stof(where.substr(0, comma)), std::stof(where.substr(comma + 1))};
    } else {
        SceneObject* object = game->GetWorld().FindByPath(where);
        if (!object || !object->ActiveInHierarchy())
            return result.c_str();
        logical = CentreOf(*object);
    }
    Vector2 page = game->LogicalToPage(logical);
    result = std::to_string(page.x) + " " + std::to_string(page.y);
    return result.c_str();
}

EMSCRIPTEN_KEEPALIVE double outwit_game_time() { return game ? game->GetWorld().GameTime() : 0; }

// One script step that takes no frames (an expectation, a setting), run now:
// empty when it held, else why not.
EMSCRIPTEN_KEEPALIVE const char* outwit_check(const char* stepJson)
{
    result = "the game has not started";
    if (!game)
        return result.c_str();
    UseScriptExpectations();
    Script step = Script::FromStep(stepJson);
    ScriptPlayer player(game->GetWorld(), game->Session().Options().frameTime);
    ScriptOutcome outcome = PlayInSession(game->Session(), player, step);
    result = outcome ? "" : outcome.Message();
    return result.c_str();
}
}

int main(int argc, char** argv)
{
    std::string scene = "Splash";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--scene")
            scene = argv[i + 1];
    // The page's keyboard goes through web/device.js, which also serves the
    // phone's on-screen keyboard; SDL listens to the canvas alone.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "outwit: no video (%s)\n", SDL_GetError());
        return 1;
    }
    game = std::make_unique<WebGame>(scene);
    if (!game->Start())
        return 1;
    emscripten_set_main_loop(RunFrame, 0, false);
    return 0;
}
