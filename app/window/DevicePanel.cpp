// The device panel's actions on the engine, and its drawing.
#include "app/window/DevicePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/window/TextCache.h"
#include "core/AudioManager.h"
#include "engine/LocalSteps.h"
#include "engine/MicrophoneSystem.h"
#include "engine/World.h"
#include "platform/Application.h"
#include "platform/Microphone.h"

namespace {
// The accelerometer of a phone at rest, in units of gravity along its axes
// (x to the right edge, y to the top edge, z out of the screen).
Vector3 RestingAcceleration(DeviceOrientation orientation)
{
    // Each case puts the full 1 g on a single axis. Unknown shares the upright portrait reading,
    // so the game still feels gravity.
    switch (orientation) {
    case DeviceOrientation::PortraitUpsideDown:
        return {0, 1, 0};
    case DeviceOrientation::LandscapeLeft:
        return {-1, 0, 0};
    case DeviceOrientation::LandscapeRight:
        return {1, 0, 0};
    case DeviceOrientation::FaceUp:
        return {0, 0, -1};
    case DeviceOrientation::FaceDown:
        return {0, 0, 1};
    case DeviceOrientation::Portrait:
    case DeviceOrientation::Unknown:
        break;
    }
    return {0, -1, 0};
}

// Empty for an action that doesn't turn the phone. Apply uses that to leave the orientation alone,
// and IsLit to leave such a button unlit.
std::optional<DeviceOrientation> OrientationOf(DevicePanel::Action action)
{
    switch (action) {
    case DevicePanel::Action::Portrait:
        return DeviceOrientation::Portrait;
    case DevicePanel::Action::PortraitUpsideDown:
        return DeviceOrientation::PortraitUpsideDown;
    case DevicePanel::Action::LandscapeLeft:
        return DeviceOrientation::LandscapeLeft;
    case DevicePanel::Action::LandscapeRight:
        return DeviceOrientation::LandscapeRight;
    case DevicePanel::Action::FaceUp:
        return DeviceOrientation::FaceUp;
    case DevicePanel::Action::FaceDown:
        return DeviceOrientation::FaceDown;
    default:
        return std::nullopt;
    }
}

// The screen facing up with its top edge below the horizon.
constexpr Vector3 tiltedForward{0, 0.2f, -0.5f};
// Well past the 3.6 g a shake must reach, swinging left and right.
constexpr float shakeSwing = 4.0f;
constexpr long long secondsPerHour = 3600;
constexpr long long secondsPerDay = 24 * secondsPerHour;

// A step that meets an end is cut short: 0.95 goes up to 1.0, and the next step down gives 0.9,
// not 0.95.
float StepBattery(float level, float step)
{
    // Whole percents, so that ten steps up and down land where they began.
    return std::clamp(std::round((level + step) * 100) / 100, 0.0f, 1.0f);
}
}

// One table serves the keys, the buttons and their labels. Its order is the order on screen from
// top to bottom, and DrawDevicePanel matches labels to buttons by index. A new row also needs its
// case in Apply, or pressing it does nothing but refresh the acceleration.
const std::vector<DevicePanel::ActionInfo>& DevicePanel::Actions()
{
    static const std::vector<ActionInfo> actions{
        {Action::Shake, "Shake", SDLK_s, "S"},
        {Action::TiltForward, "Tilt forward", SDLK_t, "T"},
        {Action::Portrait, "Portrait", SDLK_1, "1"},
        {Action::PortraitUpsideDown, "Upside down", SDLK_2, "2"},
        {Action::LandscapeLeft, "Landscape left", SDLK_3, "3"},
        {Action::LandscapeRight, "Landscape right", SDLK_4, "4"},
        {Action::FaceUp, "Face up", SDLK_5, "5"},
        {Action::FaceDown, "Face down", SDLK_6, "6"},
        {Action::LeaveApp, "Leave app, come back", SDLK_a, "A"},
        {Action::Walk, "Walk 2 steps", SDLK_w, "W"},
        {Action::BatteryUp, "Battery +10%", SDLK_EQUALS, "+"},
        {Action::BatteryDown, "Battery -10%", SDLK_MINUS, "-"},
        {Action::ClockHour, "Clock +1 hour", SDLK_h, "H"},
        {Action::ClockDay, "Clock +1 day", SDLK_d, "D"},
        {Action::ClockReset, "Clock reset", SDLK_r, "R"},
        {Action::Blow, "Blow (hold)", SDLK_b, "B"},
        // The phone's permission prompt and settings: the answer to a request, or a change of mind later.
        {Action::AllowMicrophone, "Allow microphone", SDLK_y, "Y"},
        {Action::RefuseMicrophone, "Refuse microphone", SDLK_n, "N"},
    };
    return actions;
}

