// The game's entry points into the running world (platform/ facades).
#include <cassert>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/MicrophoneSystem.h"
#include "engine/PointerDispatch.h"
#include "engine/ResourceStore.h"
#include "engine/SystemOpen.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Microphone.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Steps.h"
#include "platform/StoredSettings.h"
#include "platform/Time.h"
#include "platform/TouchGestures.h"
#include "platform/UiHits.h"

namespace {
// Having a running world is the caller's duty: with NDEBUG defined the assert vanishes and nothing
// checks the pointer. Code that may run without a world must ask World::Current() first, as Log
// does.
World& Current()
{
    World* world = World::Current();
    assert(world && "no world is running");
    return *world;
}

void Record(const std::string& kind, std::string text, std::string detail = {})
{
    Current().Record(kind, std::move(text), std::move(detail));
}
}

namespace Time {
double GameTime() { return Current().GameTime(); }
double FrameTime() { return Current().FrameTime(); }
double RealTime() { return Current().RealTime(); }
double FixedStep() { return Current().FixedStep(); }
double TimeScale() { return Current().TimeScale(); }
void SetTimeScale(double scale) { Current().SetTimeScale(scale); }
long FrameCount() { return Current().FrameCount(); }
}

namespace Input {
bool PointerWentDown() { return Current().Input().PointerWentDown(); }
bool PointerWentUp() { return Current().Input().PointerWentUp(); }
bool PointerCancelled() { return Current().Input().PointerCancelled(); }
bool PointerHeld() { return Current().Input().PointerHeld(); }
Vector2 PointerPosition() { return Current().Input().PointerPosition(); }
// During a fixed step the caller gets the list kept for fixed steps, otherwise the frame's list,
// so the same call can give different touches in FixedUpdate and in Update.
const std::vector<Touch>& Touches()
{
    World& world = Current();
    return world.InFixedStep() ? world.Input().FixedStepTouches() : world.Input().Touches();
}
bool BackKeyWentDown() { return Current().Input().BackKeyWentDown(); }
Vector3 Acceleration() { return Current().Input().Acceleration(); }
DeviceOrientation Orientation() { return Current().Input().Orientation(); }
}

namespace Scenes {
void Load(std::string name) { Current().RequestSceneLoad(std::move(name)); }
const std::string& ActiveName() { return Current().ActiveSceneName(); }
SceneObject* Find(std::string_view path) { return Current().FindByPath(path); }
Component* RememberedInstance(std::type_index type) { return Current().RememberedInstance(type); }
// Passes the component's id instead of its address, so what is remembered cannot dangle once the
// component is gone.
void RememberInstance(std::type_index type, const Component& instance) { Current().RememberInstance(type, instance.Id()); }

// Visits parents before their children, depth first, root by root.
void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive)
{
    auto walk = [&](SceneObject& object, auto& self) -> void {
        // Returning here cuts off the whole branch, so testing ActiveSelf is enough: an object
        // below an inactive parent is never reached. Destroyed objects are skipped even when
        // includeInactive is true.
        if (object.IsDestroyed() || (!includeInactive && !object.ActiveSelf()))
            return;
        visit(object);
        // The children are read after the visit and counted anew at each step, so children that
        // visit adds are walked too. The object itself must still be in memory when visit returns.
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            self(*object.Child(i), self);
    };
    for (SceneObject* root : Current().Roots())
        walk(*root, walk);
}
}

StoredSettings& Settings() { return Current().Store(); }

