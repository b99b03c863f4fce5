// The device panel beside the phone screen: what a phone has and a desktop
// lacks (shaking, tilting and turning it, leaving the app, walking, battery,
// clock, blowing into the microphone), as phone emulators offer it. The
// actions need no window, so tests drive them directly; the drawing and
// its layout are a separate part below.
#pragma once

#include <SDL.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

class World;
class TextCache;

class DevicePanel {
public:
    enum class Action {
        Shake,
        TiltForward,
        Portrait,
        PortraitUpsideDown,
        LandscapeLeft,
        LandscapeRight,
        FaceUp,
        FaceDown,
        LeaveApp,
        Walk,
        BatteryUp,
        BatteryDown,
        ClockHour,
        ClockDay,
        ClockReset,
        Blow,
        AllowMicrophone,
        RefuseMicrophone,
    };

    struct ActionInfo {
        Action action;
        const char* label;
        SDL_Keycode key;
        const char* keyName;
    };
    // Every action in panel order, with its keyboard shortcut.
    static const std::vector<ActionInfo>& Actions();
    static std::optional<Action> ActionForKey(SDL_Keycode key);

    static constexpr int shakeFrames = 6;
    static constexpr double awaySeconds = 1.0;
    static constexpr float blowLevel = 0.9f;
    static constexpr int walkedSteps = 2;

    // Starts an action. Blow lasts until Release; the tilt toggles.
    void Apply(Action action, World& world);
    void Release(Action action, World& world);
    // Before every frame: advances what takes time (the shake's frames, the
    // trip away from the app) and sets the acceleration that results.
    void Update(World& world, double realSeconds);

    DeviceOrientation Orientation() const { return orientation_; }
    bool IsTilted() const { return tilted_; }
    bool IsShaking() const { return shakeFramesLeft_ > 0; }
    bool IsAway() const { return awayLeft_ > 0; }
    bool IsBlowing() const { return blowing_; }
    // What the accelerometer reads now: the phone at rest in its
    // orientation, tilted forward, or in the middle of a shake.
    Vector3 Acceleration() const;

private:
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
    bool tilted_ = false;
    bool blowing_ = false;
    int shakeFramesLeft_ = 0;
    double awayLeft_ = 0;
};

// The panel on screen, in window pixels: its buttons, hit tests and drawing.
struct PanelButton {
    DevicePanel::Action action;
    SDL_Rect rect;
};
std::vector<PanelButton> LayOutPanel(const SDL_Rect& area);
std::optional<DevicePanel::Action> PanelActionAt(const SDL_Rect& area, int x, int y);

struct PanelStatus {
    bool realMicrophone = false;
    bool soundDevice = false;
    int vibrations = 0;      // how often the game has vibrated the phone
    bool vibrating = false;  // the phone buzzes now
};

// The panel's colours. Every text keeps a contrast of at least 7:1 with what
// it is drawn on (the stricter of the usual readability levels), faint and
// key-name text included, on plain buttons and on lit ones.
struct PanelPalette {
    SDL_Color background;
    SDL_Color button;
    SDL_Color lit;
    SDL_Color text;
    SDL_Color faint;
};
const PanelPalette& PanelColors();
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(SDL_Color a, SDL_Color b);
// The lines under the buttons: the phone's state, and the gestures the mouse makes.
struct PanelLine {
    std::string text;
    bool lit = false;  // drawn highlighted: something happens now
    friend bool operator==(const PanelLine&, const PanelLine&) = default;
};
// How the phone picture turns for an orientation, in quarter turns
// counter-clockwise: held upside down it is upside down, on its left side it
// lies turned left; face up or down it is seen upright.
int QuarterTurnsOf(DeviceOrientation orientation);

std::vector<PanelLine> PanelStatusLines(const DevicePanel& panel, World& world, const PanelStatus& status);
void DrawDevicePanel(SDL_Renderer* target, TextCache& texts, const DevicePanel& panel, World& world, const SDL_Rect& area,
    const PanelStatus& status);
