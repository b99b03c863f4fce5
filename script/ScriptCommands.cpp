// The table of script commands: for each, its name in a file, how its value
// is read and how it plays. A new command is one row here (and its value type
// in ScriptCommands.h, its line in docs/scripting.md).
#include "script/ScriptCommands.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/LocalSteps.h"
#include "engine/MicrophoneSystem.h"
#include "engine/World.h"
#include "platform/StoredSettings.h"
#include "script/ScriptPlayer.h"
#include "script/ScriptReading.h"

namespace {
using namespace ScriptCommand;
using Frames_ = ScriptCommandType::Frames;
using Place = ScriptCommandType::Place;

// The fraction is clamped because callers look one frame ahead and can pass the end: from (0, 0)
// to (100, 0), 0.25 gives (25, 0), while 1.04 gives (100, 0) instead of overshooting.
Vector2 Between(Vector2 from, Vector2 to, double fraction)
{
    float f = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    return from + (to - from) * f;
}

// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS" in the player's local time, as
// seconds since the epoch.
std::optional<long long> ReadLocalMoment(const JsonView& json, ReadContext& context)
{
    // Returns early so that a value of the wrong kind gets this one message and is never parsed as
    // text.
    if (!json.IsString()) {
        context.Fail(json, "expected a local date and time \"YYYY-MM-DD HH:MM\", found " + json.KindName());
        return std::nullopt;
    }
    std::string text = json.AsString();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The first %n stores the length read up to the minutes, and the second overwrites it if
    // seconds follow. "2024-03-05 14:30" reads 5 numbers with used at 16, and adding ":15" makes
    // that 6 and 19. %n itself is not counted in the result.
    int read
        = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%n:%2d%n", &year, &month, &day, &hour, &minute, &used, &second, &used);
    // Five numbers are enough, as seconds are optional and stay 0. Comparing the length refuses
    // trailing text: "2024-03-05 14:30x" leaves used at 16 against a size of 17.
    bool whole = read >= 5 && static_cast<std::size_t>(used) == text.size();
    // The lower bounds matter too, since %2d accepts a sign and would read "-5" as minus five. Day
    // 31 passes here for any month; the check after mktime settles whether that month has it.
    if (!whole || year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59
        || hour < 0 || minute < 0 || second < 0) {
        context.Fail(json, "expected a local date and time \"YYYY-MM-DD HH:MM\", found \"" + text + "\"");
        return std::nullopt;
    }
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies at that moment.
    // Leaving the 0 from the initialiser would claim standard time and shift summer moments by the
    // saving.
    parts.tm_isdst = -1;
    // mktime normalises parts in place, which is what the day comparison relies on: 2024-02-31
    // comes back as 2 March, so tm_mday is 2 and no longer 31.
    std::time_t moment = std::mktime(&parts);
    // mktime moves a 31st of a short month on to the next; that is not the date asked for.
    if (moment == static_cast<std::time_t>(-1) || parts.tm_mday != day) {
        context.Fail(json, "no such local date and time: \"" + text + "\"");
        return std::nullopt;
    }
    return static_cast<long long>(moment);
}

// A finger goes down, up or moves at a target, and one frame shows it.
template<typename Step>
FrameTask PlayFinger(const Step& step, ScriptPlayer& player, void (InputState::*act)(int, Vector2))
{
    // The target is resolved when the step plays, not when it is read, so a path is looked up in
    // the scene as it stands then. A target that cannot be resolved ends the step before any input
    // is sent.
    Vector2 point;
    if (auto wrong = player.Resolve(step.at, step.finger, point))
        co_return wrong;
    (player.Input().*act)(step.finger, point);
    // The step is held by reference across this wait, so the script that owns it must outlive the
    // task.
    co_await player.Frame();
    co_return std::nullopt;
}

// Press, Move and Release share one JSON shape but stay separate types, so ScriptStep::Is can tell
// them apart. The braces fill the target and then the finger, so the members of Step must keep
// that order.
template<typename Step>
Step ReadFinger(const JsonView& json, HereAllowed here, ReadContext& context)
{
    FingerStep read = ReadFingerStep(json, here, context);
    return Step{read.at, read.finger};
}

// Presses at a point, runs the given seconds with beforeFrame moving the
// finger, and releases at the end point.
FrameTask PressFor(ScriptPlayer& player, Vector2 from, Vector2 to, double seconds, std::function<void(double)> beforeFrame = {})
{
    // The press gets a frame of its own before the timed part starts, so even a hold of 0 seconds
    // shows the finger down before it is lifted.
    InputState& input = player.Input();
    input.Press(0, from);
    bool ran = co_await player.Frame();
    if (!ran)
        co_return std::nullopt;
    // The result is kept instead of being returned at once, so the finger is lifted even when the
    // run reports a problem. Otherwise finger 0 would stay down for the steps that follow.
    auto stalled = co_await player.RunFor(seconds, std::move(beforeFrame));
    input.Release(0, to);
    co_await player.Frame();
    co_return stalled;
}

// One input event for the next frame, and the frame.
FrameTask OneFrame(ScriptPlayer& player)
{
    co_await player.Frame();
    co_return std::nullopt;
}

// A device state: it takes effect at once and runs no frame.
FrameTask Done() { co_return std::nullopt; }

// Each row pairs a reader, which turns JSON into a typed value and reports mistakes to the
// context, with a player, which gets that value back by reference. Readers return a value even
// after an error, because Script::FromText drops the step. The players that are coroutines keep
// using the value after their first wait, so it must live until the task ends.
std::vector<ScriptCommandType> MakeTable()
{
    std::vector<ScriptCommandType> table;
    table.push_back(Command<Wait>(
        "wait", Frames_::Run, [](const JsonView& json, ReadContext& context) { return Wait{ReadSeconds(json, context)}; },
        [](const Wait& wait, ScriptPlayer& player) { return player.RunFor(wait.seconds); }));
    // A count of 0 runs no frame and succeeds. The loop stops as soon as a frame does not run, and
    // that is not reported as a problem of this step.
    table.push_back(Command<Frames>(
        "frames", Frames_::Run,
        [](const JsonView& json, ReadContext& context) { return Frames{ReadCount(json, 0, context, mostScriptFrames)}; },
        [](const Frames& frames, ScriptPlayer& player) -> FrameTask {
            for (int i = 0; i < frames.count; ++i) {
                bool ran = co_await player.Frame();
                if (!ran)
                    break;
            }
            co_return std::nullopt;
        }));
    // Takes two frames, one with the finger down and one with it lifted, so the game can see both
    // states. The release uses the point found for the press, even if the object has moved in the
    // frame between.
    table.push_back(Command<Tap>(
        "tap", Frames_::Run,
        [](const JsonView& json, ReadContext& context) { return Tap{ReadTarget(json, HereAllowed::No, context)}; },
        [](const Tap& tap, ScriptPlayer& player) -> FrameTask {
            Vector2 point;
            if (auto wrong = player.Resolve(tap.at, 0, point))
                co_return wrong;
            player.Input().Press(0, point);
            bool ran = co_await player.Frame();
            if (ran) {
                player.Input().Release(0, point);
                co_await player.Frame();
            }
            co_return std::nullopt;
        }));
    // Leaves the finger down when the step ends, so later "move" and "release" steps with the same
    // finger number can carry on the gesture.
    table.push_back(Command<Press>(
        "press", Frames_::Run,
        [](const JsonView& json, ReadContext& context) { return ReadFinger<Press>(json, HereAllowed::No, context); },
        [](const Press& press, ScriptPlayer& player) { return PlayFinger(press, player, &InputState::Press); }));
    table.push_back(Command<Move>(
        "move", Frames_::Run,
        [](const JsonView& json, ReadContext& context) { return ReadFinger<Move>(json, HereAllowed::No, context); },
        [](const Move& move, ScriptPlayer& player) { return PlayFinger(move, player, &InputState::Move); }));
    // The only one of the three finger commands that accepts "here", so a finger can be lifted
    // where it already is without repeating its position.
    table.push_back(Command<Release>(
        "release", Frames_::Run,
        [](const JsonView& json, ReadContext& context) { return ReadFinger<Release>(json, HereAllowed::Yes, context); },
        [](const Release& release, ScriptPlayer& player) { return PlayFinger(release, player, &InputState::Release); }));
    table.push_back(Command<Drag>(
        "drag", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            // Starts from the defaults of Drag, so a file that leaves out "seconds" gets 0.25.
            // Each member is tested before it is read, which keeps the dereferences valid.
            Drag drag;
            if (CheckMembers(json, {"from", "to"}, {"seconds"}, context)) {
                if (auto from = json.Member("from"))
                    drag.from = ReadTarget(*from, HereAllowed::No, context);
                if (auto to = json.Member("to"))
                    drag.to = ReadTarget(*to, HereAllowed::No, context);
                if (auto seconds = json.Member("seconds"))
                    drag.seconds = ReadSeconds(*seconds, context);
            }
            return drag;
        },
        [](const Drag& drag, ScriptPlayer& player) -> FrameTask {
            // Both ends are resolved before the finger goes down, so a bad "to" ends the step
            // without leaving a press behind. They are not looked up again, so the drag does not
            // follow objects that move meanwhile.
            Vector2 from, to;
            if (auto wrong = player.Resolve(drag.from, 0, from))
                co_return wrong;
            if (auto wrong = player.Resolve(drag.to, 0, to))
                co_return wrong;
            // Each move is where the finger should be once the coming frame has run.
            ScriptProblem stalled = co_await PressFor(player, from, to, drag.seconds, [&](double elapsed) {
                // With 0.5 seconds to drag, 0.1 elapsed, a frame of 0.02 and a time scale of 1,
                // coming is 0.12 and the finger goes 24% of the way. A duration of 0 uses fraction
                // 1, which avoids dividing by zero and goes straight to the end.
                double coming = elapsed + player.FrameTime() * player.GetWorld().TimeScale();
                player.Input().Move(0, Between(from, to, drag.seconds > 0 ? coming / drag.seconds : 1));
            });
            co_return stalled;
        }));
    table.push_back(Command<Hold>(
        "hold", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            Hold hold;
            if (CheckMembers(json, {"at", "seconds"}, {}, context)) {
                if (auto at = json.Member("at"))
                    hold.at = ReadTarget(*at, HereAllowed::No, context);
                if (auto seconds = json.Member("seconds"))
                    hold.seconds = ReadSeconds(*seconds, context);
            }
            return hold;
        },
        [](const Hold& hold, ScriptPlayer& player) -> FrameTask {
            // The object's place is looked up once, and press and release share that point.
            // PressFor gets no function to move the finger, so it rests there for the whole time.
            Vector2 point;
            if (auto wrong = player.Resolve(hold.at, 0, point))
                co_return wrong;
            ScriptProblem stalled = co_await PressFor(player, point, point, hold.seconds);
            co_return stalled;
        }));
    // The value carries no information, so the reader only checks it and returns an empty Back.
    // "enter", "quit", "kill" and "reload" work the same way.
    table.push_back(Command<Back>(
        "back", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            ReadTrue(json, context);
            return Back{};
        },
        [](const Back&, ScriptPlayer& player) {
            // The key is pressed before the frame is asked for, so that frame is the one that sees
            // it. The other players ending in OneFrame keep this order.
            player.Input().PressBackKey();
            return OneFrame(player);
        }));
    table.push_back(Command<Type>(
        "type", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            Type type;
            ReadValue(json, type.text, context);
            return type;
        },
        [](const Type& type, ScriptPlayer& player) {
            // The whole text is handed over at once and takes a single frame, however long it is.
            player.Input().TypeText(type.text);
            return OneFrame(player);
        }));
    table.push_back(Command<Backspace>(
        "backspace", Frames_::Run,
        [](const JsonView& json, ReadContext& context) { return Backspace{ReadCount(json, 1, context, mostScriptKeys)}; },
        [](const Backspace& backspace, ScriptPlayer& player) {
            // The presses are all sent before one shared frame: a count of 3 gives three presses
            // in that frame, not one press in each of three frames.
            for (int i = 0; i < backspace.count; ++i)
                player.Input().PressBackspace();
            return OneFrame(player);
        }));
    table.push_back(Command<Enter>(
        "enter", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            ReadTrue(json, context);
            return Enter{};
        },
        [](const Enter&, ScriptPlayer& player) {
            player.Input().PressEnter();
            return OneFrame(player);
        }));
    // Sets a state and runs no frame, so several such steps in a row change the device together
    // before the next frame the script runs.
    table.push_back(Command<Accelerometer>(
        "accelerometer", Frames_::None,
        [](const JsonView& json, ReadContext& context) {
            Accelerometer accelerometer;
            // An array of the wrong length gets a message with its size, such as 2 numbers;
            // everything else goes to ReadValue. The branches exclude each other, so the length is
            // not reported twice.
            if (json.IsArray() && json.Size() != 3)
                context.Fail(json, "expected [x, y, z] in units of gravity, found " + std::to_string(json.Size()) + " numbers");
            else
                ReadValue(json, accelerometer.acceleration, context);
            return accelerometer;
        },
        [](const Accelerometer& accelerometer, ScriptPlayer& player) -> FrameTask {
            player.Input().SetAcceleration(accelerometer.acceleration);
            return Done();
        }));
    table.push_back(Command<Orientation>(
        "orientation", Frames_::None,
        [](const JsonView& json, ReadContext& context) {
            Orientation orientation;
            std::string name;
            ReadValue(json, name, context);
            // A value that is not a string leaves name empty. Going on would add a misleading
            // error about an unknown orientation.
            if (!json.IsString())
                return orientation;
            // Names are matched through the enum's own list, but the names in the message below
            // are written by hand and must be kept in step with it.
            if (auto value = EnumList::FromName<DeviceOrientation>(name))
                return Orientation{*value};
            context.Fail(json,
                "unknown orientation \"" + name
                    + "\" (Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown, Unknown)");
            return orientation;
        },
        [](const Orientation& orientation, ScriptPlayer& player) -> FrameTask {
            player.Input().SetOrientation(orientation.orientation);
            return Done();
        }));
    // Shared by "pause" and "resume", which read into the same Pause type with opposite flags.
    // Each row keeps its own copy of this function.
    auto playPause = [](const Pause& pause, ScriptPlayer& player) {
        player.GetWorld().Device().QueuePause(pause.paused);
        return OneFrame(player);
    };
    table.push_back(Command<Pause>(
        "pause", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            ReadTrue(json, context);
            return Pause{true};
        },
        playPause));
    // The file says {"resume": true}. The true only confirms the command, and the row itself
    // supplies paused = false.
    table.push_back(Command<Pause>(
        "resume", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            ReadTrue(json, context);
            return Pause{false};
        },
        playPause));
    // Unlike pause and resume, one command covers both directions: the value says whether the game
    // gains or loses focus.
    table.push_back(Command<Focus>(
        "focus", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            Focus focus;
            ReadValue(json, focus.focused, context);
            return focus;
        },
        [](const Focus& focus, ScriptPlayer& player) {
            // The change is queued on the device first, and the frame then gives the game a chance
            // to take it up before the next step plays.
            player.GetWorld().Device().QueueFocus(focus.focused);
            return OneFrame(player);
        }));
    // The level is set on the world's microphone at once, and no frame runs, so a later step has
    // to run one for the game to react.
    table.push_back(Command<Microphone>(
        "microphone", Frames_::None,
        [](const JsonView& json, ReadContext& context) { return Microphone{ReadFraction(json, context)}; },
        [](const Microphone& microphone, ScriptPlayer& player) -> FrameTask {
            player.GetWorld().Microphone().SetSimulatedLevel(microphone.level);
            return Done();
        }));
    // The frame runs whether or not the step counter could be walked, so the command takes the
    // same time in both cases.
    table.push_back(Command<Walk>(
        "walk", Frames_::Run, [](const JsonView& json, ReadContext& context) { return Walk{ReadCount(json, 1, context)}; },
        [](const Walk& walk, ScriptPlayer& player) {
            // Only this machine's step counter can be walked; a null one counts nothing.
            if (auto* steps = dynamic_cast<LocalSteps*>(&player.GetWorld().Steps()))
                steps->Walk(walk.steps);
            return OneFrame(player);
        }));
    table.push_back(Command<Pinch>(
        "pinch", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            Pinch pinch;
            // A wrong shape returns at once with the default distances of 0. The error already
            // recorded keeps such a pinch from being played.
            if (!CheckMembers(json, {"center", "from", "to"}, {"seconds"}, context))
                return pinch;
            if (auto center = json.Member("center"))
                ReadValue(*center, pinch.center, context);
            // Pairs each member name with the field it fills, so both distances go through the
            // same checks and a change to the rule applies to both.
            for (auto [name, distance] : {std::pair{"from", &pinch.from}, std::pair{"to", &pinch.to}})
                if (auto member = json.Member(name)) {
                    ReadValue(*member, *distance, context);
                    // The range is checked only for numbers. A value of another kind leaves the
                    // distance at its default 0 and would otherwise draw a second error.
                    if (member->IsNumber() && *distance <= 0)
                        context.Fail(
                            *member, "expected a distance between the fingers above 0, found " + std::to_string(*distance));
                }
            if (auto seconds = json.Member("seconds"))
                pinch.seconds = ReadSeconds(*seconds, context);
            return pinch;
        },
        [](const Pinch& pinch, ScriptPlayer& player) -> FrameTask {
            InputState& input = player.Input();
            // Places the fingers level with each other on either side of the centre: a centre of
            // (200, 300) and a distance of 100 give (150, 300) and (250, 300).
            auto fingers = [&](float distance) {
                Vector2 half{distance / 2, 0};
                return std::pair{pinch.center - half, pinch.center + half};
            };
            auto [firstStart, secondStart] = fingers(pinch.from);
            // Both fingers go down before the same frame, so the game sees a two-finger touch from
            // the start. PressFor cannot serve here because it handles finger 0 alone.
            input.Press(0, firstStart);
            input.Press(1, secondStart);
            bool ran = co_await player.Frame();
            if (!ran)
                co_return std::nullopt;
            auto stalled = co_await player.RunFor(pinch.seconds, [&](double elapsed) {
                // Looks one frame ahead, as the drag does, so the fingers stand where they should
                // be once the coming frame has run.
                double coming = elapsed + player.FrameTime() * player.GetWorld().TimeScale();
                // The cap at 1 keeps the last step from passing the end distance, and a duration
                // of 0 goes straight there. From 100 to 300, a fraction of 0.5 puts the fingers
                // 200 apart.
                double fraction = pinch.seconds > 0 ? std::min(1.0, coming / pinch.seconds) : 1;
                auto [first, second] = fingers(static_cast<float>(pinch.from + (pinch.to - pinch.from) * fraction));
                input.Move(0, first);
                input.Move(1, second);
            });
            // The end points are computed afresh, so the release is exactly at the distance asked
            // for, whatever the last move was. Both fingers are lifted even if the run stalled,
            // and the problem is returned afterwards.
            auto [firstEnd, secondEnd] = fingers(pinch.to);
            input.Release(0, firstEnd);
            input.Release(1, secondEnd);
            co_await player.Frame();
            co_return stalled;
        }));
    table.push_back(Command<Battery>(
        "battery", Frames_::None, [](const JsonView& json, ReadContext& context) { return Battery{ReadFraction(json, context)}; },
        [](const Battery& battery, ScriptPlayer& player) -> FrameTask {
            // Written straight to the device state, without a queue or a frame.
            player.GetWorld().Device().batteryLevel = battery.level;
            return Done();
        }));
    table.push_back(Command<Clock>(
        "clock", Frames_::None,
        [](const JsonView& json, ReadContext& context) {
            Clock clock;
            // The shape of the value picks the meaning: a whole number sets the offset, an object
            // with "at" fixes a moment, and another object moves the clock. "at" is tested before
            // the general object case, which would otherwise take it as days and hours.
            if (json.IsInteger()) {
                clock.offsetSeconds = json.AsInteger();
            } else if (json.IsObject() && json.Member("at")) {
                if (CheckMembers(json, {"at"}, {}, context))
                    clock.fixedAt = ReadLocalMoment(*json.Member("at"), context);
            } else if (json.IsObject()) {
                // {"days": 1, "hours": -2}: the clock moves on (or back) from where it stands.
                if (CheckMembers(json, {}, {"days", "hours"}, context)) {
                    // Days and hours add up and may differ in sign: {"days": 1, "hours": -2} gives
                    // 86400 - 7200 = 79200 seconds.
                    long long seconds = 0;
                    // Tells a missing member from a zero one. {"days": 0} is a valid move by
                    // nothing, while an object with neither member is an error.
                    bool any = false;
                    for (auto [name, unit] : {std::pair{"days", 86400LL}, std::pair{"hours", 3600LL}}) {
                        auto member = json.Member(name);
                        if (!member)
                            continue;
                        any = true;
                        // The kind is tested first, so AsInteger is only called on an integer. The
                        // limits are applied before the multiplication by the unit, which keeps
                        // the product well inside a long long.
                        if (!member->IsInteger() || member->AsInteger() < -36500 * 24 || member->AsInteger() > 36500 * 24)
                            context.Fail(*member, std::string("expected whole ") + name + ", found " + member->KindName());
                        else
                            seconds += member->AsInteger() * unit;
                    }
                    if (!any)
                        context.Fail(json, "expected \"days\" or \"hours\" to move the clock by");
                    // Set even when the sum is 0, because the player goes by whether the optional
                    // holds a value, not by the value itself.
                    clock.moveSeconds = seconds;
                }
            } else {
                context.Fail(json,
                    "expected whole seconds to add to the clock, {\"days\": d, \"hours\": h} to move it, or {\"at\": "
                    "\"YYYY-MM-DD HH:MM\"}, found "
                        + json.KindName());
            }
            return clock;
        },
        [](const Clock& clock, ScriptPlayer& player) -> FrameTask {
            // The reader fills one of the three forms, and the offset is the fallback when neither
            // optional is set. A move adds to the current offset while a plain number replaces it:
            // two moves of one hour add 7200 seconds, but 3600 given twice leaves 3600.
            World& world = player.GetWorld();
            if (clock.fixedAt)
                world.Device().FixClock(*clock.fixedAt, world.RealTime());
            else if (clock.moveSeconds)
                world.Device().clockOffsetSeconds += *clock.moveSeconds;
            else
                world.Device().clockOffsetSeconds = clock.offsetSeconds;
            return Done();
        }));
    // The type of the JSON value matters: it decides whether the setting is stored as an int or as
    // a string.
    table.push_back(Command<Setting>(
        "setting", Frames_::None,
        [](const JsonView& json, ReadContext& context) {
            Setting setting;
            if (CheckMembers(json, {"key", "value"}, {}, context)) {
                if (auto key = json.Member("key"))
                    setting.key = ReadName(*key, "a settings key", context);
                if (auto value = json.Member("value"))
                    setting.value = ReadSettingValue(*value, context);
            }
            return setting;
        },
        [](const Setting& setting, ScriptPlayer& player) -> FrameTask {
            StoredSettings& store = player.GetWorld().Store();
            // SettingValue holds either an int or a string, so once the int is ruled out std::get
            // cannot throw. A third alternative in the variant would need its own branch here.
            if (auto* number = std::get_if<int>(&setting.value))
                store.SetInt(setting.key, *number);
            else
                store.SetString(setting.key, std::get<std::string>(setting.value));
            return Done();
        }));
    // Marked Frames::None although it may run a frame, so that it can still play when the game has
    // already quit by itself. In that case it does nothing and succeeds.
    table.push_back(Command<Quit>(
        "quit", Frames_::None,
        [](const JsonView& json, ReadContext& context) {
            ReadTrue(json, context);
            return Quit{};
        },
        [](const Quit&, ScriptPlayer& player) -> FrameTask {
            // As the game's own quit does: the frame ends with the quit notice.
            World& world = player.GetWorld();
            // Avoids asking twice and running another quit frame. The request comes before the
            // frame, so that frame already knows the game is quitting.
            if (!world.QuitRequested()) {
                world.RequestQuit();
                co_await player.Frame(true);
            }
            co_return std::nullopt;
        }));
    // Only marks the player as killed. Unlike "quit" it requests nothing from the world and runs
    // no frame, so no quit notice is sent from here. Place::Last makes Script::FromText refuse
    // steps after it.
    table.push_back(Command<Kill>(
        "kill", Frames_::None,
        [](const JsonView& json, ReadContext& context) {
            ReadTrue(json, context);
            return Kill{};
        },
        [](const Kill&, ScriptPlayer& player) -> FrameTask {
            player.MarkKilled();
            return Done();
        },
        Place::Last));
    table.push_back(Command<Reload>(
        "reload", Frames_::Run,
        [](const JsonView& json, ReadContext& context) {
            ReadTrue(json, context);
            return Reload{};
        },
        [](const Reload&, ScriptPlayer& player) -> FrameTask {
            // The reload function is optional, so it is tested before the call. Without one the
            // step ends with this text as its problem and no frame runs.
            if (!player.Reloader())
                co_return "reload needs the game in edit mode (outwit --edit)";
            player.Reloader()();
            // The scene is built again at the end of the frame.
            co_await player.Frame();
            co_return std::nullopt;
        }));
    // Until the tests' table of subjects takes its place: read, never judged.
    ScriptCommandType expect = Command<std::monostate>(
        "expect", Frames_::None, [](const JsonView&, ReadContext&) { return std::monostate{}; },
        [](const std::monostate&, ScriptPlayer&) { return Done(); });
    // Command() has no parameter for this flag, so it is set on the finished row before the row is
    // moved into the table.
    expect.expectation = true;
    table.push_back(std::move(expect));
    return table;
}