// The first row with the key wins, so two actions must not share one. Plus is folded onto the
// equals key because that is the key the table lists for raising the battery.
std::optional<DevicePanel::Action> DevicePanel::ActionForKey(SDL_Keycode key)
{
    // The keypad's plus and minus do what the main keys do.
    if (key == SDLK_KP_PLUS || key == SDLK_PLUS)
        key = SDLK_EQUALS;
    if (key == SDLK_KP_MINUS)
        key = SDLK_MINUS;
    for (auto& info : Actions())
        if (info.key == key)
            return info.action;
    return std::nullopt;
}

Vector3 DevicePanel::Acceleration() const
{
    // A tilt replaces the gravity of the orientation instead of adding to it; orientation_ itself
    // is kept for when the tilt ends.
    Vector3 base = tilted_ ? tiltedForward : RestingAcceleration(orientation_);
    // The parity of the frames left picks the side. In portrait, with 3, 2 and 1 frames left, x
    // reads -4, 4 and -4 while y stays at -1.
    if (shakeFramesLeft_ > 0)
        base.x += (shakeFramesLeft_ % 2 == 0) ? shakeSwing : -shakeSwing;
    return base;
}

void DevicePanel::Apply(Action action, World& world)
{
    DeviceState& device = world.Device();
    // An orientation action does its work here and then meets the default case below. The tilt has
    // to be cleared, because Acceleration prefers it and would hide the new orientation.
    if (auto orientation = OrientationOf(action)) {
        orientation_ = *orientation;
        tilted_ = false;
        world.Input().SetOrientation(orientation_);
    }
    switch (action) {
    case Action::Shake:
        // Set, not added to: a second press during a shake starts the count afresh.
        shakeFramesLeft_ = shakeFrames;
        break;
    case Action::TiltForward:
        tilted_ = !tilted_;
        break;
    case Action::LeaveApp:
        // A press while already away is ignored; otherwise a second pause would be queued and the
        // absence would start over. The way back is queued by Update once awayLeft_ has run out.
        if (awayLeft_ > 0)
            break;
        device.QueuePause(true);
        device.QueueFocus(false);
        awayLeft_ = awaySeconds;
        break;
    case Action::Walk:
        // World hands out its step counter through a general type, so the cast finds out whether
        // it is the one that can be walked from here.
        if (auto* steps = dynamic_cast<LocalSteps*>(&world.Steps()))
            steps->Walk(walkedSteps);
        else
            Log::Error("The step counter is not the local one; walking does nothing");
        break;
    case Action::BatteryUp:
        device.batteryLevel = StepBattery(device.batteryLevel, 0.1f);
        break;
    case Action::BatteryDown:
        device.batteryLevel = StepBattery(device.batteryLevel, -0.1f);
        break;
    case Action::ClockHour:
        // Clock steps add up: one day and one hour make 90000 seconds, until a reset returns the
        // offset to 0.
        device.clockOffsetSeconds += secondsPerHour;
        break;
    case Action::ClockDay:
        device.clockOffsetSeconds += secondsPerDay;
        break;
    case Action::ClockReset:
        device.clockOffsetSeconds = 0;
        break;
    case Action::Blow:
        // The level stays up until Release is called for the same action; no timer in Update ends
        // it. Whoever passes on a press must pass on its release as well, or the microphone goes
        // on hearing the blow.
        blowing_ = true;
        world.Microphone().SetSimulatedLevel(blowLevel);
        break;
    case Action::AllowMicrophone:
    case Action::RefuseMicrophone:
        // Both answers share one call, and the comparison turns the action into yes or no.
        device.AnswerPermission(Microphone::recordAudioPermission, action == Action::AllowMicrophone);
        break;
    default:
        break;
    }
    // At once, so the very next frame reads it.
    world.Input().SetAcceleration(Acceleration());
}