namespace Application {
// True means the request was queued for the driver, not that anything has opened; false means the
// address was refused and only an error was recorded.
bool OpenUrl(std::string_view address)
{
    World& world = Current();
    // An empty address from scene data is passed on as it is: it opens nothing.
    if (address.empty()) {
        world.Device().Ask({DeviceState::Request::Kind::OpenAddress, ""});
        Record("open", "");
        return true;
    }
    if (auto reason = RefusedAddress(address)) {
        Record("error", "Refused to open \"" + EscapedBytes(address) + "\": " + *reason);
        return false;
    }
    world.Device().Ask({DeviceState::Request::Kind::OpenAddress, std::string(address)});
    Record("open", std::string(address));
    return true;
}

void Quit() { Current().RequestQuit(); }
const std::string& Identifier() { return Current().Device().applicationIdentifier; }
Vector2 ScreenSize() { return Current().Configuration().screenSize; }
float Dpi() { return Current().Device().dpi; }
float BatteryLevel() { return Current().Device().batteryLevel; }

long long UnixTime()
{
    World& world = Current();
    auto& device = world.Device();
    // A fixed clock advances by whole seconds of real time. The small addition keeps a sum that
    // falls a hair short from losing a second: fixed at 1000 when real time was 5, a real time of
    // 7.9999999 gives 1003, not 1002.
    long long now = device.fixedTime
        ? device.fixedUnixTime + static_cast<long long>(std::floor(world.RealTime() - device.fixedAtRealTime + 1e-6))
        : static_cast<long long>(std::time(nullptr));
    // The offset applies to the fixed clock as well as the system clock.
    return now + device.clockOffsetSeconds;
}

LocalTime Now()
{
    std::time_t now = static_cast<std::time_t>(UnixTime());
    std::tm parts{};
    localtime_r(&now, &parts);
    // The C library counts years from 1900 and months from 0, so 124 and 11 become 2024 and 12.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string ShortTimePattern() { return Current().Device().shortTimePattern; }

std::string FormatShortTime(const LocalTime& time)
{
    // The tokens of a culture's short time pattern: H/HH 24-hour, h/hh
    // 12-hour, mm minutes, tt the day half; anything else is copied.
    const std::string pattern = ShortTimePattern();
    std::ostringstream out;
    for (std::size_t i = 0; i < pattern.size();) {
        // Counts how often c repeats from position i. The result is at least 1, because c is the
        // character at i, so the loop moves on each time.
        auto run = [&](char c) {
            std::size_t n = 0;
            while (i + n < pattern.size() && pattern[i + n] == c)
                ++n;
            return n;
        };
        char c = pattern[i];
        std::size_t n = run(c);
        if (c == 'H') {
            // The width holds for the next output only, and 0 means no padding: at nine o'clock H
            // gives "9" and HH gives "09".
            out << std::setw(n >= 2 ? 2 : 0) << std::setfill('0') << time.hour;
        } else if (c == 'h') {
            // Midnight and noon both show as 12, and 13 becomes 1, so "h:mm tt" at 00:05 gives
            // "12:05 AM".
            int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
            out << std::setw(n >= 2 ? 2 : 0) << std::setfill('0') << hour;
        } else if (c == 'm') {
            out << std::setw(n >= 2 ? 2 : 0) << std::setfill('0') << time.minute;
        } else if (c == 's') {
            out << std::setw(n >= 2 ? 2 : 0) << std::setfill('0') << time.second;
        } else if (c == 't') {
            out << (time.hour < 12 ? "AM" : "PM");
        } else {
            out << std::string(n, c);
        }
        i += n;
    }
    return out.str();
}

std::string FormatNumber(double value)
{
    // The general format: the shortest text that reads back the same value.
    std::ostringstream out;
    // Narrowing to float and keeping seven significant digits hides the noise of double
    // arithmetic: 0.1 + 0.2 gives "0.3". From ten million up the text turns to exponent form, as
    // 12345678 gives "1.234568e+07".
    out << std::setprecision(7) << static_cast<float>(value);
    return out.str();
}

bool HasPermission(std::string_view permission) { return Current().Device().grantedPermissions.contains(permission); }

// Not the opposite of HasPermission: both are false before the first request and while the player
// has yet to answer.
bool PermissionRefused(std::string_view permission) { return Current().Device().refusedPermissions.contains(permission); }

// With the Grant or Refuse setting the answer is in place when this returns. With AskThePlayer it
// comes later, so callers must keep checking HasPermission and PermissionRefused.
void RequestPermission(std::string_view permission)
{
    Record("permission", std::string(permission));
    Current().Device().RequestPermission(permission);
}
}

namespace Device {
void Vibrate()
{
    DeviceState& device = Current().Device();
    // The count stays for the whole run, while the queued request goes when the driver takes it.
    ++device.vibrations;
    device.Ask({DeviceState::Request::Kind::Vibration, ""});
    Record("vibrate", "");
}
}

namespace Log {
void Info(std::string_view line)
{
    // Logging may happen with no world running; the line is then dropped instead of tripping the
    // assert in Current.
    if (World::Current())
        Record("log", std::string(line));
}
void Error(std::string_view line)
{
    if (World::Current())
        Record("error", std::string(line));
}
void Error(const DataError& error) { Error(error.Describe()); }
}

namespace Resources {
Result<std::string> LoadText(std::string_view name) { return Current().Resources().LoadText(name); }
std::string TextFile(std::string_view name) { return Current().Resources().TextFile(name); }
Picture LoadPicture(std::string_view name) { return Current().Resources().LoadPicture(name); }
SoundClip LoadSound(std::string_view name) { return Current().Resources().LoadSound(name); }
}

namespace Microphone {
std::vector<std::string> Devices() { return Current().Microphone().devices; }
bool Simulated() { return Current().Microphone().SimulatedOnly(); }
// Null means nothing is recording, so callers must test the result and start again once permission
// is granted.
RecordingBuffer* Start(std::string_view device, bool loop, int lengthSeconds, int sampleRate)
{
    // As on a phone: without the player's leave nothing records, so no
    // driver ever opens the capture device. A shown solution's microphone
    // is simulated and needs none.
    if (!Application::HasPermission(recordAudioPermission) && !Simulated())
        return nullptr;
    return Current().Microphone().Start(device, loop, lengthSeconds, sampleRate);
}
void End(std::string_view device) { Current().Microphone().End(device); }
bool IsRecording(std::string_view device) { return Current().Microphone().IsRecording(device); }
int Position(std::string_view device) { return Current().Microphone().Position(device); }
bool GetData(const RecordingBuffer* buffer, std::vector<float>& samples, int offset)
{
    return Current().Microphone().GetData(buffer, samples, offset);
}
}

namespace Services {
// These references belong to the running world, so fetch them at each use, as StepCounter does,
// instead of keeping them.
AdsService& Ads() { return Current().Ads(); }
AnalyticsService& Analytics() { return Current().Analytics(); }
StepCounterService& Steps() { return Current().Steps(); }
TouchGestureService& TouchGestures() { return Current().Gestures(); }
}

namespace UiHits {
void Query(Vector2 screenPoint, std::vector<UiHit>& hits) { Current().Pointers().Query(screenPoint, hits); }
const Touched& LastTouch() { return Current().Pointers().LastTouch(); }
// An empty handle means nothing was touched and skips the search. Otherwise the object is looked
// up anew at each call, so the touch itself holds no pointer to it.
SceneObject* TouchedObject(const Touched& touch) { return touch.object ? Current().FindObject(touch.object) : nullptr; }
}