// Built on first use and kept for the whole run. ScriptStep::type points at these rows, so rows
// may be replaced in place but not added, removed or reordered once a script has been read.
std::vector<ScriptCommandType>& Table()
{
    static std::vector<ScriptCommandType> table = MakeTable();
    return table;
}
}

// Gives callers a read-only view; changes go through UseExpectations.
const std::vector<ScriptCommandType>& ScriptCommandTypes() { return Table(); }

// Sets the flag itself, so the caller need not. The row is assigned in place and keeps its
// address. Call it before reading scripts: a step read earlier holds a value made by the old
// reader, which the new player would not be able to cast to its own type.
void UseExpectations(ScriptCommandType expect)
{
    expect.expectation = true;
    for (auto& row : Table())
        if (row.name == expect.name)
            row = std::move(expect);
}

// Matches the name exactly, including case, and returns null for an unknown one, which callers
// must test. The pointer leads into the table and stays valid after the call.
const ScriptCommandType* FindScriptCommand(std::string_view name)
{
    for (auto& type : ScriptCommandTypes())
        if (type.name == name)
            return &type;
    return nullptr;
}

std::string ScriptCommandNames()
{
    std::vector<std::string> names;
    for (auto& type : ScriptCommandTypes())
        names.push_back(type.name);
    // Sorts a copy of the names, so the message is alphabetical while the table keeps its own
    // order.
    std::sort(names.begin(), names.end());
    std::string list;
    // The separator goes in front of each name but the first, so the list neither starts nor ends
    // with a comma.
    for (auto& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}