// Blow is the one action that is held, so the end of any other press changes nothing. Without a
// blow under way the simulated level is left as it is.
void DevicePanel::Release(Action action, World& world)
{
    if (action == Action::Blow && blowing_) {
        blowing_ = false;
        world.Microphone().SetSimulatedLevel(0);
    }
}

// Call this once a frame, also while the game is paused by LeaveApp: the countdown here is what
// queues the return. It runs on the seconds passed in, while a shake is counted in calls.
void DevicePanel::Update(World& world, double realSeconds)
{
    world.Input().SetAcceleration(Acceleration());
    // The reading just set is this frame's; the shake moves on by one.
    if (shakeFramesLeft_ > 0)
        --shakeFramesLeft_;
    if (awayLeft_ > 0) {
        awayLeft_ -= realSeconds;
        // With 0.01 seconds left and a frame of 0.016, the count falls to -0.006 and is set to 0.
        // The outer check then fails on later frames, so the return is queued only once.
        if (awayLeft_ <= 0) {
            awayLeft_ = 0;
            world.Device().QueuePause(false);
            world.Device().QueueFocus(true);
        }
    }
}

// --- on screen -------------------------------------------------------------

namespace {
constexpr int margin = 10;
constexpr int titleHeight = 34;
constexpr int statusLines = 8;
constexpr int statusLineHeight = 19;
constexpr int textSize = 14;

void Fill(SDL_Renderer* target, const SDL_Rect& rect, SDL_Color color)
{
    SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(target, &rect);
}

// x is where the text starts, or where it ends for EndsAtX.
enum class Anchor { StartsAtX, EndsAtX };

// The text is centred on y, while x is its left or right edge. When the cache has no entry for the
// text, nothing is drawn.
void Write(SDL_Renderer* target, TextCache& texts, const std::string& text, int x, int y, int size, SDL_Color color,
    FontWeight weight = FontWeight::Regular, Anchor anchor = Anchor::StartsAtX)
{
    const TextCache::Entry* entry = texts.Get(text, size, color, weight == FontWeight::Bold);
    if (!entry)
        return;
    SDL_Rect where{anchor == Anchor::EndsAtX ? x - entry->width : x, y - entry->height / 2, entry->width, entry->height};
    // SDL keeps these settings on the texture between draws. They are put back to neutral because
    // the cached texture may be drawn elsewhere with others, and the colour was already given to
    // Get.
    SDL_SetTextureAlphaMod(entry->texture, 255);
    SDL_SetTextureColorMod(entry->texture, 255, 255, 255);
    SDL_RenderCopy(target, entry->texture, nullptr, &where);
}

std::string OrientationName(DeviceOrientation orientation)
{
    switch (orientation) {
    case DeviceOrientation::Portrait:
        return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
        return "LandscapeRight";
    case DeviceOrientation::FaceUp:
        return "FaceUp";
    case DeviceOrientation::FaceDown:
        return "FaceDown";
    case DeviceOrientation::Unknown:
        break;
    }
    return "Unknown";
}

// Examples: 90000 gives "+1 d 1 h", 86400 gives "+1 d 0 h" and -5400 gives "-1 h 30 min". The sign
// is written first and the rest worked out from the magnitude, so no remainder comes out negative.
// The panel's own steps are whole hours, so minutes show only for an offset set in another way.
std::string ClockOffsetText(long long seconds)
{
    if (seconds == 0)
        return "Clock: now";
    long long magnitude = std::llabs(seconds);
    std::string text = std::string("Clock: ") + (seconds < 0 ? "-" : "+");
    if (magnitude >= secondsPerDay)
        text += std::to_string(magnitude / secondsPerDay) + " d ";
    text += std::to_string(magnitude % secondsPerDay / secondsPerHour) + " h";
    if (magnitude % secondsPerHour)
        text += " " + std::to_string(magnitude % secondsPerHour / 60) + " min";
    return text;
}

// Lit means the state still holds. While tilted, no orientation button is lit, because the tilt
// has taken over the reading. One-off actions such as the battery and clock steps have no state to
// show and stay unlit.
bool IsLit(const DevicePanel& panel, DevicePanel::Action action)
{
    switch (action) {
    case DevicePanel::Action::Shake:
        return panel.IsShaking();
    case DevicePanel::Action::TiltForward:
        return panel.IsTilted();
    case DevicePanel::Action::LeaveApp:
        return panel.IsAway();
    case DevicePanel::Action::Blow:
        return panel.IsBlowing();
    default:
        break;
    }
    auto orientation = OrientationOf(action);
    return orientation && *orientation == panel.Orientation() && !panel.IsTilted();
}
}

