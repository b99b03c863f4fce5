// The commands a script may hold. Every command is one row of one table
// (ScriptCommands.cpp): its name in a file, how its value is read, how it
// plays. Adding a command is adding its value type here and its row there.
// "expect" is the tests' business: its row here reads anything and checks
// nothing until the harness's table of subjects takes its place
// (app/ScriptExpectations.cpp, UseExpectations). docs/scripting.md lists the
// commands for script writers.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "script/FrameTask.h"

class JsonView;
class ReadContext;
class ScriptPlayer;

// Where a pointer step acts: a screen point, or the centre of an object found
// by path when the step runs; "here" is where the finger already is.
struct ScriptTarget {
    struct Here { };
    std::variant<Here, std::string, Vector2> where;
};

using SettingValue = std::variant<int, std::string>;

// The read values of the commands, one a line.
// clang-format off
namespace ScriptCommand {
struct Wait { double seconds = 0; };
struct Frames { int count = 0; };
struct Tap { ScriptTarget at; };
struct Press { ScriptTarget at; int finger = 0; };
struct Move { ScriptTarget at; int finger = 0; };
struct Release { ScriptTarget at; int finger = 0; };
struct Drag { ScriptTarget from; ScriptTarget to; double seconds = 0.25; };
struct Hold { ScriptTarget at; double seconds = 0; };
struct Back { };
struct Type { std::string text; };
struct Backspace { int count = 1; };
struct Enter { };
struct Accelerometer { Vector3 acceleration; };
struct Orientation { DeviceOrientation orientation = DeviceOrientation::Portrait; };
struct Pause { bool paused = true; };
struct Focus { bool focused = true; };
struct Microphone { float level = 0; };
struct Walk { int steps = 0; };
struct Pinch { Vector2 center; float from = 0; float to = 0; double seconds = 0.5; };
struct Battery { float level = 1; };
// Either an offset added to the device clock, or the local moment it shows.
// Sets the offset, moves it on by days and hours from where it stands, or
// fixes the device clock at a local moment.
struct Clock {
    long long offsetSeconds = 0;
    std::optional<long long> moveSeconds;
    std::optional<long long> fixedAt;
};
struct Setting { std::string key; SettingValue value; };
struct Quit { };
struct Kill { };
struct Reload { };
struct ExpectScene { std::string name; };
struct ExpectActive { std::string path; bool active = true; };
struct ExpectText { std::string path; std::string text; };
struct ExpectSetting { std::string key; SettingValue value; };
struct ExpectTrace { std::string kind; std::optional<std::string> text; std::optional<int> count; };
struct ExpectPlayed { std::string path; std::string state; };
}
// clang-format on

struct ScriptCommandType {
    // A command that runs frames cannot play once the game has quit.
    enum class Frames { Run, None };
    // "kill" ends the run as a crash does, so nothing may follow it.
    enum class Place { Anywhere, Last };

    std::string name;
    Frames frames = Frames::Run;
    Place place = Place::Anywhere;
    std::function<std::any(const JsonView&, ReadContext&)> read;
    // A step that runs across frames: a coroutine awaiting ScriptPlayer::Frame().
    std::function<FrameTask(const std::any&, ScriptPlayer&)> play;
    // Looks at the game and changes nothing: a player that shows a script
    // rather than tests it passes over it.
    bool expectation = false;
};

// A table row from a typed reader and player (a function or a lambda; the
// player is kept in the row, so a coroutine lambda may be one):
//   Command<Tap>("tap", Frames::Run, readTap, playTap)
template<typename Value, typename Read, typename Play>
ScriptCommandType Command(std::string name, ScriptCommandType::Frames frames, Read read, Play play,
    ScriptCommandType::Place place = ScriptCommandType::Place::Anywhere)
{
    return {std::move(name), frames, place,
        [read](const JsonView& json, ReadContext& context) -> std::any { return Value(read(json, context)); },
        [play](const std::any& value, ScriptPlayer& player) -> FrameTask {
            return play(std::any_cast<const Value&>(value), player);
        }};
}

// Every command, in the order docs/scripting.md lists them.
const std::vector<ScriptCommandType>& ScriptCommandTypes();
const ScriptCommandType* FindScriptCommand(std::string_view name);
// "tap, press, ...": for the message that names an unknown command.
std::string ScriptCommandNames();

// The row that reads and judges "expect" from now on, in place of the one
// that reads anything and checks nothing.
void UseExpectations(ScriptCommandType expect);
