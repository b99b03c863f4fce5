// Playing scripts into a game session: pointer and key input is queued for
// the next frame and the step runs the frames it needs; device states take
// effect at once; expectations look at the game between frames.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/ScriptCommands.h"
#include "platform/Math.h"
#include "platform/Result.h"

class GameSession;
class InputState;
class MemorySettings;
class Script;
class SceneObject;
class World;

// How a script (or a single step) went.
struct ScriptOutcome {
    DataErrors failures;  // empty when every step did what it should
    bool killed = false;  // ended with "kill": no quit notice must follow

    bool Succeeded() const { return failures.empty(); }
    explicit operator bool() const { return Succeeded(); }
    // Every failure on a line of its own, as "file:pointer: message".
    std::string Message() const;
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(GameSession& session)
        : session_(session)
    {
    }

    // Stops at the first step that fails.
    ScriptOutcome Play(const Script& script);
    bool Killed() const { return killed_; }

    // What the commands play with (ScriptCommands.cpp).
    GameSession& Session() { return session_; }
    World& GetWorld();
    InputState& Input();
    // Seconds of game time one frame lasts at time scale 1.
    double FrameTime() const;
    // One frame, unless the game has quit: false then.
    bool Frame();
    // Runs frames until the game clock has moved on by the given seconds,
    // calling beforeFrame first each time; a problem when it cannot.
    ScriptProblem RunFor(double gameSeconds, const std::function<void(double elapsed)>& beforeFrame = {});
    // The screen point a target stands for, as the step runs.
    ScriptProblem Resolve(const ScriptTarget& target, int finger, Vector2& point);
    // The living object at a path, active or not.
    ScriptProblem Find(const std::string& path, SceneObject*& object);
    void MarkKilled() { killed_ = true; }

private:
    GameSession& session_;
    bool killed_ = false;
};

// After a "kill" nothing may reach the profile any more: the teardown that
// ends the session would otherwise save what a crash loses. The world's
// store becomes the scratch copy, which must outlive the session.
void CutOffStore(GameSession& session, MemorySettings& scratch);

// Where an object is when a player aims at it: the middle of its rectangle.
Vector2 CentreOf(const SceneObject& object);
