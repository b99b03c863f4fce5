// Playing a script into a running world, one frame at a time. Whoever runs
// the frames asks Advance() before each one: the headless runner and the
// tests' harness in a loop (Play), the game's own solution replay from a
// frame hook. Pointer and key input is queued for the coming frame, device
// states take effect at once, and each step runs the frames it needs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/Result.h"
#include "script/FrameTask.h"
#include "script/Script.h"
#include "script/ScriptCommands.h"

class InputState;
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
    // A test judges the expectations; a solution shown to the player passes over them.
    enum class Expectations { Judge, PassOver };

    ScriptPlayer(World& world, double frameTime, Expectations expectations = Expectations::Judge)
        : world_(world)
        , frameTime_(frameTime)
        , expectations_(expectations)
    {
    }
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Starts a script (the player keeps a copy); one still playing is dropped where it stands.
    void Begin(Script script);
    // Plays on up to the next frame the script needs: true when the caller
    // should run one frame and ask again, false once the script has ended.
    bool Advance();
    bool Playing() const { return task_.has_value(); }
    // Stops the script where it stands: fingers it holds stay down.
    void Drop();
    const ScriptOutcome& Outcome() const { return outcome_; }
    // The step playing now, or nullptr: a replay shows what kind of move it is.
    const ScriptStep* CurrentStep() const;
    // Told of each step as it begins, those that take no frame too.
    std::function<void(const ScriptStep&)> onStep;

    // For a driver that runs the frames itself: Begin, then runFrame between
    // the steps' frames until the script ends. Stops at the first step that fails.
    ScriptOutcome Play(const Script& script, const std::function<void()>& runFrame);
    bool Killed() const { return killed_; }

    // What the commands play with (ScriptCommands.cpp).
    World& GetWorld() { return world_; }
    InputState& Input();
    // Seconds of game time one frame lasts at time scale 1; a driver whose
    // frames vary says each one's length before it runs.
    double FrameTime() const { return frameTime_; }
    void SetFrameTime(double seconds) { frameTime_ = seconds; }
    bool JudgesExpectations() const { return expectations_ == Expectations::Judge; }

    // co_await player.Frame(): the step goes on once the game has run a
    // frame; false when none ran because the game has quit. The step that
    // quits asks for its last frame even so.
    struct FrameAwaiter {
        ScriptPlayer& player;
        bool evenAfterQuit;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> step) noexcept
        {
            player.waiting_ = step;
            player.frameEvenAfterQuit_ = evenAfterQuit;
        }
        bool await_resume() const noexcept { return player.frameRan_; }
    };
    FrameAwaiter Frame(bool evenAfterQuit = false) { return {*this, evenAfterQuit}; }
    // Runs frames until the game clock has moved on by the given seconds,
    // calling beforeFrame first each time; a problem when it cannot.
    FrameTask RunFor(double gameSeconds, std::function<void(double elapsed)> beforeFrame = {});
    // The screen point a target stands for, as the step runs.
    ScriptProblem Resolve(const ScriptTarget& target, int finger, Vector2& point);
    // The living object at a path, active or not.
    ScriptProblem Find(const std::string& path, SceneObject*& object);
    void MarkKilled() { killed_ = true; }
    // What a "reload" step does: given by a driver in edit mode (`outwit
    // --edit`) only, so that no script the game plays by itself reloads.
    void SetReloader(std::function<void()> reload) { reload_ = std::move(reload); }
    const std::function<void()>& Reloader() const { return reload_; }

private:
    FrameTask PlaySteps();

    World& world_;
    double frameTime_;
    Expectations expectations_;
    Script script_;
    std::optional<FrameTask> task_;
    std::size_t currentStep_ = 0;
    ScriptOutcome outcome_;
    // The innermost step waiting for its frame.
    std::coroutine_handle<> waiting_;
    bool frameEvenAfterQuit_ = false;
    bool frameRan_ = false;
    bool killed_ = false;
    std::function<void()> reload_;
};

// Where an object is when a player aims at it: the middle of its rectangle.
Vector2 CentreOf(const SceneObject& object);
