// Scripts of player input for headless runs and tests: a JSON file
// {"steps": [{"tap": "Canvas/Play"}, {"wait": 1.5}, ...]} whose steps run in
// order at frame boundaries (docs/scripting.md lists every command), and the
// player that feeds them to a running game session.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Result.h"

class GameSession;
class MemorySettings;
class World;

// Where a pointer step acts: a screen point, or the centre of an object found
// by path when the step runs; "here" is where the finger already is.
struct ScriptTarget {
    struct Here { };
    std::variant<Here, std::string, Vector2> where;
};

using SettingValue = std::variant<int, std::string>;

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
struct Clock { long long offsetSeconds = 0; };
struct Setting { std::string key; SettingValue value; };
struct Quit { };
struct Kill { };
struct ExpectScene { std::string name; };
struct ExpectActive { std::string path; bool active = true; };
struct ExpectText { std::string path; std::string text; };
struct ExpectSetting { std::string key; SettingValue value; };
struct ExpectTrace { std::string kind; std::optional<std::string> text; };
struct ExpectPlayed { std::string path; std::string state; };
}

using ScriptAction = std::variant<ScriptCommand::Wait, ScriptCommand::Frames, ScriptCommand::Tap, ScriptCommand::Press,
    ScriptCommand::Move, ScriptCommand::Release, ScriptCommand::Drag, ScriptCommand::Hold, ScriptCommand::Back,
    ScriptCommand::Type, ScriptCommand::Backspace, ScriptCommand::Enter, ScriptCommand::Accelerometer,
    ScriptCommand::Orientation, ScriptCommand::Pause, ScriptCommand::Focus, ScriptCommand::Microphone,
    ScriptCommand::Walk, ScriptCommand::Pinch, ScriptCommand::Battery, ScriptCommand::Clock, ScriptCommand::Setting,
    ScriptCommand::Quit, ScriptCommand::Kill, ScriptCommand::ExpectScene, ScriptCommand::ExpectActive,
    ScriptCommand::ExpectText, ScriptCommand::ExpectSetting, ScriptCommand::ExpectTrace, ScriptCommand::ExpectPlayed>;

struct ScriptStep {
    std::string command;  // the command's name in the file ("tap")
    std::string pointer;  // of the command's value ("/steps/3/tap"), for run-time errors
    ScriptAction action;
};

// A parsed script. One with errors holds none of its steps and plays as a
// failure that lists them, so a test that hands a broken file to the harness
// fails with the reasons rather than passing on nothing.
class Script {
public:
    static Script FromFile(const std::filesystem::path& file);
    static Script FromText(std::string_view text, std::string fileName);
    // One step, as it would stand in a file's "steps" array.
    static Script FromStep(std::string_view stepJson, std::string fileName = "step");

    bool IsValid() const { return errors_.empty(); }
    const DataErrors& Errors() const { return errors_; }
    const std::string& FileName() const { return fileName_; }
    const std::vector<ScriptStep>& Steps() const { return steps_; }

private:
    std::string fileName_;
    std::vector<ScriptStep> steps_;
    DataErrors errors_;
};

// How a script (or a single step) went.
struct ScriptOutcome {
    DataErrors failures;  // empty when every step did what it should
    bool killed = false;  // ended with "kill": no quit notice must follow

    bool Succeeded() const { return failures.empty(); }
    explicit operator bool() const { return Succeeded(); }
    // Every failure on a line of its own, as "file:pointer: message".
    std::string Message() const;
};

// Plays steps into a session: pointer and key input is queued for the next
// frame and the step runs the frames it needs; device states take effect at
// once; expectations look at the game between frames.
class ScriptPlayer {
public:
    explicit ScriptPlayer(GameSession& session) : session_(session) { }

    // Stops at the first step that fails.
    ScriptOutcome Play(const Script& script);
    bool Killed() const { return killed_; }

private:
    std::optional<DataError> Run(const ScriptStep& step, const std::string& file);
    // Runs frames until the game clock has moved on by the given seconds,
    // calling beforeFrame first each time; a message when it cannot.
    std::optional<std::string> RunFor(double gameSeconds, const std::function<void(double elapsed)>& beforeFrame = {});
    // One frame, unless the game has quit: false then.
    bool Frame();
    std::optional<std::string> Resolve(const ScriptTarget& target, int finger, Vector2& point) const;

    GameSession& session_;
    bool killed_ = false;
};

// After a "kill" nothing may reach the profile any more: the teardown that
// ends the session would otherwise save what a crash loses. The world's
// store becomes the scratch copy, which must outlive the session.
void CutOffStore(GameSession& session, MemorySettings& scratch);