// Drawing and hit testing both take their rectangles from here, so a press lands on the button
// that is seen. An area 800 high leaves 584 for 18 actions, which makes rows of 32 with buttons of
// 28 and a gap of 4. Below a height of 468 the rows stay at 14, and the buttons and status lines
// no longer all fit.
std::vector<PanelButton> LayOutPanel(const SDL_Rect& area)
{
    const auto& actions = DevicePanel::Actions();
    int count = static_cast<int>(actions.size());
    int available = area.h - titleHeight - statusLines * statusLineHeight - 3 * margin;
    int rowHeight = std::clamp(available / count, 14, 34);
    std::vector<PanelButton> buttons;
    int y = area.y + titleHeight + margin;
    for (auto& info : actions) {
        buttons.push_back({info.action, SDL_Rect{area.x + margin, y, std::max(area.w - 2 * margin, 1), rowHeight - 4}});
        y += rowHeight;
    }
    return buttons;
}

std::optional<DevicePanel::Action> PanelActionAt(const SDL_Rect& area, int x, int y)
{
    SDL_Point point{x, y};
    // Buttons can reach past the bottom of a short area, so a point outside the area is turned
    // away before they are searched. A point in the gap between two buttons finds none.
    if (!SDL_PointInRect(&point, &area))
        return std::nullopt;
    for (auto& button : LayOutPanel(area))
        if (SDL_PointInRect(&point, &button.rect))
            return button.action;
    return std::nullopt;
}

namespace {
// What the player hears: the game's own sound and music settings as its
// options set them, and whether the machine has a sound device at all.
std::string SoundLine(const PanelStatus& status)
{
    // Without a device the game's settings make no audible difference, so they are not shown.
    // Without an AudioManager there are no settings to read, and the line says only that sound is
    // on.
    if (!status.soundDevice)
        return "Sound: no device";
    AudioManager* audio = AudioManager::Instance();
    if (!audio)
        return "Sound: on";
    return std::string("Sound: ") + (audio->isSoundOn ? "on" : "off") + ", music " + (audio->isMusicOn ? "on" : "off");
}

// The order of the checks matters: an open request is shown before any earlier answer, and a
// refusal before the general case of nothing granted.
PanelLine MicrophoneLine(const DevicePanel& panel, const DeviceState& device, const PanelStatus& status)
{
    const char* permission = Microphone::recordAudioPermission;
    // A request waits for the player as a phone's prompt would: lit until answered.
    if (device.pendingPermissions.contains(permission))
        return {"Microphone asked: Y allow, N refuse", true};
    if (device.refusedPermissions.contains(permission))
        return {"Microphone: refused (Y allows)"};
    if (!device.grantedPermissions.contains(permission))
        return {"Microphone: not asked yet"};
    return {
        std::string("Microphone: ") + (status.realMicrophone ? "real" : "panel (B)") + (panel.IsBlowing() ? ", blowing" : "")};
}
}

// LayOutPanel reserves room for statusLines lines, and this list has that many. Adding a line here
// means raising the constant too, or the last ones may be left out of the drawing.
std::vector<PanelLine> PanelStatusLines(const DevicePanel& panel, World& world, const PanelStatus& status)
{
    DeviceState& device = world.Device();
    return {
        {"Battery: " + std::to_string(static_cast<int>(std::lround(device.batteryLevel * 100))) + "%"},
        {ClockOffsetText(device.clockOffsetSeconds)},
        {"Orientation: " + OrientationName(panel.Orientation()) + (panel.IsTilted() ? ", tilted" : "")},
        MicrophoneLine(panel, device, status),
        {SoundLine(status) + (panel.IsAway() ? "   App: away" : "")},
        // The game's vibrations shake the screen too; this says so in words.
        {std::string("Vibration: ") + (status.vibrating ? "buzzing!" : "still") + "   (" + std::to_string(status.vibrations)
                + " so far)",
            status.vibrating},
        {"Mouse: finger   Esc: back key"},
        {"Ctrl + drag: second finger (pinch)"},
    };
}

const PanelPalette& PanelColors()
{
    // The colours are matched to the palette's fields by position, so the rows can't be reordered
    // on their own.
    static const PanelPalette palette{
        {30, 32, 38, 255},     // background
        {50, 54, 63, 255},     // button
        {10, 60, 128, 255},    // lit button
        {236, 238, 242, 255},  // text
        {220, 224, 230, 255},  // faint text: key names, status lines
    };
    return palette;
}

// Gives 1 for two equal colours and 21 for black and white, (1 + 0.05) / (0 + 0.05). The order of
// the arguments doesn't matter, since the lighter one is always divided by the darker, and alpha
// is ignored.
double ContrastRatio(SDL_Color a, SDL_Color b)
{
    auto luminance = [](SDL_Color color) {
        // Channel values are not proportional to light, so each is made linear before weighting. A
        // channel of 10 is 0.039, which falls on the straight part and gives about 0.003.
        auto linear = [](Uint8 channel) {
            double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    double la = luminance(a);
    double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void DrawDevicePanel(SDL_Renderer* target, TextCache& texts, const DevicePanel& panel, World& world, const SDL_Rect& area,
    const PanelStatus& status)
{
    const PanelPalette& colors = PanelColors();
    // Fills replace what is beneath them. This mode applies to SDL's own drawing only; the text
    // textures keep theirs.
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    Fill(target, area, colors.background);
    Write(target, texts, "Device", area.x + margin, area.y + titleHeight / 2 + 2, 17, colors.text, FontWeight::Bold);

    const auto& actions = DevicePanel::Actions();
    auto buttons = LayOutPanel(area);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const PanelButton& placed = buttons[i];
        Fill(target, placed.rect, IsLit(panel, placed.action) ? colors.lit : colors.button);
        int middle = placed.rect.y + placed.rect.h / 2;
        // Text shrinks with its button but not below 8: a button 28 high gets size 14, one 10 high
        // gets size 8.
        int size = std::min(textSize, std::max(placed.rect.h - 4, 8));
        Write(target, texts, actions[i].label, placed.rect.x + 8, middle, size, colors.text);
        Write(target, texts, actions[i].keyName, placed.rect.x + placed.rect.w - 8, middle, size, colors.faint, FontWeight::Bold,
            Anchor::EndsAtX);
    }

    // Here y is the middle of a line, as Write expects, so half a line is added below the last
    // button.
    int y
        = buttons.empty() ? area.y + titleHeight : buttons.back().rect.y + buttons.back().rect.h + margin + statusLineHeight / 2;
    std::vector<PanelLine> lines = PanelStatusLines(panel, world, status);
    for (auto& line : lines) {
        // When room runs out the remaining lines are dropped from the end, so the fixed hints
        // about mouse and keys go first.
        if (y > area.y + area.h - statusLineHeight / 2)
            break;
        // The bar reaches 4 pixels past the text margin on both sides and is filled first, so the
        // text lies on top of it.
        if (line.lit)
            Fill(target, SDL_Rect{area.x + margin - 4, y - statusLineHeight / 2, area.w - 2 * margin + 8, statusLineHeight},
                colors.lit);
        Write(target, texts, line.text, area.x + margin, y, 13, line.lit ? colors.text : colors.faint);
        y += statusLineHeight;
    }
}

// The result stays within 0 to 3. The two landscapes are opposite turns, 1 and 3, adding up to a
// full circle. Lying flat or unknown counts as upright, as neither says which edge is on top.
int QuarterTurnsOf(DeviceOrientation orientation)
{
    switch (orientation) {
    case DeviceOrientation::PortraitUpsideDown:
        return 2;
    case DeviceOrientation::LandscapeLeft:
        return 1;
    case DeviceOrientation::LandscapeRight:
        return 3;
    case DeviceOrientation::Portrait:
    case DeviceOrientation::FaceUp:
    case DeviceOrientation::FaceDown:
    case DeviceOrientation::Unknown:
        break;
    }
    return 0;
}
